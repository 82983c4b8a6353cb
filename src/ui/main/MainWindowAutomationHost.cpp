#include "MainWindowAutomationHost.h"

#include "AutomationReportScreen.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TfrmMainCombinedOrrinPlus.h"

#include <QLineEdit>
#include <QPushButton>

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
    m_printScreen = std::make_unique<AutomationReportScreen>(m_form.Session());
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
