#pragma once

#include <QString>

// The path with a "/" at its end, added only when it has none ("" gives "/").
QString IncludeTrailingPathDelimiter(const QString& path);
