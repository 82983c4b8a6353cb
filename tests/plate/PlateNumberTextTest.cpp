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

// Every number text the plate parse meets rounds as RoundWideString does.
TEST(RoundNumberTextTest, SameResultAsRoundWideString)
{
    const QStringList signs = {QString(), QStringLiteral("-"), QStringLiteral("+")};
    const QStringList integers = {QString(), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("007"),
                                  QStringLiteral("99"), QStringLiteral("123456789012"),
                                  QStringLiteral("1234567890123")};
    const QStringList fractions = {QString(),           QStringLiteral("."),        QStringLiteral(".4"),
                                   QStringLiteral(".45"), QStringLiteral(".449"),    QStringLiteral(".4449"),
                                   QStringLiteral(".4445"), QStringLiteral(".9995"), QStringLiteral(".99949"),
                                   QStringLiteral(".0005"), QStringLiteral(".12345678")};
    const QStringList exponents = {QString(), QStringLiteral("E2"), QStringLiteral("e-3")};
    for (const QLocale& locale : {PlateTest::PointLocale(), PlateTest::CommaLocale()}) {
        SystemLocale::setOverride(locale);
        const QChar regional = SystemLocale::decimalSeparator();
        int compared = 0;
        for (const QString& sign : signs)
            for (const QString& integer : integers)
                for (const QString& fraction : fractions)
                    for (const QString& exponent : exponents) {
                        const QString text = sign + integer + fraction + exponent;
                        double value = 0.0;
                        if (!ReadNumberText(text, QLatin1Char('.'), value))
                            continue;
                        QString regionalText = text;
                        regionalText.replace(QLatin1Char('.'), regional);
                        for (int decimals : {1, 3}) {
                            QString expected;
                            try {
                                expected = RoundWideString(regionalText, decimals);
                            } catch (const BronticaError&) {
                                EXPECT_THROW(RoundNumberText(text, QLatin1Char('.'), regional, decimals), BronticaError)
                                    << text.toStdString();
                                continue;
                            }
                            EXPECT_EQ(RoundNumberText(text, QLatin1Char('.'), regional, decimals), expected)
                                << text.toStdString() << " " << decimals;
                            EXPECT_EQ(RoundNumberText(regionalText, regional, regional, decimals), expected)
                                << regionalText.toStdString() << " " << decimals;
                            ++compared;
                        }
                    }
        EXPECT_GT(compared, 500);
    }
    SystemLocale::clearOverride();
}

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
