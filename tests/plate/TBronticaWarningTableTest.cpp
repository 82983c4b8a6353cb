/*
 * These tests check TBronticaWarningTable and TBronticaRow as they draw on a FakeReportDevice,
 * which records every text, line and rectangle with exact coordinates. A row holds columns of text
 * lines with inline tags for spans and styles. The table measures column widths in millimetres and
 * row heights in pixels, then Draw shades the header and lays out texts and cell borders,
 * returning the bottom. Static helpers read and strip the tags and split marked-up text into style
 * runs over the tag-free text.
 */
#include "BronticaCanvas.h"
#include "BronticaError.h"
#include "FakeReportDevice.h"
#include "TBronticaWarningTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Text = FakeReportDevice::Text;
using Line = FakeReportDevice::Line;

// The fixture draws at 72 dpi (3 px/mm, the top margin 60 px down) in 8-point
// text: every character 6 px wide, every text 8 px high, a table line 10 px.
class TableDrawing : public ::testing::Test
{
protected:
    // canvas is built on device, so device must stay declared before canvas: members are
    // initialised in declaration order, not in the order of the initialiser list.
    TableDrawing() : device(72), canvas(device) { canvas.SetFontSize(8); }

    // A line given in millimetres across and pixels below the margin.
    static Line At(int x1, int y1, int x2, int y2) { return {x1 * 3, y1 + 60, x2 * 3, y2 + 60}; }
    // Takes millimetres across and pixels below the margin, with no style and a height of 8 by
    // default.
    static Text TextAt(int x, int y, const char* text, TFontStyles style = 0)
    {
        return {x * 3, y + 60, QString::fromUtf8(text), style, 8};
    }
    // Only the drawn strings, in drawing order.
    QVector<QString> Drawn() const
    {
        QVector<QString> texts;
        for (const Text& t : device.texts)
            texts.append(t.text);
        return texts;
    }

    FakeReportDevice device;
    BronticaCanvas canvas;
};

