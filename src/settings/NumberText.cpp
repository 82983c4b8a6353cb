/*
 * Converts number texts and dates between forms. It expands scientific notation into positional
 * digits, rounds decimal texts half up with 64-bit integer digit arithmetic instead of doubles,
 * writes fixed-point texts from a scaled integer, and formats doubles and dates with the
 * separators from SystemLocale. RoundDecimalText first tries the short path in roundPlainDecimal
 * and otherwise falls back to RoundExpandedText, which expands the text and rounds its digits.
 * Both paths end in FixedPointText. Overflow in the digit arithmetic raises EConvertError naming
 * the caller's original text.
 */
#include "NumberText.h"

#include "BronticaError.h"
#include "SystemLocale.h"
#include "WideStringTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// Longest exponent accepted: wider ones would only make texts of thousands of zeros.
constexpr int kMaxExponentDigits = 4;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

EConvertError notAnInteger(const QString& original)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(original));
}

// Any character that is not an ASCII digit rejects the whole text. An empty digit string gives 0.
std::int64_t parseDigits(const QString& digits, const QString& original)
{
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            throw notAnInteger(original);
        // The builtins report overflow of the 64-bit value instead of wrapping, so more than about
        // 19 digits throws.
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c.unicode() - '0', &value))
            throw notAnInteger(original);
    }
    return value;
}

// Multiplies by 10 once per decimal, throwing on the first overflow.
std::int64_t scaledBy(std::int64_t value, int decimals, const QString& original)
{
    for (int i = 0; i < decimals; ++i) {
        if (__builtin_mul_overflow(value, 10, &value))
            throw notAnInteger(original);
    }
    return value;
}
}

QString BuildExceptionMessage(const QString& routine, const QString& parameters, const QString& reason)
{
    QString message = QStringLiteral("Exception occured in ") + routine + QStringLiteral("\r\n");
    if (!parameters.isEmpty())
        message += QStringLiteral("with parameters ") + parameters + QStringLiteral("\r\n");
    return message + QStringLiteral("Reason: ") + reason;
}

QString ExpandScientific(const QString& text)
{
    const QLocale locale = SystemLocale::current();
    const QChar decimal = SystemLocale::decimalSeparator();
    const QString group = locale.groupSeparator();

    QString x = text;
    x.remove(QLatin1Char(' '));
    x.remove(QLatin1Char('+'));
    // The group separator is removed only when it differs from the decimal one. Otherwise every
    // decimal separator would vanish too.
    if (!group.isEmpty() && group != QString(decimal))
        x.remove(group);
    // Upper-casing lets a lower-case "e" mark the exponent as well.
    x = x.toUpper();

    const bool negative = x.startsWith(QLatin1Char('-'));
    const int ePos = x.indexOf(QLatin1Char('E'));
    // An "E" at index 0 has no mantissa before it, so it is not taken as an exponent.
    const bool hasExponent = ePos >= 1;
    const QString mantissa = hasExponent ? x.left(ePos) : x;

    QString digits;
    int integerDigits = 0;
    bool seenSeparator = false;
    // Only digits are kept, and the minus sign is carried by negative. integerDigits counts the
    // digits before the separator, e.g. "1.5" gives digits "15" and integerDigits 1.
    for (const QChar c : mantissa) {
        if (c == decimal)
            seenSeparator = true;
        if (isAsciiDigit(c)) {
            digits += c;
            if (!seenSeparator)
                ++integerDigits;
        }
    }

    if (hasExponent) {
        const bool negativeExponent = x.mid(ePos, 2) == QLatin1String("E-");
        QString exponentDigits;
        for (const QChar c : x.mid(ePos + (negativeExponent ? 2 : 1))) {
            if (isAsciiDigit(c))
                exponentDigits += c;
        }
        // The limit is checked before toInt, so a very long exponent can neither overflow nor
        // build a huge string.
        if (exponentDigits.size() > kMaxExponentDigits)
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
        const int e = exponentDigits.isEmpty() ? 0 : exponentDigits.toInt();
        // Moves the separator: "1.5E-3" turns integerDigits from 1 into -2, and "12E3" turns 2
        // into 5.
        integerDigits += negativeExponent ? -e : e;
    }

    const int length = digits.size();
    QString integerPart;
    QString fractionPart;
    // "12E3": 5 >= 2 pads three zeros, giving "12000.0". "1.5E-3": -2 < 1 gives "0" and "00" +
    // "15", so "0.0015". "5": 1 >= 1 gives "5.0".
    if (integerDigits >= length) {
        integerPart = digits + QString(integerDigits - length, QLatin1Char('0'));
        fractionPart = QStringLiteral("0");
    } else if (integerDigits >= 1) {
        integerPart = digits.left(integerDigits);
        fractionPart = digits.mid(integerDigits);
    } else {
        integerPart = QStringLiteral("0");
        fractionPart = digits.isEmpty() ? QStringLiteral("0") : QString(-integerDigits, QLatin1Char('0')) + digits;
    }
    // With no digits at all (e.g. an empty text), digits and the padding are both empty, so "0" is
    // put in their place.
    if (integerPart.isEmpty())
        integerPart = QStringLiteral("0");
    return (negative ? QStringLiteral("-") : QString()) + integerPart + decimal + fractionPart;
}

