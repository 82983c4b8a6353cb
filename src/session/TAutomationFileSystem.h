#pragma once

#include "FileHeldForWriting.h"
#include "FileOperations.h"
#include "FileStamp.h"
#include "InputFolderWriteWatch.h"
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
    // A writer on this computer still holds the file: the lease finds it open
    // for writing, or, where the lease cannot tell, the watch of the input
    // folder saw a process create it or write to it since the watch began
    // and not close it since. (Where the lease finds no writer, none has it
    // open, whatever the watch saw: a time set without a write tells the
    // watch of a write.) The choice of the next file and the move's last
    // looks ask this.
    virtual bool IsHeldForWriting(const QString& path);
    // The lease alone (FileWriteHold): a writer here has the file open, none
    // has, or that cannot be told (another user's file, some network
    // shares).
    virtual WriteHold LeaseHold(const QString& path);
    // Watches folder (the input folder, with its trailing delimiter) for
    // writers, afresh unless it is watched already. False, with the
    // system's reason in *reason, when the watch cannot be had: the lease
    // and the settling time then decide alone.
    virtual bool WatchForWriters(const QString& folder, QString* reason);
    // The watch is had and goes on: false when it was refused, or when it
    // ended because its folder was removed or moved away, or another folder
    // was found at its path (WriterEventsLost looks).
    virtual bool WatchingForWriters();
    // The watch's events were lost since the last call (files written
    // meanwhile are known to the lease and the settling time only), or the
    // watch ended: the folder went away, or the folder at its path is not
    // the one watched (it was removed and made again).
    virtual bool WriterEventsLost();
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

private:
    InputFolderWriteWatch m_watch;
    bool m_lostSinceWatch = false;
};
