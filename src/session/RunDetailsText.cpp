/*
 * Builds the run details as three CRLF-ended "label: value" lines: the program version, the
 * operator and the kit batch number, leaving out the run number and date.
 */
#include "RunDetailsText.h"

#include "CatalogueGetters.h"
#include "ProgramStrings.h"
#include "RunSession.h"

namespace {
const QString kLabelEnd = QStringLiteral(": ");
const QString kLineEnd = QStringLiteral("\r\n");

QString detailLine(const QString& label, const QString& value)
{
    return label + kLabelEnd + value + kLineEnd;
}
}

QString GetRunDetailsText(const RunSession& session)
{
    return detailLine(TxtVersion(), LoadProgramString(ProgramString::Version)) +
           detailLine(TxtOperator(), session.Details().Operator) +
           detailLine(TxtKitBatchNumber(), session.Details().KitBatchNumber);
}
