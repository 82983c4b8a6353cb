#include "ControlDump.h"

#include "CatalogueGetters.h"
#include "ControlDumpFile.h"
#include "ControlPlaceWatcher.h"
#include "ErrorReporter.h"
#include "TBronticaConfigManager.h"
#include "WidgetHandle.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
void setValue(QStringList& lines, const QString& key, unsigned long long handle)
{
    SetControlDumpValue(lines, key, QString::number(handle));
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
    if (isTop && !LoadControlDumpLines(settings.ControlsFile, lines)) {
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
    if (isTop && !SaveControlDumpLines(settings.ControlsFile, *lines)) {
        ShowError(TxtCouldNotCreate() + QLatin1Char(' ') + settings.ControlsFile);
        return;
    }
    // A handle means nothing outside the program: a tool driving it finds
    // the controls by their places on the screen, kept beside the dump.
    if (isTop)
        ControlPlaceWatcher::Watch(prefix, control);
}
