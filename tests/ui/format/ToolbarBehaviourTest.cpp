/*
 * Exercises the manual format toolbar: its standard and sample tiles, the orientation radios that
 * decide which tiles are pressed, enabled and chosen, the Assigning lock, the Complete, Cancel and
 * Clear All buttons, the subject ID edit and the curve options. The fixture builds and shows a
 * fresh toolbar in SetUp and destroys it before the base TearDown resets the shared settings;
 * MakeToolbar rebuilds it when a test changes a setting or supplies a ManualFormatHost. Tiles are
 * read as panels of the current list for their Down and Enabled state, and clicked as widgets of
 * the current mode's strip.
 */
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "FormatTestSupport.h"
#include "KTCellBlockRectCombined.h"
#include "TBRBlockPanelList.h"
#include "TfrmManulFormatToolbar.h"
#include "TileStrip.h"
#include "TileWidget.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class Toolbar : public FormatTest
{
protected:
    void SetUp() override
    {
        FormatTest::SetUp();
        // Starts from a default-built ManualFormatHost.
        MakeToolbar({});
    }
    void TearDown() override
    {
        // The toolbar is destroyed before the base TearDown clears the presenters and settings.
        toolbar.reset();
        FormatTest::TearDown();
    }

    void MakeToolbar(ManualFormatHost host)
    {
        // The old toolbar is destroyed before the new one is created, so two never exist at once.
        toolbar.reset();
        toolbar = TfrmManulFormatToolbar::Create(std::move(host));
        toolbar->show();
        // Processing events lets the shown toolbar lay out its strips before tests click them.
        QCoreApplication::processEvents();
    }

    TBRBlockPanelList& Current() { return *toolbar->GetCurrentPanelList(); }
    // A panel object of the list, not the strip's widget; Down and Enabled are read here.
    TBaseSelectBlockPanel* Tile(int i) { return Current().GetPanel(i); }
    // The strip of the current mode.
    TileStrip& Strip() { return toolbar->IsStandardsMode() ? *toolbar->pnlBoxLayoutStd : *toolbar->pnlBoxLayoutSample; }
    // A click on tile i as the user gives it.
    void ClickTile(int i) { QTest::mouseClick(Strip().Tile(i), Qt::LeftButton); }

    // The indexes (from 0) of the pressed tiles of the current list.
    QList<int> DownTiles()
    {
        QList<int> down;
        for (int i = 0; i < Current().Count(); ++i) {
            if (Tile(i)->Down())
                down.append(i);
        }
        return down;
    }
    // True when every tile of the current list has the given enabled state; an empty list gives
    // true.
    bool AllEnabled(bool enabled)
    {
        for (int i = 0; i < Current().Count(); ++i) {
            if (Tile(i)->Enabled() != enabled)
                return false;
        }
        return true;
    }

    std::unique_ptr<TfrmManulFormatToolbar> toolbar;
};

// ---- Orientation and tiles ----

