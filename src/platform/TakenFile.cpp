/*
 * Takes a file's stamp and, within a byte limit, its bytes, and later checks a path against them,
 * first by stamp and then by content.
 */
#include "TakenFile.h"

#include "RegularFileReader.h"

TakenFile TakenFile::Read(const QString& path, qint64 maxBytes)
{
    TakenFile taken;
    RegularFileReader reader;
    if (reader.Open(path) != RegularFileReader::Status::Ok)
        return taken;
    taken.Stamp = reader.Stamp();
    if (reader.Size() > maxBytes)
        return taken;
    QByteArray bytes;
    QByteArray chunk;
    do {
        // Asks for one byte past the limit, so a file that grew after Size was read shows as too
        // long: with maxBytes 100 and 40 bytes read, it asks for 61.
        if (!reader.Read(maxBytes + 1 - bytes.size(), &chunk))
            return taken;
        bytes += chunk;
    } while (!chunk.isEmpty() && bytes.size() <= maxBytes);
    // Written to while it was read: these bytes may be no state it was in.
    if (bytes.size() > maxBytes || reader.Stamp() != taken.Stamp)
        return taken;
    taken.HasBytes = true;
    taken.Bytes = bytes;
    return taken;
}

bool TakenFile::IsAt(const QString& path) const
{
    // Equal stamps of a file that was missing give no match.
    if (FileStamp::Of(path) == Stamp)
        return Stamp.Exists;
    if (!HasBytes)
        return false;
    QByteArray now;
    return RegularFileReader::ReadAll(path, Bytes.size(), &now) == RegularFileReader::Status::Ok && now == Bytes;
}
