#pragma once

#include <QString>

// Whether a program on this computer, this one included, has the plain file
// open for writing now: a read lease on the file is refused (EAGAIN) while
// any descriptor of it is open for writing; a program that holds a write
// lease on it (a file server, say) counts as a writer. The lease is taken on a
// read-only descriptor and given back at once, so no writer waits on it.
// False when that cannot be told: no plain file at the path, or a file
// system or an owner that refuses leases (EINVAL, EACCES: some network
// shares, another user's file). A writer on another computer is seen only
// through a program here that holds the file for it.
bool IsFileHeldForWriting(const QString& path);
