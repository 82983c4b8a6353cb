/*
 * Joins the catalogue labels for version, operator and kit batch number with the program's version
 * string and the session's run details into CR LF lines.
 */
#include "RunDetailsText.h"

#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "RunSession.h"

QString GetRunDetailsText(const RunSession& session)
{
    const QString separator = QStringLiteral(": ");
    const QString lineEnd = QStringLiteral("\r\n");
    const RunDetails& details = session.Details();
    return TxtVersion() + separator + LoadProgramString(ProgramString::Version) + lineEnd + TxtOperator() +
           separator + details.Operator + lineEnd + TxtKitBatchNumber() + separator + details.KitBatchNumber +
           lineEnd;
}
