#pragma once

#include "CellBitmap.h"
#include "FileDialogState.h"
#include "KTCellBlockRect.h"
#include "TBronticaCombinedData.h"
#include "TColor.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class ChartView;
class PageControl;
class QAbstractButton;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class RadioGroup;
class StringGrid;

// The main window: run details, raw data, standards results and subject
// results on four pages with arrows between them, the commands beside the
// pages, every caption in the current language and the language hot keys.
//
// Made in two steps: Create() builds the controls and then runs the window's
// set-up (FormCreate), which needs the complete object.
class TfrmMainCombinedOrrinPlus : public QWidget
{
    Q_OBJECT

public:
    // The name the window's position is stored under.
    static const QString& FormName();

    static std::unique_ptr<TfrmMainCombinedOrrinPlus> Create();
    ~TfrmMainCombinedOrrinPlus() override;

    // ---- Pages and navigation ----
    enum Page { RunDetailsPage = 0, RawDataPage = 1, StandardsResultsPage = 2, SubjectResultsPage = 3 };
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
    // The standard concentrations grid from the data set (its labels and
    // concentrations, an empty cell for a concentration of -1); the data set's
    // own results reset; with clearData also the run number emptied.
    void ResetGrids(bool clearFormat, bool clearData);
    // The standards table always has its concentration column; the grid of
    // standard concentrations is shown only without it.
    void ShowConcentrationColumn(bool show);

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

    // ---- Controls ----
    QWidget* Panel1;
    PageControl* PageControl1;
    QWidget* runDetailsSheet;
    QWidget* rawDataSheet;
    QWidget* resultsSheet;
    QWidget* samplesSheet;
    StringGrid* rawDataGd;
    QLabel* runDateLa;
    QLabel* runNumberLa;
    QLabel* kbNumberLa;
    QLabel* operatorLa;
    QDateEdit* runDateDtNormal;
    QLineEdit* runNoEdNormal;
    QLineEdit* kitBatchNoEdNormal;
    QLineEdit* operatorEdNormal;
    QWidget* Panel3;
    QPushButton* pastePb;
    QPushButton* calcCurvePb;
    ChartView* Chart1;
    StringGrid* resultGd;
    QPushButton* closepb;
    QWidget* Panel2;
    QWidget* Panel4;
    StringGrid* concGd;
    StringGrid* stdConcGd;
    QLabel* stdConcLa;
    QPushButton* newTestPb;
    QPushButton* viewTestCodesPb;
    QPushButton* saveAsPb;
    QPushButton* defFormatPb;
    QGroupBox* calcResultsGb;
    QLabel* qaResultsLa;
    RadioGroup* calcTypeRbGroup;
    QPushButton* printPb;
    QPushButton* resultsExportPb;
    QPushButton* aboutPb;
    QGroupBox* curveDetailsGb;
    QLabel* slopeLa;
    QLabel* interceptLa;
    QLabel* corrCoeffLa;
    QLabel* regressResultLa;
    QLineEdit* interceptEd;
    QLineEdit* slopeEd;
    QLineEdit* corrCoefEd;
    QPushButton* clearResultsPb;
    QPushButton* rawDataExportPb;
    QPushButton* prevFormatPb;
    QPushButton* loadPb;
    QWidget* pnlStandardCurveSelection;
    QLabel* lblStandardCurve;
    QRadioButton* rb4PointCurve;
    QRadioButton* rb8PointCurve;
    QPushButton* btnLoadFormat;
    QPushButton* btnSaveFormat;
    QWidget* pnlSampleSelection;
    QLabel* lblDisplayResults;
    QRadioButton* rb2Vialon;
    QRadioButton* rb3Vialon;
    QRadioButton* rbOrrinVialon;
    QWidget* pnlNavigation;
    QToolButton* btnPageLeft;
    QToolButton* btnPageRight;
    QPushButton* btnManualDataEntry;
    QWidget* pnlTopLine1;
    QWidget* pnlTopLine2;
    QWidget* pnlTopLine3;
    QWidget* pnlBottomLine1;
    QWidget* pnlBottomLine2;
    QWidget* pnlBottomLine3;
    QPushButton* btnManualFormat;
    QWidget* pnlRunDetailsHeaderText;
    QLabel* imgHeaderText;
    QLabel* lblRunDetailsHeaderText;
    QLabel* lblInvestigateWashCriteria;
    QLabel* lblUSAVersion;
    QLabel* lblChartTitle;
    QLabel* lblResultGridFootnote;

    // The file dialogs' settings: data files (Save As), files to open (Load
    // and Load Format) and format files (Save Format).
    FileDialogState SaveDialog1;
    FileDialogState OpenDialog1;
    FileDialogState FormatSaveDialog;

    // ---- Fields ----
    // The run's data set, owned: one edition data object per criteria type.
    std::unique_ptr<TBronticaCombinedData> Data;
    // The off-screen surface grid cells are drawn on.
    CellBitmap Bitmap;
    // The wells the mouse has selected.
    std::unique_ptr<KTCellBlockRect> SelectionBlock;
    // The program's folder followed by "format.fmt".
    QString DefaultFormatPath;
    double Correlation = 0;
    double Slope = 0;
    double Intercept = 0;
    // Colour of the text of plate wells.
    TColor DataTextColour = 0;
    // The position when the window was made.
    int InitialLeft = 0;
    int InitialTop = 0;
    // 4 for the 4-point curve, 2 for the 8-point curve.
    int CurveCount = 4;
    // The last calculation passed quality control.
    std::uint8_t RunValid = 0;
    // The run on screen needs no saving.
    std::uint8_t DataSaved = 1;
    // Set by the first clearing of the results.
    bool ResultsCleared = false;
    // The plate grid's current cell after the last key release; -1 before any.
    int LastGridCol = -1;
    int LastGridRow = -1;
    std::uint8_t ManualEntryActive = 0;
    // Set at the first activation, with the position the window had then.
    std::uint8_t ActivatedOnce = 0;
    int ActivationLeft = 0;
    int ActivationTop = 0;
    // 1 once the window is set up: the run details move with their header.
    std::uint8_t RunDetailsLayoutMoved = 0;
    // The tool windows beside the window (the manual format toolbar and the
    // manual data entry window), made by the window and kept for the run.
    QPointer<QWidget> FormatToolbar;
    QPointer<QWidget> ManualDataEntryForm;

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
    // Building the controls (second source file).
    void BuildControls();
    QWidget* BuildRunDetailsPage();
    QWidget* BuildRawDataPage();
    QWidget* BuildStandardsResultsPage();
    QWidget* BuildSubjectResultsPage();
    QWidget* BuildCommandPanel();
    void BuildNavigation();
    void ConnectHandlers();

    // Set-up, in order.
    void FormCreate();
    void CreateFrame();
    void SetupChartTitle();
    void InitialiseForm();
    void SelectDefaultCriteria();
    void CreateWorkingFolders();
    void PlaceOnScreen();
    void MoveToStoredPosition();

    void RunDetailsTextChange();
    QList<QWidget*> RunDetailsFields() const;
    void MoveRunDetailsFields(int delta);
    void CentreRunDetailsFields();
    void WriteControlDump();

    // The layout slot of each page where the navigation arrows go.
    QVBoxLayout* PageLayout(int index) const;
    QWidget* PageBottomPanel(int index) const;
};
