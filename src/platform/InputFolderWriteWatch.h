#pragma once

#include <QSet>
#include <QString>

#include <cstdint>

// Which files of one folder a process on this computer is writing now,
// whoever owns them: the kernel's inotify tells of every file created in the
// folder or written to (IN_CREATE, IN_MODIFY) and of every writer that closes
// one (IN_CLOSE_WRITE). A file created or written to since the watch began
// and not closed by a writer since is being written. A file renamed or
// linked into the folder arrives whole (so does one that holds bytes when
// it gets its name: a file a writer creates is empty then); one deleted or
// renamed away is forgotten.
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
// happened meanwhile is unknown: files marked before stay marked until their
// close is seen, files written only meanwhile are not marked.
//
// Events are read without waiting, each time a file is asked about.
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
    // Events were lost since the last call (the queue overflowed); the watch
    // goes on.
    bool TakeEventsLost();

    // Reads the events that wait, without waiting.
    void Drain();
    // What one event tells (Drain hands each one here): an inotify mask and
    // the name it concerns (empty for the folder itself).
    void TakeEvent(std::uint32_t mask, const QString& name);

private:
    int m_fd = -1;
    QString m_folder;
    QSet<QString> m_beingWritten;
    bool m_eventsLost = false;
};
