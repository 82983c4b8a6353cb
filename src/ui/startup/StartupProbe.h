#pragma once

class QWidget;

// The start-up benchmark's switch (bench/StartupBench.cpp): with the
// environment variable TARSIVEL_STARTUP_PROBE set to 1, the language dialog
// is answered with OK at once, and once the main window has drawn its first
// frame the program writes "first-frame rss-kb=<resident memory>" to its
// standard output and ends. Without the variable nothing changes.
class StartupProbe
{
public:
    static bool Requested();
    // Answers the dialogs of the start with their OK button.
    static void AnswerDialogs();
    // Reports and ends the event loop after the window's first paint.
    static void EndAfterFirstFrame(QWidget& window);
};
