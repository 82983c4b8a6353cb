// The report drawn for real through a painter: a 300-dpi page kept as a
// reference picture, and the whole report in English, German and Greek kept
// within its page.
//
// BRONTICA_UPDATE_REFERENCE=1 writes the reference picture anew;
// BRONTICA_REPORT_PNG_DIR=<folder> keeps the pages drawn, to be looked at.
#include "ReportTestSupport.h"
#include "TPainterReportDevice.h"
#include "TReportComposer.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {
// An A4 page's width in pixels at the resolution (210 mm).
int PageWidth(int dpi)
{
    return int(std::llrint(210 / 25.4 * dpi));
}

QImage Grey(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Columns and rows that hold ink, as a rectangle; empty for a blank picture.
QRect InkBounds(const QImage& grey)
{
    QRect bounds;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 160)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString OutputFolder()
{
    return qEnvironmentVariable("BRONTICA_REPORT_PNG_DIR");
}

void KeepForLooking(const QImage& image, const QString& name)
{
    const QString folder = OutputFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(QDir(folder).filePath(name)));
}

class ReportRenderTest : public ReportTest::ReportFixture
{
protected:
    // The report drawn as the PDF output draws it: one tall image of the
    // page's width, cut at the recorded breaks. Returns the pages.
    QList<QImage> DrawPages(int dpi, int pageCount)
    {
        const int pageHeight = int(std::llrint(297 / 25.4 * dpi));
        QImage image = TPainterReportDevice::MakePageImage(PageWidth(dpi), pageCount * pageHeight, dpi);
        GetPrintingInfo()->PdfMode = true;
        {
            QPainter painter(&image);
            DrawReport(painter, *session, 12, 1, 2, true, nullptr);
        }
        GetPrintingInfo()->PdfMode = false;
        QList<int> breaks = GetPrintingInfo()->PageBreaks;
        breaks.prepend(0);
        breaks.append(image.height());
        QList<QImage> pages;
        for (int i = 0; i + 1 < breaks.size() && i < pageCount; ++i)
            pages.append(image.copy(0, breaks[i], image.width(), breaks[i + 1] - breaks[i]));
        return pages;
    }
};

// The first page of the two-subject assay report at 300 dpi against the
// picture kept of it: fonts are built in and drawn without hinting, so only
// the edges of letters may differ a little between machines.
TEST_F(ReportRenderTest, FirstPageAt300DpiMatchesItsReference)
{
    ReportTest::Calculate(*session, ReportTest::MarkedPlate());
    const QList<QImage> pages = DrawPages(300, 1);
    ASSERT_EQ(pages.size(), 1);
    const QImage page = Grey(pages.first());
    KeepForLooking(page, QStringLiteral("assay_page1_300dpi.png"));

    const QString reference = QStringLiteral(BRONTICA_TEST_DATA_DIR "/report/data/assay_page1_300dpi.png");
    if (qEnvironmentVariableIsSet("BRONTICA_UPDATE_REFERENCE")) {
        ASSERT_TRUE(page.save(reference));
    }
    const QImage expected = Grey(QImage(reference));
    ASSERT_FALSE(expected.isNull()) << "no reference picture";
    ASSERT_EQ(page.size(), expected.size());

    // Pixels whose grey differs by more than a quarter of the range.
    qint64 differing = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* a = page.constScanLine(y);
        const uchar* b = expected.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            differing += std::abs(int(a[x]) - int(b[x])) > 64 ? 1 : 0;
    }
    const qint64 pixels = qint64(page.width()) * page.height();
    EXPECT_LT(differing, pixels / 1000) << differing << " of " << pixels << " pixels differ";
    // And it is a page with something on it.
    const QRect ink = InkBounds(page);
    EXPECT_GT(ink.width(), page.width() / 2);
}

struct LanguageCase
{
    const char* catalogue;
    QLocale locale;
    const char* name;
};

// Every page of the report, in three languages with their regional number
// formats, keeps its ink inside the page: 4 mm clear at every edge, as
// printers need.
TEST_F(ReportRenderTest, PagesInEnglishGermanAndGreekStayOnThePage)
{
    const LanguageCase cases[] = {
        {"LOCALE_ENGLISH", QLocale(QLocale::English, QLocale::UnitedKingdom), "english"},
        {"LOCALE_GERMAN", QLocale(QLocale::German, QLocale::Germany), "german"},
        {"LOCALE_GREEK", QLocale(QLocale::Greek, QLocale::Greece), "greek"},
    };
    const int dpi = 150;
    const int margin = int(std::llrint(4 / 25.4 * dpi));
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.catalogue));
        SystemLocale::setOverride(c.locale);
        session = ReportTest::CalculatedRun(ReportTest::FourSubjectPlate());
        GetPrintingInfo()->PrintStdCurveAndPlate = true;

        const int width = PageWidth(dpi);
        const int pageHeight = int(std::llrint(297 / 25.4 * dpi));
        QImage image = TPainterReportDevice::MakePageImage(width, 3 * pageHeight, dpi);
        GetPrintingInfo()->PdfMode = true;
        {
            QPainter painter(&image);
            DrawReport(painter, *session, 12, 1, 4, true, nullptr);
        }
        GetPrintingInfo()->PdfMode = false;
        QList<int> breaks = GetPrintingInfo()->PageBreaks;
        ASSERT_EQ(breaks.size(), 2);
        breaks.prepend(0);
        breaks.append(image.height());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            const QImage page = Grey(image.copy(0, breaks[i], width, breaks[i + 1] - breaks[i]));
            const QRect ink = InkBounds(page);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.left(), margin);
            EXPECT_LE(ink.right(), width - margin);
            EXPECT_LE(ink.bottom(), pageHeight - margin);
            KeepForLooking(page, QStringLiteral("%1_page%2.png").arg(QLatin1String(c.name)).arg(i + 1));
        }
    }
}
}
