// The run on screen without a window.
#include "SessionTestSupport.h"
#include "BlockCounters.h"
#include "CalcCurveFixture.h"
#include "CatalogueGetters.h"
#include "FormatEditing.h"
#include "KTCellBlockBase.h"
#include "MemoryRegistryStore.h"
#include "PlateEntry.h"
#include "RunSession.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

class RunSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUpSessionTestEnvironment();
    }
    void TearDown() override { SystemLocale::clearOverride(); }

    // A pasted plate in the default layout, as the raw data commands leave it.
    static void PasteDefaultPlate(RunSession& session)
    {
        QStringList lines;
        for (int row = 0; row < 8; ++row) {
            QStringList values;
            for (int col = 0; col < 12; ++col)
                values.append(QStringLiteral("0.%1").arg(100 + row * 12 + col));
            lines.append(values.join(QLatin1Char('\t')));
        }
        ASSERT_TRUE(session.Data().LoadFromClipboardText(lines.join(QLatin1Char('\n'))));
        QStringList columns;
        QStringList rows;
        session.Data().LayOutBlocks(false, QString(), columns, rows);
        session.Data().CopyRawDataToGrid(session.PlateGrid());
    }
};

TEST_F(RunSessionTest, StartsWithTheWindowsGridSizesAndNoResults)
{
    RunSession session;
    EXPECT_EQ(session.PlateGrid().ColCount(), 13);
    EXPECT_EQ(session.PlateGrid().RowCount(), 9);
    EXPECT_EQ(session.PlateNotes().ColCount(), 13);
    EXPECT_EQ(session.StandardsTable().ColCount(), 5);
    EXPECT_EQ(session.StandardConcentrations().ColCount(), 2);
    EXPECT_EQ(session.SubjectResults().ColCount(), 5);
    EXPECT_EQ(session.DataSaved, 1);
    EXPECT_EQ(session.RunValid, 0);
    EXPECT_FALSE(session.ResultsCleared);
    EXPECT_EQ(session.CurveCount, 4);
    const CommandStates states = session.Commands();
    EXPECT_TRUE(states.Paste);
    EXPECT_TRUE(states.DefaultFormat);
    EXPECT_FALSE(states.Calculate);
    EXPECT_FALSE(states.Print);
    EXPECT_FALSE(states.SaveAs);
}

// What a calculation left behind goes; the run's own texts go only with
// clearData; the standard concentrations are laid again from the data set.
TEST_F(RunSessionTest, ClearResultsEmptiesWhatItShouldAndKeepsTheRest)
{
    for (const bool clearData : {false, true}) {
        SCOPED_TRACE(clearData ? "clearData" : "results only");
        RunSession session;
        PasteDefaultPlate(session);
        ASSERT_GT(session.Data().Samples().Count(), 0);
        session.SetDetails({QDate(2026, 12, 1), QStringLiteral("R17"), QStringLiteral("KB4471"), QStringLiteral("AN")});
        session.StandardsTable().SetCell(2, 1, QStringLiteral("0.612"));
        session.SubjectResults().SetCell(1, 1, QStringLiteral("POSITIVE"));
        session.Verdict = QStringLiteral("Valid ELISA test run.");
        session.DataSaved = 0;
        session.RunValid = 1;
        session.ResultsShown = true;
        SetSampleNamePrefix(QStringLiteral("Lab"));
        IncSampleCounter();
        QSignalSpy state(&session, &RunSession::StateChanged);
        QSignalSpy results(&session, &RunSession::ResultsChanged);

        session.ClearResults(false, clearData);

        EXPECT_EQ(session.Data().Samples().Count(), 0);
        EXPECT_EQ(session.Data().Standards().Count(), 0);
        EXPECT_TRUE(session.SubjectResults().Cell(1, 1).isEmpty());
        EXPECT_EQ(session.StandardsTable().Cell(2, 1).isEmpty(), clearData);
        EXPECT_EQ(session.StandardsTable().Cell(1, 1), QStringLiteral("4.00"));
        EXPECT_EQ(session.Details().RunNumber.isEmpty(), clearData);
        EXPECT_EQ(session.Details().Operator, QStringLiteral("AN"));
        EXPECT_EQ(session.Verdict.isEmpty(), clearData);
        EXPECT_EQ(GetSampleNamePrefix() == TxtID(), clearData);
        EXPECT_EQ(SampleCounter(), 1);
        EXPECT_EQ(session.DataSaved, 1);
        EXPECT_EQ(session.RunValid, 0);
        EXPECT_TRUE(session.ResultsCleared);
        EXPECT_FALSE(session.Commands().Print);
        EXPECT_GE(state.count(), 1);
        EXPECT_GE(results.count(), 1);
        // The 4-point curve's concentrations with their labels.
        ASSERT_EQ(session.StandardConcentrations().RowCount(), 4);
        EXPECT_EQ(session.StandardConcentrations().Cell(1, 0), QStringLiteral("4.00"));
        EXPECT_EQ(session.StandardConcentrations().Cell(1, 3), QStringLiteral("0.00"));
        EXPECT_FALSE(session.StandardConcentrations().Cell(0, 0).isEmpty());
        SetSampleNamePrefix(QString());
    }
}

