// The main window's calculation, format, criteria and curve-type commands.
// The frame and the rest of its behaviour are in TfrmMainCombinedOrrinPlus.cpp.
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
#include "GuardedSlot.h"
#include "LocaleLoading.h"
#include "MessageDialogs.h"
#include "PageControl.h"
#include "PageNavigation.h"
#include "PlateEntry.h"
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
#include "TAutomationProcess.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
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

// ---- Calculation and results ----

void TfrmMainCombinedOrrinPlus::calcCurvePbClick()
{
    // While the automation waits for the user, Calc Curve resumes it.
    if (ResumeWaitingAutomation())
        return;
    m_session->CalcCurve();
    // The plate as the report prints it.
    GetConfigManager()->PlateBMP = CaptureWindow(m_rawDataPage->RawDataGrid());
    SetActivePage(StandardsResultsPageIndex);
    EnableCriteria();
    UpdateNavigation();
    // The chart once its page is shown.
    CaptureControl(m_standardsResultsPage->Chart());
    // Subjects of the two- and three-tube kinds are laid and kept, but not
    // calculated: said, rather than left as empty rows (in the automation's
    // log while it runs).
    const int uncalculated = m_session->Data().UncalculatedSubjectCount();
    if (uncalculated > 0)
        ShowError(TxtSubjectsOfTheTwoTubeOrThreeTube().arg(uncalculated));
}

bool TfrmMainCombinedOrrinPlus::CanCalculate()
{
    return m_session->CanCalculate();
}

void TfrmMainCombinedOrrinPlus::clearResultsPbClick()
{
    if (!CheckSaveChanges(true))
        return;
    ClearResults(true, false);
    m_session->ClearResultsAllowed = false;
    m_session->NotifyStateChanged();
}

bool TfrmMainCombinedOrrinPlus::CheckSaveChanges(bool allowCancel)
{
    // Values typed and not yet completed are unsaved too.
    if (m_session->DataSaved && !TypedValuesPending(*m_session))
        return true;
    TMsgDlgButtons buttons{mbYes, mbNo};
    if (allowCancel)
        buttons.Add(mbCancel);
    const TModalResult answer = ShowMessageDlg(TxtDataIsUnsavedSaveData(), mtConfirmation, buttons, 0);
    // Yes saves first: a save that is cancelled or fails keeps the run, and
    // the command that asked does not go on.
    if (answer == mrYes)
        return saveAsPbClick();
    return answer == mrNo;
}

void TfrmMainCombinedOrrinPlus::ClearResults(bool clearFormat, bool clearData)
{
    m_session->ClearResults(clearFormat, clearData);
    SetActivePage(clearData ? RunDetailsPageIndex : RawDataPageIndex);
    UpdateCommandStates();
}

void TfrmMainCombinedOrrinPlus::ResetGrids(bool clearFormat, bool clearData)
{
    m_session->ResetGrids(clearFormat, clearData);
}

void TfrmMainCombinedOrrinPlus::ShowConcentrationColumn(bool show)
{
    StringGrid* concentrations = m_runDetailsPage->StandardConcentrationsGrid();
    concentrations->setVisible(!show);
    m_runDetailsPage->StandardConcentrationsLabel()->setVisible(!concentrations->isHidden());
    m_standardsResultsPage->StandardsGrid()->setColCount(5);
}

void TfrmMainCombinedOrrinPlus::stdConcGdExit()
{
    QString message;
    const int row = m_session->ReadStandardConcentrations(&message);
    if (row < 0)
        return;
    StringGrid* grid = m_runDetailsPage->StandardConcentrationsGrid();
    grid->setFocus();
    grid->setCurrentCell(1, row);
    throw BronticaError(message);
}

