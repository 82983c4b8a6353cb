#include "PlateNumberText.h"

#include "BronticaError.h"
#include "NumberText.h"
#include "PlateTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ReadCase
{
    const char* name;
    QString text;
    bool isNumber;
    double value;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberTextTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ReadNumberTextTest, WholeTextMustBeOneNumber)
{
    const ReadCase c = GetParam();
    double value = -99.0;
    EXPECT_EQ(ReadNumberText(c.text, QLatin1Char('.'), value), c.isNumber);
    EXPECT_EQ(value, c.isNumber ? c.value : -99.0);
}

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

TEST(FormatFixedTest, FixedDecimalsInTheRegionalFormat)
{
    SystemLocale::setOverride(PlateTest::CommaLocale());
    EXPECT_EQ(FormatFixed(1.2346, 7, 3), QStringLiteral("1,235"));
    EXPECT_EQ(FormatFixed(-0.0001, 7, 3), QStringLiteral("0,000"));
    EXPECT_EQ(FormatFixed(12.0, 7, 1), QStringLiteral("12,0"));
    EXPECT_EQ(FormatFixed(std::nan(""), 7, 1), QString());
    EXPECT_EQ(FormatFixed(1.0 / 0.0, 7, 1), QString());
    SystemLocale::clearOverride();
}

} // namespace
