#include "TProgramStartup.h"

#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "LegacyRunFiles.h"
#include "LoadStartupLocale.h"
#include "MainWindowAutomationHost.h"
#include "StartupProbe.h"
#include "TAboutBox.h"
#include "TAutomationFrm.h"
#include "TAutomationProcess.h"
#include "TBronticaConfigManager.h"
#include "TLanguageSelectionOrrinPlusFrm.h"
#include "TTranslationFrm.h"
#include "TfrmMainCombinedOrrinPlus.h"

#include <QApplication>

#include <exception>

TProgramStartup::TProgramStartup() = default;

// The windows go in the reverse order of their making: the automation's
// first, while the main window it works through is still there.
TProgramStartup::~TProgramStartup()
{
    FreeAutomationProcess();
    SetAutomationProcessHost(nullptr);
    SetAboutBoxMaker({});
}

bool TProgramStartup::Prepare()
{
    InitialiseUnits();
    LoadSavedLocale();
    const bool carryOn = LoadStartupLocale(TLanguageSelectionOrrinPlusFrm::Create());
    CreateWindows();
    return carryOn;
}

int TProgramStartup::Run()
{
    const bool probe = StartupProbe::Requested();
    if (probe)
        StartupProbe::AnswerDialogs();
    try {
        if (!Prepare())
            return 0;
    } catch (...) {
        // Nothing to work with: say why and end.
        GuardExceptions([&] { ShowError(ExceptionMessage(std::current_exception())); });
        return 1;
    }
    QObject::connect(m_mainForm.get(), &TfrmMainCombinedOrrinPlus::FormClosed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (probe)
        StartupProbe::EndAfterFirstFrame(*m_mainForm);
    m_mainForm->show();
    return QApplication::exec();
}

// What the program's parts set up before any window: the settings object
// (which reads the command line) and the reader of legacy layout files.
void TProgramStartup::InitialiseUnits()
{
    GetConfigManager();
    InstallLayoutFileReader();
}

// The stored language, so that the language dialog opens in it; a language
// that is not offered, or one that cannot be loaded, gives way to English
// (the language dialog's own loading says so).
void TProgramStartup::LoadSavedLocale()
{
    const QString name = GetConfigManager()->ReadLocaleSetting();
    try {
        LoadOfferedLocale(name);
    } catch (const std::exception&) {
        GetTranslationFrm()->LoadLocale(kEnglishLocale);
    }
}

void TProgramStartup::CreateWindows()
{
    m_mainForm = TfrmMainCombinedOrrinPlus::Create();
    GetConfigManager()->SetMainForm(m_mainForm.get());
    // The About window and the automation process with its window are made
    // when first needed and kept as long as the program runs.
    SetAboutBoxMaker([this] {
        m_aboutBox = TAboutBox::Create();
        return m_aboutBox.get();
    });
    m_automationHost = std::make_unique<MainWindowAutomationHost>(*m_mainForm);
    SetAutomationProcessHost(m_automationHost.get());
    QObject::connect(m_mainForm.get(), &TfrmMainCombinedOrrinPlus::LanguageSwitched, m_mainForm.get(), [] {
        if (TAutomationProcess* process = AutomationProcessIfCreated())
            process->Window().SetupAutomationTexts();
    });
}
