/*
 * Default file-system operations of the automation, each handed on to the shared helpers of
 * FileOperations. Its methods are virtual so that a replacement given to
 * TAutomationProcess::SetFileSystem can fail where a test wants it to.
 */
#include "TAutomationFileSystem.h"

#include "FileOperations.h"

#include <QFileInfo>

QString TAutomationFileSystem::FindFirstFile(const QString& folder, const QSet<QString>& skipped,
                                             QStringList* unreadableNames, QStringList* notFiles)
{
    // The skipped names go by address as the set of names to pass over, with the pattern "*.*".
    return FindFirstFileIn(folder, QStringLiteral("*.*"), unreadableNames, &skipped, notFiles);
}

bool TAutomationFileSystem::FileExists(const QString& path)
{
    // False both for a path that is not there and for a folder or other entry that is no plain
    // file.
    return QFileInfo(path).isFile();
}

bool TAutomationFileSystem::MoveFile(const QString& source, const QString& target, QString* error)
{
    return MoveFileByCopy(source, target, error);
}

QString TAutomationFileSystem::UniqueFileName(const QString& folder, const QString& name,
                                              const QString& extension)
{
    // The leading "::" picks the free helper; without it the call would name this member and call
    // itself without end.
    return ::UniqueFileName(folder, name, extension);
}
