#pragma once

#include "RegistryStore.h"

#include <QMap>

// A store held in memory: for tests, and for the settings file's store when
// its file cannot be used. It keeps every value as text, as the settings
// file does, and can be told to fail like a store that cannot be opened.
class MemoryRegistryStore : public RegistryStore
{
public:
    ReadResult readString(const QString& group, const QString& name, QString* value) override;
    bool writeString(const QString& group, const QString& name, const QString& value) override;

    // While set, every read and write fails.
    void setFailing(bool failing) { m_failing = failing; }

    bool contains(const QString& group, const QString& name) const;
    int writeCount() const { return m_writeCount; }

private:
    static QString keyOf(const QString& group, const QString& name);

    QMap<QString, QString> m_values;
    bool m_failing = false;
    int m_writeCount = 0;
};
