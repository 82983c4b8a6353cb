// The main window's controls and its set-up when it is made. The rest of its
// behaviour is in TfrmMainCombinedOrrinPlus.cpp.
#include "TfrmMainCombinedOrrinPlus.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ChartView.h"
#include "CommandColumn.h"
#include "CommandStates.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FileOperations.h"
#include "FolderLayout.h"
#include "GuardedSlot.h"
#include "LocaleLoading.h"
#include "PageControl.h"
#include "PageNavigation.h"
#include "ProgramPictures.h"
#include "ProgramStrings.h"
#include "ProgramTitle.h"
#include "RadioGroup.h"
#include "RawDataPage.h"
#include "RunDetailsPage.h"
#include "RunSession.h"
#include "StandardsResultsPage.h"
#include "StringGrid.h"
#include "SubjectResultsPage.h"
#include "TfrmManulFormatToolbar.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {
// The window's size on a first start, within the screen.
constexpr int kPreferredWidth = 1280;
constexpr int kPreferredHeight = 860;

// Makes the folder with its missing parents; says so when it cannot.
void createFolder(const QString& folder)
{
    // Failure is shown through ShowError and not returned, so callers make their folders one after
    // another without checking each.
    if (!EnsureFolder(folder, false))
        ShowError(TxtCouldNotCreate() + QLatin1Char(' ') + folder);
}
}

// ---- Building ----

void TfrmMainCombinedOrrinPlus::BuildControls()
{
    setObjectName(FormName());
    setWindowIcon(QIcon(ProgramPicture(PictureName::ProgramIcon)));
    setMinimumSize(1000, 660);
    BuildBars(this);

    // The four pages are added in this order, so on an empty PageControl1 their tabs run run
    // details, raw data, standards results, subject results from index 0.
    PageControl1 = new PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The pages are made without a parent here and go to PageControl1 through addTab below.
    m_runDetailsPage = new RunDetailsPage;
    m_rawDataPage = new RawDataPage;
    m_standardsResultsPage = new StandardsResultsPage;
    m_subjectResultsPage = new SubjectResultsPage;
    // The captions come with Localise.
    for (QWidget* page : std::initializer_list<QWidget*>{m_runDetailsPage, m_rawDataPage, m_standardsResultsPage,
                                                        m_subjectResultsPage})
        PageControl1->addTab(page, QString());
    m_commandColumn = new CommandColumn(this);
    m_navigation = new PageNavigation(m_runDetailsPage);

    // PageControl1 takes stretch 1, so it gets whatever width the layout has to spare while the
    // command column keeps to its own size.
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 10);
    middle->setSpacing(12);
    middle->addWidget(PageControl1, 1);
    middle->addWidget(m_commandColumn);
    LayOutBetweenBars(this, middle);

    // m_session must already be set, since each page binds to it by dereference; ConnectHandlers
    // comes last because it connects signals of every control made above.
    m_runDetailsPage->Bind(*m_session);
    m_rawDataPage->Bind(*m_session, Bitmap);
    // Plates may be dropped on the window.
    setAcceptDrops(true);
    m_standardsResultsPage->Bind(*m_session);
    m_subjectResultsPage->Bind(*m_session, Bitmap);
    ConnectHandlers();
}

