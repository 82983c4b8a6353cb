/*
 * Drives the main window of the single-plate workflow. Creation is two steps: the controls are
 * built first, then FormCreate sets up captions, criteria, results and folders. The four pages are
 * stepped through with arrow buttons that move to the page shown and are gated by run-detail
 * validation. Captions are reapplied from the catalogue on each language switch, which Ctrl hot
 * keys start through an application-wide event filter. The first page's header and fields are
 * re-centred whenever that page is resized, and the window's position is restored when it first
 * shows or activates and saved on destruction if it moved.
 */
#include "TfrmMainCombinedOrrinPlus.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ChartView.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FileNameRules.h"
#include "FileOperations.h"
#include "FolderLayout.h"
#include "LoadStartupLocale.h"
#include "PageControl.h"
#include "PanelColour.h"
#include "ProgramStrings.h"
#include "ProgramTitle.h"
#include "RadioGroup.h"
#include "StringGrid.h"
#include "SystemLocale.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"
#include "UiRounding.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {
// The window's size on a first start, within the screen.
constexpr int kPreferredWidth = 1280;
constexpr int kPreferredHeight = 860;

// The catalogue names of the language hot keys (with Ctrl).
QString localeOfKey(int key)
{
    // Ctrl+9 selects Greek; any other key returns an empty name, which HandleLanguageKey treats as
    // no hot key.
    switch (key) {
    case Qt::Key_I: return QStringLiteral("LOCALE_ITALIAN");
    case Qt::Key_G: return QStringLiteral("LOCALE_GERMAN");
    case Qt::Key_F: return QStringLiteral("LOCALE_FRENCH");
    case Qt::Key_S: return QStringLiteral("LOCALE_SPANISH");
    case Qt::Key_E: return QStringLiteral("LOCALE_ENGLISH");
    case Qt::Key_9: return QStringLiteral("LOCALE_GREEK");
    default: return QString();
    }
}

// One caption of the window: the control and the catalogue getter of its text.
struct Caption
{
    QWidget* Control;
    QString (*Text)();
};

// Each getter is called at the moment the captions are applied, so the text comes from the
// catalogue loaded then.
void applyCaptions(std::initializer_list<Caption> captions)
{
    for (const Caption& caption : captions)
        SetControlText(caption.Control, caption.Text());
}

// The button caption that has no catalogue text.
QString clearResultsCaption()
{
    return QStringLiteral("C&lear Results");
}

QString resultGridFootnote()
{
    // Built on each Localise, so the catalogue part follows the current language.
    return QStringLiteral("# ") + TxtNonNumericalODValueEntered();
}

// Empties every cell of the grid.
void clearCells(StringGrid* grid)
{
    // Rows and columns keep their counts; only the texts are emptied.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->colCount(); ++col)
            grid->setCell(col, row, QString());
    }
}

// Makes the folder with its missing parents; says so when it cannot.
void createFolder(const QString& folder)
{
    // The failure is only reported, and the caller carries on with whatever comes next.
    if (!EnsureFolder(folder, false))
        ShowError(TxtCouldNotCreate() + QLatin1Char(' ') + folder);
}
}

const QString& TfrmMainCombinedOrrinPlus::FormName()
{
    static const QString name = QStringLiteral("frmMainCombinedOrrinPlus");
    return name;
}

std::unique_ptr<TfrmMainCombinedOrrinPlus> TfrmMainCombinedOrrinPlus::Create()
{
    // The form is owned before FormCreate runs, so a throw during set-up still deletes it.
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form(new TfrmMainCombinedOrrinPlus());
    form->FormCreate();
    return form;
}

TfrmMainCombinedOrrinPlus::TfrmMainCombinedOrrinPlus()
{
    // The controls must exist before the filter is installed, because the filter compares events
    // against runDetailsSheet and calls the key handlers.
    BuildControls();
    // The language hot keys work wherever the focus is in this window.
    qApp->installEventFilter(this);
}

TfrmMainCombinedOrrinPlus::~TfrmMainCombinedOrrinPlus()
{
    // qApp may already be gone if the window outlives the application object.
    if (qApp)
        qApp->removeEventFilter(this);
    // An unmoved window (or one never shown) leaves the stored position alone.
    GuardExceptions([this] {
        // The comparison is with the position at first activation, which already includes any
        // stored position restored then.
        if (ActivatedOnce && (x() != ActivationLeft || y() != ActivationTop))
            GetConfigManager()->SaveWindowPosition(FormName(), x(), y());
    });
}

