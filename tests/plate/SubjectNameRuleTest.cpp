// The rule for a subject's name: characters counted as the user sees them,
// at least one visible character, and the prefix of the subject names
// judged by the longest name it makes.

#include "PlateTestSupport.h"

#include "BlockCounters.h"
#include "SubjectNameRule.h"
#include "TBronticaCombinedData.h"
#include "TStdPanel.h"

#include <gtest/gtest.h>

#include <memory>

using PlateTest::PlateFixture;

namespace {

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Emoji with a skin-tone modifier (4 UTF-16 units, one character seen).
const QString kWavingHand = QStringLiteral("\U0001F44B\U0001F3FD");
// A family joined by zero-width joiners (11 units, one character seen).
const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
// "e" with a combining acute accent and a combining grave (3 units, one seen).
const QString kAccented = QStringLiteral("e\u0301\u0300");

class SubjectNameRuleTest : public PlateFixture
{
};

TEST_F(SubjectNameRuleTest, NamesTheRuleAllowsAndRefuses)
{
    const struct
    {
        const char* Case;
        QString Name;
        int Length;
        bool Allowed;
    } cases[] = {
        {"15 letters", repeated(QStringLiteral("A"), 15), 15, true},
        {"16 letters", repeated(QStringLiteral("A"), 16), 16, false},
        {"one letter", QStringLiteral("A"), 1, true},
        {"empty", QString(), 0, false},
        {"7 emoji", repeated(QStringLiteral("\U0001F600"), 7), 7, true},
        {"8 emoji", repeated(QStringLiteral("\U0001F600"), 8), 8, true},
        {"15 emoji", repeated(QStringLiteral("\U0001F600"), 15), 15, true},
        {"16 emoji", repeated(QStringLiteral("\U0001F600"), 16), 16, false},
        {"15 emoji with skin tones", repeated(kWavingHand, 15), 15, true},
        {"emoji families", repeated(kFamily, 15), 15, true},
        {"15 accented letters", repeated(kAccented, 15), 15, true},
        {"16 accented letters", repeated(kAccented, 16), 16, false},
        {"blanks", QStringLiteral("   "), 3, false},
        {"tab and line break", QStringLiteral("\t\r\n"), 2, false},
        {"no-break and ideographic space", QStringLiteral("\u00A0\u3000"), 2, false},
        {"zero-width space", QStringLiteral("\u200B"), 1, false},
        {"zero-width joiners", QStringLiteral("\u200C\u200D"), 1, false},
        {"byte-order mark", QStringLiteral("\uFEFF"), 1, false},
        {"direction marks", QStringLiteral("\u200E\u200F"), 2, false},
        {"combining mark alone", QStringLiteral("\u0301"), 1, false},
        {"Hangul filler", QStringLiteral("\u3164"), 1, false},
        {"control character", QStringLiteral("\u0007"), 1, false},
        {"zero-width space around a letter", QStringLiteral("\u200BA\u200B"), 3, true},
        {"a digit", QStringLiteral("7"), 1, true},
        {"a dash", QStringLiteral("-"), 1, true},
        {"private use", QStringLiteral("\uE000"), 1, true},
        {"a letter in blanks", QStringLiteral("  x  "), 5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SubjectNameRule::Length(c.Name), c.Length) << c.Case;
        EXPECT_EQ(SubjectNameRule::Fault(c.Name), c.Allowed ? QString() : TxtASubjectIDMustHave()) << c.Case;
    }
}

// The prefix is judged by the name of the largest number it will name: a
// 13-character prefix fits numbers 1 to 9 only. The message names the
// first name that is too long.
TEST_F(SubjectNameRuleTest, PrefixIsRefusedWhenItsLongestNameIsTooLong)
{
    const QString thirteen = QStringLiteral("ABCDEFGHIJKLM");
    const QString twelveEmoji = repeated(QStringLiteral("\U0001F600"), 12);
    const struct
    {
        QString Prefix;
        int LargestNumber;
        QString Named; // the first name too long; empty: allowed
    } cases[] = {
        {thirteen, 9, QString()},
        {thirteen, 10, QStringLiteral("ABCDEFGHIJKLM 10")},
        {thirteen, 22, QStringLiteral("ABCDEFGHIJKLM 10")},
        {QStringLiteral("ABCDEFGHIJKL"), 99, QString()},
        {QStringLiteral("ABCDEFGHIJKL"), 100, QStringLiteral("ABCDEFGHIJKL 100")},
        // Twelve emoji of two units each: 12 characters seen.
        {twelveEmoji, 22, QString()},
        {twelveEmoji + kAccented, 22, twelveEmoji + kAccented + QStringLiteral(" 10")},
        {QStringLiteral("ABCDEFGHIJKLMN"), 5, QStringLiteral("ABCDEFGHIJKLMN 1")},
        // An empty prefix stands for the catalogue's word.
        {QString(), 99, QString()},
    };
    for (const auto& c : cases) {
        const QString expected = c.Named.isEmpty() ? QString() : TxtTheIDPrefixIsTooLong().arg(c.Named);
        EXPECT_EQ(SubjectNameRule::PrefixFault(c.Prefix, c.LargestNumber), expected)
            << c.Prefix.toStdString() << " " << c.LargestNumber;
    }
    EXPECT_TRUE(TxtTheIDPrefixIsTooLong().contains(QStringLiteral("%1")));
}

// Default Format on the whole plate numbers 22 subjects with four standards
// and 20 with eight, whatever the plate on screen holds; counting them
// changes neither the counters nor the extents.
TEST_F(SubjectNameRuleTest, DefaultLayoutsNumberTwoDigitSubjects)
{
    const std::unique_ptr<TBronticaCombinedData> data = TBronticaData::Create<TBronticaCombinedData>();
    TBronticaData& fourTube = *data->GetCriteria(2);
    // A plate of five columns, too narrow for the default layout.
    data->SetColCount(6);
    data->SetRowCount(9);
    IncSampleCounter();
    IncStandardCounter();
    const QString nextName = NextSampleName();

    data->SetEightStandards(false);
    EXPECT_EQ(fourTube.DefaultLayoutSubjectCount(), 22);
    EXPECT_GE(data->MostDefaultLayoutSubjects(), 22);
    data->SetEightStandards(true);
    EXPECT_EQ(fourTube.DefaultLayoutSubjectCount(), 20);

    EXPECT_EQ(NextSampleName(), nextName);
    EXPECT_EQ(SampleCounter(), 2);
    EXPECT_EQ(StandardCounter(), 2);
    EXPECT_EQ(fourTube.ColCount(), 6);
    EXPECT_EQ(fourTube.RowCount(), 9);
    EXPECT_FALSE(SubjectNameRule::PrefixFault(QStringLiteral("ABCDEFGHIJKLM"), data->MostDefaultLayoutSubjects())
                     .isEmpty());
    TStdPanel::SetBlockList(0);
}

}
