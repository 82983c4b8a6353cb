/*
 * Checks TPainterReportDevice drawing through a QPainter onto a page image made by MakePageImage.
 * Each test makes the image, opens a painter on it and wraps the painter in a device. It then
 * drives the device's calls and reads pixels or metrics back. The painter is ended before any
 * pixel is read, so all drawing is finished.
 */
#include "TPainterReportDevice.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {
// A 40 x 40 white page with what draw puts on it through the device.
QImage DrawOnPage(const std::function<void(TPainterReportDevice&)>& draw)
{
    QImage page = TPainterReportDevice::MakePageImage(40, 40, 96);
    QPainter painter(&page);
    TPainterReportDevice device(painter);
    draw(device);
    // Ending the painter before returning means every call made in draw has reached the page the
    // caller inspects.
    painter.end();
    return page;
}

class PageResolution : public ::testing::TestWithParam<int>
{
};

TEST_P(PageResolution, PageImageReportsTheResolutionItWasMadeFor)
{
    const QImage page = TPainterReportDevice::MakePageImage(100, 50, GetParam());
    // The image carries the resolution it was made for, and the device reads it back below as
    // LogPixelsX and LogPixelsY.
    EXPECT_EQ(page.logicalDpiX(), GetParam());
    EXPECT_EQ(page.logicalDpiY(), GetParam());
    // page is const, so the painter works on a copy, which QImage shares until it is written.
    QImage copy = page;
    QPainter painter(&copy);
    TPainterReportDevice device(painter);
    EXPECT_EQ(device.LogPixelsX(), GetParam());
    EXPECT_EQ(device.LogPixelsY(), GetParam());
    // HorzRes is the image width in pixels, 100 here, and an image page has no offset to its
    // printable area.
    EXPECT_EQ(device.HorzRes(), 100);
    EXPECT_EQ(device.PhysicalOffsetX(), 0);
}

// Each parameter names its own test, for example "dpi300".
INSTANTIATE_TEST_SUITE_P(Dpi, PageResolution, ::testing::Values(72, 96, 300, 600, 1200),
                         [](const auto& info) { return "dpi" + std::to_string(info.param); });

TEST(PainterReportDevice, RectangleCoversItsLeftAndTopButNotItsRightAndBottom)
{
    const QImage page = DrawOnPage([](TPainterReportDevice& device) {
        device.SetPenColor(0x000000);
        device.SetBrushColor(0x0000FF); // red in 0x00BBGGRR
        // The checks trace the rule for Rectangle(10, 10, 20, 20): pixels 10 to 19 are covered,
        // with the pen on the border and the brush at (15, 15), while column 20 and row 20 stay
        // white.
        device.Rectangle(10, 10, 20, 20);
    });
    // Masking with 0xFFFFFF drops QRgb's alpha byte, so only the colour is compared.
    EXPECT_EQ(page.pixel(10, 10) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(page.pixel(19, 19) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(page.pixel(15, 15) & 0xFFFFFF, 0xFF0000u); // QRgb is 0xRRGGBB
    EXPECT_EQ(page.pixel(20, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(page.pixel(15, 20) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PainterReportDevice, LinesContinueFromThePenPosition)
{
    const QImage page = DrawOnPage([](TPainterReportDevice& device) {
        device.SetPenColor(0xFF0000); // blue
        // MoveTo draws nothing. Each LineTo starts at the pen position and leaves it at its end,
        // so the second line runs down from (30, 5) and (5, 20) stays white.
        device.MoveTo(5, 5);
        device.LineTo(30, 5);
        device.LineTo(30, 30);
    });
    EXPECT_EQ(page.pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(page.pixel(30, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(page.pixel(5, 20) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PainterReportDevice, AlignmentPlacesTheTextAroundItsReferencePoint)
{
    QImage page = TPainterReportDevice::MakePageImage(200, 60, 96);
    QPainter painter(&page);
    TPainterReportDevice device(painter);
    QFont font = device.Font();
    font.setPixelSize(20);
    device.SetFont(font);
    const int width = device.TextWidth(QStringLiteral("WWW"));
    ASSERT_GT(width, 20);
    // For each alignment this repaints the page white and draws "WWW" with its reference point at
    // x = 100. It returns the first and last columns holding any pixel darker than mid-grey, and
    // stops each column's scan at its first dark pixel.
    const auto inkColumns = [&](int align) {
        page.fill(Qt::white);
        device.SetTextAlign(align);
        device.TextOut(100, 10, QStringLiteral("WWW"));
        int first = -1;
        int last = -1;
        for (int x = 0; x < page.width(); ++x) {
            for (int y = 0; y < page.height(); ++y) {
                if (qGray(page.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return std::make_pair(first, last);
    };
    const auto left = inkColumns(TReportDevice::TextAlignLeft);
    // Left alignment puts the ink at the reference point, allowing one pixel, and within the
    // measured width after it.
    EXPECT_GE(left.first, 99);
    EXPECT_LE(left.second, 100 + width);
    const auto right = inkColumns(TReportDevice::TextAlignRight);
    // Right alignment ends the ink at 100, and it starts no further left than the width allows.
    EXPECT_GE(right.first, 100 - width - 1);
    EXPECT_LE(right.second, 100);
    const auto centre = inkColumns(TReportDevice::TextAlignCenter);
    EXPECT_NEAR((centre.first + centre.second) / 2, 100, 3);
}
}
