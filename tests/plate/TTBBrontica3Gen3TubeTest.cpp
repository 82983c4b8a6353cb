// The three-tube edition: every subject's concentrations, differences and
// interpretation, its default layout, the shape of drawn blocks, its
// headings, and its guide on the report canvas.

#include "CalculationTestSupport.h"

#include "BronticaCanvas.h"
#include "BronticaPanels.h"
#include "FakeReportDevice.h"
#include "KTCellBlockRect.h"
#include "TBronticaWarningTable.h"
#include "TTBBrontica3Gen3Tube.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

using PlateTest::PlateTexts;

namespace {

// First column and row of subject n (from 1) of the default layout with four
// standards: group of three columns by group, row by row, rows 1 to 4 of
// columns 4 to 6 left for the standards.
std::pair<int, int> subjectPosition(int n)
{
    // Counts subjects in the order they are laid out. For example, n 9 fills group 0's eight rows,
    // then skips rows 1 to 4 of group 1 and lands on {4, 5}; n 28 ends at {10, 8}.
    int count = 0;
    for (int group = 0; group < 4; ++group) {
        for (int row = 1; row <= 8; ++row) {
            // Rows 1 to 4 of group 1 (columns 4 to 6) belong to the standards, so they take no
            // subject number.
            if (group == 1 && row <= 4)
                continue;
            if (++count == n)
                return {3 * group + 1, row};
        }
    }
    // Any n outside 1 to 28 falls through to {0, 0}.
    return {0, 0};
}

// Standards whose OD equals their concentration in columns 4 to 6.
PlateTexts identityPlate()
{
    PlateTexts plate;
    // Each of columns 4 to 6 gets the four levels down its rows. Because OD equals concentration,
    // the fitted concentrations repeat the well texts, so expected values can be read straight off
    // the wells.
    plate.SetStandardColumns({4, 5, 6}, {4.0, 1.0, 0.25, 0.05});
    return plate;
}

class ThreeTubeTest : public PlateTest::EditionFixture<TTBBrontica3Gen3Tube>
{
protected:
    // Subject 1 holds the wells, on the identity curve; returns its texts.
    QStringList resultsOf(const QStringList& wells)
    {
        PlateTexts plate = identityPlate();
        // Wells k go to columns 1 to 3 of row 1, which is subject 1's block in the default layout.
        for (int k = 0; k < wells.size(); ++k)
            plate.Set(k + 1, 1, wells[k]);
        PlateTest::LoadWithDefaultLayout(*data, plate);
        // The six texts are three concentrations, TB Ag minus Nil, Mitogen minus Nil and the
        // result.
        return PlateTest::FitAndReadFirst(*data, 6);
    }
};

// ---- Subjects -----------------------------------------------------------------

// Wells: Nil, TB Antigen and Mitogen ODs, equal to their IU/mL.
using PlateTest::TubeCase;

class ThreeTubeSubjectTest : public ThreeTubeTest, public ::testing::WithParamInterface<TubeCase>
{
};

TEST_P(ThreeTubeSubjectTest, ConcentrationsDifferencesAndInterpretation)
{
    // The whole row is compared at once, so a wrong difference fails even when the interpretation
    // is right.
    EXPECT_EQ(resultsOf(GetParam().wells), GetParam().results);
}

// The cases bear out these rules. Nil above 8 gives INDETERMINATE before any other rule. TB Ag
// minus Nil of at least 0.35 and at least a quarter of Nil gives POSITIVE whatever the Mitogen;
// for example, Nil 1.44 has a quarter of 0.36, so 0.35 stays NEGATIVE. Otherwise, Mitogen minus
// Nil of at least 0.5 gives NEGATIVE and below it INDETERMINATE. Values above 10 are shown
// unchanged. An OD of 100000.010 shows as ERR, while the Mitogen difference is still computed from
// it.
INSTANTIATE_TEST_SUITE_P(
    Subjects, ThreeTubeSubjectTest,
    ::testing::Values(
        TubeCase{"MitogenBelowHalf", {"1.000", "1.200", "1.400"},
                    {"1.00", "1.20", "1.40", "0.20", "0.40", "INDETERMINATE"}},
        TubeCase{"MitogenAtHalf", {"1.000", "1.200", "1.500"},
                    {"1.00", "1.20", "1.50", "0.20", "0.50", "NEGATIVE"}},
        TubeCase{"MitogenJustBelowHalf", {"1.000", "1.200", "1.490"},
                    {"1.00", "1.20", "1.49", "0.20", "0.49", "INDETERMINATE"}},
        // A TB response decides whatever the Mitogen.
        TubeCase{"PositiveWithWeakMitogen", {"0.500", "0.900", "0.500"},
                    {"0.50", "0.90", "0.50", "0.40", "0.00", "POSITIVE"}},
        TubeCase{"QuarterOfNilTiesToEven", {"1.460", "1.820", "3.000"},
                    {"1.46", "1.82", "3.00", "0.36", "1.54", "POSITIVE"}},
        TubeCase{"ThresholdButBelowQuarter", {"1.440", "1.790", "3.000"},
                    {"1.44", "1.79", "3.00", "0.35", "1.56", "NEGATIVE"}},
        TubeCase{"HighNilBeforeTheOtherRules", {"9.000", "9.500", "9.900"},
                    {"9.00", "9.50", "9.90", "0.50", "0.90", "INDETERMINATE"}},
        TubeCase{"NilAtLimit", {"8.000", "8.400", "8.600"},
                    {"8.00", "8.40", "8.60", "0.40", "0.60", "NEGATIVE"}},
        TubeCase{"AboveTenShownAsItIs", {"0.500", "12.340", "15.000"},
                    {"0.50", "12.34", "15.00", "11.84", "14.50", "POSITIVE"}},
        TubeCase{"NotSampledMitogen", {"0.500", "0.900", "N/S"},
                    {"0.50", "0.90", "N/S", "-", "-", "DATA MISSING"}},
        TubeCase{"ZeroOD", {"0.000", "0.400", "0.000"},
                    {"0.00", "0.40", "0.00", "0.40", "0.00", "POSITIVE"}},
        // "ERR" in any column takes the TB Antigen tube out: its later
        // difference and the result become "N/A".
        TubeCase{"ErrorInTheMitogenTube", {"0.500", "0.900", "100000.010"},
                    {"0.50", "0.90", "ERR", "N/A", "99999.51", "N/A"}},
        TubeCase{"ErrorInTheTBTube", {"0.500", "100000.010", "5.000"},
                    {"0.50", "ERR", "5.00", "N/A", "4.50", "N/A"}}),
    PlateTest::CaseName<::testing::TestParamInfo<TubeCase>>);

TEST_F(ThreeTubeTest, MissingWellsGiveNotAvailable)
{
    PlateTexts plate = identityPlate();
    for (int row = 1; row <= 2; ++row) {
        // Columns 1 and 2 of rows 1 and 2 hold subjects 1 and 2; column 3 is left empty.
        plate.Set(1, row, 0.5);
        plate.Set(2, row, 0.9);
    }
    PlateTest::LoadWithDefaultLayout(*data, plate);
    // Subject 1 without its Mitogen well, subject 2 without its TB Antigen
    // and Mitogen wells.
    KTCellBlockBase& noMitogen = *data->Samples().GetItem(0);
    // Dropping a point alone is not enough; the value count is also lowered to match the wells
    // that remain.
    noMitogen.RemovePoint(KTCellBlockElm(noMitogen.GetPoints()[2]));
    noMitogen.SetValueCount(2);
    KTCellBlockBase& nilOnly = *data->Samples().GetItem(1);
    nilOnly.RemovePoint(KTCellBlockElm(nilOnly.GetPoints()[2]));
    // The higher index is removed first so that index 1 still names the TB Antigen well.
    nilOnly.RemovePoint(KTCellBlockElm(nilOnly.GetPoints()[1]));
    nilOnly.SetValueCount(1);

    // Subject 1 is POSITIVE without a Mitogen value: 0.40 is at least 0.35 and at least a quarter
    // of 0.5.
    EXPECT_EQ(PlateTest::FitAndReadFirst(*data, 6), (QStringList{"0.50", "0.90", "N/A", "0.40", "N/A", "POSITIVE"}));
    // With only Nil left, every later column and the result read N/A.
    EXPECT_EQ(PlateTest::ResultTexts(nilOnly, 6), (QStringList{"0.50", "N/A", "N/A", "N/A", "N/A", "N/A"}));
}

TEST_F(ThreeTubeTest, InterpretationWithoutAMitogenNumber)
{
    // The values are built by hand with four slots, the fourth marked absent, so Interpret is
    // tested without fitting.
    TTBBronticaLnLnRegData::TSubjectValues subject;
    subject.Present = {true, true, true, false};
    subject.Concentrations = {1.0, 1.2, 1.5, 0.0};
    // A TB difference of 0.2 is below 0.35, so the result rests on Mitogen; with that difference
    // NaN, the result is N/A.
    subject.Differences = {0.0, 0.2, std::nan(""), 0.0};
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("N/A"));
    // With the TB difference also NaN, the result stays N/A.
    subject.Differences[1] = std::nan("");
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("N/A"));
}

