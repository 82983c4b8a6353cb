#pragma once

#include <QString>

// The nine characters a file name may not hold, in this order: \ / : * ? " < > |
const QString& InvalidFileNameChars();

// False when the name holds one of the nine characters or a control
// character (a line break, a tab, ...), which no file name or run detail may
// hold either.
bool IsValidFileName(const QString& name);
// The name without the nine characters and without control characters.
QString StripInvalidFileNameChars(const QString& name);
// The nine characters separated by single blanks.
QString InvalidFileNameCharsText();
