/*
 * Free functions for 1-based text positions, splitting, trimming and reading "name=value" lines
 * under "[section]" headers. The position helpers add one to Qt's 0-based indexOf result, which
 * turns its -1 for "absent" into 0. ReadSectionValue builds on FindSectionEnd, NamePart and
 * ValuePart, and the functions share no state.
 */
#include "WideStringTools.h"

int WidePos(const QString& pattern, const QString& text)
{
    if (text.size() <= pattern.size())
        return 0;
    return text.indexOf(pattern) + 1;
}

int WidePosFrom(const QString& pattern, const QString& text, int start)
{
    if (start < 1)
        start = 1;
    if (start > text.size())
        return 0;
    // The 1-based start becomes a 0-based index: "b" in "abab" from 3 is found at index 3 and
    // returned as 4.
    return text.indexOf(pattern, start - 1) + 1;
}

QString WideCopy(const QString& text, int index, int count)
{
    if (index < 1)
        index = 1;
    if (count < 0)
        count = 0;
    // Past the end gives empty; mid caps count at the text's end, so WideCopy("abc", 2, 10) is
    // "bc".
    if (index > text.size())
        return QString();
    return text.mid(index - 1, count);
}

TWideStringArray WideSplit(const QString& text, const QString& separator)
{
    return text.split(separator, Qt::KeepEmptyParts);
}

QString WideRemoveChar(const QString& text, QChar c)
{
    // Splitting on the character and joining with nothing drops each occurrence of it.
    return WideSplit(text, QString(c)).join(QString());
}

QString DeleteAllChars(const QString& text, QChar c)
{
    QString result = text;
    result.remove(c);
    return result;
}

int FirstDigitPos(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // Only ASCII digits count.
        if (text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            return i + 1;
    }
    return 0;
}

QString NamePart(const QString& text, const QString& separator)
{
    const int at = text.indexOf(separator);
    return at < 0 ? QString() : text.left(at);
}

QString ValuePart(const QString& text, const QString& separator)
{
    const int at = text.indexOf(separator);
    // Only the first separator splits: "a=b=c" has name "a" and value "b=c".
    return at < 0 ? QString() : text.mid(at + separator.size());
}

bool IsCarriageReturn(QChar c)
{
    return c.unicode() == 13;
}

bool IsUnicodeWhiteSpace(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 9 && u <= 13) || u == 32 || u == 133 || u == 160 || u == 5760 || (u >= 8192 && u <= 8202)
        || u == 8232 || u == 8233 || u == 8239 || u == 12288;
}

bool IsUnicodeControlChar(QChar c)
{
    const ushort u = c.unicode();
    return u < 32 || (u >= 127 && u <= 159);
}

void WideTrimInPlace(QString& text, const CharTest& test)
{
    // Control characters are trimmed whatever the test says.
    const auto trimmed = [&test](QChar c) { return test(c) || IsUnicodeControlChar(c); };
    int first = 0;
    int last = text.size() - 1;
    while (first <= last && trimmed(text.at(first)))
        ++first;
    while (last >= first && trimmed(text.at(last)))
        --last;
    // Example: "\t ab \n" stops first at 2 and last at 3, giving "ab"; text that is trimmed
    // entirely leaves a count of 0 and an empty result.
    text = text.mid(first, last - first + 1);
}

QString WideTrim(const QString& text, const CharTest& test)
{
    QString result = text;
    WideTrimInPlace(result, test);
    return result;
}

int FindSectionEnd(int from, const QStringList& list)
{
    for (int i = qMax(from, 0); i < list.size(); ++i) {
        if (list.at(i).startsWith(QLatin1Char('[')))
            return i;
    }
    return list.size();
}

QStringList CopySectionLines(int from, int to, const QStringList& list)
{
    QStringList lines;
    // to is inclusive, so (2, 4) copies three lines.
    for (int i = qMax(from, 0); i <= to && i < list.size(); ++i)
        lines.append(list.at(i));
    return lines;
}

QString ReadSectionValue(const QStringList& list, const QString& section, const QString& key,
                         const QString& defaultValue)
{
    // The header must match exactly, and the first line with the key wins.
    const int header = list.indexOf(QLatin1Char('[') + section + QLatin1Char(']'));
    if (header < 0)
        return defaultValue;
    const int end = FindSectionEnd(header + 1, list);
    for (int i = header + 1; i < end; ++i) {
        if (NamePart(list.at(i)) == key)
            return ValuePart(list.at(i));
    }
    return defaultValue;
}
