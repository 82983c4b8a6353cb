/*
 * Checks the cell-drawing helpers: InvertColour for both TColor and QColor, and DrawCellText
 * placing and clipping text in a cell by its CellText flags. It also checks CellBitmap as a
 * reusable off-screen buffer. Text is painted black on a white image, and inkBox finds the box of
 * its dark pixels to compare with the cell.
 */
#include "CellBitmap.h"
#include "CellText.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
struct InvertCase {
    const char* name;
    TColor colour;
    TColor inverse;
};

// gtest prints each case by its name rather than its raw bytes.
void PrintTo(const InvertCase& c, std::ostream* os)
{
    *os << c.name;
}

class InvertColourTest : public ::testing::TestWithParam<InvertCase>
{
};

TEST_P(InvertColourTest, EachChannelBecomes255MinusIt)
{
    const InvertCase c = GetParam();
    EXPECT_EQ(InvertColour(c.colour), c.inverse);
    // The QColor overload must agree with the TColor one for every case.
    EXPECT_EQ(InvertColour(ToQColor(c.colour)), ToQColor(c.inverse));
}

// Each channel becomes 0xFF minus itself: 0x12 gives 0xED, 0x80 gives 0x7F. The last case shows
// that the byte above the three channels does not reach the result.
INSTANTIATE_TEST_SUITE_P(Colours, InvertColourTest,
                         ::testing::Values(InvertCase{"WhiteCellBlackText", 0xFFFFFF, 0x000000},
                                           InvertCase{"Black", 0x000000, 0xFFFFFF},
                                           InvertCase{"BlueGivesYellow", 0xFF0000, 0x00FFFF},
                                           InvertCase{"MixedChannels", 0x123456, 0xEDCBA9},
                                           InvertCase{"HighByteIgnored", 0x01808080, 0x7F7F7F}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box of the black pixels of an image painted white.
QRect inkBox(const QImage& image)
{
    // A default QRect is empty, and uniting each dark pixel's 1x1 rect grows it, so an image with
    // no dark pixel gives an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct PlacementCase {
    const char* name;
    unsigned flags;
    // When set, the ink's centre must lie within 3 pixels of the cell's centre across; otherwise
    // the ink must start within 4 pixels of the left edge.
    bool centredAcross;
    enum { Top, Middle, Bottom } down;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class DrawCellTextTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(DrawCellTextTest, TextSitsWhereTheFlagsSay)
{
    const PlacementCase c = GetParam();
    const QRect cell(10, 10, 120, 60);
    QImage image(140, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so it is destroyed, and its drawing finished, before
        // inkBox scans the image.
        QPainter painter(&image);
        QFont font;
        font.setPixelSize(12);
        painter.setFont(font);
        painter.setPen(Qt::black);
        DrawCellText(painter, cell, QStringLiteral("MMM"), c.flags);
    }
    const QRect ink = inkBox(image);
    ASSERT_FALSE(ink.isEmpty());
    // Every case requires all ink inside the cell, and the tolerances leave room for the space a
    // font keeps around its glyphs.
    EXPECT_TRUE(cell.contains(ink));
    if (c.centredAcross)
        EXPECT_NEAR(ink.center().x(), cell.center().x(), 3);
    else
        EXPECT_LT(ink.left() - cell.left(), 4);
    switch (c.down) {
    case PlacementCase::Top: EXPECT_LT(ink.top() - cell.top(), 8); break;
    case PlacementCase::Middle: EXPECT_NEAR(ink.center().y(), cell.center().y(), 4); break;
    case PlacementCase::Bottom: EXPECT_LT(cell.bottom() - ink.bottom(), 8); break;
    }
}

using P = PlacementCase;
// The last case combines VCentre and Centre without SingleLine, and it expects the text centred
// across but left at the top.
INSTANTIATE_TEST_SUITE_P(
    Flags, DrawCellTextTest,
    ::testing::Values(P{"BlockLabelTopLeft", CellText::SingleLine, false, P::Top},
                      P{"ValueCentredDown", CellText::VCentre | CellText::SingleLine, false, P::Middle},
                      P{"HeadingCentredBothWays", 37, true, P::Middle},
                      P{"NoteAtTheBottom", CellText::Bottom | CellText::SingleLine, false, P::Bottom},
                      P{"VerticalFlagsNeedSingleLine", CellText::VCentre | CellText::Centre, true, P::Top}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawCellText, TextIsClippedToTheCell)
{
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        // Sixteen wide letters are far wider than the 30-pixel cell, yet no ink may pass column
        // 29, the cell's last.
        DrawCellText(painter, QRect(0, 0, 30, 40), QStringLiteral("WWWWWWWWWWWWWWWW"), CellText::SingleLine);
    }
    EXPECT_LE(inkBox(image).right(), 29);
}

TEST(CellBitmap, CellIsCopiedWholeAndTheBitmapNeverShrinks)
{
    QWidget grid;
    CellBitmap bitmap;
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter target(&canvas);

    // begin hands out a painter on the bitmap, carrying the widget's font, for a cell of the
    // requested size.
    QPainter& big = bitmap.begin(QSize(40, 30), grid);
    EXPECT_EQ(big.font(), grid.font());
    big.fillRect(QRect(0, 0, 40, 30), Qt::red);
    bitmap.copyTo(target, QRect(10, 20, 40, 30));
    EXPECT_EQ(bitmap.size(), QSize(40, 30));

    // A smaller request keeps the 40 x 30 bitmap, and copyTo copies only the 10 x 10 cell, which
    // leaves (70, 70) white.
    QPainter& small = bitmap.begin(QSize(10, 10), grid);
    small.fillRect(QRect(0, 0, 10, 10), Qt::blue);
    bitmap.copyTo(target, QRect(60, 60, 10, 10));
    EXPECT_EQ(bitmap.size(), QSize(40, 30));
    target.end();

    EXPECT_EQ(canvas.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(49, 49), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(50, 20), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(60, 60), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(69, 69), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(70, 70), QColor(Qt::white)) << "only the cell's own size is copied";
}
}
