// The results and raw data texts of a calculated run, without a window.
#include "ExportTestSupport.h"
#include "NumberText.h"
#include "RunDetailsText.h"
#include "TextExports.h"

#include <gtest/gtest.h>

namespace {

using namespace ExportTest;

// The lines of a text, each without its CR LF; the text must end with one.
QStringList LinesOf(const QString& text)
{
    EXPECT_TRUE(text.endsWith(kLineEnd));
    QStringList lines = text.split(kLineEnd);
    lines.removeLast();
    return lines;
}

TEST(RunDetailsText, ThreeLinesInTheCurrentLanguage)
{
    ExportSettings settings(QStringLiteral("LOCALE_ENGLISH"), QLocale(QLocale::English, QLocale::UnitedKingdom));
    RunSession session;
    session.SetDetails(TestRunDetails());
    EXPECT_EQ(GetRunDetailsText(session),
              QStringLiteral("Version: 2.71\r\nOperator: AN\r\nKit Batch Number: KB4471\r\n"));
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(GetRunDetailsText(session),
              QStringLiteral("Version: 2.71\r\nBediener: AN\r\nKit-Chargennummer: KB4471\r\n"));
}

TEST(ExportRunDate, DayShortMonthAndYearWithTheRegionalSeparator)
{
    const struct
    {
        QLocale Regional;
        QDate Date;
        const char* Text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QDate(2026, 3, 5), "05/Mar/2026"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QDate(2026, 12, 31), "31/Dec/2026"},
        {QLocale(QLocale::German, QLocale::Germany), QDate(2026, 12, 1), "01.Dez.2026"},
        {QLocale(QLocale::Polish, QLocale::Poland), QDate(2027, 1, 9), "09.sty.2027"},
    };
    for (const auto& c : cases) {
        SystemLocale::setOverride(c.Regional);
        EXPECT_EQ(ExportRunDateText(c.Date), QString::fromUtf8(c.Text));
    }
    SystemLocale::clearOverride();
}

// The exact texts, in English with "." decimals and "/" in dates, and in
// German with "," decimals and "." in dates (where the run is not valid).
struct GoldenCase
{
    const char* Name;
    const char* LocaleName;
    QLocale Regional;
    bool FailingZeroStandard;
    const QString& (*Results)();
    const QString& (*RawData)();
};

void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.Name;
}

class GoldenTexts : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(GoldenTexts, BothExportsAreExact)
{
    const GoldenCase& c = GetParam();
    ExportSettings settings(QString::fromLatin1(c.LocaleName), c.Regional);
    RunSession session;
    CalculateRun(session, RegionalPlateText(PlateRows(c.FailingZeroStandard)));
    ASSERT_EQ(session.RunValid, c.FailingZeroStandard ? 0 : 1);

    const QString results = BuildResultsExportText(session);
    const QString rawData = BuildRawDataExportText(session);
    // Line by line first, so that a difference shows where it is.
    EXPECT_EQ(LinesOf(results), LinesOf(c.Results()));
    EXPECT_EQ(LinesOf(rawData), LinesOf(c.RawData()));
    EXPECT_EQ(results, c.Results());
    EXPECT_EQ(rawData, c.RawData());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GoldenTexts,
    ::testing::Values(GoldenCase{"English", "LOCALE_ENGLISH", QLocale(QLocale::English, QLocale::UnitedKingdom), false,
                                 EnglishResultsText, EnglishRawDataText},
                      GoldenCase{"German", "LOCALE_GERMAN", QLocale(QLocale::German, QLocale::Germany), true,
                                 GermanResultsText, GermanRawDataText}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.Name); });

class ResultsText : public ::testing::Test
{
protected:
    ExportSettings settings{QStringLiteral("LOCALE_ENGLISH"), QLocale(QLocale::English, QLocale::UnitedKingdom)};
    RunSession session;
};

// Each subject row carries the results grid's cells as the window shows them,
// marks included.
TEST_F(ResultsText, RowsFollowTheResultsGrid)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    const QStringList lines = LinesOf(BuildResultsExportText(session));
    const TTextGrid& grid = session.SubjectResults();
    for (int row = 1; row < grid.RowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col < grid.ColCount(); ++col)
            cells.append(grid.Cell(col, row));
        const QStringList fields = lines.at(3 + row).split(kTab);
        EXPECT_EQ(fields.first(), grid.Cell(0, row));
        EXPECT_EQ(fields.mid(4), cells) << row;
    }
}

