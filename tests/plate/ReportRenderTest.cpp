#include "BronticaCanvas.h"
#include "TBronticaWarningTable.h"
#include "TPainterReportDevice.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {
bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The real path: a table drawn through a painter onto a 96 dpi page image.
TEST(ReportRender, SmallTableOnAPageImage)
{
    QImage page = TPainterReportDevice::MakePageImage(600, 400, 96);
    ASSERT_EQ(page.logicalDpiX(), 96);

    QVector<int> widths;
    QVector<int> heights;
    int bottom = 0;
    {
        QPainter painter(&page);
        BronticaCanvas canvas(painter);
        canvas.SetLeftOffset(10);
        canvas.SetFontSize(8);
        EXPECT_EQ(QFontInfo(canvas.Device().Font()).family(), QStringLiteral("DejaVu Serif"));

        QFont bold = canvas.Font();
        bold.setBold(true);
        TBronticaWarningTable table;
        TBronticaRow& header = table.GetRow(table.AddRow(3));
        header.AddLine(0, &bold, QStringLiteral("Nil¹\r\n(IU/mL)"));
        header.AddLine(1, &bold, TBronticaRow::ColSpanTag(2) + QStringLiteral("TB Antigen"));
        header.AddLine(2, &bold, QStringLiteral("<ColSPANNED>"));
        TBronticaRow& row = table.GetRow(table.AddRow(3));
        row.AddLine(0, nullptr, QStringLiteral("≤ 8.0"));
        row.AddLine(1, nullptr, QStringLiteral("<I>M. tuberculosis </I>όλα"));
        row.AddLine(2, nullptr, QStringLiteral("<B>Źdźbło</B>"));
        widths = table.ColumnWidths(canvas);
        heights = table.RowHeights(canvas);
        bottom = table.Draw(canvas, 0, 0);
    }
    ASSERT_EQ(heights.size(), 2);
    EXPECT_EQ(bottom, heights[0] + heights[1] - 2);

    // 4 px/mm; the table's left edge at 10 mm, its cells from 12 mm, its top
    // at 20 mm (80 px) - 2.
    const int x0 = 12 * 4;
    const int xr = x0 + 4 * (widths[0] + widths[1] + widths[2]);
    const int top = 78;
    const QRect headerArea(x0 + 1, top + 1, xr - x0 - 2, heights[0] - 2);
    const QRect rowArea(x0 + 1, top + heights[0] + 1, xr - x0 - 2, heights[1] - 2);

    const int grey = CountPixels(page, headerArea, [](QRgb p) { return (p & 0xFFFFFF) == 0xC0C0C0; });
    EXPECT_GT(grey, headerArea.width() * headerArea.height() / 2);
    EXPECT_GT(CountPixels(page, headerArea, IsInk), 20);
    EXPECT_GT(CountPixels(page, rowArea, IsInk), 20);
    const int white = CountPixels(page, rowArea, [](QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; });
    EXPECT_GT(white, rowArea.width() * rowArea.height() / 2);

    // Outer frame at 10 mm and the cells' left border at 12 mm, black.
    EXPECT_TRUE(IsInk(page.pixel(40, top + 5)));
    EXPECT_TRUE(IsInk(page.pixel(x0, top + heights[0] + 5)));
    // Nothing below the bottom line.
    EXPECT_EQ(CountPixels(page, QRect(0, 80 + bottom + 2, page.width(), 20), IsInk), 0);
}

// A paragraph drawn bold through its style run is broken where bold text
// reaches the limit, so no line runs past it (measured plain, the bold lines
// would end a tenth further right).
TEST(ReportRender, BoldParagraphStaysWithinItsLimit)
{
    QImage page = TPainterReportDevice::MakePageImage(800, 300, 96);
    const QString text = QStringLiteral("NOTE: Diagnosing or excluding tuberculosis disease, and assessing the "
                                        "probability of infection, requires a combination of findings that "
                                        "should be taken into account together.");
    const int limit = 100 * 4; // 100 mm at 4 px/mm
    int bottom = 0;
    {
        QPainter painter(&page);
        BronticaCanvas canvas(painter);
        canvas.SetFontSize(10);
        bottom = canvas.DrawWrappedText(text, 0, {{1, int(text.size()) + 1, fsBold, 0}}, 0, limit);
        EXPECT_GT(bottom, 2 * canvas.LineHeight());
    }
    int inkRight = 0;
    for (int x = 0; x < page.width(); ++x) {
        if (CountPixels(page, QRect(x, 0, 1, page.height()), IsInk) > 0)
            inkRight = x;
    }
    EXPECT_LE(inkRight, limit + 1);
    EXPECT_GT(inkRight, limit * 3 / 4);
}

TEST(ReportRender, TextHangsFromItsTopEdge)
{
    QImage page = TPainterReportDevice::MakePageImage(300, 200, 96);
    int lineHeight = 0;
    {
        QPainter painter(&page);
        BronticaCanvas canvas(painter);
        lineHeight = canvas.LineHeight();
        canvas.TextOutMm(QStringLiteral("X"), 10, 0, 0, false);
    }
    int firstInkRow = -1;
    int lastInkRow = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (CountPixels(page, QRect(0, y, page.width(), 1), IsInk) > 0) {
            if (firstInkRow < 0)
                firstInkRow = y;
            lastInkRow = y;
        }
    }
    // The top margin is 80 px; the letter lies within its line below it.
    EXPECT_GE(firstInkRow, 80);
    EXPECT_LT(firstInkRow, 80 + lineHeight / 3);
    EXPECT_LT(lastInkRow, 80 + lineHeight);
}
}
