/*
 * Reads, edits and writes the control dump's "key=value" line files: LoadControlDumpLines fills a
 * list, SetControlDumpValue updates it and SaveControlDumpLines writes it back.
 */
#include "ControlDumpFile.h"

#include "SafeFileWriter.h"

#include <QByteArray>
#include <QFile>

bool LoadControlDumpLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return false;
    // Lines are appended to what the list already holds, and a CR before each LF is dropped.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines->append(line);
    }
    // The text ends with a line break: no line after it.
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool SaveControlDumpLines(const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + '\n';
    return SafeFileWriter::WriteFile(path, data, nullptr);
}

void SetControlDumpValue(QStringList& lines, const QString& key, const QString& value)
{
    // Matching on the key plus "=" keeps key "ab" from updating a line "abc=1".
    const QString start = key + QLatin1Char('=');
    const QString line = start + value;
    for (QString& existing : lines) {
        if (existing.startsWith(start)) {
            existing = line;
            return;
        }
    }
    lines.append(line);
}