// ---- Set-up ----

void TfrmMainCombinedOrrinPlus::FormCreate()
{
    // Order matters: CreateFrame makes Data and sets the criteria radios' Tag values that
    // SelectDefaultCriteria in InitialiseForm uses, and InitialiseForm sets RunDetailsLayoutMoved
    // before LayoutRunDetailsPage reads it.
    CreateFrame();
    SetupChartTitle();
    InitialiseForm();
    CreateWorkingFolders();
    UpdateNavigation();
    LayoutRunDetailsPage();
    // The dump is written again once the folders, navigation and run-details layout are done.
    WriteControlDump();
}

// The window's first state: captions, today's run date, the fixed settings
// of the single-plate workflow, no results, the program's base folders.
void TfrmMainCombinedOrrinPlus::CreateFrame()
{
    // Placed first, so that InitialLeft and InitialTop record the centred position.
    PlaceOnScreen();
    InitialLeft = x();
    InitialTop = y();
    DataTextColour = 0;
    // Localise also sets the Tag values on the criteria radios that SelectDefaultCriteria reads
    // later.
    Localise();
    Chart1->chart()->setTitle(TxtCalculatedPlots());
    GetRunDatePicker()->setDate(QDate::currentDate());
    // Ready for the first run detail.
    GetRunNumberEdit()->setFocus();
    DefaultFormatPath = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                        LoadProgramString(ProgramString::LegacyFormatFileName);
    // The subject names' column is half as wide again as a result column.
    resultGd->setColWidth(0, RoundHalfEven(resultGd->colWidth(1) * 1.5));
    SelectionBlock = std::make_unique<KTCellBlockRect>();
    pnlStandardCurveSelection->hide();
    // 4 selects the 4-point curve.
    CurveCount = 4;
    ShowConcentrationColumn(true);
    // The calculation-type group gets index 4 even though it is hidden and disabled below.
    calcTypeRbGroup->setItemIndex(4);
    SetBlockLabelMode(1);
    stdConcGd->setEnabled(false);
    // Data must exist before ClearResults and SelectDefaultCriteria, which both call into it.
    Data = TBronticaData::Create<TBronticaCombinedData>();
    clearResultsPb->hide();
    clearResultsPb->setEnabled(false);
    calcTypeRbGroup->hide();
    calcTypeRbGroup->setEnabled(false);
    // Keeps the format (false) but clears the run's data, which leaves the first page active.
    ClearResults(false, true);
    // Only the base and PDF folders are made here; the rest follow in CreateWorkingFolders.
    createFolder(GetBaseFolder());
    createFolder(GetPdfFolder());
    WriteControlDump();
}

void TfrmMainCombinedOrrinPlus::PlaceOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the preferred size is used and the position is left to the system.
    if (!screen) {
        resize(kPreferredWidth, kPreferredHeight);
        return;
    }
    const QRect area = screen->availableGeometry();
    // Margins of 24 and 48 pixels keep room for the frame, and the minimum size wins on a small
    // screen; for example, an area of 1920 by 1080 gives 1280 by 860 placed at (320, 110) from the
    // area's corner.
    const int width = std::max(minimumWidth(), std::min(kPreferredWidth, area.width() - 24));
    const int height = std::max(minimumHeight(), std::min(kPreferredHeight, area.height() - 48));
    resize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

void TfrmMainCombinedOrrinPlus::SetupChartTitle()
{
    SetControlText(lblChartTitle, TxtCalculatedPlots());
    // In the 0x00BBGGRR form, 0xFF0000 is blue.
    SetTextColour(lblChartTitle, 0xFF0000);
    // The chart's own title is blanked to spaces, replacing the one CreateFrame set, so that only
    // the label shows the text.
    Chart1->chart()->setTitle(QStringLiteral("    "));
}

