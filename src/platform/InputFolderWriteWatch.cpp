#include "InputFolderWriteWatch.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::uint32_t kEvents = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM
                                  | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR
                                  // A writer that goes on writing into a file deleted from the
                                  // folder tells nothing of a new file of its name.
                                  | IN_EXCL_UNLINK;

// Renames of files being written whose second half may still come: more
// than a few at a time only when files leave the folder while written.
constexpr int kRenamesKept = 64;

bool failWith(QString* reason)
{
    if (reason)
        *reason = qt_error_string(errno);
    return false;
}

// Made by a call that makes it whole: a symbolic link, a hard link to a
// file that has a name elsewhere (a file a writer creates has one name), or
// a file that already holds bytes when it gets its name (a file written
// unnamed, then linked into the folder, whose writer's close is never told
// here). A file a writer creates is empty then: what it writes later is
// told by events after this one.
bool arrivedWhole(const QString& path)
{
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return false;
    return S_ISLNK(entry.st_mode) || (S_ISREG(entry.st_mode) && (entry.st_nlink > 1 || entry.st_size > 0));
}
}

InputFolderWriteWatch::~InputFolderWriteWatch()
{
    Stop();
}

bool InputFolderWriteWatch::Watch(const QString& folder, QString* reason)
{
    Stop();
    // Looked at before the watch is added: should another folder take the
    // path in between, the next look at the path tells a folder replaced.
    struct stat identity {};
    if (::stat(QFile::encodeName(folder).constData(), &identity) != 0)
        return failWith(reason);
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return failWith(reason);
    if (::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kEvents) < 0) {
        failWith(reason);
        Stop();
        return false;
    }
    m_folder = folder;
    m_device = identity.st_dev;
    m_inode = identity.st_ino;
    return true;
}

void InputFolderWriteWatch::Stop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
    m_device = 0;
    m_inode = 0;
    m_beingWritten.clear();
    m_renamedWhileWritten.clear();
    m_eventsLost = false;
}

bool InputFolderWriteWatch::IsBeingWritten(const QString& name)
{
    Drain();
    return m_beingWritten.contains(name);
}

bool InputFolderWriteWatch::TakeEventsLost()
{
    Drain();
    if (m_fd >= 0 && folderReplaced())
        end();
    const bool lost = m_eventsLost;
    m_eventsLost = false;
    return lost;
}

void InputFolderWriteWatch::Drain()
{
    if (m_fd < 0)
        return;
    // Aligned for the events the kernel lays into it.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        for (ssize_t at = 0; at < count;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            const QString text = event.len > 0 ? QFile::decodeName(QByteArray(name, int(::strnlen(name, event.len))))
                                               : QString();
            TakeEvent(event.mask, text, event.cookie);
            at += ssize_t(sizeof event + event.len);
        }
    }
}

void InputFolderWriteWatch::TakeEvent(std::uint32_t mask, const QString& name, std::uint32_t cookie)
{
    if (mask & IN_Q_OVERFLOW) {
        // What was marked stays marked: its writer may have it open yet.
        m_eventsLost = true;
        return;
    }
    if (mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
        // The folder went or moved away: nothing more is heard of its path.
        end();
        return;
    }
    if (name.isEmpty() || (mask & IN_ISDIR))
        return;
    if (mask & IN_MOVED_FROM) {
        // Renamed inside the folder, its writer still writes it under the
        // name the second half of the rename gives.
        if (m_beingWritten.remove(name) && cookie != 0) {
            m_renamedWhileWritten.append(cookie);
            if (m_renamedWhileWritten.size() > kRenamesKept)
                m_renamedWhileWritten.removeFirst();
        }
        return;
    }
    if ((mask & IN_MOVED_TO) && cookie != 0 && m_renamedWhileWritten.removeOne(cookie)) {
        m_beingWritten.insert(name);
        return;
    }
    // Deleted, closed by a writer, or moved in from elsewhere (whole).
    if (mask & (IN_DELETE | IN_MOVED_TO | IN_CLOSE_WRITE)) {
        m_beingWritten.remove(name);
        return;
    }
    if ((mask & IN_MODIFY) || ((mask & IN_CREATE) && !arrivedWhole(m_folder + QLatin1Char('/') + name)))
        m_beingWritten.insert(name);
}

bool InputFolderWriteWatch::folderReplaced() const
{
    struct stat now {};
    if (::stat(QFile::encodeName(m_folder).constData(), &now) != 0)
        // Gone from its path; a look that fails for another reason tells
        // nothing of the folder.
        return errno == ENOENT || errno == ENOTDIR;
    return std::uint64_t(now.st_dev) != m_device || std::uint64_t(now.st_ino) != m_inode;
}

void InputFolderWriteWatch::end()
{
    m_eventsLost = true;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