TEST_F(TableDrawing, SpansStylesBordersAndShadingAreLaidOutAsMeasured)
{
    QFont bold = canvas.Font();
    bold.setBold(true);
    TBronticaWarningTable table;
    // AddRow(3) returns the index of a new three-column row, and GetRow hands back a reference to
    // fill.
    TBronticaRow& header = table.GetRow(table.AddRow(3));
    header.AddLine(0, &bold, TBronticaRow::ColSpanTag(2) + "AB");
    header.AddLine(1, &bold, "<ColSPANNED>");
    header.AddLine(2, &bold, "C");
    TBronticaRow& first = table.GetRow(table.AddRow(3));
    first.AddLine(0, nullptr, TBronticaRow::RowSpanTag(2) + "D");
    first.AddLine(1, nullptr, "E<B>e</B>");
    first.AddLine(2, nullptr, "F");
    TBronticaRow& second = table.GetRow(table.AddRow(3));
    second.AddLine(0, nullptr, "<ROWSPANNED>");
    second.AddLine(1, nullptr, "<I>G</I>");
    second.AddLine(2, nullptr, "H");

    // Widths: (widest text px div 3) x 1.2 mm: 10 -> 4, 16 -> 6, 10 -> 4.
    EXPECT_EQ(table.ColumnWidths(canvas), (QVector<int>{4, 6, 4}));
    // One line of 10 px gives a 15 px row. The next test's two lines fill 25 px, so a row is 10 px
    // a line plus 5.
    EXPECT_EQ(table.RowHeights(canvas), (QVector<int>{15, 15, 15}));

    // Tables start 2 px above the given top, so the bottom is 98 + 3 × 15 = 143. Cells begin 2 mm
    // right of the left argument: 12, 16, 22 and 26 mm for widths 4, 6 and 4.
    const int bottom = table.Draw(canvas, 100, 10);
    EXPECT_EQ(bottom, 143);

    // The header is shaded from x0 = 12 mm to xr = 26 mm; later rows on white.
    EXPECT_EQ(device.rects, (QVector<FakeReportDevice::Rect>{{36, 158, 78, 174, 0xC0C0C0, 0xC0C0C0}}));
    // Draw leaves the pen black and the brush white, and the canvas font ends up not bold.
    EXPECT_EQ(device.PenColor(), 0x000000u);
    EXPECT_EQ(device.BrushColor(), 0xFFFFFFu);

    // Each style run is its own text, placed after the previous run's width. "E" at 18 mm is 6 px
    // = 2 mm wide, so the bold "e" starts at 20 mm.
    EXPECT_EQ(device.texts, (QVector<Text>{
                                TextAt(16, 102, "AB", fsBold), // centred over both columns
                                TextAt(24, 102, "C", fsBold),
                                TextAt(14, 125, "D"), // centred on the two rows
                                TextAt(18, 117, "E"),
                                TextAt(20, 117, "e", fsBold),
                                TextAt(24, 117, "F"),
                                TextAt(19, 132, "G", fsItalic),
                                TextAt(24, 132, "H"),
                            }));

    // Cells draw their left border, then their top, in row order. A ColSPANNED cell draws no left
    // border and a ROWSPANNED cell no top border, and a row span stretches its owner's left
    // border. The frame comes last.
    EXPECT_EQ(device.lines, (QVector<Line>{
                                At(12, 98, 12, 113), At(12, 98, 16, 98), // AB: no border before the spanned cell
                                At(16, 98, 22, 98),
                                At(22, 98, 22, 113), At(22, 98, 26, 98),
                                At(12, 113, 12, 143), At(12, 113, 16, 113), // D: two rows high
                                At(16, 113, 16, 128), At(16, 113, 22, 113),
                                At(22, 113, 22, 128), At(22, 113, 26, 113),
                                At(12, 128, 12, 143), // under D: no top border
                                At(16, 128, 16, 143), At(16, 128, 22, 128),
                                At(22, 128, 22, 143), At(22, 128, 26, 128),
                                // the outer frame, double at the sides
                                At(26, 98, 26, 143), At(10, 143, 26, 143), At(10, 98, 10, 144),
                                At(10, 98, 12, 98), At(28, 98, 28, 144), At(26, 98, 28, 98),
                                At(26, 143, 28, 143),
                            }));
    EXPECT_FALSE(canvas.Font().bold());
}

// The cell starts at 2 mm from the left argument 0, and left alignment puts the text 2 mm further
// in, at 4 mm. The "\r\n" splits the text into two lines.
TEST_F(TableDrawing, LeftAlignedCellsStartTwoMillimetresIn)
{
    TBronticaWarningTable table;
    TBronticaRow& row = table.GetRow(table.AddRow(1));
    row.AddLine(0, nullptr, "abcdefgh\r\nab");
    row.SetAlignment(0, calLeft);
    table.Draw(canvas, 0, 0);
    // Width 52 px -> 17 mm -> 20 mm; two lines of 10 px centred in 25 px.
    EXPECT_EQ(device.texts, (QVector<Text>{TextAt(4, 2, "abcdefgh"), TextAt(4, 12, "ab")}));
}

TEST_F(TableDrawing, SpansPastTheTableAreCutAtItsEdges)
{
    TBronticaWarningTable table;
    TBronticaRow& top = table.GetRow(table.AddRow(2));
    top.AddLine(0, nullptr, TBronticaRow::RowSpanTag(5) + "A");
    top.AddLine(1, nullptr, TBronticaRow::ColSpanTag(4) + "B");
    TBronticaRow& next = table.GetRow(table.AddRow(2));
    next.AddLine(0, nullptr, "<ROWSPANNED>");
    next.AddLine(1, nullptr, "D");

    // A span reaching past the last row or column is cut to the table: the bottom is 98 + 2 × 15 =
    // 128.
    EXPECT_EQ(table.Draw(canvas, 100, 10), 128);
    // A reaches the table's bottom only; B is centred on its own column.
    EXPECT_EQ(device.lines[0], At(12, 98, 12, 128));
    EXPECT_EQ(device.texts[0], TextAt(14, 110, "A"));
    EXPECT_EQ(device.texts[1], TextAt(18, 102, "B"));
}

