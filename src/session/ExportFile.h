#pragma once

#include <QDate>
#include <QString>

// Where an export text is written: the proposed file name and the file.

// The proposed name of an export file: a path in folder that names no
// existing entry, made of the day as "ddmmmyy_" (two-digit day, the regional
// short month name, two-digit year, an underscore), the key, a letter suffix
// and the extension ("13Dec26_ResultExpa.txt").
QString MakeExportFileName(const QString& folder, const QDate& today, const QString& key,
                           const QString& extension);

// Writes the text as a UTF-16 little-endian file with the byte-order mark
// FF FE: the text's lines (split at CR LF) each ended by CR LF. The file is
// written in one step, so a failure leaves an existing file as it was; an
// existing file is replaced. Throws BronticaError naming the file and the
// reason when it cannot be written.
void SaveExportText(const QString& text, const QString& fileName);
