#pragma once

#include <QString>

// What a file dialog of the main window keeps between uses: the folder it
// opens in, the filter, the extension given to a name typed without one and
// the last file name. The dialog itself is made when a command shows it.
struct FileDialogState
{
    QString InitialDir;
    QString Filter;
    QString DefaultExt;
    QString FileName;
};
