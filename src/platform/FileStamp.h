#pragma once

#include <QString>
#include <QtGlobal>

// What tells whether a file was written to or replaced since it was last
// looked at: which file the name leads to (device and inode), its size and
// its last modification time to the nanosecond. Two stamps of the same name
// are equal only when nothing wrote to the file in between (a write changes
// the time, a file put in its place the inode).
struct FileStamp
{
    // Something that is a plain file (or a link to one) had the name.
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedSeconds = 0;
    qint64 ModifiedNanoseconds = 0;

    // The stamp of the plain file the path leads to (links followed); an
    // empty stamp (Exists false) when there is none, or something else has
    // the name.
    static FileStamp Of(const QString& path);
    // The stamp of an open file; empty when it is no plain file.
    static FileStamp OfOpenFile(int fd);

    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};
