#include "FileHeldForWriting.h"

#include <QFile>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WriteHold FileWriteHold(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A device is not even opened (opening some has effects of their own).
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? WriteHold::Free : WriteHold::Unknown;
    if (!S_ISREG(named.st_mode))
        return WriteHold::Free;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Refused at once (O_NONBLOCK) while another program holds a write lease
    // on it: that program has it open and may write to it.
    if (fd < 0)
        return errno == EWOULDBLOCK ? WriteHold::Held : WriteHold::Unknown;
    struct stat opened {};
    WriteHold hold = WriteHold::Unknown;
    // A writer that opens the file while the lease is held breaks it, and
    // the kernel tells the holder with a signal: SIGIO, whose default ends
    // the program. SIGURG is told instead, which is ignored by default.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::fcntl(fd, F_SETSIG, SIGURG) == 0) {
        if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            hold = WriteHold::Free;
        } else if (errno == EAGAIN) {
            hold = WriteHold::Held;
        }
    }
    ::close(fd);
    return hold;
}

bool IsFileHeldForWriting(const QString& path)
{
    return FileWriteHold(path) == WriteHold::Held;
}
