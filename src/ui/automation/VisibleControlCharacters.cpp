/*
 * Replaces each control character and line or paragraph separator in a copy of the text with the
 * visible mark.
 */
#include "VisibleControlCharacters.h"

namespace {
bool isControlOrSeparator(QChar c)
{
    const char16_t code = c.unicode();
    // 0x7F to 0x9F covers DEL and the C1 controls.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}
}

QString VisibleControlCharacters(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        if (isControlOrSeparator(c))
            c = kControlCharacterMark;
    }
    return shown;
}
