/*
 * Builds FileStamps from stat or fstat; both go through stampOf, which fills the fields only for a
 * plain file, so a failed call and a non-regular file give the same empty stamp.
 */
#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace {
FileStamp stampOf(const struct stat& status)
{
    FileStamp stamp;
    if (!S_ISREG(status.st_mode))
        return stamp;
    stamp.Exists = true;
    stamp.Device = quint64(status.st_dev);
    stamp.Inode = quint64(status.st_ino);
    stamp.Size = qint64(status.st_size);
    stamp.ModifiedSeconds = qint64(status.st_mtim.tv_sec);
    stamp.ModifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    return stamp;
}
}

FileStamp FileStamp::Of(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return FileStamp();
    return stampOf(status);
}

FileStamp FileStamp::OfOpenFile(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return FileStamp();
    return stampOf(status);
}

bool FileStamp::operator==(const FileStamp& other) const
{
    // Two empty stamps compare equal, as all their fields stay zero; a file that appears or
    // vanishes between two looks differs in Exists.
    return Exists == other.Exists && Device == other.Device && Inode == other.Inode && Size == other.Size
           && ModifiedSeconds == other.ModifiedSeconds && ModifiedNanoseconds == other.ModifiedNanoseconds;
}
