/*
 * Finds a resource by name, first in a process-wide table of overrides and then among the built-in
 * resources under ":/rcdata/". An override hides a built-in resource of the same name until
 * clearOverrides empties the table.
 */
#include "ProgramResources.h"

#include <QFile>
#include <QHash>

namespace {
QHash<QString, QByteArray>& overrides()
{
    static QHash<QString, QByteArray> table;
    return table;
}
}

bool ProgramResources::load(const QString& name, QByteArray* data)
{
    // Overrides are checked before the name test, so a test may set any name, even an empty one or
    // one with '/'.
    const auto found = overrides().constFind(name);
    if (found != overrides().constEnd()) {
        *data = found.value();
        return true;
    }
    // A name holding a path separator would reach outside the resource folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    QFile file(QStringLiteral(":/rcdata/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *data = file.readAll();
    return true;
}

void ProgramResources::setOverride(const QString& name, const QByteArray& data)
{
    overrides().insert(name, data);
}

void ProgramResources::clearOverrides()
{
    overrides().clear();
}
