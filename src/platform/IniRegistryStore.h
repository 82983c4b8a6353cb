#pragma once

#include "RegistryStore.h"

// The settings file of the user: an INI file in the user's config folder
// (~/.config/Brontica/Tarsivel.conf), opened for each operation and written
// through at once, so a failure is seen by the operation that caused it.
class IniRegistryStore : public RegistryStore
{
public:
    // The user's own settings file.
    IniRegistryStore();
    // A settings file at the given path.
    explicit IniRegistryStore(const QString& filePath);

    const QString& filePath() const { return m_filePath; }

    ReadResult readString(const QString& group, const QString& name, QString* value) override;
    bool writeString(const QString& group, const QString& name, const QString& value) override;

private:
    QString m_filePath;
};
