// The two-tube edition: every subject's concentrations, difference and
// interpretation, its default layout, the shape of drawn blocks, its
// headings, and its guide on the report canvas.

#include "CalculationTestSupport.h"

#include "BronticaCanvas.h"
#include "BronticaPanels.h"
#include "FakeReportDevice.h"
#include "KTCellBlockRect.h"
#include "KTCellBlockRectCombined.h"
#include "LegacyRunFiles.h"
#include "TBronticaWarningTable.h"
#include "TTBBrontica3Gen2Tube.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

using PlateTest::PlateTexts;

namespace {

// Column and first row of subject n (from 1) of the default layout with four
// standards: column by column, two rows each, rows 1 to 4 of columns 6 and 7
// left for the standards.
std::pair<int, int> subjectPosition(int n)
{
    // Counts candidate two-row slots column by column and skips the first two slots of columns 6
    // and 7. For example, n = 21: columns 1 to 5 give 20 subjects, so subject 21 is column 6, slot
    // 2, starting at row 5.
    int count = 0;
    for (int col = 1; col <= 12; ++col) {
        for (int pair = 0; pair < 4; ++pair) {
            if ((col == 6 || col == 7) && pair < 2)
                continue;
            if (++count == n)
                return {col, 2 * pair + 1};
        }
    }
    // Only 44 slots exist (12 x 4 - 4), so any larger n gets {0, 0}.
    return {0, 0};
}

class TwoTubeTest : public PlateTest::EditionFixture<TTBBrontica3Gen2Tube>
{
protected:
    // Subject 1 holds the wells, on the identity curve; returns its texts.
    QStringList resultsOf(const QStringList& wells)
    {
        // wells[k] goes to column 1, row k + 1, which are the two wells of subject 1 in the
        // default layout. FitAndReadFirst then reads that subject's four result texts.
        PlateTexts plate = PlateTest::IdentityPlate();
        for (int k = 0; k < wells.size(); ++k)
            plate.Set(1, k + 1, wells[k]);
        PlateTest::LoadWithDefaultLayout(*data, plate);
        return PlateTest::FitAndReadFirst(*data, 4);
    }
};

// ---- Subjects -----------------------------------------------------------------

// Wells: Nil and TB Antigen ODs, equal to their IU/mL.
using PlateTest::TubeCase;

class TwoTubeSubjectTest : public TwoTubeTest, public ::testing::WithParamInterface<TubeCase>
{
};

TEST_P(TwoTubeSubjectTest, ConcentrationsDifferenceAndInterpretation)
{
    EXPECT_EQ(resultsOf(GetParam().wells), GetParam().results);
}

// The rule these cases trace is as follows. Nil above 8.00 is INDETERMINATE. Otherwise, TB - Nil
// of at least 0.35 that also reaches a quarter of Nil is POSITIVE, and anything else is NEGATIVE.
// With Nil 1.40 a quarter is 0.35, so 0.35 passes. With Nil 1.44 a quarter is 0.36, so 0.35 fails.
// Missing tubes show N/S and DATA MISSING, while an error result (ERR) leaves the difference and
// interpretation at N/A.
INSTANTIATE_TEST_SUITE_P(
    Subjects, TwoTubeSubjectTest,
    ::testing::Values(
        TubeCase{"Positive", {"0.500", "0.900"}, {"0.50", "0.90", "0.40", "POSITIVE"}},
        TubeCase{"BelowTheResponse", {"0.100", "0.440"}, {"0.10", "0.44", "0.34", "NEGATIVE"}},
        // Nil 8.00 is not above the limit; 0.40 is below a quarter of it.
        TubeCase{"NilAtLimit", {"8.000", "8.400"}, {"8.00", "8.40", "0.40", "NEGATIVE"}},
        TubeCase{"NilAboveLimit", {"8.010", "9.500"}, {"8.01", "9.50", "1.49", "INDETERMINATE"}},
        // q = 36.5 rounds to the even 36, which TB - Nil 0.36 reaches.
        TubeCase{"QuarterOfNilTiesToEven", {"1.460", "1.820"}, {"1.46", "1.82", "0.36", "POSITIVE"}},
        TubeCase{"QuarterOfNilJustMissed", {"1.460", "1.810"}, {"1.46", "1.81", "0.35", "NEGATIVE"}},
        TubeCase{"AtBothThresholds", {"1.400", "1.750"}, {"1.40", "1.75", "0.35", "POSITIVE"}},
        TubeCase{"ThresholdButBelowQuarter", {"1.440", "1.790"}, {"1.44", "1.79", "0.35", "NEGATIVE"}},
        // No over-range text in this edition.
        TubeCase{"AboveTenShownAsItIs", {"0.500", "12.340"}, {"0.50", "12.34", "11.84", "POSITIVE"}},
        TubeCase{"NotSampledTube", {"N/S", "0.900"}, {"N/S", "0.90", "-", "DATA MISSING"}},
        TubeCase{"BlankTube", {"0.500", ""}, {"0.50", "N/S", "-", "DATA MISSING"}},
        // Text that is no number counts as an OD of 4.0.
        TubeCase{"TextCountsAsFour", {"0.500", "OVER"}, {"0.50", "4.00", "3.50", "POSITIVE"}},
        TubeCase{"ZeroAndNegativeOD", {"0.000", "-0.200"}, {"0.00", "0.00", "0.00", "NEGATIVE"}},
        // Above 100000 a result is an error, and the subject has no result.
        TubeCase{"ErrorInTheTBTube", {"0.500", "100000.010"}, {"0.50", "ERR", "N/A", "N/A"}},
        TubeCase{"ErrorInTheNilTube", {"100000.010", "0.900"}, {"ERR", "0.90", "N/A", "N/A"}}),
    PlateTest::CaseName<::testing::TestParamInfo<TubeCase>>);

// Subject 1 loses its second well and is set to hold one value. Its Nil still reads 0.10, but the
// other three results are N/A. This differs from a blank tube, which gives N/S and DATA MISSING.
TEST_F(TwoTubeTest, OneWellGivesNotAvailable)
{
    PlateTest::LoadWithDefaultLayout(*data, PlateTest::IdentityPlate());
    KTCellBlockBase& oneWell = *data->Samples().GetItem(0);
    oneWell.RemovePoint(KTCellBlockElm(oneWell.GetPoints()[1]));
    oneWell.SetValueCount(1);
    EXPECT_EQ(PlateTest::FitAndReadFirst(*data, 4), (QStringList{"0.10", "N/A", "N/A", "N/A"}));
}

TEST_F(TwoTubeTest, CommaLocaleWritesCommas)
{
    // Only the decimal separator changes; the interpretation text stays the same.
    SystemLocale::setOverride(PlateTest::CommaLocale());
    EXPECT_EQ(resultsOf({"0.500", "12.340"}), (QStringList{"0,50", "12,34", "11,84", "POSITIVE"}));
}

// With four equal standards, FitStandardCurve returns false, and every result text of subject 1
// becomes N/A instead of a number.
TEST_F(TwoTubeTest, ACurveThatCannotConvertGivesNoNumber)
{
    PlateTexts plate = PlateTest::IdentityPlate();
    plate.SetStandards({4.0, 4.0, 4.0, 4.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    PlateTest::RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
    EXPECT_FALSE(data->FitStandardCurve(series, regression, table));
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(0), 4), QStringList(4, QStringLiteral("N/A")));
}

// ---- Default layout -------------------------------------------------------------

TEST_F(TwoTubeTest, DefaultLayoutOfFourStandards)
{
    // On the default 12 by 8 plate there are 44 subjects of two wells each and two standard
    // blocks.
    const TBlockLayout laid = DefaultLayout();
    EXPECT_EQ(laid.Columns, 12);
    EXPECT_EQ(laid.Rows, 8);
    ASSERT_EQ(laid.Subjects.size(), 44u);
    ASSERT_EQ(laid.Standards.size(), 2u);

    const TBRBlockPanelList& tubes = *GetTwoTubePanelList();
    for (int n = 1; n <= 44; ++n) {
        const auto [col, firstRow] = subjectPosition(n);
        // Each subject must sit where subjectPosition puts it.
        PlateTest::ExpectLayoutSubject(*laid.Subjects[n - 1], n, 0, 2, tubes, {col, firstRow}, 0, 1);
    }
    // Columns 6 and 7 hold two subjects each, in rows 5 to 8.
    EXPECT_EQ(laid.Subjects[20]->GetPoints()[0].Col, 6);
    EXPECT_EQ(laid.Subjects[20]->GetPoints()[0].Row, 5);
    EXPECT_EQ(laid.Subjects[22]->GetPoints()[0].Col, 7);
    // The second well of subject 1 carries the cell text "1A".
    EXPECT_EQ(laid.Subjects[0]->GetCellText(laid.Subjects[0]->GetPoints()[1]), QStringLiteral("1A"));

    // Standard block s lies in column 6 + s.
    for (int s = 0; s < 2; ++s)
        PlateTest::ExpectLayoutStandard(*laid.Standards[s], s, 6 + s);
    EXPECT_EQ(Captions, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // The counter stands one past the 44 subjects laid out.
    EXPECT_EQ(SampleCounter(), 45);
}

TEST_F(TwoTubeTest, EightStandardsLeaveTheirColumnsToThemselves)
{
    // With eight standards, both standard blocks fill rows 1 to 8 of columns 6 and 7. That leaves
    // 40 subjects, and subject 21 moves to column 8, because columns 1 to 5 hold 20.
    data->SetEightStandards(true);
    const TBlockLayout laid = DefaultLayout();
    ASSERT_EQ(laid.Subjects.size(), 40u);
    EXPECT_EQ(laid.Standards[1]->PointCount(), 8);
    EXPECT_EQ(laid.Standards[1]->GetPoints()[7].Row, 8);
    // No subject may overlap any standard block.
    for (const auto& subject : laid.Subjects) {
        for (const auto& standard : laid.Standards)
            EXPECT_FALSE(subject->Intersects(*standard)) << subject->Name.toStdString();
    }
    EXPECT_EQ(laid.Subjects[20]->GetPoints()[0].Col, 8);
    EXPECT_EQ(Captions.size(), 12);
}

TEST_F(TwoTubeTest, DefaultLayoutOnlyOnGridsItFits)
{
    // Seven plate columns: (8 x 7 - 8) / 2 subjects, none beyond column 7.
    const TBlockLayout narrow = DefaultLayout(8, 9);
    EXPECT_EQ(narrow.Subjects.size(), 24u);
    EXPECT_EQ(narrow.Columns, 7);
    // The last subject lands in column 7, the last column of this narrower plate.
    EXPECT_EQ(narrow.Subjects.back()->GetPoints()[0].Col, 7);
    EXPECT_EQ(Captions.size(), 7);

    // Going by DefaultLayout(8, 9) giving seven columns, these sizes mean 6 columns and 8 rows,
    // then 12 by 7, then 12 by 9, then nothing. Each must give an empty layout and empty Captions.
    for (const auto& [cols, rows] : {std::pair{7, 9}, std::pair{13, 8}, std::pair{13, 10}, std::pair{0, 0}}) {
        const TBlockLayout none = DefaultLayout(cols, rows);
        EXPECT_TRUE(none.Subjects.empty());
        EXPECT_TRUE(none.Standards.empty());
        EXPECT_EQ(none.Columns, 0);
        EXPECT_TRUE(Captions.isEmpty());
    }
}

TEST_F(TwoTubeTest, LayoutFileCaptionsAreColumnNumbersUnlessItHasItsOwn)
{
    // The default layout written as a layout file and read back.
    TBlockLayout laid = DefaultLayout();
    // The blocks are moved into the data's own lists so that WriteRunFormatFile writes them; laid
    // is left holding empty pointers.
    for (auto& block : laid.Standards)
        data->Standards().Add(std::move(block));
    for (auto& block : laid.Subjects)
        data->Samples().Add(std::move(block));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plate.fmt"));
    WriteRunFormatFile(path, *data, 13, 9);
    // ApplyLayout reads the file through the installed reader, and it is cleared again at the end
    // of the test.
    InstallLayoutFileReader();
    TBlockLayout read;
    QStringList columns;
    QStringList rows;
    data->ApplyLayout(true, path, read, columns, rows);
    EXPECT_EQ(read.Subjects.size(), 44u);
    EXPECT_EQ(read.Standards.size(), 2u);
    EXPECT_EQ(columns, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

    // A file with captions of its own keeps them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is overwritten with one whose first line names its own captions. ApplyLayout must
    // then return N1 and A1 instead of column numbers.
    file.write("V N1 A1\r\nID 1>1>1 \r\nID 1>1>2 \r\n");
    file.close();
    columns.clear();
    data->ApplyLayout(true, path, read, columns, rows);
    EXPECT_EQ(columns, (QStringList{"N1", "A1"}));
    TBronticaData::SetLayoutFileReader(nullptr);
}

// ---- Drawn blocks -----------------------------------------------------------------

using PlateTest::ShapeCase;

class TwoTubeShapeTest : public TwoTubeTest, public ::testing::WithParamInterface<ShapeCase>
{
};

// ExpectBlockRule drags a block from start to end and checks whether it is accepted as a subject
// block, a standard block, or rejected with the given message.
TEST_P(TwoTubeShapeTest, SubjectsOfTwoFromAnOddRowAndStandardsOfFour)
{
    const ShapeCase& c = GetParam();
    ExpectBlockRule(c.start, c.end, c.subject, c.standard, c.message);
}

// Rejection messages are compared exactly, including the leading spaces and the CRLF line ends.
const QString kInvalid = QStringLiteral("               Invalid Block. Blocks must \r\n");
const QString kShapes = kInvalid
    + QStringLiteral("be test Blocks with a Width of one and a Height of two\r\n"
                     "or Std Blocks with a Width of one and a Height of four.");
const QString kOddRows = kInvalid + QStringLiteral("          start on the 1st, 3rd, 5th or 7th row.");

INSTANTIATE_TEST_SUITE_P(
    Blocks, TwoTubeShapeTest,
    ::testing::Values(ShapeCase{"SubjectFromRowOne", {3, 1}, {3, 2}, true, false, QString()},
                      ShapeCase{"SubjectFromRowSeven", {3, 7}, {3, 8}, true, false, QString()},
                      ShapeCase{"SubjectFromAnEvenRow", {3, 2}, {3, 3}, false, false, kOddRows},
                      ShapeCase{"StandardFromAnyRow", {3, 2}, {3, 5}, false, true, QString()},
                      ShapeCase{"TwoColumnsWide", {3, 1}, {4, 2}, false, false, kShapes},
                      ShapeCase{"ThreeHigh", {3, 1}, {3, 3}, false, false, kShapes},
                      ShapeCase{"OneWell", {3, 1}, {3, 1}, false, false, kShapes}),
    PlateTest::CaseName<::testing::TestParamInfo<ShapeCase>>);

// The standard block covers columns 2 to 3 and rows 1 to 4.
TEST_F(TwoTubeTest, ASubjectMayNotLieAcrossAStandardBlock)
{
    // A standard block two columns wide reaches column 3 from the left.
    auto wide = std::make_unique<KTCellBlockRect>();
    wide->AddPoint({2, 1});
    wide->AddPoint({3, 4});
    data->Standards().Add(std::move(wide));
    // A subject in column 3 is refused with the odd-row message, even though it starts on row 5.
    // Messages is cleared so that the next check can expect no message at all.
    ExpectBlockRule({3, 5}, {3, 6}, false, false, kOddRows);
    Messages.clear();
    ExpectBlockRule({4, 5}, {4, 6}, true, false, QString());
}

// ---- Headings, sizes and figures ------------------------------------------------------

TEST_F(TwoTubeTest, HeadingsOfInputAndResultColumns)
{
    // Indices 0 to 3 have headings; 4 and -1 both fall back to "Unknown Row".
    const QStringList results{"Nil", "TB Ag", "TB Ag-Nil", "Result", "Unknown Row"};
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(data->ResultColumnHeader(i), results[i]) << i;
    EXPECT_EQ(data->ResultColumnHeader(-1), QStringLiteral("Unknown Row"));
    // Input headings alternate by parity: even indices are Nil and odd indices are TB Ag.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data->InputColumnHeader(i), i % 2 ? QStringLiteral("TB Ag") : QStringLiteral("Nil")) << i;
}

TEST_F(TwoTubeTest, EditionFiguresForScreenAndReport)
{
    int columns = 0;
    int rows = 0;
    // With no subjects the grid is 4 by 9, and after the default layout's 44 subjects load it has
    // 45 rows.
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(rows, 9);
    PlateTest::LoadWithDefaultLayout(*data, PlateTest::IdentityPlate());
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(rows, 45);

    EXPECT_EQ(data->WellsPerSubjectBlock(), 2);
    EXPECT_EQ(data->StandardReplicateBlocks(), 2);
    EXPECT_EQ(data->StandardsPerBlock(), 4);
    EXPECT_EQ(data->MinimumColumns(), 7);
    EXPECT_EQ(data->LabelDrawFormat(), 0);
    EXPECT_EQ(data->ValueDrawFormat(), 4);
    EXPECT_EQ(data->StandardLabel(3), QStringLiteral("S4"));
    EXPECT_EQ(data->ReportTitle(), TxtTarsivelTBOrrinVialonResults262());
    EXPECT_EQ(data->ReportLeftMargin(), 30);
    // Among the first six columns, only 0, 3 and 5 count as result columns.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(data->IsResultColumn(i), i == 0 || i == 3 || i == 5) << i;
}

// ---- Report ---------------------------------------------------------------------------

TEST_F(TwoTubeTest, CriteriaTableCells)
{
    QFont regular;
    QFont bold;
    bold.setBold(true);
    // One heading row and four criteria rows. A "<ROWSPAN=n>" prefix makes a cell span n rows, and
    // a spanned cell below holds "<ROWSPANNED>".
    const auto table = data->BuildCriteriaTable(regular, bold);
    ASSERT_EQ(table->RowCount(), 5);
    const TBronticaRow& header = table->GetRow(0);
    ASSERT_EQ(header.ColumnCount(), 4);
    EXPECT_EQ(header.Lines(0), (QStringList{"Nil¹", "(IU/mL)"}));
    EXPECT_EQ(header.Lines(1), (QStringList{"TB Antigen minus Nil", "(IU/mL)"}));
    EXPECT_EQ(header.Lines(2), (QStringList{"Tarsivel-TB  ", "Orrin Dava Result"}));
    EXPECT_EQ(header.Lines(3), QStringList{"Report/Interpretation"});
    EXPECT_TRUE(header.Font(0, 0)->bold());
    EXPECT_EQ(header.GetAlignment(0), calCenter);

    const TBronticaRow& low = table->GetRow(1);
    EXPECT_EQ(low.Lines(0), QStringList{"<ROWSPAN=3>≤ 8.0"});
    EXPECT_EQ(low.Lines(1), QStringList{"< 0.35"});
    EXPECT_EQ(low.Lines(2), QStringList{"<ROWSPAN=2>Negative"});
    EXPECT_TRUE(low.Font(2, 0)->bold());
    EXPECT_FALSE(low.Font(1, 0)->bold());
    EXPECT_EQ(low.Lines(3), (QStringList{"<ROWSPAN=2><I>M. tuberculosis </I> infection", "NOT likely"}));

    EXPECT_EQ(table->GetRow(2).Lines(1), QStringList{"≥ 0.35 and < 25% of Nil value"});
    EXPECT_EQ(table->GetRow(2).Lines(3), QStringList{"<ROWSPANNED>"});
    const TBronticaRow& positive = table->GetRow(3);
    EXPECT_EQ(positive.Lines(1), QStringList{"≥ 0.35 and ≥ 25% of Nil value"});
    EXPECT_EQ(positive.Lines(2), QStringList{"Positive"});
    EXPECT_TRUE(positive.Font(2, 0)->bold());
    const TBronticaRow& highNil = table->GetRow(4);
    EXPECT_EQ(highNil.Lines(0), QStringList{"> 8.0"});
    EXPECT_EQ(highNil.Lines(1), QStringList{"Any"});
    EXPECT_EQ(highNil.Lines(2), QStringList{"Indeterminate"});
    EXPECT_EQ(highNil.Lines(3), (QStringList{"Result are indeterminate for", "TB Antigen responsiveness"}));
}

TEST_F(TwoTubeTest, GuideIsDrawnTopDownFromFiveMillimetresLeft)
{
    FakeReportDevice device(72); // 3 pixels per millimetre
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(30);
    // With a left offset of 30 the heading starts at 25 mm, which is 75 pixels at 3 per
    // millimetre. Its y is 60 below the given top of 100, and every text must lie above 60 plus
    // the returned bottom.
    const int bottom = data->DrawInterpretationGuide(canvas, 12, 100);

    ASSERT_FALSE(device.texts.isEmpty());
    const FakeReportDevice::Text& heading = device.texts.first();
    EXPECT_EQ(heading.text, TxtTarsivelTBOrrinVialonResults());
    EXPECT_EQ(heading.x, 25 * 3);
    EXPECT_EQ(heading.y, 60 + 100);

    // Each stays -1 until found. The italic match requires y > tableY, so only italic
    // "tuberculosis" text below the Negative cell counts.
    int tableY = -1;
    int footnoteY = -1;
    int italicY = -1;
    for (const FakeReportDevice::Text& text : device.texts) {
        EXPECT_LT(text.y, 60 + bottom) << text;
        EXPECT_GE(text.x, 25 * 3) << text;
        if (text.text == QStringLiteral("Negative")) {
            tableY = text.y;
            EXPECT_EQ(text.height, 8);
            EXPECT_EQ(text.style, fsBold);
        }
        if (text.text.startsWith(QStringLiteral("Nil control must be")))
            footnoteY = text.y;
        if ((text.style & fsItalic) && text.text.contains(QStringLiteral("tuberculosis")) && text.y > tableY)
            italicY = text.y;
    }
    EXPECT_LT(heading.y, tableY);
    EXPECT_LT(tableY, footnoteY);
    EXPECT_LT(footnoteY, italicY);
    EXPECT_TRUE(device.texts.last().text.trimmed().endsWith(QStringLiteral("Package Insert.")));
}

} // namespace
