// A data file of a full plate (22 four-tube subjects, two standards and eight
// wells in no block) of the run's combined data set saved and loaded. A save
// ends with the flush to disk that makes it crash-safe, which on a real disk
// costs more than the rest; argument 1 puts the file on a memory file system
// (where there is one) to show the program's own share.

#include "BenchPlate.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TCombinedFileHandler.h"
#include "TSystemInfo.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"
#include "TWideLineList.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString folderTemplate(bool inMemory)
{
    const QString memory = QStringLiteral("/dev/shm");
    return inMemory && QFileInfo(memory).isDir() ? memory + QStringLiteral("/bench-XXXXXX") : QString();
}

struct RunFileSetup
{
    explicit RunFileSetup(bool inMemory) : dir(folderTemplate(inMemory))
    {
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        data = TBronticaData::Create<TBronticaCombinedData>();
        LayBlocks(*data);
        data->ParseRawLines(TWideLineList::SplitLines(PlateText()));
        TTextGrid grid;
        data->CopyRawDataToGrid(grid);
        data->LoadAllBlockValues(grid);
        info = std::make_unique<TSystemInfo>();
        info->Fill(data.get(), {QDate(2024, 3, 5), QStringLiteral("R1"), QStringLiteral("K7"), QStringLiteral("Ann")},
                   {}, grid, TTextGrid(), QString());
        handler.SetData(data.get());
        handler.SetSysInfo(info.get());
        path = dir.filePath(QStringLiteral("plate.tdf"));
    }
    ~RunFileSetup() { SystemLocale::clearOverride(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TBronticaData> data;
    std::unique_ptr<TSystemInfo> info;
    TCombinedFileHandler handler;
};

void BM_SaveDataFile(benchmark::State& state)
{
    RunFileSetup setup(state.range(0) == 1);
    for (auto _ : state)
        setup.handler.SaveData(setup.path);
}
BENCHMARK(BM_SaveDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadDataFile(benchmark::State& state)
{
    RunFileSetup setup(state.range(0) == 1);
    setup.handler.SaveData(setup.path);
    for (auto _ : state)
        setup.handler.LoadData(setup.path);
    if (setup.data->Samples().Count() != 22 || setup.data->Standards().GetItem(1)->GetValue(3) <= 0.0)
        state.SkipWithError("the plate was not loaded");
}
BENCHMARK(BM_LoadDataFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
