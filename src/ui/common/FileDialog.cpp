/*
 * Sends every file dialog through one installed FileDialog held in a function-local static, or
 * through a QtFileDialog made for the call when none is installed.
 */
#include "FileDialog.h"

#include "LocalisedFileDialog.h"
#include "ModalRunner.h"

#include <QDir>

namespace {
std::shared_ptr<FileDialog>& installedDialog()
{
    static std::shared_ptr<FileDialog> dialog;
    return dialog;
}
}

FileDialog::~FileDialog() = default;

QString QtFileDialog::Execute(QWidget* parent, TMode mode, const FileDialogState& state)
{
    LocalisedFileDialog dialog(parent, mode == SaveFile, state.OverwritePrompt);
    dialog.setNameFilter(state.Filter);
    // A folder that is missing leaves the dialog's own starting folder.
    if (!state.InitialDir.isEmpty() && QDir(state.InitialDir).exists())
        dialog.setDirectory(state.InitialDir);
    dialog.setDefaultSuffix(state.DefaultExt);
    if (!state.FileName.isEmpty())
        dialog.selectFile(state.FileName);
    dialog.Localise();
    if (ShowModal(dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString ExecuteFileDialog(QWidget* parent, FileDialog::TMode mode, const FileDialogState& state)
{
    // The copy keeps the dialog alive during Execute even if SetFileDialog replaces it meanwhile.
    const std::shared_ptr<FileDialog> dialog = installedDialog();
    if (dialog)
        return dialog->Execute(parent, mode, state);
    QtFileDialog own;
    return own.Execute(parent, mode, state);
}

void SetFileDialog(std::shared_ptr<FileDialog> dialog)
{
    installedDialog() = std::move(dialog);
}
