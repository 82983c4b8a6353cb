// Any bytes as a run file opened in the four-tube window: loaded as a data
// file, then as a format file into the same data set. Bits of the bytes' hash
// choose the regional format ("." or ",") and the editions that fit, so that
// the file's bytes stay whole.
//
// A data file that loads is saved, loaded again and saved again: a file the
// program writes must load, and the two saves must be the same bytes (what
// is read back is what was written). Then the plate is calculated. A format
// that loads is saved, loaded and saved again alike.

#include "BlockCounters.h"
#include "BronticaError.h"
#include "FuzzSupport.h"
#include "MemoryRegistryStore.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TCombinedFileHandler.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TSystemInfo.h"
#include "TTranslationFrm.h"
#include "TWideLineList.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class NoSeries : public TPointSeries
{
public:
    void Clear() override {}
    void AddXY(double, double, const QString&, TColor) override {}
};

QTemporaryDir* Folder()
{
    static QTemporaryDir folder(FuzzSupport::FastTemporaryFolder() + QStringLiteral("/run-files-XXXXXX"));
    return &folder;
}

QString PathOf(const char* name)
{
    return Folder()->filePath(QLatin1String(name));
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TextOf(const QString& path)
{
    TWideLineList lines;
    lines.LoadFromFile(path);
    return lines.Lines.join(QLatin1Char('\n'));
}

// One window's data set with its file handler and run information.
struct Window
{
    Window()
        : Data(TBronticaData::Create<TBronticaCombinedData>())
    {
        Files.SetData(Data.get());
        Files.SetSysInfo(&Info);
    }

    std::unique_ptr<TBronticaCombinedData> Data;
    TSystemInfo Info;
    TCombinedFileHandler Files;
};

[[noreturn]] void Fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, qPrintable(detail));
    std::abort();
}

// Saves what was loaded, loads the saved file and saves again.
void CheckRoundTrip(Window& loaded)
{
    const QString first = PathOf("first.tdf");
    try {
        loaded.Files.SaveData(first);
    } catch (const BronticaError&) {
        // Refused with its reason; nothing was written.
        return;
    }
    Window again;
    const QString second = PathOf("second.tdf");
    try {
        again.Files.LoadData(first);
        again.Files.SaveData(second);
    } catch (const BronticaError& error) {
        Fail("A data file the program saved does not load and save again:", error.message());
    }
    if (ReadBytes(first) != ReadBytes(second))
        Fail("A saved data file reads back otherwise:", TextOf(first) + QStringLiteral("\n---- saved again:\n") + TextOf(second));
}

// Saves the format that was loaded, loads the saved file and saves again;
// the names the loads give are the same when the counters start alike.
void CheckFormatRoundTrip(Window& loaded)
{
    const QString first = PathOf("first.tff");
    try {
        loaded.Files.SaveFormat(first);
    } catch (const BronticaError&) {
        return;
    }
    const QString second = PathOf("second.tff");
    try {
        ResetBlockCounters();
        loaded.Files.LoadFormat(first);
        loaded.Files.SaveFormat(second);
    } catch (const BronticaError& error) {
        Fail("A format file the program saved does not load and save again:", error.message());
    }
    ResetBlockCounters();
    loaded.Files.LoadFormat(second);
    const QString third = PathOf("third.tff");
    loaded.Files.SaveFormat(third);
    if (ReadBytes(second) != ReadBytes(third))
        Fail("A saved format file reads back otherwise:", TextOf(second) + QStringLiteral("\n---- saved again:\n") + TextOf(third));
}

void Calculate(TBronticaData& data)
{
    NoSeries series;
    TLinearRegression regression;
    TStringGridData table;
    data.FitStandardCurve(series, regression, table);
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::StartApplication();
    if (!Folder()->isValid())
        qFatal("no temporary folder for the files");
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray file = FuzzSupport::Bytes(bytes, size);
    const size_t hash = qHash(file);
    SystemLocale::setOverride((hash & 1) ? QLocale(QLocale::German, QLocale::Germany)
                                         : QLocale(QLocale::English, QLocale::UnitedKingdom));
    GetConfigManager()->CriteriaFixed = (hash & 2) ? 0 : 1;
    GetConfigManager()->FixedCriteriaType = 2;
    ResetBlockCounters();

    const QString path = PathOf("input.tdf");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
            qFatal("cannot write the input file");
    }
    Window window;
    bool loaded = true;
    try {
        window.Files.LoadData(path);
    } catch (const BronticaError&) {
        loaded = false;
    }
    if (loaded) {
        CheckRoundTrip(window);
        Calculate(*window.Data);
    }
    try {
        window.Files.LoadFormat(path);
    } catch (const BronticaError&) {
        return 0;
    }
    CheckFormatRoundTrip(window);
    return 0;
}
