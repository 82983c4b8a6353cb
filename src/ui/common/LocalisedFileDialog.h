#pragma once

#include <QFileDialog>

// The toolkit's own file dialog (its widgets, never the desktop's native
// dialog) with its title, labels, buttons, tool tips, list menu and the
// question before a file is replaced in the language in use.
//
// It declares no signal or slot of its own, so it keeps QFileDialog's class
// name and meta object: whatever finds the dialog as a QFileDialog still does.
class LocalisedFileDialog : public QFileDialog
{
public:
    // A save dialog with askBeforeReplacing asks before an existing file is
    // chosen; Yes replaces it, anything else keeps the dialog open.
    LocalisedFileDialog(QWidget* parent, bool saving, bool askBeforeReplacing);

    // Puts the catalogue's texts on the dialog.
    void Localise();

protected:
    void accept() override;

private:
    // True when the chosen file may be taken: not there yet, or the user
    // said Yes to replacing it.
    bool MayTakeChosenFile();
    bool AskToReplace(const QString& fileName);

    bool m_askBeforeReplacing = false;
};
