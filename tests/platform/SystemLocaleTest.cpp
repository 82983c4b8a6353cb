/*
 * Tests SystemLocale's override. After setOverride, decimalSeparator, dateSeparator and current()
 * must follow the given locale. After clearOverride they must return to the system's values. The
 * parameterised fixture clears the override in TearDown so that no case carries its locale into
 * the next. The default test expects '.' as the decimal separator, so it depends on no override
 * being left in place.
 */
#include "SystemLocale.h"

#include <gtest/gtest.h>

namespace {
struct SeparatorCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    QChar decimal;
};

class SystemLocaleTest : public ::testing::TestWithParam<SeparatorCase>
{
protected:
    void TearDown() override { SystemLocale::clearOverride(); }
};

TEST_P(SystemLocaleTest, OverrideGivesItsDecimalSeparatorAndNoGrouping)
{
    const SeparatorCase c = GetParam();
    SystemLocale::setOverride(QLocale(c.language, c.territory));
    EXPECT_EQ(SystemLocale::decimalSeparator(), c.decimal);
    // 1234567.5 with one decimal must come out with no grouping separators, for example 1234567,5
    // in German.
    EXPECT_EQ(SystemLocale::current().toString(1234567.5, 'f', 1),
              QStringLiteral("1234567") + c.decimal + QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLocaleTest,
                         ::testing::Values(SeparatorCase{"English", QLocale::English, QLocale::UnitedKingdom, '.'},
                                           SeparatorCase{"German", QLocale::German, QLocale::Germany, ','},
                                           SeparatorCase{"Polish", QLocale::Polish, QLocale::Poland, ','}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemLocaleDefault, TestsRunInThePinnedCLocale)
{
    EXPECT_EQ(SystemLocale::decimalSeparator(), QChar('.'));
}
}

namespace {
// The separators are kept between calls: each change of the override, and
// its removal, must give the new locale's separators at once.
TEST(SystemLocaleKept, EveryChangeOfTheOverrideIsReadAgain)
{
    // The system values are captured before any override, so they can be compared after
    // clearOverride.
    const QChar systemDecimal = SystemLocale::decimalSeparator();
    const QChar systemDate = SystemLocale::dateSeparator();
    SystemLocale::setOverride(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SystemLocale::decimalSeparator(), QChar(','));
    EXPECT_EQ(SystemLocale::dateSeparator(), QChar('.'));
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(SystemLocale::decimalSeparator(), QChar('.'));
    EXPECT_EQ(SystemLocale::dateSeparator(), QChar('/'));
    // current() must follow the override too, not only the separator getters.
    EXPECT_EQ(SystemLocale::current().toString(0.5, 'f', 2), QStringLiteral("0.50"));
    SystemLocale::clearOverride();
    EXPECT_EQ(SystemLocale::decimalSeparator(), systemDecimal);
    EXPECT_EQ(SystemLocale::dateSeparator(), systemDate);
    // Calling refresh with no override in place must leave the system's separator as it was.
    SystemLocale::refresh();
    EXPECT_EQ(SystemLocale::decimalSeparator(), systemDecimal);
}
}
