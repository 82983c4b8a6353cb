#pragma once

#include "FileDialogState.h"
#include "CellBitmap.h"
#include "ProgramWindowBars.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class CommandColumn;
class FormatToolbarLink;
class KTCellBlockElm;
class PageControl;
class PageNavigation;
class QAbstractButton;
class QDateEdit;
class QLineEdit;
class QMimeData;
class QMouseEvent;
class QRadioButton;
class RawDataPage;
class RunDetailsPage;
class RunSession;
class StandardsResultsPage;
class TfrmManulFormatToolbar;
class SubjectResultsPage;
class TfrmManualDataEntryForm;
struct TAutomationStartOptions;

// The main window: a frame over four pages (run details, raw data, standards
// results, subject results) with arrows between them and the command column
// beside them; every caption in the current language and the language hot
// keys. The run it shows is its RunSession; the pages show the session and
// the commands call it.
//
// Made in two steps: Create() builds the controls and then runs the window's
// set-up (FormCreate), which needs the complete object.
class TfrmMainCombinedOrrinPlus : public QWidget, public ProgramWindowBars
{
    Q_OBJECT

public:
    // The name the window's position is stored under.
    static const QString& FormName();

    static std::unique_ptr<TfrmMainCombinedOrrinPlus> Create();
    ~TfrmMainCombinedOrrinPlus() override;

    RunSession& Session() { return *m_session; }

    // ---- Pages and navigation ----
    enum Page { RunDetailsPageIndex = 0, RawDataPageIndex = 1, StandardsResultsPageIndex = 2,
                SubjectResultsPageIndex = 3 };
    int ActivePageIndex() const;
    // Shows the page, without asking the run details, then refreshes the arrows.
    void SetActivePage(int index);
    // The arrows follow the page: the left one from the second page on, the
    // right one up to the last page and enabled only with valid run details.
    void UpdateNavigation();
    // Asked before the user changes the page: only with valid run details.
    bool PageControl1Changing(int newIndex);
    // After the user changed the page.
    void PageControl1Change();
    // The raw data page was shown: Calc Curve as CanCalculate says.
    void rawDataSheetShow();
    void btnPageLeftClick();
    void btnPageRightClick();
    // Shows the About window modally.
    void aboutPbClick();
    // New Test: after the unsaved-data question, no plate, no format, no
    // results and no run number; typing off, the curve type back to its
    // default, the format toolbar made anew where it was.
    void newTestPbClick();
    // Shows the manual format toolbar; opened from hidden, no block counts
    // as placed with it yet.
    void btnManualFormatClick();
    // The subject names: the name change dialog renames the subjects.
    void viewTestCodesPbClick();

    // ---- Run details ----
    // True when the run details allow leaving the first page (always on the
    // other pages); otherwise, with showMessage, says why and puts the focus
    // on the control at fault.
    bool ValidateRunDetails(bool showMessage);
    // True when the control's text may be used; otherwise message says why.
    // Raises for a control that is not one of the three run-detail edits.
    bool IsValidControlTextRunDetails(QWidget* control, QString* message);
    QLineEdit* GetOperatorEdit() const;
    QLineEdit* GetKitBatchEdit() const;
    QLineEdit* GetRunNumberEdit() const;
    QDateEdit* GetRunDatePicker() const;
    // Centres the product header and the run details on the first page.
    void LayoutRunDetailsPage();
    // "Version", "Operator" and "Kit Batch Number" lines for the report and
    // the exports.
    QString GetRunDetailsText() const;

