#pragma once

#include "RunDetails.h"

#include <QString>

// The names the file commands propose for a run's data file and a plate's
// format file. What the user typed (run number, operator) keeps only the
// characters a file name may hold everywhere we write: the nine refused ones
// (among them both slashes) and control characters are left out, so the
// name always stays inside its folder.

// The run details' text as it may stand in a file name.
QString FileNamePart(const QString& typed);

// The proposed name of Save As, without folder or extension: the run date as
// "ddmmmyy" (two-digit day, the regional short month name, two-digit year),
// "_" and the run number ("05Dec26_12"). A long run number is cut short, at
// the end of a character, so that the name with "." and the extension fits
// the longest name folder takes, as every name proposed for a file is.
QString MakeDefaultFileName(const RunDetails& details, const QString& folder, const QString& extension);

// The proposed name of Save Format: a path in folder that names no existing
// entry, made of the first three characters of the operator (fewer for a
// shorter name, none for none), the run date as "ddmmmyy", "_", a letter
// suffix and the extension ("Ann05Dec26_a.tff").
QString MakeFormatFileName(const QString& folder, const RunDetails& details, const QString& extension);