// Connects the controls' signals to the window's handlers; it must run after BuildControls has
// made every sender, since connect with a null sender makes no connection.
void TfrmMainCombinedOrrinPlus::ConnectHandlers()
{
    connect(m_navigation, &PageNavigation::LeftClicked, this, GuardedSlot([this] { btnPageLeftClick(); }));
    connect(m_navigation, &PageNavigation::RightClicked, this, GuardedSlot([this] { btnPageRightClick(); }));
    connect(m_commandColumn, &CommandColumn::CloseClicked, this, GuardedSlot([this] { close(); }));
    connect(m_commandColumn, &CommandColumn::NewTestClicked, this, GuardedSlot([this] { newTestPbClick(); }));
    connect(m_commandColumn, &CommandColumn::AboutClicked, this, GuardedSlot([this] { aboutPbClick(); }));
    connect(m_rawDataPage, &RawDataPage::ManualFormatClicked, this, GuardedSlot([this] { btnManualFormatClick(); }));
    connect(m_rawDataPage, &RawDataPage::ViewNamesClicked, this, GuardedSlot([this] { viewTestCodesPbClick(); }));
    connect(m_commandColumn, &CommandColumn::ResultsExportClicked, this, GuardedSlot([this] { resultsExportPbClick(); }));
    connect(m_commandColumn, &CommandColumn::PrintClicked, this, GuardedSlot([this] { printPbClick(); }));
    connect(m_commandColumn, &CommandColumn::RawDataExportClicked, this, GuardedSlot([this] { rawDataExportPbClick(); }));
    connect(m_runDetailsPage, &RunDetailsPage::DetailsEdited, this, GuardedSlot([this] { RunDetailsTextChange(); }));
    connect(m_commandColumn, &CommandColumn::LoadClicked, this, GuardedSlot([this] { loadPbClick(); }));
    connect(m_commandColumn, &CommandColumn::SaveAsClicked, this, GuardedSlot([this] { saveAsPbClick(); }));
    connect(m_rawDataPage, &RawDataPage::LoadFormatClicked, this, GuardedSlot([this] { btnLoadFormatClick(); }));
    connect(m_rawDataPage, &RawDataPage::SaveFormatClicked, this, GuardedSlot([this] { btnSaveFormatClick(); }));
    connect(m_rawDataPage, &RawDataPage::PreviousFormatClicked, this, GuardedSlot([this] { prevFormatPbClick(); }));
    // CriteriaClicked passes the clicked radio, so its lambda takes that argument and calls
    // GuardExceptions itself rather than going through GuardedSlot like the others.
    connect(m_subjectResultsPage, &SubjectResultsPage::CriteriaClicked, this,
            [this](QAbstractButton* radio) { GuardExceptions([this, radio] { rb2VialonClick(radio); }); });
    connect(m_rawDataPage, &RawDataPage::DefaultFormatClicked, this, GuardedSlot([this] { defFormatPbClick(); }));
    connect(m_rawDataPage, &RawDataPage::CalcCurveClicked, this, GuardedSlot([this] { calcCurvePbClick(); }));
    connect(m_rawDataPage, &RawDataPage::ClearResultsClicked, this, GuardedSlot([this] { clearResultsPbClick(); }));
    connect(m_rawDataPage, &RawDataPage::FourPointCurveClicked, this, GuardedSlot([this] { rb4PointCurveClick(); }));
    connect(m_rawDataPage, &RawDataPage::EightPointCurveClicked, this, GuardedSlot([this] { rb8PointCurveClick(); }));
    // A change of the session's state, not a click, re-evaluates which commands are available
    // through UpdateCommandStates.
    connect(m_session.get(), &RunSession::StateChanged, this, GuardedSlot([this] { UpdateCommandStates(); }));
    connect(m_rawDataPage, &RawDataPage::PasteClicked, this, GuardedSlot([this] { pastePbClick(); }));
    connect(m_rawDataPage, &RawDataPage::ManualDataEntryClicked, this,
            GuardedSlot([this] { btnManualDataEntryClick(); }));
    ConnectFormatEditing();
    // PageControl1Changing's return value goes back to PageControl1 and is not wrapped in
    // GuardedSlot; PageControl1Change runs later, on pageChanged.
    PageControl1->setOnChanging([this](int index) { return PageControl1Changing(index); });
    connect(PageControl1, &PageControl::pageChanged, this, GuardedSlot([this] { PageControl1Change(); }));
}

// ---- Set-up ----

void TfrmMainCombinedOrrinPlus::FormCreate()
{
    // The chart and the format toolbar are made when first needed; a control
    // dump asked for on the command line lists them (and watches their
    // places) from the start.
    const bool controlDump = GetConfigManager()->WriteControlsMode != 0;
    // Chart() is called only for its side effect of creating the chart now; its result is dropped.
    if (controlDump)
        m_standardsResultsPage->Chart();
    // CreateFrame comes before InitialiseForm, which reads the tab bar's height after Localise in
    // CreateFrame has given the tabs their captions.
    CreateFrame();
    m_standardsResultsPage->SetupChartTitle();
    InitialiseForm();
    // Without a control dump the format toolbar waits for FormatToolbarWindow to make it on first
    // use.
    if (controlDump)
        CreateFormatToolbar();
    CreateManualDataEntryWindow();
    CreateWorkingFolders();
    UpdateNavigation();
    LayoutRunDetailsPage();
    // A second dump, after the tool windows, folders, navigation and run details layout;
    // CreateFrame wrote one of the frame before them.
    WriteControlDump();
}

// The window's first state: captions, today's run date, the fixed settings
// of the single-plate workflow, no results, the program's base folders.
void TfrmMainCombinedOrrinPlus::CreateFrame()
{
    // Placed first, so InitialLeft and InitialTop record the centred position rather than the
    // default one.
    PlaceOnScreen();
    InitialLeft = x();
    InitialTop = y();
    m_rawDataPage->DataTextColour = 0;
    Localise();
    GetRunDatePicker()->setDate(QDate::currentDate());
    // Ready for the first run detail.
    GetRunNumberEdit()->setFocus();
    // The default format file sits beside the executable: the program's folder, '/', then the file
    // name from the program's strings.
    m_session->DefaultFormatPath = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   LoadProgramString(ProgramString::LegacyFormatFileName);
    m_subjectResultsPage->InitialiseControls();
    m_rawDataPage->InitialiseControls();
    m_session->CurveCount = 4;
    ShowConcentrationColumn(true);
    // The group is set to the session's calculation type and then hidden and disabled, so it stays
    // in step with the session though the user cannot change it.
    m_commandColumn->CalculationTypeGroup()->setItemIndex(m_session->CalculationType);
    SetBlockLabelMode(1);
    m_runDetailsPage->StandardConcentrationsGrid()->setEnabled(false);
    m_commandColumn->CalculationTypeGroup()->hide();
    m_commandColumn->CalculationTypeGroup()->setEnabled(false);
    ClearResults(false, true);
    createFolder(GetBaseFolder());
    createFolder(GetPdfFolder());
    WriteControlDump();
}

