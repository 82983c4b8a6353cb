/*
 * Checks the number and date text helpers: half-up rounding of decimal texts to a given count of
 * decimals, fixed-point text from scaled integers, expansion of scientific notation, rounding of
 * doubles, general number text, short month names and day-month-year conversion. Tests that depend
 * on the region set it through SystemLocale::setOverride and clear it at the end. Because they use
 * EXPECT rather than ASSERT, the clear still runs after a failed check. The RoundDecimalText test
 * builds every mix of sign, integer, fraction and exponent. It takes RoundExpandedText on the
 * regional text as the reference for the short path and for RoundWideString.
 */
#include "BronticaError.h"
#include "NumberText.h"
#include "SystemLocale.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {
// One rounding case: the text as given, the decimals wanted and the exact text expected back.
struct RoundCase {
    const char* input;
    int decimals;
    const char* expected;
};

TEST(RoundWideString, RoundsHalfUpOnTheMagnitude)
{
    // Half up works on the magnitude, so negatives round away from zero: -2.345 at 2 gives -2.35.
    // A carry can lengthen the integer part, as 99.96 at 1 gives 100.0. Exponents are read too:
    // 1.2E2 at 2 gives 120.00, and 1.5E-5 at 3 gives 0.000. Fewer digits than asked are padded, as
    // 1.2 at 3 gives 1.200.
    const RoundCase cases[] = {
        {"1.2345", 3, "1.235"},   {"1.2344", 3, "1.234"}, {"1.2", 3, "1.200"},    {"7", 1, "7.0"},
        {"1.005", 2, "1.01"},     {"9.999", 2, "10.00"},  {"0.004", 2, "0.00"},   {"2", 2, "2.00"},
        {"-1.235", 2, "-1.24"},   {"-2.345", 2, "-2.35"}, {"0.05", 1, "0.1"},     {"99.96", 1, "100.0"},
        {"1.5E-5", 3, "0.000"},   {"1.23456", 3, "1.235"}, {"0.1245", 3, "0.125"}, {"1.50", 2, "1.50"},
        {"1.2E2", 2, "120.00"},   {".5", 3, "0.500"},     {"0.0005", 3, "0.001"}, {"123456789.125", 2, "123456789.13"},
    };
    // The streamed input and decimals name the failing case in the output.
    for (const RoundCase& c : cases)
        EXPECT_EQ(RoundWideString(QString::fromLatin1(c.input), c.decimals), QString::fromLatin1(c.expected))
            << c.input << " at " << c.decimals;
}

TEST(RoundWideString, UsesTheRegionalDecimalSeparator)
{
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    // Under the German region ',' is read from the input and written to the result; 9,999 at 2
    // carries to 10,00.
    EXPECT_EQ(RoundWideString(QStringLiteral("1,2345"), 3), QStringLiteral("1,235"));
    EXPECT_EQ(RoundWideString(QStringLiteral("9,999"), 2), QStringLiteral("10,00"));
    SystemLocale::clearOverride();
}

TEST(RoundWideString, RefusesZeroOrNegativeDecimalsWithTheThreeLineMessage)
{
    try {
        RoundWideString(QStringLiteral("1.5"), 0);
        FAIL() << "no exception";
    } catch (const BronticaError& e) {
        // The message has three CR LF separated lines (routine, parameters as passed, reason) and
        // is compared exactly.
        EXPECT_EQ(e.message(), QStringLiteral("Exception occured in Tool.RoundWideString\r\n"
                                              "with parameters pInput=1.5, pDecimals=0\r\n"
                                              "Reason: pDecimals must be > 0"));
    }
    // Negative counts are refused as well; only the exception type is checked here.
    EXPECT_THROW(RoundWideString(QStringLiteral("1.5"), -1), BronticaError);
}

TEST(RoundWideString, ValuesBeyondSixtyFourBitsRaiseAConversionError)
{
    // These fail with EConvertError, a different type from the BronticaError of the decimals
    // check; the second has an exponent far beyond any 64-bit range.
    EXPECT_THROW(RoundWideString(QStringLiteral("12345678901234567890.123"), 2), EConvertError);
    EXPECT_THROW(RoundWideString(QStringLiteral("1.5E99999"), 2), EConvertError);
}

