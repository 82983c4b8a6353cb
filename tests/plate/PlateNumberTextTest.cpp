/*
 * Checks the plate's number-text helpers against fixed expectations. ReadNumberText must accept a
 * whole text as one decimal number with the given separator, and must leave its output untouched
 * when it refuses the text. NumberTextWithSeparator swaps only the lone separator of a real
 * number. FormatFixed writes fixed decimals in the overridden regional format. A last check
 * compares ReadNumberText bit for bit with std::from_chars, over fixed edge texts and 20000
 * generated decimals, with both a point and a comma separator.
 */
#include "PlateNumberText.h"

#include "BronticaError.h"
#include "NumberText.h"
#include "PlateTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// One text to read, with the name gtest prints and uses as the test name.
struct ReadCase
{
    const char* name;
    QString text;
    // When false, value is not used and the output must keep its sentinel.
    bool isNumber;
    double value;
};
// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberTextTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadNumberTextTest, WholeTextMustBeOneNumber)
{
    const ReadCase c = GetParam();
    // -99 is a value no accepted case reads, so a rejected text that still wrote the output would
    // show up.
    double value = -99.0;
    EXPECT_EQ(ReadNumberText(c.text, QLatin1Char('.'), value), c.isNumber);
    // A rejected text must leave the output as it was, not zero it.
    EXPECT_EQ(value, c.isNumber ? c.value : -99.0);
}

