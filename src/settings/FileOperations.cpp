#include "FileOperations.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "FileHeldForWriting.h"
#include "FileNameLength.h"
#include "PathDelimiter.h"
#include "RegularFileReader.h"
#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
constexpr qint64 kCopyChunk = 64 * 1024;

// Any kind of entry counts, a link to nowhere too.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool isSameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0
        || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool failWith(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

MoveResult sourceChanged(QString* error)
{
    failWith(error, TxtTheFileWasChangedWhileItWasBeingCopied());
    return MoveResult::SourceChanged;
}

MoveResult moveFailed(QString* error, const QString& reason)
{
    failWith(error, reason);
    return MoveResult::Failed;
}

// Copies source over target through a temporary file beside it, so target
// is either the old file or the whole copy. The copy is committed only when
// it holds the whole file as taken (the file as opened when nothing was
// taken) and the source is still that file; *copied is then what was taken.
MoveResult copyOver(const QString& source, const QString& target, const TakenFile* taken, TakenFile* copied,
                    QString* error, const MoveStageHook& onStage, const HeldForWritingCheck& isHeld)
{
    RegularFileReader in;
    switch (in.Open(source)) {
    case RegularFileReader::Status::Ok:
        break;
    case RegularFileReader::Status::Missing:
        return moveFailed(error, qt_error_string(ENOENT));
    case RegularFileReader::Status::NotRegular:
        return moveFailed(error, TxtItIsAFolderAPipe());
    default:
        return moveFailed(error, in.ErrorString());
    }
    TakenFile expected = taken ? *taken : TakenFile();
    if (!taken)
        expected.Stamp = in.Stamp();
    // Its stamp moved since it was taken: its bytes may still be the same.
    if (in.Stamp() != expected.Stamp && !expected.HasBytes)
        return sourceChanged(error);
    // A link at the target's name may point anywhere: the name is taken.
    SafeFileWriter out(target, SafeFileWriter::LinkPolicy::Refuse);
    if (!out.Open())
        return moveFailed(error, out.ErrorString());
    qint64 total = 0;
    QByteArray chunk;
    // What was copied, while it may still be the taken bytes.
    QByteArray written;
    for (;;) {
        if (!in.Read(kCopyChunk, &chunk))
            return moveFailed(error, in.ErrorString());
        if (chunk.isEmpty())
            break;
        total += chunk.size();
        if (expected.HasBytes && total <= expected.Bytes.size())
            written += chunk;
        if (!out.Write(chunk))
            return moveFailed(error, out.ErrorString());
    }
    if (onStage)
        onStage(MoveStage::Copied);
    // Written to meanwhile, or another file put at the source's name: the
    // temporary copy is dropped (the writer's destructor cancels it). A file
    // merely touched still holds, and was copied as, the bytes taken.
    const bool sameStamp =
        total == expected.Stamp.Size && in.Stamp() == expected.Stamp && FileStamp::Of(source) == expected.Stamp;
    const bool sameBytes = expected.HasBytes && total == expected.Bytes.size() && written == expected.Bytes
                           && expected.IsAt(source);
    if (!sameStamp && !sameBytes)
        return sourceChanged(error);
    // A writer that still has it open may add to it yet: the file stays.
    if (isHeld(source))
        return sourceChanged(error);
    if (!out.Commit())
        return moveFailed(error, out.ErrorString());
    *copied = expected;
    return MoveResult::Moved;
}

MoveResult moveFile(const QString& source, const QString& target, const TakenFile* taken, QString* error,
                    const MoveStageHook& onStage, const HeldForWritingCheck& heldCheck = {})
{
    if (isSameFile(source, target))
        return moveFailed(error, TxtTheSourceAndTheTargetAreTheSameFile());
    const HeldForWritingCheck isHeld = heldCheck ? heldCheck : HeldForWritingCheck(IsFileHeldForWriting);
    TakenFile copied;
    const MoveResult result = copyOver(source, target, taken, &copied, error, onStage, isHeld);
    if (result != MoveResult::Moved)
        return result;
    if (onStage)
        onStage(MoveStage::Committed);
    // The last look before the delete: a write since the copy was checked
    // makes the copy a part of the file only, and a writer that opened it
    // since may add to it yet.
    if (!copied.IsAt(source) || isHeld(source)) {
        QFile::remove(target);
        return sourceChanged(error);
    }
    QFile file(source);
    if (!file.remove())
        return moveFailed(error, file.errorString());
    return MoveResult::Moved;
}

bool isFolder(int dirFd, const char* name)
{
    struct stat entry {};
    return ::fstatat(dirFd, name, &entry, 0) == 0 && S_ISDIR(entry.st_mode);
}

enum class EntryKind { PlainFile, Other, Gone };

// A plain file or a link to one; Other for a folder, pipe, socket, device, a
// link to any of them or to nowhere; Gone when nothing has the name any more.
EntryKind kindOf(int dirFd, const char* name)
{
    struct stat entry {};
    if (::fstatat(dirFd, name, &entry, 0) == 0)
        return S_ISREG(entry.st_mode) ? EntryKind::PlainFile : EntryKind::Other;
    return ::fstatat(dirFd, name, &entry, AT_SYMLINK_NOFOLLOW) == 0 ? EntryKind::Other : EntryKind::Gone;
}

// A name the file system holds as bytes that are no UTF-8 text: its ASCII
// characters as they are, every other byte as \xNN.
QString escapedName(const QByteArray& name)
{
    QString text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return text;
}

// The name cut, at the end of a character, so that it and tail take at most
// maxBytes.
QString fitName(qsizetype maxBytes, const QString& name, const QString& tail)
{
    const QByteArray bytes = QFile::encodeName(name);
    const qsizetype room = maxBytes - QFile::encodeName(tail).size();
    return bytes.size() <= room ? name : QFile::decodeName(CutFileNameBytes(bytes, room));
}
}

