#include "TfrmMainCombinedOrrinPlus.h"

#include "BlockCounters.h"
#include "BronticaError.h"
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
#include "FormatEditing.h"
#include "FormatToolbarLink.h"
#include "GuardedSlot.h"
#include "LocaleLoading.h"
#include "MessageDialogs.h"
#include "PageControl.h"
#include "PageNavigation.h"
#include "ProgramPictures.h"
#include "ProgramStrings.h"
#include "ProgramTitle.h"
#include "RadioGroup.h"
#include "RawDataPage.h"
#include "RunDetailsPage.h"
#include "RunDetailsText.h"
#include "RunSession.h"
#include "StandardsResultsPage.h"
#include "StringGrid.h"
#include "TChangeNamesForm.h"
#include "TfrmManulFormatToolbar.h"
#include "TAboutBox.h"
#include "SubjectResultsPage.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"
#include "TfrmManualDataEntryForm.h"
#include "WindowCapture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {
// The catalogue names of the language hot keys (with Ctrl).
QString localeOfKey(int key)
{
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
}

const QString& TfrmMainCombinedOrrinPlus::FormName()
{
    static const QString name = QStringLiteral("frmMainCombinedOrrinPlus");
    return name;
}

std::unique_ptr<TfrmMainCombinedOrrinPlus> TfrmMainCombinedOrrinPlus::Create()
{
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form(new TfrmMainCombinedOrrinPlus());
    form->FormCreate();
    return form;
}

TfrmMainCombinedOrrinPlus::TfrmMainCombinedOrrinPlus() : m_session(std::make_unique<RunSession>())
{
    BuildControls();
    // The language hot keys work wherever the focus is in this window.
    qApp->installEventFilter(this);
}

TfrmMainCombinedOrrinPlus::~TfrmMainCombinedOrrinPlus()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // The toolbar goes before the session: the session keeps no link to it.
    m_session->Format().SetToolbar(nullptr);
    // An unmoved window (or one never shown) leaves the stored position alone.
    GuardExceptions([this] {
        if (ActivatedOnce && (x() != ActivationLeft || y() != ActivationTop))
            GetConfigManager()->SaveWindowPosition(FormName(), x(), y());
    });
}

// ---- Captions ----

void TfrmMainCombinedOrrinPlus::Localise()
{
    m_commandColumn->Localise();
    SetControlText(m_runDetailsPage, TxtRunDetails());
    SetControlText(m_rawDataPage, TxtRawData());
    SetControlText(m_standardsResultsPage, TxtStandardsResults());
    SetControlText(m_subjectResultsPage, TxtSubjectResults());
    for (MainPage* page : std::initializer_list<MainPage*>{m_runDetailsPage, m_rawDataPage, m_standardsResultsPage,
                                                          m_subjectResultsPage})
        page->Localise();
}

void TfrmMainCombinedOrrinPlus::SwitchLanguage(const QString& localeName)
{
    GetConfigManager()->WriteLocaleSetting(localeName);
    const QString before = GetTranslationFrm()->CurrentLocaleName();
    LoadLocaleOrKeepCurrent(localeName);
    Localise();
    SetFormCaption();
    LayoutRunDetailsPage();
    if (TAboutBox* about = AboutBoxIfMade())
        about->TranslateForm();
    if (m_formatToolbar)
        m_formatToolbar->SetupToolbarTexts();
    Q_EMIT LanguageSwitched();
    // The results as a calculation in the new language gives them (last: a
    // calculation that raises leaves the captions switched).
    if (GetTranslationFrm()->CurrentLocaleName() != before)
        m_session->RelocaliseResults();
}

bool TfrmMainCombinedOrrinPlus::HandleLanguageKey(int key, Qt::KeyboardModifiers modifiers)
{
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
    setWindowTitle(VersionedTitle(prefix.isEmpty() ? applicationName : prefix + QLatin1Char(' ') + applicationName));
}

// ---- Run details ----

QLineEdit* TfrmMainCombinedOrrinPlus::GetOperatorEdit() const
{
    return m_runDetailsPage->OperatorEdit();
}

QLineEdit* TfrmMainCombinedOrrinPlus::GetKitBatchEdit() const
{
    return m_runDetailsPage->KitBatchEdit();
}

QLineEdit* TfrmMainCombinedOrrinPlus::GetRunNumberEdit() const
{
    return m_runDetailsPage->RunNumberEdit();
}

QDateEdit* TfrmMainCombinedOrrinPlus::GetRunDatePicker() const
{
    return m_runDetailsPage->RunDatePicker();
}

bool TfrmMainCombinedOrrinPlus::IsValidControlTextRunDetails(QWidget* control, QString* message)
{
    return m_runDetailsPage->IsValidControlTextRunDetails(control, message);
}

