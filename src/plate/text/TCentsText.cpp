#include "TCentsText.h"

#include "PlateNumberText.h"
#include "SystemLocale.h"

#include <cmath>
#include <cstdint>

namespace {
// From 10^9 (10^11 hundredths) on FormatFixed writes scientific notation.
constexpr double kFixedLimitCents = 1e11;
}

TCentsText::TCentsText()
{
    const QLocale locale = SystemLocale::current();
    m_decimal = SystemLocale::decimalSeparator();
    m_minus = locale.negativeSign();
    m_asciiDigits = locale.zeroDigit() == QStringLiteral("0");
}

QString TCentsText::Text(double cents) const
{
    if (!m_asciiDigits || !(std::fabs(cents) < kFixedLimitCents))
        return FormatFixed(cents * 0.01, 9, 2);
    const auto n = static_cast<std::int64_t>(cents);
    std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    // The digits from the right: two decimals, the separator, the integer part.
    char16_t digits[24];
    int at = 24;
    for (int k = 0; k < 2; ++k) {
        digits[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    }
    digits[--at] = m_decimal.unicode();
    do {
        digits[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    const QStringView number(digits + at, 24 - at);
    return n < 0 ? m_minus + number : number.toString();
}
