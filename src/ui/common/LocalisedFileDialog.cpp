#include "LocalisedFileDialog.h"

#include "CatalogueGetters.h"
#include "ExceptionGuard.h"
#include "ModalRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {

// Sets the text when the catalogue has one, so that a missing entry leaves
// the toolkit's word rather than a blank.
void setLabel(QFileDialog& dialog, QFileDialog::DialogLabel label, const QString& text)
{
    if (!text.isEmpty())
        dialog.setLabelText(label, text);
}

// The dialog's tool buttons and list menu entries are reached by the object
// names the toolkit gives them.
void setButtonTip(QFileDialog& dialog, const char* button, const QString& text)
{
    if (QAbstractButton* found = dialog.findChild<QAbstractButton*>(QLatin1String(button)); found && !text.isEmpty())
        found->setToolTip(text);
}

void setActionText(QFileDialog& dialog, const char* action, const QString& text)
{
    if (QAction* found = dialog.findChild<QAction*>(QLatin1String(action)); found && !text.isEmpty())
        found->setText(text);
}

// The headings of the detail view's columns (name, size, type, date
// modified), asked for each time they are drawn.
QString columnHeading(int column)
{
    switch (column) {
    case 0:
        return TxtNameColumn();
    case 1:
        return TxtSizeColumn();
    case 2:
        return TxtTypeColumn();
    case 3:
        return TxtDateModifiedColumn();
    default:
        return QString();
    }
}

// The dialog's files as they are, under the catalogue's column headings.
class CatalogueHeadings : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            const QString heading = columnHeading(section);
            if (!heading.isEmpty())
                return heading;
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

}

LocalisedFileDialog::LocalisedFileDialog(QWidget* parent, bool saving, bool askBeforeReplacing)
    : QFileDialog(parent)
    , m_askBeforeReplacing(saving && askBeforeReplacing)
{
    // Set before anything else: the texts below reach only the toolkit's
    // own dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The toolkit's own question is English; this dialog asks its own.
    setOption(QFileDialog::DontConfirmOverwrite);
    setProxyModel(new CatalogueHeadings(this));
}

void LocalisedFileDialog::Localise()
{
    const bool saving = acceptMode() == QFileDialog::AcceptSave;
    const QString title = saving ? TxtSaveAsTitle() : TxtOpenTitle();
    if (!title.isEmpty())
        setWindowTitle(title);
    setLabel(*this, QFileDialog::LookIn, TxtLookIn());
    setLabel(*this, QFileDialog::FileName, TxtFileNameLabel());
    setLabel(*this, QFileDialog::FileType, TxtFilesOfType());
    setLabel(*this, QFileDialog::Accept, saving ? TxtSaveButton() : TxtOpenButton());
    setLabel(*this, QFileDialog::Reject, TxtCancel());
    setButtonTip(*this, "backButton", TxtBack());
    setButtonTip(*this, "forwardButton", TxtForward());
    setButtonTip(*this, "toParentButton", TxtParentFolder());
    setButtonTip(*this, "newFolderButton", TxtCreateNewFolder());
    setButtonTip(*this, "listModeButton", TxtListView());
    setButtonTip(*this, "detailModeButton", TxtDetailView());
    setActionText(*this, "qt_rename_action", TxtRenameMenu());
    setActionText(*this, "qt_delete_action", TxtDeleteMenu());
    setActionText(*this, "qt_show_hidden_action", TxtShowHiddenFiles());
    setActionText(*this, "qt_new_folder_action", TxtNewFolderMenu());
    // The detail view's heading menu: an entry for each column but the
    // first, in column order.
    if (QTreeView* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QList<QAction*> columns = details->header()->actions();
        for (int i = 0; i < columns.size(); ++i) {
            const QString heading = columnHeading(i + 1);
            if (!heading.isEmpty() && !TxtShowColumn().isEmpty())
                columns.at(i)->setText(TxtShowColumn().arg(heading));
        }
    }
}

void LocalisedFileDialog::accept()
{
    GuardExceptions([this] {
        if (MayTakeChosenFile())
            QFileDialog::accept();
    });
}

bool LocalisedFileDialog::MayTakeChosenFile()
{
    if (!m_askBeforeReplacing)
        return true;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return true;
    // A folder is entered by the toolkit, not replaced.
    const QFileInfo chosen(files.first());
    if (!chosen.exists() || chosen.isDir())
        return true;
    return AskToReplace(chosen.fileName());
}

// As the toolkit asks: a warning with Yes and No, No the default and the
// answer to Esc.
bool LocalisedFileDialog::AskToReplace(const QString& fileName)
{
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         TxtAlreadyExistsDoYouWantToReplaceIt().arg(fileName), QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    if (!TxtYes().isEmpty())
        question.button(QMessageBox::Yes)->setText(TxtYes());
    if (!TxtNo().isEmpty())
        question.button(QMessageBox::No)->setText(TxtNo());
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    ShowModal(question);
    return question.clickedButton() == question.button(QMessageBox::Yes);
}