// A starred note alone, or no note at all, when only that occurs.
TEST_F(ResultsText, NotesOnlyForWhatOccurs)
{
    QStringList rows = PlateRows(false);
    // ID 1 and ID 3 become plain negatives; ID 2 stays starred.
    rows[0].replace(0, 1, QStringLiteral("0.300"));
    rows[1] = QStringLiteral("0.300\t0.300\t0.300\t0.300\t0.300\t1.000\t1.000");
    rows[3] = QStringLiteral("1.000\t1.000\t1.000\t1.000\t1.000\t0.050\t0.050");
    CalculateRun(session, RegionalPlateText(rows));
    QString text = BuildResultsExportText(session);
    EXPECT_TRUE(text.endsWith(QStringLiteral("NEGATIVE\r\n\r\n* WARNING, this result could be erroneous. Please ensure "
                                             "that the TB and Mitogen tubes were correctly sampled before reporting "
                                             "results.\r\n")));
    EXPECT_FALSE(text.contains(QLatin1Char('#')));
    EXPECT_FALSE(text.contains(QChar(0x00B6)));

    rows[7].replace(0, 5, QStringLiteral("1.000"));
    CalculateRun(session, RegionalPlateText(rows));
    text = BuildResultsExportText(session);
    EXPECT_TRUE(text.endsWith(QStringLiteral("NEGATIVE\r\n\r\n"))) << text.right(60).toStdString();
}

// The catalogues of the eight languages the program offers.
const char* const kEightLanguages[] = {"LOCALE_ENGLISH", "LOCALE_GERMAN",  "LOCALE_FRENCH",     "LOCALE_SPANISH",
                                       "LOCALE_ITALIAN", "LOCALE_GREEK",   "LOCALE_PORTUGUESE", "LOCALE_POLISH"};

// The notes are those the calculation called for, in the language in use
// when the results are exported: a switch of language after Calc Curve
// neither drops nor adds one.
TEST(ResultsTextNotes, ThoseOfTheCalculationAfterALanguageSwitch)
{
    for (const char* calculated : kEightLanguages) {
        ExportSettings settings(QString::fromLatin1(calculated), QLocale(QLocale::English, QLocale::UnitedKingdom));
        RunSession session;
        CalculateRun(session, RegionalPlateText(PlateRows(false)));
        for (const char* shown : kEightLanguages) {
            GetTranslationFrm()->LoadLocale(QString::fromLatin1(shown));
            const QString notes = QStringLiteral("* ") + TxtWarningThisResultCouldBe() + TxtResults306() + kLineEnd +
                                  QStringLiteral("# ") + TxtNonNumericalODValueEntered() + kLineEnd +
                                  QStringLiteral("\u00B6 ") + TxtODResultedInIUML() + kLineEnd;
            EXPECT_TRUE(BuildResultsExportText(session).endsWith(kLineEnd + kLineEnd + notes))
                << "calculated in " << calculated << ", exported in " << shown;
        }
    }
}

// A subject block with fewer wells than the edition has tubes: no mark is
// asked of a well it does not have, and the result column is never marked.
TEST_F(ResultsText, NeverAsksAWellTheBlockDoesNotHave)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    KTCellBlockBase& subject = *session.Data().GetCurrentCriteria()->Samples().GetItem(3);
    subject.Values.resize(2);
    subject.SetPointText(3, QStringLiteral("> 10"));
    subject.AddPointMarks(3, ResultMark::OverRange);
    subject.SetPointText(7, QStringLiteral("> 10"));
    subject.AddPointMarks(7, ResultMark::OverRange);
    const QStringList fields = LinesOf(BuildResultsExportText(session)).at(7).split(kTab);
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.at(7), QStringLiteral("> 10\u00B6"));
    EXPECT_EQ(fields.at(11), QStringLiteral("> 10"));
}

TEST_F(ResultsText, WithoutSubjectNamesWhenBlocksShowNoLabels)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    SetBlockLabelMode(0);
    session.SubjectResults().SetColCount(8);
    for (int k = 0; k < 8; ++k)
        session.SubjectResults().SetCell(k, 0, session.Data().ResultColumnHeader(k));
    const QStringList lines = LinesOf(BuildResultsExportText(session));
    SetBlockLabelMode(1);
    EXPECT_EQ(lines.at(3), QStringLiteral(
                               "Run Number\tRun Date\tValid Test\tNil\tTB1\tTB2\tMitogen\tTB1-Nil\tTB2-Nil\tMitogen-Nil\tResult"));
    // The rows run one field further, to the block's empty result text 8.
    EXPECT_EQ(lines.at(5),
              QStringLiteral("R17\t05/Mar/2026\tYes\t0.09\t1.00\t0.09\t0.25\t0.91\t0.00\t0.16\tPOSITIVE*\t"));
}

// A results grid narrower than the edition's columns gives fewer headings;
// nothing is read beyond it.
TEST_F(ResultsText, HeadingsOnlyFromTheGridsColumns)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    session.SubjectResults().SetColCount(3);
    EXPECT_EQ(LinesOf(BuildResultsExportText(session)).at(3),
              QStringLiteral("Subject ID\tRun Number\tRun Date\tValid Test\tNil\tTB1"));
}

