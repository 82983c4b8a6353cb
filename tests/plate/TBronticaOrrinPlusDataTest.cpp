// The four-tube edition: every subject's concentrations, differences and
// interpretation, its headings, and its guide on the report canvas.

#include "CalculationTestSupport.h"

#include "BronticaCanvas.h"
#include "FakeReportDevice.h"
#include "KTCellBlockRectCombined.h"
#include "TBronticaOrrinPlusData.h"
#include "TBronticaWarningTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using PlateTest::PlateFixture;
using PlateTest::PlateTexts;

namespace {

// Each test works on the fixture's data object. resultsOf puts the given well texts into subject 1
// of an identity plate, loads it with the default layout and returns the first subject's eight
// result texts. The texts come in result-column order: four concentrations, three differences
// against Nil, then the interpretation.
class FourTubeTest : public PlateTest::FourTubeFixture
{
protected:
    // Subject 1 holds the wells, on the identity curve; returns its texts.
    QStringList resultsOf(const QStringList& wells)
    {
        PlateTexts plate = PlateTest::IdentityPlate();
        plate.SetSubject(1, wells);
        PlateTest::LoadWithDefaultLayout(*data, plate);
        return PlateTest::FitAndReadFirst(*data, 8);
    }
};

// ---- Subjects -----------------------------------------------------------------

// Wells: Nil, TB1, TB2 and Mitogen ODs, equal to their IU/mL.
using PlateTest::TubeCase;

// Each TubeCase holds four well texts and the eight texts expected back from resultsOf.
class SubjectResultTest : public FourTubeTest, public ::testing::WithParamInterface<TubeCase>
{
};

TEST_P(SubjectResultTest, ConcentrationsDifferencesAndInterpretation)
{
    EXPECT_EQ(resultsOf(GetParam().wells), GetParam().results);
}

INSTANTIATE_TEST_SUITE_P(
    Subjects, SubjectResultTest,
    ::testing::Values(
        // TB1 - Nil 0.40 against q = 12 (12.5 to the even 12).
        TubeCase{"Positive", {"0.500", "0.900", "0.600", "5.000"},
                 {"0.50", "0.90", "0.60", "5.00", "0.40", "0.10", "4.50", "POSITIVE"}},
        TubeCase{"PositiveWithWeakMitogen", {"0.500", "0.900", "0.600", "0.900"},
                 {"0.50", "0.90", "0.60", "0.90", "0.40", "0.10", "0.40", "POSITIVE*"}},
        TubeCase{"TB2AlonePositive", {"0.200", "0.200", "0.600", "2.000"},
                 {"0.20", "0.20", "0.60", "2.00", "0.00", "0.40", "1.80", "POSITIVE"}},
        // 0.40 above Nil but below a quarter of it (q = 50).
        TubeCase{"BelowQuarterOfNil", {"2.000", "2.400", "2.100", "3.000"},
                 {"2.00", "2.40", "2.10", "3.00", "0.40", "0.10", "1.00", "NEGATIVE"}},
        TubeCase{"BelowQuarterOfNilWeakMitogen", {"2.000", "2.400", "2.100", "2.300"},
                 {"2.00", "2.40", "2.10", "2.30", "0.40", "0.10", "0.30", "INDETERMINATE"}},
        // q = 36.5 rounds to the even 36, which TB1 - Nil 0.36 reaches.
        TubeCase{"QuarterOfNilTiesToEven", {"1.460", "1.820", "1.460", "3.000"},
                 {"1.46", "1.82", "1.46", "3.00", "0.36", "0.00", "1.54", "POSITIVE"}},
        TubeCase{"AtBothThresholds", {"1.400", "1.750", "1.400", "3.000"},
                 {"1.40", "1.75", "1.40", "3.00", "0.35", "0.00", "1.60", "POSITIVE"}},
        TubeCase{"ThresholdButBelowQuarter", {"1.440", "1.790", "1.440", "3.000"},
                 {"1.44", "1.79", "1.44", "3.00", "0.35", "0.00", "1.56", "NEGATIVE"}},
        TubeCase{"MitogenAtHalf", {"0.100", "0.100", "0.100", "0.600"},
                 {"0.10", "0.10", "0.10", "0.60", "0.00", "0.00", "0.50", "NEGATIVE"}},
        TubeCase{"MitogenBelowHalf", {"0.100", "0.100", "0.100", "0.590"},
                 {"0.10", "0.10", "0.10", "0.59", "0.00", "0.00", "0.49", "INDETERMINATE"}},
        TubeCase{"NilAtLimit", {"8.000", "8.000", "8.000", "9.000"},
                 {"8.00", "8.00", "8.00", "9.00", "0.00", "0.00", "1.00", "NEGATIVE"}},
        TubeCase{"NilAboveLimit", {"8.010", "9.000", "9.000", "9.000"},
                 {"8.01", "9.00", "9.00", "9.00", "0.99", "0.99", "0.99", "INDETERMINATE"}},
        TubeCase{"HighNilWhateverTheTubes", {"8.500", "9.500", "9.500", "9.900"},
                 {"8.50", "9.50", "9.50", "9.90", "1.00", "1.00", "1.40", "INDETERMINATE"}},
        TubeCase{"OverRange", {"0.500", "15.200", "0.600", "12.000"},
                 {"0.50", "> 10", "0.60", "> 10", "> 10", "0.10", "> 10", "POSITIVE"}},
        TubeCase{"NotSampledTube", {"0.500", "N/S", "0.600", "5.000"},
                 {"0.50", "N/S", "0.60", "5.00", "-", "-", "-", "DATA MISSING"}},
        TubeCase{"BlankTube", {"0.500", "0.900", "", "5.000"},
                 {"0.50", "0.90", "N/S", "5.00", "-", "-", "-", "DATA MISSING"}},
        // Text that is no number counts as an OD of 4.0.
        TubeCase{"TextCountsAsFour", {"0.500", "OVER", "0.600", "5.000"},
                 {"0.50", "4.00", "0.60", "5.00", "3.50", "0.10", "4.50", "POSITIVE"}},
        TubeCase{"ZeroOD", {"0.000", "0.400", "0.000", "1.000"},
                 {"0.00", "0.40", "0.00", "1.00", "0.40", "0.00", "1.00", "POSITIVE"}},
        TubeCase{"NegativeOD", {"-0.010", "0.400", "-0.200", "1.000"},
                 {"0.00", "0.40", "0.00", "1.00", "0.40", "0.00", "1.00", "POSITIVE"}},
        // Above 100000 a result is an error, and the subject has no result.
        TubeCase{"ErrorValue", {"0.500", "100000.010", "0.600", "5.000"},
                 {"0.50", "ERR", "0.60", "5.00", "> 10", "0.10", "N/A", "N/A"}},
        TubeCase{"ErrorInTheNilTube", {"100000.010", "0.900", "0.600", "5.000"},
                 {"ERR", "0.90", "0.60", "5.00", "-99999.11", "-99999.41", "N/A", "N/A"}},
        TubeCase{"AtTheErrorLimit", {"100000.000", "0.900", "0.600", "5.000"},
                 {"> 10", "0.90", "0.60", "5.00", "-99999.10", "-99999.40", "-99995.00", "INDETERMINATE"}},
        // Concentrations far above 100000 are "ERR" on their own, but the
        // difference of two equal ones is worked out like any other.
        TubeCase{"HugeButEqualTubes", {"2000000000000.000", "2000000000000.000", "0.600", "5.000"},
                 {"ERR", "ERR", "0.60", "5.00", "0.00", "ERR", "N/A", "N/A"}},
        // Hundredths beyond the largest double: "ERR" without any arithmetic.
        TubeCase{"BeyondTheLargestNumber", {"0.500", "1E307", "0.600", "5.000"},
                 {"0.50", "ERR", "0.60", "5.00", "ERR", "0.10", "N/A", "N/A"}}),
    PlateTest::CaseName<::testing::TestParamInfo<TubeCase>>);

// Concentrations and differences take the overridden locale's decimal comma, while the over-range
// text and the interpretation are unchanged.
TEST_F(FourTubeTest, CommaLocaleWritesAndReadsCommas)
{
    SystemLocale::setOverride(PlateTest::CommaLocale());
    EXPECT_EQ(resultsOf({"0.500", "15.200", "0.600", "5.000"}),
              (QStringList{"0,50", "> 10", "0,60", "5,00", "> 10", "0,10", "4,50", "POSITIVE"}));
}

// The calculation keeps with each result what it calls for: "¶" beyond the
// range, the sampling warning with the starred positive; nothing else.
TEST_F(FourTubeTest, ResultsKeepTheirMarks)
{
    // Mitogen 0.70 - Nil 0.50 = 0.20 is below 0.50, so the positive is starred. TB1 at 15.20 and
    // TB1 - Nil at 14.70 are both beyond 10.
    EXPECT_EQ(resultsOf({"0.500", "15.200", "0.600", "0.700"}),
              (QStringList{"0.50", "> 10", "0.60", "0.70", "> 10", "0.10", "0.20", "POSITIVE*"}));
    // GetPointMarks(k) is read per result column of the first sample, in the same order as the
    // texts.
    const KTCellBlockBase& subject = *data->Samples().GetItem(0);
    std::vector<int> marks;
    for (int k = 0; k < 8; ++k)
        marks.push_back(subject.GetPointMarks(k));
    // Only TB1 and TB1-Nil carry OverRange, and only the interpretation is Starred.
    EXPECT_EQ(marks, (std::vector<int>{0, ResultMark::OverRange, 0, 0, ResultMark::OverRange, 0, 0,
                                       ResultMark::Starred}));
}

// Two subjects are loaded, then wells are taken from their sample blocks directly, leaving three
// wells and one well.
TEST_F(FourTubeTest, MissingWellsGiveNotAvailable)
{
    PlateTexts plate = PlateTest::IdentityPlate();
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    plate.SetSubject(2, {0.5, 0.9, 0.6, 5.0});
    PlateTest::LoadWithDefaultLayout(*data, plate);
    KTCellBlockBase& threeWells = *data->Samples().GetItem(0);
    // Drops the fourth point, Mitogen, and lowers the value count to match.
    threeWells.RemovePoint(KTCellBlockElm(threeWells.GetPoints()[3]));
    threeWells.SetValueCount(3);
    KTCellBlockBase& oneWell = *data->Samples().GetItem(1);
    // Removing from index 3 down to 1 keeps the lower indices pointing at the points still to be
    // removed, and leaves only Nil.
    for (int k = 3; k >= 1; --k)
        oneWell.RemovePoint(KTCellBlockElm(oneWell.GetPoints()[k]));
    oneWell.SetValueCount(1);

    // With Mitogen gone, its concentration, Mitogen-Nil and the result are N/A, while TB1-Nil and
    // TB2-Nil are still worked out. With only Nil, every other column is N/A.
    EXPECT_EQ(PlateTest::FitAndReadFirst(*data, 8),
              (QStringList{"0.50", "0.90", "0.60", "N/A", "0.40", "0.10", "N/A", "N/A"}));
    EXPECT_EQ(PlateTest::ResultTexts(oneWell), (QStringList{"0.50", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A"}));
}

// Interpret needs only a TSubjectValues, with no plate. The steps build on each other: the NaN in
// Mitogen-Nil stays for the last two checks. With a valid set it gives POSITIVE, and with a NaN
// difference it gives N/A. The result is still N/A while the tube is absent and Missing is set. It
// becomes DATA MISSING once the tube is present again with Missing still set.
TEST_F(FourTubeTest, InterpretationRulesOnTheirOwn)
{
    TTBBronticaLnLnRegData::TSubjectValues subject;
    subject.Present = {true, true, true, true};
    subject.Concentrations = {0.5, 0.9, 0.6, 5.0};
    subject.Differences = {0.0, 0.4, 0.1, 4.5};
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("POSITIVE"));
    subject.Differences[3] = std::nan("");
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("N/A"));
    subject.Present[3] = false;
    subject.Missing = true;
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("N/A"));
    subject.Present[3] = true;
    EXPECT_EQ(data->Interpret(subject), QStringLiteral("DATA MISSING"));
}

// ---- Headings and sizes -----------------------------------------------------------

TEST_F(FourTubeTest, HeadingsOfInputAndResultColumns)
{
    // Index 8, one past the eight real columns, falls back to "Unknown Row", and so does -1 below.
    const QStringList results{"Nil", "TB1", "TB2", "Mitogen", "TB1-Nil", "TB2-Nil", "Mitogen-Nil", "Result",
                              "Unknown Row"};
    for (int i = 0; i < results.size(); ++i)
        EXPECT_EQ(data->ResultColumnHeader(i), results[i]) << i;
    EXPECT_EQ(data->ResultColumnHeader(-1), QStringLiteral("Unknown Row"));
    EXPECT_EQ(data->ColumnHeader(6), QStringLiteral("Mitogen-Nil"));
    // Input columns 4 to 7 repeat the four tube names of columns 0 to 3.
    const QStringList inputs{"Nil", "TB1", "TB2", "Mitogen", "Nil", "TB1", "TB2", "Mitogen"};
    for (int i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(data->InputColumnHeader(i), inputs[i]) << i;
}

// Before any plate is loaded the grid is 8 by 8. Loading the identity plate with the default
// layout changes the row count to 23.
TEST_F(FourTubeTest, EditionFiguresForScreenAndReport)
{
    int columns = 0;
    int rows = 0;
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(columns, 8);
    EXPECT_EQ(rows, 8);
    PlateTest::LoadWithDefaultLayout(*data, PlateTest::IdentityPlate());
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(rows, 23);

    EXPECT_EQ(data->StandardLabel(0), QStringLiteral("S1"));
    EXPECT_EQ(data->StandardLabel(7), QStringLiteral("S8"));
    EXPECT_EQ(data->ReportTitle(), TxtTarsivelTBOrrinPlusResults284());
    EXPECT_EQ(data->ReportLeftMargin(), 30);
    EXPECT_EQ(data->OverRangeText(), QStringLiteral("> 10"));
    // Of the first eight columns only 0, 4 and 7 count as result columns.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(data->IsResultColumn(i), i == 0 || i == 4 || i == 7) << i;
}

// A text handed to FormatConcentration and the text expected back.
struct OverRangeCase
{
    const char* name;
    QString text;
    QString shown;
};
// Prints only the case name, so a failing case is named rather than dumped.
void PrintTo(const OverRangeCase& c, std::ostream* os) { *os << c.name; }

class OverRangeTest : public FourTubeTest, public ::testing::WithParamInterface<OverRangeCase>
{
};

// Numbers above 10, including exponent notation such as 1.5E3, become the over-range text. Exactly
// 10, negatives, words and "ERR" pass through unchanged.
TEST_P(OverRangeTest, AboveTenIsShownAsOverRange)
{
    EXPECT_EQ(data->FormatConcentration(GetParam().text), GetParam().shown);
}

// The lambda names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Texts, OverRangeTest,
                         ::testing::Values(OverRangeCase{"Ten", "10.00", "10.00"},
                                           OverRangeCase{"AboveTen", "10.01", "> 10"},
                                           OverRangeCase{"Exponent", "1.5E3", "> 10"},
                                           OverRangeCase{"Negative", "-15.00", "-15.00"},
                                           OverRangeCase{"Word", "abc", "abc"},
                                           OverRangeCase{"Error", "ERR", "ERR"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Report ---------------------------------------------------------------------------

TEST_F(FourTubeTest, CriteriaTableCells)
{
    // BuildCriteriaTable takes the regular font for body cells and the bold one for the header.
    // The header uses the bold font, as Font(1, 0) shows, and body rows use the regular one, as
    // the check on row 1 shows.
    QFont regular;
    QFont bold;
    bold.setBold(true);
    const auto table = data->BuildCriteriaTable(regular, bold);
    // A header row plus five criteria rows. Merged cells carry ROWSPAN/COLSPAN tags at the start
    // of their first line, and the cells they cover hold ROWSPANNED/ColSPANNED placeholders.
    ASSERT_EQ(table->RowCount(), 6);
    const TBronticaRow& header = table->GetRow(0);
    ASSERT_EQ(header.ColumnCount(), 6);
    EXPECT_EQ(header.Lines(0), (QStringList{"<B>Nil¹</B>", "(IU/mL)"}));
    EXPECT_EQ(header.Lines(1), (QStringList{"TB1", "minus Nil", "(IU/mL)"}));
    EXPECT_EQ(header.Lines(4), (QStringList{"KVR-Dava", "Result"}));
    EXPECT_TRUE(header.Font(1, 0)->bold());
    EXPECT_EQ(header.GetAlignment(0), calLeft);

    const TBronticaRow& tb1 = table->GetRow(1);
    // The Nil limit cell spans rows 1 to 4, so row 5 holds the only other Nil cell, "> 8.0".
    EXPECT_EQ(tb1.Lines(0), QStringList{"<ROWSPAN=4>≤ 8.0"});
    EXPECT_EQ(tb1.Lines(1), (QStringList{"≥ 0.35 and ", "≥ 25% of Nil"}));
    EXPECT_EQ(tb1.Lines(3), QStringList{"<ROWSPAN=2>Any"});
    EXPECT_EQ(tb1.GetAlignment(3), calCenter);
    EXPECT_EQ(tb1.Lines(5), (QStringList{"<ROWSPAN=2><I>M. tuberculosis </I> infection", "likely"}));
    EXPECT_FALSE(tb1.Font(4, 0)->bold());

    const TBronticaRow& negative = table->GetRow(3);
    EXPECT_EQ(negative.Lines(1),
              (QStringList{"<ROWSPAN=2><COLSPAN=2>< 0.35", "OR", "≥ 0.35 and < 25% of Nil"}));
    EXPECT_EQ(negative.Lines(4), QStringList{"Negative"});
    // Row 4, column 2 is covered from the left and from above by row 3's ROWSPAN=2 COLSPAN=2 cell
    // in column 1.
    EXPECT_EQ(table->GetRow(4).Lines(2), QStringList{"<ColSPANNED><ROWSPANNED>"});
    EXPECT_EQ(table->GetRow(4).Lines(5).size(), 3);
    const TBronticaRow& highNil = table->GetRow(5);
    EXPECT_EQ(highNil.Lines(0), QStringList{"> 8.0"});
    EXPECT_EQ(highNil.Lines(1), QStringList{"<COLSPAN=3>Any"});
    EXPECT_EQ(highNil.GetAlignment(1), calCenter);
    EXPECT_EQ(highNil.Lines(5), QStringList{"<ROWSPANNED>"});
}

TEST_F(FourTubeTest, CriteriaTableNumbersTakeTheDecimalComma)
{
    // Loading the German locale makes the criteria numbers take a decimal comma, checked on both
    // Nil limit cells.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    QFont font;
    const auto table = data->BuildCriteriaTable(font, font);
    EXPECT_TRUE(table->GetRow(1).Lines(0).first().endsWith(QStringLiteral("8,0")));
    EXPECT_TRUE(table->GetRow(5).Lines(0).first().endsWith(QStringLiteral("8,0")));
}

TEST_F(FourTubeTest, GuideIsDrawnTopDownFromFiveMillimetresLeft)
{
    FakeReportDevice device(72); // 3 pixels per millimetre
    BronticaCanvas canvas(device);
    canvas.SetLeftOffset(30);
    // At 72 dpi a millimetre is 3 px, and the device puts a 60 px top margin above every y. With a
    // left offset of 30 mm the heading lands 5 mm further left, at 25 mm = 75 px, and at 60 + 100
    // px.
    const int bottom = data->DrawInterpretationGuide(canvas, 12, 100);

    ASSERT_FALSE(device.texts.isEmpty());
    const FakeReportDevice::Text& heading = device.texts.first();
    EXPECT_EQ(heading.text, TxtTarsivelTBOrrinPlusResults());
    EXPECT_EQ(heading.x, 25 * 3);
    EXPECT_EQ(heading.y, 60 + 100);
    EXPECT_EQ(device.texts[1].style, fsBold); // the note
    EXPECT_TRUE(TxtNoteDiagnosingOrExcludingTuberculosis().startsWith(device.texts[1].text));

    // The parts follow each other down the page.
    int noteY = device.texts[1].y;
    int tableY = -1;
    int footnoteY = -1;
    int footnoteX = -1;
    for (const FakeReportDevice::Text& text : device.texts) {
        // Every text lies above the returned bottom plus the 60 px margin, so the bottom is
        // measured from the margin.
        EXPECT_LT(text.y, 60 + bottom) << text;
        if (text.text == QStringLiteral("Positive")) {
            tableY = text.y;
            EXPECT_EQ(text.height, 8);
        }
        if (text.text.startsWith(QStringLiteral("Nil control must be"))) {
            footnoteY = text.y;
            footnoteX = text.x;
            EXPECT_EQ(text.style, fsBold);
        }
    }
    EXPECT_LT(heading.y, noteY);
    EXPECT_LT(noteY, tableY);
    EXPECT_LT(tableY, footnoteY);
    EXPECT_LT(footnoteY, device.texts.last().y);
    // Six blanks of 6 pixels: 12 mm of indent.
    EXPECT_EQ(footnoteX, (25 + 12) * 3);
    EXPECT_TRUE(device.texts.last().text.trimmed().endsWith(QStringLiteral("Package Insert.")));
}

// Column 1 is empty in every row, so only the two filled columns are drawn. The first row is in
// bold and the second in the plain style.
TEST_F(FourTubeTest, StringGridIsARuledTableOfItsFilledColumns)
{
    FakeReportDevice device(72);
    BronticaCanvas canvas(device);
    const TStringGridData rows{{"Std", "", "Mean"}, {"S1", "", "1.000"}};
    const int bottom = data->PrintStringGrid(canvas, rows, 10, 0);
    QStringList drawn;
    for (const FakeReportDevice::Text& text : device.texts)
        drawn.append(text.text);
    EXPECT_EQ(drawn, (QStringList{"Std", "Mean", "S1", "1.000"}));
    EXPECT_EQ(device.texts[0].style, fsBold);
    EXPECT_EQ(device.texts[2].style, 0);
    // The returned bottom lies below the last text's top, measured from the margin.
    EXPECT_GT(bottom, device.texts.last().y - 60);
    EXPECT_EQ(device.lines.size(), 3 + 3); // three rules across, three down
}

} // namespace