// ---- Default layout -------------------------------------------------------------

TEST_F(ThreeTubeTest, DefaultLayoutOfFourStandards)
{
    // The default 12 by 8 plate holds 4 groups times 8 rows, less the 4 standard rows, which gives
    // 28 subjects and one standard block per column 4 to 6.
    const TBlockLayout laid = DefaultLayout();
    EXPECT_EQ(laid.Columns, 12);
    EXPECT_EQ(laid.Rows, 8);
    ASSERT_EQ(laid.Subjects.size(), 28u);
    ASSERT_EQ(laid.Standards.size(), 3u);

    const TBRBlockPanelList& tubes = *GetThreeTubePanelList();
    for (int n = 1; n <= 28; ++n) {
        const auto [firstCol, row] = subjectPosition(n);
        // Each subject's expected first well comes from subjectPosition, so the helper and the
        // layout must agree on order.
        PlateTest::ExpectLayoutSubject(*laid.Subjects[n - 1], n, 1, 3, tubes, {firstCol, row}, 1, 0);
    }
    // The subjects of the standards' group start at row 5.
    EXPECT_EQ(laid.Subjects[8]->GetPoints()[0].Col, 4);
    EXPECT_EQ(laid.Subjects[8]->GetPoints()[0].Row, 5);
    // The third well of subject 1 is labelled with its number and M.
    EXPECT_EQ(laid.Subjects[0]->GetCellText(laid.Subjects[0]->GetPoints()[2]), QStringLiteral("1M"));

    for (int s = 0; s < 3; ++s)
        PlateTest::ExpectLayoutStandard(*laid.Standards[s], s, 4 + s);
    const QStringList triple{"Nil", "TB Ag", "Mitogen"};
    // One caption triple is expected per group of three columns, four for twelve columns.
    EXPECT_EQ(Captions, triple + triple + triple + triple);
}