// Rows of one, three and two columns give a three-column table. Its bottom is 98 + 3 × 15 = 143,
// and its frame's right side is at 12 + 3 × 4 = 24 mm.
TEST_F(TableDrawing, RowsOfDifferentLengthsArePadded)
{
    TBronticaWarningTable table;
    table.GetRow(table.AddRow(1)).AddLine(0, nullptr, "A");
    TBronticaRow& wide = table.GetRow(table.AddRow(3));
    wide.AddLine(0, nullptr, "B");
    wide.AddLine(1, nullptr, "C");
    wide.AddLine(2, nullptr, "D");
    // "E" goes into column 1, leaving column 0 of this row empty.
    table.GetRow(table.AddRow(2)).AddLine(1, nullptr, "E");

    EXPECT_EQ(table.ColumnWidths(canvas), (QVector<int>{4, 4, 4}));
    EXPECT_EQ(table.Draw(canvas, 100, 10), 143);
    EXPECT_EQ(Drawn(), (QVector<QString>{"A", "B", "C", "D", "E"}));
    // The frame's right side stands after all three columns.
    EXPECT_TRUE(device.lines.contains(At(24, 98, 24, 143)));
}

TEST_F(TableDrawing, AnUnclosedTagRunsToTheEndOfTheText)
{
    // The return of 8 matches the fixture's 8 px text height. "a" is 6 px = 2 mm wide, so "bc"
    // starts at 2 mm.
    EXPECT_EQ(TBronticaWarningTable::DrawMarkedUpText(canvas, "a<I>bc", 0, 0), 8);
    EXPECT_EQ(device.texts, (QVector<Text>{TextAt(0, 0, "a"), TextAt(2, 0, "bc", fsItalic)}));
}

TEST_F(TableDrawing, MarkedUpTextKeepsOneLineAndItsStyles)
{
    TBronticaWarningTable::DrawMarkedUpText(canvas, "<I>M. tuberculosis </I> infection<SUPERSCRIPT>1</SUPERSCRIPT>",
                                            0, 0);
    ASSERT_EQ(device.texts.size(), 3);
    EXPECT_EQ(device.texts[0], TextAt(0, 0, "M. tuberculosis ", fsItalic));
    // "M. tuberculosis " is 16 characters of 6 px = 96 px = 32 mm, so " infection" starts at 32.
    // The superscript is drawn at a height of 5 rather than 8.
    EXPECT_EQ(device.texts[1], TextAt(32, 0, " infection"));
    EXPECT_EQ(device.texts[2].text, QStringLiteral("1"));
    EXPECT_EQ(device.texts[2].height, 5);
}

TEST_F(TableDrawing, ASpanCountThatIsNoDigitFailsAsAConversion)
{
    TBronticaWarningTable table;
    table.GetRow(table.AddRow(1)).AddLine(0, nullptr, "<ROWSPAN=x>A");
    // A span count that is no digit throws EConvertError from Draw itself.
    EXPECT_THROW(table.Draw(canvas, 0, 0), EConvertError);
}

TEST_F(TableDrawing, AnEmptyTableDrawsNothing)
{
    TBronticaWarningTable table;
    // With no rows the result is still the top less 2, and no line or rectangle is drawn.
    EXPECT_EQ(table.Draw(canvas, 100, 0), 98);
    EXPECT_TRUE(device.lines.isEmpty());
    EXPECT_TRUE(device.rects.isEmpty());
}

