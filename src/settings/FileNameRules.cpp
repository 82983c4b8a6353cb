#include "FileNameRules.h"

const QString& InvalidFileNameChars()
{
    static const QString chars = QStringLiteral("\\/:*?\"<>|");
    return chars;
}

bool IsValidFileName(const QString& name)
{
    for (const QChar c : InvalidFileNameChars()) {
        if (name.contains(c))
            return false;
    }
    // A line break pasted with a spreadsheet cell, a tab and the other
    // control characters are refused alike.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString StripInvalidFileNameChars(const QString& name)
{
    QString result = name;
    for (const QChar c : InvalidFileNameChars())
        result.remove(c);
    result.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return result;
}

QString InvalidFileNameCharsText()
{
    QString text;
    for (const QChar c : InvalidFileNameChars())
        text += c + QLatin1Char(' ');
    return text.trimmed();
}