    // ---- Calculation and results ----
    // Calc Curve: the session calculates; the plate and the chart are kept as
    // pictures for the report, the standards results page is shown and the
    // criteria radios follow the subjects found.
    void calcCurvePbClick();
    bool CanCalculate();
    // Clear Results, after asking about unsaved data: the results go, the
    // format and the data stay.
    void clearResultsPbClick();
    // "Data is unsaved. Save data?" when the run is unsaved; false only when
    // the user cancels.
    bool CheckSaveChanges(bool allowCancel);
    // Back to no results: commands that need results off, the result tables
    // and the chart emptied; with clearData also the run's own texts, and the
    // first page shown (else the raw data page).
    void ClearResults(bool clearFormat, bool clearData);
    // The standard concentrations grid from the data set (see RunSession).
    void ResetGrids(bool clearFormat, bool clearData);
    // The standards table always has its concentration column; the grid of
    // standard concentrations is shown only without it.
    void ShowConcentrationColumn(bool show);
    // The standard concentrations grid read into the data set; a text that is
    // not a number gets the focus and raises.
    void stdConcGdExit();
    // The concentration of the top standard, from the concentrations grid;
    // setting it reads every concentration again.
    double GetTopStandardConc() const;
    void SetTopStandardConc(double value);
    // Data arrived on the plate (see RunSession::EnableDataActions).
    void EnableDataActions();
    // Every command enabled or not as the session's state allows.
    void UpdateCommandStates();

    // ---- Run files (TfrmMainCombinedOrrinPlusFiles.cpp) ----
    // Load: after the unsaved-data question, a data file chosen in the data
    // files' folder becomes the run (see RunSession::LoadDataFile); a ".fmt"
    // file is refused. A file that cannot be loaded changes nothing.
    void loadPbClick();
    // Save As: the run as a data file under a name the user confirms. True
    // when it was saved; a cancelled or failed save (said with the file's
    // name) gives false. While typing, the typed values are taken as
    // Complete takes them; values Complete refuses refuse the save with
    // its message before a file is asked for.
    bool saveAsPbClick();
    // Save Format: the plate's format as a format file; while typing, as
    // Save As.
    void btnSaveFormatClick();
    // Load Format: with valid run details, a format file laid on the plate;
    // while typing, on the typed values (refused as Complete refuses them,
    // before a file is asked for).
    void btnLoadFormatClick();
    // Previous Format: the format of the last calculation, laid again.
    void prevFormatPbClick();
    // A run detail was edited: the page arrows follow.
    void RunDetailsTextChange();
    // Save As's dialog: the data files' filter and the proposed name.
    void PrepareSaveDialog();
    // The proposed name of Save As (no folder, no extension) and of Save
    // Format (a full path that names no existing file).
    QString MakeDefaultFileName() const;
    QString MakeFormatFileName() const;
    // The run from a data file, shown on the raw data page; throws
    // BronticaError when the file cannot be loaded (nothing changed then).
    void LoadDataFile(const QString& fileName);
    // The run into a data file; throws BronticaError naming the file when
    // it cannot be written (the run stays unsaved then).
    void SaveDataFile(const QString& fileName);
    // While typing: the typed values pass Complete's checks (withWidth) or
    // only the checks of their texts; a refusal is said and gives false.
    bool CheckTypedValuesSavable(bool withWidth);
    // Always raises: layout files of the single-plate window are not read.
    void LoadOldFileFormat(const QString& fileName);
    // "Tarsivel Data File (*.tdf)" and "Tarsivel Format File (*.tff)".
    static QString DataFileFilter();
    static QString FormatFileFilter();

    // ---- Batch automation (TfrmMainCombinedOrrinPlusAutomation.cpp) ----
    // Starts the automation with the folders and the printing choice of its
    // options (no control shows them); true when it runs.
    bool btnStartAutomationClick(const TAutomationStartOptions& options);

    // ---- Printing ----
    // Print: the print screen of the run, shown modally.
    void printPbClick();

    // ---- Exports ----
    // Asks for the edition whose results are exported and the destination,
    // exports them with that edition shown, then shows the former edition
    // again.
    void resultsExportPbClick();
    // Exports the raw ODs with the standards.
    void rawDataExportPbClick();

    // ---- Formats ----
    void defFormatPbClick();
    bool ChooseFormat();
    // Lays a format on the plate (see RunSession::LoadFormatFile).
    bool LoadFormatFile(const QString& fileName, bool fromFile, bool rename);
    bool IsNotCMICalculator() const;

