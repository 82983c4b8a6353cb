#pragma once

#include <QString>

// The extension of a file name is its text from the last "." of the name part
// (after the last "/") onwards.

// The name without its extension; unchanged when it has none.
QString RemoveFileExt(const QString& name);

// The extension without its leading "." ("run.tdf" gives "tdf"); empty when
// there is none.
QString GetFileExtNoDot(const QString& name);
