#pragma once

#include <QString>

// The nine characters a file name may not hold, in this order: \ / : * ? " < > |
const QString& InvalidFileNameChars();

bool IsValidFileName(const QString& name);
QString StripInvalidFileNameChars(const QString& name);
// The nine characters separated by single blanks.
QString InvalidFileNameCharsText();
