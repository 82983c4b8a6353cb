#pragma once

#include <QByteArray>

// The length limit of one name in a folder, counted in bytes of the name as
// the system holds it (UTF-8), not in characters: 255 on most file systems,
// so 255 ASCII letters, but only 127 letters such as "é".

// The longest name an entry of the folder may have: what its file system
// says, or NAME_MAX (255) when it cannot be asked (a folder not made yet).
qsizetype MaxFileNameBytes(const QByteArray& nativeFolder);

// The name's first bytes, at most maxBytes of them, cut where a character of
// UTF-8 text ends, never inside one.
QByteArray CutFileNameBytes(const QByteArray& name, qsizetype maxBytes);