TEST_F(Toolbar, FixedOrientationsPressAndDisableEveryTile)
{
    // A new toolbar starts vertical with its four tiles all pressed and disabled.
    EXPECT_TRUE(toolbar->IsVerticalOrientation());
    EXPECT_EQ(DownTiles(), QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(AllEnabled(false));
    // A disabled tile takes no click.
    ClickTile(1);
    EXPECT_EQ(DownTiles(), QList<int>({0, 1, 2, 3}));
    // No tile counts as chosen in a fixed orientation.
    EXPECT_EQ(toolbar->SelectedTile(), nullptr);

    toolbar->rbHorizontalO->click();
    EXPECT_EQ(DownTiles(), QList<int>({0, 1, 2, 3}));
    EXPECT_TRUE(AllEnabled(false));
}

TEST_F(Toolbar, RandomOrientationKeepsAtMostOneTileChosen)
{
    // Random orientation enables every tile and chooses the first.
    toolbar->rbRandomO->click();
    EXPECT_EQ(toolbar->SelectedTile(), Tile(0));
    EXPECT_EQ(DownTiles(), QList<int>({0}));
    EXPECT_TRUE(AllEnabled(true));

    // Choosing another tile moves the choice, and only that tile stays pressed.
    ClickTile(2);
    EXPECT_EQ(toolbar->SelectedTile(), Tile(2));
    EXPECT_EQ(DownTiles(), QList<int>({2}));

    // The chosen tile clicked again: none is chosen.
    ClickTile(2);
    EXPECT_EQ(toolbar->SelectedTile(), nullptr);
    EXPECT_EQ(DownTiles(), QList<int>());

    // With none chosen, a click chooses again.
    ClickTile(3);
    EXPECT_EQ(toolbar->SelectedTile(), Tile(3));
    EXPECT_EQ(DownTiles(), QList<int>({3}));
}

TEST_F(Toolbar, NoStandardChosenRefusesAStandardBlockWithItsMessage)
{
    QString message = QStringLiteral("stale");
    // A vertical layout may place a standard block, and the message is cleared to empty.
    EXPECT_TRUE(toolbar->CanPlaceBlock(&message));
    EXPECT_EQ(message, QString());

    toolbar->rbRandomO->click();
    EXPECT_TRUE(toolbar->CanPlaceBlock(&message));
    // Tile 0 was chosen by the random orientation, so this click unchooses it and leaves none.
    ClickTile(0);
    EXPECT_FALSE(toolbar->CanPlaceBlock(&message));
    EXPECT_EQ(message, QStringLiteral("Please select a standard from the format toolbar before proceeding."));
}

TEST_F(Toolbar, NoSampleChosenRefusesASampleBlock)
{
    toolbar->rbSubjectSamples->click();
    QString message;
    EXPECT_TRUE(toolbar->CanPlaceSampleBlock(&message));
    toolbar->rbRandomO->click();
    EXPECT_TRUE(toolbar->CanPlaceSampleBlock(&message));
    // As with standards, tile 0 was chosen by random orientation and this click unchooses it.
    ClickTile(0);
    // Without a tile the sample block would have none for its first well.
    EXPECT_FALSE(toolbar->CanPlaceSampleBlock(&message));
    EXPECT_EQ(message, QStringLiteral("Please select a sample from the format toolbar before proceeding."));
}

// The refusal of a sample block follows the language; the standards' refusal
// is the same English text in every language.
TEST_F(Toolbar, NoTileChosenIsSaidInTheLanguageInUse)
{
    const struct
    {
        const char* locale;
        QString sample;
    } cases[] = {
        {"LOCALE_GERMAN", QStringLiteral(u"Bitte wählen Sie in der Symbolleiste für die Formatierung eine Probe "
                                         u"aus, bevor Sie fortfahren.")},
        {"LOCALE_GREEK", QStringLiteral(u"Επιλέξτε ένα δείγμα από τη γραμμή εργαλείων διάταξης πριν συνεχίσετε.")},
    };
    // Each locale is loaded before MakeToolbar, so the new toolbar is built in that language.
    for (const auto& c : cases) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.locale));
        MakeToolbar({});
        QString message;
        toolbar->rbRandomO->click();
        ClickTile(0);
        EXPECT_FALSE(toolbar->CanPlaceBlock(&message));
        EXPECT_EQ(message, QStringLiteral("Please select a standard from the format toolbar before proceeding."));
        toolbar->rbSubjectSamples->click();
        toolbar->rbRandomO->click();
        // Samples mode and random again choose the first sample tile, which this click unchooses.
        ClickTile(0);
        EXPECT_FALSE(toolbar->CanPlaceSampleBlock(&message));
        EXPECT_EQ(message, c.sample) << c.locale;
    }
}

TEST_F(Toolbar, SelectNextAvailablePanelChoosesTheFirstTileTheBlockLacks)
{
    toolbar->rbSubjectSamples->click();
    toolbar->rbRandomO->click();
    KTCellBlockRectCombined block;
    // The block already holds tiles 0 and 2, so the first tile it lacks is tile 1.
    block.AddPointEx({1, 1}, *Tile(0));
    block.AddPointEx({2, 1}, *Tile(2));

    EXPECT_TRUE(toolbar->SelectNextAvailablePanel(&block));
    EXPECT_EQ(toolbar->SelectedTile(), Tile(1));
    EXPECT_EQ(DownTiles(), QList<int>({1}));

    block.AddPointEx({3, 1}, *Tile(1));
    EXPECT_TRUE(toolbar->SelectNextAvailablePanel(&block));
    EXPECT_EQ(toolbar->SelectedTile(), Tile(3));

    block.AddPointEx({4, 1}, *Tile(3));
    // With all four tiles in the block there is none left, and the call returns false.
    EXPECT_FALSE(toolbar->SelectNextAvailablePanel(&block));

    // Without a block: the first tile, even when it is the chosen one already.
    EXPECT_TRUE(toolbar->SelectNextAvailablePanel(nullptr));
    EXPECT_EQ(toolbar->SelectedTile(), Tile(0));
    EXPECT_TRUE(toolbar->SelectNextAvailablePanel(nullptr));
    EXPECT_EQ(toolbar->SelectedTile(), Tile(0));
    EXPECT_EQ(DownTiles(), QList<int>({0}));
}