TEST(TableRow, AddLineSplitsAtLineBreaksAndRefusesMissingColumns)
{
    TBronticaRow row;
    EXPECT_EQ(row.AddColumn(), 0);
    // On a column with no lines an empty text adds nothing and gives -1. Once lines exist, an
    // empty text returns the last line's index, 1, without adding.
    EXPECT_EQ(row.AddLine(0, nullptr, QString()), -1);
    QFont font(QStringLiteral("DejaVu Serif"), 8);
    // The text is split at "\r\n" and each line is added, and the return is the index of the last
    // line added. Each line keeps the font it was added with, so "two" has the 8-point font and
    // "three" has none.
    EXPECT_EQ(row.AddLine(0, &font, "one\r\ntwo"), 1);
    EXPECT_EQ(row.AddLine(0, nullptr, QString()), 1);
    EXPECT_EQ(row.AddLine(0, nullptr, "three"), 2);
    EXPECT_EQ(row.Lines(0), (QStringList{"one", "two", "three"}));
    ASSERT_NE(row.Font(0, 1), nullptr);
    EXPECT_EQ(row.Font(0, 1)->pointSize(), 8);
    EXPECT_EQ(row.Font(0, 2), nullptr);
    EXPECT_EQ(row.GetAlignment(0), calCenter);

    // Adding to a column that does not exist throws EInternalError and leaves the row's columns
    // and lines as they were.
    try {
        row.AddLine(1, nullptr, "x");
        FAIL() << "no exception";
    } catch (const EInternalError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("TBronticaRow.AddLine(): Trying to add text to a column that does not exist."));
    }
    EXPECT_EQ(row.ColumnCount(), 1);
    EXPECT_EQ(row.Lines(0).size(), 3);
}

// A helper applied to the case's text, and the text that helper must return.
struct MarkupCase {
    const char* name;
    std::function<QString(const QString&)> apply;
    QString text;
    QString expected;
};

