#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QString>

// Reads a plain file and nothing else: the file is opened without waiting
// (a pipe with no writer, a device), and what was opened is checked to be a
// plain file before a byte is read, so a pipe, socket or device put in a
// file's place (also after it was listed) is refused at once instead of
// blocking the program.
class RegularFileReader
{
public:
    enum class Status {
        Ok,
        Missing,     // nothing has that name (a link to nowhere neither)
        NotRegular,  // a folder, pipe, socket or device
        TooLarge,    // more bytes than allowed; nothing was read
        Failed       // could not be opened or read; ErrorString() says why
    };

    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    Status Open(const QString& fileName);
    // The size of the opened file.
    qint64 Size() const { return m_size; }
    // The opened file's stamp as it is now (empty when none is open).
    FileStamp Stamp() const;
    // Up to maxBytes of what follows; an empty chunk at the end of the file.
    // False when a read failed.
    bool Read(qint64 maxBytes, QByteArray* chunk);
    void Close();
    QString ErrorString() const { return m_error; }

    // The whole file when it holds at most maxBytes; TooLarge otherwise,
    // without reading it.
    static Status ReadAll(const QString& fileName, qint64 maxBytes, QByteArray* bytes, QString* error = nullptr);

private:
    Status failWithErrno(int code);
    // Bytes read into data, 0 at the end of the file, -1 on failure.
    qint64 readInto(char* data, qint64 size);

    int m_fd = -1;
    qint64 m_size = 0;
    QString m_error;
};
