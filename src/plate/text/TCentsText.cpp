/*
 * Writes values held as whole hundredths. When the regional digits and minus sign are plain and
 * the value is below the fixed-notation limit, Compact packs the integer with the signs into a
 * TCentsValue. Otherwise Text falls back to FormatFixed on the value in units.
 */
#include "TCentsText.h"

#include "NumberText.h"
#include "PlateNumberText.h"
#include "SystemLocale.h"

#include <cmath>

namespace {
// From 10^9 (10^11 hundredths) on FormatFixed writes scientific notation.
constexpr double kFixedLimitCents = 1e11;
}

QString TCentsValue::Text() const
{
    // The magnitude in unsigned arithmetic, so that the smallest value has one too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(Cents);
    if (Cents < 0)
        magnitude = 0 - magnitude;
    // Cents -1234 gives "-12.34" with the regional separator.
    return FixedPointText(magnitude, Cents < 0, 2, QChar(Decimal), QChar(Minus));
}

TCentsText::TCentsText()
{
    const QLocale locale = SystemLocale::current();
    const QString minus = locale.negativeSign();
    m_decimal = SystemLocale::decimalSeparator();
    m_minus = minus.isEmpty() ? QChar() : minus.front();
    // Checked once here so that Compact needs no locale lookups for each value.
    m_plainSigns = locale.zeroDigit() == QStringLiteral("0") && minus.size() == 1;
}

bool TCentsText::Compact(double cents, TCentsValue& value) const
{
    // The negated comparison also turns NaN away, since every comparison with NaN is false.
    if (!m_plainSigns || !(std::fabs(cents) < kFixedLimitCents))
        return false;
    // The conversion truncates, so a cents value that is not whole loses its fraction here.
    value.Cents = static_cast<std::int64_t>(cents);
    value.Decimal = m_decimal.unicode();
    value.Minus = m_minus.unicode();
    return true;
}

QString TCentsText::Text(double cents) const
{
    TCentsValue value;
    if (Compact(cents, value))
        return value.Text();
    // For example, 1e11 hundredths is 1e9, which FormatFixed writes in scientific notation.
    return FormatFixed(cents * 0.01, 9, 2);
}
