#include "AutomationLogFile.h"

#include "CatalogueGetters.h"
#include "NumberText.h"
#include "PathDelimiter.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Where the bytes of one line went: from Start to End of the file, unless
// another program's bytes came between two pieces of it (OneStretch false).
struct WrittenStretch
{
    off_t Start = -1;
    off_t End = -1;
    bool OneStretch = true;
};

// Notes the piece of count bytes that a write has just put before the file
// position (with O_APPEND, at the end of the file as it was then).
void notePiece(int fd, ssize_t count, WrittenStretch* where)
{
    const off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0) {
        where->OneStretch = false;
        return;
    }
    const off_t start = end - off_t(count);
    if (where->Start < 0)
        where->Start = start;
    else if (start != where->End)
        where->OneStretch = false;
    where->End = end;
}

// Writes all bytes; 0, or the system's error code of the write that failed.
int writeAll(int fd, const QByteArray& bytes, WrittenStretch* where)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        notePiece(fd, written, where);
        data += written;
        left -= written;
    }
    return 0;
}

// Takes away the bytes of a line written only in part, and only those: when
// another program has appended after them, they stay (cutting them out
// would take its lines too).
void cutBack(int fd, const WrittenStretch& where)
{
    struct stat now {};
    if (where.Start < 0 || !where.OneStretch || ::fstat(fd, &now) != 0 || now.st_size != where.End)
        return;
    // Should even the cut fail, the failure is told all the same.
    [[maybe_unused]] const int cut = ::ftruncate(fd, where.Start);
}

bool failWith(QString* error, int code)
{
    if (error)
        *error = qt_error_string(code);
    return false;
}

// Something that is no plain file has the name (a link followed).
bool namesNoPlainFile(const QByteArray& path)
{
    struct stat named {};
    return ::stat(path.constData(), &named) == 0 && !S_ISREG(named.st_mode);
}

// The log file opened to append, made when it is not there; -1 with the
// reason in *error. Opened without waiting, so that a pipe at its name
// cannot hold the program, and only a plain file (or a link to one) is
// taken: a pipe, folder or device is refused.
int openToAppend(const QByteArray& path, QString* error)
{
    // A device is not even opened (opening some has effects of its own).
    int fd = -1;
    int code = 0;
    if (!namesNoPlainFile(path)) {
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        code = errno;
    }
    struct stat opened {};
    if (fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    // A pipe without a reader refuses the open at once (ENXIO); a folder
    // refuses it too.
    if (fd >= 0 || namesNoPlainFile(path)) {
        if (error)
            *error = TxtItIsAFolderAPipe();
    } else {
        failWith(error, code);
    }
    return -1;
}
}

void AutomationLogFile::SetFolder(const QString& folder)
{
    m_folder = folder;
}

QString AutomationLogFile::GetLogFileName(const QDateTime& now)
{
    if (m_fileName.isEmpty()) {
        // "dd-mmm-yyyyhhmmss" with the regional short month name.
        const QString stamp = now.toString(QStringLiteral("dd")) + QLatin1Char('-')
                              + ShortMonthName(now.date().month()) + QLatin1Char('-')
                              + now.toString(QStringLiteral("yyyyHHmmss"));
        m_fileName = IncludeTrailingPathDelimiter(m_folder) + QStringLiteral("Tarsivel") + stamp
                     + QStringLiteral(".log");
    }
    return m_fileName;
}

bool AutomationLogFile::AppendLine(const QString& line, const QDateTime& now, QString* error)
{
    // A line at a time at the end: a crash loses at most the line being
    // written, never the lines before it. A line the disk takes only in part
    // is cut away again, so the file ends in a whole line.
    const QByteArray path = QFile::encodeName(GetLogFileName(now));
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    const int fd = openToAppend(path, error);
    if (fd < 0)
        return false;
    WrittenStretch written;
    int code = writeAll(fd, bytes, &written);
    if (code != 0)
        cutBack(fd, written);
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    return code == 0 || failWith(error, code);
}