TEST_F(Toolbar, RebuiltStandardsLeaveNoStaleTile)
{
    toolbar->rbRandomO->click();
    // Tile 2 is chosen before the list is rebuilt with eight standards.
    ClickTile(2);
    TStdPanel::SetBlockList(1);
    toolbar->CreateAndDrawStandardBoxes();
    toolbar->ShowStandardsLayout();
    // The choice starts again on the new tiles.
    EXPECT_EQ(toolbar->SelectedTile(), GetStdPanelList()->GetPanel(0));
    EXPECT_EQ(DownTiles(), QList<int>({0}));
    // Block list 1 gives eight standard tiles.
    EXPECT_EQ(toolbar->GetStandardTileCount(), 8);
}

// A paste or New Test sets the data set's curve type, which makes the
// standards list anew without a word to the toolbar: the tiles shown and
// clicked are still the list's own.
TEST_F(Toolbar, StandardsListMadeAnewBehindTheToolbarStillTakesTheUsersChoice)
{
    toolbar->rbRandomO->click();
    // Switching 0, 1, 0 rebuilds in both directions; each time the strip must match the new list's
    // size.
    for (const int curveType : {0, 1, 0}) {
        SCOPED_TRACE(curveType);
        TStdPanel::SetBlockList(curveType);
        // ASSERT, because the clicks below index into the strip.
        ASSERT_EQ(Strip().TileCount(), GetStdPanelList()->Count());
        // The choice starts again at the first tile of the new list.
        EXPECT_EQ(toolbar->SelectedTile(), Tile(0));
        EXPECT_EQ(DownTiles(), QList<int>({0}));
        EXPECT_TRUE(AllEnabled(true));

        ClickTile(1);
        EXPECT_EQ(toolbar->SelectedTile(), Tile(1));
        EXPECT_EQ(DownTiles(), QList<int>({1}));
        // The chosen tile clicked again: none is chosen, and a block is
        // refused with the message.
        ClickTile(1);
        EXPECT_EQ(toolbar->SelectedTile(), nullptr);
        EXPECT_EQ(DownTiles(), QList<int>());
        QString message;
        EXPECT_FALSE(toolbar->CanPlaceBlock(&message));
        EXPECT_EQ(message, TxtPleaseSelectAStandardFrom());
    }

    // A fixed orientation gives the new tiles its state too.
    toolbar->rbVerticalO->click();
    TStdPanel::SetBlockList(1);
    // Eight tiles now, all pressed and disabled, and the toolbar takes its eight-standards height.
    EXPECT_EQ(DownTiles(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(AllEnabled(false));
    EXPECT_EQ(toolbar->height(), TfrmManulFormatToolbar::kEightStandardsHeight);

    // A random block being placed goes on with the tile chosen for it.
    toolbar->rbRandomO->click();
    ClickTile(2);
    toolbar->SetAssigning(true);
    // While assigning, a rebuilt list keeps tile 2 chosen instead of going back to tile 0.
    TStdPanel::SetBlockList(1);
    EXPECT_EQ(toolbar->SelectedTile(), Tile(2));
    EXPECT_EQ(DownTiles(), QList<int>({2}));
    EXPECT_TRUE(AllEnabled(true));
    toolbar->SetAssigning(false);
}

TEST_F(Toolbar, ThreeTubeSetIsHorizontalUntilTheUserChoosesAnOrientation)
{
    // The toolbar is rebuilt after the change so the new one is made with CriteriaFixed 0.
    GetConfigManager()->CriteriaFixed = 0;
    MakeToolbar({});
    toolbar->rbSubjectSamples->click();
    toolbar->rbVialon3Sample->click();
    // The three-tube sample set turns horizontal on its own, and that is not recorded as the
    // user's orientation.
    EXPECT_TRUE(toolbar->IsHorizontalOrientation());
    EXPECT_EQ(toolbar->UserSampleOrientation(), nullptr);
    toolbar->rbVialonTwoSample->click();
    // The two-tube set goes back to vertical.
    EXPECT_TRUE(toolbar->IsVerticalOrientation());

    toolbar->rbRandomO->click();
    // An orientation the user clicks is recorded and kept across the set change: three-tube stays
    // random with its first tile chosen.
    EXPECT_EQ(toolbar->UserSampleOrientation(), toolbar->rbRandomO);
    toolbar->rbVialon3Sample->click();
    EXPECT_TRUE(toolbar->IsRandomOrientation());
    EXPECT_EQ(toolbar->SelectedTile(), GetThreeTubePanelList()->GetPanel(0));

    // Clear All in samples mode forgets the user's choice.
    toolbar->btnClearAll->click();
    EXPECT_EQ(toolbar->UserSampleOrientation(), nullptr);
    EXPECT_TRUE(toolbar->IsVerticalOrientation());
}

// ---- Assigning, Complete, Cancel, Clear All ----

TEST_F(Toolbar, AssigningLocksTheOptionsAndRefusesComplete)
{
    int completes = 0;
    // OnComplete gets the sender and an allow flag; counting its calls shows whether Complete
    // reached it.
    toolbar->OnComplete = [&](QObject*, bool&) { ++completes; };
    toolbar->rbRandomO->click();
    toolbar->SetAssigning(true);
    EXPECT_TRUE(toolbar->Assigning());
    EXPECT_TRUE(toolbar->IsRandomOrientation());
    // Every option group and Clear All are disabled while assigning.
    for (QWidget* locked : {static_cast<QWidget*>(toolbar->grpOrientation), static_cast<QWidget*>(toolbar->grpSampleType),
                            static_cast<QWidget*>(toolbar->grpItemToAssign), static_cast<QWidget*>(toolbar->btnClearAll)})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName();

    // Complete while assigning shows one message, calls no handler and leaves the toolbar open.
    toolbar->btnComplete->click();
    EXPECT_EQ(Errors(), QStringList({TxtAssigningTheStandardSampleIs()}));
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(toolbar->isVisible());

    toolbar->SetAssigning(false);
    EXPECT_TRUE(toolbar->grpOrientation->isEnabled());
    EXPECT_TRUE(toolbar->btnClearAll->isEnabled());
}

TEST_F(Toolbar, CompleteAndCancelCloseOnlyWhenAllowed)
{
    struct Case
    {
        const char* Button;
        bool HandlerAllows;
        bool CloseAllows;
        bool Closes;
    };
    // The toolbar closes only when both the button's handler and OnClose allow it; either one
    // refusing keeps it visible.
    const Case cases[] = {
        {"btnComplete", true, true, true},  {"btnComplete", false, true, false}, {"btnComplete", true, false, false},
        {"btnCancel", true, true, true},    {"btnCancel", false, true, false},   {"btnCancel", true, false, false},
    };
    for (const Case& c : cases) {
        // A fresh toolbar each case, since a closed one stays hidden.
        MakeToolbar({});
        QObject* sender = nullptr;
        auto handler = [&](QObject* from, bool& allow) {
            sender = from;
            // allow is true on entry, so a handler that leaves it alone lets the close go on.
            EXPECT_TRUE(allow);
            allow = c.HandlerAllows;
        };
        toolbar->OnComplete = handler;
        toolbar->OnCancel = handler;
        toolbar->OnClose = [&](QObject*, bool& allow) { allow = c.CloseAllows; };
        toolbar->findChild<QPushButton*>(QString::fromLatin1(c.Button))->click();
        EXPECT_EQ(sender, toolbar.get()) << c.Button;
        EXPECT_EQ(toolbar->isVisible(), !c.Closes) << c.Button << c.HandlerAllows << c.CloseAllows;
    }
}

TEST_F(Toolbar, WithoutHandlersCompleteCloses)
{
    // With no OnComplete or OnClose set, Complete closes the toolbar.
    toolbar->btnComplete->click();
    EXPECT_FALSE(toolbar->isVisible());
}

TEST_F(Toolbar, ClearAllReportsAndResetsTheModesChoices)
{
    QObject* sender = nullptr;
    toolbar->OnClearAll = [&](QObject* from) { sender = from; };
    toolbar->rbRandomO->click();
    // Clear All calls OnClearAll with the toolbar, then puts orientation back to vertical and the
    // standards count to two.
    toolbar->btnClearAll->click();
    EXPECT_EQ(sender, toolbar.get());
    EXPECT_TRUE(toolbar->IsVerticalOrientation());
    EXPECT_TRUE(toolbar->rbTwoStandards->isChecked());
    EXPECT_EQ(toolbar->GetNumberOfStandards(), 2);
}

TEST_F(Toolbar, ResetGoesBackToStandardsVertical)
{
    toolbar->rbSubjectSamples->click();
    toolbar->rbRandomO->click();
    toolbar->SetAssigning(true);
    // From samples mode, random and assigning, ResetToolbar returns to standards, vertical and
    // unlocked, at height 440.
    toolbar->ResetToolbar();
    EXPECT_TRUE(toolbar->IsStandardsMode());
    EXPECT_TRUE(toolbar->IsVerticalOrientation());
    EXPECT_FALSE(toolbar->Assigning());
    EXPECT_TRUE(toolbar->grpOrientation->isEnabled());
    EXPECT_TRUE(toolbar->grpItemToAssign->isEnabled());
    EXPECT_EQ(toolbar->height(), 440);
}

// The tiles outlive the toolbar: a standards list made anew afterwards
// reaches no toolbar that is gone (the toolbar's watch ended with it, and
// the watches of others stay), and its tiles take clicks on their own.
TEST_F(Toolbar, DestroyedToolbarLeavesTheTilesWorkingAndTheListUnwatched)
{
    int othersTold = 0;
    // A second watcher whose id is kept for removal.
    const int other = WatchStdPanelList([&othersTold] { ++othersTold; });
    const int watching = StdPanelListWatchCount();
    toolbar.reset();
    // Destroying the toolbar drops exactly its own watch.
    EXPECT_EQ(StdPanelListWatchCount(), watching - 1);

    TStdPanel::SetBlockList(1);
    // The rebuild reaches the remaining watcher once.
    EXPECT_EQ(othersTold, 1);
    // Removed here, since its callback refers to this test's local counter.
    UnwatchStdPanelList(other);
    TBaseSelectBlockPanel* standard = GetStdPanelList()->GetPanel(0);
    ASSERT_EQ(GetStdPanelList()->Count(), 8);
    EXPECT_FALSE(standard->Down());
    // The panel takes a click with no toolbar at all, turning Down true.
    standard->Click();
    EXPECT_TRUE(standard->Down());
}

TEST_F(Toolbar, ClosingDownWithAnEditFocusedRunsNoHandler)
{
    toolbar->rbOther->setChecked(true);
    toolbar->txtOtherStandardsNo->setText(QStringLiteral("30"));
    toolbar->txtOtherStandardsNo->setFocus();
    // 30 is above the maximum of 24, for which the count's exit check reports a message, so an
    // empty list shows that destruction did not run it.
    toolbar.reset();
    EXPECT_EQ(Errors(), QStringList());
}

// ---- Subject ID ----

TEST_F(Toolbar, SubjectIdFollowsTheCounterAndRefusesIllegalCharacters)
{
    toolbar->rbSubjectSamples->click();
    // Samples mode starts the ID at "ID 1" from the reset counter.
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("ID 1"));
    toolbar->txtSubjectID->setFocus();
    toolbar->txtSubjectID->end(false);
    // '>' and '^' are each refused with a message; only 7 is kept, giving "ID 17".
    QTest::keyClicks(toolbar->txtSubjectID, QStringLiteral(">^7"));
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("ID 17"));
    EXPECT_EQ(Errors(), QStringList({TxtIllegalCharacter(), TxtIllegalCharacter()}));

    toolbar->SetSubjectIDText(QStringLiteral("Pat 9"));
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("Pat 9"));
}