void TfrmMainCombinedOrrinPlus::InitialiseForm()
{
    // Cleared so that the first activation still restores the position and places the tool
    // windows.
    ActivatedOnce = 0;
    // From now on, LayoutRunDetailsPage moves the run-detail fields along with the header.
    RunDetailsLayoutMoved = 1;
    SelectDefaultCriteria();

    ColourBars(pnlTopLine1, pnlTopLine2, pnlTopLine3);
    ColourBars(pnlBottomLine1, pnlBottomLine2, pnlBottomLine3);

    PageTabBar* tabs = PageControl1->pageTabBar();
    tabs->setOwnerDraw(true);
    tabs->setTabWidth(150);
    // The commands start level with the pages, below the tabs.
    if (QLayout* commands = Panel1->layout()) {
        QMargins margins = commands->contentsMargins();
        // For example, a tab bar 30 pixels high gives a top margin of 38.
        margins.setTop(tabs->sizeHint().height() + 8);
        commands->setContentsMargins(margins);
    }

    LastGridCol = -1;
    LastGridRow = -1;
    rawDataGd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rawDataGd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The dialogs start in the program's own folders, which CreateWorkingFolders creates after
    // this.
    FormatSaveDialog.InitialDir = GetFormatFolder();
    FormatSaveDialog.DefaultExt = LoadProgramString(ProgramString::FormatFileExtension);
    SaveDialog1.InitialDir = GetSaveFolder();

    QFont bold = lblInvestigateWashCriteria->font();
    bold.setBold(true);
    lblInvestigateWashCriteria->setFont(bold);
    SetTextColour(lblInvestigateWashCriteria, 0xFF0000);
    lblResultGridFootnote->hide();
    lblInvestigateWashCriteria->hide();

    // This edition shows the results of its own criteria type only.
    pnlSampleSelection->hide();
}

void TfrmMainCombinedOrrinPlus::SelectDefaultCriteria()
{
    TBronticaConfigManager* settings = GetConfigManager();
    // Type 2 matches the Tag that Localise gave rbOrrinVialon.
    settings->CriteriaFixed = 1;
    settings->FixedCriteriaType = 2;
    // Checking a radio from the program does not click it: its handler runs here.
    rbOrrinVialon->setChecked(true);
    rb2VialonClick(rbOrrinVialon);
}

void TfrmMainCombinedOrrinPlus::rb2VialonClick(QAbstractButton* sender)
{
    // A radio without a Tag property reads as 0.
    Data->SetCriteriaType(std::uint8_t(sender->property("Tag").toInt()));
}

void TfrmMainCombinedOrrinPlus::CreateWorkingFolders()
{
    // Each folder is tried even when an earlier one failed.
    for (const QString& folder : {GetFormatFolder(), GetSaveFolder(), GetPdfFolder(), GetAutomationPdfFolder(),
                                  GetPdfFolder3(), GetInputFolder(), GetBackupFolder(), GetErrorsFolder()})
        createFolder(folder);
}

void TfrmMainCombinedOrrinPlus::WriteControlDump()
{
    WriteControlsToFile(QStringLiteral("Main"), this, nullptr, true, true);
}

// ---- Results ----

void TfrmMainCombinedOrrinPlus::ClearResults(bool clearFormat, bool clearData)
{
    // The format buttons are off during the reset and come back on at its end, except the
    // previous-format button, which stays off.
    defFormatPb->setEnabled(false);
    prevFormatPb->setEnabled(false);
    pastePb->setEnabled(true);
    ResetBlockCounters();
    // A cleared run is marked as not valid and as needing no saving.
    ResultsCleared = true;
    DataSaved = 1;
    RunValid = 0;
    if (clearData)
        clearCells(concGd);
    Chart1->clear();
    clearCells(resultGd);
    // The data set's blocks are freed before ResetGrids asks it for the standards.
    Data->FreeAllBlocks();
    if (clearData)
        SetSampleNamePrefix(TxtID());
    ResetGrids(clearFormat, clearData);
    // Nothing to print, export or save until the next calculation.
    for (QPushButton* button : {printPb, resultsExportPb, rawDataExportPb, saveAsPb})
        button->setEnabled(false);
    calcCurvePb->setEnabled(false);
    if (clearData) {
        qaResultsLa->clear();
        SetActivePage(RunDetailsPage);
    } else {
        SetActivePage(RawDataPage);
    }
    calcTypeRbGroup->setEnabled(true);
    // The names button follows the block label mode; CreateFrame sets mode 1, which enables it.
    viewTestCodesPb->setEnabled(GetBlockLabelMode() >= 1);
    defFormatPb->setEnabled(true);
    rb4PointCurve->setEnabled(true);
    rb8PointCurve->setEnabled(true);
    if (clearData)
        lblInvestigateWashCriteria->clear();
}

