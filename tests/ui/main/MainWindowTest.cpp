/*
 * Tests of the main window, with a new window made for each test by the MainWindow fixture. They
 * cover the commands and controls of an empty run, the working folders made when the window is
 * created, captions and the language hot keys, and how the pages mirror the RunSession behind the
 * window. They also cover page navigation with the run-details checks that can stop the user
 * leaving the first page, the layout of the run-details page, and the window's stored position and
 * tool windows. Most checks find controls by object name through Control<T> and read reported
 * messages through Errors(), so renaming a control or changing a catalogue text changes what these
 * tests see. Two parameterised suites run one test body over a table of HotKeyCase or VetoCase
 * rows.
 */
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "CatalogueTestSupport.h"
#include "ChartView.h"
#include "FolderLayout.h"
#include "PageControl.h"
#include "SystemLocale.h"
#include "RadioGroup.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "StandardsResultsPage.h"
#include "SubjectResultsPage.h"
#include "TBronticaCombinedData.h"
#include "TfrmManulFormatToolbar.h"
#include "UiRounding.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The settings group that holds the stored window position, under the keys named just below.
const QString kVersionGroup = TBronticaConfigManager::GetVersionKey();
// The position keys are the window's name with X or Y appended. The stored-position tests check
// that these keys are absent, or hold the moved coordinates as decimal text.
const QString kPositionX = QStringLiteral("frmMainCombinedOrrinPlusX");
const QString kPositionY = QStringLiteral("frmMainCombinedOrrinPlusY");

// Base fixture. TearDown resets the window before UiTest::TearDown, so the window's destruction,
// including any position it writes to the store, happens while the test support is still set up.
class MainWindow : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The window is made but not shown. Tests that need geometry, activation or keyboard focus
        // call show() themselves.
        form = TfrmMainCombinedOrrinPlus::Create();
    }
    void TearDown() override
    {
        form.reset();
        UiTest::TearDown();
    }

    // Owned by the fixture. Tests that must control how the window is made reset it and call
    // Create again, as the folder and stored-position tests do.
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
};

// The shown caption of a control that has one.
QString CaptionOf(TfrmMainCombinedOrrinPlus& form, QWidget* control)
{
    // Buttons, labels and group boxes are tried in that order. Any other widget is treated as a
    // page of the page control, and its tab text is returned.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return form.Pages()->tabText(form.Pages()->indexOf(control));
}

// ---- Set-up ----

TEST_F(MainWindow, StartsOnTheRunDetailsWithTheCommandsOfAnEmptyRun)
{
    // A new window opens on the run details page.
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
    // Each command button is paired with its expected enabled state. Commands that need a plate, a
    // format or results start disabled, while loading, pasting and format commands start enabled.
    const struct
    {
        QAbstractButton* Button;
        bool Enabled;
    } commands[] = {
        {Control<QPushButton>(*form, "newTestPb"), true},        {Control<QPushButton>(*form, "loadPb"), true},          {Control<QPushButton>(*form, "aboutPb"), true},
        {Control<QPushButton>(*form, "closepb"), true},          {Control<QPushButton>(*form, "pastePb"), true},         {Control<QPushButton>(*form, "btnManualDataEntry"), true},
        {Control<QPushButton>(*form, "defFormatPb"), true},      {Control<QPushButton>(*form, "btnManualFormat"), true}, {Control<QPushButton>(*form, "btnLoadFormat"), true},
        {Control<QPushButton>(*form, "btnSaveFormat"), true},    {Control<QPushButton>(*form, "viewTestCodesPb"), true}, {Control<QPushButton>(*form, "prevFormatPb"), false},
        {Control<QPushButton>(*form, "calcCurvePb"), false},     {Control<QPushButton>(*form, "printPb"), false},        {Control<QPushButton>(*form, "resultsExportPb"), false},
        {Control<QPushButton>(*form, "rawDataExportPb"), false}, {Control<QPushButton>(*form, "saveAsPb"), false},       {Control<QPushButton>(*form, "clearResultsPb"), false},
    };
    // The object name in the failure message shows which button went wrong.
    for (const auto& command : commands)
        EXPECT_EQ(command.Button->isEnabled(), command.Enabled) << command.Button->objectName().toStdString();
    EXPECT_TRUE(Control<QPushButton>(*form, "clearResultsPb")->isHidden());
    EXPECT_TRUE(Control<RadioGroup>(*form, "calcTypeRbGroup")->isHidden());
    // The calculation-type group is hidden, but its selected index is still expected to be 4.
    EXPECT_EQ(Control<RadioGroup>(*form, "calcTypeRbGroup")->itemIndex(), 4);
    EXPECT_TRUE(Control<StringGrid>(*form, "stdConcGd")->isHidden());
    EXPECT_TRUE(Control<QWidget>(*form, "pnlStandardCurveSelection")->isHidden());
    EXPECT_TRUE(Control<QLabel>(*form, "lblResultGridFootnote")->isHidden());
    EXPECT_EQ(form->GetRunDatePicker()->date(), QDate::currentDate());
    EXPECT_EQ(form->Session().DataSaved, 1);
    EXPECT_EQ(form->Session().RunValid, 0);
    // Minus one in both means the raw data page holds no last grid cell yet.
    EXPECT_EQ(form->RawData()->LastGridCol, -1);
    EXPECT_EQ(form->RawData()->LastGridRow, -1);
    // The 13 by 9 grid is one heading column and one heading row around 12 by 8 wells. The drawing
    // tests click wells in columns 1 to 12 and rows 1 to 8, and treat column 0 as a heading.
    EXPECT_EQ(Control<StringGrid>(*form, "rawDataGd")->colCount(), 13);
    EXPECT_EQ(Control<StringGrid>(*form, "rawDataGd")->rowCount(), 9);
    EXPECT_EQ(Control<StringGrid>(*form, "rawDataGd")->colWidth(5), 50);
    EXPECT_EQ(Control<StringGrid>(*form, "rawDataGd")->defaultRowHeight(), 38);
    // The subject names' column is laid out for its widest name.
    EXPECT_EQ(Control<StringGrid>(*form, "resultGd")->colWidth(0), form->SubjectResults()->ResultColumnWidth(0, QString()));
    // The format save dialog opens in the format folder with the tff extension. The run save
    // dialog opens in the save folder.
    EXPECT_EQ(form->FormatSaveDialog.InitialDir, GetFormatFolder());
    EXPECT_EQ(form->FormatSaveDialog.DefaultExt, QStringLiteral("tff"));
    EXPECT_EQ(form->SaveDialog1.InitialDir, GetSaveFolder());
}

