#pragma once

#include <functional>

class QDialog;

// Shows a dialog modally and returns its result (QDialog::Accepted or
// Rejected). The program runs the dialog's own event loop; tests put a runner
// of their own in its place to answer the dialog without a screen.
int ShowModal(QDialog& dialog);

// An empty runner restores the program's own.
using ModalRunner = std::function<int(QDialog& dialog)>;
void SetModalRunner(ModalRunner runner);
