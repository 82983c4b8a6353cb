/*
 * Splits a file name at the dot that starts its extension. A dot counts only after the last slash,
 * so "dir.v2/run" has none, while "dir/run.tdf" gives "tdf".
 */
#include "FileExtension.h"

namespace {
// Index of the "." that starts the extension, or -1.
qsizetype extensionStart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? dot : -1;
}
}

QString RemoveFileExt(const QString& name)
{
    const qsizetype start = extensionStart(name);
    return start < 0 ? name : name.left(start);
}

QString GetFileExtNoDot(const QString& name)
{
    const qsizetype start = extensionStart(name);
    return start < 0 ? QString() : name.mid(start + 1);
}
