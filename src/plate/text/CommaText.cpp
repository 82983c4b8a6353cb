/*
 * Splits and builds the comma lists of the run files. SplitCommaText walks the text once, and one
 * position is shared by its skipBlanks lambda and by quotedItem. QuotedList writes each item in
 * the quoted form, so the splitter reads it back whole.
 */
#include "CommaText.h"

namespace {
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');

bool isBlank(QChar c)
{
    // Character code 0 is not a blank, so it stays part of an item.
    return c.unicode() >= 1 && c.unicode() <= 32;
}

// The quoted item that starts at pos (on its opening quote); pos ends after
// the closing quote, or at the end when the quote is never closed.
QString quotedItem(QStringView text, qsizetype& pos)
{
    QString item;
    // Steps past the opening quote.
    ++pos;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (c != kQuote) {
            item += c;
        } else if (pos < text.size() && text.at(pos) == kQuote) {
            item += kQuote;
            ++pos;
        } else {
            break;
        }
    }
    return item;
}
}

QStringList SplitCommaText(QStringView text)
{
    QStringList items;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&]() {
        while (pos < n && isBlank(text.at(pos)))
            ++pos;
    };
    skipBlanks();
    while (pos < n) {
        if (text.at(pos) == kQuote) {
            items.append(quotedItem(text, pos));
        } else {
            const qsizetype start = pos;
            while (pos < n && !isBlank(text.at(pos)) && text.at(pos) != kComma)
                ++pos;
            items.append(text.mid(start, pos - start).toString());
        }
        skipBlanks();
        if (pos < n && text.at(pos) == kComma) {
            // Only a comma that is the very last character adds the empty item. "a," gives a and
            // an empty item, but "a, " gives only a, because the blank is skipped and the loop
            // ends.
            if (pos + 1 == n)
                items.append(QString());
            ++pos;
            skipBlanks();
        }
    }
    return items;
}

QString QuotedList(const QStringList& items)
{
    QStringList quoted;
    quoted.reserve(items.size());
    // Each item is taken by value, so replace doubles the quotes in a copy.
    for (QString item : items)
        quoted.append(kQuote + item.replace(kQuote, QStringLiteral("\"\"")) + kQuote);
    return quoted.join(QStringLiteral(", "));
}
