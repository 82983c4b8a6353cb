// The PDF report of a full plate (22 four-tube subjects, the chart-and-plate
// page: three A4 pages at the PDF's resolution): the whole save (drawing,
// compressing, writing the file) beside libjpeg alone compressing the same
// three page images at quality 90, and the drawing alone. The file goes to a
// memory file system where there is one; its size is the counter "bytes".
// Then the print screen's "All Subjects (Individual Report)" saved as PDF:
// 1 and 22 subjects, each in a file of its own, through the run that the
// progress window follows.

#include "BlockCounters.h"
#include "JpegEncoder.h"
#include "MemoryRegistryStore.h"
#include "PlateEntry.h"
#include "ReportPdf.h"
#include "RunSession.h"
#include "SubjectReportRun.h"
#include "SystemLocale.h"
#include "TBronticaConfigManager.h"
#include "TBronticaPrintingInfo.h"
#include "TTranslationFrm.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A plate whose standards pass: OD 1.6, 0.4, 0.1, 0.03 on columns 6 and 7,
// every subject well a little above the zero standard.
QString PlateText()
{
    const double standards[] = {1.6, 0.4, 0.1, 0.03};
    QString text;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 12; ++c) {
            double od = 0.05 + 0.01 * ((r * 12 + c) % 17);
            if ((c == 5 || c == 6) && r < 4)
                od = standards[r];
            text += QString::number(od, 'f', 3);
            text += c < 11 ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

struct ReportSetup
{
    ReportSetup() : dir(QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/bench-XXXXXX")
                                                                       : QString())
    {
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        SetConfigManager(
            std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        GetConfigManager()->CriteriaFixed = 1;
        GetConfigManager()->FixedCriteriaType = 2;
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        ResetBlockCounters();
        SetBlockLabelMode(1);
        session = std::make_unique<RunSession>();
        session->SetDetails({QDate(2026, 12, 1), QStringLiteral("R17"), QStringLiteral("KB4471"),
                             QStringLiteral("A. Novak")});
        LoadPlateText(*session, PlateText());
        session->LoadFormatFile(QString(), false, false);
        session->CalcCurve();
        // The pictures the window keeps of its chart and plate.
        QImage chart(500, 380, QImage::Format_RGB32);
        chart.fill(Qt::white);
        QPainter(&chart).drawLine(40, 340, 460, 40);
        QImage plate(650, 342, QImage::Format_RGB32);
        plate.fill(QColor(0xDD, 0xE8, 0xF8));
        GetConfigManager()->ChartBMP = chart;
        GetConfigManager()->PlateBMP = plate;
        GetPrintingInfo()->PrintStdCurveAndPlate = true;
        range = {1, session->SubjectResults().RowCount() - 1, true};
    }
    ~ReportSetup() { SystemLocale::clearOverride(); }

    QTemporaryDir dir;
    std::unique_ptr<RunSession> session;
    TReportRange range;
};

void BM_SaveReportPdf(benchmark::State& state)
{
    ReportSetup setup;
    const QString file = setup.dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    for (auto _ : state) {
        if (!SaveReportPdf(*setup.session, file, setup.range, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            return;
        }
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
    state.counters["pages"] = double(DrawReportPdfPages(*setup.session, setup.range).size());
}
BENCHMARK(BM_SaveReportPdf)->Unit(benchmark::kMillisecond);

void BM_EncodePageImagesOnly(benchmark::State& state)
{
    ReportSetup setup;
    const QList<QImage> pages = DrawReportPdfPages(*setup.session, setup.range);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QImage& page : pages)
            bytes += JpegEncoder::Encode(page, kReportPdfJpegQuality).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_EncodePageImagesOnly)->Unit(benchmark::kMillisecond);

void BM_DrawPageImagesOnly(benchmark::State& state)
{
    ReportSetup setup;
    for (auto _ : state) {
        const QList<QImage> pages = DrawReportPdfPages(*setup.session, setup.range);
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_DrawPageImagesOnly)->Unit(benchmark::kMillisecond);

// Subjects 1 to state.range(0), each report on a PDF of its own, as the
// print screen saves them (without the chart-and-plate page, as the screen
// opens). The folder is emptied between rounds, outside the time.
void BM_SaveEverySubjectPdf(benchmark::State& state)
{
    ReportSetup setup;
    GetPrintingInfo()->PrintStdCurveAndPlate = false;
    const int subjects = int(state.range(0));
    const QDate day(2026, 12, 1);
    QDir folder(setup.dir.path());
    for (auto _ : state) {
        const TSubjectPdfsOutcome outcome = SaveEverySubjectReportPdf(
            *setup.session, folder.path(), day, [subjects](int subject, int) { return subject <= subjects; });
        if (outcome.Done != subjects) {
            state.SkipWithError(outcome.Error.toLocal8Bit().constData());
            return;
        }
        state.PauseTiming();
        for (const QString& file : outcome.Files)
            QFile::remove(file);
        state.ResumeTiming();
    }
    state.counters["files"] = subjects;
    // Seconds a file.
    state.counters["per_file"] = benchmark::Counter(
        subjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveEverySubjectPdf)->Arg(1)->Arg(22)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Drawing text needs the GUI application (offscreen is enough).
int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