TEST_F(ThreeTubeTest, EightStandardsLeaveTheirColumnsToThemselves)
{
    // Eight standards take all eight rows of columns 4 to 6, so group 1 loses its four subjects:
    // 28 minus 4 gives 24.
    data->SetEightStandards(true);
    const TBlockLayout laid = DefaultLayout();
    ASSERT_EQ(laid.Subjects.size(), 24u);
    ASSERT_EQ(laid.Standards.size(), 3u);
    EXPECT_EQ(laid.Standards[2]->GetPoints()[7].Row, 8);
    for (const auto& subject : laid.Subjects) {
        for (const auto& standard : laid.Standards)
            EXPECT_FALSE(subject->Intersects(*standard)) << subject->Name.toStdString();
    }
    // Subject 9 now starts in column 7, since group 1 holds no subjects after group 0's eight.
    EXPECT_EQ(laid.Subjects[8]->GetPoints()[0].Col, 7);
}

TEST_F(ThreeTubeTest, DefaultLayoutOnlyOnWholeGroupsOfThreeColumns)
{
    // Columns are one fewer than requested. For 7, that leaves 6 columns, two groups and 8 plus 4
    // subjects; for 10, it leaves three groups and 20 subjects.
    for (const auto& [cols, subjects] : {std::pair{7, 12u}, std::pair{10, 20u}}) {
        const TBlockLayout laid = DefaultLayout(cols, 9);
        EXPECT_EQ(laid.Subjects.size(), subjects);
        EXPECT_EQ(laid.Columns, cols - 1);
        EXPECT_EQ(laid.Subjects.back()->GetPoints()[2].Col, cols - 1);
        EXPECT_EQ(Captions.size(), cols - 1);
    }
    // Each of these sizes gives an empty layout with no captions. This includes 16 columns and 13
    // columns with 8 or 10 rows.
    for (const auto& [cols, rows] : {std::pair{6, 9}, std::pair{8, 9}, std::pair{9, 9}, std::pair{11, 9},
                                     std::pair{12, 9}, std::pair{16, 9}, std::pair{13, 8}, std::pair{13, 10}}) {
        const TBlockLayout none = DefaultLayout(cols, rows);
        EXPECT_TRUE(none.Subjects.empty()) << cols << " x " << rows;
        EXPECT_TRUE(none.Standards.empty());
        EXPECT_EQ(none.Columns, 0);
        EXPECT_EQ(none.Rows, 0);
        EXPECT_TRUE(Captions.isEmpty());
    }
}