void TfrmMainCombinedOrrinPlus::PlaceOnScreen()
{
    // primaryScreen returns null when there is no screen; the window then takes the preferred size
    // and keeps its position.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(kPreferredWidth, kPreferredHeight);
        return;
    }
    const QRect area = screen->availableGeometry();
    // Each side is the preferred size cut to the free area less a margin, but never below the
    // minimum: on a 1366x728 area width = max(1000, min(1280, 1342)) = 1280 and height = max(660,
    // min(860, 680)) = 680, centred at offsets 43 and 24. On a 1024x600 area the height stays 660
    // and its offset is (600 - 660) / 2 = -30.
    const int width = std::max(minimumWidth(), std::min(kPreferredWidth, area.width() - 24));
    const int height = std::max(minimumHeight(), std::min(kPreferredHeight, area.height() - 48));
    resize(width, height);
    move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
}

void TfrmMainCombinedOrrinPlus::InitialiseForm()
{
    ActivatedOnce = 0;
    m_runDetailsPage->SetRunDetailsLayoutMoved();
    SelectDefaultCriteria();
    ColourBars();

    // Owner-drawn tabs of fixed width 150; their bar's height, read just below, sets where the
    // commands start.
    PageTabBar* tabs = PageControl1->pageTabBar();
    tabs->setOwnerDraw(true);
    tabs->setTabWidth(150);
    // The commands start level with the pages, below the tabs.
    m_commandColumn->SetTopMargin(tabs->sizeHint().height() + 8);

    // Both start at -1, below any valid row or column index.
    m_rawDataPage->LastGridCol = -1;
    m_rawDataPage->LastGridRow = -1;
    // Both dialogs start in their own program folder, carry their own default extension, and ask
    // before overwriting an existing file.
    FormatSaveDialog.InitialDir = GetFormatFolder();
    FormatSaveDialog.DefaultExt = LoadProgramString(ProgramString::FormatFileExtension);
    FormatSaveDialog.OverwritePrompt = true;
    SaveDialog1.InitialDir = GetSaveFolder();
    SaveDialog1.DefaultExt = LoadProgramString(ProgramString::DataFileExtension);
    SaveDialog1.OverwritePrompt = true;
    m_standardsResultsPage->InitialiseControls();
    // This edition shows the results of its own criteria type only.
    m_subjectResultsPage->HideCriteriaSelection();
}

void TfrmMainCombinedOrrinPlus::CreateFormatToolbar()
{
    // The toolbar is made once; later calls only place the tool windows again.
    if (!m_formatToolbar) {
        ManualFormatHost host;
        // The host's callbacks capture this and read the session's standards and the raw data
        // page's checked curve type when the toolbar calls them, not now.
        host.HasStandardBlocks = [this] { return m_session->Data().Standards().Count() > 0; };
        host.CheckedCurveType = [this] { return m_rawDataPage->CheckedCurveType(); };
        m_formatToolbar = TfrmManulFormatToolbar::Create(std::move(host));
        FormatToolbar = m_formatToolbar.get();
        ConnectFormatToolbar();
    }
    PlaceToolWindows();
}

TfrmManulFormatToolbar* TfrmMainCombinedOrrinPlus::FormatToolbarWindow()
{
    // Makes the toolbar on first use, so callers need not know whether a control dump made it
    // already.
    if (!m_formatToolbar)
        CreateFormatToolbar();
    return m_formatToolbar.get();
}

void TfrmMainCombinedOrrinPlus::SelectDefaultCriteria()
{
    // The criteria type is fixed in the settings before the radio is checked and its handler runs.
    TBronticaConfigManager* settings = GetConfigManager();
    settings->CriteriaFixed = 1;
    settings->FixedCriteriaType = 2;
    // Checking a radio from the program does not click it: its handler runs here.
    QRadioButton* radio = m_subjectResultsPage->CriteriaRadio(2);
    radio->setChecked(true);
    rb2VialonClick(radio);
}

void TfrmMainCombinedOrrinPlus::CreateWorkingFolders()
{
    // createFolder reports each failure on its own, so one folder that cannot be made does not
    // stop the rest; the PDF folder made in CreateFrame comes again in this list.
    for (const QString& folder : {GetFormatFolder(), GetSaveFolder(), GetPdfFolder(), GetAutomationPdfFolder(),
                                  GetPdfFolder3(), GetInputFolder(), GetBackupFolder(), GetErrorsFolder()})
        createFolder(folder);
}

void TfrmMainCombinedOrrinPlus::WriteControlDump()
{
    WriteControlsToFile(QStringLiteral("Main"), this, nullptr, true, true);
}
