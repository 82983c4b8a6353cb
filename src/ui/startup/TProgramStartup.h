#pragma once

#include <memory>

class MainWindowAutomationHost;
class TAboutBox;
class TfrmMainCombinedOrrinPlus;

// The program's start: the language of the start, the language dialog, the
// main window (the About window and the automation process with its window
// are made on first need), then the event loop until the main window
// closes. The windows live as long as this object.
class TProgramStartup
{
public:
    TProgramStartup();
    ~TProgramStartup();
    TProgramStartup(const TProgramStartup&) = delete;
    TProgramStartup& operator=(const TProgramStartup&) = delete;

    // Everything up to the event loop. False when the language dialog was
    // left other than with OK: the windows (and the working folders) are made
    // all the same, and the program is to end without its loop.
    bool Prepare();

    // Prepare, then, unless the program is to end, shows the main window and
    // runs the event loop. Returns the program's exit code.
    int Run();

    TfrmMainCombinedOrrinPlus* MainForm() const { return m_mainForm.get(); }

private:
    void InitialiseUnits();
    void LoadSavedLocale();
    void CreateWindows();

    std::unique_ptr<TfrmMainCombinedOrrinPlus> m_mainForm;
    // Made by the first GetAboutBox().
    std::unique_ptr<TAboutBox> m_aboutBox;
    // The main window as the automation process (and its window, the one
    // automation window) works through it.
    std::unique_ptr<MainWindowAutomationHost> m_automationHost;
};
