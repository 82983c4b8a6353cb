#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <cstdint>

// Which files of one folder a process on this computer is writing now,
// whoever owns them: the kernel's inotify tells of every file created in the
// folder or written to (IN_CREATE, IN_MODIFY) and of every writer that closes
// one (IN_CLOSE_WRITE). A file created or written to since the watch began
// and not closed by a writer since is being written. A file renamed inside
// the folder is still being written under its new name when it was under
// its old one (the kernel pairs the two halves of such a rename by a
// cookie). A file moved into the folder from elsewhere, or linked into it,
// arrives whole (so does one that holds bytes when it gets its name: a file
// a writer creates is empty then); one deleted or moved away is forgotten.
//
// The kernel tells a modification time set alone (without both times) as a
// write: such a file is marked until a writer closes it.
//
// What the watch cannot see: a writer that opened a file before the watch
// began and has not written since, and a writer on another computer that
// writes over a network share (only a program here that writes for it is
// seen). A close is not told by writer: when a second program opens a
// file for writing and closes it, the file is no longer marked though its
// first writer may still have it open. Writes through a memory map are not
// told. When events were lost (the kernel's queue overflowed), what
// happened meanwhile is unknown: files marked before stay marked until a
// close of theirs is seen after the loss (one whose close was lost stays
// marked as long as this watch lasts), files written only meanwhile are not
// marked, and a file renamed meanwhile is not marked under its new name.
//
// The watch ends, and events count as lost, when its folder goes away: when
// the kernel says so, or when another folder (or none) stands at its path
// (the kernel tells of a removed folder only once the last file open in it
// is closed). Events are read without waiting, each time a file is asked
// about; the folder at the path is looked at each time lost events are
// asked about.
class InputFolderWriteWatch
{
public:
    InputFolderWriteWatch() = default;
    ~InputFolderWriteWatch();
    InputFolderWriteWatch(const InputFolderWriteWatch&) = delete;
    InputFolderWriteWatch& operator=(const InputFolderWriteWatch&) = delete;

    // Watches folder afresh: what was known before is forgotten. False, with
    // the system's reason in *reason when given, when the kernel refuses
    // (no inotify, a limit of instances or watches reached, no such folder).
    bool Watch(const QString& folder, QString* reason = nullptr);
    // Watching ends; nothing is known.
    void Stop();
    bool IsWatching() const { return m_fd >= 0; }
    // The folder watched (empty when none).
    const QString& Folder() const { return m_folder; }

    // A process here created the file (name without folder) or wrote to it
    // since the watch began and has not closed it since. False when not
    // watching.
    bool IsBeingWritten(const QString& name);
    // Events were lost since the last call: the queue overflowed (the watch
    // goes on), or the watch ended because its folder went away or another
    // folder stands at its path now.
    bool TakeEventsLost();

    // Reads the events that wait, without waiting.
    void Drain();
    // What one event tells (Drain hands each one here): an inotify mask, the
    // name it concerns (empty for the folder itself) and the cookie that
    // pairs the two halves of a rename.
    void TakeEvent(std::uint32_t mask, const QString& name, std::uint32_t cookie = 0);

private:
    // The folder at the path is no longer the one watched.
    bool folderReplaced() const;
    // The watch ends: nothing more is heard of the folder.
    void end();

    int m_fd = -1;
    QString m_folder;
    // The watched folder's device and inode.
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    QSet<QString> m_beingWritten;
    // Cookies of renames that took a file being written away from its name,
    // oldest first: the rename's second half gives the new name in the
    // folder, or never comes when the file left the folder.
    QList<std::uint32_t> m_renamedWhileWritten;
    bool m_eventsLost = false;
};