void PrintTo(const MarkupCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableMarkup : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(TableMarkup, TagsAreReadAndRemovedAsStored)
{
    EXPECT_EQ(GetParam().apply(GetParam().text), GetParam().expected);
}

// Turns counts and flags into text, so every case compares QStrings.
QString Number(int n)
{
    return QString::number(n);
}

// RowSpanCount reads one digit, so "<ROWSPAN=12>" gives 1, and ColSpanCount is 0 without a COLSPAN
// tag. IsColSpanned matches "<ColSPANNED>" only in that case. StripMarkup drops known pairs, an
// unclosed style tag and an unclosed span tag up to the end, but keeps a stray closing tag.
INSTANTIATE_TEST_SUITE_P(
    Helpers, TableMarkup,
    ::testing::Values(
        MarkupCase{"RowSpanCount", [](const QString& t) -> QString { return Number(TBronticaRow::RowSpanCount(t)); },
                   "<ROWSPAN=3>x", "3"},
        MarkupCase{"RowSpanReadsOneDigit", [](const QString& t) -> QString { return Number(TBronticaRow::RowSpanCount(t)); },
                   "<ROWSPAN=12>x", "1"},
        MarkupCase{"NoSpanCountsZero", [](const QString& t) -> QString { return Number(TBronticaRow::ColSpanCount(t)); },
                   "<ROWSPAN=3>x", "0"},
        MarkupCase{"ColSpanCount", [](const QString& t) -> QString { return Number(TBronticaRow::ColSpanCount(t)); },
                   "<ROWSPAN=2><COLSPAN=4>x", "4"},
        MarkupCase{"Spanned", [](const QString& t) -> QString {
                       return Number(TBronticaRow::IsColSpanned(t)) + Number(TBronticaRow::IsRowSpanned(t));
                   }, "<ColSPANNED><ROWSPANNED>", "11"},
        MarkupCase{"SpannedIsCaseSensitive", [](const QString& t) -> QString { return Number(TBronticaRow::IsColSpanned(t)); },
                   "<COLSPANNED>", "0"},
        MarkupCase{"SpanTags", [](const QString& t) -> QString {
                       return TBronticaRow::RowSpanTag(t.toInt()) + TBronticaRow::ColSpanTag(t.toInt());
                   }, "2", "<ROWSPAN=2><COLSPAN=2>"},
        MarkupCase{"StripAll", &TBronticaRow::StripMarkup,
                   "<ROWSPAN=2><COLSPAN=3><B>a</B><I>b</I><BI>c</BI><U>d</U><BU>e</BU><SUPERSCRIPT>f</SUPERSCRIPT>",
                   "abcdef"},
        MarkupCase{"StripSpanned", &TBronticaRow::StripMarkup, "<ColSPANNED><ROWSPANNED>", ""},
        MarkupCase{"StripUnclosedStyle", &TBronticaRow::StripMarkup, "<I>abc", "abc"},
        MarkupCase{"StripUnclosedSpanToTheEnd", &TBronticaRow::StripMarkup, "ab<ROWSPAN=2", "ab"},
        MarkupCase{"StrayClosingTagStays", &TBronticaRow::StripMarkup, "</B>a", "</B>a"},
        MarkupCase{"StripStylesExceptOne",
                   [](const QString& t) -> QString { return TBronticaRow::StripStylesExcept(t, "<I>"); },
                   "<ROWSPAN=2><B>a</B><I>b</I>", "<ROWSPAN=2>a<I>b</I>"},
        MarkupCase{"RemoveOnePair", [](const QString& t) -> QString { return TBronticaRow::RemoveStylePair(t, "<BU>"); },
                   "<BU>a</BU><B>b</B>", "a<B>b</B>"}),
    [](const auto& info) { return std::string(info.param.name); });

// Marked-up text, its tag-free form, and the style runs expected over it.
struct RunsCase {
    const char* name;
    QString text;
    QString drawn;
    TWordStyleArray runs;
};

void PrintTo(const RunsCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableStyleRuns : public ::testing::TestWithParam<RunsCase>
{
};

// StyleRuns returns the runs and writes the tag-free text through the pointer.
TEST_P(TableStyleRuns, RunsCountInTheTagFreeText)
{
    QString drawn;
    EXPECT_EQ(TBronticaWarningTable::StyleRuns(GetParam().text, &drawn), GetParam().runs);
    EXPECT_EQ(drawn, GetParam().drawn);
}

// Runs count 1-based positions in the tag-free text, with the end one past the last character. In
// "a<B>b</B>c", "b" is character 2, giving {2, 3}. The fourth field is 5 for superscript and 0
// otherwise, and runs are sorted by start.
INSTANTIATE_TEST_SUITE_P(
    Texts, TableStyleRuns,
    ::testing::Values(
        RunsCase{"Plain", "abc", "abc", {}},
        RunsCase{"BoldInTheMiddle", "a<B>b</B>c", "abc", {{2, 3, fsBold, 0}}},
        RunsCase{"SortedByStart", "<U>x</U><I>y</I><B>z</B>", "xyz",
                 {{1, 2, fsUnderline, 0}, {2, 3, fsItalic, 0}, {3, 4, fsBold, 0}}},
        RunsCase{"CombinedStyles", "<BI>a</BI><BU>b</BU>", "ab",
                 {{1, 2, fsBold | fsItalic, 0}, {2, 3, fsBold | fsUnderline, 0}}},
        RunsCase{"SuperscriptKeepsTheStyle", "m<SUPERSCRIPT>2</SUPERSCRIPT>", "m2", {{2, 3, 0, 5}}},
        RunsCase{"UnclosedRunsToTheEnd", "ab<B>cd", "abcd", {{3, 5, fsBold, 0}}},
        RunsCase{"RepeatedTags", "<B>a</B>b<B>c</B>", "abc", {{1, 2, fsBold, 0}, {3, 4, fsBold, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });
}