bool TfrmMainCombinedOrrinPlus::ValidateRunDetails(bool showMessage)
{
    if (ActivePageIndex() != RunDetailsPageIndex)
        return true;
    QString message;
    // In the automatic mode the run number comes from the file's name.
    QWidget* fault = m_runDetailsPage->FirstInvalidField(GetConfigManager()->AppMode == 1, &message);
    if (!fault)
        return true;
    if (showMessage && !message.isEmpty()) {
        ShowError(message);
        fault->setFocus();
    }
    return false;
}

QString TfrmMainCombinedOrrinPlus::GetRunDetailsText() const
{
    return ::GetRunDetailsText(*m_session);
}

void TfrmMainCombinedOrrinPlus::LayoutRunDetailsPage()
{
    m_runDetailsPage->LayoutRunDetailsPage();
}

// ---- Pages and navigation ----

int TfrmMainCombinedOrrinPlus::ActivePageIndex() const
{
    return PageControl1->currentIndex();
}

void TfrmMainCombinedOrrinPlus::SetActivePage(int index)
{
    PageControl1->setCurrentIndex(index);
    if (index == RawDataPageIndex)
        rawDataSheetShow();
    UpdateNavigation();
}

void TfrmMainCombinedOrrinPlus::UpdateNavigation()
{
    const int active = ActivePageIndex();
    m_navigation->MoveTo(dynamic_cast<MainPage*>(PageControl1->widget(active)));
    m_navigation->Update(active, PageControl1->count(), active < PageControl1->count() - 1 && ValidateRunDetails(false));
}

bool TfrmMainCombinedOrrinPlus::PageControl1Changing(int)
{
    if (!ValidateRunDetails(true))
        return false;
    m_session->CalculateAllowed = CanCalculate();
    m_session->NotifyStateChanged();
    return true;
}

void TfrmMainCombinedOrrinPlus::PageControl1Change()
{
    if (ActivePageIndex() == RawDataPageIndex)
        rawDataSheetShow();
    UpdateNavigation();
    EnableCurveRadiosForCurveType();
    PageControl1->update();
}

void TfrmMainCombinedOrrinPlus::rawDataSheetShow()
{
    m_session->CalculateAllowed = CanCalculate();
    m_session->NotifyStateChanged();
}

void TfrmMainCombinedOrrinPlus::btnPageLeftClick()
{
    SetActivePage(ActivePageIndex() - 1);
}

void TfrmMainCombinedOrrinPlus::btnPageRightClick()
{
    SetActivePage(ActivePageIndex() + 1);
}

void TfrmMainCombinedOrrinPlus::aboutPbClick()
{
    ShowAboutBox();
}

void TfrmMainCombinedOrrinPlus::viewTestCodesPbClick()
{
    TBronticaCombinedData& data = m_session->Data();
    if (ExecuteChangeNames(data.Samples(), data.MostDefaultLayoutSubjects()))
        m_session->NotifyPlateChanged();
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
    if (saved.x() != -1 && saved.y() != -1)
        move(saved);
}

void TfrmMainCombinedOrrinPlus::PlaceToolWindows()
{
    const QRect frame = frameGeometry();
    for (QWidget* tool : {FormatToolbar.data(), ManualDataEntryForm.data()}) {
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

// The language keys are taken as they go down, before the control with the
// focus sees them (a line edit would take Ctrl+E as the end of its line); a
// key held down switches once.
bool TfrmMainCombinedOrrinPlus::eventFilter(QObject* watched, QEvent* event)
{
    // The format toolbar shown or hidden (by its buttons, by the program or
    // with the application minimised): Calc Curve follows.
    if (m_formatToolbar && watched == m_formatToolbar.get() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool visible = event->type() == QEvent::Show;
        GuardExceptions([this, visible] { FormatToolbarVisibilityChanged(visible); });
    }
    bool handled = false;
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            GuardExceptions([&] { handled = HandleLanguageKey(key->key(), key->modifiers()); });
    }
    return handled || QWidget::eventFilter(watched, event);
}

void TfrmMainCombinedOrrinPlus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    GuardExceptions([this, event] {
        // The stored position is taken at the first activation; taking it
        // before the window first appears spares it a jump.
        if (!ActivatedOnce && !event->spontaneous())
            MoveToStoredPosition();
        SetFormCaption();
    });
}

// An unsaved run is asked about first (Yes, No, Cancel); Cancel, or a
// question that cannot be answered, keeps the window open.
void TfrmMainCombinedOrrinPlus::closeEvent(QCloseEvent* event)
{
    bool close = false;
    GuardExceptions([&] { close = CheckSaveChanges(true); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT FormClosed();
}

void TfrmMainCombinedOrrinPlus::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    GuardExceptions([&] {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            TntFormActivate();
        else if (event->type() == QEvent::WindowStateChange && isMinimized())
            AppMinimize();
    });
}
