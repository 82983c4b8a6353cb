/*
 * Checks that SplitCommaText splits lines the way the run files write them and that QuotedList
 * builds text SplitCommaText reads back unchanged. A table of named cases drives one parameterized
 * test, and each case's name also names its generated test.
 */
#include "CommaText.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* name;
    QString text;
    QStringList items;
};
// Lets gtest show a failing case by its name rather than by its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class CommaSplitTest : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(CommaSplitTest, SplitsLikeTheRunFilesWriteThem)
{
    EXPECT_EQ(SplitCommaText(GetParam().text), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CommaSplitTest,
    ::testing::Values(
        SplitCase{"QuotedItemsKeepBlanksAndCommas", QStringLiteral("\"Run Date\", \"a, b\""),
                  {QStringLiteral("Run Date"), QStringLiteral("a, b")}},
        SplitCase{"DoubledQuote", QStringLiteral("\"O\"\"Neil\""), {QStringLiteral("O\"Neil")}},
        SplitCase{"BlanksEndPlainItems", QStringLiteral("0.123   ,N/S x"),
                  {QStringLiteral("0.123"), QStringLiteral("N/S"), QStringLiteral("x")}},
        SplitCase{"EmptyItemBetweenCommas", QStringLiteral("a,,b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        SplitCase{"CommaAtTheEnd", QStringLiteral("a,"), {QStringLiteral("a"), QString()}},
        SplitCase{"UnclosedQuoteRunsToTheEnd", QStringLiteral("\"a,b"), {QStringLiteral("a,b")}},
        SplitCase{"Empty", QString(), {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(CommaTextTest, QuotedListReadsBack)
{
    const QStringList items{QStringLiteral("Run Date"), QString(), QStringLiteral("say \"hi\", then")};
    // Every item is quoted, even an empty one, inner quotes are doubled and items are joined by ",
    // ".
    EXPECT_EQ(QuotedList(items), QStringLiteral("\"Run Date\", \"\", \"say \"\"hi\"\", then\""));
    EXPECT_EQ(SplitCommaText(QuotedList(items)), items);
}

} // namespace
