/*
 * Finds a folder's name limit in bytes and cuts UTF-8 names to it on a character boundary.
 */
#include "FileNameLength.h"

#include <climits>

#include <unistd.h>

qsizetype MaxFileNameBytes(const QByteArray& nativeFolder)
{
    const long limit = ::pathconf(nativeFolder.isEmpty() ? "." : nativeFolder.constData(), _PC_NAME_MAX);
    return limit > 0 ? qsizetype(limit) : qsizetype(NAME_MAX);
}

QByteArray CutFileNameBytes(const QByteArray& name, qsizetype maxBytes)
{
    if (name.size() <= maxBytes)
        return name;
    // name.at(end) is the first byte dropped: "aé" (61 C3 A9) cut to 2 steps back past A9 to C3,
    // keeping only "a".
    qsizetype end = maxBytes < 0 ? 0 : maxBytes;
    // A UTF-8 continuation byte (10xxxxxx) is the middle of a character.
    while (end > 0 && (static_cast<unsigned char>(name.at(end)) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}