TEST_F(MainWindow, FixesTheFourTubeCriteria)
{
    // The configuration fixes the criteria, with type 2. That is why the rbOrrinVialon radio
    // starts checked and the data set starts with criteria type 2.
    EXPECT_EQ(GetConfigManager()->CriteriaFixed, 1);
    EXPECT_EQ(GetConfigManager()->FixedCriteriaType, 2);
    EXPECT_TRUE(Control<QRadioButton>(*form, "rbOrrinVialon")->isChecked());
    EXPECT_EQ(form->Session().Data().CriteriaType(), 2);
    // A criteria radio passes its criteria type to the data set.
    Control<QRadioButton>(*form, "rb3Vialon")->click();
    EXPECT_EQ(form->Session().Data().CriteriaType(), 1);
    // The sample selection panel stays hidden whichever criteria radio is chosen.
    EXPECT_TRUE(Control<QWidget>(*form, "pnlSampleSelection")->isHidden());
    // The Tag property of each radio is the criteria type it passes on, 0, 1 or 2. The click above
    // gave type 1, which matches rb3Vialon's tag.
    EXPECT_EQ(Control<QRadioButton>(*form, "rb2Vialon")->property("Tag").toInt(), 0);
    EXPECT_EQ(Control<QRadioButton>(*form, "rb3Vialon")->property("Tag").toInt(), 1);
    EXPECT_EQ(Control<QRadioButton>(*form, "rbOrrinVialon")->property("Tag").toInt(), 2);
}

TEST_F(MainWindow, OwnerDrawnTabsOf150Pixels)
{
    // The tab bar paints its own tabs. Each of the four tabs is 150 pixels wide, whatever its
    // caption.
    PageTabBar* tabs = form->Pages()->pageTabBar();
    EXPECT_TRUE(tabs->isOwnerDraw());
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabRect(i).width(), 150) << i;
}