// The Subject ID takes no more than the name dialog does (15 characters):
// a longer text typed or pasted is refused with the message, not cut; a
// longer name the program offers (a long prefix) is shown whole.
TEST_F(Toolbar, SubjectIdTakesAtMostFifteenCharacters)
{
    toolbar->rbSubjectSamples->click();
    QLineEdit& edit = *toolbar->txtSubjectID;
    edit.setFocus();
    edit.selectAll();
    // Typing sixteen letters over a selection keeps the first fifteen and refuses the sixteenth
    // with one message.
    QTest::keyClicks(&edit, QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(Errors(), QStringList({TxtASubjectIDMustHave()}));

    ClearErrors();
    edit.selectAll();
    // Forty characters pasted are refused whole, and the previous fifteen stay.
    QGuiApplication::clipboard()->setText(QString(40, QLatin1Char('x')));
    edit.paste();
    EXPECT_EQ(toolbar->GetSubjectIDText(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(Errors(), QStringList({TxtASubjectIDMustHave()}));

    // Sixteen characters set by the program are shown whole.
    const QString offered = QStringLiteral("ABCDEFGHIJKLM 10");
    toolbar->SetSubjectIDText(offered);
    EXPECT_EQ(toolbar->GetSubjectIDText(), offered);
}

// ---- Replicate count and standard curve (not offered by the layouts) ----

TEST_F(Toolbar, ReplicateCountAboveTheMaximumIsReplaced)
{
    toolbar->rbOther->setChecked(true);
    toolbar->txtOtherStandardsNo->setText(QStringLiteral("25"));
    // 25 is past the maximum of 24; the exit handler, called as leaving the edit would, reports it
    // and sets the count to 24.
    toolbar->txtOtherStandardsNoExit();
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("You have exceeded the maximum number of standards. "
                                                    "The maximum is 24")}));
    EXPECT_EQ(toolbar->GetNumberOfStandards(), 24);
}

