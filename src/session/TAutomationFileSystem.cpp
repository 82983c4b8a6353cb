#include "TAutomationFileSystem.h"

#include <QFileInfo>

QString TAutomationFileSystem::FindFirstFile(const QString& folder, const QSet<QString>& skipped,
                                             QStringList* unreadableNames, QStringList* notFiles)
{
    return FindFirstFileIn(folder, QStringLiteral("*.*"), unreadableNames, &skipped, notFiles);
}

bool TAutomationFileSystem::FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

FileStamp TAutomationFileSystem::StampOf(const QString& path)
{
    return FileStamp::Of(path);
}

MoveResult TAutomationFileSystem::MoveFile(const QString& source, const QString& target, const FileStamp& stamp,
                                           QString* error)
{
    return MoveFileIfUnchanged(source, target, stamp, error);
}

QString TAutomationFileSystem::UniqueFileName(const QString& folder, const QString& name,
                                              const QString& extension)
{
    return ::UniqueFileName(folder, name, extension);
}
