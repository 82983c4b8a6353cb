// Any bytes as the older run files of the single-plate window: read as a run
// text file (and its raw data put into a data set, as the window's loader
// does) and as a plate layout file, by the reader itself and through the
// layout operation of every edition. Bits of the bytes' hash choose the
// regional format ("." or ","), so that the file's bytes stay whole.
//
// What is read must fit a plate: a layout that loads has no well outside
// 12 columns and 8 rows, and a run file's raw data no more cells.

#include "BlockCounters.h"
#include "BronticaError.h"
#include "FuzzSupport.h"
#include "LegacyRunFiles.h"
#include "MemoryRegistryStore.h"
#include "SystemLocale.h"
#include "TBronticaConfigManager.h"
#include "TBronticaDataFactory.h"
#include "TSystemInfo.h"
#include "TTranslationFrm.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* Folder()
{
    static QTemporaryDir folder(FuzzSupport::FastTemporaryFolder() + QStringLiteral("/legacy-XXXXXX"));
    return &folder;
}

[[noreturn]] void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(detail));
    std::abort();
}

void CheckFitsAPlate(const TBlockLayout& layout, const char* reader)
{
    if (layout.Columns > 12 || layout.Rows > 8)
        Fail(reader, QStringLiteral("a layout of %1 columns and %2 rows was accepted").arg(layout.Columns).arg(layout.Rows));
    // A rectangle's corners; an unset one is no well.
    const QRect plate(QPoint(1, 1), QPoint(12, 8));
    for (const auto* blocks : {&layout.Standards, &layout.Subjects}) {
        for (const auto& block : *blocks) {
            for (const KTCellBlockElm& well : block->GetPoints()) {
                if (!well.IsUnset() && !plate.contains(QPoint(well.Col, well.Row)))
                    Fail(reader, QStringLiteral("a well at column %1, row %2 was accepted").arg(well.Col).arg(well.Row));
            }
        }
    }
}

void ReadRun(const QString& path)
{
    std::unique_ptr<TSystemInfo> record;
    try {
        record = ReadRunFile(path);
    } catch (const BronticaError&) {
        return;
    }
    if (record->RawGrid.size() > 8)
        Fail("ReadRunFile", QStringLiteral("%1 raw data rows were accepted").arg(record->RawGrid.size()));
    for (const QStringList& row : record->RawGrid) {
        if (row.size() > 12)
            Fail("ReadRunFile", QStringLiteral("a raw data row of %1 cells was accepted").arg(row.size()));
    }
    auto data = TBronticaDataFactory::GetInstance(2);
    data->LoadFromStringGridData(record->RawGrid);
}

void ReadLayout(const QString& path)
{
    {
        TBlockLayout layout;
        QStringList columns;
        QStringList rows;
        try {
            ReadRunFormatFile(path, layout, columns, rows);
            CheckFitsAPlate(layout, "ReadRunFormatFile");
        } catch (const BronticaError&) {
        }
    }
    for (int criteriaType = 0; criteriaType <= 2; ++criteriaType) {
        if (!TBronticaDataFactory::CanCreate(criteriaType))
            continue;
        auto data = TBronticaDataFactory::GetInstance(criteriaType);
        TBlockLayout layout;
        QStringList columns;
        QStringList rows;
        try {
            data->ApplyLayout(true, path, layout, columns, rows);
            CheckFitsAPlate(layout, "ApplyLayout");
        } catch (const BronticaError&) {
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    if (!Folder()->isValid())
        qFatal("no temporary folder for the files");
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    InstallLayoutFileReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray file = FuzzSupport::Bytes(bytes, size);
    SystemLocale::setOverride((qHash(file) & 1) ? QLocale(QLocale::German, QLocale::Germany)
                                                : QLocale(QLocale::English, QLocale::UnitedKingdom));
    ResetBlockCounters();
    const QString path = Folder()->filePath(QStringLiteral("input.txt"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
            qFatal("cannot write the input file");
    }
    ReadRun(path);
    ReadLayout(path);
    return 0;
}
