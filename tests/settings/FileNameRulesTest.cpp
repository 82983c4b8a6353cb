/*
 * Checks that IsValidFileName accepts ordinary names, including accented and Greek letters. It
 * refuses each of the forbidden characters and control characters such as tab, line breaks, DEL
 * and U+0085. StripInvalidFileNameChars drops the same kinds of character, and
 * InvalidFileNameCharsText lists the forbidden set separated by spaces.
 */
#include "FileNameRules.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNameRules, TheNineCharactersAndControlCharactersAreRefused)
{
    for (const QString& name : {QStringLiteral("R1"), QStringLiteral("Ann-Marie O'Neil"), QStringLiteral(u"K\u00E9 2024.03"),
                                QStringLiteral(u"\u0394\u03B9\u03B1")})
        EXPECT_TRUE(IsValidFileName(name)) << name.toStdString();
    // Each forbidden character sits between two letters, so it alone can be the reason the name is
    // refused.
    for (const QChar c : InvalidFileNameChars())
        EXPECT_FALSE(IsValidFileName(QStringLiteral("a") + c + QStringLiteral("b"))) << QString(c).toStdString();
    // A line break pasted with a spreadsheet cell, and its kind.
    for (const QString& name : {QStringLiteral("Ann\n"), QStringLiteral("Ann\r\n"), QStringLiteral("R\t1"),
                                QStringLiteral("R\x01" "1"), QStringLiteral("R\x7F"), QStringLiteral(u"R\u0085")})
        EXPECT_FALSE(IsValidFileName(name)) << name.toStdString();
}

TEST(FileNameRules, StripAndText)
{
    EXPECT_EQ(StripInvalidFileNameChars(QStringLiteral("a?b*c")), QStringLiteral("abc"));
    // The line break, the tab and the angle brackets all go, so a name pasted from a spreadsheet
    // cell comes out as "AnnSmith1".
    EXPECT_EQ(StripInvalidFileNameChars(QStringLiteral("Ann\r\nSmith\t<1>")), QStringLiteral("AnnSmith1"));
    EXPECT_EQ(InvalidFileNameCharsText(), QStringLiteral("\\ / : * ? \" < > |"));
}

}
