#include "PlateNumberText.h"

#include "NumberText.h"
#include "SystemLocale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Writes the text in the C locale's form ("." as separator) into plain when
// it follows the grammar of ReadNumberText; False otherwise.
bool plainForm(QStringView text, QChar decimalSeparator, std::string& plain)
{
    const QStringView t = text.trimmed();
    plain.clear();
    plain.reserve(static_cast<std::size_t>(t.size()));
    qsizetype i = 0;
    if (i < t.size() && isSign(t.at(i)))
        plain += static_cast<char>(t.at(i++).unicode());
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isAsciiDigit(c)) {
            ++mantissaDigits;
            plain += static_cast<char>(c.unicode());
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            plain += '.';
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < t.size()) {
        if (t.at(i) != QLatin1Char('E') && t.at(i) != QLatin1Char('e'))
            return false;
        plain += 'e';
        ++i;
        if (i < t.size() && isSign(t.at(i)))
            plain += static_cast<char>(t.at(i++).unicode());
        int exponentDigits = 0;
        for (; i < t.size() && isAsciiDigit(t.at(i)); ++i, ++exponentDigits)
            plain += static_cast<char>(t.at(i).unicode());
        if (exponentDigits == 0 || i < t.size())
            return false;
    }
    return true;
}

// The short way for the usual text, a plain decimal of at most 15 digits
// without exponent: its digits M, below 2^53, and 10^k for its k decimals
// (k <= 22) are both exact doubles, so the one division M / 10^k is the
// correctly rounded value, the same double from_chars gives. False, value
// untouched, for any other text.
bool readShortDecimal(QStringView text, QChar decimalSeparator, double& value)
{
    constexpr int kMaxDigits = 15;
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && isSign(t.at(i)))
        negative = t.at(i++) == QLatin1Char('-');
    std::int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool seenSeparator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isAsciiDigit(c)) {
            if (++count > kMaxDigits)
                return false;
            digits = digits * 10 + (c.unicode() - u'0');
            if (seenSeparator)
                ++decimals;
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}
}

bool ReadNumberText(QStringView text, QChar decimalSeparator, double& value)
{
    if (readShortDecimal(text, decimalSeparator, value))
        return true;
    thread_local std::string plain;
    if (!plainForm(text, decimalSeparator, plain))
        return false;
    // from_chars takes no "+" sign; the C locale's form is read exactly.
    const char* first = plain.data();
    const char* last = first + plain.size();
    if (*first == '+')
        ++first;
    double v = 0.0;
    const auto [end, error] = std::from_chars(first, last, v);
    if (error != std::errc() || end != last || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ReadSystemNumber(QStringView text, double& value)
{
    return ReadNumberText(text, SystemLocale::decimalSeparator(), value);
}

QString NumberTextWithSeparator(const QString& text, QChar decimalSeparator)
{
    double value = 0.0;
    if (ReadNumberText(text, decimalSeparator, value))
        return text;
    for (const QChar written : {QLatin1Char('.'), QLatin1Char(',')}) {
        if (written != decimalSeparator && ReadNumberText(text, written, value)) {
            QString converted = text;
            converted.replace(written, decimalSeparator);
            return converted;
        }
    }
    return text;
}

QString FormatFixed(double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    const QLocale locale = SystemLocale::current();
    if (std::fabs(value) >= std::pow(10.0, precision))
        return locale.toString(value, 'E', precision - 1);
    QString text = locale.toString(value, 'f', decimals);
    // A negative value that rounds to zero shows no sign.
    bool ok = false;
    if (text.startsWith(locale.negativeSign()) && locale.toDouble(text, &ok) == 0.0 && ok)
        text.remove(0, locale.negativeSign().size());
    return text;
}
