#pragma once

#include <QString>

#include <functional>

// Shows a user-facing error: a message box with the program's name as caption,
// or, while the automation runs, a line in its log.
void ShowError(const QString& text);

// Where ShowError sends its text when no window is showing it (set by the
// message dialogs and by tests).
using ErrorPresenter = std::function<void(const QString&)>;
void SetErrorPresenter(ErrorPresenter presenter);
