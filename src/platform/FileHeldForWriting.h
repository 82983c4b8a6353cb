#pragma once

#include <QString>

// What a read lease tells of a file: a program has it open for writing, no
// program has, or that cannot be told.
enum class WriteHold { Held, Free, Unknown };

// Whether a program on this computer, this one included, has the plain file
// open for writing now: a read lease on the file is refused (EAGAIN) while
// any descriptor of it is open for writing, and granted only while none is;
// a program that holds a write lease on it (a file server, say) counts as a
// writer. The lease is taken on a read-only descriptor and given back at
// once, so no writer waits on it. Free when no plain file has the path;
// Unknown when a file system or an owner refuses leases (EINVAL, EACCES:
// some network shares, another user's file). A writer on another computer
// is seen only through a program here that holds the file for it.
WriteHold FileWriteHold(const QString& path);
// FileWriteHold is Held (Unknown counts as not held).
bool IsFileHeldForWriting(const QString& path);