TEST_F(ThreeTubeTest, LayoutFileCaptionsAreTubeTriplesUnlessItHasItsOwn)
{
    int laidColumns = 12;
    // The stub returns the column count it is told and leaves the captions empty, so the edition
    // fills them in. Twelve columns give five triples and two give one.
    TBronticaData::SetLayoutFileReader([&laidColumns](const QString&, TBlockLayout&, QStringList&, QStringList&) {
        return laidColumns;
    });
    const QStringList triple{"Nil", "TB Ag", "Mitogen"};
    TBlockLayout laid;
    QStringList columns;
    QStringList rows;
    data->ApplyLayout(true, QStringLiteral("plate.fmt"), laid, columns, rows);
    EXPECT_EQ(columns, triple + triple + triple + triple + triple);
    laidColumns = 2;
    columns.clear();
    data->ApplyLayout(true, QStringLiteral("plate.fmt"), laid, columns, rows);
    EXPECT_EQ(columns, triple);
    // The reader is set on the class, so it is cleared here to keep later tests from using the
    // stub.
    TBronticaData::SetLayoutFileReader(nullptr);
}

// ---- Drawn blocks -----------------------------------------------------------------

using PlateTest::ShapeCase;

// The standards of the default layout are in columns 4 to 6.
class ThreeTubeShapeTest : public ThreeTubeTest, public ::testing::WithParamInterface<ShapeCase>
{
protected:
    void SetUp() override
    {
        ThreeTubeTest::SetUp();
        // Adding the default standards to the data lets the shape rule check subjects against the
        // standards in columns 4 to 6.
        TBlockLayout laid = DefaultLayout();
        for (auto& standard : laid.Standards)
            data->Standards().Add(std::move(standard));
    }
};

TEST_P(ThreeTubeShapeTest, SubjectsOfThreeAcrossAndStandardsOfFourDown)
{
    const ShapeCase& c = GetParam();
    ExpectBlockRule(c.start, c.end, c.subject, c.standard, c.message);
}

// The lines of each message are split by CR LF.
const QString kShapes = QStringLiteral("Invalid block. Blocks must\r\n"
                                       "be subject blocks three wells wide and one well high\r\n"
                                       "or standard blocks one well wide and four wells high.");
const QString kMisaligned = QStringLiteral("Invalid block. Blocks must\r\n        not be mis-aligned.");

