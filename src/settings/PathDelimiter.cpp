/*
 * Appends a forward slash to a path only when it does not already end in one.
 */
#include "PathDelimiter.h"

QString IncludeTrailingPathDelimiter(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}
