/*
 * Joins the name, the catalogue's Ver text and the program version, then removes every occurrence
 * of the program's line-break string.
 */
#include "ProgramTitle.h"

#include "CatalogueGetters.h"
#include "ProgramStrings.h"

QString VersionedTitle(const QString& name)
{
    QString title = name + QStringLiteral(" (") + TxtVer() + QLatin1Char(' ') +
                    LoadProgramString(ProgramString::Version) + QLatin1Char(')');
    return title.remove(LoadProgramString(ProgramString::LineBreak));
}
