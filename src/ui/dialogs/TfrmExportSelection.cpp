/*
 * Sends a text to the clipboard or to a text file, either through the destination dialog or
 * straight away when ExportPreset names a destination. Create builds the controls, and FormCreate
 * then sets up the save dialog state (Save folder, overwrite prompt, "txt") and selects the
 * clipboard. The radios set ExportChoice; btnOkClick reads it and either writes the clipboard or
 * asks for a file and saves it there, and OK accepts only when btnOkClick returns true.
 * ExecuteExportSelection fills ExportText and ExportKey, and its scope guard clears the global
 * preset on every way out, including an exception.
 */
#include "TfrmExportSelection.h"

#include "CatalogueGetters.h"
#include "ControlTranslation.h"
#include "ExportFile.h"
#include "FileDialog.h"
#include "FolderLayout.h"
#include "GuardedSlot.h"
#include "ModalRunner.h"

#include <QClipboard>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

// Starts at 0, so every export asks the user unless a caller set a destination just before.
std::uint8_t ExportPreset = 0;

std::unique_ptr<TfrmExportSelection> TfrmExportSelection::Create()
{
    std::unique_ptr<TfrmExportSelection> form(new TfrmExportSelection());
    form->FormCreate();
    return form;
}

TfrmExportSelection::TfrmExportSelection()
{
    setObjectName(QStringLiteral("frmExportSelection"));
    BuildControls();
}

void TfrmExportSelection::BuildControls()
{
    // A dialog border: no resizing, no system menu items beyond closing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    grpSelection = new QGroupBox(this);
    grpSelection->setObjectName(QStringLiteral("grpSelection"));
    rbClipboardExport = new QRadioButton(grpSelection);
    rbClipboardExport->setObjectName(QStringLiteral("rbClipboardExport"));
    rbFileExport = new QRadioButton(grpSelection);
    rbFileExport->setObjectName(QStringLiteral("rbFileExport"));
    auto* choices = new QVBoxLayout(grpSelection);
    choices->addWidget(rbClipboardExport);
    choices->addWidget(rbFileExport);

    pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    btnOk = new QPushButton(pnlBottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(pnlBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout(pnlBottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* root = new QVBoxLayout(this);
    root->addWidget(grpSelection);
    root->addWidget(pnlBottom);
    root->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(260);

    connect(rbClipboardExport, &QRadioButton::clicked, this, GuardedSlot([this] { rbClipboardExportClick(); }));
    connect(rbFileExport, &QRadioButton::clicked, this, GuardedSlot([this] { rbFileExportClick(); }));
    connect(btnOk, &QPushButton::clicked, this, GuardedSlot([this] {
                // A file that cannot be written is reported by the guard and
                // the dialog stays open with the text still to export.
                if (btnOkClick())
                    accept();
            }));
    connect(btnCancel, &QPushButton::clicked, this, GuardedSlot([this] { reject(); }));
}

void TfrmExportSelection::FormCreate()
{
    // The folder is read once per dialog; MakeExportFileName builds the proposed name inside it.
    SaveDialog.InitialDir = GetSaveFolder();
    SaveDialog.OverwritePrompt = true;
    DefaultExt = QStringLiteral("txt");
    // Checking by program runs no click handler: it is run here.
    rbClipboardExport->setChecked(true);
    rbClipboardExportClick();
    SetupExportTexts();
}

void TfrmExportSelection::SetupExportTexts()
{
    SetControlText(grpSelection, TxtExportType());
    SetControlText(rbClipboardExport, TxtExportToClipboard());
    SetControlText(rbFileExport, TxtExportToFile());
    SetControlText(btnOk, TxtOK());
    SetControlText(btnCancel, TxtCancel());
}

void TfrmExportSelection::rbClipboardExportClick()
{
    ExportChoice = ClipboardExport;
}

void TfrmExportSelection::rbFileExportClick()
{
    ExportChoice = FileExport;
}

bool TfrmExportSelection::btnOkClick()
{
    // The clipboard case needs no further input and always succeeds.
    if (ExportChoice == ClipboardExport) {
        QGuiApplication::clipboard()->setText(ExportText);
        return true;
    }
    // A choice other than 1 or 2 exports nothing and still counts as done.
    if (ExportChoice != FileExport)
        return true;
    // Set before every question: with DefaultExt "txt" the filter reads "Text File (*.txt)".
    SaveDialog.DefaultExt = DefaultExt;
    SaveDialog.FileName = MakeExportFileName();
    SaveDialog.Filter = QStringLiteral("Text File (*.%1)").arg(DefaultExt);
    const QString fileName = AskForFile();
    // An empty name means the user cancelled the file dialog; false keeps the export dialog open
    // with the text still to export.
    if (fileName.isEmpty())
        return false;
    // The chosen name is kept in the state, so a later question in the same dialog starts from it.
    SaveDialog.FileName = fileName;
    SaveExportText(ExportText, fileName);
    return true;
}

QString TfrmExportSelection::AskForFile()
{
    return ExecuteFileDialog(this, FileDialog::SaveFile, SaveDialog);
}

QString TfrmExportSelection::MakeExportFileName() const
{
    // The leading scope operator calls the free function, not this member of the same name.
    return ::MakeExportFileName(SaveDialog.InitialDir, QDate::currentDate(), ExportKey, DefaultExt);
}

void TfrmExportSelection::SaveExportText(const QString& text, const QString& fileName) const
{
    ::SaveExportText(text, fileName);
}

std::uint8_t ExecuteExportSelection(const QString& text, const QString& key)
{
    // The preset serves one export only, even one that fails.
    const auto resetPreset = qScopeGuard([] { ExportPreset = 0; });
    std::unique_ptr<TfrmExportSelection> dialog = TfrmExportSelection::Create();
    dialog->ExportText = text;
    dialog->ExportKey = key;
    // A preset skips the dialog: it becomes the choice, the text is exported at once, and the
    // choice is returned as it stands. With preset 1 the text goes to the clipboard, 1 is
    // returned, and then the guard sets ExportPreset back to 0.
    if (ExportPreset != TfrmExportSelection::NoExport) {
        dialog->ExportChoice = ExportPreset;
        dialog->btnOkClick();
        return dialog->ExportChoice;
    }
    // Cancel or the close box give NoExport (0); OK only closes the dialog once btnOkClick has
    // returned true.
    return ShowModal(*dialog) == QDialog::Accepted ? dialog->ExportChoice : std::uint8_t(TfrmExportSelection::NoExport);
}