void TfrmMainCombinedOrrinPlus::ResetGrids(bool clearFormat, bool clearData)
{
    // The count is read before ResetData and used for both passes.
    const int count = Data->StdCount();
    stdConcGd->setRowCount(count);
    Data->ResetData(clearFormat);
    for (int i = 0; i < count; ++i)
        stdConcGd->setCell(0, i, Data->StandardLabel(i));
    if (clearData)
        GetRunNumberEdit()->clear();
    const TStdConcData& concentrations = Data->GetStandardConcentrations();
    for (int i = 0; i < count; ++i) {
        // A concentration missing from the list counts the same as -1; a value of 0.5 shows as
        // 0.50, or 0,50 where the system locale uses a comma.
        const bool known = size_t(i) < concentrations.size() && concentrations[size_t(i)] != -1.0f;
        stdConcGd->setCell(1, i, known ? SystemLocale::current().toString(double(concentrations[size_t(i)]), 'f', 2)
                                       : QString());
    }
}

void TfrmMainCombinedOrrinPlus::ShowConcentrationColumn(bool show)
{
    // isHidden reads the grid's own flag, so the label follows it even before the window is shown.
    stdConcGd->setVisible(!show);
    stdConcLa->setVisible(!stdConcGd->isHidden());
    // Five columns are set whatever show is.
    concGd->setColCount(5);
}

// ---- Captions ----

void TfrmMainCombinedOrrinPlus::Localise()
{
    applyCaptions({
        {closepb, TxtClose},
        {newTestPb, TxtNewTest},
        {saveAsPb, TxtSaveAs},
        {loadPb, TxtLoad},
        {printPb, TxtPrint},
        {resultsExportPb, TxtResultsExportMenu},
        {rawDataExportPb, TxtDataExport},
        {aboutPb, TxtAbout},
        {runDetailsSheet, TxtRunDetails},
        {rawDataSheet, TxtRawData},
        {resultsSheet, TxtStandardsResults},
        {samplesSheet, TxtSubjectResults},
        {runDateLa, TxtRunDate},
        {runNumberLa, TxtRunNumber},
        {kbNumberLa, TxtKitBatchNumber},
        {operatorLa, TxtOperator},
        {stdConcLa, TxtStandardConcentrations},
        {pastePb, TxtPasteRawData},
        {defFormatPb, TxtDefaultFormat},
        {prevFormatPb, TxtPreviousFormat},
        {viewTestCodesPb, TxtViewNames},
        {calcCurvePb, TxtCalculate},
        {clearResultsPb, clearResultsCaption},
        {curveDetailsGb, TxtCurveDetails},
        {interceptLa, TxtIntercept},
        {slopeLa, TxtSlope},
        {corrCoeffLa, TxtCorrelationCoefficient},
        {calcResultsGb, TxtELISAResults},
    });
    // The catalogue's character set is stored on each of these controls as the fontCharset
    // property.
    const int charset = GetTranslationFrm()->GetLocaleCharset();
    for (QWidget* control : {static_cast<QWidget*>(rawDataGd), static_cast<QWidget*>(resultGd),
                             static_cast<QWidget*>(qaResultsLa)})
        control->setProperty("fontCharset", charset);

    // This list comes after the first, so loadPb and saveAsPb end up with the Load File and Save
    // File texts.
    applyCaptions({
        {btnManualFormat, TxtManualFormat},
        {loadPb, TxtLoadFile},
        {saveAsPb, TxtSaveFile},
        {btnManualDataEntry, TxtManualDataEntry},
        {btnLoadFormat, TxtLoadFormat},
        {btnSaveFormat, TxtSaveFormat},
        {lblDisplayResults, TxtDisplayResultsFor},
        {rb2Vialon, TxtVialonNilAntigen},
        {rb3Vialon, TxtVialonNilAntigenMitogen},
        {rbOrrinVialon, TxtKVRPlusNilTB1TB2},
        {lblResultGridFootnote, resultGridFootnote},
    });
    // Each criteria radio carries its criteria type.
    rb2Vialon->setProperty("Tag", 0);
    // With rb2Vialon's 0, these are the criteria types that rb2VialonClick passes to the data set.
    rb3Vialon->setProperty("Tag", 1);
    rbOrrinVialon->setProperty("Tag", 2);
}

void TfrmMainCombinedOrrinPlus::SwitchLanguage(const QString& localeName)
{
    // The name is stored before the load, so it stays stored even if the load raises; in that case
    // Localise and the later steps are skipped and the previous language stays loaded.
    GetConfigManager()->WriteLocaleSetting(localeName);
    LoadLocaleOrKeepCurrent(localeName);
    Localise();
    LayoutRunDetailsPage();
    Q_EMIT LanguageSwitched();
}

