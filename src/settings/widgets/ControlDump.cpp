#include "ControlDump.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "SafeFileWriter.h"
#include "TBronticaConfigManager.h"
#include "WidgetHandle.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

namespace {
// Sets the line "key=value": the first line with that key is updated, or the
// line is added at the end.
void setValue(QStringList& lines, const QString& key, unsigned long long handle)
{
    const QString line = key + QLatin1Char('=') + QString::number(handle);
    const QString start = key + QLatin1Char('=');
    for (QString& existing : lines) {
        if (existing.startsWith(start)) {
            existing = line;
            return;
        }
    }
    lines.append(line);
}

// The lines of an earlier dump; false when the file is there but unreadable
// (it is then left alone).
bool loadLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (file.error() != QFileDevice::NoError)
        return false;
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

bool saveLines(const QString& path, const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + '\n';
    return SafeFileWriter::WriteFile(path, data, nullptr);
}

void writeChildren(const QString& prefix, QWidget* control, QStringList& lines)
{
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Windows owned by the control are not its controls.
        if (!widget || widget->isWindow())
            continue;
        // A widget without a name gets no line of its own; its named
        // descendants still do.
        if (!widget->objectName().isEmpty())
            setValue(lines, prefix + widget->objectName(), WidgetHandle(widget));
        writeChildren(prefix, widget, lines);
    }
}
}

void WriteControlsToFile(const QString& prefix, QWidget* control, QStringList* list, bool isTop,
                         bool writeApplicationHandle)
{
    const TBronticaConfigManager& settings = *GetConfigManager();
    if (!settings.WriteControlsMode || !control)
        return;
    QStringList topLines;
    QStringList* lines = isTop ? &topLines : list;
    if (!lines)
        return;
    if (isTop && !loadLines(settings.ControlsFile, lines)) {
        ShowError(TxtCouldNotCreate() + QLatin1Char(' ') + settings.ControlsFile);
        return;
    }

    if (isTop)
        setValue(*lines, prefix + control->objectName(), WidgetHandle(control));
    if (writeApplicationHandle && QCoreApplication::instance())
        setValue(*lines, QStringLiteral("ApplicationHandle"),
                 WidgetHandle(QCoreApplication::instance()));
    writeChildren(prefix, control, *lines);

    // The whole dump is saved once, by the top-level call.
    if (isTop && !saveLines(settings.ControlsFile, *lines))
        ShowError(TxtCouldNotCreate() + QLatin1Char(' ') + settings.ControlsFile);
}
