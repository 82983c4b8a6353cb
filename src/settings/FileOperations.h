#pragma once

#include "FileStamp.h"
#include "TakenFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// A path in folder that names no existing entry: folder + "/" + name + a
// letter suffix + "." + extension. Every result has a suffix: a, b, ... y,
// then aa, bb, ... yy, then aaa, and so on ("z" is never used). Any kind of
// entry takes a name, a symbolic link too, whether it points anywhere or not.
// A name too long to take the suffix and extension within the folder's
// limit (FitFileName) is cut short first.
QString UniqueFileName(const QString& folder, const QString& name, const QString& extension);

// The name, cut at the end of a character when need be, so that name + tail
// is no longer than the longest name the folder takes (255 bytes of UTF-8 on
// most file systems); unchanged when it fits.
QString FitFileName(const QString& folder, const QString& name, const QString& tail);

// The name (without folder) of the first plain file in folder, by name, that
// matches the wildcard mask ("*.*" matches every name); empty when there is
// none. Folders, pipes, sockets, devices and links to any of them or to
// nowhere are never returned. An entry whose name is not UTF-8 text cannot be
// opened by its name: it is never returned, and when unreadableNames is
// given, such entries (folders excepted) are added to it, their names shown
// with every byte other than printable ASCII as \xNN, so that the caller can
// tell the user instead of passing over them in silence. Likewise the
// entries that match but are no plain file (of readable names) are added to
// otherEntries, by name, when it is given. Names in skipped, when given, are
// passed over as if they were not there.
QString FindFirstFileIn(const QString& folder, const QString& mask, QStringList* unreadableNames = nullptr,
                        const QSet<QString>* skipped = nullptr, QStringList* otherEntries = nullptr);

// Every name FindFirstFileIn could return, in its order (the first is the
// one it returns), from one listing of the folder; unreadableNames,
// skipped and otherEntries as there.
QStringList PlainFilesIn(const QString& folder, const QString& mask, QStringList* unreadableNames = nullptr,
                         const QSet<QString>* skipped = nullptr, QStringList* otherEntries = nullptr);

// Moves a file by copying it over target (an existing plain file there is
// replaced) and then deleting the source. False, with the reason in words in
// *error when given, when source and target are the same file, when the
// source is no plain file (a pipe or device is refused at once, never waited
// on), when a symbolic link has the target's name (dangling or not: the name
// is taken, and the file it points to is never written), when the copy fails
// (the source stays, the old target stays whole), when another program wrote
// to the source while it was copied (the copy is dropped, the source stays)
// or when the source could not be deleted (both files then exist).
bool MoveFileByCopy(const QString& source, const QString& target, QString* error = nullptr);

enum class MoveResult { Moved, SourceChanged, Failed };

// Moves as MoveFileByCopy does, but only the file as the stamp saw it: when
// the source is no longer that file, when the copy is made or just before
// the source is deleted (another program wrote to it, or put another file
// in its place), the copy is dropped, the source stays as it is and the
// result is SourceChanged. A file still being written is so never deleted
// after a copy of a part of it, nor one that a program on this computer
// still holds open for writing when it is about to be deleted.
MoveResult MoveFileIfUnchanged(const QString& source, const QString& target, const FileStamp& stamp,
                               QString* error = nullptr);

// Where a move stands when it calls its hook: the copy is written but not
// yet checked, or it is checked and in place and the source is about to be
// deleted.
enum class MoveStage { Copied, Committed };
using MoveStageHook = std::function<void(MoveStage)>;

// Whether a writer still holds the file at the path.
using HeldForWritingCheck = std::function<bool(const QString&)>;

// Moves as above, but the source may also be a file whose bytes are still
// the taken ones (when they are known) though its stamp moved: what is
// copied must be those bytes, and the source must still hold them when the
// copy is made and just before it is deleted. The hook (tests change the
// source there) is called at each stage. isHeld, when given, answers in
// place of IsFileHeldForWriting whether a writer still holds the source.
MoveResult MoveFileIfUnchanged(const QString& source, const QString& target, const TakenFile& taken,
                               QString* error = nullptr, const MoveStageHook& onStage = {},
                               const HeldForWritingCheck& isHeld = {});

// True when the folder exists or could be made with its missing parents. On
// failure raises BronticaError ("Could not create" + " " + path) when
// raiseOnFailure is set, else returns false.
bool EnsureFolder(const QString& path, bool raiseOnFailure);
