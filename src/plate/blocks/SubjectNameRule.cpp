#include "SubjectNameRule.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// Whether one code point shows something on its own.
bool isVisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        // The Hangul fillers are letters that are drawn as nothing.
        return c != 0x115F && c != 0x1160 && c != 0x3164 && c != 0xFFA0;
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Other_PrivateUse:
        return true;
    default:
        // Blanks and line or paragraph separators, control and format
        // characters, lone surrogates, unassigned code points, and marks,
        // which show only on a base character.
        return false;
    }
}
}

QString SubjectNameRule::Fault(const QString& name)
{
    if (Length(name) > kMaxLength || !HasVisibleCharacter(name))
        return TxtASubjectIDMustHave();
    return QString();
}

int SubjectNameRule::Length(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool SubjectNameRule::HasVisibleCharacter(const QString& text)
{
    for (char32_t c : QStringView(text).toUcs4()) {
        if (isVisible(c))
            return true;
    }
    return false;
}

QString SubjectNameRule::PrefixFault(const QString& prefix, int largestNumber)
{
    // Numbers of as many digits make names of the same length, so the
    // largest number makes the longest name. The message names the first
    // number of that length (10 for 22), which the user meets first.
    int first = 1;
    for (int number = std::max(largestNumber, 1); number >= 10; number /= 10)
        first *= 10;
    const QString longest = SampleNameFor(prefix, first);
    if (Fault(longest).isEmpty())
        return QString();
    return TxtTheIDPrefixIsTooLong().arg(longest);
}
