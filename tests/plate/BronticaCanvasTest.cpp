/*
 * Drives a BronticaCanvas over a FakeReportDevice, which records every text, line, rectangle,
 * alignment change and font style the canvas sends it. The tests check how the canvas turns
 * millimetres into device pixels: the pixels per millimetre are taken from the device resolution,
 * and the left offset and a 20 mm top margin are added. They also check how the text cursor moves
 * after each piece of text, how font styles are saved and restored, and how paragraphs wrap and
 * split styled runs across lines. The parameterised suites name each case through PrintTo and a
 * name lambda, so a failure reports the case by name.
 */
#include "BronticaCanvas.h"
#include "FakeReportDevice.h"

#include <gtest/gtest.h>

namespace {
using Text = FakeReportDevice::Text;
using Line = FakeReportDevice::Line;

// Only the strings of the drawn texts, in drawing order, so wrap cases can compare line breaks
// alone.
QVector<QString> DrawnTexts(const FakeReportDevice& device)
{
    QVector<QString> texts;
    for (const Text& t : device.texts)
        texts.append(t.text);
    return texts;
}

struct ResolutionCase {
    const char* name;
    int dpi;
    int pxPerMm;
    int rightLimit;
    // Left offset times pixels per millimetre: 30 × 3 = 90 at 72 dpi.
    int originX; // device pixel of x = 0 mm with a 30 mm left offset
    int originY; // device pixel of y = 0 (the 20 mm top margin)
    // 14 × dpi / 72, rounded: 14 × 96 / 72 = 18.67, giving 19.
    int lineHeight; // 14 points at the horizontal resolution
};

// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const ResolutionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CanvasResolution : public ::testing::TestWithParam<ResolutionCase>
{
};

TEST_P(CanvasResolution, PixelsPerMillimetreRoundToNearest)
{
    const ResolutionCase c = GetParam();
    FakeReportDevice device(c.dpi);
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(30);
    // dpi / 25.4 rounded to nearest: 96 / 25.4 = 3.78, giving 4, and 1200 / 25.4 = 47.24, giving
    // 47.
    EXPECT_EQ(canvas.PxPerMmX(), c.pxPerMm);
    EXPECT_EQ(canvas.PxPerMmY(), c.pxPerMm);
    // Every expected limit is 165 mm at the case's rounded resolution: 165 × 4 = 660 at 96 dpi.
    EXPECT_EQ(canvas.RightLimit(), c.rightLimit);
    EXPECT_EQ(canvas.LineHeight(), c.lineHeight);

    // Text at 0 mm lands on the left offset and the top margin, which exposes the origin.
    canvas.TextOutMm(QStringLiteral("X"), 0, 0, 0, false);
    ASSERT_EQ(device.texts.size(), 1);
    EXPECT_EQ(device.texts[0].x, c.originX);
    EXPECT_EQ(device.texts[0].y, c.originY);
}

INSTANTIATE_TEST_SUITE_P(
    Dpi, CanvasResolution,
    ::testing::Values(ResolutionCase{"dpi72", 72, 3, 495, 90, 60, 14},
                      ResolutionCase{"dpi96", 96, 4, 660, 120, 80, 19},
                      ResolutionCase{"dpi300", 300, 12, 1980, 360, 240, 58},
                      ResolutionCase{"dpi600", 600, 24, 3960, 720, 480, 117},
                      ResolutionCase{"dpi1200", 1200, 47, 7755, 1410, 940, 233}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, AcrossAndDownUseTheirOwnResolutionAndFontsTheHorizontalOne)
{
    // Separate horizontal (600) and vertical (300) resolutions.
    FakeReportDevice device(600, 300);
    BronticaCanvas canvas(device);
    EXPECT_EQ(canvas.PxPerMmX(), 24);
    EXPECT_EQ(canvas.PxPerMmY(), 12);
    // 14 points at 600 dpi: 116.67 pixels.
    EXPECT_EQ(canvas.LineHeight(), 117);
    // The font family expected by default.
    EXPECT_EQ(canvas.Font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(canvas.FontSize(), 14);
}

struct CursorCase {
    const char* name;
    const char* text;
    // "abc" is 18 px at 4 px/mm, which is 4.5 mm. 10 + 4.5 = 14.5 rounds to even, giving 14.
    int cursorX; // 10 mm + the text's width (6 px a character) at 4 px/mm, ties to even
};

void PrintTo(const CursorCase& c, std::ostream* os)
{
    *os << c.name;
}

class CanvasCursor : public ::testing::TestWithParam<CursorCase>
{
};

TEST_P(CanvasCursor, TextAtAMillimetreOffsetMovesTheCursorToItsEnd)
{
    FakeReportDevice device(96);
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(30);
    // The call returns the new cursor x in millimetres. The y argument, 50, is added to the top
    // margin unscaled, as the device y of 80 + 50 shows.
    EXPECT_EQ(canvas.TextOutMm(QString::fromLatin1(GetParam().text), 10, 50, 0, true), GetParam().cursorX);
    EXPECT_EQ(canvas.CursorX(), GetParam().cursorX);
    EXPECT_EQ(canvas.CursorY(), 50);
    ASSERT_EQ(device.texts.size(), 1);
    EXPECT_EQ(device.texts[0].x, (30 + 10) * 4);
    EXPECT_EQ(device.texts[0].y, 20 * 4 + 50);
}

INSTANTIATE_TEST_SUITE_P(TiesToEven, CanvasCursor,
                         ::testing::Values(CursorCase{"OnePointFiveUp", "a", 12},
                                           CursorCase{"FourPointFiveDown", "abc", 14},
                                           CursorCase{"SevenPointFiveUp", "abcde", 18},
                                           CursorCase{"TenPointFiveDown", "abcdefg", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, TextWithoutMovingKeepsTheCursorAndAlignmentIsSetOnlyWhenItChanges)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    // "ab" is 12 px, or 4 mm at 3 px/mm, so the cursor moves from 10 mm to 14 mm and y becomes 5.
    canvas.TextOutMm(QStringLiteral("ab"), 10, 5, 0, true);
    // With moving off, the call returns the cursor as it was (14) and does not take the new y.
    EXPECT_EQ(canvas.TextOutMm(QStringLiteral("abcdef"), 40, 9, 0, false), 14);
    EXPECT_EQ(canvas.CursorY(), 5);
    // Both texts used alignment 0, but the device was told of it only once. Each text still
    // records its alignment in textAligns.
    EXPECT_EQ(device.alignChanges, 1);
    canvas.TextOutMm(QStringLiteral("c"), 0, 0, 6, false);
    EXPECT_EQ(device.alignChanges, 2);
    EXPECT_EQ(device.textAligns, (QVector<int>{0, 0, 6}));
}

TEST(Canvas, StyledTextFollowsTheCursorAndPutsTheStyleBack)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    // The cursor ends at 10 + 12/3 = 14 mm, which is device x 42 at y 60 + 50 = 110.
    canvas.TextOutMm(QStringLiteral("ab"), 10, 50, 0, true);
    // Styled text is drawn at the cursor and moves it on: "cd" at 42 px takes it to 18 mm (54 px),
    // and "e" takes it to 20 mm.
    canvas.TextOutStyled(QStringLiteral("cd"), fsBold | fsItalic);
    canvas.TextOutStyled(QStringLiteral("e"), 0);
    EXPECT_EQ(device.texts, (QVector<Text>{{30, 110, "ab", 0, 14},
                                           {42, 110, "cd", fsBold | fsItalic, 14},
                                           {54, 110, "e", 0, 14}}));
    EXPECT_EQ(canvas.CursorX(), 20);
    // After the styled pieces the canvas style is back to plain.
    EXPECT_EQ(canvas.FontStyle(), 0);
}

TEST(Canvas, FontStyleIsSavedAndRestored)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    canvas.SetFontStyle(fsItalic);
    // Each SetFontStyle keeps the style it replaces, so after italic then bold the saved style is
    // italic.
    canvas.SetFontStyle(fsBold);
    EXPECT_EQ(canvas.SavedStyle(), fsItalic);
    EXPECT_EQ(device.Style(), fsBold);
    canvas.RestoreFontStyle();
    EXPECT_EQ(canvas.FontStyle(), fsItalic);
    EXPECT_EQ(device.Style(), fsItalic);
}

TEST(Canvas, LinesRunFromThePenPosition)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(10);
    // With a 10 mm offset at 3 px/mm, x = (10 + mm) × 3. The y values are added to the 60 px top
    // margin as pixels.
    canvas.DrawLine(0, 0, 5, 0);
    // Continues from the pen left at (45, 60) by the previous line.
    canvas.LineToMm(5, 20);
    // The frame is four lines, top, right, bottom and left, from (33, 62) to (39, 64).
    canvas.DrawFrame(1, 2, 3, 4);
    EXPECT_EQ(device.lines, (QVector<Line>{{30, 60, 45, 60},
                                           {45, 60, 45, 80},
                                           {33, 62, 39, 62},
                                           {39, 62, 39, 64},
                                           {39, 64, 33, 64},
                                           {33, 64, 33, 62}}));
    canvas.Device().SetPenColor(0x0000FF);
    canvas.Device().SetBrushColor(0xC0C0C0);
    // The filled rectangle takes the device's pen and brush colours: x from 30 to (10 + 4) × 3 =
    // 42, and y from 60 − 2 to 60 + 10.
    canvas.FillRectangle(0, -2, 4, 10);
    EXPECT_EQ(device.rects, (QVector<FakeReportDevice::Rect>{{30, 58, 42, 70, 0x0000FF, 0xC0C0C0}}));
}

struct WrapCase {
    const char* name;
    int x;
    int limit;
    QVector<QString> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class CanvasWrap : public ::testing::TestWithParam<WrapCase>
{
};

// 6 pixels a character at 3 pixels a millimetre; a line's room is from x to
// the limit, so x = 7 mm leaves 39 of 60 pixels.
TEST_P(CanvasWrap, ParagraphsBreakAfterTheLastBlankThatFits)
{
    const WrapCase c = GetParam();
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    // Returns the y below the last line: 100 plus 14 px for each line drawn.
    const int bottom = canvas.DrawWrappedText(QStringLiteral("aaa bbb ccc ddd"), c.x, {}, 100, c.limit);
    EXPECT_EQ(DrawnTexts(device), c.lines);
    EXPECT_EQ(bottom, 100 + 14 * int(c.lines.size()));
    for (int i = 0; i < device.texts.size(); ++i) {
        // Every wrapped line starts at the paragraph's x, not only the first.
        EXPECT_EQ(device.texts[i].x, c.x * 3);
        EXPECT_EQ(device.texts[i].y, 60 + 100 + 14 * i);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CanvasWrap,
    ::testing::Values(WrapCase{"NoWrap", 0, BronticaCanvas::NoWrapLimit, {"aaa bbb ccc ddd"}},
                      WrapCase{"TwoWordsALine", 0, 60, {"aaa bbb ", "ccc ddd"}},
                      WrapCase{"RoomCountsFromX", 7, 60, {"aaa ", "bbb ", "ccc ddd"}},
                      WrapCase{"OneWordALine", 0, 30, {"aaa ", "bbb ", "ccc ", "ddd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, WrappedTextAdvancesByTheLineHeightOfTheCurrentSize)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    // Size 8 at 72 dpi gives a line height of 8, so four lines end at 32 and the last is drawn 24
    // px below the first.
    canvas.SetFontSize(8);
    EXPECT_EQ(canvas.LineHeight(), 8);
    EXPECT_EQ(canvas.DrawWrappedText(QStringLiteral("aaa bbb ccc ddd"), 0, {}, 0, 30), 32);
    EXPECT_EQ(device.texts.last().y, 60 + 24);
}

struct RunCase {
    const char* name;
    QString text;
    // Each run is {start, end, style, size}. As the cases show, positions count from 1, the end is
    // excluded, and size 0 keeps the current size.
    TWordStyleArray runs;
    int limit;
    QVector<Text> drawn; // at x = 10 mm, y = 0 on 72 dpi: 3 px/mm, text top at 60
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

class CanvasRuns : public ::testing::TestWithParam<RunCase>
{
};

TEST_P(CanvasRuns, StyledPiecesFollowEachOtherOnTheLine)
{
    const RunCase c = GetParam();
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    // The paragraph starts at x = 10 mm (30 px) at y 0; the style and line height must be back to
    // normal afterwards.
    canvas.DrawWrappedText(c.text, 10, c.runs, 0, c.limit);
    EXPECT_EQ(device.texts, c.drawn);
    EXPECT_EQ(canvas.FontStyle(), 0);
    EXPECT_EQ(canvas.LineHeight(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, CanvasRuns,
    ::testing::Values(
        RunCase{"OneCharacter", "a", {}, 1000, {{30, 60, "a", 0, 14}}},
        RunCase{"OneCharacterBeforeARun",
                "ab",
                {{2, 3, fsItalic, 0}},
                1000,
                {{30, 60, "a", 0, 14}, {36, 60, "b", fsItalic, 14}}},
        RunCase{"BoldBetweenPlain",
                "aBc",
                {{2, 3, fsBold, 0}},
                1000,
                {{30, 60, "a", 0, 14}, {36, 60, "B", fsBold, 14}, {42, 60, "c", 0, 14}}},
        RunCase{"RunPastTheEndIsCut", "abc", {{2, 99, fsBold, 0}}, 1000,
                {{30, 60, "a", 0, 14}, {36, 60, "bc", fsBold, 14}}},
        RunCase{"SuperscriptIsSmaller", "x2", {{2, 3, 0, 5}}, 1000,
                {{30, 60, "x", 0, 14}, {36, 60, "2", 0, 5}}},
        // "aaa " fits 30 + 18 pixels of room, "bbb" goes below; the bold run
        // over "a b" is split between the two lines.
        RunCase{"RunAcrossAWrap",
                "aaa bbb",
                {{3, 6, fsBold, 0}},
                30 + 30,
                {{30, 60, "aa", 0, 14}, {42, 60, "a ", fsBold, 14}, {30, 74, "b", fsBold, 14},
                 {36, 74, "bb", 0, 14}}},
        RunCase{"RunOnALaterLineLeavesThisOnePlain",
                "aaa bbb",
                {{5, 8, fsItalic, 0}},
                30 + 30,
                {{30, 60, "aaa ", 0, 14}, {30, 74, "bbb", fsItalic, 14}}}),
    [](const auto& info) { return std::string(info.param.name); });
}