double TfrmMainCombinedOrrinPlus::GetTopStandardConc() const
{
    const QString text = m_session->StandardConcentrations().Cell(1, 0);
    bool ok = false;
    const double value = SystemLocale::current().toDouble(text, &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

void TfrmMainCombinedOrrinPlus::SetTopStandardConc(double value)
{
    m_session->StandardConcentrations().SetCell(1, 0, SystemLocale::current().toString(value, 'g', 15));
    m_runDetailsPage->StandardConcentrationsGrid()->cellsChanged();
    stdConcGdExit();
}

void TfrmMainCombinedOrrinPlus::EnableDataActions()
{
    m_session->EnableDataActions();
}

void TfrmMainCombinedOrrinPlus::UpdateCommandStates()
{
    const CommandStates states = m_session->Commands();
    m_rawDataPage->ApplyCommandStates(states);
    m_commandColumn->ApplyCommandStates(states);
}

// ---- Formats ----

void TfrmMainCombinedOrrinPlus::defFormatPbClick()
{
    if (ChooseFormat())
        LoadFormatFile(m_session->DefaultFormatPath, false, false);
}

bool TfrmMainCombinedOrrinPlus::ChooseFormat()
{
    return m_session->ChooseFormat();
}

bool TfrmMainCombinedOrrinPlus::LoadFormatFile(const QString& fileName, bool fromFile, bool rename)
{
    return m_session->LoadFormatFile(fileName, fromFile, rename);
}

bool TfrmMainCombinedOrrinPlus::IsNotCMICalculator() const
{
    return m_session->IsNotCMICalculator();
}

// ---- Criteria and curve type ----

void TfrmMainCombinedOrrinPlus::rb2VialonClick(QAbstractButton* sender)
{
    SetCriteriaType(std::uint8_t(sender->property("Tag").toInt()));
}

void TfrmMainCombinedOrrinPlus::SetCriteriaType(std::uint8_t criteriaType)
{
    m_session->SetCriteriaType(criteriaType);
}

void TfrmMainCombinedOrrinPlus::EnableCriteria()
{
    TBronticaCombinedData& data = m_session->Data();
    QRadioButton* chosen = nullptr;
    bool chosenCalculated = false;
    for (QRadioButton* radio : GetCriteriaRadios()) {
        const int criteriaType = radio->property("Tag").toInt();
        radio->setEnabled(data.HasSamples(criteriaType));
        if (!radio->isEnabled())
            continue;
        // The first edition with subjects, but one the calculation gave
        // results before one it left without.
        const bool calculated = TBronticaCombinedData::CalculatesCriteria(criteriaType);
        if (!chosen || (calculated && !chosenCalculated)) {
            chosen = radio;
            chosenCalculated = calculated;
        }
    }
    if (chosen) {
        // Checking from the program does not click: the handler runs here.
        chosen->setChecked(true);
        rb2VialonClick(chosen);
    }
}

QRadioButton* TfrmMainCombinedOrrinPlus::GetRBForCriteriaType(int criteriaType) const
{
    for (QRadioButton* radio : GetCriteriaRadios()) {
        if (radio->property("Tag").toInt() == criteriaType)
            return radio;
    }
    throw EInternalError(QStringLiteral("GetRBForCriteriaType(): Invalid criteria type."));
}

QList<QRadioButton*> TfrmMainCombinedOrrinPlus::GetCriteriaRadios() const
{
    return m_subjectResultsPage->GetCriteriaRadios();
}

void TfrmMainCombinedOrrinPlus::SetCurveType(int curveType)
{
    // The format toolbar's standard tiles follow the standards list that
    // this makes anew by themselves.
    m_session->SetCurveType(curveType);
    m_rawDataPage->CurveRadio(curveType)->setChecked(true);
}

void TfrmMainCombinedOrrinPlus::rb4PointCurveClick()
{
    if (m_session->Data().CurveType() != 0)
        SetCurveType(0);
}

void TfrmMainCombinedOrrinPlus::rb8PointCurveClick()
{
    if (m_session->Data().CurveType() != 1)
        SetCurveType(1);
}

void TfrmMainCombinedOrrinPlus::EnableCurveRadiosForCurveType()
{
    m_session->CurveRadiosLocked = true;
    m_session->NotifyStateChanged();
}

void TfrmMainCombinedOrrinPlus::EnableCurveRadios()
{
    m_session->CurveRadiosLocked = false;
    m_session->NotifyStateChanged();
}