TEST_F(RunSessionTest, RunDetailsAreReportedOnlyWhenTheyChange)
{
    RunSession session;
    QSignalSpy changed(&session, &RunSession::RunDetailsChanged);
    const RunDetails details{QDate(2026, 12, 13), QStringLiteral("R1"), QStringLiteral("K"), QStringLiteral("O")};
    session.SetDetails(details);
    session.SetDetails(details);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(session.Details(), details);
}

// The commands that need results follow the session's state, in one place.
TEST_F(RunSessionTest, CommandStatesFollowTheRunsState)
{
    RunSession session;
    session.ResultsShown = true;
    session.CalculateAllowed = true;
    session.PreviousFormatAvailable = true;
    const CommandStates states = session.Commands();
    EXPECT_TRUE(states.Print && states.ResultsExport && states.RawDataExport && states.SaveAs);
    EXPECT_TRUE(states.Calculate);
    EXPECT_TRUE(states.PreviousFormat);
    SetBlockLabelMode(0);
    EXPECT_FALSE(session.Commands().ViewNames);
    SetBlockLabelMode(1);
    EXPECT_TRUE(session.Commands().ViewNames);
}

TEST_F(RunSessionTest, CriteriaTypeReachesTheDataSet)
{
    RunSession session;
    QSignalSpy state(&session, &RunSession::StateChanged);
    session.SetCriteriaType(1);
    EXPECT_EQ(session.Data().CriteriaType(), 1);
    EXPECT_EQ(state.count(), 1);
}


// ---- Results and the run they were calculated for ----

// The fixture's plate in the default layout without the subject at well
// 12/5 (a free well to move to), calculated.
class CalculatedRun : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        PastePlate(*session, CalcCurveFixture::PlateText());
        ASSERT_TRUE(session->LoadFormatFile(session->DefaultFormatPath, false, false));
        ASSERT_TRUE(session->Format().DeleteBlock(session->Data().FindBlockAt({12, 5})));
        session->CalcCurve();
        ASSERT_TRUE(OutputsAllowed());
    }

    bool OutputsAllowed() const
    {
        const CommandStates states = session->Commands();
        EXPECT_EQ(states.Print, states.ResultsExport);
        EXPECT_EQ(states.Print, states.RawDataExport);
        return states.Print;
    }
    KTCellBlockBase& FirstSubject() { return *session->Data().Samples().GetItem(0); }
};

struct RunChange
{
    const char* Name;
    std::function<void(RunSession&, KTCellBlockBase& subject)> Make;
};

