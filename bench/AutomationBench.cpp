// One file of the batch automation through the real main window, beside its
// 2000 ms tick: the whole step (find the file, load it, calculate, save the
// data file, with argument 1 also the report as PDF, move the input file,
// log lines) and each step alone; and the tick over a backlog of files.
//
// The data file is a full plate (the four-tube default layout) saved by the
// program. Files are on a memory file system where there is one.

#include "AutomationFolders.h"
#include "CalcCurveFixture.h"
#include "MainWindowAutomationHost.h"
#include "MemoryRegistryStore.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TAutomationFrm.h"
#include "TAutomationProcess.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"
#include "TfrmMainCombinedOrrinPlus.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString folderTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() ? memory + QStringLiteral("/bench-XXXXXX") : QString();
}

struct AutomationSetup
{
    AutomationSetup() : root(folderTemplate())
    {
        SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        for (const char* name : {"Input", "PDF", "Backup", "Errors", "Logs"})
            QDir().mkpath(Folder(name));
        GetConfigManager()->SetAutomationDirPDFFiles(Folder("PDF"));
        form = TfrmMainCombinedOrrinPlus::Create();
        host = std::make_unique<MainWindowAutomationHost>(*form);
        GetAutomationProcess()->SetHost(host.get());
        // The run every file holds.
        auto maker = TfrmMainCombinedOrrinPlus::Create();
        maker->GetRunNumberEdit()->setText(QStringLiteral("R1"));
        maker->GetKitBatchEdit()->setText(QStringLiteral("K7"));
        maker->GetOperatorEdit()->setText(QStringLiteral("Ann"));
        maker->Session().Data().LoadFromClipboardText(CalcCurveFixture::PlateText());
        maker->Session().Data().CopyRawDataToGrid(maker->Session().PlateGrid());
        maker->Session().EnableDataActions();
        maker->findChild<QPushButton*>(QStringLiteral("defFormatPb"))->click();
        source = Folder("PDF") + QStringLiteral("source.tdf");
        maker->Session().SaveDataFile(source);
    }
    ~AutomationSetup()
    {
        FreeAutomationProcess();
        host.reset();
        form.reset();
        SystemLocale::clearOverride();
    }

    // Starts the automation over the set-up's folders; the benchmark is
    // skipped when it does not start.
    bool Start(benchmark::State& state)
    {
        TAutomationStartOptions options{Folder("Input"), Folder("PDF"), Folder("Backup"), Folder("Errors"),
                                        Folder("Logs"), false};
        if (form->btnStartAutomationClick(options))
            return true;
        state.SkipWithError("the automation did not start");
        return false;
    }
    QString Folder(const char* name) const { return root.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/'); }
    void PutInput() { QFile::copy(source, Folder("Input") + QStringLiteral("run.tdf")); }
    void EmptyOutputs()
    {
        for (const char* name : {"Backup", "Logs"}) {
            QDir folder(Folder(name));
            for (const QString& file : folder.entryList(QDir::Files))
                folder.remove(file);
        }
        QDir pdf(Folder("PDF"));
        for (const QString& file : pdf.entryList(QDir::Files))
            if (file != QStringLiteral("source.tdf"))
                pdf.remove(file);
    }

    QTemporaryDir root;
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
    std::unique_ptr<MainWindowAutomationHost> host;
    QString source;
};

void BM_AutomationStep(benchmark::State& state)
{
    AutomationSetup setup;
    if (!setup.Start(state))
        return;
    TAutomationProcess& process = *GetAutomationProcess();
    process.SaveToPdf = state.range(0) == 1;
    // No settling time here: each file is taken on the tick that first sees
    // it, so the tick times the whole step, not a first sighting.
    process.SetSettlingTime(0);
    for (auto _ : state) {
        state.PauseTiming();
        setup.EmptyOutputs();
        setup.PutInput();
        state.ResumeTiming();
        process.TimerTick();
    }
    if (process.Window().FailedCount() != 0)
        state.SkipWithError("a file failed");
    else if (process.Window().SucceededCount() != state.iterations())
        state.SkipWithError("a tick did not take its file");
    state.counters["tick_ms"] = TAutomationProcess::kInterval;
}
BENCHMARK(BM_AutomationStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One tick over a backlog of waiting files, none of which has settled yet
// (the settling clock stands still): the tick that sights every file of the
// input folder, as the first ticks after a start over a full folder do. The
// window does not answer while it runs; it should grow with the number of
// files, not with its square.
void BM_AutomationBacklogTick(benchmark::State& state)
{
    AutomationSetup setup;
    const int files = int(state.range(0));
    for (int i = 0; i < files; ++i)
        QFile::copy(setup.source, setup.Folder("Input") + QStringLiteral("run%1.tdf").arg(i, 5, 10, QLatin1Char('0')));
    if (!setup.Start(state))
        return;
    TAutomationProcess& process = *GetAutomationProcess();
    process.SetSettlingClock([] { return qint64(0); });
    for (auto _ : state)
        process.TimerTick();
    if (process.Window().SucceededCount() + process.Window().FailedCount() != 0)
        state.SkipWithError("a file was taken");
    state.counters["files"] = files;
}
BENCHMARK(BM_AutomationBacklogTick)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_LoadDataFile(benchmark::State& state)
{
    AutomationSetup setup;
    for (auto _ : state)
        setup.host->LoadDataFile(setup.source);
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

void BM_CalcCurve(benchmark::State& state)
{
    AutomationSetup setup;
    for (auto _ : state) {
        state.PauseTiming();
        setup.host->LoadDataFile(setup.source);
        state.ResumeTiming();
        setup.host->CalcCurve();
    }
}
BENCHMARK(BM_CalcCurve)->Unit(benchmark::kMillisecond);

void BM_SaveAutomationDataFile(benchmark::State& state)
{
    AutomationSetup setup;
    setup.host->LoadDataFile(setup.source);
    setup.host->CalcCurve();
    const QString target = setup.Folder("PDF") + QStringLiteral("saved.tdf");
    for (auto _ : state)
        setup.host->SaveDataFile(target);
}
BENCHMARK(BM_SaveAutomationDataFile)->Unit(benchmark::kMillisecond);

void BM_SaveReportPdf(benchmark::State& state)
{
    AutomationSetup setup;
    setup.host->LoadDataFile(setup.source);
    setup.host->CalcCurve();
    // The print screen as the automation opens it: shown without waiting.
    GetConfigManager()->AutomationActive = 1;
    TAutomationPrintScreen* screen = setup.host->OpenPrintScreen();
    screen->CheckAssayReport();
    for (auto _ : state) {
        screen->SaveToPdf();
        state.PauseTiming();
        setup.EmptyOutputs();
        state.ResumeTiming();
    }
    setup.host->ClosePrintScreen();
    GetConfigManager()->AutomationActive = 0;
}
BENCHMARK(BM_SaveReportPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The program's own folders go to a throw-away home.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
