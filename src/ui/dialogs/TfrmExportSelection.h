#pragma once

#include "FileDialogState.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

// Where the next export goes without asking: 0 ask the user, 1 the
// clipboard, 2 a text file. The results export's criteria dialog sets it;
// every export resets it to 0.
extern std::uint8_t ExportPreset;

// The export destination dialog: the clipboard or a text file. OK puts the
// text on the clipboard, or asks for a file (proposing a new name in the Save
// folder) and writes the text there.
//
// Made in two steps: Create() builds the controls and then runs FormCreate.
class TfrmExportSelection : public QDialog
{
    Q_OBJECT

public:
    static std::unique_ptr<TfrmExportSelection> Create();

    // Destinations (ExportChoice).
    enum Choice : std::uint8_t { NoExport = 0, ClipboardExport = 1, FileExport = 2 };

    void rbClipboardExportClick();
    void rbFileExportClick();
    // Exports the text to the chosen destination. False when the user
    // cancelled the file dialog: the export dialog then stays open. Raises
    // when the file cannot be written.
    bool btnOkClick();
    // The proposed name: a new file in the save dialog's folder named from
    // today and the key.
    QString MakeExportFileName() const;
    void SaveExportText(const QString& text, const QString& fileName) const;

    QGroupBox* grpSelection;
    QRadioButton* rbClipboardExport;
    QRadioButton* rbFileExport;
    QWidget* pnlBottom;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    // The file dialog's folder, extension, filter and last name.
    FileDialogState SaveDialog;

    // The text to export.
    QString ExportText;
    // The extension of the file, "txt".
    QString DefaultExt;
    // Added to the proposed file name ("ResultExp" or "DataExp").
    QString ExportKey;
    std::uint8_t ExportChoice = NoExport;

protected:
    TfrmExportSelection();

private:
    void BuildControls();
    void FormCreate();
    void SetupExportTexts();
    // Asks for the file; empty when the user cancelled.
    QString AskForFile();
};

// Exports the text with the key (see TfrmExportSelection): with ExportPreset
// set, to its destination without showing the dialog; otherwise as the user
// chooses. Returns the destination (1 clipboard, 2 text file) or 0 when the
// user cancelled the dialog. ExportPreset is 0 afterwards, whatever happened.
std::uint8_t ExecuteExportSelection(const QString& text, const QString& key);