TEST_F(Toolbar, CurveRadiosAskTheMainWindow)
{
    int hostCurve = 0;
    bool hasStandards = true;
    QList<int> curveTypes;
    QList<double> concentrations;
    // The host gives the toolbar the main window's state (standard blocks present, curve type 0,
    // top concentration 4) and records the curve types and concentrations the toolbar sends.
    ManualFormatHost host;
    host.HasStandardBlocks = [&] { return hasStandards; };
    host.CheckedCurveType = [&] { return hostCurve; };
    host.SetCurveType = [&](int type) { curveTypes.append(type); };
    host.TopStandardConc = [] { return 4.0; };
    host.SetTopStandardConc = [&](double value) { concentrations.append(value); };
    MakeToolbar(host);

    // These are read when the toolbar is made: S1 shows 4, and curve type 0 checks the 4-point
    // curve.
    EXPECT_EQ(toolbar->txtS1->text(), QStringLiteral("4"));
    EXPECT_TRUE(toolbar->rb4PointCurve->isChecked());
    toolbar->UpdateCurveTypeEnabled();
    EXPECT_TRUE(toolbar->rb4PointCurve->isEnabled());
    // While standard blocks exist the 8-point curve is disabled; without them it is enabled.
    EXPECT_FALSE(toolbar->rb8PointCurve->isEnabled());
    hasStandards = false;
    toolbar->UpdateCurveTypeEnabled();
    EXPECT_TRUE(toolbar->rb8PointCurve->isEnabled());

    // Choosing 8-point sends curve type 1, clears S1, disables Complete and asks for a new S1
    // value.
    toolbar->rb8PointCurve->click();
    EXPECT_EQ(curveTypes, QList<int>({1}));
    EXPECT_FALSE(toolbar->btnComplete->isEnabled());
    EXPECT_EQ(toolbar->txtS1->text(), QString());
    EXPECT_EQ(Errors(), QStringList({QStringLiteral("Please enter a new value for standard S1.")}));

    toolbar->txtS1->setText(QStringLiteral("8"));
    // Leaving S1 with 8 sends 8.0 to the host and enables Complete again.
    toolbar->txtS1Exit();
    EXPECT_EQ(concentrations, QList<double>({8.0}));
    EXPECT_TRUE(toolbar->btnComplete->isEnabled());
}

}
