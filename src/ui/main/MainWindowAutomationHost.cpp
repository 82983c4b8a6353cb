#include "MainWindowAutomationHost.h"

#include "AutomationPrintScreen.h"
#include "BlockCounters.h"
#include "BronticaError.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"
#include "TfrmMainCombinedOrrinPlus.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The report's column step in millimetres.
constexpr int kColumnStep = 12;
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
    m_printScreen.reset();
    // A sample box of the print screen shows its edition's results in the
    // window, as a click on the edition's criteria radio does.
    auto switchCriteria = [this](int criteriaType) {
        for (QRadioButton* radio : m_form.GetCriteriaRadios()) {
            if (radio->property("Tag").toInt() == criteriaType) {
                radio->setChecked(true);
                m_form.rb2VialonClick(radio);
            }
        }
    };
    // While the automation runs the screen is shown without waiting for it
    // and handed back.
    std::unique_ptr<TScreenPrintFormCombined> screen =
        ShowPrintScreen(&m_form, m_form.Session(), kColumnStep, GetBlockLabelMode() > 0, switchCriteria);
    if (!screen)
        throw EInternalError(QStringLiteral("OpenPrintScreen(): the automation is not running"));
    m_printScreen = std::make_unique<AutomationPrintScreen>(std::move(screen));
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
    // The window's own Clear Format: the blocks go, the plate's data stay.
    m_form.ClearFormat();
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