QString RoundExpandedText(const QString& text, int decimals)
{
    // Requiring at least one decimal keeps a separator and a digit after it in the result.
    if (decimals <= 0) {
        throw BronticaError(BuildExceptionMessage(
            QStringLiteral("Tool.RoundWideString"),
            QStringLiteral("pInput=") + text + QStringLiteral(", pDecimals=") + QString::number(decimals),
            QStringLiteral("pDecimals must be > 0")));
    }
    const QChar decimal = SystemLocale::decimalSeparator();
    const QString x = ExpandScientific(text);
    const int p = FirstDigitPos(x);
    const QString prefix = x.left(p - 1);
    // Splitting at p - 1 sets aside what comes before the digits, such as the minus sign, so the
    // rounding works on the magnitude.
    const QString body = x.mid(p - 1);
    // ExpandScientific always writes the separator, so s is at least 1.
    const int s = body.indexOf(decimal) + 1; // 1-based position of the separator
    const int present = body.size() - s;     // decimals present

    // "1.5" to 3 decimals has 1 present, so two zeros are appended, giving "1.500".
    if (present <= decimals)
        return prefix + body + QString(decimals - present, QLatin1Char('0'));

    // v = the value scaled by 10^decimals and truncated, plus one when the next digit is 5 or more.
    std::int64_t v = scaledBy(parseDigits(body.left(s - 1), text), decimals, text);
    if (__builtin_add_overflow(v, parseDigits(body.mid(s, decimals), text), &v))
        throw notAnInteger(text);
    // The character at s + decimals is the first dropped digit. "2.345" to 2 gives 234, the
    // dropped digit is '5', so 235 and "2.35". A carry works too: "9.99" to 1 gives 100, so
    // "10.0".
    if (body.at(s + decimals) >= QLatin1Char('5'))
        ++v;
    return prefix + FixedPointText(static_cast<std::uint64_t>(v), false, decimals, decimal);
}

