#include "MainWindowAutomationHost.h"

#include "BronticaError.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TfrmMainCombinedOrrinPlus.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Until the print screen is part of the program, the automation's report
// steps have nothing to work with: asking for a PDF or a printout fails the
// file (it is never counted as done), and the choices made before are kept
// nowhere.
class NoPrintScreen : public TAutomationPrintScreen
{
public:
    void SetPrintAllReports(bool) override {}
    QList<int> SampleBoxTags() const override { return {0, 1, 2}; }
    void SetSampleBoxChecked(int, bool) override {}
    void CheckAssayReport() override {}
    void CheckAllSubjectsReport() override {}
    void SaveToPdf() override { throw EInternalError(QStringLiteral("SaveToPdf(): no PDF output in this program yet")); }
    void Print() override { throw EInternalError(QStringLiteral("Print(): no printing in this program yet")); }
};
}

MainWindowAutomationHost::MainWindowAutomationHost(TfrmMainCombinedOrrinPlus& form)
    : m_form(form)
{
}

MainWindowAutomationHost::~MainWindowAutomationHost() = default;

void MainWindowAutomationHost::LoadDataFile(const QString& fileName)
{
    m_form.LoadDataFile(fileName);
}

void MainWindowAutomationHost::SetRunNumber(const QString& text)
{
    m_form.GetRunNumberEdit()->setText(text);
}

void MainWindowAutomationHost::CalcCurve()
{
    m_form.calcCurvePbClick();
}

QString MainWindowAutomationHost::MakeDefaultFileName()
{
    return m_form.MakeDefaultFileName();
}

void MainWindowAutomationHost::SaveDataFile(const QString& fileName)
{
    m_form.SaveDataFile(fileName);
}

TAutomationPrintScreen* MainWindowAutomationHost::OpenPrintScreen()
{
    m_printScreen = std::make_unique<NoPrintScreen>();
    return m_printScreen.get();
}

void MainWindowAutomationHost::ClosePrintScreen()
{
    m_printScreen.reset();
}

bool MainWindowAutomationHost::HasSamples(int criteriaType)
{
    return m_form.Session().Data().HasSamples(criteriaType);
}

void MainWindowAutomationHost::ClearFormat()
{
    // The blocks go, the plate's data stay (no results exist yet: the file
    // was only loaded).
    m_form.Session().ClearResults(true, false);
    m_form.UpdateCommandStates();
}

void MainWindowAutomationHost::SetCalcCurveCaption(const QString& caption)
{
    if (auto* button = m_form.findChild<QPushButton*>(QStringLiteral("calcCurvePb")))
        button->setText(caption);
}

void MainWindowAutomationHost::SetMainWindowEnabled(bool enabled)
{
    m_form.setEnabled(enabled);
}
