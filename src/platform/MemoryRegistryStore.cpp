/*
 * Keeps every value in one flat map under a joined "group/name" key. While failing is set, reads
 * and writes return before the map is touched, and only writes that succeed are counted.
 */
#include "MemoryRegistryStore.h"

QString MemoryRegistryStore::keyOf(const QString& group, const QString& name)
{
    // A '/' inside a name can make two entries share a key: group "a" with name "b/c" and group
    // "a/b" with name "c" both give "a/b/c".
    return group + QLatin1Char('/') + name;
}

MemoryRegistryStore::ReadResult MemoryRegistryStore::readString(const QString& group,
                                                                const QString& name, QString* value)
{
    if (m_failing)
        return ReadResult::Failed;
    const auto found = m_values.constFind(keyOf(group, name));
    if (found == m_values.constEnd())
        return ReadResult::Missing;
    *value = *found;
    return ReadResult::Ok;
}

bool MemoryRegistryStore::writeString(const QString& group, const QString& name,
                                      const QString& value)
{
    if (m_failing)
        return false;
    m_values.insert(keyOf(group, name), value);
    ++m_writeCount;
    return true;
}

bool MemoryRegistryStore::contains(const QString& group, const QString& name) const
{
    return m_values.contains(keyOf(group, name));
}
