#pragma once

#include <QString>

#include <functional>

// Shows a user-facing error: a message box with the program's name as caption
// and an OK button, or, while the automation runs, an error line in its log
// (processing goes on after the call in both cases).
void ShowError(const QString& text);

// Takes ShowError's text in place of the message box (tests).
using ErrorPresenter = std::function<void(const QString&)>;
void SetErrorPresenter(ErrorPresenter presenter);

// Where ShowError writes while the automation runs; the automation registers
// its log here. With none registered the text goes to stderr.
using AutomationLogSink = std::function<void(const QString&)>;
void SetAutomationLogSink(AutomationLogSink sink);
