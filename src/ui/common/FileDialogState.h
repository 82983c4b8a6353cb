#pragma once

#include <QString>

// What a file dialog of the main window keeps between uses: the folder it
// opens in, the filter, the extension given to a name typed without one and
// the last file name. The dialog itself is made when a command shows it
// (FileDialog.h).
struct FileDialogState
{
    QString InitialDir;
    QString Filter;
    QString DefaultExt;
    QString FileName;
    // A save dialog asks before a chosen file that exists is replaced.
    bool OverwritePrompt = false;
};
