#pragma once

// Makes the kernel's inotify queue of a watched folder overflow, as a busy
// folder would while its watcher looks elsewhere: a scratch file is made,
// closed and deleted in it until more events wait than the queue holds.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

namespace InotifyFlood {

// The events a queue holds (the system's limit); 0 when it cannot be read.
inline long QueueLimit()
{
    QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
    return limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toLong() : 0;
}

// Overflows the queue of every watch on folder (with its trailing "/");
// false when the limit is unknown or too large to reach quickly.
inline bool Overflow(const QString& folder)
{
    const long limit = QueueLimit();
    if (limit <= 0 || limit > (1L << 20))
        return false;
    const QByteArray scratch = QFile::encodeName(folder + QStringLiteral(".flood"));
    // Three events a round: created, closed after writing, deleted.
    for (long round = 0; round < limit / 3 + 100; ++round) {
        const int fd = ::open(scratch.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(scratch.constData());
    }
    return true;
}

}