TEST_F(MainWindow, BarsInTheProgramsColours)
{
    // The three top line panels and the three bottom line panels, in matching pairs that share one
    // colour.
    const struct
    {
        QWidget* Bar;
        QColor Colour;
    } bars[] = {
        {form->pnlTopLine1, QColor(0xAF, 0xC8, 0xEF)},    {form->pnlBottomLine1, QColor(0xAF, 0xC8, 0xEF)},
        {form->pnlTopLine2, Qt::white},                    {form->pnlBottomLine2, Qt::white},
        {form->pnlTopLine3, QColor(0x50, 0x6E, 0xA6)},    {form->pnlBottomLine3, QColor(0x50, 0x6E, 0xA6)},
    };
    // autoFillBackground must be on, or the palette's Window colour set on a child widget is never
    // painted.
    for (const auto& bar : bars) {
        EXPECT_EQ(bar.Bar->palette().color(QPalette::Window), bar.Colour) << bar.Bar->objectName().toStdString();
        EXPECT_TRUE(bar.Bar->autoFillBackground());
    }
    EXPECT_EQ(Control<QLabel>(*form, "lblChartTitle")->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(Control<QLabel>(*form, "lblChartTitle")->text(), TxtCalculatedPlots());
    // The chart's title is exactly four spaces, not empty.
    EXPECT_EQ(form->StandardsResults()->Chart()->chart()->title(), QStringLiteral("    "));
}

// ---- Working folders ----

TEST_F(MainWindow, EachFolderThatCannotBeMadeIsReportedAndTheWindowIsMadeAllTheSame)
{
    // The fixture's window is destroyed first, so that the next window is made only after the base
    // folder is blocked.
    form.reset();
    // A file where the program's base folder should be.
    QDir().rmdir(GetBaseFolder());
    // Whatever is at the base folder path is removed, so a plain file can take its place.
    QDir(GetBaseFolder()).removeRecursively();
    // With a file at the base folder path, no folder can be created there, so each folder creation
    // in the list below is expected to fail.
    QFile blocker(GetBaseFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Earlier messages are dropped, so the comparison below sees only the messages from creating
    // the window.
    ClearErrors();

    form = TfrmMainCombinedOrrinPlus::Create();
    // The file is removed once the window exists, so the path is free again for later tests.
    blocker.remove();

    // One message per folder attempt, in order. The PDF folder appears twice in the list, so its
    // message is expected twice.
    QStringList expected;
    for (const QString& folder : {GetBaseFolder(), GetPdfFolder(), GetFormatFolder(), GetSaveFolder(),
                                  GetPdfFolder(), GetAutomationPdfFolder(), GetPdfFolder3(), GetInputFolder(),
                                  GetBackupFolder(), GetErrorsFolder()})
        expected.append(QStringLiteral("Could not create ") + folder);
    EXPECT_EQ(Errors(), expected);
    // Creation still completes despite the failures, and the window starts on page 0.
    EXPECT_EQ(form->ActivePageIndex(), 0);
}

// ---- Captions ----

// A catalogue whose every text names its id, in place of Italian.
class Captions : public MainWindow
{
protected:
    // Every text id from 1 to MaxTextId maps to "T" followed by its number, so each caption shows
    // which catalogue text it came from. The catalogue is set before MainWindow::SetUp, so it is
    // in place when the window is created.
    void SetUp() override
    {
        QStringList lines;
        for (int id = 1; id <= TTranslationFrm::MaxTextId; ++id)
            lines.append(QString::number(id) + QStringLiteral("=T") + QString::number(id));
        m_catalogue.Set(QStringLiteral("LOCALE_ITALIAN"), lines);
        MainWindow::SetUp();
    }

    // This member outlives the window, because TearDown resets the window before the fixture's
    // members are destroyed.
    CatalogueOverride m_catalogue;
};

TEST_F(Captions, LanguageKeyRecaptionsEveryControlFromItsCatalogueText)
{
    // Counts how often the window emits LanguageSwitched.
    QSignalSpy switched(form.get(), &TfrmMainCombinedOrrinPlus::LanguageSwitched);
    QTest::keyPress(Control<QLineEdit>(*form, "operatorEdNormal"), Qt::Key_I, Qt::ControlModifier);

    EXPECT_EQ(switched.count(), 1);
    // The chosen locale name is stored under the key "Locale" in the root group.
    EXPECT_EQ(Stored(QString(), QStringLiteral("Locale")), QStringLiteral("LOCALE_ITALIAN"));
    // Expected captions are "T" plus a catalogue id. The clear-results button keeps its English
    // caption. The footnote label gets "# " in front of its text.
    const struct
    {
        QWidget* Control;
        const char* Caption;
    } captions[] = {
        {Control<QPushButton>(*form, "closepb"), "T9"},           {Control<QPushButton>(*form, "newTestPb"), "T10"},          {Control<QPushButton>(*form, "saveAsPb"), "T145"},
        {Control<QPushButton>(*form, "loadPb"), "T153"},          {Control<QPushButton>(*form, "printPb"), "T13"},            {Control<QPushButton>(*form, "resultsExportPb"), "T14"},
        {Control<QPushButton>(*form, "rawDataExportPb"), "T15"},  {Control<QPushButton>(*form, "aboutPb"), "T16"},            {Control<QWidget>(*form, "runDetailsSheet"), "T17"},
        {Control<QWidget>(*form, "rawDataSheet"), "T18"},     {Control<QWidget>(*form, "resultsSheet"), "T19"},       {Control<QWidget>(*form, "samplesSheet"), "T20"},
        {Control<QLabel>(*form, "runDateLa"), "T23"},        {Control<QLabel>(*form, "runNumberLa"), "T44"},        {Control<QLabel>(*form, "kbNumberLa"), "T45"},
        {Control<QLabel>(*form, "operatorLa"), "T46"},       {Control<QLabel>(*form, "stdConcLa"), "T21"},          {Control<QPushButton>(*form, "pastePb"), "T59"},
        {Control<QPushButton>(*form, "defFormatPb"), "T60"},      {Control<QPushButton>(*form, "prevFormatPb"), "T61"},       {Control<QPushButton>(*form, "viewTestCodesPb"), "T62"},
        {Control<QPushButton>(*form, "calcCurvePb"), "T63"},      {Control<QPushButton>(*form, "clearResultsPb"), "C&lear Results"},
        {Control<QGroupBox>(*form, "curveDetailsGb"), "T82"},   {Control<QLabel>(*form, "interceptLa"), "T83"},        {Control<QLabel>(*form, "slopeLa"), "T84"},
        {Control<QLabel>(*form, "corrCoeffLa"), "T85"},      {Control<QGroupBox>(*form, "calcResultsGb"), "T86"},      {Control<QPushButton>(*form, "btnManualFormat"), "T158"},
        {Control<QPushButton>(*form, "btnManualDataEntry"), "T157"}, {Control<QPushButton>(*form, "btnLoadFormat"), "T154"},  {Control<QPushButton>(*form, "btnSaveFormat"), "T155"},
        {Control<QLabel>(*form, "lblDisplayResults"), "T186"}, {Control<QRadioButton>(*form, "rb2Vialon"), "T160"},       {Control<QRadioButton>(*form, "rb3Vialon"), "T161"},
        {Control<QRadioButton>(*form, "rbOrrinVialon"), "T283"},   {Control<QLabel>(*form, "lblResultGridFootnote"), "# T285"},
        {Control<QLabel>(*form, "lblRunDetailsHeaderText"), "T282"},
    };
    for (const auto& caption : captions)
        EXPECT_EQ(CaptionOf(*form, caption.Control), QString::fromLatin1(caption.Caption))
            << caption.Control->objectName().toStdString();
    // With the language's charset, and the English text as the tooltip.
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->property("fontCharset").toInt(), 1);
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(Control<QLabel>(*form, "runNumberLa")->toolTip(), QStringLiteral("Run Number"));
}

TEST_F(MainWindow, EnglishCaptionsCarryNoTooltip)
{
    // In English the captions keep their & mnemonics and no tooltip is set.
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->text(), QStringLiteral("&Close"));
    EXPECT_EQ(Control<QPushButton>(*form, "loadPb")->text(), QStringLiteral("&Load File"));
    EXPECT_EQ(Control<QPushButton>(*form, "saveAsPb")->text(), QStringLiteral("&Save File"));
    EXPECT_EQ(form->Pages()->tabText(2), QStringLiteral("Standards Results"));
    EXPECT_TRUE(Control<QPushButton>(*form, "closepb")->toolTip().isEmpty());
}

// ---- Language hot keys ----

struct HotKeyCase
{
    // The case's name is printed for gtest and also becomes the instance's name.
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Locale;   // nullptr: the key does nothing
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const HotKeyCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Gives each HotKeyCase a fresh window from the MainWindow fixture.
class HotKeys : public MainWindow, public ::testing::WithParamInterface<HotKeyCase>
{
};

TEST_P(HotKeys, SwitchOnlyWithControlAndTheirKey)
{
    const HotKeyCase& c = GetParam();
    QSignalSpy switched(form.get(), &TfrmMainCombinedOrrinPlus::LanguageSwitched);
    // Here the key is sent straight to the window.
    QTest::keyPress(form.get(), Qt::Key(c.Key), c.Modifiers);

    // A switching key changes the current locale, stores it, re-captions the close button from the
    // new catalogue and emits the signal once. Any other key leaves English loaded and writes no
    // Locale key at all.
    if (c.Locale) {
        EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QString::fromLatin1(c.Locale));
        EXPECT_EQ(Stored(QString(), QStringLiteral("Locale")), QString::fromLatin1(c.Locale));
        EXPECT_EQ(Control<QPushButton>(*form, "closepb")->text(), TxtClose());
        EXPECT_EQ(switched.count(), 1);
    } else {
        EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_ENGLISH"));
        EXPECT_FALSE(Store().contains(QString(), QStringLiteral("Locale")));
        EXPECT_EQ(switched.count(), 0);
    }
}

