#pragma once

#include <QChar>
#include <QString>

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

private:
    QChar m_decimal;
    QString m_minus;
    // The regional digits are 0 to 9 (otherwise FormatFixed writes the text).
    bool m_asciiDigits = true;
};