    // ---- Criteria and curve type ----
    // A criteria radio was clicked: the data set takes its criteria type.
    void rb2VialonClick(QAbstractButton* sender);
    void SetCriteriaType(std::uint8_t criteriaType);
    // After a calculation: a criteria radio is enabled when the plate has
    // subjects of its type, and the first enabled one is chosen.
    void EnableCriteria();
    // The radio of the criteria type; raises for a type no radio has.
    QRadioButton* GetRBForCriteriaType(int criteriaType) const;
    QList<QRadioButton*> GetCriteriaRadios() const;
    // 0 the 4-point curve, 1 the 8-point curve; raises for another value.
    void SetCurveType(int curveType);
    void rb4PointCurveClick();
    void rb8PointCurveClick();
    // Only the radio of the curve in use stays enabled (on every page change).
    void EnableCurveRadiosForCurveType();
    // Both curve radios enabled.
    void EnableCurveRadios();

    // ---- Language, caption, position ----
    // Every caption of the window from the catalogue.
    void Localise();
    // Stores and loads the language (a catalogue name such as
    // "LOCALE_GREEK") and re-captions the window; LanguageSwitched follows.
    void SwitchLanguage(const QString& localeName);
    // The hot keys: Ctrl with I, G, F, S, E or 9. True when the key was one.
    bool HandleLanguageKey(int key, Qt::KeyboardModifiers modifiers);
    void SetFormCaption();
    // On every activation: the stored position is taken at the first one,
    // when the tool windows are placed beside the window again.
    void TntFormActivate();
    // The application was minimised: the visible tool windows are hidden.
    void AppMinimize();
    // Puts each tool window with its right edge at the window's right edge
    // and its top at the window's top.
    void PlaceToolWindows();
    // Makes the manual format toolbar the first time; then (every time) puts
    // the tool windows beside the window.
    void CreateFormatToolbar();
    // The manual format toolbar, made on the first call (it is made when
    // first opened, not with the window).
    TfrmManulFormatToolbar* FormatToolbarWindow();
    bool IsFormatToolbarMade() const { return m_formatToolbar != nullptr; }

    // ---- Drawing the format with the mouse (TfrmMainCombinedOrrinPlusFormat.cpp) ----
    // On the plate grid: a left press on a block's well starts dragging it
    // (toolbar hidden, no typing); a right press asks what to do with the
    // block (delete it or clear the format).
    void rawDataGdMouseDown(QMouseEvent* event);
    // While dragging, the well under the mouse is framed.
    void FormMouseMove(QMouseEvent* event);
    // A left release: after a drag the block is renamed (released where it
    // started) or the well moved; with the toolbar open a block is placed.
    void rawDataGdMouseUp(QMouseEvent* event);
    // The toolbar is closing (close box, Complete, Cancel): an unfinished
    // random block is asked about first; allow false keeps it open.
    void ToolbarCloseQuery(QObject* sender, bool& allow);
    // While a random block is being placed: asks whether to cancel it
    // (Yes cancels it). False when the user keeps it.
    bool ConfirmCancelRandomBlock();
    void CancelRandomBlock();
    // Cancel of the toolbar: the blocks placed since it was opened go, after
    // asking; allow false keeps the toolbar open.
    void ToolbarCancel(QObject* sender, bool& allow);
    void RemoveStandardsAdded();
    void RemoveSamplesAdded();
    // Clear All of the toolbar: the blocks of its mode go.
    void ToolbarClearAll(QObject* sender);
    void ClearStandardBlocks();
    void ClearSampleBlocks();
    // No block left; Calc Curve and Default Format as the plate allows.
    void ClearFormat();
    bool IsFormatToolbarVisible() const;

