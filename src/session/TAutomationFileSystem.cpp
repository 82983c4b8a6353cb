#include "TAutomationFileSystem.h"

#include "FileHeldForWriting.h"
#include "TWideLineList.h"

#include <QFileInfo>

QStringList TAutomationFileSystem::ListFiles(const QString& folder, QStringList* unreadableNames,
                                             QStringList* notFiles)
{
    return PlainFilesIn(folder, QStringLiteral("*.*"), unreadableNames, nullptr, notFiles);
}

bool TAutomationFileSystem::FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

FileStamp TAutomationFileSystem::StampOf(const QString& path)
{
    return FileStamp::Of(path);
}

bool TAutomationFileSystem::IsHeldForWriting(const QString& path)
{
    const WriteHold lease = LeaseHold(path);
    if (lease != WriteHold::Unknown)
        return lease == WriteHold::Held;
    const QString& folder = m_watch.Folder();
    const QString name = path.mid(folder.size());
    return !folder.isEmpty() && path.startsWith(folder) && !name.contains(QLatin1Char('/'))
           && m_watch.IsBeingWritten(name);
}

WriteHold TAutomationFileSystem::LeaseHold(const QString& path)
{
    return FileWriteHold(path);
}

bool TAutomationFileSystem::WatchForWriters(const QString& folder, QString* reason)
{
    // A watch that heard everything since it began knows the writers of
    // that time; one that lost events begins anew, so that a file whose
    // writer's close was lost is held no longer than this run.
    if (m_watch.IsWatching() && m_watch.Folder() == folder && !m_lostSinceWatch && !m_watch.TakeEventsLost())
        return true;
    m_lostSinceWatch = false;
    return m_watch.Watch(folder, reason);
}

bool TAutomationFileSystem::WatchingForWriters()
{
    return m_watch.IsWatching();
}

bool TAutomationFileSystem::WriterEventsLost()
{
    const bool lost = m_watch.TakeEventsLost();
    m_lostSinceWatch = m_lostSinceWatch || lost;
    return lost;
}

TakenFile TAutomationFileSystem::Read(const QString& path)
{
    return TakenFile::Read(path, TWideLineList::kMaxFileBytes);
}

MoveResult TAutomationFileSystem::MoveFile(const QString& source, const QString& target, const TakenFile& taken,
                                           QString* error)
{
    // The last looks before the delete ask what the choice asked.
    return MoveFileIfUnchanged(source, target, taken, error, {},
                               [this](const QString& path) { return IsHeldForWriting(path); });
}

QString TAutomationFileSystem::UniqueFileName(const QString& folder, const QString& name,
                                              const QString& extension)
{
    return ::UniqueFileName(folder, name, extension);
}
