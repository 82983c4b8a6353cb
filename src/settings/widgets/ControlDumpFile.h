#pragma once

#include <QString>
#include <QStringList>

// The "key=value" line files of the control dump.

// The lines of an earlier file (none when there is no file); false when the
// file is there but cannot be read.
bool LoadControlDumpLines(const QString& path, QStringList* lines);

// Writes the lines, each ended by a line break, as a whole or not at all.
bool SaveControlDumpLines(const QString& path, const QStringList& lines);

// Sets the line "key=value": the first line with that key is updated, or the
// line is added at the end.
void SetControlDumpValue(QStringList& lines, const QString& key, const QString& value);
