#include "IniRegistryStore.h"

#include "MemoryRegistryStore.h"
#include "PlatformReasons.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariant>

#include <cerrno>
#include <utility>

#include <sys/stat.h>

namespace {
// A settings file is a few hundred bytes; anything near this is no settings
// file of ours.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;
// Another copy of the program writing the file at the same moment.
constexpr int kLockWaitMs = 5000;

QString settingsKey(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

QString userSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Brontica/Tarsivel.conf");
}

QString lockFileOf(const QString& filePath)
{
    return filePath + QStringLiteral(".lock");
}

// Absent, or a plain file (through any links).
bool isPlainOrAbsent(const QString& path)
{
    struct stat entry {};
    if (::stat(QFile::encodeName(path).constData(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(entry.st_mode);
}

// The number of the next private copy; no name is used twice in a run, so
// that the settings class never takes a copy for one it has read before.
int nextCopyNumber()
{
    static int number = 0;
    return ++number;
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

IniRegistryStore::~IniRegistryStore() = default;

// True when the store now keeps its values in memory: the file or its lock
// is something that would block every access.
bool IniRegistryStore::useMemoryWhenUnusable()
{
    if (m_memory)
        return true;
    for (const QString& path : {m_filePath, lockFileOf(m_filePath)}) {
        if (isPlainOrAbsent(path))
            continue;
        m_memory = std::make_unique<MemoryRegistryStore>();
        m_notice = PlatformReasonText(PlatformReason::SettingsFileUnusable).arg(path);
        return true;
    }
    return false;
}

// The file's bytes; a missing file is empty. False when it cannot be read.
bool IniRegistryStore::readFile(QByteArray* bytes, bool* missing)
{
    const RegularFileReader::Status status = RegularFileReader::ReadAll(m_filePath, kMaxSettingsBytes, bytes);
    *missing = status == RegularFileReader::Status::Missing;
    return status == RegularFileReader::Status::Ok || *missing;
}

// A private copy with the given bytes, under a name not used before in this
// run; empty when it could not be written whole.
QString IniRegistryStore::privateCopy(const QByteArray& bytes)
{
    if (!m_workFolder)
        m_workFolder = std::make_unique<QTemporaryDir>();
    if (!m_workFolder->isValid())
        return QString();
    const QString copy = m_workFolder->filePath(QStringLiteral("copy%1.conf").arg(nextCopyNumber()));
    QFile file(copy);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
        return copy;
    file.close();
    QFile::remove(copy);
    return QString();
}

// The file with the value set, made by the settings class on a private copy
// of the file's bytes and read back from a second copy to prove it holds
// every value it should. The file itself is never written by the settings
// class: it writes a file in part on a full disk and calls that a success,
// and it keeps a write that failed and tries it again at every later read,
// failing each.
bool IniRegistryStore::withValueSet(const QByteArray& bytes, const QString& key, const QString& value,
                                    QByteArray* after)
{
    QVariantMap expected;
    const QString copy = privateCopy(bytes);
    if (copy.isEmpty())
        return false;
    bool done = false;
    {
        QSettings settings(copy, QSettings::IniFormat);
        // A file that could not be read is left as it is rather than
        // rewritten with only the values this program knows.
        if (settings.status() == QSettings::NoError) {
            settings.setValue(key, value);
            for (const QString& name : settings.allKeys())
                expected.insert(name, settings.value(name));
            settings.sync();
            done = settings.status() == QSettings::NoError;
        }
    }
    if (done) {
        QFile file(copy);
        done = file.open(QIODevice::ReadOnly);
        *after = file.readAll();
        done = done && file.error() == QFileDevice::NoError;
    }
    QFile::remove(copy);
    if (!done)
        return false;
    const QString check = privateCopy(*after);
    if (check.isEmpty())
        return false;
    {
        const QSettings written(check, QSettings::IniFormat);
        done = written.status() == QSettings::NoError && written.allKeys().size() == expected.size();
        for (auto it = expected.cbegin(); done && it != expected.cend(); ++it)
            done = written.value(it.key()) == it.value();
    }
    QFile::remove(check);
    return done;
}

IniRegistryStore::ReadResult IniRegistryStore::readString(const QString& group,
                                                          const QString& name, QString* value)
{
    if (useMemoryWhenUnusable())
        return m_memory->readString(group, name, value);
    if (QFileInfo(m_filePath).size() > kMaxSettingsBytes)
        return ReadResult::Failed;
    // Only ever read through the settings class: it then never holds a
    // change of its own for the file. A file this store wrote is always
    // read afresh, as each write leaves it with a later time stamp.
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
    if (useMemoryWhenUnusable())
        return m_memory->writeString(group, name, value);
    // The first write makes the folder (~/.config/Brontica).
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    // Two copies of the program must not write over each other's change.
    QLockFile lock(lockFileOf(m_filePath));
    if (!lock.tryLock(kLockWaitMs))
        return false;
    QByteArray bytes;
    bool missing = false;
    QByteArray written;
    return readFile(&bytes, &missing) && withValueSet(bytes, settingsKey(group, name), value, &written)
           && SafeFileWriter::WriteFile(m_filePath, written, nullptr);
}

QString IniRegistryStore::takeNotice()
{
    return std::exchange(m_notice, QString());
}