namespace {
// Half-up rounding of a plain decimal text (sign, digits, one separator) by
// direct digit arithmetic; False for any other form, which goes the long way.
bool roundPlainDecimal(QStringView text, QChar textSeparator, QChar outSeparator, int decimals, QString& result)
{
    // Integer digits that always fit a 64-bit value scaled by 10^decimals.
    constexpr int kMaxIntegerDigits = 12;
    // 12 integer digits plus 6 decimals is at most 18 digits, so even after the round-up, v stays
    // at or below 10^18, within int64, and no overflow checks are needed.
    constexpr int kMaxDecimals = 6;
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // At most one leading sign is taken, and a "+" only moves past it.
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        negative = t.at(i++) == QLatin1Char('-');
    const qsizetype integerStart = i;
    while (i < t.size() && isAsciiDigit(t.at(i)))
        ++i;
    const qsizetype integerEnd = i;
    qsizetype fractionStart = i;
    if (i < t.size() && t.at(i) == textSeparator)
        fractionStart = ++i;
    while (i < t.size() && isAsciiDigit(t.at(i)))
        ++i;
    const qsizetype integerDigits = integerEnd - integerStart;
    const qsizetype fractionDigits = i - fractionStart;
    // Stops at any other character (an exponent, a second separator, a group separator) or when
    // there are no digits at all, as in "." or "-". Such texts go the long way.
    if (i != t.size() || integerDigits + fractionDigits == 0 || integerDigits > kMaxIntegerDigits
        || decimals > kMaxDecimals)
        return false;

    if (fractionDigits <= decimals) {
        // Exact already: the digits as written, padded with zeros, written
        // into a buffer and made once (sign, at most 12 integer digits, the
        // separator and at most 6 decimals).
        char16_t out[24];
        int n = 0;
        // The sign is kept even for zero, so "-0" to 2 decimals gives "-0.00".
        if (negative)
            out[n++] = u'-';
        // A text like ".5" gets a leading "0". The buffer needs at most 1 + 12 + 1 + 6 = 20
        // places.
        if (integerDigits == 0)
            out[n++] = u'0';
        for (qsizetype k = integerStart; k < integerEnd; ++k)
            out[n++] = t.at(k).unicode();
        out[n++] = outSeparator.unicode();
        for (qsizetype k = fractionStart; k < fractionStart + fractionDigits; ++k)
            out[n++] = t.at(k).unicode();
        for (qsizetype k = fractionDigits; k < decimals; ++k)
            out[n++] = u'0';
        result = QString(reinterpret_cast<const QChar*>(out), n);
        return true;
    }
    // v = the magnitude scaled by 10^decimals and truncated, plus one when the
    // next digit is 5 or more (half up).
    std::int64_t v = 0;
    for (qsizetype k = integerStart; k < integerEnd; ++k)
        v = v * 10 + (t.at(k).unicode() - '0');
    for (int k = 0; k < decimals; ++k)
        v = v * 10 + (t.at(fractionStart + k).unicode() - '0');
    // fractionDigits > decimals here, so this index is inside the text. "-1.235" to 2 gives 123,
    // then '5' makes it 124, so "-1.24".
    if (t.at(fractionStart + decimals) >= QLatin1Char('5'))
        ++v;
    result = FixedPointText(static_cast<std::uint64_t>(v), negative, decimals, outSeparator);
    return true;
}
}

