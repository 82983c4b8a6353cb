#include "PlateNumberText.h"

#include "SystemLocale.h"

#include <cmath>

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// The text in the C locale's form ("." as separator) when it follows the
// grammar of ReadNumberText; empty otherwise.
QString plainForm(const QString& text, QChar decimalSeparator)
{
    const QString t = text.trimmed();
    QString plain;
    plain.reserve(t.size());
    int i = 0;
    if (i < t.size() && isSign(t.at(i)))
        plain += t.at(i++);
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (isAsciiDigit(c)) {
            ++mantissaDigits;
            plain += c;
        } else if (c == decimalSeparator && !seenSeparator) {
            seenSeparator = true;
            plain += QLatin1Char('.');
        } else {
            break;
        }
    }
    // A sign or separator alone, such as "-" or ",", has no mantissa digit and fails.
    if (mantissaDigits == 0)
        return QString();
    if (i < t.size()) {
        if (t.at(i) != QLatin1Char('E') && t.at(i) != QLatin1Char('e'))
            return QString();
        plain += QLatin1Char('e');
        ++i;
        if (i < t.size() && isSign(t.at(i)))
            plain += t.at(i++);
        int exponentDigits = 0;
        for (; i < t.size() && isAsciiDigit(t.at(i)); ++i, ++exponentDigits)
            plain += t.at(i);
        // An exponent needs digits and must end the text: "1e" and "1e5x" both fail.
        if (exponentDigits == 0 || i < t.size())
            return QString();
    }
    return plain;
}
}

bool ReadNumberText(const QString& text, QChar decimalSeparator, double& value)
{
    const QString plain = plainForm(text, decimalSeparator);
    if (plain.isEmpty())
        return false;
    bool ok = false;
    const double v = plain.toDouble(&ok);
    // Overflowing text such as "1e999" fails here, whether the conversion reports it through ok or
    // as infinity.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool ReadSystemNumber(const QString& text, double& value)
{
    return ReadNumberText(text, SystemLocale::decimalSeparator(), value);
}

QString FormatFixed(double value, int precision, int decimals)
{
    if (!std::isfinite(value))
        return QString();
    const QLocale locale = SystemLocale::current();
    // With precision 4, 12345.6 reaches 10^4 and is shown with 3 mantissa decimals, as in
    // 1.235E+04; smaller magnitudes use decimals fixed places.
    if (std::fabs(value) >= std::pow(10.0, precision))
        return locale.toString(value, 'E', precision - 1);
    QString text = locale.toString(value, 'f', decimals);
    // A negative value that rounds to zero shows no sign.
    bool ok = false;
    // -0.001 with 2 decimals reads "-0.00", whose value is zero, so the sign is removed.
    if (text.startsWith(locale.negativeSign()) && locale.toDouble(text, &ok) == 0.0 && ok)
        text.remove(0, locale.negativeSign().size());
    return text;
}
