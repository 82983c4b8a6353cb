#include "AutomationLogFile.h"

#include "NumberText.h"
#include "PathDelimiter.h"

#include <QFile>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Writes all bytes; 0, or the system's error code of the write that failed.
int writeAll(int fd, const QByteArray& bytes)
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
        data += written;
        left -= written;
    }
    return 0;
}

bool failWith(QString* error, int code)
{
    if (error)
        *error = qt_error_string(code);
    return false;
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
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return failWith(error, errno);
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    int code = writeAll(fd, bytes);
    // Should even the cut fail, the failure is told all the same.
    const bool cutBack [[maybe_unused]] = code != 0 && sized && ::ftruncate(fd, before.st_size) == 0;
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    return code == 0 || failWith(error, code);
}