// The short way for plain decimal texts gives what the digit method gives,
// for texts written with "." or with the regional separator.
TEST(RoundDecimalText, SameResultAsTheDigitMethod)
{
    // Empty strings stand for a missing part, so texts such as "", "." or "-E2" are built as well,
    // and the throwing path is compared too.
    const QStringList signs = {QString(), QStringLiteral("-"), QStringLiteral("+")};
    const QStringList integers = {QString(), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("007"),
                                  QStringLiteral("99"), QStringLiteral("123456789012"),
                                  QStringLiteral("1234567890123")};
    // At 3 decimals ".4445" and ".9995" sit exactly on a half, the second carrying into the
    // integer part; ".99949" lies just below it and gives .999.
    const QStringList fractions = {QString(),              QStringLiteral("."),      QStringLiteral(".4"),
                                   QStringLiteral(".45"),  QStringLiteral(".449"),   QStringLiteral(".4449"),
                                   QStringLiteral(".4445"), QStringLiteral(".9995"), QStringLiteral(".99949"),
                                   QStringLiteral(".0005"), QStringLiteral(".12345678")};
    // E2 moves the point two places right and e-3 three places left before rounding.
    const QStringList exponents = {QString(), QStringLiteral("E2"), QStringLiteral("e-3")};
    // One region writes '.' and one writes ',', so in one pass the regional text differs from the
    // '.' text.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        SystemLocale::setOverride(locale);
        const QChar regional = SystemLocale::decimalSeparator();
        for (const QString& sign : signs)
            for (const QString& integer : integers)
                for (const QString& fraction : fractions)
                    for (const QString& exponent : exponents)
                        for (int decimals : {1, 3}) {
                            const QString text = sign + integer + fraction + exponent;
                            QString regionalText = text;
                            // Under the UK region this leaves the text unchanged.
                            regionalText.replace(QLatin1Char('.'), regional);
                            QString expected;
                            try {
                                // Where the reference throws, the short path must throw too, and
                                // the case ends there.
                                expected = RoundExpandedText(regionalText, decimals);
                            } catch (const BronticaError&) {
                                EXPECT_THROW(RoundDecimalText(text, QLatin1Char('.'), decimals), BronticaError) << text;
                                continue;
                            }
                            // The short path must agree with '.' and with the regional separator,
                            // and RoundWideString must agree on the regional text.
                            EXPECT_EQ(RoundDecimalText(text, QLatin1Char('.'), decimals), expected) << text;
                            EXPECT_EQ(RoundDecimalText(regionalText, regional, decimals), expected) << regionalText;
                            EXPECT_EQ(RoundWideString(regionalText, decimals), expected) << regionalText;
                        }
    }
    SystemLocale::clearOverride();
}

// A scaled integer written as a fixed-point text, with leading zeros where
// the integer has fewer digits than the decimals.
TEST(FixedPointText, WritesTheScaledIntegerWithItsSeparator)
{
    struct Case
    {
        std::uint64_t Magnitude;
        bool Negative;
        int Decimals;
        const char16_t* Expected;
    } const cases[] = {
        {0, false, 2, u"0.00"},
        {5, false, 3, u"0.005"},
        {5, true, 3, u"-0.005"},
        {0, true, 3, u"-0.000"},
        {123456, false, 2, u"1234.56"},
        {42, false, 0, u"42"},
        {1, false, 25, u"0.0000000000000000000000001"},
        {UINT64_MAX, false, 3, u"18446744073709551.615"},
    };
    // A zero magnitude with the negative flag keeps its minus (-0.000). With 25 decimals the
    // single digit is preceded by 24 zeros after the point. UINT64_MAX at 3 puts the point three
    // digits from the right.
    for (const Case& c : cases)
        EXPECT_EQ(FixedPointText(c.Magnitude, c.Negative, c.Decimals, QLatin1Char('.')),
                  QString::fromUtf16(c.Expected))
            << c.Magnitude << " " << c.Decimals;
    // The optional fifth argument supplies the minus sign; U+2212 with ',' turns magnitude 7 at
    // one decimal into −0,7.
    EXPECT_EQ(FixedPointText(7, true, 1, QLatin1Char(','), QChar(0x2212)), QStringLiteral("\u22120,7"));
}

TEST(BuildExceptionMessage, LeavesOutEmptyParameters)
{
    // An empty parameters text drops the whole parameters line, leaving two lines.
    EXPECT_EQ(BuildExceptionMessage(QStringLiteral("Unit.Routine"), QString(), QStringLiteral("why")),
              QStringLiteral("Exception occured in Unit.Routine\r\nReason: why"));
}