// Start and end are given as {column, row}. A subject from column 4 is refused because standards
// begin in columns 5 and 6 inside it, while one from column 6 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ThreeTubeShapeTest,
    ::testing::Values(ShapeCase{"SubjectOnAnyRow", {7, 2}, {9, 2}, true, false, QString()},
                      ShapeCase{"SubjectLeftOfTheStandards", {1, 5}, {3, 5}, true, false, QString()},
                      // Standards in columns 5 and 6 begin within it.
                      ShapeCase{"SubjectUnderTheStandards", {4, 5}, {6, 5}, false, false, kMisaligned},
                      ShapeCase{"SubjectReachingTheStandards", {2, 5}, {4, 5}, false, false, kMisaligned},
                      // The rule looks only at standards beginning right of the
                      // subject's first column or reaching it from the left.
                      ShapeCase{"SubjectFromTheLastStandardColumn", {6, 5}, {8, 5}, true, false, QString()},
                      ShapeCase{"StandardFromAnyRow", {10, 3}, {10, 6}, false, true, QString()},
                      ShapeCase{"TwoWide", {1, 1}, {2, 1}, false, false, kShapes},
                      ShapeCase{"ThreeByTwo", {1, 1}, {3, 2}, false, false, kShapes},
                      ShapeCase{"OneByThree", {1, 1}, {1, 3}, false, false, kShapes}),
    PlateTest::CaseName<::testing::TestParamInfo<ShapeCase>>);

TEST_F(ThreeTubeTest, ShapeMessageInAnotherLanguage)
{
    // The German locale checks that the message is translated while keeping its three lines.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    KTCellBlockRect block;
    block.AddPoint({1, 1});
    block.AddPoint({2, 1});
    bool subject = false;
    bool standard = false;
    EXPECT_FALSE(data->ValidateBlockSelection(block, subject, standard));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages.first().split(QStringLiteral("\r\n")).size(), 3);
    // The message begins with the translated lead text, whatever follows it.
    EXPECT_TRUE(Messages.first().startsWith(TxtInvalidBlockBlocksMust()));
}

// ---- Headings, sizes and figures ------------------------------------------------------

TEST_F(ThreeTubeTest, HeadingsOfInputAndResultColumns)
{
    // Index 6, which is past the known columns, and index -1 both give "Unknown Row".
    const QStringList results{"Nil", "TB Ag", "Mitogen", "TB Ag-Nil", "Mitogen-Nil", "Result", "Unknown Row"};
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(data->ResultColumnHeader(i), results[i]) << i;
    EXPECT_EQ(data->ResultColumnHeader(-1), QStringLiteral("Unknown Row"));
    // Input column headers are letters counted from A, so 0 gives A and 7 gives H.
    EXPECT_EQ(data->InputColumnHeader(0), QStringLiteral("A"));
    EXPECT_EQ(data->InputColumnHeader(7), QStringLiteral("H"));
}

TEST_F(ThreeTubeTest, EditionFiguresForScreenAndReport)
{
    int columns = 0;
    int rows = 0;
    // Before any layout is loaded, the grid is 6 result columns by 9 rows.
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(columns, 6);
    EXPECT_EQ(rows, 9);
    PlateTest::LoadWithDefaultLayout(*data, identityPlate());
    data->ResultGridSize(columns, rows);
    // After the default layout is loaded, there are 29 rows, one more than the 28 subjects.
    EXPECT_EQ(rows, 29);

    EXPECT_EQ(data->WellsPerSubjectBlock(), 3);
    EXPECT_EQ(data->StandardReplicateBlocks(), 3);
    EXPECT_EQ(data->MinimumColumns(), 6);
    EXPECT_FALSE(data->DefaultEightStandards());
    EXPECT_TRUE(data->HasEnoughCols());
    data->SetColCount(6);
    EXPECT_FALSE(data->HasEnoughCols());
    EXPECT_EQ(data->StandardLabel(0), QStringLiteral("S1"));
    EXPECT_EQ(data->ReportTitle(), TxtTarsivelTBOrrinVialonResults262());
    EXPECT_TRUE(data->IsResultColumn(5));
}

// ---- Report ---------------------------------------------------------------------------

