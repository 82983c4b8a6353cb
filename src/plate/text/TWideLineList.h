#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Lines of text read from and written to a file.
//
// Saved files end every line, the last one included, with CR LF. With the
// Unicode flag set the file is UTF-16 little-endian text that begins with the
// byte-order mark FF FE; otherwise it is 8-bit Latin-1 text (a character
// Latin-1 lacks is written as "?"). Loading reads a file that begins with a
// byte-order mark of either byte order as 16-bit text and any other file as
// Latin-1, and breaks lines at CR LF, LF or CR (a break at the very end adds
// no empty line).
class TWideLineList
{
public:
    // The files read this way are the program's own run files: a data or
    // format file is a few KB (a full plate's data file about 7 KB, under a
    // thousand lines), the older run files less. A file larger than this, or
    // of more lines, is refused before it is read or split.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxFileLines = 10000;

    QStringList Lines;
    bool Unicode = false;

    // Replaces Lines with the file's lines; sets Unicode when the file
    // begins with a byte-order mark. Throws BronticaError naming the file
    // when it cannot be read, when it is no plain file, larger than
    // kMaxFileBytes, of more than kMaxFileLines lines or holds bytes that are
    // no text ("not a <kind> of this program"), or when its 16-bit text ends
    // in half a character; the list is then unchanged. Nothing but a plain
    // file is opened, and it is opened without waiting.
    void LoadFromFile(const QString& fileName, const QString& kind = QStringLiteral("file"));
    // Writes the file in one step (SafeFileWriter): the file is complete or
    // an existing file stays as it was. Throws BronticaError naming the file
    // and the reason in words when it cannot be written.
    void SaveToFile(const QString& fileName) const;

    // The bytes SaveToFile writes.
    QByteArray ToBytes() const;
    // Reads bytes as LoadFromFile reads a file's, without its limits. False
    // when 16-bit text ends in half a character (nothing is changed then).
    bool FromBytes(const QByteArray& bytes);

    // The lines of a text, broken at CR LF, LF or CR; no more than maxLines
    // of them when maxLines is not negative (the rest is not read).
    static QStringList SplitLines(QStringView text, int maxLines = -1);
    // The same lines as views into text (which must outlive them).
    static std::vector<QStringView> SplitLineViews(QStringView text, int maxLines = -1);
};
