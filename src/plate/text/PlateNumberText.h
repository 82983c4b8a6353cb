#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Number texts of the plate: pasted and typed OD values, well texts and result
// texts.

// True when the whole text, blanks at both ends aside, is one number: an
// optional sign, ASCII digits with at most one decimal separator (at least one
// digit), and an optional exponent "E" or "e" with an optional sign and digits.
// Group separators, hex, "nan" and "inf" are not numbers, nor is a value too
// large for a double. value is set only on success.
bool ReadNumberText(QStringView text, QChar decimalSeparator, double& value);

// ReadNumberText with the decimal separator of the regional settings.
bool ReadSystemNumber(QStringView text, double& value);

// The text of a number written with "." or "," as its decimal separator, that
// separator replaced by decimalSeparator; any other text as it is. A number
// read from a file is never grouped (the program writes no group separators),
// so the one "." or "," of a number can only be its decimal separator: "1,234"
// is 1.234, whichever separator the regional settings use.
QString NumberTextWithSeparator(const QString& text, QChar decimalSeparator);

// Fixed notation with exactly `decimals` decimals and the regional decimal
// separator; scientific notation with `precision` significant digits when the
// integer part has more than `precision` digits. Empty for a value that is not
// finite.
QString FormatFixed(double value, int precision, int decimals);
