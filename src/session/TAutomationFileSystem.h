#pragma once

#include "FileOperations.h"
#include "FileStamp.h"
#include "TakenFile.h"

#include <QString>
#include <QStringList>

// The file-system work of the automation: the files of the input folder,
// whether a file is still there, whether it changed and whether a program
// still writes it, and the move to the backup folder. The program uses the
// one below; tests put one in its place that fails where they want it to.
class TAutomationFileSystem
{
public:
    virtual ~TAutomationFileSystem() = default;

    // The plain files of the folder (and links to them) by name, from one
    // listing. Names that cannot be opened by their text are added to
    // unreadableNames, entries that are no plain file (folders, pipes, links
    // to nowhere, ...) to notFiles (either may be null).
    virtual QStringList ListFiles(const QString& folder, QStringList* unreadableNames, QStringList* notFiles);
    virtual bool FileExists(const QString& path);
    // The file's size, time and identity now (empty when it is gone).
    virtual FileStamp StampOf(const QString& path);
    // A program on this computer has the file open for writing (false when
    // that cannot be told).
    virtual bool IsHeldForWriting(const QString& path);
    // The file's stamp now with its bytes, as TakenFile::Read gives them, for
    // a file no larger than a data file may be.
    virtual TakenFile Read(const QString& path);
    // Copies source over target, then deletes source, but only while source
    // is still the file that was taken (its stamp, or its bytes):
    // SourceChanged (the copy dropped, the source left) when another program
    // wrote to it meanwhile or still has it open for writing; Failed with the
    // reason otherwise.
    virtual MoveResult MoveFile(const QString& source, const QString& target, const TakenFile& taken,
                                QString* error);
    // A name in folder that is free: name + a letter suffix + "." + extension.
    virtual QString UniqueFileName(const QString& folder, const QString& name, const QString& extension);
};