// A run whose file holds one four-tube subject beside two-tube and
// three-tube ones, calculated: only the four-tube edition has rows; the
// editions the calculation leaves out give no row that would read as a
// result (the run's validity before empty values).
TEST_F(ResultsText, NoRowsForSubjectsTheCalculationLeavesOut)
{
    session.LoadDataFile(ExportFixture("other_edition_subjects.tdf"));
    session.CalcCurve();
    const struct
    {
        std::uint8_t CriteriaType;
        QStringList Rows; // the subject names the rows begin with
    } cases[] = {{0, {}}, {1, {}}, {2, {QStringLiteral("ID 1")}}};
    for (const auto& c : cases) {
        session.SetCriteriaType(c.CriteriaType);
        const QStringList lines = LinesOf(BuildResultsExportText(session));
        ASSERT_GT(lines.size(), 4) << int(c.CriteriaType);
        EXPECT_TRUE(lines.at(3).startsWith(TxtSubjectID() + kTab)) << lines.at(3).toStdString();
        QStringList rows;
        for (int i = 4; i < lines.size() && !lines.at(i).isEmpty(); ++i)
            rows.append(lines.at(i).section(kTab, 0, 0));
        EXPECT_EQ(rows, c.Rows) << int(c.CriteriaType);
    }
}

class RawDataText : public ::testing::Test
{
protected:
    ExportSettings settings{QStringLiteral("LOCALE_ENGLISH"), QLocale(QLocale::English, QLocale::UnitedKingdom)};
    RunSession session;
};

// A full plate: 8 data rows; the rows of the curve's standards carry the
// standard's label, its OD in both standard blocks and the standards
// table's mean, % CV and QC result; the other rows only the plate.
TEST_F(RawDataText, RowsCarryTheStandardsOfTheCurve)
{
    for (const bool eight : {false, true}) {
        SCOPED_TRACE(eight ? "8-point" : "4-point");
        CalculateRun(session, FullPlateText(eight), eight);
        const int standards = eight ? 8 : 4;
        ASSERT_EQ(session.Data().StdCount(), standards);
        const QStringList lines = LinesOf(BuildRawDataExportText(session));
        ASSERT_EQ(lines.size(), 3 + 1 + 8);
        const TTextGrid& table = session.StandardsTable();
        const KTCells& blocks = session.Data().Standards();
        ASSERT_EQ(blocks.Count(), 2);
        for (int row = 1; row <= 8; ++row) {
            SCOPED_TRACE(row);
            const QStringList fields = lines.at(3 + row).split(kTab);
            ASSERT_EQ(fields.size(), row == 1 ? 23 : 22);
            for (int col = 1; col <= 12; ++col)
                EXPECT_EQ(fields.at(2 + col), session.PlateGrid().Cell(col, row));
            EXPECT_EQ(fields.at(15), QString());
            if (row <= standards) {
                EXPECT_EQ(fields.at(16), QStringLiteral("S%1").arg(row));
                // Block 1 is plate column 6, block 2 column 7.
                EXPECT_EQ(fields.at(17), FormatGeneralNumber(blocks.GetItem(0)->GetValue(row - 1)));
                EXPECT_EQ(fields.at(17), FormatGeneralNumber(fields.at(8).toDouble()));
                EXPECT_EQ(fields.at(18), FormatGeneralNumber(fields.at(9).toDouble()));
                EXPECT_EQ(fields.mid(19, 3), (QStringList{table.Cell(2, row), table.Cell(3, row), table.Cell(4, row)}));
                EXPECT_FALSE(fields.at(19).isEmpty());
            } else {
                EXPECT_EQ(fields.mid(15, 7), Repeat(QString(), 7));
            }
        }
        EXPECT_EQ(lines.at(4).split(kTab).last(), QStringLiteral("1.00"));
    }
}

// The correlation is rounded half up to two decimals.
TEST_F(RawDataText, CorrelationWithTwoDecimals)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    for (const auto& c : {std::pair<double, const char*>{0.975, "0.98"}, {0.974, "0.97"}, {0.0, "0.00"}}) {
        session.Correlation = c.first;
        EXPECT_EQ(LinesOf(BuildRawDataExportText(session)).at(4).split(kTab).last(), QString::fromLatin1(c.second));
    }
}

// A standard block with fewer wells than the first: its missing ODs are empty
// fields, not a made-up 0.
TEST_F(RawDataText, AStandardWellABlockDoesNotHaveIsEmpty)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    session.Data().Standards().GetItem(1)->Values.resize(2);
    const QStringList lines = LinesOf(BuildRawDataExportText(session));
    EXPECT_EQ(lines.at(5).split(kTab).mid(16, 3), (QStringList{"S2", "1", "1"}));
    EXPECT_EQ(lines.at(6).split(kTab).mid(16, 3), (QStringList{"S3", "0.5", QString()}));
}

// A standards table shorter than the standards: their rows take empty
// fields for the label and the statistics, and nothing is read beyond the
// table.
TEST_F(RawDataText, StandardsTableShorterThanTheStandards)
{
    CalculateRun(session, RegionalPlateText(PlateRows(false)));
    session.StandardsTable().SetRowCount(2);
    const QStringList lines = LinesOf(BuildRawDataExportText(session));
    ASSERT_EQ(lines.size(), 3 + 1 + 8);
    EXPECT_EQ(lines.at(4).split(kTab).mid(15), (QStringList{QString(), "S1", "2", "2", "2.000", "0.0", "PASS", "1.00"}));
    // The label's place is taken by one more empty field.
    EXPECT_EQ(lines.at(5).split(kTab).mid(15),
              (QStringList{QString(), QString(), QString(), "1", "1", QString(), QString()}));
}

}
