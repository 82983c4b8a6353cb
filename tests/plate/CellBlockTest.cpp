/*
 * Exercises two kinds of block. Rectangle blocks (KTCellBlockRect) are given by two corners; their
 * wells are read column by column, and removing or moving a well is refused. Free-list blocks
 * (KTCellBlockRectCombined) keep wells in insertion order, each well with its own tile. The tests
 * cover corner rules, the label well, bounds, well captions and colours, and how a well's text
 * becomes a value and a status under each locale. They also check result texts and their marks,
 * and the sample and standard name counters and colour cycles. PlateFixture set-up is used where a
 * test touches catalogue texts, locale or counters.
 */
#include "KTCellBlockRect.h"
#include "KTCellBlockRectCombined.h"
#include "PlateTestSupport.h"
#include "TTextGrid.h"

#include "BronticaError.h"
#include "BronticaPanels.h"
#include "NotSampledWords.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using PlateTest::PlateFixture;

namespace {

// A rectangle from start to end (end skipped when unset).
std::unique_ptr<KTCellBlockRect> rect(KTCellBlockElm start, KTCellBlockElm end = {})
{
    auto block = std::make_unique<KTCellBlockRect>();
    block->AddPoint(start);
    // An unset end is left out, so rect(start) builds a block with only a start. A given end must
    // be accepted, or the test fails at once.
    if (!end.IsUnset()) {
        EXPECT_TRUE(block->AddPoint(end));
    }
    return block;
}

// ---- Rectangle end corner --------------------------------------------------

struct CornerCase
{
    const char* name;
    KTCellBlockElm end;
    // Whether AddPoint accepts this end corner for a start of (3,1).
    bool accepted;
};
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class RectCornerTest : public ::testing::TestWithParam<CornerCase>
{
};

TEST_P(RectCornerTest, EndCornerLiesRightOfOrBelowTheStart)
{
    const CornerCase c = GetParam();
    KTCellBlockRect block;
    ASSERT_TRUE(block.AddPoint({3, 1}));
    EXPECT_EQ(block.AddPoint(c.end), c.accepted);
    // A refused end still leaves a second point, unset, so at(1) is valid in both branches.
    const KTCellBlockElm end = block.GetPoints().at(1);
    if (c.accepted) {
        EXPECT_EQ(end.Col, c.end.Col);
        EXPECT_EQ(end.Row, c.end.Row);
    } else {
        EXPECT_TRUE(end.IsUnset());
    }
}

INSTANTIATE_TEST_SUITE_P(StartAt3And1, RectCornerTest,
                         ::testing::Values(CornerCase{"BelowInSameColumn", {3, 4}, true},
                                           CornerCase{"RightInSameRow", {5, 1}, true},
                                           CornerCase{"LeftAndBelow", {2, 4}, false},
                                           CornerCase{"TheStartItself", {3, 1}, false},
                                           CornerCase{"RightAndAbove", {5, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectBlockTest, AnUnsetWellChangesNothing)
{
    KTCellBlockRect block;
    // Adding an unset well reports success but gives the block no start.
    EXPECT_TRUE(block.AddPoint({}));
    EXPECT_FALSE(block.HasStart());
}

// ---- Rectangle label well --------------------------------------------------

struct LabelCase
{
    const char* name;
    KTCellBlockElm start;
    KTCellBlockElm end;
    KTCellBlockElm label;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class RectLabelTest : public ::testing::TestWithParam<LabelCase>
{
};

TEST_P(RectLabelTest, LabelIsTheTopWellOfTheMiddleColumnTiesToEven)
{
    const LabelCase c = GetParam();
    const auto block = rect(c.start, c.end);
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row) {
            // Every well of the plate is checked, so exactly one well may be the label.
            const bool expected = col == c.label.Col && row == c.label.Row;
            EXPECT_EQ(block->IsLabelCell({col, row}), expected) << col << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, RectLabelTest,
                         ::testing::Values(LabelCase{"TwoAndAHalfGoesDown", {2, 1}, {3, 4}, {2, 1}},
                                           LabelCase{"ThreeAndAHalfGoesUp", {3, 1}, {4, 4}, {4, 1}},
                                           LabelCase{"OneColumn", {6, 5}, {6, 8}, {6, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Rectangle wells -------------------------------------------------------

TEST(RectBlockTest, WellsAreReadColumnByColumn)
{
    TTextGrid grid(13, 9);
    // SetCell takes (column, row), so column 2 holds 1 and 2 and column 3 holds 3 and 4.
    grid.SetCell(2, 1, QStringLiteral("1"));
    grid.SetCell(2, 2, QStringLiteral("2"));
    grid.SetCell(3, 1, QStringLiteral("3"));
    grid.SetCell(3, 2, QStringLiteral("4"));
    const auto block = rect({2, 1}, {3, 2});
    ASSERT_EQ(block->PointCount(), 4);
    EXPECT_TRUE(block->LoadValues(grid));
    // Values come column by column: (2,1), (2,2), (3,1), (3,2).
    EXPECT_EQ(block->GetValue(0), 1.0);
    EXPECT_EQ(block->GetValue(1), 2.0);
    EXPECT_EQ(block->GetValue(2), 3.0);
    EXPECT_EQ(block->GetValue(3), 4.0);
    EXPECT_EQ(block->GetBounds(), QRect(QPoint(2, 1), QPoint(3, 2)));
}

TEST(RectBlockTest, WithoutEndCornerTheBlockHasNoWells)
{
    TTextGrid grid(13, 9);
    const auto block = rect({3, 1});
    EXPECT_EQ(block->PointCount(), 0);
    // With no wells, loading succeeds and reads nothing.
    EXPECT_TRUE(block->LoadValues(grid));
    EXPECT_TRUE(block->Values.empty());
    EXPECT_FALSE(block->Contains({3, 1}));
    EXPECT_FALSE(block->IsLabelCell({3, 1}));
    // A block without an end intersects nothing, whichever side asks.
    EXPECT_FALSE(rect({1, 1}, {12, 8})->Intersects(*block));
    EXPECT_FALSE(block->Intersects(*rect({1, 1}, {12, 8})));
}

TEST(RectBlockTest, RemovingOrMovingAWellIsRefused)
{
    const auto block = rect({1, 1}, {1, 4});
    try {
        block->RemovePoint({1, 2});
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        // The refusal is a BronticaError carrying this exact text, and the block keeps all four
        // wells.
        EXPECT_EQ(e.message(), QStringLiteral("RemovePoint method not implemented for KTCellBlockRect."));
    }
    try {
        block->MovePoint({1, 2}, {2, 2});
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("MovePoint method not implemented for KTCellBlockRect."));
    }
    EXPECT_EQ(block->PointCount(), 4);
}

TEST(RectBlockTest, IndexOfPointIsTheRowOffsetInsideAOneColumnBlock)
{
    const auto column = rect({4, 3}, {4, 6});
    // In a one-column block the index is the row minus the start row: row 6 minus row 3 gives 3.
    EXPECT_EQ(column->IndexOfPoint({4, 3}), 0);
    EXPECT_EQ(column->IndexOfPoint({4, 6}), 3);
    EXPECT_EQ(column->IndexOfPoint({5, 4}), -1); // another column
    EXPECT_EQ(column->IndexOfPoint({4, 7}), -1); // below the block
    // A block of two columns gives -1 even for its own start well.
    EXPECT_EQ(rect({4, 3}, {5, 6})->IndexOfPoint({4, 3}), -1);
}

// ---- Free-list blocks ------------------------------------------------------

class CombinedBlockTest : public PlateFixture
{
protected:
    // A subject block of the four-tube kind in column 2, rows 1 to 4.
    std::unique_ptr<KTCellBlockRectCombined> subject()
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        // The false flag makes the block a subject rather than a standard.
        block->SetName(QStringLiteral("ID 7"), false);
        block->SetFixedID(7);
        TBRBlockPanelList* tiles = GetFourTubePanelList();
        for (int i = 0; i < tiles->Count(); ++i)
            block->AddPointEx({2, i + 1}, *tiles->GetPanel(i));
        return block;
    }
};

TEST_F(CombinedBlockTest, WellsKeepInsertionOrderThroughRemoveAndMove)
{
    auto block = subject();
    EXPECT_EQ(block->PointCount(), 4);
    EXPECT_TRUE(block->RemovePoint({2, 2}));
    // A second removal of the same well finds nothing and returns false.
    EXPECT_FALSE(block->RemovePoint({2, 2}));
    ASSERT_EQ(block->PointCount(), 3);
    // After (2,2) is removed, (2,3) moves up to index 1.
    EXPECT_EQ(block->IndexOfPoint({2, 3}), 1);
    EXPECT_TRUE(block->MovePoint({2, 3}, {5, 5}));
    EXPECT_FALSE(block->MovePoint({9, 9}, {5, 6}));
    // The moved well keeps its index; it is not appended at the end.
    EXPECT_EQ(block->IndexOfPoint({5, 5}), 1);
    EXPECT_EQ(block->IndexOfPoint({2, 3}), -1);
    // The test expects the moved well at (5,5) to be a label cell and its old place not to be.
    EXPECT_TRUE(block->IsLabelCell({5, 5}));
    EXPECT_FALSE(block->IsLabelCell({2, 3}));
}

TEST_F(CombinedBlockTest, WellsShowTheirTileCaptions)
{
    auto block = subject();
    // A subject well's caption is the fixed id followed by the tile's caption, as in 7 and N
    // giving "7N".
    EXPECT_EQ(block->GetCellText({2, 1}), QStringLiteral("7N"));
    EXPECT_EQ(block->GetCellText({2, 3}), QStringLiteral("7TB2"));
    // Panel id 4 belongs to the fourth well (index 3), and an id that no well holds gives -1.
    EXPECT_EQ(block->IndexOfPanelId(4), 3);
    EXPECT_EQ(block->IndexOfPanelId(9), -1);
    // A subject well shows the block's colour, not the tile's.
    EXPECT_EQ(block->GetDisplayColour({2, 2}), block->GetColour());
}

TEST_F(CombinedBlockTest, StandardWellsShowTheTileCaptionAndColour)
{
    KTCellBlockRectCombined block;
    block.SetName(QStringLiteral("Std 1"), true);
    TBRBlockPanelList* tiles = GetStdPanelList();
    for (int i = 0; i < tiles->Count(); ++i)
        block.AddPointEx({6, i + 1}, *tiles->GetPanel(i));
    // A standard's caption is the tile's alone, with no id before it.
    EXPECT_EQ(block.GetCellText({6, 2}), QStringLiteral("S2"));
    // A standard well shows its tile's colour, which differs from row to row.
    EXPECT_EQ(block.GetDisplayColour({6, 1}), TColor(0x8C8C8C));
    EXPECT_EQ(block.GetDisplayColour({6, 4}), TColor(0xE6E6E6));
}

TEST_F(CombinedBlockTest, BoundsNeverReadPastTheWells)
{
    KTCellBlockRectCombined empty;
    // With no wells, both corners are (-1,-1).
    EXPECT_EQ(empty.GetBounds(), QRect(QPoint(-1, -1), QPoint(-1, -1)));
    KTCellBlockRectCombined one;
    one.AddPoint({3, 2});
    // With one well, only the second corner takes it; the block has a start but no end.
    EXPECT_EQ(one.GetBounds(), QRect(QPoint(-1, -1), QPoint(3, 2)));
    EXPECT_FALSE(one.HasStartAndEnd());
    EXPECT_TRUE(one.HasStart());
}

// ---- Well values -----------------------------------------------------------

struct WellCase
{
    const char* name;
    QString text;
    double value;
    std::uint8_t status;
};
void PrintTo(const WellCase& c, std::ostream* os) { *os << c.name; }

// Mixes the fixture with the parameter interface, so the same class serves both TEST_P and TEST_F.
class WellValueTest : public PlateFixture, public ::testing::WithParamInterface<WellCase>
{
};

TEST_P(WellValueTest, TextGivesValueAndStatus)
{
    const WellCase c = GetParam();
    KTCellBlockRectCombined block;
    block.AddPoint({1, 1});
    block.SetValueCount(1);
    // The call returns true only when the status is Number.
    EXPECT_EQ(block.SetValueFromText(0, c.text), c.status == WellStatus::Number);
    EXPECT_EQ(block.GetValue(0), c.value);
    EXPECT_EQ(block.GetValueStatus(0), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    PointLocale, WellValueTest,
    ::testing::Values(WellCase{"Number", QStringLiteral("0.5"), 0.5, WellStatus::Number},
                      WellCase{"NumberWithBlanks", QStringLiteral(" 1.250 "), 1.25, WellStatus::Number},
                      WellCase{"Negative", QStringLiteral("-0.012"), -0.012, WellStatus::Number},
                      WellCase{"Blank", QString(), 4.0, WellStatus::NotANumber},
                      WellCase{"NotSampled", QStringLiteral("N/S"), 0.0, WellStatus::NotSampled},
                      WellCase{"OtherText", QStringLiteral("x"), 4.0, WellStatus::NotANumber},
                      WellCase{"CommaDecimal", QStringLiteral("0,5"), 4.0, WellStatus::NotANumber},
                      WellCase{"NotANumberWord", QStringLiteral("nan"), 4.0, WellStatus::NotANumber},
                      WellCase{"Infinity", QStringLiteral("inf"), 4.0, WellStatus::NotANumber},
                      WellCase{"TooLarge", QStringLiteral("1e400"), 4.0, WellStatus::NotANumber},
                      WellCase{"Hex", QStringLiteral("0x1A"), 4.0, WellStatus::NotANumber}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WellValueTest, CommaLocaleReadsCommaDecimals)
{
    // Under the comma locale "0,5" reads as 0.5, but "1.000,5" with a grouping mark is refused.
    SystemLocale::setOverride(PlateTest::CommaLocale());
    KTCellBlockRectCombined block;
    block.SetValueCount(1);
    EXPECT_TRUE(block.SetValueFromText(0, QStringLiteral("0,5")));
    EXPECT_EQ(block.GetValue(0), 0.5);
    EXPECT_FALSE(block.SetValueFromText(0, QStringLiteral("1.000,5")));
    EXPECT_EQ(block.GetValueStatus(0), WellStatus::NotANumber);
}

TEST_F(WellValueTest, LoadValuesReadsEveryWellAndReportsAnyNonNumber)
{
    TTextGrid grid(13, 9);
    grid.SetCell(1, 1, QStringLiteral("0.100"));
    grid.SetCell(1, 2, QString());
    grid.SetCell(1, 3, QStringLiteral("N/S"));
    grid.SetCell(1, 4, QStringLiteral("0.400"));
    KTCellBlockRectCombined block;
    for (int row = 1; row <= 4; ++row)
        block.AddPoint({1, row});
    // One blank well makes the whole load report false, yet all four wells are still read.
    EXPECT_FALSE(block.LoadValues(grid));
    ASSERT_EQ(block.Values.size(), 4u);
    EXPECT_EQ(block.GetValueStatus(1), WellStatus::NotANumber);
    EXPECT_EQ(block.GetValueStatus(2), WellStatus::NotSampled);
    EXPECT_EQ(block.GetValue(3), 0.4);
}

TEST_F(WellValueTest, NoReadOrWriteOutsideTheValues)
{
    KTCellBlockRectCombined block;
    block.SetValueCount(2);
    // Indexes past the value count or below zero are refused rather than written.
    EXPECT_FALSE(block.SetValueFromText(2, QStringLiteral("1")));
    EXPECT_FALSE(block.SetValueFromText(-1, QStringLiteral("1")));
    // Out-of-range reads give 0.0 and the NotSampled status.
    EXPECT_EQ(block.GetValue(-1), 0.0);
    EXPECT_EQ(block.GetValue(2), 0.0);
    EXPECT_EQ(block.GetValueStatus(2), WellStatus::NotSampled);
    // Slot 20 is stored, but slots 21 and -1 are ignored, so reading them gives an empty text.
    block.SetPointText(21, QStringLiteral("x"));
    block.SetPointText(20, QStringLiteral("last"));
    EXPECT_EQ(block.GetPointText(20), QStringLiteral("last"));
    EXPECT_EQ(block.GetPointText(21), QString());
    EXPECT_EQ(block.GetPointText(-1), QString());
}

// A result's marks belong to the result it was calculated with: a new text
// or value of it, or clearing the results, drops them.
TEST_F(WellValueTest, AResultsMarksGoWithIt)
{
    KTCellBlockRectCombined block;
    block.SetPointText(7, QStringLiteral("POSITIVE*"));
    block.AddPointMarks(7, ResultMark::Starred);
    block.SetPointText(4, QStringLiteral("> 10"));
    block.AddPointMarks(4, ResultMark::OverRange);
    EXPECT_EQ(block.GetPointMarks(7), ResultMark::Starred);
    EXPECT_EQ(block.GetPointMarks(4), ResultMark::OverRange);
    // The slot just past the point texts has no marks.
    EXPECT_EQ(block.GetPointMarks(KTCellBlockBase::kPointTextCount), ResultMark::None);
    // Setting a text again drops its marks even when the text is the same. A new cents value at 4
    // does the same.
    block.SetPointText(7, QStringLiteral("POSITIVE*"));
    block.SetPointCents(4, 150.0, TCentsText());
    EXPECT_EQ(block.GetPointMarks(7), ResultMark::None);
    EXPECT_EQ(block.GetPointMarks(4), ResultMark::None);
    block.AddPointMarks(7, ResultMark::Starred);
    // Clearing the texts clears their marks too.
    block.ClearPointTexts();
    EXPECT_EQ(block.GetPointMarks(7), ResultMark::None);
}

// A grid cell outside the grid is read as blank.
TEST_F(WellValueTest, WellsOutsideTheGridReadAsBlank)
{
    TTextGrid grid(13, 9);
    KTCellBlockRectCombined block;
    // Both wells lie outside a 13 by 9 grid, so each reads as blank and the load fails.
    block.AddPoint({13, 9});
    block.AddPoint({-5, 2});
    EXPECT_FALSE(block.LoadValues(grid));
    EXPECT_EQ(block.GetValueStatus(0), WellStatus::NotANumber);
    EXPECT_EQ(block.GetValueStatus(1), WellStatus::NotANumber);
}

// ---- Names and colours -----------------------------------------------------

class BlockNamingTest : public PlateFixture
{
};

TEST_F(BlockNamingTest, SampleNameDoesNotAdvanceTheCounter)
{
    for (int i = 1; i < 5; ++i)
        IncSampleCounter();
    // Asking for the name twice gives the same name, and the counter stays at 5 after four
    // increments.
    EXPECT_EQ(NextSampleName(), QStringLiteral("ID 5"));
    EXPECT_EQ(NextSampleName(), QStringLiteral("ID 5"));
    EXPECT_EQ(SampleCounter(), 5);
    EXPECT_EQ(NextStandardName(), QStringLiteral("Std 1"));
    IncStandardCounter();
    EXPECT_EQ(NextStandardName(), QStringLiteral("Std 2"));
    // The reset puts both counters back, so the names start from 1 again.
    ResetBlockCounters();
    EXPECT_EQ(NextSampleName(), QStringLiteral("ID 1"));
    EXPECT_EQ(NextStandardName(), QStringLiteral("Std 1"));
    for (int i = 1; i < 120; ++i)
        IncSampleCounter();
    EXPECT_EQ(NextSampleName(), QStringLiteral("ID 120"));
}

TEST_F(BlockNamingTest, TheIdWordFollowsTheLanguageUnlessAnotherPrefixIsSet)
{
    // Replacing that catalogue entry and loading the copy as German makes sample names use
    // "Kennung".
    auto german = PlateTest::EnglishTexts();
    german[57] = QStringLiteral("Kennung");
    PlateTest::LoadCatalogue(QStringLiteral("LOCALE_GERMAN"), german);
    EXPECT_EQ(NextSampleName(), QStringLiteral("Kennung 1"));
    EXPECT_EQ(GetSampleNamePrefix(), QStringLiteral("Kennung"));

    // A prefix that is set explicitly takes the place of the language's word.
    SetSampleNamePrefix(QStringLiteral("Patient"));
    EXPECT_EQ(NextSampleName(), QStringLiteral("Patient 1"));

    SetSampleNamePrefix(QStringLiteral("Kennung"));
    PlateTest::LoadEnglish();
    // A prefix once set is kept when the English catalogue is loaded later.
    EXPECT_EQ(NextSampleName(), QStringLiteral("Kennung 1")); // a prefix of another language stays
}

TEST_F(BlockNamingTest, SubjectColoursCycleAfterThirtyTwoBlocks)
{
    std::vector<TColor> colours;
    for (int i = 0; i < 33; ++i) {
        KTCellBlockRectCombined block;
        // An empty name with the standard flag off still takes the next subject colour.
        block.SetName(QString(), false);
        colours.push_back(block.GetColour());
        EXPECT_EQ(block.GetColour(), colours.back()); // kept once taken
    }
    EXPECT_EQ(colours.front(), TColor(0x80A6DD));
    EXPECT_EQ(colours[1], TColor(0x80B6FF));
    EXPECT_EQ(colours[31], TColor(0x9C8EEF));
    // Block 33 repeats block 1's colour, so subject colours repeat every 32 blocks.
    EXPECT_EQ(colours[32], colours.front());
}

TEST_F(BlockNamingTest, StandardsAlternateThroughFourGreys)
{
    // Four greys in turn; the fifth standard gets the first grey again.
    const TColor expected[] = {0xDEDEDE, 0xCDCDCD, 0xBCBCBC, 0xABABAB, 0xDEDEDE};
    for (TColor grey : expected) {
        KTCellBlockRect block;
        block.SetName(QStringLiteral("Std"), true);
        EXPECT_EQ(block.GetColour(), grey);
    }
}

TEST_F(BlockNamingTest, ChangeNamesRecordCarriesNameColourAndSubjectNumber)
{
    KTCellBlockRectCombined block;
    block.SetName(QStringLiteral("ID 3"), false);
    block.SetFixedID(3);
    TChangeNamesRec rec;
    rec.NewName = QStringLiteral("kept");
    // Fills Name, FixedID and Colour, and leaves NewName as the caller set it.
    block.GetChangeNamesRec(rec);
    EXPECT_EQ(rec.Name, QStringLiteral("ID 3"));
    EXPECT_EQ(rec.FixedID, 3);
    EXPECT_EQ(rec.Colour, block.GetColour());
    EXPECT_EQ(rec.NewName, QStringLiteral("kept"));
    rec.Name = QStringLiteral("Smith");
    // Only the record's Name is read back into the block.
    block.SetFromChangeNamesRec(rec);
    EXPECT_EQ(block.GetName(), QStringLiteral("Smith"));
}

} // namespace

namespace {

TEST_F(WellValueTest, NotSampledWordOfEveryLanguageIsRecognised)
{
    // The shipped catalogues' words, read from the catalogues themselves.
    EXPECT_TRUE(OtherNotSampledWords().contains(QStringLiteral("N/S")));

    // Pasted in one language, calculated in another whose word differs.
    auto other = PlateTest::EnglishTexts();
    // A different not-sampled word ("N.P.") is loaded as German.
    other[64] = QStringLiteral("N.P.");
    PlateTest::LoadCatalogue(QStringLiteral("LOCALE_GERMAN"), other);
    KTCellBlockRectCombined block;
    block.SetValueCount(2);
    block.SetValueFromText(0, QStringLiteral("N/S"));
    block.SetValueFromText(1, QStringLiteral("N.P."));
    // The word of the language in use and the other catalogues' words are both read as NotSampled,
    // with value 0.
    EXPECT_EQ(block.GetValueStatus(0), WellStatus::NotSampled);
    EXPECT_EQ(block.GetValueStatus(1), WellStatus::NotSampled);
    EXPECT_EQ(block.GetValue(0), 0.0);
}

} // namespace
