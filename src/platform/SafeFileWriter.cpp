#include "SafeFileWriter.h"

#include "FileNameLength.h"
#include "PlatformReasons.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Links followed before giving up, as the system does.
constexpr int kMaxLinks = 40;
constexpr int kRandomLetters = 6;
constexpr int kNameAttempts = 100;

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray randomLetters()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray text(kRandomLetters, Qt::Uninitialized);
    for (char& c : text)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return text;
}

// Makes the rename itself last through a power cut; a folder that cannot be
// flushed changes nothing about the file just written.
void flushFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
}

SafeFileWriter::SafeFileWriter(const QString& fileName, LinkPolicy links)
    : m_fileName(fileName)
    , m_links(links)
{
}

SafeFileWriter::~SafeFileWriter()
{
    Cancel();
}

bool SafeFileWriter::Open()
{
    if (m_fd >= 0 || m_failed)
        return fail(QStringLiteral("the file is already being written"));
    if (m_fileName.isEmpty())
        return fail(QStringLiteral("no file name"));
    m_target = QFile::encodeName(m_fileName);
    return resolveTarget() && checkTarget() && createTemporary();
}

// Follows links at the target's name to the file they end at (Follow), or
// refuses a link there (Refuse).
bool SafeFileWriter::resolveTarget()
{
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat entry {};
        if (::lstat(m_target.constData(), &entry) != 0)
            return errno == ENOENT ? true : failWithErrno(errno);
        if (!S_ISLNK(entry.st_mode))
            return true;
        if (m_links == LinkPolicy::Refuse)
            return fail(PlatformReasonText(PlatformReason::LinkHasTheName));
        QByteArray pointee(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(m_target.constData(), pointee.data(), size_t(pointee.size()));
        if (length < 0)
            return failWithErrno(errno);
        pointee.truncate(length);
        m_target = pointee.startsWith('/') ? pointee : folderOf(m_target) + '/' + pointee;
    }
    return failWithErrno(ELOOP);
}

bool SafeFileWriter::checkTarget()
{
    struct stat existing {};
    if (::stat(m_target.constData(), &existing) != 0)
        return errno == ENOENT ? true : failWithErrno(errno);
    if (S_ISDIR(existing.st_mode))
        return failWithErrno(EISDIR);
    if (!S_ISREG(existing.st_mode))
        return fail(PlatformReasonText(PlatformReason::NoPlainFileHasTheName));
    // A file that may not be written is not replaced either.
    if (::access(m_target.constData(), W_OK) != 0)
        return failWithErrno(errno);
    m_mode = int(existing.st_mode & 07777);
    m_replacedTime = existing.st_mtim;
    m_replaces = true;
    return true;
}

// The target's path with its name cut short where the name, a dot and the
// random letters would be longer than the folder takes.
QByteArray SafeFileWriter::temporaryStem() const
{
    const qsizetype slash = m_target.lastIndexOf('/');
    const QByteArray name = m_target.mid(slash + 1);
    const qsizetype room = MaxFileNameBytes(folderOf(m_target)) - 1 - kRandomLetters;
    return m_target.left(slash + 1) + CutFileNameBytes(name, room);
}

bool SafeFileWriter::createTemporary()
{
    const QByteArray stem = temporaryStem();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = stem + '.' + randomLetters();
        // The permissions a new file gets (0666 less the umask) unless it
        // replaces one, whose permissions it then takes.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return failWithErrno(errno);
        }
        m_fd = fd;
        m_temporary = name;
        if (m_mode >= 0)
            ::fchmod(m_fd, mode_t(m_mode));
        return true;
    }
    return failWithErrno(EEXIST);
}

bool SafeFileWriter::Write(const char* data, qint64 size)
{
    if (m_fd < 0)
        return m_failed ? false : fail(QStringLiteral("the file is not open"));
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(errno);
        }
        if (written == 0)
            return failWithErrno(ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

// The new file's time stamp is later than the one it replaces, by a
// millisecond at least: whoever keeps what a file held by its size and time
// stamp (the settings class does) reads it again, even after two writes
// within the clock's tick.
void SafeFileWriter::stampLaterThanReplaced()
{
    struct stat written {};
    if (!m_replaces || ::fstat(m_fd, &written) != 0)
        return;
    constexpr long kNanosPerSecond = 1000000000L;
    timespec least = m_replacedTime;
    least.tv_nsec += 1000000L;
    if (least.tv_nsec >= kNanosPerSecond) {
        least.tv_nsec -= kNanosPerSecond;
        ++least.tv_sec;
    }
    const timespec& now = written.st_mtim;
    if (now.tv_sec > least.tv_sec || (now.tv_sec == least.tv_sec && now.tv_nsec >= least.tv_nsec))
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, least};
    ::futimens(m_fd, times);
}

bool SafeFileWriter::Commit()
{
    if (m_fd < 0)
        return m_failed ? false : fail(QStringLiteral("the file is not open"));
    stampLaterThanReplaced();
    // Some file systems report a failed write only here or at close.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return failWithErrno(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return failWithErrno(errno);
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        return failWithErrno(errno);
    m_temporary.clear();
    flushFolder(folderOf(m_target));
    return true;
}

void SafeFileWriter::Cancel()
{
    discard();
}

void SafeFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

bool SafeFileWriter::fail(const QString& reason)
{
    m_error = reason;
    m_failed = true;
    discard();
    return false;
}

bool SafeFileWriter::failWithErrno(int code)
{
    return fail(qt_error_string(code));
}

bool SafeFileWriter::WriteFile(const QString& fileName, const QByteArray& bytes, QString* error, LinkPolicy links)
{
    SafeFileWriter writer(fileName, links);
    if (writer.Open() && writer.Write(bytes) && writer.Commit())
        return true;
    if (error)
        *error = writer.ErrorString();
    return false;
}
