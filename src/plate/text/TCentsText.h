#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

// A value in whole hundredths kept as a number together with the regional
// signs it is shown with; its text is written only when it is read.
struct TCentsValue
{
    std::int64_t Cents = 0;
    char16_t Decimal = u'.';
    char16_t Minus = u'-';

    // The integer part, the separator and two decimals; the minus sign
    // before a negative value.
    QString Text() const;
};

// Texts of values held as whole hundredths (rounded concentrations and their
// differences): the same text as FormatFixed(cents * 0.01, 9, 2) in the
// regional format, written straight from the integer. The regional format is
// read once, when the object is made, so one object serves a whole plate.
class TCentsText
{
public:
    TCentsText();

    // cents must be a whole number.
    QString Text(double cents) const;
    // True, with value set, when the text of cents can be written later from
    // the number alone (ASCII digits, a one-character minus sign and fixed
    // notation); otherwise only Text gives it.
    bool Compact(double cents, TCentsValue& value) const;

private:
    QChar m_decimal;
    QChar m_minus;
    // The regional digits are 0 to 9 and the minus sign is one character
    // (otherwise FormatFixed writes the text).
    bool m_plainSigns = true;
};