    // ---- Plate data in: paste, drop, typing ----
    // Paste Raw Data: the plate text on the clipboard.
    void pastePbClick();
    // The one way in of a pasted or dropped plate: while Paste is enabled,
    // the text is read onto the plate or refused with the reason shown.
    // True when the plate was taken.
    bool LoadPlateData(const QMimeData* data);
    // Manual Data Entry: typing into the plate grid starts.
    void btnManualDataEntryClick();
    // Typing into the plate grid on (the manual data entry window shown) or
    // off.
    void ShowManualDataEntry(bool on);
    bool IsManualEntryActive() const;
    // The manual data entry window is closing: after Complete the typed
    // values become the plate's data (or the close is refused with the
    // reason shown), after Cancel the plate is as before typing.
    void ManualEntryCloseQuery(bool& canClose);
    // Clear All Values of the manual data entry window.
    void ManualEntryClearAll();
    // The plate grid empty with its headings.
    void ResetRawDataGrid();
    TfrmManualDataEntryForm* ManualDataEntryWindow() const { return m_manualDataEntryForm.get(); }

    // ---- Parts of the window ----
    RunDetailsPage* RunDetails() const { return m_runDetailsPage; }
    RawDataPage* RawData() const { return m_rawDataPage; }
    StandardsResultsPage* StandardsResults() const { return m_standardsResultsPage; }
    SubjectResultsPage* SubjectResults() const { return m_subjectResultsPage; }
    CommandColumn* Commands() const { return m_commandColumn; }
    PageControl* Pages() const { return PageControl1; }

    // The file dialogs' settings: data files (Save As), files to open (Load
    // and Load Format) and format files (Save Format).
    FileDialogState SaveDialog1;
    FileDialogState OpenDialog1;
    FileDialogState FormatSaveDialog;

    // The off-screen surface grid cells are drawn on.
    CellBitmap Bitmap;
    // The position when the window was made.
    int InitialLeft = 0;
    int InitialTop = 0;
    // The tool windows beside the window (the manual format toolbar and the
    // manual data entry window), made by the window and kept for the run;
    // the toolbar is null until it is first opened.
    QPointer<QWidget> FormatToolbar;
    QPointer<QWidget> ManualDataEntryForm;
    // Set at the first activation, with the position the window had then.
    std::uint8_t ActivatedOnce = 0;
    int ActivationLeft = 0;
    int ActivationTop = 0;

Q_SIGNALS:
    // The language was switched and the window re-captioned: the other
    // windows that follow the language re-caption now.
    void LanguageSwitched();
    // The window was closed.
    void FormClosed();

protected:
    TfrmMainCombinedOrrinPlus();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A plate dropped on the window: plain text, copied, while Paste is
    // enabled.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void ShowLoadedCurveType();

    // Set-up, in order.
    void FormCreate();
    void CreateFrame();
    void InitialiseForm();
    void SelectDefaultCriteria();
    void CreateWorkingFolders();
    void PlaceOnScreen();
    void MoveToStoredPosition();
    void WriteControlDump();
    void CreateManualDataEntryWindow();
    // A file accepted for loading ends typing in the session, even when
    // laying it fails afterwards: the manual data entry window then closes
    // and the plate grid stops editing. Nothing happens while typing is on.
    // Raises nothing.
    void CloseEndedManualEntry();
    // The grid's mouse and the format toolbar's events to their handlers.
    void ConnectFormatEditing();
    void ConnectFormatToolbar();
    // The toolbar was shown or hidden: Calc Curve follows.
    void FormatToolbarVisibilityChanged(bool visible);
    void RepaintPlate();
    // Renames the block at the well with the subject name dialog.
    void RenameBlockAt(const KTCellBlockElm& well);

    std::unique_ptr<RunSession> m_session;
    // Made once without an owner and kept for the run.
    std::unique_ptr<TfrmManulFormatToolbar> m_formatToolbar;
    // The toolbar as the session's format editing sees it.
    std::unique_ptr<FormatToolbarLink> m_toolbarLink;
    PageControl* PageControl1 = nullptr;
    RunDetailsPage* m_runDetailsPage = nullptr;
    RawDataPage* m_rawDataPage = nullptr;
    StandardsResultsPage* m_standardsResultsPage = nullptr;
    SubjectResultsPage* m_subjectResultsPage = nullptr;
    CommandColumn* m_commandColumn = nullptr;
    PageNavigation* m_navigation = nullptr;
    std::unique_ptr<TfrmManualDataEntryForm> m_manualDataEntryForm;
};
