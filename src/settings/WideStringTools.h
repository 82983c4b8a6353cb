#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Helpers on wide text. Positions are 1-based; 0 means "not found".

using TWideStringArray = QStringList;

// Position of the first occurrence of pattern; 0 when absent or when the text
// is not strictly longer than the pattern.
int WidePos(const QString& pattern, const QString& text);
// Position (in the whole text) of the first occurrence at or after start.
int WidePosFrom(const QString& pattern, const QString& text, int start);
// Substring from index (below 1 counts as 1) of at most count characters.
QString WideCopy(const QString& text, int index, int count);
// The pieces between separators; always one more piece than separators.
TWideStringArray WideSplit(const QString& text, const QString& separator);
QString WideRemoveChar(const QString& text, QChar c);
QString DeleteAllChars(const QString& text, QChar c);
// Position of the first character "0" to "9".
int FirstDigitPos(const QString& text);
// The text before / after the first separator; empty when there is none.
QString NamePart(const QString& text, const QString& separator = QStringLiteral("="));
QString ValuePart(const QString& text, const QString& separator = QStringLiteral("="));
bool IsCarriageReturn(QChar c);

bool IsUnicodeWhiteSpace(QChar c);
bool IsUnicodeControlChar(QChar c);
using CharTest = std::function<bool(QChar)>;
// Removes white space (or what the test names) and control characters from
// both ends.
QString WideTrim(const QString& text, const CharTest& test = IsUnicodeWhiteSpace);
void WideTrimInPlace(QString& text, const CharTest& test = IsUnicodeWhiteSpace);

// Section reader over lines "name=value" grouped under "[section]" lines.
// Index of the first non-empty line at or after from that begins with "[";
// the line count when there is none.
int FindSectionEnd(int from, const QStringList& list);
QStringList CopySectionLines(int from, int to, const QStringList& list);
QString ReadSectionValue(const QStringList& list, const QString& section, const QString& key,
                         const QString& defaultValue);
