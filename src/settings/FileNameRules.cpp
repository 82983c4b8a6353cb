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
    return true;
}

QString StripInvalidFileNameChars(const QString& name)
{
    QString result = name;
    for (const QChar c : InvalidFileNameChars())
        result.remove(c);
    return result;
}

QString InvalidFileNameCharsText()
{
    QString text;
    for (const QChar c : InvalidFileNameChars())
        text += c + QLatin1Char(' ');
    return text.trimmed();
}
