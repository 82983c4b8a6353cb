// The report as a PDF file: its pages (drawn in PDF mode at the PDF's
// resolution, checked with poppler's tools), its file names, its failures,
// and every page of it kept within the printable part of an A4 sheet in
// every language.
//
// BRONTICA_REPORT_PNG_DIR=<folder> keeps the pages drawn, to be looked at.
#include "ReportPdf.h"
#include "ReportTestSupport.h"

#include "TTranslationFrm.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(RunTool(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

int Mm(double mm)
{
    return int(std::llrint(mm * kReportPdfDpi / 25.4));
}

// The lowest row of a page that holds ink (darker than light grey); -1 for
// a blank page.
int InkBottom(const QImage& page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = grey.height() - 1; y >= 0; --y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 160)
                return y;
        }
    }
    return -1;
}

void KeepForLooking(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("BRONTICA_REPORT_PNG_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(name)));
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class ReportPdfTest : public ReportTest::ReportFixture
{
protected:
    QTemporaryDir dir;
};

TEST_F(ReportPdfTest, PagesOfTheAssayAndTheSingleSubjectReport)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    struct Case
    {
        TReportRange range;
        bool chartAndPlate;
        int pages;
    };
    const Case cases[] = {
        {{1, 2, true}, false, 2},
        {{1, 2, true}, true, 3},
        {{2, 2, false}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        GetPrintingInfo()->PrintStdCurveAndPlate = c.chartAndPlate;
        const QString file = dir.filePath(QStringLiteral("report%1.pdf").arg(c.pages));
        QString error;
        ASSERT_TRUE(SaveReportPdf(*session, file, c.range, &error)) << error;
        EXPECT_FALSE(GetPrintingInfo()->PdfMode);
        EXPECT_EQ(PdfPages(file), c.pages);
        EXPECT_EQ(ReportPdfPageCount(*session, c.range), c.pages);
        // One JPEG a page, A4 at the PDF's resolution.
        const QStringList rows = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), c.pages + 2);
        for (int i = 2; i < rows.size(); ++i) {
            const QStringList f = rows.at(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            ASSERT_GE(f.size(), 14);
            EXPECT_EQ(f[3].toInt(), Mm(210));
            EXPECT_EQ(f[4].toInt(), Mm(297));
            EXPECT_EQ(f[8], QStringLiteral("jpeg"));
            EXPECT_EQ(f[12].toInt(), kReportPdfDpi);
        }
    }
    EXPECT_EQ(Entries(dir.path()).size(), 3);
    EXPECT_TRUE(Messages.isEmpty());
}

// A page of the PDF drawn back by poppler is the page image but for the
// JPEG's small losses.
TEST_F(ReportPdfTest, FirstPageDrawsBackAsItsImage)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const TReportRange range{1, 2, true};
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(SaveReportPdf(*session, file, range, &error)) << error;
    const QImage expected = DrawReportPdfPages(*session, range).first().convertToFormat(QImage::Format_Grayscale8);
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // Drawn at the page image's size exactly, pixel on pixel.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-scale-to-x"), QString::number(expected.width()),
                                     QStringLiteral("-scale-to-y"), QString::number(expected.height()),
                                     QStringLiteral("-f"),
                                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                     QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     file, prefix});
    const QImage drawn = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(drawn.isNull());
    ASSERT_LE(std::abs(drawn.width() - expected.width()), 1);
    ASSERT_LE(std::abs(drawn.height() - expected.height()), 1);
    // A pixel differs when no pixel within one of its place in the other
    // picture is near its grey: poppler may place the page a pixel off, and
    // the JPEG blurs the one-pixel grey lines of the table a little.
    qint64 differing = 0;
    qint64 ink = 0;
    const int w = std::min(drawn.width(), expected.width());
    const int h = std::min(drawn.height(), expected.height());
    for (int y = 1; y + 1 < h; ++y) {
        const uchar* b = expected.constScanLine(y);
        for (int x = 1; x + 1 < w; ++x) {
            ink += b[x] < 128 ? 1 : 0;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                const uchar* a = drawn.constScanLine(y + dy);
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = std::abs(int(a[x + dx]) - int(b[x])) <= 96;
            }
            differing += near ? 0 : 1;
        }
    }
    EXPECT_GT(ink, 10000);
    EXPECT_LT(differing, ink / 100) << differing << " pixels differ";
}