// Extra Shift still switches, as Ctrl+Shift+G gives German. Plain G and Alt+G do nothing, nor do
// Ctrl with keys that have no language. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Keys, HotKeys,
    ::testing::Values(HotKeyCase{"CtrlI", Qt::Key_I, Qt::ControlModifier, "LOCALE_ITALIAN"},
                      HotKeyCase{"CtrlG", Qt::Key_G, Qt::ControlModifier, "LOCALE_GERMAN"},
                      HotKeyCase{"CtrlF", Qt::Key_F, Qt::ControlModifier, "LOCALE_FRENCH"},
                      HotKeyCase{"CtrlS", Qt::Key_S, Qt::ControlModifier, "LOCALE_SPANISH"},
                      HotKeyCase{"CtrlE", Qt::Key_E, Qt::ControlModifier, "LOCALE_ENGLISH"},
                      HotKeyCase{"Ctrl9", Qt::Key_9, Qt::ControlModifier, "LOCALE_GREEK"},
                      HotKeyCase{"CtrlShiftG", Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier,
                                 "LOCALE_GERMAN"},
                      HotKeyCase{"CtrlPDoesNothing", Qt::Key_P, Qt::ControlModifier, nullptr},
                      HotKeyCase{"CtrlLDoesNothing", Qt::Key_L, Qt::ControlModifier, nullptr},
                      HotKeyCase{"GWithoutCtrlDoesNothing", Qt::Key_G, Qt::NoModifier, nullptr},
                      HotKeyCase{"AltGDoesNothing", Qt::Key_G, Qt::AltModifier, nullptr}),
    [](const ::testing::TestParamInfo<HotKeyCase>& info) { return std::string(info.param.Name); });

