#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The file-system work of the automation: the next input file, whether a
// file is still there, and the move to the backup folder. The program uses
// the one below; tests put one in its place that fails where they want it to.
class TAutomationFileSystem
{
public:
    virtual ~TAutomationFileSystem() = default;

    // The first plain file of the folder by name that is not among skipped;
    // empty when none. Names that cannot be opened by their text are added
    // to unreadableNames, entries that are no plain file (folders, pipes,
    // links to nowhere, ...) to notFiles.
    virtual QString FindFirstFile(const QString& folder, const QSet<QString>& skipped,
                                  QStringList* unreadableNames, QStringList* notFiles);
    virtual bool FileExists(const QString& path);
    // Copies source over target, then deletes source; false with the reason.
    virtual bool MoveFile(const QString& source, const QString& target, QString* error);
    // A name in folder that is free: name + a letter suffix + "." + extension.
    virtual QString UniqueFileName(const QString& folder, const QString& name, const QString& extension);
};