bool TfrmMainCombinedOrrinPlus::HandleLanguageKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers held together with Ctrl are accepted too.
    if (!(modifiers & Qt::ControlModifier))
        return false;
    const QString locale = localeOfKey(key);
    if (locale.isEmpty())
        return false;
    SwitchLanguage(locale);
    return true;
}

void TfrmMainCombinedOrrinPlus::SetFormCaption()
{
    // What the About window shows as the application's name.
    const QString applicationName = TxtProductTitlePlus();
    const QString prefix = TxtId259();
    // With an empty prefix, the name goes to VersionedTitle alone; otherwise the prefix and the
    // name are joined by a space.
    setWindowTitle(VersionedTitle(prefix.isEmpty() ? applicationName : prefix + QLatin1Char(' ') + applicationName));
}

// ---- Run details ----

QLineEdit* TfrmMainCombinedOrrinPlus::GetOperatorEdit() const
{
    return operatorEdNormal;
}

QLineEdit* TfrmMainCombinedOrrinPlus::GetKitBatchEdit() const
{
    return kitBatchNoEdNormal;
}

QLineEdit* TfrmMainCombinedOrrinPlus::GetRunNumberEdit() const
{
    return runNoEdNormal;
}

QDateEdit* TfrmMainCombinedOrrinPlus::GetRunDatePicker() const
{
    return runDateDtNormal;
}

bool TfrmMainCombinedOrrinPlus::IsValidControlTextRunDetails(QWidget* control, QString* message)
{
    message->clear();
    const auto* edit = qobject_cast<QLineEdit*>(control);
    // A control that is not a line edit reads as empty text and so falls through to the control
    // checks below.
    const QString text = edit ? edit->text() : QString();
    if (!text.isEmpty()) {
        // Non-empty text is only checked for file-name characters; presence is only checked when
        // the text is empty.
        if (!IsValidFileName(text))
            *message = TxtTheCharacters();
    } else if (control == GetRunNumberEdit()) {
        *message = TxtPleaseEnterARunNumber();
    } else if (control == GetKitBatchEdit()) {
        *message = TxtPleaseEnterABatchNumber();
    } else if (control == GetOperatorEdit()) {
        *message = TxtPleaseEnterOperatorName();
    } else {
        // Reached only for an empty or non-edit control other than the three run-detail edits.
        throw BronticaError(QStringLiteral("IsValidControlTextRunDetails(): Invalid control."));
    }
    return message->isEmpty();
}

bool TfrmMainCombinedOrrinPlus::ValidateRunDetails(bool showMessage)
{
    if (ActivePageIndex() != RunDetailsPage)
        return true;
    QString message;
    QWidget* fault = nullptr;
    // The edits are checked in this order, and the first one at fault stops the loop, so only its
    // message is shown.
    for (QLineEdit* edit : {GetRunNumberEdit(), GetKitBatchEdit(), GetOperatorEdit()}) {
        if (IsValidControlTextRunDetails(edit, &message))
            continue;
        // In the automatic mode the run number comes from the file's name.
        if (edit == GetRunNumberEdit() && GetConfigManager()->AppMode == 1) {
            // In mode 1, a missing or invalid run number is passed over.
            message.clear();
            continue;
        }
        fault = edit;
        break;
    }
    // The grid is checked only when no edit failed, and the check stops at the first blank
    // concentration, whose cell is made current even when no message is shown.
    for (int row = 0; !fault && row < stdConcGd->rowCount(); ++row) {
        if (stdConcGd->cell(1, row).isEmpty()) {
            message = LoadProgramString(ProgramString::StdConcentrationsBlank);
            stdConcGd->setCurrentCell(1, row);
            fault = stdConcGd;
        }
    }
    if (!fault)
        return true;
    if (showMessage && !message.isEmpty()) {
        ShowError(message);
        fault->setFocus();
    }
    return false;
}

void TfrmMainCombinedOrrinPlus::RunDetailsTextChange()
{
    UpdateNavigation();
}

