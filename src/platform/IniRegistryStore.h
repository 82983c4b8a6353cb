#pragma once

#include "RegistryStore.h"

#include <QString>

#include <memory>

class MemoryRegistryStore;
class QTemporaryDir;

// The settings file of the user: an INI file in the user's config folder
// (~/.config/Brontica/Tarsivel.conf), read by every read and written through
// at once, so a failure is seen by the operation that caused it.
//
// A write replaces the whole file in one step (SafeFileWriter): the file is
// the old or the new one, never a part, and a file that may not be written
// (an administrator's pinned settings) stays as it is. A write that fails
// leaves nothing behind: later reads read the file as it is.
//
// The file and its lock ("Tarsivel.conf.lock") must each be a plain file or
// absent. When either is a folder, a pipe, a socket or a device, which would
// make every access wait for ever, the store keeps its values in memory for
// the rest of the run (every value then starts missing) and tells so once,
// through takeNotice().
class IniRegistryStore : public RegistryStore
{
public:
    // The user's own settings file.
    IniRegistryStore();
    // A settings file at the given path.
    explicit IniRegistryStore(const QString& filePath);
    ~IniRegistryStore() override;

    const QString& filePath() const { return m_filePath; }
    // True once the store keeps its values in memory.
    bool inMemory() const { return m_memory != nullptr; }

    ReadResult readString(const QString& group, const QString& name, QString* value) override;
    bool writeString(const QString& group, const QString& name, const QString& value) override;
    QString takeNotice() override;

private:
    bool useMemoryWhenUnusable();
    bool readFile(QByteArray* bytes, bool* missing);
    QString privateCopy(const QByteArray& bytes);
    bool withValueSet(const QByteArray& bytes, const QString& key, const QString& value, QByteArray* after);

    QString m_filePath;
    std::unique_ptr<MemoryRegistryStore> m_memory;
    std::unique_ptr<QTemporaryDir> m_workFolder;
    QString m_notice;
};
