// Calc Curve and the commands around it, without a window.
#include "BronticaError.h"
#include "CalcCurveFixture.h"
#include "Calculation.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "ExportTestSupport.h"
#include "MemoryRegistryStore.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TStdPanel.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

namespace {

// Tests here share one start: a SessionFixture session whose error texts land in Errors.
// LoadFixturePlate prepares a run in three steps that must come in this order: paste the fixture
// plate, choose the format, then load the default format file onto the pasted grid.
class CalculationTest : public SessionFixture
{
protected:

    // The fixture's plate pasted and the default format laid on it.
    void LoadFixturePlate()
    {
        PastePlate(*session, CalcCurveFixture::PlateText());
        ASSERT_TRUE(session->ChooseFormat());
        ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    }

};

TEST_F(CalculationTest, DefaultFormatLaysItsBlocksOnThePlateAndAllowsCalculating)
{
    // Pasting alone turns Paste off but does not yet allow Calculate. Calculate waits for a format
    // that lays blocks on the plate.
    PastePlate(*session, CalcCurveFixture::PlateText());
    EXPECT_FALSE(session->Commands().Paste);
    EXPECT_FALSE(session->Commands().Calculate) << "no format yet";

    ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    // The default format lays 22 subject blocks and 2 standard blocks on the fixture plate.
    EXPECT_EQ(session->Data().Samples().Count(), 22);
    EXPECT_EQ(session->Data().Standards().Count(), 2);
    // Each block read its wells: subject 1 is column 1, rows A to D.
    const KTCellBlockBase* first = session->Data().Samples().GetItem(0);
    EXPECT_EQ(first->Name, QStringLiteral("ID 1"));
    // Indexes 0 and 3 are the first and fourth wells of subject 1, which are rows A and D of
    // column 1.
    EXPECT_DOUBLE_EQ(first->GetValue(0), 0.080);
    EXPECT_DOUBLE_EQ(first->GetValue(3), 1.900);
    // Column 0 of the plate grid holds the row letters, 'A' + row - 1, so row 8 is H.
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(session->PlateGrid().Cell(0, row), QString(QChar(u'A' + row - 1))) << row;
    // Once a format is loaded, the DefaultFormat and CalculationType commands are off and only
    // Calculate is on.
    const CommandStates states = session->Commands();
    EXPECT_TRUE(states.Calculate);
    EXPECT_FALSE(states.DefaultFormat);
    EXPECT_FALSE(states.CalculationType);
    EXPECT_TRUE(Errors.isEmpty());
}

// The plate grid narrower than the layout: nothing is laid and the user is
// told why.
TEST_F(CalculationTest, FormatLargerThanThePlateIsRefused)
{
    PastePlate(*session, CalcCurveFixture::PlateText());
    // Column 0 holds row letters, so 12 grid columns leave only 11 plate columns, fewer than the
    // layout needs.
    session->PlateGrid().SetColCount(12);
    EXPECT_FALSE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    // The message is compared exactly, leading spaces and CRLF included, so any change of wording
    // breaks this test.
    EXPECT_EQ(Errors, QStringList{QStringLiteral("   Format dimensions cannot be \r\ngreater than raw data dimensions")});
    // A refused format lays no blocks at all, so Calculate stays off.
    EXPECT_EQ(session->Data().Samples().Count(), 0);
    EXPECT_EQ(session->Data().Standards().Count(), 0);
    EXPECT_FALSE(session->Commands().Calculate);
}

TEST_F(CalculationTest, CalculatingWaitsForDataBlocksAndTheFormattingTools)
{
    LoadFixturePlate();
    EXPECT_TRUE(session->CanCalculate());
    // Each entry pairs a name with a pointer to a bool member of RunSession. The loop raises one
    // flag at a time, checks it, and lowers it again, so each case blocks calculation on its own.
    const struct
    {
        const char* Name;
        bool RunSession::*Flag;
    } busy[] = {{"toolbar shown", &RunSession::FormatToolbarShown},
                {"placing a block", &RunSession::AssigningRandomBlock}};
    for (const auto& b : busy) {
        session.get()->*b.Flag = true;
        EXPECT_FALSE(session->CanCalculate()) << b.Name;
        session.get()->*b.Flag = false;
    }
    session->ManualEntryActive = 1;
    EXPECT_FALSE(session->CanCalculate()) << "manual entry";
    session->ManualEntryActive = 0;
    // A concentration of -1 blocks calculation. It is set back to 1 so that the blank-plate case
    // below is the only thing that stops it.
    session->Data().GetStandardConcentrations()[1] = -1.0f;
    EXPECT_FALSE(session->CanCalculate()) << "a concentration that cannot be used";
    session->Data().GetStandardConcentrations()[1] = 1.0f;

    // Blocks on a plate whose wells are all blank.
    for (int row = 1; row < 9; ++row)
        for (int col = 1; col < 13; ++col)
            session->PlateGrid().SetCell(col, row, QStringLiteral("  "));
    // Wells holding only spaces count as blank, so LastDataCol gives -1. One value at column 9,
    // row 8 makes it 9, and that alone allows calculating again.
    EXPECT_EQ(session->LastDataCol(), -1);
    EXPECT_FALSE(session->CanCalculate()) << "no value on the plate";
    session->PlateGrid().SetCell(9, 8, QStringLiteral("0.1"));
    EXPECT_EQ(session->LastDataCol(), 9);
    EXPECT_TRUE(session->CanCalculate());
}

// A fit that raises clears what an earlier calculation showed and leaves the
// results commands off.
TEST_F(CalculationTest, FitThatRaisesLeavesNoResultsBehind)
{
    LoadFixturePlate();
    // A first, successful calculation fills the grids and turns Print on, so the clearing that
    // follows has something to clear.
    session->CalcCurve();
    ASSERT_TRUE(session->Commands().Print);
    ASSERT_FALSE(session->SubjectResults().Cell(1, 1).isEmpty());

    // With criteria type 7, CalcCurve throws BronticaError, as the expectation below requires.
    GetConfigManager()->FixedCriteriaType = 7;
    EXPECT_THROW(session->CalcCurve(), BronticaError);

    const CommandStates states = session->Commands();
    EXPECT_FALSE(states.Print || states.ResultsExport || states.RawDataExport || states.SaveAs);
    EXPECT_EQ(session->RunValid, 0);
    EXPECT_TRUE(session->Verdict.isEmpty());
    EXPECT_EQ(session->Curve().Count(), 0);
    // After the failure the slope text reads "0.0000" rather than empty.
    EXPECT_EQ(session->SlopeText, QStringLiteral("0.0000"));
    EXPECT_TRUE(session->ResultFootnote.isEmpty());
    // Row 0 holds the headings. The labels in column 0 must survive, while columns 2 to 4 must be
    // empty. Column 1 is not checked.
    for (int row = 1; row < session->StandardsTable().RowCount(); ++row) {
        EXPECT_FALSE(session->StandardsTable().Cell(0, row).isEmpty()) << "labels stay";
        for (int col = 2; col < 5; ++col)
            EXPECT_TRUE(session->StandardsTable().Cell(col, row).isEmpty()) << col << "," << row;
    }
    for (int row = 1; row < session->SubjectResults().RowCount(); ++row)
        for (int col = 1; col < session->SubjectResults().ColCount(); ++col)
            EXPECT_TRUE(session->SubjectResults().Cell(col, row).isEmpty()) << col << "," << row;
}

// The results grid shown again after a switch of language (here by showing
// the criteria type anew) keeps the marks and notes of the calculation: the
// starred positive still calls for its warning, now in the new language.
TEST_F(CalculationTest, ResultsShownAgainKeepTheNotesOfTheCalculation)
{
    // In this plate, subject 2 is a starred positive in column 8 and has an over-range TB1 in
    // column 2.
    PastePlate(*session, ExportTest::PlateRows(false).join(QLatin1Char('\n')));
    ASSERT_TRUE(session->ChooseFormat());
    ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
    session->CalcCurve();
    ASSERT_EQ(session->SubjectResults().Cell(8, 2), QStringLiteral("POSITIVE*"));

    // The German catalogue is loaded first, and showing criteria type 2 then rebuilds the results
    // grid in German.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    session->SetCriteriaType(2);
    EXPECT_EQ(session->SubjectResults().Cell(8, 2), QStringLiteral("POSITIVE*"));
    EXPECT_EQ(session->SubjectResults().Cell(2, 3), QStringLiteral("> 10\u00B6"));
    const QStringList notes = session->ResultFootnote.split(QStringLiteral("\r\n"));
    ASSERT_GE(notes.size(), 4);
    EXPECT_TRUE(notes.at(0).startsWith(QStringLiteral("* WARNUNG"))) << notes.at(0).toStdString();
    EXPECT_TRUE(notes.at(2).startsWith(QStringLiteral("# "))) << notes.at(2).toStdString();
    EXPECT_TRUE(notes.at(3).startsWith(QStringLiteral("\u00B6 "))) << notes.at(3).toStdString();
    // This restores the English catalogue that the other tests expect.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
}

TEST_F(CalculationTest, CurveTypeIsCheckedBeforeAnythingChanges)
{
    // Type 2 is refused before anything changes. The curve type stays 0, the table keeps its 5
    // rows (heading plus 4 standards) and CurveCount stays 4.
    EXPECT_THROW(session->SetCurveType(2), EInternalError);
    EXPECT_EQ(session->Data().CurveType(), 0);
    EXPECT_EQ(session->StandardsTable().RowCount(), 5);
    EXPECT_EQ(session->CurveCount, 4);

    // Curve type 1 has eight standards, so the table gets 9 rows and CurveCount becomes 2. The
    // labels run S1 to S8, and the concentrations halve from 8.00 down to 0.125, then end at 0.00.
    session->SetCurveType(1);
    EXPECT_EQ(session->Data().CurveType(), 1);
    EXPECT_EQ(session->CurveCount, 2);
    ASSERT_EQ(session->StandardsTable().RowCount(), 9);
    ASSERT_EQ(session->StandardConcentrations().RowCount(), 8);
    const QStringList conc = {"8.00", "4.00", "2.00", "1.00", "0.50", "0.25", "0.125", "0.00"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(session->StandardsTable().Cell(0, i + 1), QStringLiteral("S%1").arg(i + 1));
        EXPECT_EQ(session->StandardsTable().Cell(1, i + 1), conc.at(i));
    }
    // A change of curve type leaves no printable results.
    EXPECT_FALSE(session->Commands().Print);
}

struct ConcentrationCase
{
    float Value;
    const char* Point;
    const char* Comma;
};

// Each case is checked under both locales. 0.125 keeps three decimals, 0.3 is padded to "0.30",
// and -1 gives an empty text.
TEST(ConcentrationText, AsManyDecimalsAsNeededAndAtLeastTwo)
{
    const ConcentrationCase cases[] = {{4.0f, "4.00", "4,00"},     {0.25f, "0.25", "0,25"},
                                       {0.125f, "0.125", "0,125"}, {0.0f, "0.00", "0,00"},
                                       {0.3f, "0.30", "0,30"},     {-1.0f, "", ""}};
    for (const ConcentrationCase& c : cases) {
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        EXPECT_EQ(Calculation::ConcentrationText(c.Value), QString::fromLatin1(c.Point)) << c.Value;
        SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(Calculation::ConcentrationText(c.Value), QString::fromLatin1(c.Comma)) << c.Value;
    }
    // This clears the override so later tests use the system format again.
    SystemLocale::clearOverride();
}

TEST_F(CalculationTest, StandardConcentrationsAreReadUpToTheFirstBlankOrText)
{
    TTextGrid& grid = session->StandardConcentrations();
    grid.SetCell(1, 0, QStringLiteral("5.5"));
    grid.SetCell(1, 1, QStringLiteral("1.25"));
    grid.SetCell(1, 2, QString());
    grid.SetCell(1, 3, QStringLiteral("7"));
    QString message;
    // A result of -1 means the scan ended at the blank in row 2 without error. The "7" in row 3 is
    // never read, so index 3 stays 0.
    EXPECT_EQ(session->ReadStandardConcentrations(&message), -1);
    const TStdConcData& concentrations = session->Data().GetStandardConcentrations();
    EXPECT_FLOAT_EQ(concentrations[0], 5.5f);
    EXPECT_FLOAT_EQ(concentrations[1], 1.25f);
    EXPECT_FLOAT_EQ(concentrations[3], 0.0f) << "the scan ends at the blank";

    grid.SetCell(1, 0, QStringLiteral("3"));
    grid.SetCell(1, 1, QStringLiteral("abc"));
    grid.SetCell(1, 2, QStringLiteral("0.5"));
    // The result 1 is the row of "abc". Row 0 is taken as 3, while index 2 keeps its earlier 0.25
    // instead of the 0.5 that follows the bad text.
    EXPECT_EQ(session->ReadStandardConcentrations(&message), 1);
    EXPECT_EQ(message, QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_FLOAT_EQ(concentrations[0], 3.0f) << "the rows before stay taken";
    EXPECT_FLOAT_EQ(concentrations[2], 0.25f);
}

}
