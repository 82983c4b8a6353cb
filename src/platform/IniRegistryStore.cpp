#include "IniRegistryStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {
QString settingsKey(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

QString userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Brontica/Tarsivel.conf");
}
}

IniRegistryStore::IniRegistryStore()
    : m_filePath(userSettingsFile())
{
}

IniRegistryStore::IniRegistryStore(const QString& filePath)
    : m_filePath(filePath)
{
}

IniRegistryStore::ReadResult IniRegistryStore::readString(const QString& group,
                                                          const QString& name, QString* value)
{
    const QSettings settings(m_filePath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return ReadResult::Failed;
    const QVariant stored = settings.value(settingsKey(group, name));
    if (!stored.isValid())
        return ReadResult::Missing;
    // Values written by this program read back as text; anything else (a list
    // or a typed value edited in by hand) is not a value of ours.
    if (stored.typeId() != QMetaType::QString)
        return ReadResult::WrongType;
    *value = stored.toString();
    return ReadResult::Ok;
}

bool IniRegistryStore::writeString(const QString& group, const QString& name,
                                   const QString& value)
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    // A file that could not be read is left as it is rather than rewritten
    // with only the values this program knows.
    if (settings.status() != QSettings::NoError)
        return false;
    settings.setValue(settingsKey(group, name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
