#pragma once

#include "FileDialogState.h"

#include <QString>

#include <memory>

class QWidget;

// The file dialogs of the program, behind one small interface so that tests
// can answer them without a screen.
//
// A dialog opens in the state's InitialDir, lists the files its Filter names
// ("Tarsivel Data File (*.tdf)"), proposes the state's FileName (a name or a
// full path), gives DefaultExt to a name typed without an extension, and, when
// saving with OverwritePrompt, asks before an existing file is chosen. It
// returns the chosen file's full path, or an empty text when the user
// cancelled. The state itself is left to the caller.
class FileDialog
{
public:
    enum TMode { OpenFile, SaveFile };

    virtual ~FileDialog();
    virtual QString Execute(QWidget* parent, TMode mode, const FileDialogState& state) = 0;
};

// The dialog the program shows: the toolkit's own QFileDialog in the language
// in use (LocalisedFileDialog), modal (through ShowModal).
class QtFileDialog : public FileDialog
{
public:
    QString Execute(QWidget* parent, TMode mode, const FileDialogState& state) override;
};

// Shows the program's file dialog (the installed one, else QtFileDialog).
QString ExecuteFileDialog(QWidget* parent, FileDialog::TMode mode, const FileDialogState& state);

// Installs the dialog that ExecuteFileDialog shows; none restores
// QtFileDialog.
void SetFileDialog(std::shared_ptr<FileDialog> dialog);
