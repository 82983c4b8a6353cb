/*
 * Derives the program's folder paths from the user's documents folder, or the home folder when
 * none is known. A Tarsivel folder there holds Save, Format, PDF, Input, Backup and Errors; each
 * path is returned with a trailing slash, and none is created here. The prior-format file instead
 * lies in the user's cache folder, whose Brontica/Tarsivel chain is made owner-only on each call.
 */
#include "FolderLayout.h"

#include "PathDelimiter.h"

#include <QDir>
#include <QFileDevice>
#include <QStandardPaths>

namespace {
QString subFolder(const QString& name)
{
    return GetBaseFolder() + QLatin1Char('/') + name + QLatin1Char('/');
}

// Makes each missing folder of the chain below parent, readable by the user
// alone.
void makePrivateFolders(const QString& parent, const QStringList& names)
{
    QString path = parent;
    for (const QString& name : names) {
        path += QLatin1Char('/') + name;
        // A folder that already exists keeps its permissions; only folders newly made here are
        // owner-only.
        if (!QDir(path).exists())
            QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                   | QFileDevice::ExeOwner);
    }
}
}

QString GetMyDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString GetBaseFolder()
{
    return IncludeTrailingPathDelimiter(GetMyDocumentsFolder()) + QStringLiteral("Tarsivel");
}

QString GetSaveFolder() { return subFolder(QStringLiteral("Save")); }
QString GetFormatFolder() { return subFolder(QStringLiteral("Format")); }
QString GetPdfFolder() { return subFolder(QStringLiteral("PDF")); }
QString GetAutomationPdfFolder() { return GetPdfFolder(); }
QString GetPdfFolder3() { return GetPdfFolder(); }
QString GetInputFolder() { return subFolder(QStringLiteral("Input")); }
QString GetBackupFolder() { return subFolder(QStringLiteral("Backup")); }
QString GetErrorsFolder() { return subFolder(QStringLiteral("Errors")); }

QString GetPriorFormatPath()
{
    // Not the shared temporary folder: there another user could plant the
    // file or a link in its place.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    // The cache folder is made first, since each mkdir below makes one level only and needs its
    // parent to exist.
    QDir().mkpath(cache);
    const QStringList names{QStringLiteral("Brontica"), QStringLiteral("Tarsivel")};
    makePrivateFolders(cache, names);
    return cache + QStringLiteral("/Brontica/Tarsivel/priorFormat");
}
