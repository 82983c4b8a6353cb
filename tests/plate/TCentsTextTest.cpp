#include "PlateTestSupport.h"

#include "KTCellBlockRectCombined.h"
#include "PlateNumberText.h"
#include "TCentsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

class CentsTextTest : public ::testing::TestWithParam<QLocale>
{
protected:
    void TearDown() override { SystemLocale::clearOverride(); }
};

// The text written from the integer is FormatFixed's text of the value.
TEST_P(CentsTextTest, SameTextAsFixedNotation)
{
    SystemLocale::setOverride(GetParam());
    const TCentsText texts;
    const double cent = std::pow(10.0, -2);
    auto check = [&](std::int64_t n) {
        const double cents = static_cast<double>(n);
        ASSERT_EQ(texts.Text(cents), FormatFixed(cents * cent, 9, 2)) << n;
    };
    for (std::int64_t n = -100000; n <= 100000; ++n)
        check(n);
    for (std::int64_t n = 1; n < 100000000000000; n = n * 7 + 3) {
        check(n);
        check(-n);
        check(n * 100);
    }
    for (const std::int64_t n : {9999999LL, 10000000LL, 10000001LL, 99999999999LL, 100000000000LL, 100000000001LL})
        check(n);
}

// A result kept as a number reads as the text of the calculation's regional
// format, also after the format changed; formats it cannot write from the
// number alone keep the text itself.
TEST_P(CentsTextTest, ResultKeptAsNumberReadsAsItsText)
{
    SystemLocale::setOverride(GetParam());
    const TCentsText texts;
    KTCellBlockRectCombined block;
    const double values[] = {0.0, 5.0, -5.0, 123456.0, -99999999999.0, 100000000000.0};
    for (int i = 0; i < 6; ++i)
        block.SetPointCents(i, values[i], texts);
    block.SetPointCents(KTCellBlockBase::kPointTextCount, 1.0, texts);
    SystemLocale::setOverride(QLocale(QLocale::Greek, QLocale::Greece));
    for (int i = 0; i < 6; ++i) {
        SystemLocale::setOverride(GetParam());
        const QString expected = texts.Text(values[i]);
        SystemLocale::setOverride(QLocale(QLocale::Greek, QLocale::Greece));
        EXPECT_EQ(block.GetPointText(i), expected) << values[i];
    }
    EXPECT_TRUE(block.GetPointText(KTCellBlockBase::kPointTextCount).isEmpty());
    block.ClearPointTexts();
    EXPECT_TRUE(block.GetPointText(0).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, CentsTextTest,
                         ::testing::Values(PlateTest::PointLocale(), PlateTest::CommaLocale(),
                                           QLocale(QLocale::Swedish, QLocale::Sweden),
                                           QLocale(QLocale::Arabic, QLocale::Egypt)),
                         [](const auto& info) { return info.param.name().replace('_', QString()).toStdString(); });

// The smallest and largest hundredths are written without overflow.
TEST(CentsValueTest, ExtremeValues)
{
    EXPECT_EQ((TCentsValue{INT64_MIN, u'.', u'-'}.Text()), QStringLiteral("-92233720368547758.08"));
    EXPECT_EQ((TCentsValue{INT64_MAX, u',', u'-'}.Text()), QStringLiteral("92233720368547758,07"));
    EXPECT_EQ((TCentsValue{-7, u',', u'\u2212'}.Text()), QStringLiteral("\u22120,07"));
}

} // namespace
