#pragma once

#include <QChar>
#include <QString>

// The mark a control character of a log line is shown as.
inline constexpr QChar kControlCharacterMark = QChar(0xFFFD);

// The text with every control character (those below 0x20, 0x7F and 0x80 to
// 0x9F: line feed, carriage return, tab, escape, ...) and the two Unicode
// separators of lines and paragraphs (U+2028, U+2029) replaced, each by
// kControlCharacterMark; every other character as it is. A file's name may
// hold a line break: shown so, it cannot start a line of its own in the log
// and pass for an event that never happened.
QString VisibleControlCharacters(const QString& text);