// Every change of the format or the data after Calc Curve: the results stay
// on screen, but nothing is printed or exported from them until Calc Curve
// has run again; saving goes on as before.
TEST_F(CalculatedRun, ChangedFormatOrDataOutdatesTheResultsUntilCalculatedAgain)
{
    const std::vector<RunChange> changes = {
        {"a subject deleted", [](RunSession& s, KTCellBlockBase& subject) { s.Format().DeleteBlock(&subject); }},
        {"a well moved", [](RunSession& s, KTCellBlockBase& subject) {
             ASSERT_TRUE(s.Format().MoveWell(subject.GetPoints().front(), {12, 5}).isEmpty());
         }},
        {"a subject renamed",
         [](RunSession& s, KTCellBlockBase& subject) { s.Format().RenameBlock(subject, QStringLiteral("Lab 7")); }},
        {"the top standard's concentration changed", [](RunSession& s, KTCellBlockBase&) {
             s.StandardConcentrations().SetCell(1, 0, QStringLiteral("5.00"));
             ASSERT_EQ(s.ReadStandardConcentrations(nullptr), -1);
         }},
        {"typing started", [](RunSession& s, KTCellBlockBase&) { BeginManualEntry(s); }},
        {"the format cleared", [](RunSession& s, KTCellBlockBase&) { s.Format().ClearFormat(); }},
    };
    for (const RunChange& change : changes) {
        SCOPED_TRACE(change.Name);
        TearDown();
        SetUp();
        const QStringList shown = {session->SubjectResults().Cell(0, 1), session->Verdict, session->SlopeText};
        const bool savable = session->Commands().SaveAs;
        QSignalSpy state(session.get(), &RunSession::StateChanged);

        change.Make(*session, FirstSubject());

        EXPECT_FALSE(OutputsAllowed());
        EXPECT_GE(state.count(), 1);
        // The pages may go on showing the former results.
        EXPECT_EQ(shown, (QStringList{session->SubjectResults().Cell(0, 1), session->Verdict, session->SlopeText}));
        if (session->Data().Samples().Count() > 0) {
            EXPECT_EQ(session->Commands().SaveAs, savable);
        }
        if (session->CanCalculate()) {
            session->CalcCurve();
            EXPECT_TRUE(OutputsAllowed());
        }
    }
}

// What changes neither the format nor the data leaves the results current.
TEST_F(CalculatedRun, ViewsAndRunDetailsLeaveTheResultsCurrent)
{
    session->SetCriteriaType(2);
    session->SetDetails({QDate(2026, 12, 5), QStringLiteral("R18"), QStringLiteral("KB"), QStringLiteral("AN")});
    EXPECT_EQ(session->ReadStandardConcentrations(nullptr), -1);
    session->ComposeResultFootnote();
    // The name dialog confirmed with the name it showed.
    session->Format().RenameBlock(FirstSubject(), FirstSubject().GetName() + QLatin1Char(' '));
    EXPECT_TRUE(OutputsAllowed());
}


// ---- Default Format and the plate's data ----

using DefaultFormatOnData = SessionFixture;

// The four-tube default layout needs 7 columns of data; the data set's test
// of Default Format counts the 6 of the three-tube one. Fewer than 6 turn
// Default Format off; whenever the layout cannot be laid on the data, the
// command says why as for any format wider than the data, and changes
// nothing.
TEST_F(DefaultFormatOnData, NarrowDataTurnItOffOrItSaysWhy)
{
    struct Case
    {
        int Columns;
        bool Enabled;
        bool Laid;
    };
    for (const Case& test : {Case{5, false, false}, Case{6, true, false}, Case{7, true, true}, Case{12, true, true}}) {
        SCOPED_TRACE(test.Columns);
        TearDown();
        SetUp();
        Errors.clear();
        PastePlate(*session, ReaderPlateText(8, test.Columns));
        EXPECT_EQ(session->Commands().DefaultFormat, test.Enabled);

        ASSERT_TRUE(session->ChooseFormat());
        EXPECT_EQ(session->LoadFormatFile(session->DefaultFormatPath, false, false), test.Laid);

        EXPECT_EQ(session->Data().Samples().Count() > 0, test.Laid);
        EXPECT_EQ(Errors, test.Laid ? QStringList() : QStringList{TxtTheFormatSelectedContainsMore()});
        EXPECT_EQ(session->Commands().DefaultFormat, test.Enabled && !test.Laid);
    }
}

}
