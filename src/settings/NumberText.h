#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>

// Number and date texts. Number texts use the regional decimal separator
// (SystemLocale); "E" marks an exponent.

// The three-line message of a failure in these helpers: "Exception occured in "
// routine, "with parameters " parameters (left out when empty), "Reason: " reason.
QString BuildExceptionMessage(const QString& routine, const QString& parameters, const QString& reason);

// The same value in plain positional notation, always with a digit on both
// sides of the separator (1.5E-3 gives 0.0015, 5 gives 5.0).
QString ExpandScientific(const QString& text);

// The value rounded half up (on its magnitude) to exactly decimals places.
// Throws BronticaError when decimals <= 0, EConvertError when the value does
// not fit a 64-bit integer at that scale.
QString RoundWideString(const QString& text, int decimals);

// RoundWideString of a number text written with textSeparator as its decimal
// separator; the result has the regional separator.
QString RoundDecimalText(QStringView text, QChar textSeparator, int decimals);

// RoundDecimalText's short way alone: True, with result set, when the text is
// a plain decimal (blanks at both ends, an optional sign, ASCII digits, at
// most one textSeparator, at least one digit, at most 12 integer digits) and
// decimals is 1 to 6; False, result untouched, for any other text. Such a
// text is always a finite number, so no further reading is needed.
bool RoundPlainDecimalText(QStringView text, QChar textSeparator, int decimals, QString& result);

// The digit method RoundWideString stands on, for any text: expand, then round
// the digits. RoundWideString takes a shorter way for plain decimal texts with
// the same result.
QString RoundExpandedText(const QString& text, int decimals);

// magnitude / 10^decimals in fixed notation, written from the integer: the
// minus sign when negative (also for zero), at least one integer digit, then
// the separator and exactly `decimals` digits (none, nor a separator, for 0).
QString FixedPointText(std::uint64_t magnitude, bool negative, int decimals, QChar separator,
                       QChar minus = QLatin1Char('-'));

// Decimals of displayed results.
int GetDefaultDecimals();
// value rounded to digits decimals by adding 0.5 and truncating toward zero.
double RoundToDigits(double value, int digits);
double RoundToDefaultDecimals(double value);
// RoundToDigits(value, 2) as fixed-point text with 2 decimals (e.g. "1.50").
QString FormatRounded(double value);

// The value in the general number format: the shortest text that holds it to
// 15 significant digits, with the regional decimal separator; an exponent
// ("1E-6", "1E20") only for very small or very large values (4.0 gives "4").
QString FormatGeneralNumber(double value);

// A date as the user writes it: two-digit day, two-digit month, four-digit year
// joined by the regional date separator.
QString FormatUserDate(const QDate& date);
// The regional short name of the month (1 to 12) as the program writes it in
// dates and file names: without a closing full stop ("Dez." gives "Dez").
QString ShortMonthName(int month);

// A date text of a data file (day/month/year joined by fileSeparator) in the
// user's format. Throws EConvertError when the text is not a date.
QString ConvertFileDate(const QString& text, QChar fileSeparator);