// Two saves on one day for one run number: the name, then the next suffix.
// A subject's name keeps no character that could take the file elsewhere.
TEST_F(ReportPdfTest, FileNamesStayInTheFolderAndNeverRepeat)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const QDate day(2026, 12, 5);
    const QString folder = dir.path();
    const QString first = MakeReportPdfFileName(folder, day, QStringLiteral("R17"));
    EXPECT_EQ(first, QDir(folder).filePath(QStringLiteral("05Dec26_R17a.pdf")));
    QString error;
    ASSERT_TRUE(SaveReportPdf(*session, first, {1, 2, true}, &error)) << error;
    EXPECT_EQ(MakeReportPdfFileName(folder, day, QStringLiteral("R17")),
              QDir(folder).filePath(QStringLiteral("05Dec26_R17b.pdf")));

    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral("../../x"), QStringLiteral("a\nb\\c:d")}) {
        SCOPED_TRACE(name);
        const QString file = MakeReportPdfFileName(folder, day, name);
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_FALSE(QFileInfo(file).fileName().contains(QLatin1Char('/')));
        EXPECT_FALSE(QFileInfo(file).fileName().contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(MakeReportPdfFileName(folder, day, QStringLiteral("a/b")),
              QDir(folder).filePath(QStringLiteral("05Dec26_aba.pdf")));
}

// A PDF that cannot be written is reported with the reason, and nothing is
// left behind: a missing folder, a file where the folder should be, a disk
// that fills up midway (the writer's own test), a report without its chart
// picture.
TEST_F(ReportPdfTest, FailuresAreReportedAndLeaveNothingBehind)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const TReportRange range{1, 2, true};
    QString error;
    EXPECT_FALSE(SaveReportPdf(*session, dir.filePath(QStringLiteral("missing/r.pdf")), range, &error));
    EXPECT_FALSE(error.isEmpty());

    QFile plain(dir.filePath(QStringLiteral("folder")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    error.clear();
    EXPECT_FALSE(SaveReportPdf(*session, dir.filePath(QStringLiteral("folder/r.pdf")), range, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("folder")});

    GetConfigManager()->ChartBMP = QImage();
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    error.clear();
    EXPECT_FALSE(SaveReportPdf(*session, dir.filePath(QStringLiteral("chart.pdf")), range, &error));
    EXPECT_EQ(error, QStringLiteral("printChartOnCanvas(): ChartBMP=nil"));
    EXPECT_FALSE(GetPrintingInfo()->PdfMode);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("folder")});
}

// Every page of the report, a passed and a failed run (with the
// plate-washing note) with four subjects and the chart-and-plate page, in the eight
// languages with their regional formats: nothing below the printable foot
// of an A4 sheet, 4 mm above the paper's edge, as printers need.
TEST_F(ReportPdfTest, EveryPageKeepsAboveThePrintableFootInEveryLanguage)
{
    const int foot = Mm(297 - 4);
    for (const ReportTest::ReportLanguage& language : ReportTest::EightLanguages()) {
        for (const bool passed : {true, false}) {
            SCOPED_TRACE(QString::fromLatin1(language.catalogue) + (passed ? " passed" : " failed"));
            GetTranslationFrm()->LoadLocale(QString::fromLatin1(language.catalogue));
            SystemLocale::setOverride(language.locale);
            session = ReportTest::CalculatedRun(ReportTest::FourSubjectPlate());
            // A failed run: the warning in both parts, and the plate-washing
            // note over the results.
            if (!passed)
                ReportTest::MarkRunFailed(*session);
            GetPrintingInfo()->PrintStdCurveAndPlate = true;

            const QList<QImage> pages = DrawReportPdfPages(*session, {1, 4, true});
            ASSERT_EQ(pages.size(), 3);
            for (int i = 0; i < pages.size(); ++i) {
                SCOPED_TRACE(i + 1);
                const int bottom = InkBottom(pages[i]);
                EXPECT_GT(bottom, 0);
                EXPECT_LE(bottom, foot) << "ink down to " << bottom * 25.4 / kReportPdfDpi << " mm";
                KeepForLooking(pages[i], QStringLiteral("%1_%2_page%3.png")
                                             .arg(QString::fromLatin1(language.catalogue).mid(7).toLower(),
                                                  passed ? QStringLiteral("passed") : QStringLiteral("failed"))
                                             .arg(i + 1));
            }
        }
    }
}

}
