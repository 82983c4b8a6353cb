#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    QStringList Lines;
    bool Unicode = false;

    // Replaces Lines with the file's lines; sets Unicode when the file
    // begins with a byte-order mark. Throws BronticaError naming the file
    // when it cannot be read or its 16-bit text ends in half a character;
    // the list is then unchanged.
    void LoadFromFile(const QString& fileName);
    // Writes the file in one step: a temporary file in the same folder is
    // written and then renamed over the target, so a failure leaves an
    // existing file as it was. Throws BronticaError naming the file and the
    // reason when it cannot be written.
    void SaveToFile(const QString& fileName) const;

    // The bytes SaveToFile writes.
    QByteArray ToBytes() const;
    // Reads bytes as LoadFromFile reads a file's. False when 16-bit text
    // ends in half a character (nothing is changed then).
    bool FromBytes(const QByteArray& bytes);

    // The lines of a text, broken at CR LF, LF or CR.
    static QStringList SplitLines(QStringView text);
};
