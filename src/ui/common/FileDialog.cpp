#include "FileDialog.h"

#include "CatalogueGetters.h"
#include "ModalRunner.h"

#include <QDir>
#include <QFileDialog>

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
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode == SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == SaveFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(state.Filter);
    if (!state.InitialDir.isEmpty() && QDir(state.InitialDir).exists())
        dialog.setDirectory(state.InitialDir);
    dialog.setDefaultSuffix(state.DefaultExt);
    if (mode == SaveFile && !state.OverwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!state.FileName.isEmpty())
        dialog.selectFile(state.FileName);
    // The catalogue has the word for Cancel; the dialog's other labels are
    // the toolkit's own.
    const QString cancel = TxtCancel();
    if (!cancel.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, cancel);
    if (ShowModal(dialog) != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString ExecuteFileDialog(QWidget* parent, FileDialog::TMode mode, const FileDialogState& state)
{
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
