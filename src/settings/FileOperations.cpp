#include "FileOperations.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "PathDelimiter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {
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

// Writes a copy of source to a temporary file beside target and renames it
// over target, so target is either the old file or the whole copy.
bool copyOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunkSize = 64 * 1024;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.commit();
}
}

QString UniqueFileName(const QString& folder, const QString& name, const QString& extension)
{
    const QString prefix = IncludeTrailingPathDelimiter(folder) + name;
    QChar letter = QLatin1Char('a');
    int count = 1;
    for (;;) {
        const QString candidate =
            prefix + QString(count, letter) + QLatin1Char('.') + extension;
        if (!entryExists(candidate))
            return candidate;
        letter = QChar(letter.unicode() + 1);
        if (letter == QLatin1Char('z')) {
            letter = QLatin1Char('a');
            ++count;
        }
    }
}

QString FindFirstFileIn(const QString& folder, const QString& mask)
{
    // "*.*" means every name, with or without a dot.
    const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    // Files (links to files too) without QDir::System: no folders, pipes,
    // sockets, devices or broken links.
    const QStringList names = QDir(folder).entryList(
        QStringList{pattern}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names.isEmpty() ? QString() : names.first();
}

bool MoveFileByCopy(const QString& source, const QString& target)
{
    if (isSameFile(source, target))
        return false;
    if (!copyOver(source, target))
        return false;
    return QFile::remove(source);
}

bool EnsureFolder(const QString& path, bool raiseOnFailure)
{
    if (QFileInfo(path).isDir() || (!path.isEmpty() && QDir().mkpath(path)))
        return true;
    if (raiseOnFailure)
        throw BronticaError(TxtCouldNotCreate() + QLatin1Char(' ') + path);
    return false;
}