TEST_F(ThreeTubeTest, CriteriaTableCells)
{
    QFont regular;
    QFont bold;
    bold.setBold(true);
    // The table has a header row and six criteria rows across five columns.
    const auto table = data->BuildCriteriaTable(regular, bold);
    ASSERT_EQ(table->RowCount(), 7);
    const TBronticaRow& header = table->GetRow(0);
    ASSERT_EQ(header.ColumnCount(), 5);
    EXPECT_EQ(header.Lines(2), (QStringList{"Mitogen", "minus Nil", "(IU/mL)"}));
    EXPECT_EQ(header.Lines(3), (QStringList{"Tarsivel-TB  ", "Orrin Dava Result"}));
    EXPECT_TRUE(header.Font(4, 0)->bold());

    const QStringList column1{"< 0.35", "≥ 0.35 and < 25% of Nil value", "≥ 0.35 and ≥ 25% of Nil value", "< 0.35",
                              "≥ 0.35 and < 25% of Nil value", "Any"};
    const QStringList column2{"≥ 0.5", "≥ 0.5", "Any", "< 0.5", "< 0.5", "Any"};
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(table->GetRow(row).Lines(1), QStringList{column1[row - 1]}) << row;
        EXPECT_EQ(table->GetRow(row).Lines(2), QStringList{column2[row - 1]}) << row;
    }
    // A "<ROWSPAN=n>" cell starts a span and "<ROWSPANNED>" marks each cell it covers. Nil ≤ 8.0
    // covers rows 1 to 5.
    EXPECT_EQ(table->GetRow(1).Lines(0), QStringList{"<ROWSPAN=5>≤ 8.0"});
    EXPECT_EQ(table->GetRow(5).Lines(0), QStringList{"<ROWSPANNED>"});
    EXPECT_EQ(table->GetRow(6).Lines(0), QStringList{"> 8.0"});
    EXPECT_EQ(table->GetRow(1).Lines(3), QStringList{"<ROWSPAN=2>Negative"});
    EXPECT_EQ(table->GetRow(3).Lines(3), QStringList{"Positive"});
    EXPECT_EQ(table->GetRow(4).Lines(3), QStringList{"<ROWSPAN=3>Indeterminate"});
    // Within one row, the result column is bold and the criteria columns are not.
    EXPECT_TRUE(table->GetRow(4).Font(3, 0)->bold());
    EXPECT_FALSE(table->GetRow(4).Font(2, 0)->bold());
    EXPECT_EQ(table->GetRow(4).Lines(4),
              (QStringList{"<ROWSPAN=3>Result are indeterminate for", "TB Antigen responsiveness"}));
    EXPECT_EQ(table->GetRow(6).Lines(4), QStringList{"<ROWSPANNED>"});
}

TEST_F(ThreeTubeTest, CriteriaTableNumbersTakeTheDecimalComma)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    QFont font;
    const auto table = data->BuildCriteriaTable(font, font);
    // Thresholds follow the locale, so German shows a decimal comma.
    EXPECT_TRUE(table->GetRow(1).Lines(2).first().endsWith(QStringLiteral("0,5")));
    EXPECT_TRUE(table->GetRow(5).Lines(1).first().contains(QStringLiteral("0,35")));
}

TEST_F(ThreeTubeTest, GuideIsDrawnTopDownFromFiveMillimetresLeft)
{
    FakeReportDevice device(72); // 3 pixels per millimetre
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(30);
    // The guide starts at 100 and returns the bottom it reached.
    const int bottom = data->DrawInterpretationGuide(canvas, 12, 100);

    ASSERT_FALSE(device.texts.isEmpty());
    const FakeReportDevice::Text& heading = device.texts.first();
    EXPECT_EQ(heading.text, TxtTarsivelTBOrrinVialonResults());
    // The heading is expected at x 75 and y 160.
    EXPECT_EQ(heading.x, 25 * 3);
    EXPECT_EQ(heading.y, 60 + 100);

    int tableY = -1;
    int footnoteY = -1;
    for (const FakeReportDevice::Text& text : device.texts) {
        // Every text must lie above 60 past the returned bottom, so the caller can place the next
        // part below it.
        EXPECT_LT(text.y, 60 + bottom) << text;
        if (text.text == QStringLiteral("Indeterminate")) {
            tableY = text.y;
            EXPECT_EQ(text.height, 8);
        }
        if (text.text.startsWith(QStringLiteral("Nil control must be")))
            footnoteY = text.y;
    }
    // The heading, the table and the footnote must appear in that order down the page.
    EXPECT_LT(heading.y, tableY);
    EXPECT_LT(tableY, footnoteY);
    EXPECT_TRUE(device.texts.last().text.trimmed().endsWith(QStringLiteral("Package Insert.")));
}

} // namespace