// The lambda makes each case's name the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTextTest,
    ::testing::Values(ReadCase{"Plain", QStringLiteral("0.125"), true, 0.125},
                      ReadCase{"Blanks", QStringLiteral(" \t2.5 "), true, 2.5},
                      ReadCase{"Signs", QStringLiteral("+1"), true, 1.0},
                      ReadCase{"NoIntegerPart", QStringLiteral("-.5"), true, -0.5},
                      ReadCase{"NoFraction", QStringLiteral("3."), true, 3.0},
                      ReadCase{"Exponent", QStringLiteral("1.5e-3"), true, 0.0015},
                      ReadCase{"Empty", QString(), false, 0},
                      ReadCase{"SeparatorOnly", QStringLiteral("."), false, 0},
                      ReadCase{"SignOnly", QStringLiteral("-"), false, 0},
                      ReadCase{"TwoSeparators", QStringLiteral("1.2.3"), false, 0},
                      ReadCase{"Group", QStringLiteral("1,234.5"), false, 0},
                      ReadCase{"InnerBlank", QStringLiteral("1 234"), false, 0},
                      ReadCase{"Hex", QStringLiteral("0x10"), false, 0},
                      ReadCase{"NotANumber", QStringLiteral("NaN"), false, 0},
                      ReadCase{"Infinity", QStringLiteral("-inf"), false, 0},
                      ReadCase{"Overflow", QStringLiteral("1e309"), false, 0},
                      ReadCase{"ExponentWithoutDigits", QStringLiteral("1e"), false, 0},
                      ReadCase{"TrailingText", QStringLiteral("0.5 OD"), false, 0},
                      ReadCase{"ArabicIndicDigit", QString::fromUtf8("\u0661"), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A number written with either separator takes the one asked for; what is
// no number (two separators, a group, a sign that is no ASCII minus, a word
// after the number) stays as it is.
TEST(NumberTextWithSeparatorTest, EitherSeparatorOfANumberBecomesTheOneAskedFor)
{
    // Each input with its expected form for a point and for a comma separator, and inputs that are
    // no number expect themselves back. For example, "1,234" is one number with a comma separator,
    // so asking for a point gives "1.234", while "1,234.5" holds both separators and stays
    // unchanged.
    const struct
    {
        QString text;
        QString withPoint;
        QString withComma;
    } cases[] = {
        {QStringLiteral("0.097"), QStringLiteral("0.097"), QStringLiteral("0,097")},
        {QStringLiteral("0,097"), QStringLiteral("0.097"), QStringLiteral("0,097")},
        {QStringLiteral("1,234"), QStringLiteral("1.234"), QStringLiteral("1,234")},
        {QStringLiteral(" -1,5E-3 "), QStringLiteral(" -1.5E-3 "), QStringLiteral(" -1,5E-3 ")},
        {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4")},
        {QStringLiteral("1,234.5"), QStringLiteral("1,234.5"), QStringLiteral("1,234.5")},
        {QStringLiteral("1.2.3"), QStringLiteral("1.2.3"), QStringLiteral("1.2.3")},
        {QStringLiteral("1.234,5"), QStringLiteral("1.234,5"), QStringLiteral("1.234,5")},
        {QStringLiteral("1,234,5"), QStringLiteral("1,234,5"), QStringLiteral("1,234,5")},
        {QStringLiteral("\u22120.1"), QStringLiteral("\u22120.1"), QStringLiteral("\u22120.1")},
        {QStringLiteral("\u22120,1"), QStringLiteral("\u22120,1"), QStringLiteral("\u22120,1")},
        {QStringLiteral("0,5 OD"), QStringLiteral("0,5 OD"), QStringLiteral("0,5 OD")},
        {QStringLiteral("N/S"), QStringLiteral("N/S"), QStringLiteral("N/S")},
        {QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        // The input text is streamed on failure so the failing row can be told apart.
        EXPECT_EQ(NumberTextWithSeparator(c.text, QLatin1Char('.')), c.withPoint) << c.text.toStdString();
        EXPECT_EQ(NumberTextWithSeparator(c.text, QLatin1Char(',')), c.withComma) << c.text.toStdString();
    }
}

TEST(FormatFixedTest, FixedDecimalsInTheRegionalFormat)
{
    // The override outlives the test, so it is cleared at the end; EXPECT rather than ASSERT keeps
    // that line reached even when a check fails.
    SystemLocale::setOverride(PlateTest::CommaLocale());
    // 1.2346 rounded to 3 decimals gives 1,235 with the comma separator.
    EXPECT_EQ(FormatFixed(1.2346, 7, 3), QStringLiteral("1,235"));
    // -0.0001 rounds to zero and must come out without a minus sign.
    EXPECT_EQ(FormatFixed(-0.0001, 7, 3), QStringLiteral("0,000"));
    EXPECT_EQ(FormatFixed(12.0, 7, 1), QStringLiteral("12,0"));
    // NaN and infinity give an empty text rather than a spelled-out word.
    EXPECT_EQ(FormatFixed(std::nan(""), 7, 1), QString());
    EXPECT_EQ(FormatFixed(1.0 / 0.0, 7, 1), QString());
    SystemLocale::clearOverride();
}

} // namespace

namespace {
// Short decimals are read by one division instead of the general reader:
// every value must be the very double the general reader (from_chars) gives,
// at the edges of the short way (15 digits, 15 decimals, signs, zeros) and
// over a spread of reader-like texts.
TEST(ReadNumberTextShortWay, GivesTheSameDoubleAsTheGeneralReader)
{
    // Edge texts: signed zeros, 15 digits with no or all decimals, a missing integer or fraction
    // part, decimals whose doubles round (0.1, 2.675), and texts of 16 and 17 digits.
    QStringList texts = {QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("+0.000"),
                         QStringLiteral("999999999999999"), QStringLiteral("0.999999999999999"),
                         QStringLiteral("-123456789.012345"), QStringLiteral(".5"), QStringLiteral("5."),
                         QStringLiteral("0.1"), QStringLiteral("0.3"), QStringLiteral("2.675"),
                         QStringLiteral("1.0000000000000002"), QStringLiteral("9007199254740993")};
    // A fixed seed makes the 20000 generated texts the same on every run.
    std::uint64_t seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        // One step of a 64-bit linear congruential generator; unsigned wraparound supplies the
        // modulus.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // High bits of the state give 0 to 15 decimals, and other bits give up to 15 digits.
        const int decimals = static_cast<int>((seed >> 33) % 16);
        const std::uint64_t digits = (seed >> 11) % 1000000000000000ULL;
        QString text = QString::number(digits);
        if (decimals > 0) {
            // For example, digits 42 with 3 decimals pads to "0042", and the point goes before the
            // last three, giving "0.042".
            text = text.rightJustified(decimals + 1, QLatin1Char('0'));
            text.insert(text.size() - decimals, QLatin1Char('.'));
        }
        // The state's lowest bit picks a leading minus for about half the texts.
        texts.append((seed & 1) ? QStringLiteral("-") + text : text);
    }
    for (const QString& text : texts) {
        const std::string plain = text.toStdString();
        // std::from_chars does not take a leading plus, so only the expected value skips it;
        // ReadNumberText gets the full text.
        const char* first = plain.c_str() + (plain[0] == '+' ? 1 : 0);
        double expected = 0.0;
        // from_chars rounds to the nearest double, which is the value the short way must match.
        std::from_chars(first, plain.c_str() + plain.size(), expected);
        // 1.5 is overwritten on success, so a wrong value shows as a mismatch rather than passing
        // by chance.
        double value = 1.5;
        ASSERT_TRUE(ReadNumberText(text, QLatin1Char('.'), value)) << text.toStdString();
        // memcmp compares bits, so "-0" must read as negative zero; == would not tell the two
        // zeros apart.
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text.toStdString();
        QString regional = text;
        // The same text with a comma separator must give the same bits.
        regional.replace(QLatin1Char('.'), QLatin1Char(','));
        double regionalValue = 1.5;
        ASSERT_TRUE(ReadNumberText(regional, QLatin1Char(','), regionalValue)) << regional.toStdString();
        EXPECT_EQ(std::memcmp(&regionalValue, &expected, sizeof value), 0) << regional.toStdString();
    }
}
}
