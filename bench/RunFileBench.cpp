// A data file of a full plate (22 subjects, two standards and eight wells in
// no block) saved to and loaded from disk. A save includes the flush to disk
// that makes it crash-safe.

#include "BenchPlate.h"
#include "SystemLocale.h"
#include "TCombinedFileHandler.h"
#include "TSystemInfo.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"
#include "TWideLineList.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct RunFileSetup
{
    RunFileSetup()
    {
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        data = TBronticaData::Create<BenchPlateData>();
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
    RunFileSetup setup;
    for (auto _ : state)
        setup.handler.SaveData(setup.path);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMicrosecond);

void BM_LoadDataFile(benchmark::State& state)
{
    RunFileSetup setup;
    setup.handler.SaveData(setup.path);
    for (auto _ : state)
        setup.handler.LoadData(setup.path);
    if (setup.data->Samples().Count() != 22 || setup.data->Standards().GetItem(1)->GetValue(3) <= 0.0)
        state.SkipWithError("the plate was not loaded");
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMicrosecond);

} // namespace
