#pragma once

#include "FileDialogState.h"
#include "CellBitmap.h"
#include "ProgramWindowBars.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class CommandColumn;
class PageControl;
class PageNavigation;
class QAbstractButton;
class QDateEdit;
class QLineEdit;
class RawDataPage;
class RunDetailsPage;
class RunSession;
class StandardsResultsPage;
class SubjectResultsPage;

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
    void btnPageLeftClick();
    void btnPageRightClick();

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

    // ---- Results ----
    // Back to no results: commands that need results off, the result tables
    // and the chart emptied; with clearData also the run's own texts, and the
    // first page shown (else the raw data page).
    void ClearResults(bool clearFormat, bool clearData);
    // The standard concentrations grid from the data set (see RunSession).
    void ResetGrids(bool clearFormat, bool clearData);
    // The standards table always has its concentration column; the grid of
    // standard concentrations is shown only without it.
    void ShowConcentrationColumn(bool show);
    // Every command enabled or not as the session's state allows.
    void UpdateCommandStates();

    // ---- Exports ----
    // Asks for the edition whose results are exported and the destination,
    // exports them with that edition shown, then shows the former edition
    // again.
    void resultsExportPbClick();
    // Exports the raw ODs with the standards.
    void rawDataExportPbClick();

    // ---- Criteria ----
    // A criteria radio was clicked: the data set takes its criteria type.
    void rb2VialonClick(QAbstractButton* sender);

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
    // manual data entry window), made by the window and kept for the run.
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

private:
    void BuildControls();
    void ConnectHandlers();

    // Set-up, in order.
    void FormCreate();
    void CreateFrame();
    void InitialiseForm();
    void SelectDefaultCriteria();
    void CreateWorkingFolders();
    void PlaceOnScreen();
    void MoveToStoredPosition();
    void WriteControlDump();

    std::unique_ptr<RunSession> m_session;
    PageControl* PageControl1 = nullptr;
    RunDetailsPage* m_runDetailsPage = nullptr;
    RawDataPage* m_rawDataPage = nullptr;
    StandardsResultsPage* m_standardsResultsPage = nullptr;
    SubjectResultsPage* m_subjectResultsPage = nullptr;
    CommandColumn* m_commandColumn = nullptr;
    PageNavigation* m_navigation = nullptr;
};
