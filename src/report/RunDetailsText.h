#pragma once

#include <QString>

class RunSession;

// The three lines of run details that head the text exports: the program's
// version, the operator and the kit batch number, each "label: value" and
// ended by CR LF.
QString GetRunDetailsText(const RunSession& session);