QString FixedPointText(std::uint64_t magnitude, bool negative, int decimals, QChar separator, QChar minus)
{
    // A negative decimals count is treated as 0, giving an integer text without a separator.
    decimals = std::max(decimals, 0);
    int digits = 1;
    for (std::uint64_t rest = magnitude / 10; rest > 0; rest /= 10)
        ++digits;
    // Leading zeros make at least one integer digit.
    const int integerDigits = std::max(digits - decimals, 1);
    // The exact length is allocated uninitialised, and the loops below fill every place, from the
    // last one backward.
    QString text((negative ? 1 : 0) + integerDigits + (decimals > 0 ? decimals + 1 : 0), Qt::Uninitialized);
    // Written from the right: the decimals, the separator, the integer digits.
    QChar* at = text.data() + text.size();
    for (int k = 0; k < decimals; ++k) {
        *--at = QChar(static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    }
    if (decimals > 0)
        *--at = separator;
    for (int k = 0; k < integerDigits; ++k) {
        *--at = QChar(static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    }
    if (negative)
        *--at = minus;
    return text;
}

bool RoundPlainDecimalText(QStringView text, QChar textSeparator, int decimals, QString& result)
{
    // The result uses the regional separator whatever textSeparator was. A decimals value of 0 or
    // less returns false without parsing.
    return decimals > 0 && roundPlainDecimal(text, textSeparator, SystemLocale::decimalSeparator(), decimals, result);
}

QString RoundDecimalText(QStringView text, QChar textSeparator, int decimals)
{
    const QChar regional = SystemLocale::decimalSeparator();
    QString result;
    if (decimals > 0 && roundPlainDecimal(text, textSeparator, regional, decimals, result))
        return result;
    // On the long path, textSeparator is first replaced by the regional one, since
    // ExpandScientific and RoundExpandedText look only for that. For decimals <= 0 this path
    // throws BronticaError.
    QString regionalText = text.toString();
    if (textSeparator != regional)
        regionalText.replace(textSeparator, regional);
    return RoundExpandedText(regionalText, decimals);
}

QString RoundWideString(const QString& text, int decimals)
{
    return RoundDecimalText(text, SystemLocale::decimalSeparator(), decimals);
}

int GetDefaultDecimals()
{
    return 2;
}

double RoundToDigits(double value, int digits)
{
    // digits 2 gives factor 0.01. 2.346 / 0.01 + 0.5 is about 235.1, which truncates to 235, so
    // 2.35. -2.346 gives about -234.1, truncated to -234, so -2.34.
    const double factor = std::pow(10.0, -digits);
    // value / factor + 0.5, truncated toward zero, scaled back.
    return std::trunc(value / factor + 0.5) * factor;
}

double RoundToDefaultDecimals(double value)
{
    return RoundToDigits(value, GetDefaultDecimals());
}

QString FormatRounded(double value)
{
    // Fixed-point with at most 9 significant digits, 2 of them decimals.
    const double significant = QString::number(RoundToDigits(value, 2), 'g', 9).toDouble();
    QString text = SystemLocale::current().toString(significant, 'f', 2);
    // A value such as -0.008 rounds to -0.0, which would be written "-0.00". The minus is dropped
    // only when the value is zero.
    if (text.startsWith(QLatin1Char('-')) && significant == 0.0)
        text.remove(0, 1);
    return text;
}

QString FormatGeneralNumber(double value)
{
    QString text = QString::number(value, 'g', 15);
    // Qt writes "1e-06"; the general format writes "1E-6".
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        const QString mantissa = text.left(e);
        // "1e-06" gives mantissa "1", a negative sign and toInt("06") = 6, so "1E-6". "1e+20"
        // skips the '+' and gives "1E20".
        const bool negative = text.at(e + 1) == QLatin1Char('-');
        const int exponent = text.mid(e + 2).toInt();
        text = mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + QString::number(exponent);
    }
    // Qt's 'g' output always uses '.', so the regional separator is put in afterwards.
    text.replace(QLatin1Char('.'), SystemLocale::decimalSeparator());
    return text;
}

QString FormatUserDate(const QDate& date)
{
    const QChar separator = SystemLocale::dateSeparator();
    return date.toString(QStringLiteral("dd")) + separator + date.toString(QStringLiteral("MM")) + separator
        + date.toString(QStringLiteral("yyyy"));
}

QString ShortMonthName(int month)
{
    QString name = SystemLocale::current().monthName(month, QLocale::ShortFormat);
    // Some regions abbreviate with a full stop, which would stand beside a
    // date separator or an underscore.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString ConvertFileDate(const QString& text, QChar fileSeparator)
{
    QString normalised = text.trimmed();
    // After the separator is replaced, any '/' already in the text also counts as a separator.
    normalised.replace(fileSeparator, QLatin1Char('/'));
    const QStringList parts = normalised.split(QLatin1Char('/'));
    const auto fail = [&text]() { return EConvertError(QStringLiteral("'%1' is not a valid date").arg(text)); };
    if (parts.size() != 3)
        throw fail();
    bool okDay = false, okMonth = false, okYear = false;
    const int day = parts.at(0).toInt(&okDay);
    const int month = parts.at(1).toInt(&okMonth);
    int year = parts.at(2).toInt(&okYear);
    // toInt rejects non-numeric parts, and a year part longer than four characters fails as well.
    if (!okDay || !okMonth || !okYear || parts.at(2).size() > 4)
        throw fail();
    if (parts.at(2).size() <= 2)
        year += year < 50 ? 2000 : 1900; // two-digit years: 1950 to 2049
    const QDate date(year, month, day);
    // QDate rejects impossible days, such as 31/02, which are reported as an invalid date.
    if (!date.isValid())
        throw fail();
    return FormatUserDate(date);
}
