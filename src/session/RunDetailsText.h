#pragma once

#include <QString>

class RunSession;

// The three run-detail lines that open the text exports and that the report
// prints: "Version: 2.71", "Operator: " and the operator, "Kit Batch Number: "
// and the kit's batch number, each ended by CR LF, with the labels in the
// current language.
QString GetRunDetailsText(const RunSession& session);