void TfrmMainCombinedOrrinPlus::LayoutRunDetailsPage()
{
    QWidget* header = pnlRunDetailsHeaderText;
    const QWidget* sheet = runDetailsSheet;
    const QDateEdit* runDate = GetRunDatePicker();

    // The header and the run details below it, as one block in the middle of
    // the page, a little above its centre.
    const int oldTop = header->y();
    const int block = runDate->y() + runDate->height() - header->y();
    // For example, a sheet 600 high and a block 200 high give a top of 300 - 100 - 22 = 178.
    const int top = RoundHalfEven(sheet->height() / 2.0 - block / 2.0) - 22;
    header->move(header->x(), top);
    // The fields move by the same amount as the header, keeping their offsets from it.
    if (RunDetailsLayoutMoved)
        MoveRunDetailsFields(top - oldTop);

    SetControlText(lblRunDetailsHeaderText, TxtForUseWithTheTarsivel());
    lblRunDetailsHeaderText->adjustSize();
    // The header panel takes the image's width and is then centred across the sheet.
    header->resize(imgHeaderText->width(), header->height());
    header->move(RoundHalfEven(sheet->width() / 2.0) - RoundHalfEven(header->width() / 2.0), header->y());
    for (QLabel* label : {lblRunDetailsHeaderText, lblUSAVersion}) {
        // The version label is emptied and shown before sizing, so it is centred at its empty-text
        // size.
        if (label == lblUSAVersion) {
            SetControlText(lblUSAVersion, QString());
            lblUSAVersion->show();
            lblUSAVersion->adjustSize();
        }
        label->move(RoundHalfEven(header->width() / 2.0) - RoundHalfEven(label->width() / 2.0), label->y());
    }
    CentreRunDetailsFields();
}

// The captions and the edits of the run details.
QList<QWidget*> TfrmMainCombinedOrrinPlus::RunDetailsFields() const
{
    return {runDateLa, runNumberLa, kbNumberLa, operatorLa, GetRunDatePicker(),
            GetRunNumberEdit(), GetKitBatchEdit(), GetOperatorEdit()};
}

void TfrmMainCombinedOrrinPlus::MoveRunDetailsFields(int delta)
{
    for (QWidget* field : RunDetailsFields())
        field->move(field->x(), field->y() + delta);
}

// The run details, as a block, centred across the page under the header.
void TfrmMainCombinedOrrinPlus::CentreRunDetailsFields()
{
    const QList<QWidget*> fields = RunDetailsFields();
    // INT_MAX and INT_MIN seed the search for the leftmost and rightmost edges.
    int left = INT_MAX;
    int right = INT_MIN;
    for (const QWidget* field : fields) {
        left = std::min(left, field->x());
        right = std::max(right, field->x() + field->width());
    }
    // For example, fields spanning 100 to 400 on a sheet 800 wide give a shift of 400 - 150 - 100
    // = 150, so they then span 250 to 550.
    const int shift = RoundHalfEven(runDetailsSheet->width() / 2.0) - RoundHalfEven((right - left) / 2.0) - left;
    for (QWidget* field : fields)
        field->move(field->x() + shift, field->y());
}

// ---- Pages and navigation ----

int TfrmMainCombinedOrrinPlus::ActivePageIndex() const
{
    return PageControl1->currentIndex();
}

void TfrmMainCombinedOrrinPlus::SetActivePage(int index)
{
    PageControl1->setCurrentIndex(index);
    UpdateNavigation();
}

QVBoxLayout* TfrmMainCombinedOrrinPlus::PageLayout(int index) const
{
    QWidget* page = PageControl1->widget(index);
    // A page without a vertical box layout gives null, and UpdateNavigation then leaves the arrows
    // where they are.
    return page ? qobject_cast<QVBoxLayout*>(page->layout()) : nullptr;
}

QWidget* TfrmMainCombinedOrrinPlus::PageBottomPanel(int index) const
{
    if (index == RawDataPage)
        return Panel3;
    if (index == SubjectResultsPage)
        return Panel2;
    return nullptr;
}

