/*
 * Reads a file only after stat shows a plain file. The file is then opened without blocking, and
 * fstat checks that the opened descriptor is still a plain file before reads switch back to
 * blocking. Read and Stamp need a successful Open; Close and the destructor release the
 * descriptor. ReadAll wraps one reader and copies its error text out.
 */
#include "RegularFileReader.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// ENOTDIR counts as missing: a path through a plain file, such as "a.txt/b", names nothing.
bool isMissing(int code)
{
    return code == ENOENT || code == ENOTDIR;
}
}

RegularFileReader::~RegularFileReader()
{
    Close();
}

RegularFileReader::Status RegularFileReader::Open(const QString& fileName)
{
    Close();
    m_error.clear();
    const QByteArray path = QFile::encodeName(fileName);
    // A device is not even opened (opening some has effects of its own).
    struct stat named {};
    if (::stat(path.constData(), &named) != 0)
        return isMissing(errno) ? Status::Missing : failWithErrno(errno);
    if (!S_ISREG(named.st_mode))
        return Status::NotRegular;
    // Without waiting: an entry swapped in since is checked again below.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return isMissing(errno) ? Status::Missing : failWithErrno(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int code = errno;
        ::close(fd);
        return failWithErrno(code);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Status::NotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_size = opened.st_size;
    return Status::Ok;
}

bool RegularFileReader::Read(qint64 maxBytes, QByteArray* chunk)
{
    chunk->clear();
    if (m_fd < 0) {
        m_error = QStringLiteral("the file is not open");
        return false;
    }
    // A negative maxBytes gives an empty buffer, so the read asks for nothing and returns an empty
    // chunk with true.
    chunk->resize(std::max<qint64>(0, maxBytes));
    const qint64 count = readInto(chunk->data(), chunk->size());
    chunk->truncate(std::max<qint64>(0, count));
    return count >= 0;
}

qint64 RegularFileReader::readInto(char* data, qint64 size)
{
    for (;;) {
        // The read is tried again only when a signal interrupted it; a short count is returned as
        // it is.
        const ssize_t count = ::read(m_fd, data, size_t(size));
        if (count >= 0)
            return count;
        if (errno != EINTR) {
            m_error = qt_error_string(errno);
            return -1;
        }
    }
}

FileStamp RegularFileReader::Stamp() const
{
    return m_fd >= 0 ? FileStamp::OfOpenFile(m_fd) : FileStamp();
}

void RegularFileReader::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_size = 0;
}

RegularFileReader::Status RegularFileReader::failWithErrno(int code)
{
    m_error = qt_error_string(code);
    return Status::Failed;
}

RegularFileReader::Status RegularFileReader::ReadAll(const QString& fileName, qint64 maxBytes, QByteArray* bytes,
                                                     QString* error)
{
    bytes->clear();
    RegularFileReader reader;
    // Every exit goes through here: it copies the reader's error text and hands back no partial
    // bytes unless the status is Ok.
    const auto result = [&](Status status) {
        if (error)
            *error = reader.ErrorString();
        if (status != Status::Ok)
            bytes->clear();
        return status;
    };
    const Status opened = reader.Open(fileName);
    if (opened != Status::Ok)
        return result(opened);
    if (reader.Size() > maxBytes)
        return result(Status::TooLarge);
    // Room for the file as it is and one byte more, which tells a file that
    // grew since.
    bytes->resize(reader.Size() + 1);
    qint64 filled = 0;
    for (;;) {
        // For a 10-byte file and maxBytes 100 the buffer holds 11. The first read fills 10, the
        // next returns 0, and the result is cut to 10. A file grown to 11 fills the buffer, which
        // grows to min(101, 22) = 22.
        const qint64 count = reader.readInto(bytes->data() + filled, bytes->size() - filled);
        if (count < 0)
            return result(Status::Failed);
        if (count == 0)
            break;
        filled += count;
        if (filled > maxBytes)
            return result(Status::TooLarge);
        if (filled == bytes->size())
            bytes->resize(std::min(maxBytes + 1, 2 * bytes->size()));
    }
    bytes->truncate(filled);
    return result(Status::Ok);
}