TEST(ExpandScientific, WritesPlainPositionalNotation)
{
    // Each result shown has at least one fractional digit (5 gives 5.0, 1.2E2 gives 120.0),
    // existing trailing zeros stay, a leading '+' is dropped and a non-number gives 0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5.0"},       {".5", "0.5"},      {"1.50", "1.50"},   {"1.5E-3", "0.0015"}, {"1.2E2", "120.0"},
        {"-0.012", "-0.012"}, {"abc", "0.0"},   {"1.5e+1", "15.0"}, {"+2", "2.0"},        {"-1E-2", "-0.01"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(ExpandScientific(QString::fromLatin1(input)), QString::fromLatin1(expected)) << input;
}

TEST(RoundToDigits, AddsHalfAndTruncatesTowardZero)
{
    EXPECT_EQ(FormatRounded(2.3), QStringLiteral("2.30"));
    // -2.3471 scales to -234.71, adding 0.5 gives -234.21, and truncation toward zero leaves -234,
    // so -2.34 rather than -2.35.
    EXPECT_EQ(FormatRounded(-2.3471), QStringLiteral("-2.34"));
    EXPECT_EQ(FormatRounded(1.5), QStringLiteral("1.50"));
    EXPECT_NEAR(RoundToDefaultDecimals(0.975), 0.98, 1e-12);
    // 0.9744 at 3 digits: 974.4 plus 0.5 is 974.9, truncated to 974.
    EXPECT_NEAR(RoundToDigits(0.9744, 3), 0.974, 1e-12);
}

TEST(ConvertFileDate, RewritesDayMonthYearWithTheUsersSeparator)
{
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    // The caller names the separator read from the input; the output uses the region's date
    // separator, and a one-digit day or month gains a leading zero.
    EXPECT_EQ(ConvertFileDate(QStringLiteral("05-12-2026"), QLatin1Char('-')), QStringLiteral("05.12.2026"));
    EXPECT_EQ(ConvertFileDate(QStringLiteral("5/1/2026"), QLatin1Char('/')), QStringLiteral("05.01.2026"));
    SystemLocale::clearOverride();
    // With the override cleared, the test expects '/' from the region in force.
    EXPECT_EQ(ConvertFileDate(QStringLiteral("31.01.2026"), QLatin1Char('.')), QStringLiteral("31/01/2026"));
}

TEST(FormatGeneralNumber, ShortestTextToFifteenDigits)
{
    // At most fifteen significant digits, with no trailing zeros: 1/3 stops after fifteen 3s. 1e-6
    // and 1e20 come out as 1E-6 and 1E20, with a capital E and no padding.
    const struct
    {
        double Value;
        const char* Text;
    } cases[] = {
        {4.0, "4"}, {0.612, "0.612"}, {0.0, "0"}, {1.0 / 3.0, "0.333333333333333"}, {1e-6, "1E-6"},
        {1e20, "1E20"}, {-2.5, "-2.5"}, {123456.789, "123456.789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneralNumber(c.Value), QString::fromLatin1(c.Text)) << c.Text;
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    // Only the decimal separator changes with the region.
    EXPECT_EQ(FormatGeneralNumber(0.612), QStringLiteral("0,612"));
    SystemLocale::clearOverride();
}

// Regions that close their abbreviations with a full stop lose it; others keep
// their own names.
TEST(ShortMonthName, RegionalNameWithoutAClosingFullStop)
{
    const struct
    {
        QLocale Locale;
        int Month;
        const char* Name;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 12, "Dec"},
        {QLocale(QLocale::German, QLocale::Germany), 12, "Dez"},
        {QLocale(QLocale::German, QLocale::Germany), 3, "M\u00e4rz"},
        {QLocale(QLocale::French, QLocale::France), 2, "f\u00e9vr"},
        {QLocale(QLocale::Greek, QLocale::Greece), 12, "\u0394\u03b5\u03ba"},
    };
    // Each case sets its own region, so one clear after the loop is enough.
    for (const auto& c : cases) {
        SystemLocale::setOverride(c.Locale);
        EXPECT_EQ(ShortMonthName(c.Month), QString::fromUtf8(c.Name)) << c.Locale.name().toStdString();
    }
    SystemLocale::clearOverride();
}

TEST(ConvertFileDate, RefusesTextsThatAreNotDates)
{
    // Empty text, 31/02, non-digits, two or four parts and month 13 all raise EConvertError;
    // 12/13/2026 fails because the middle part is read as the month.
    for (const char* bad : {"", "31/02/2026", "aa/bb/cccc", "1/2", "1/2/3/4", "12/13/2026"})
        EXPECT_THROW(ConvertFileDate(QString::fromLatin1(bad), QLatin1Char('/')), EConvertError) << bad;
}
}
