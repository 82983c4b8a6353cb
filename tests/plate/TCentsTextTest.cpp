#include "PlateTestSupport.h"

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

INSTANTIATE_TEST_SUITE_P(Locales, CentsTextTest,
                         ::testing::Values(PlateTest::PointLocale(), PlateTest::CommaLocale()),
                         [](const auto& info) { return info.param.decimalPoint() == "," ? "Comma" : "Point"; });

} // namespace
