#pragma once

#include <QString>

// The one rule for a subject's name wherever the user types one or the
// program makes one for a new subject: some character other than a blank,
// and no more characters than the subject name dialog takes. A longer name
// is refused with the rule's message, never cut. Names read from files are
// taken as they were stored.
namespace SubjectNameRule {
// The most characters a subject's name may have.
constexpr int kMaxLength = 15;

// Why the name cannot be given to a subject ("A Subject ID must have
// between 1 and 15 characters."); empty when it can.
QString Fault(const QString& name);
}