// The switch comes as the key goes down, once however long it is held, and
// wherever the focus is: Ctrl+E reaches the window even from a line edit,
// which would take it as the end of its line.
TEST_F(MainWindow, LanguageKeysSwitchOnTheKeyGoingDownOnce)
{
    // Keys are sent to the run number edit, which holds the focus, to show that the switch does
    // not depend on the focused widget.
    QSignalSpy switched(form.get(), &TfrmMainCombinedOrrinPlus::LanguageSwitched);
    auto* runNumber = Control<QLineEdit>(*form, "runNoEdNormal");
    // A release with no press before it must not switch.
    QTest::keyRelease(runNumber, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(switched.count(), 0) << "a release alone switches nothing";

    QTest::keyPress(runNumber, Qt::Key_G, Qt::ControlModifier);
    // The last argument marks this press as an auto-repeat. It must not switch a second time, so
    // the count stays at 1 after the press, the repeat and the release.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(runNumber, &repeat);
    QTest::keyRelease(runNumber, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_GERMAN"));

    // A non-empty text with the cursor at 0. If the edit had taken Ctrl+E it would have moved the
    // cursor, and the last check would fail.
    runNumber->setText(QStringLiteral("R17"));
    runNumber->setCursorPosition(0);
    QTest::keyClick(runNumber, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(switched.count(), 2);
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_EQ(runNumber->cursorPosition(), 0) << "the edit never saw the key";
}

TEST_F(MainWindow, GreekKeyGivesGreekCaptionsWithTheGreekCharset)
{
    // Ctrl+9 selects the Greek locale.
    QTest::keyPress(Control<QLineEdit>(*form, "runNoEdNormal"), Qt::Key_9, Qt::ControlModifier);

    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_GREEK"));
    EXPECT_EQ(form->Pages()->tabText(1), TxtRawData());
    EXPECT_EQ(Control<QLabel>(*form, "lblRunDetailsHeaderText")->text(), TxtForUseWithTheTarsivel());
    // Four controls of different kinds, a button, a label, the raw data grid and another label,
    // each carry charset 161. So the charset reaches grids and labels, not only buttons.
    for (QWidget* control : {static_cast<QWidget*>(Control<QPushButton>(*form, "closepb")), static_cast<QWidget*>(Control<QLabel>(*form, "runNumberLa")),
                             static_cast<QWidget*>(Control<StringGrid>(*form, "rawDataGd")), static_cast<QWidget*>(Control<QLabel>(*form, "qaResultsLa"))})
        EXPECT_EQ(control->property("fontCharset").toInt(), 161) << control->objectName().toStdString();
}

TEST_F(MainWindow, LanguageThatCannotBeLoadedIsReportedWithoutEscaping)
{
    // The German catalogue is replaced by a line that does not have a numeric id before its "=",
    // so loading it fails.
    CatalogueOverride broken(QStringLiteral("LOCALE_GERMAN"), {"x=not a catalogue line"});
    QTest::keyPress(form.get(), Qt::Key_G, Qt::ControlModifier);

    // Exactly one message is reported, and the key press does not throw out of the test.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors().first().startsWith(QStringLiteral("Failed to load resource "))) << Errors().first().toStdString();
    // The language loaded before stays, and so do the captions.
    EXPECT_EQ(GetTranslationFrm()->CurrentLocaleName(), QStringLiteral("LOCALE_ENGLISH"));
    EXPECT_EQ(Control<QPushButton>(*form, "closepb")->text(), QStringLiteral("&Close"));
}

// ---- The session behind the window ----

// The four grids show the session's texts; what the user types on the run
// details page is the session's; its state decides the commands.
TEST_F(MainWindow, PagesShowTheSessionAndItsStateDecidesTheCommands)
{
    // The four grids draw on the session's text grids, and the window follows the session's
    // notifications.
    RunSession& session = form->Session();
    // Writing the session's grids directly does not update the pages. NotifyPlateChanged and
    // ResultsChanged tell the pages to show the new texts.
    session.PlateGrid().SetCell(3, 2, QStringLiteral("0.512"));
    session.SubjectResults().SetCell(1, 1, QStringLiteral("NEGATIVE"));
    session.NotifyPlateChanged();
    Q_EMIT session.ResultsChanged();
    EXPECT_EQ(Control<StringGrid>(*form, "rawDataGd")->cell(3, 2), QStringLiteral("0.512"));
    EXPECT_EQ(Control<StringGrid>(*form, "resultGd")->cell(1, 1), QStringLiteral("NEGATIVE"));
    EXPECT_EQ(Control<StringGrid>(*form, "stdConcGd")->cell(1, 0), session.StandardConcentrations().Cell(1, 0));

    // Typing in a run-details edit updates the session's details at once. The run date defaults to
    // today.
    Control<QLineEdit>(*form, "operatorEdNormal")->setText(QStringLiteral("AN"));
    EXPECT_EQ(session.Details().Operator, QStringLiteral("AN"));
    EXPECT_EQ(session.Details().RunDate, QDate::currentDate());
    // A copy of the details is changed and handed back through SetDetails, which puts the new kit
    // batch number into its edit.
    RunDetails details = session.Details();
    details.KitBatchNumber = QStringLiteral("KB9");
    session.SetDetails(details);
    EXPECT_EQ(Control<QLineEdit>(*form, "kitBatchNoEdNormal")->text(), QStringLiteral("KB9"));

    // Setting the two flags and calling NotifyStateChanged enables all five commands.
    // ClearResults(false, false) disables them again, empties the results grid and moves to the
    // raw data page.
    session.ResultsShown = true;
    session.CalculateAllowed = true;
    session.NotifyStateChanged();
    for (const char* name : {"printPb", "resultsExportPb", "rawDataExportPb", "saveAsPb", "calcCurvePb"})
        EXPECT_TRUE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    form->ClearResults(false, false);
    for (const char* name : {"printPb", "resultsExportPb", "rawDataExportPb", "saveAsPb", "calcCurvePb"})
        EXPECT_FALSE(Control<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_TRUE(Control<StringGrid>(*form, "resultGd")->cell(1, 1).isEmpty());
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
}

// ---- The windows the raw data page opens ----

// Manual Format shows the toolbar beside the window, made once and kept; a
// language switch re-captions it; View Names opens the name change dialog
// and its answer renames the subjects.
TEST_F(MainWindow, ManualFormatShowsTheToolbarAndViewNamesRenamesTheSubjects)
{
    // The first click creates the toolbar and shows it.
    Control<QPushButton>(*form, "btnManualFormat")->click();
    TfrmManulFormatToolbar* toolbar = form->FormatToolbarWindow();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(toolbar->lblHeader->text(), TxtManualFormattingToolbar());
    // A second click shows the same toolbar window again; no new one is made.
    Control<QPushButton>(*form, "btnManualFormat")->click();
    EXPECT_EQ(form->FormatToolbarWindow(), toolbar);
    // TxtManualFormattingToolbar returns the text of the current language, so this check proves
    // the toolbar was re-captioned in German.
    form->SwitchLanguage(QStringLiteral("LOCALE_GERMAN"));
    EXPECT_EQ(toolbar->lblHeader->text(), TxtManualFormattingToolbar());

    QStringList lines;
    // Eight rows of twelve tab-separated values fill the whole plate from clipboard text.
    for (int row = 0; row < 8; ++row)
        lines.append(QStringList(12, QStringLiteral("0.5")).join(QLatin1Char('\t')));
    RunSession& session = form->Session();
    ASSERT_TRUE(session.Data().LoadFromClipboardText(lines.join(QLatin1Char('\n'))));
    QStringList columns;
    QStringList rows;
    // The blocks are laid out with the default arguments. More than one sample is needed, because
    // GetItem(1) is read below.
    session.Data().LayOutBlocks(false, QString(), columns, rows);
    ASSERT_GT(session.Data().Samples().Count(), 1);
    // Answers the name dialog by typing "Lab" as the prefix and accepting. The second sample then
    // becomes "Lab 2", so names are the prefix followed by a number.
    SetModalRunner([](QDialog& dialog) {
        auto* prefix = dialog.findChild<QLineEdit*>(QStringLiteral("prefixEd"));
        prefix->setText(QStringLiteral("Lab"));
        return int(QDialog::Accepted);
    });
    Control<QPushButton>(*form, "viewTestCodesPb")->click();
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(session.Data().Samples().GetItem(1)->GetName(), QStringLiteral("Lab 2"));
}

// ---- Caption ----

// The format toolbar and the results chart are not made with the window.
// The toolbar, first opened after a language switch and a move of the
// window, comes in the new language where a toolbar made with the window
// comes (beside the window's right edge); the chart, made when its page is
// first shown, sits where a chart made with the window sits.
TEST_F(MainWindow, ToolbarAndChartAreMadeWhenFirstNeeded)
{
    // Until they are first asked for, neither the toolbar nor the chart exists, and the window has
    // no ChartView child.
    EXPECT_FALSE(form->IsFormatToolbarMade());
    EXPECT_FALSE(form->StandardsResults()->IsChartMade());
    EXPECT_EQ(form->findChild<ChartView*>(), nullptr);
    // The fixture's window is dropped, so each round below makes its own window.
    form.reset();

    // The English header text is kept, so the check below can prove that the language really
    // changed to German.
    const QString english = TxtManualFormattingToolbar();
    // The toolbar's place against the window's frame, and the chart's place,
    // with both made at the first need or at once.
    auto openBoth = [&](bool atOnce, QRect* toolbarPlace, QRect* chartPlace) {
        // Each round reloads English, because the previous round left German loaded.
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        auto window = TfrmMainCombinedOrrinPlus::Create();
        if (atOnce) {
            // When atOnce is set, asking for the toolbar and the chart creates them before the
            // window is shown.
            window->FormatToolbarWindow();
            window->StandardsResults()->Chart();
        }
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The window is moved slightly after it opens. A toolbar placed from the window's old
        // position would then land elsewhere and fail the comparison.
        window->move(window->pos() + QPoint(-7, 5));
        window->SwitchLanguage(QStringLiteral("LOCALE_GERMAN"));
        ASSERT_NE(TxtManualFormattingToolbar(), english);
        EXPECT_EQ(window->IsFormatToolbarMade(), atOnce);
        Control<QPushButton>(*window, "btnManualFormat")->click();
        ASSERT_TRUE(window->IsFormatToolbarMade());
        // The toolbar's place is taken relative to the top-right of the window's frame, so rounds
        // whose windows open at different screen positions can still be compared.
        TfrmManulFormatToolbar* toolbar = window->FormatToolbarWindow();
        EXPECT_TRUE(toolbar->isVisible());
        EXPECT_TRUE(window->Session().FormatToolbarShown);
        EXPECT_EQ(toolbar->lblHeader->text(), TxtManualFormattingToolbar());
        *toolbarPlace = toolbar->frameGeometry().translated(-window->frameGeometry().topRight());

        // The chart is made when the standards results page is first shown, if it was not made
        // already, and it starts empty with its four-space title.
        EXPECT_EQ(window->StandardsResults()->IsChartMade(), atOnce);
        window->SetActivePage(TfrmMainCombinedOrrinPlus::StandardsResultsPageIndex);
        ASSERT_TRUE(window->StandardsResults()->IsChartMade());
        ChartView* chart = Control<ChartView>(*window, "Chart1");
        EXPECT_EQ(chart, window->StandardsResults()->Chart());
        EXPECT_TRUE(chart->isVisible());
        EXPECT_EQ(chart->count(), 0);
        EXPECT_EQ(chart->chart()->title(), QStringLiteral("    "));
        *chartPlace = chart->geometry();
    };
    // Places from the round with early creation and the round with late creation must be
    // identical.
    QRect toolbarAtOnce, chartAtOnce, toolbarLater, chartLater;
    openBoth(true, &toolbarAtOnce, &chartAtOnce);
    openBoth(false, &toolbarLater, &chartLater);
    EXPECT_EQ(toolbarLater, toolbarAtOnce);
    EXPECT_EQ(chartLater, chartAtOnce);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindow, CaptionIsTheProductTitleWithItsVersion)
{
    form->show();
    // The caption is the product title followed by the version in brackets.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tarsivel\u00AE-TB Orrin Dava (Ver 2.71)"));
}

TEST_F(MainWindow, CaptionPrefixAndLineBreaksRemoved)
{
    // Catalogue texts 259 and 278 hold a line-break escape. Text 259 becomes a prefix in front of
    // the title. With breaks removed, "Pre\nfix" reads "Prefix" and "V\ner" gives the "Ver" of the
    // version.
    CatalogueOverride english(QStringLiteral("LOCALE_ENGLISH"), {"259=Pre\\nfix", "278=V\\ner"});
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    form->SetFormCaption();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Prefix Tarsivel\u00AE-TB Orrin Dava (Ver 2.71)"));
}

// ---- Navigation ----

TEST_F(MainWindow, ArrowsFollowThePage)
{
    // First page, run details not given: no left arrow, the right one disabled.
    EXPECT_TRUE(Control<QToolButton>(*form, "btnPageLeft")->isHidden());
    // The right arrow is shown from the start but stays disabled until the run details are filled.
    EXPECT_FALSE(Control<QToolButton>(*form, "btnPageRight")->isHidden());
    EXPECT_FALSE(Control<QToolButton>(*form, "btnPageRight")->isEnabled());

    // Filling the run details enables the right arrow. Clearing the operator disables it again, so
    // the arrow follows each edit.
    FillRunDetails(*form);
    EXPECT_TRUE(Control<QToolButton>(*form, "btnPageRight")->isEnabled());
    Control<QLineEdit>(*form, "operatorEdNormal")->clear();
    EXPECT_FALSE(Control<QToolButton>(*form, "btnPageRight")->isEnabled());
    Control<QLineEdit>(*form, "operatorEdNormal")->setText(QStringLiteral("AN"));

    // On every page the left arrow is hidden only on page 0 and the right arrow only on page 3,
    // and the right arrow stays enabled while the details are valid.
    for (int page = 0; page < 4; ++page) {
        form->SetActivePage(page);
        EXPECT_EQ(Control<QToolButton>(*form, "btnPageLeft")->isHidden(), page == 0) << page;
        EXPECT_EQ(Control<QToolButton>(*form, "btnPageRight")->isHidden(), page == 3) << page;
        EXPECT_TRUE(Control<QToolButton>(*form, "btnPageRight")->isEnabled()) << page;
        // The arrows sit at the bottom of the page shown, above its own panel.
        QWidget* sheet = form->Pages()->widget(page);
        // A single navigation panel is moved onto whichever page is shown.
        EXPECT_EQ(Control<QWidget>(*form, "pnlNavigation")->parentWidget(), sheet) << page;
        auto* layout = qobject_cast<QVBoxLayout*>(sheet->layout());
        const int at = layout->indexOf(Control<QWidget>(*form, "pnlNavigation"));
        // The panel sits just above Panel3 on page 1 and just above Panel2 on page 3, and last in
        // the layout on the other pages. So at + 1 is the index of the widget after it, or the
        // layout's count when nothing follows.
        const int expected = page == 1   ? layout->indexOf(Control<QWidget>(*form, "Panel3"))
                             : page == 3 ? layout->indexOf(Control<QWidget>(*form, "Panel2"))
                                         : layout->count();
        EXPECT_EQ(at + 1, expected) << page;
    }
}

TEST_F(MainWindow, ArrowButtonsStepThroughThePages)
{
    // Valid run details are needed before the first page can be left. Two right clicks reach page
    // 2, and one left click goes back to page 1.
    FillRunDetails(*form);
    Control<QToolButton>(*form, "btnPageRight")->click();
    Control<QToolButton>(*form, "btnPageRight")->click();
    EXPECT_EQ(form->ActivePageIndex(), 2);
    Control<QToolButton>(*form, "btnPageLeft")->click();
    EXPECT_EQ(form->ActivePageIndex(), 1);
}

struct VetoCase
{
    const char* Name;
    // The texts typed into the three run-detail edits.
    const char* RunNumber;
    const char* KitBatch;
    const char* Operator;
    int BlankConcentrationRow;   // -1: none
    // Written into the configuration before the tab is clicked. With mode 1 an empty run number is
    // allowed, but the other checks still apply.
    int AppMode;
    QString (*Message)();        // nullptr: the change is allowed
};

// The message expected for a blank standard concentration, given as a literal rather than a
// catalogue getter.
QString BlankConcentrations()
{
    return QStringLiteral("Standard concentrations must not be blank.");
}

// Lets gtest print a case by its name.
void PrintTo(const VetoCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PageVeto : public MainWindow, public ::testing::WithParamInterface<VetoCase>
{
};

TEST_P(PageVeto, LeavingTheRunDetailsNeedsThemValid)
{
    // Valid details are filled first, then each case overwrites the three edits and may blank one
    // concentration cell.
    const VetoCase& c = GetParam();
    FillRunDetails(*form);
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(QString::fromLatin1(c.RunNumber));
    Control<QLineEdit>(*form, "kitBatchNoEdNormal")->setText(QString::fromLatin1(c.KitBatch));
    Control<QLineEdit>(*form, "operatorEdNormal")->setText(QString::fromLatin1(c.Operator));
    if (c.BlankConcentrationRow >= 0)
        Control<StringGrid>(*form, "stdConcGd")->setCell(1, c.BlankConcentrationRow, QString());
    GetConfigManager()->AppMode = std::uint8_t(c.AppMode);
    // Counts page changes, so a vetoed click can be shown to change nothing.
    QSignalSpy changed(form->Pages(), &PageControl::pageChanged);

    // Clicks the raw data tab as a user would.
    ClickTab(*form->Pages(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);

    // A veto reports exactly one message, keeps the run details page and emits no page change. A
    // blank concentration also moves the grid's current cell to the blank cell in column 1.
    if (c.Message) {
        EXPECT_EQ(Errors(), QStringList{c.Message()});
        EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
        EXPECT_EQ(changed.count(), 0);
        if (c.BlankConcentrationRow >= 0) {
            EXPECT_EQ(Control<StringGrid>(*form, "stdConcGd")->col(), 1);
            EXPECT_EQ(Control<StringGrid>(*form, "stdConcGd")->row(), c.BlankConcentrationRow);
        }
    } else {
        EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
        EXPECT_EQ(changed.count(), 1);
        // An allowed change also moves the navigation panel onto the raw data page.
        EXPECT_EQ(Control<QWidget>(*form, "pnlNavigation")->parentWidget(), Control<QWidget>(*form, "rawDataSheet"));
    }
}

// When all three edits are empty, only the run number message appears, because the checks stop at
// the first fault. A "/" in the run number or a "*" in the operator is refused with the file-name
// characters message.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageVeto,
    ::testing::Values(
        VetoCase{"Valid", "R17", "KB1", "AN", -1, 0, nullptr},
        VetoCase{"NoRunNumber", "", "KB1", "AN", -1, 0, TxtPleaseEnterARunNumber},
        VetoCase{"NoBatchNumber", "R17", "", "AN", -1, 0, TxtPleaseEnterABatchNumber},
        VetoCase{"NoOperator", "R17", "KB1", "", -1, 0, TxtPleaseEnterOperatorName},
        VetoCase{"FirstFaultOnly", "", "", "", -1, 0, TxtPleaseEnterARunNumber},
        VetoCase{"FileNameCharacterInRunNumber", "R/17", "KB1", "AN", -1, 0, TxtTheCharacters},
        VetoCase{"FileNameCharacterInOperator", "R17", "KB1", "A*N", -1, 0, TxtTheCharacters},
        VetoCase{"BlankStandardConcentration", "R17", "KB1", "AN", 2, 0, BlankConcentrations},
        VetoCase{"AutomaticModeSkipsTheRunNumber", "", "KB1", "AN", -1, 1, nullptr},
        VetoCase{"AutomaticModeStillChecksTheRest", "", "", "AN", -1, 1, TxtPleaseEnterABatchNumber}),
    [](const ::testing::TestParamInfo<VetoCase>& info) { return std::string(info.param.Name); });

// The Right key on the tab bar and Ctrl+Tab on the page control are both checked like a tab click.
// With the details empty, both are refused, giving two messages and page 0. Once the details are
// filled, both directions work, and the count stays at 2 because no new message is added.
TEST_F(MainWindow, KeyboardPageChangesAskToo)
{
    form->show();
    PageTabBar* tabs = form->Pages()->pageTabBar();
    QTest::keyClick(tabs, Qt::Key_Right);
    QTest::keyClick(form->Pages(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->ActivePageIndex(), 0);
    EXPECT_EQ(Errors().size(), 2);

    FillRunDetails(*form);
    QTest::keyClick(tabs, Qt::Key_Right);
    EXPECT_EQ(form->ActivePageIndex(), 1);
    QTest::keyClick(form->Pages(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->ActivePageIndex(), 0);
    EXPECT_EQ(Errors().size(), 2);
}

TEST_F(MainWindow, OtherPagesAreLeftWithoutAsking)
{
    // Starts away from the run details page.
    form->SetActivePage(TfrmMainCombinedOrrinPlus::SubjectResultsPageIndex);
    ClickTab(*form->Pages(), TfrmMainCombinedOrrinPlus::StandardsResultsPageIndex);
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::StandardsResultsPageIndex);
    EXPECT_TRUE(Errors().isEmpty());
    // ValidateRunDetails(true) also returns true here, with the run details never filled.
    EXPECT_TRUE(form->ValidateRunDetails(true));
}

TEST_F(MainWindow, OnlyTheThreeRunDetailEditsAreChecked)
{
    QString message;
    // An empty text is judged by its control.
    Control<QLineEdit>(*form, "slopeEd")->clear();
    EXPECT_THROW(form->IsValidControlTextRunDetails(Control<QLineEdit>(*form, "slopeEd"), &message), BronticaError);
}

// ---- Run details layout ----

TEST_F(MainWindow, HeaderAndRunDetailsSitInTheMiddleOfTheirPage)
{
    // The first pass runs at 1400 by 900 and the second at 1100 by 700. qWait(1) lets the resize
    // and layout events run before positions are read.
    form->resize(1400, 900);
    form->show();
    QTest::qWait(1);
    for (int pass = 0; pass < 2; ++pass) {
        const QWidget* sheet = Control<QWidget>(*form, "runDetailsSheet");
        const QWidget* header = Control<QWidget>(*form, "pnlRunDetailsHeaderText");
        const QDateEdit* runDate = form->GetRunDatePicker();
        // The block's height runs from the header's top to the bottom of the run date picker.
        const int block = runDate->y() + runDate->height() - header->y();
        // The block is centred vertically and then raised 22 pixels. For example, a 700 pixel
        // sheet and a 300 pixel block give 350 - 150 = 200, so the header's y is 178.
        EXPECT_EQ(header->y(), RoundHalfEven(sheet->height() / 2.0 - block / 2.0) - 22);
        // Each half is rounded half-to-even on its own. For example, a sheet 1001 wide gives
        // 500.5, which rounds to 500; a header 400 wide gives 200, so x is 300.
        EXPECT_EQ(header->x(), RoundHalfEven(sheet->width() / 2.0) - RoundHalfEven(header->width() / 2.0));
        EXPECT_EQ(header->width(), Control<QLabel>(*form, "imgHeaderText")->width());
        const QLabel* line = Control<QLabel>(*form, "lblRunDetailsHeaderText");
        EXPECT_EQ(line->x(), RoundHalfEven(header->width() / 2.0) - RoundHalfEven(line->width() / 2.0));
        EXPECT_GT(Control<QLabel>(*form, "runNumberLa")->y(), header->y() + header->height());
        EXPECT_TRUE(Control<QLabel>(*form, "lblUSAVersion")->text().isEmpty());
        // A smaller window keeps the block together in the middle.
        form->resize(1100, 700);
        QTest::qWait(1);
    }
}

// ---- Position, activation, tool windows ----

TEST_F(MainWindow, UnmovedWindowStoresNoPosition)
{
    // Shown and activated but never moved, so destroying the window writes neither position key.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The first activation is counted once.
    EXPECT_EQ(form->ActivatedOnce, 1);
    form.reset();
    EXPECT_FALSE(Store().contains(kVersionGroup, kPositionX));
    EXPECT_FALSE(Store().contains(kVersionGroup, kPositionY));
}

TEST_F(MainWindow, MovedWindowStoresItsPositionUnderItsName)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The position is written when the window is destroyed, as the moved coordinates in decimal
    // text.
    form->move(form->x() + 37, form->y() + 21);
    const QPoint moved = form->pos();
    form.reset();
    EXPECT_EQ(Stored(kVersionGroup, kPositionX), QString::number(moved.x()));
    EXPECT_EQ(Stored(kVersionGroup, kPositionY), QString::number(moved.y()));
}

TEST_F(MainWindow, WindowNeverShownStoresNoPosition)
{
    // Moving a window that was never shown stores nothing.
    form->move(form->x() + 37, form->y() + 21);
    form.reset();
    EXPECT_FALSE(Store().contains(kVersionGroup, kPositionX));
}

TEST_F(MainWindow, StoredPositionIsTakenAtTheStart)
{
    form.reset();
    // The position is stored under the window's own name before the window is made. The new window
    // opens there and records the same values as its activation position.
    GetConfigManager()->SaveWindowPosition(TfrmMainCombinedOrrinPlus::FormName(), 41, 33);
    form = TfrmMainCombinedOrrinPlus::Create();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->pos(), QPoint(41, 33));
    EXPECT_EQ(form->ActivationLeft, 41);
    EXPECT_EQ(form->ActivationTop, 33);
}

TEST_F(MainWindow, ToolWindowsArePlacedAtTheFirstActivationAndHiddenOnMinimise)
{
    // Two plain widgets are given to the window as the format toolbar and the data-entry form. At
    // the first activation, each is placed with its frame's top-right corner on the main window's
    // frame's top-right corner. Minimising the main window hides both.
    QWidget toolbar;
    QWidget dataEntry;
    toolbar.resize(200, 300);
    dataEntry.resize(250, 134);
    form->FormatToolbar = &toolbar;
    form->ManualDataEntryForm = &dataEntry;
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(toolbar.frameGeometry().topRight(), QPoint(frame.right(), frame.top()));
    EXPECT_EQ(dataEntry.frameGeometry().topRight(), QPoint(frame.right(), frame.top()));

    toolbar.show();
    form->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(toolbar.isHidden());
    EXPECT_TRUE(dataEntry.isHidden());
}

TEST_F(MainWindow, ClosingSaysSo)
{
    // The close button emits FormClosed once and hides the window.
    QSignalSpy closed(form.get(), &TfrmMainCombinedOrrinPlus::FormClosed);
    form->show();
    Control<QPushButton>(*form, "closepb")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(form->isVisible());
}

}

namespace {

// The standard concentrations grid shows the data set's standards: their
// labels and concentrations in the regional format, an unknown (-1)
// concentration as an empty cell, which then holds the run details back.
TEST_F(MainWindow, StandardConcentrationsComeFromTheDataSet)
{
    // Sets a German locale for this test, which uses a comma as the decimal mark. The destructor
    // removes the override even when an assertion ends the test early.
    struct CommaLocale
    {
        CommaLocale() { SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany)); }
        ~CommaLocale() { SystemLocale::clearOverride(); }
    } comma;
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(QStringLiteral("R17"));
    // ClearResults(false, true) fills the concentration grid from the data set and empties the run
    // number.
    form->ClearResults(false, true);

    ASSERT_EQ(Control<StringGrid>(*form, "stdConcGd")->rowCount(), 4);
    // The four concentrations are shown with a comma and two decimals, in the order of the data
    // set's standards.
    const QStringList concentrations = {"4,00", "1,00", "0,25", "0,00"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Control<StringGrid>(*form, "stdConcGd")->cell(0, row), form->Session().Data().StandardLabel(row));
        EXPECT_EQ(Control<StringGrid>(*form, "stdConcGd")->cell(1, row), concentrations.at(row));
    }
    EXPECT_TRUE(Control<QLineEdit>(*form, "runNoEdNormal")->text().isEmpty());

    // -1 marks an unknown concentration. After ClearResults(true, false) its cell is empty and the
    // window is left on the raw data page.
    form->Session().Data().GetStandardConcentrations().back() = -1;
    form->ClearResults(true, false);
    EXPECT_TRUE(Control<StringGrid>(*form, "stdConcGd")->cell(1, 3).isEmpty());
    EXPECT_EQ(form->ActivePageIndex(), TfrmMainCombinedOrrinPlus::RawDataPageIndex);
    form->SetActivePage(TfrmMainCombinedOrrinPlus::RunDetailsPageIndex);
    Control<QLineEdit>(*form, "runNoEdNormal")->setText(QStringLiteral("R17"));
    Control<QLineEdit>(*form, "kitBatchNoEdNormal")->setText(QStringLiteral("KB1"));
    Control<QLineEdit>(*form, "operatorEdNormal")->setText(QStringLiteral("AN"));
    // With one concentration blank, the right arrow stays disabled even though the three edits are
    // filled.
    EXPECT_FALSE(Control<QToolButton>(*form, "btnPageRight")->isEnabled());
}

}
