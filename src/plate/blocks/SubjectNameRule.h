#pragma once

#include <QString>

// The one rule for a subject's name wherever the user types one or the
// program makes one for a new subject: at least one visible character, and
// no more characters than the subject name dialog takes. Characters are
// counted as the user sees them: a letter with its accents or an emoji with
// its modifiers is one. A longer name is refused with the rule's message,
// never cut. Names read from files are taken as they were stored.
namespace SubjectNameRule {
// The most characters a subject's name may have.
constexpr int kMaxLength = 15;

// Why the name cannot be given to a subject ("A Subject ID must have
// between 1 and 15 characters."); empty when it can.
QString Fault(const QString& name);

// The characters of the text as the user sees them (grapheme clusters),
// not its UTF-16 units.
int Length(const QString& text);

// Whether the text shows anything: some letter, digit, punctuation mark,
// symbol or private-use character. Blanks, line breaks, control and format
// characters (zero-width space and joiners, the byte-order mark, direction
// marks), combining marks without a base, and the Hangul fillers show
// nothing.
bool HasVisibleCharacter(const QString& text);

// Why the prefix cannot name subjects numbered up to largestNumber: the
// name of that number (the longest the prefix makes) breaks the rule. The
// message names the first number of as many digits ("The ID prefix is too
// long: ... such as "ABCDEFGHIJKLM 10" ..." for 22). Empty when every name
// is allowed.
QString PrefixFault(const QString& prefix, int largestNumber);
}
