/*
 * Checks the string helpers: one-based search positions with 0 for no match, clamped one-based
 * copying, and splitting that keeps a trailing empty piece. It also covers name and value parts of
 * "name=value" text, trimming of Unicode blanks and controls, and reading values from "[section]"
 * blocks in a list of lines.
 */
#include "WideStringTools.h"

#include <gtest/gtest.h>

namespace {
TEST(WideStringTools, PositionsAreOneBasedAndZeroWhenAbsent)
{
    EXPECT_EQ(WidePos(QStringLiteral("b"), QStringLiteral("abc")), 2);
    EXPECT_EQ(WidePos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    // A text no longer than the pattern never matches, even when equal.
    EXPECT_EQ(WidePos(QStringLiteral("abc"), QStringLiteral("abc")), 0);
    // The search starts at the given position, so from 2 the first 'a' is skipped and the one at 4
    // is found. A start past the end finds nothing.
    EXPECT_EQ(WidePosFrom(QStringLiteral("a"), QStringLiteral("abca"), 2), 4);
    EXPECT_EQ(WidePosFrom(QStringLiteral("a"), QStringLiteral("abca"), 9), 0);
    // Gives the position of the first digit, not of the sign: '1' is the third character.
    EXPECT_EQ(FirstDigitPos(QStringLiteral("-x12")), 3);
    EXPECT_EQ(FirstDigitPos(QString()), 0);
}

TEST(WideStringTools, CopyClampsItsArguments)
{
    // Starts are one-based, and a start below 1 reads as 1. So (5, 9) of "abcdef" begins at 'e'
    // and the count is cut at the end. A negative count or a start past the end gives an empty
    // text.
    EXPECT_EQ(WideCopy(QStringLiteral("abcdef"), 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(WideCopy(QStringLiteral("abcdef"), 5, 9), QStringLiteral("ef"));
    EXPECT_EQ(WideCopy(QStringLiteral("abcdef"), 3, -1), QString());
    EXPECT_EQ(WideCopy(QStringLiteral("abc"), 7, 1), QString());
}

TEST(WideStringTools, SplitKeepsTheLastPiece)
{
    EXPECT_EQ(WideSplit(QStringLiteral("a;b;"), QStringLiteral(";")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString()}));
    EXPECT_EQ(WideRemoveChar(QStringLiteral("a;b;c"), QLatin1Char(';')), QStringLiteral("abc"));
    // Only the first '=' separates name from value; a text without '=' has an empty value.
    EXPECT_EQ(NamePart(QStringLiteral("k=v=w")), QStringLiteral("k"));
    EXPECT_EQ(ValuePart(QStringLiteral("k=v=w")), QStringLiteral("v=w"));
    EXPECT_EQ(ValuePart(QStringLiteral("kv")), QString());
}

TEST(WideStringTools, TrimRemovesUnicodeBlanksAndControls)
{
    EXPECT_EQ(WideTrim(QStringLiteral(" \t \t")), QString());
    // A leading no-break space, a trailing ideographic space and a bell character all go, while
    // the inner blank stays.
    EXPECT_EQ(WideTrim(QString(QChar(160)) + QStringLiteral("x y") + QChar(12288) + QChar(7)), QStringLiteral("x y"));
    QString text = QStringLiteral("\r\nabc\x85");
    WideTrimInPlace(text);
    EXPECT_EQ(text, QStringLiteral("abc"));
}

TEST(WideStringTools, SectionReaderFindsTheKeyInItsOwnSection)
{
    const QStringList lines = {QStringLiteral("[A]"), QStringLiteral("Key=1"), QString(), QStringLiteral("[B]"),
                               QStringLiteral("Key=2"), QStringLiteral("Other=x=y")};
    EXPECT_EQ(ReadSectionValue(lines, QStringLiteral("B"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("2"));
    EXPECT_EQ(ReadSectionValue(lines, QStringLiteral("B"), QStringLiteral("Other"), QString()),
              QStringLiteral("x=y"));
    EXPECT_EQ(ReadSectionValue(lines, QStringLiteral("A"), QStringLiteral("Other"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(ReadSectionValue(lines, QStringLiteral("C"), QStringLiteral("Key"), QStringLiteral("d")),
              QStringLiteral("d"));
    // Indices are zero-based. The section starting at 1, after "[A]", ends at 3, the index of
    // "[B]". The last section ends at the list size, 6.
    EXPECT_EQ(FindSectionEnd(1, lines), 3);
    EXPECT_EQ(FindSectionEnd(4, lines), 6);
    EXPECT_EQ(CopySectionLines(1, 2, lines), (QStringList{QStringLiteral("Key=1"), QString()}));
}
}
