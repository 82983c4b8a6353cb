#include "TAutomationFileSystem.h"

#include "FileHeldForWriting.h"
#include "TWideLineList.h"

#include <QFileInfo>

QStringList TAutomationFileSystem::ListFiles(const QString& folder, QStringList* unreadableNames,
                                             QStringList* notFiles)
{
    return PlainFilesIn(folder, QStringLiteral("*.*"), unreadableNames, nullptr, notFiles);
}

bool TAutomationFileSystem::FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

FileStamp TAutomationFileSystem::StampOf(const QString& path)
{
    return FileStamp::Of(path);
}

bool TAutomationFileSystem::IsHeldForWriting(const QString& path)
{
    return IsFileHeldForWriting(path);
}

TakenFile TAutomationFileSystem::Read(const QString& path)
{
    return TakenFile::Read(path, TWideLineList::kMaxFileBytes);
}

MoveResult TAutomationFileSystem::MoveFile(const QString& source, const QString& target, const TakenFile& taken,
                                           QString* error)
{
    return MoveFileIfUnchanged(source, target, taken, error);
}

QString TAutomationFileSystem::UniqueFileName(const QString& folder, const QString& name,
                                              const QString& extension)
{
    return ::UniqueFileName(folder, name, extension);
}
