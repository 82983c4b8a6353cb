#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QString>

// A file as it was taken for work: its stamp, and the bytes it held then.
// Another program may touch a file without changing a byte of it (a virus
// scanner, a backup tool, a network share that renews its identities): its
// time or identity moves, its bytes stay. Such a file is still the file that
// was taken; one whose bytes differ is not.
struct TakenFile
{
    FileStamp Stamp;
    // The bytes are known; without them only the stamp tells.
    bool HasBytes = false;
    QByteArray Bytes;

    // The plain file at path now, with its bytes when it holds at most
    // maxBytes and nothing wrote to it while it was read; its stamp alone
    // otherwise (an empty stamp when there is no such file).
    static TakenFile Read(const QString& path, qint64 maxBytes);
    // The file at path is still this one: it has the same stamp, or, when
    // the bytes are known, holds these very bytes.
    bool IsAt(const QString& path) const;
};