QString FitFileName(const QString& folder, const QString& name, const QString& tail)
{
    return fitName(MaxFileNameBytes(QFile::encodeName(folder)), name, tail);
}

QString UniqueFileName(const QString& folder, const QString& name, const QString& extension)
{
    const QString path = IncludeTrailingPathDelimiter(folder);
    const qsizetype maxBytes = MaxFileNameBytes(QFile::encodeName(folder));
    QChar letter = QLatin1Char('a');
    int count = 1;
    for (;;) {
        const QString tail = QString(count, letter) + QLatin1Char('.') + extension;
        const QString candidate = path + fitName(maxBytes, name, tail) + tail;
        if (!entryExists(candidate))
            return candidate;
        letter = QChar(letter.unicode() + 1);
        if (letter == QLatin1Char('z')) {
            letter = QLatin1Char('a');
            ++count;
        }
    }
}

QString FindFirstFileIn(const QString& folder, const QString& mask, QStringList* unreadableNames,
                        const QSet<QString>* skipped, QStringList* otherEntries)
{
    const QStringList files = PlainFilesIn(folder, mask, unreadableNames, skipped, otherEntries);
    return files.isEmpty() ? QString() : files.first();
}

QStringList PlainFilesIn(const QString& folder, const QString& mask, QStringList* unreadableNames,
                         const QSet<QString>* skipped, QStringList* otherEntries)
{
    // "*.*" means every name, with or without a dot.
    const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern));
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return QStringList();
    const int dirFd = ::dirfd(dir);
    QStringList files;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        const QString name = QFile::decodeName(bytes);
        if (!matcher.match(name).hasMatch() || (skipped && skipped->contains(name)))
            continue;
        // A name that does not read back as the same bytes cannot be opened
        // by its text: it is told, not hidden.
        if (QFile::encodeName(name) != bytes) {
            if (unreadableNames && !isFolder(dirFd, entry->d_name))
                unreadableNames->append(escapedName(bytes));
            continue;
        }
        // Plain files and links to them; no folders, pipes, sockets, devices
        // or links to nowhere.
        const EntryKind kind = kindOf(dirFd, entry->d_name);
        if (kind == EntryKind::PlainFile)
            files.append(name);
        else if (kind == EntryKind::Other && otherEntries)
            otherEntries->append(name);
    }
    ::closedir(dir);
    if (unreadableNames)
        unreadableNames->sort();
    if (otherEntries)
        otherEntries->sort();
    std::sort(files.begin(), files.end());
    return files;
}

bool MoveFileByCopy(const QString& source, const QString& target, QString* error)
{
    return moveFile(source, target, nullptr, error, {}) == MoveResult::Moved;
}

MoveResult MoveFileIfUnchanged(const QString& source, const QString& target, const FileStamp& stamp,
                               QString* error)
{
    TakenFile taken;
    taken.Stamp = stamp;
    return moveFile(source, target, &taken, error, {});
}

MoveResult MoveFileIfUnchanged(const QString& source, const QString& target, const TakenFile& taken,
                               QString* error, const MoveStageHook& onStage, const HeldForWritingCheck& isHeld)
{
    return moveFile(source, target, &taken, error, onStage, isHeld);
}

bool EnsureFolder(const QString& path, bool raiseOnFailure)
{
    if (QFileInfo(path).isDir() || (!path.isEmpty() && QDir().mkpath(path)))
        return true;
    if (raiseOnFailure)
        throw BronticaError(TxtCouldNotCreate() + QLatin1Char(' ') + path);
    return false;
}
