// The TB assay base: standard concentrations, pasted not-sampled texts, the
// default layout and the shape rule of drawn blocks (on the four-tube
// edition, which uses them unchanged).

#include "CalculationTestSupport.h"

#include "BronticaPanels.h"
#include "KTCellBlockRect.h"
#include "KTCellBlockRectCombined.h"
#include "TBaseSelectBlockPanel.h"
#include "TBronticaOrrinPlusData.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using PlateTest::PlateFixture;

namespace {

// Tests run against the fixture's four-tube `data`. `layout()` wraps `DefaultLayout` and checks
// inside itself that `Captions` stayed empty, so every layout test also checks that rule.
class TBAssayTest : public PlateTest::FourTubeFixture
{
protected:
    // The default layout on a grid of the given extents; it adds no captions.
    TBlockLayout layout(int colCount = 13, int rowCount = 9)
    {
        TBlockLayout laid = DefaultLayout(colCount, rowCount);
        // `Captions` is fixture state. An `EXPECT` here records a failure against the calling test
        // but still returns the layout, so the caller's own checks go on.
        EXPECT_TRUE(Captions.isEmpty());
        return laid;
    }
};

// ---- Set-up and curve type --------------------------------------------------

TEST_F(TBAssayTest, NewEditionHasTheFourPointCurve)
{
    // The four-standard curve runs 4, 1, 0.25, 0. `StdCount` matches its length, and the curve
    // type is 0; the eight-standard test below expects 1.
    EXPECT_EQ(data->GetStandardConcentrations(), (TStdConcData{4.0f, 1.0f, 0.25f, 0.0f}));
    EXPECT_EQ(data->StdCount(), 4);
    EXPECT_EQ(data->CurveType(), 0);
    EXPECT_EQ(data->StandardReplicateBlocks(), 2);
    EXPECT_EQ(data->WellsPerSubjectBlock(), 4);
    EXPECT_EQ(data->MinimumColumns(), 7);
    EXPECT_EQ(data->LabelDrawFormat(), 0);
    EXPECT_EQ(data->ValueDrawFormat(), 4);
    EXPECT_EQ(data->QcFailedText(), TxtWarningQCCriteriaNotMet());
}

TEST_F(TBAssayTest, EightStandardsSwitchConcentrationsAndTiles)
{
    // The setting changes the concentration array, the standards per block, the curve type and the
    // standard panel's tile count together. Switching back shows the tile list follows in both
    // directions.
    data->SetEightStandards(true);
    EXPECT_EQ(data->GetStandardConcentrations(), (TStdConcData{8, 4, 2, 1, 0.5f, 0.25f, 0.125f, 0}));
    EXPECT_EQ(data->StandardsPerBlock(), 8);
    EXPECT_EQ(data->CurveType(), 1);
    EXPECT_EQ(GetStdPanelList()->Count(), 8);
    data->SetEightStandards(false);
    EXPECT_EQ(data->StdCount(), 4);
    EXPECT_EQ(GetStdPanelList()->Count(), 4);
}

TEST_F(TBAssayTest, ResetReloadsConcentrationsUnlessKept)
{
    // The array is shared: a write through it changes the edition's curve.
    data->GetStandardConcentrations()[0] = 5.0f;
    // `ResetData(true)` keeps the 5.0 written above and `ResetData(false)` reloads 4.0. With eight
    // standards on, the reload gives the eight-value table rather than the four-value one.
    data->ResetData(true);
    EXPECT_EQ(data->GetStandardConcentrations()[0], 5.0f);
    data->ResetData(false);
    EXPECT_EQ(data->GetStandardConcentrations()[0], 4.0f);
    data->SetEightStandards(true);
    data->GetStandardConcentrations()[7] = 1.0f;
    data->ResetData(false);
    EXPECT_EQ(data->GetStandardConcentrations(), TTBBronticaDataBasePrivate::EightStandardConcentrations());
}

TEST_F(TBAssayTest, ReadyWithASubjectAndTwoStandards)
{
    EXPECT_FALSE(data->ReadyToCalculate());
    // Blocks are moved out of the layout one at a time so readiness can be checked after each add.
    // One subject with one standard is not enough; the second standard makes the data ready.
    TBlockLayout laid = layout();
    data->Standards().Add(std::move(laid.Standards[0]));
    data->Samples().Add(std::move(laid.Subjects[0]));
    EXPECT_FALSE(data->ReadyToCalculate());
    data->Standards().Add(std::move(laid.Standards[1]));
    EXPECT_TRUE(data->ReadyToCalculate());
    EXPECT_TRUE(data->CanFitCurve());
}

TEST_F(TBAssayTest, UnusedHelpersKeepTheirRules)
{
    // The limit is inclusive at 1.2, so 1.19 fails. With a count of 8, index 4 is not a low
    // standard while 5 and 7 are.
    EXPECT_TRUE(data->IsValueAtLeastLimit(1.2));
    EXPECT_FALSE(data->IsValueAtLeastLimit(1.19));
    EXPECT_TRUE(data->QueryTrue());
    EXPECT_FALSE(data->IsLowStandard3(4, 8));
    EXPECT_TRUE(data->IsLowStandard3(5, 8));
    EXPECT_TRUE(data->IsLowStandard3(7, 8));
}

// ---- Pasted texts -------------------------------------------------------------

struct CellTextCase
{
    const char* name;
    QString text;
    QString stored;
};
// Google Test uses this `PrintTo` overload to show a failing parameter by its name instead of its
// raw fields.
void PrintTo(const CellTextCase& c, std::ostream* os) { *os << c.name; }

class CellTextTest : public TBAssayTest, public ::testing::WithParamInterface<CellTextCase>
{
};

TEST_P(CellTextTest, NotSampledTextsBecomeTheCatalogueWord)
{
    // Every spelling of N/S becomes the upper-case form with a slash: empty, blank, lower case,
    // padded or with a backslash. Any other text is stored exactly as given, blanks included.
    EXPECT_EQ(data->FormatCellText(GetParam().text), GetParam().stored);
}

// The name generator turns each case's `name` into the test's name, so names must stay letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellTextTest,
    ::testing::Values(CellTextCase{"Empty", QString(), QStringLiteral("N/S")},
                      CellTextCase{"Blanks", QStringLiteral("  "), QStringLiteral("N/S")},
                      CellTextCase{"LowerCase", QStringLiteral("n/s"), QStringLiteral("N/S")},
                      CellTextCase{"Padded", QStringLiteral(" N/S "), QStringLiteral("N/S")},
                      CellTextCase{"Backslash", QStringLiteral("N\\S"), QStringLiteral("N/S")},
                      CellTextCase{"LowerBackslash", QStringLiteral("n\\s"), QStringLiteral("N/S")},
                      CellTextCase{"OtherTextUntrimmed", QStringLiteral(" abc "), QStringLiteral(" abc ")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Default layout -----------------------------------------------------------

TEST_F(TBAssayTest, DefaultLayoutOfFourStandards)
{
    const TBlockLayout laid = layout();
    // The grid counts one column and one row more than the plate: 13 x 9 gives 12 x 8. 96 wells,
    // less 8 standard wells, in blocks of 4 gives 22 subjects.
    EXPECT_EQ(laid.Columns, 12);
    EXPECT_EQ(laid.Rows, 8);
    ASSERT_EQ(laid.Subjects.size(), 22u);
    ASSERT_EQ(laid.Standards.size(), 2u);

    const TBRBlockPanelList& tubes = *GetFourTubePanelList();
    for (int n = 1; n <= 22; ++n) {
        const auto [col, firstRow] = PlateTest::PlateTexts::SubjectPosition(n);
        // Expected places come from `PlateTexts::SubjectPosition`, so this layout and the pasted
        // test plates agree on where subject n sits.
        PlateTest::ExpectLayoutSubject(*laid.Subjects[n - 1], n, 2, 4, tubes, {col, firstRow}, 0, 1);
    }
    // Subject 11 is the lower half of column 6, below the first standard.
    EXPECT_EQ(laid.Subjects[10]->GetPoints()[0].Col, 6);
    // Standards fill rows 1 to 4 of columns 6 and 7, so subject 11 starts at row 5 of column 6.
    EXPECT_EQ(laid.Subjects[10]->GetPoints()[0].Row, 5);
    // A subject's well text joins the subject number with its tile's caption. Here that is the
    // second well of subject 1.
    EXPECT_EQ(laid.Subjects[0]->GetCellText(laid.Subjects[0]->GetPoints()[1]), QStringLiteral("1TB1"));

    for (int s = 0; s < 2; ++s) {
        const KTCellBlockBase& standard = *laid.Standards[s];
        // `ASSERT_NO_FATAL_FAILURE` ends the test if the helper failed fatally, before the
        // standard's points are read below.
        ASSERT_NO_FATAL_FAILURE(PlateTest::ExpectLayoutStandard(standard, s, 6 + s));
        EXPECT_EQ(standard.GetCellText(standard.GetPoints()[0]), QStringLiteral("S1"));
    }
    // The counters point at the next free number: 22 subjects leave the sample counter at 23, and
    // two standards leave the standard counter at 3.
    EXPECT_EQ(SampleCounter(), 23);
    EXPECT_EQ(StandardCounter(), 3);
}

TEST_F(TBAssayTest, DefaultLayoutOfEightStandards)
{
    data->SetEightStandards(true);
    const TBlockLayout laid = layout();
    ASSERT_EQ(laid.Subjects.size(), 20u);
    ASSERT_EQ(laid.Standards.size(), 2u);
    // With eight standards, the second standard block runs down all 8 rows, so columns 6 and 7
    // hold no subjects. (96 - 16) / 4 gives 20 subjects.
    EXPECT_EQ(laid.Standards[1]->PointCount(), 8);
    EXPECT_EQ(laid.Standards[1]->GetPoints()[7].Row, 8);
    EXPECT_EQ(laid.Standards[1]->GetCellText(laid.Standards[1]->GetPoints()[7]), QStringLiteral("S8"));
    for (const auto& subject : laid.Subjects) {
        const int col = subject->GetPoints()[0].Col;
        EXPECT_TRUE(col != 6 && col != 7);
    }
    // With column 6 fully taken, subject 11 moves on to column 8.
    EXPECT_EQ(laid.Subjects[10]->GetPoints()[0].Col, 8);
}

TEST_F(TBAssayTest, DefaultLayoutCoversOnlyTheGridsColumns)
{
    // Ten plate columns: (8 x 10 - 8) / 4 subjects, none beyond column 10.
    const TBlockLayout narrow = layout(11, 9);
    // (80 - 8) / 4 = 18. The last subject lands in column 10, the plate's last.
    EXPECT_EQ(narrow.Subjects.size(), 18u);
    EXPECT_EQ(narrow.Columns, 10);
    EXPECT_EQ(narrow.Subjects.back()->GetPoints()[0].Col, 10);

    // 7 x 9 gives six plate columns, below the minimum of 7. 13 x 8 gives only seven rows, and 0 x
    // 0 gives no plate. Each yields no blocks and `Columns` of 0.
    for (const auto& [cols, rows] : {std::pair{7, 9}, std::pair{13, 8}, std::pair{0, 0}}) {
        const TBlockLayout none = layout(cols, rows);
        EXPECT_TRUE(none.Subjects.empty());
        EXPECT_TRUE(none.Standards.empty());
        EXPECT_EQ(none.Columns, 0);
    }
}

// ---- Drawn blocks ---------------------------------------------------------------

struct ShapeCase
{
    const char* name;
    KTCellBlockElm start;
    KTCellBlockElm end;
    QString message; // empty: accepted
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class BlockShapeTest : public TBAssayTest, public ::testing::WithParamInterface<ShapeCase>
{
};

TEST_P(BlockShapeTest, OneColumnOfFourFromRowOneOrFive)
{
    const ShapeCase c = GetParam();
    KTCellBlockRect block;
    // The block is built from its two corner wells only, and the shape is judged from them.
    block.AddPoint(c.start);
    block.AddPoint(c.end);
    bool subject = false;
    bool standard = false;
    // The return value and both out flags carry the same outcome. A refused block leaves exactly
    // one message in `Messages`; an accepted one leaves none.
    EXPECT_EQ(data->ValidateBlockSelection(block, subject, standard), c.message.isEmpty());
    EXPECT_EQ(subject, c.message.isEmpty());
    EXPECT_EQ(standard, c.message.isEmpty());
    EXPECT_EQ(Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
}

// All refusals share this opening. When both the shape rule and the start-row rule fail, their two
// tails are joined into one message.
const QString kInvalid = QStringLiteral("      Invalid Block. Blocks must \r\n");

INSTANTIATE_TEST_SUITE_P(
    Blocks, BlockShapeTest,
    ::testing::Values(
        ShapeCase{"TopHalf", {3, 1}, {3, 4}, QString()},
        ShapeCase{"BottomHalf", {3, 5}, {3, 8}, QString()},
        ShapeCase{"StartsOnRowFour", {3, 4}, {3, 7}, kInvalid + QStringLiteral("  Start on the First or Fourth row.")},
        ShapeCase{"TwoColumnsWide", {3, 1}, {4, 4}, kInvalid + QStringLiteral("have a Width of one and a Height of four.")},
        ShapeCase{"ThreeHigh", {3, 5}, {3, 7}, kInvalid + QStringLiteral("have a Width of one and a Height of four.")},
        ShapeCase{"NeitherRule", {3, 2}, {4, 3},
                  kInvalid + QStringLiteral("have a Width of one and a Height of four\r\nand Start on the First or Fourth row.")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
