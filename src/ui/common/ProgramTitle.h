#pragma once

#include <QString>

// name + " (" + the catalogue's "Ver" + " " + the program's version + ")",
// with every line break (CR LF) taken out: the title of the program's windows.
QString VersionedTitle(const QString& name);