void TfrmMainCombinedOrrinPlus::UpdateNavigation()
{
    const int active = ActivePageIndex();
    QWidget* page = PageControl1->widget(active);
    QVBoxLayout* layout = PageLayout(active);
    // The arrows go to the bottom of the page shown, above the page's own
    // bottom panel where it has one.
    if (page && layout && layout->indexOf(pnlNavigation) < 0) {
        // Once the panel is in this page's layout it is not moved again; otherwise it is first
        // taken out of the previous page's layout so that layout stops managing it.
        if (QWidget* previous = pnlNavigation->parentWidget(); previous && previous->layout())
            previous->layout()->removeWidget(pnlNavigation);
        pnlNavigation->setParent(page);
        QWidget* bottom = PageBottomPanel(active);
        // Inserting at the bottom panel's index puts the arrows just above it; on other pages they
        // are appended.
        layout->insertWidget(bottom ? layout->indexOf(bottom) : layout->count(), pnlNavigation);
        pnlNavigation->show();
    }
    btnPageLeft->setVisible(active >= 1);
    if (active < PageControl1->count() - 1) {
        btnPageRight->setVisible(true);
        // On pages other than the first, the validation always passes, so the arrow is enabled.
        btnPageRight->setEnabled(ValidateRunDetails(false));
    } else {
        btnPageRight->setVisible(false);
    }
}

bool TfrmMainCombinedOrrinPlus::PageControl1Changing(int)
{
    return ValidateRunDetails(true);
}

void TfrmMainCombinedOrrinPlus::PageControl1Change()
{
    UpdateNavigation();
    // Repaints the page control, whose tabs are owner-drawn.
    PageControl1->update();
}

void TfrmMainCombinedOrrinPlus::btnPageLeftClick()
{
    // SetActivePage does not consult PageControl1Changing, so the arrows change page without
    // showing a validation message.
    SetActivePage(ActivePageIndex() - 1);
}

void TfrmMainCombinedOrrinPlus::btnPageRightClick()
{
    // This arrow is enabled only while the run details are valid.
    SetActivePage(ActivePageIndex() + 1);
}

// ---- Activation, position, tool windows ----

void TfrmMainCombinedOrrinPlus::TntFormActivate()
{
    if (ActivatedOnce)
        return;
    MoveToStoredPosition();
    PlaceToolWindows();
    ActivatedOnce = 1;
    ActivationLeft = x();
    ActivationTop = y();
}

// Moves the window to its stored position, when one is stored.
void TfrmMainCombinedOrrinPlus::MoveToStoredPosition()
{
    const QPoint saved = GetConfigManager()->LoadWindowPosition(FormName());
    // -1 in either coordinate means no position is stored.
    if (saved.x() != -1 && saved.y() != -1)
        move(saved);
}

void TfrmMainCombinedOrrinPlus::PlaceToolWindows()
{
    const QRect frame = frameGeometry();
    for (QWidget* tool : {FormatToolbar.data(), ManualDataEntryForm.data()}) {
        // For example, a frame at x 100 that is 1280 wide, with a tool 300 wide, puts the tool at
        // x 1080.
        if (tool)
            tool->move(frame.x() + frame.width() - tool->frameGeometry().width(), frame.y());
    }
}

void TfrmMainCombinedOrrinPlus::AppMinimize()
{
    for (QWidget* tool : {FormatToolbar.data(), ManualDataEntryForm.data()}) {
        if (tool && tool->isVisible())
            tool->hide();
    }
}

// ---- Events ----

bool TfrmMainCombinedOrrinPlus::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    // Only key releases in widgets of this window are considered; releases in other windows pass
    // through.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Taken at the first widget the release reaches, so it is not handled
        // again on its way up to the window.
        if (!key->isAutoRepeat())
            GuardExceptions([&] { handled = HandleLanguageKey(key->key(), key->modifiers()); });
    } else if (event->type() == QEvent::Resize && watched == runDetailsSheet) {
        // The filter is installed on the application, so it also sees the sheet's resize events.
        GuardExceptions([this] { LayoutRunDetailsPage(); });
    }
    // A handled hot key stops the event; all other events go on to their target.
    return handled || QWidget::eventFilter(watched, event);
}

void TfrmMainCombinedOrrinPlus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shows that come from the window system do not move the window again.
    GuardExceptions([this, event] {
        // The stored position is taken at the first activation; taking it
        // before the window first appears spares it a jump.
        if (!ActivatedOnce && !event->spontaneous())
            MoveToStoredPosition();
        // The caption is refreshed on every show, so it follows the current language.
        SetFormCaption();
    });
}

void TfrmMainCombinedOrrinPlus::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close is always accepted, and the owner learns of it through FormClosed.
    Q_EMIT FormClosed();
}

void TfrmMainCombinedOrrinPlus::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    GuardExceptions([&] {
        // Only an activation that makes the window active, and a state change that leaves it
        // minimised, are acted on.
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            TntFormActivate();
        else if (event->type() == QEvent::WindowStateChange && isMinimized())
            AppMinimize();
    });
}
