#pragma once

#include <QString>

// A path in folder that names no existing entry: folder + "/" + name + a
// letter suffix + "." + extension. Every result has a suffix: a, b, ... y,
// then aa, bb, ... yy, then aaa, and so on ("z" is never used).
QString UniqueFileName(const QString& folder, const QString& name, const QString& extension);

// The name (without folder) of the first regular file in folder, by name,
// that matches the wildcard mask ("*.*" matches every name); empty when there
// is none. Folders, pipes, sockets and devices are never returned.
QString FindFirstFileIn(const QString& folder, const QString& mask);

// Moves a file by copying it over target (an existing target is replaced) and
// then deleting the source. False when source and target are the same file,
// when the copy fails (the source stays, the old target stays whole) or when
// the source could not be deleted (both files then exist).
bool MoveFileByCopy(const QString& source, const QString& target);

// True when the folder exists or could be made with its missing parents. On
// failure raises BronticaError ("Could not create" + " " + path) when
// raiseOnFailure is set, else returns false.
bool EnsureFolder(const QString& path, bool raiseOnFailure);
