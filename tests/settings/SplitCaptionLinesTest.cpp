// Column headings broken into centred lines.
#include "SplitCaptionLines.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct HeadingCase
{
    const char* name;
    QString heading;
    QStringList lines;
};

void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitCaptionLinesTest : public ::testing::TestWithParam<HeadingCase>
{
};

TEST_P(SplitCaptionLinesTest, GivesTheHeadingsLines)
{
    EXPECT_EQ(SplitCaptionLines(GetParam().heading), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, SplitCaptionLinesTest,
    ::testing::Values(
        HeadingCase{"OneWord", "Mean", {"Mean"}},
        // The one-character first piece goes onto the second.
        HeadingCase{"PercentCV", "% CV", {"% CV"}},
        // The hyphen stays at the end of its line; the last line is centred
        // on the longest piece before it: (8 - 3) / 2 - 0.1 = 2.4, 2 blanks.
        HeadingCase{"Hyphenated", "Mitogen-Nil", {"Mitogen-", "  Nil"}},
        HeadingCase{"HyphenatedShort", "TB1-Nil", {"TB1-", "Nil"}},
        // A first piece of three ending with its hyphen is joined.
        HeadingCase{"ShortHyphenatedFirstPiece", "TB-Nil", {"TB- Nil"}},
        // (5 - 3) / 2 - 0.1 = 0.9 rounds to 1 blank.
        HeadingCase{"ThreeWords", "TB1 minus Nil", {" TB1", "minus", " Nil"}},
        // After a join the line that moved into the joined line's place is
        // not looked at: "d" stays, "e" joins it.
        HeadingCase{"OneCharacterPieces", "a b c d e", {"a b c", "d e"}},
        HeadingCase{"OneCharacterPiecesEven", "a b c d", {"a b c", "d"}},
        // An empty piece is not taken: the next piece starts on its blank.
        HeadingCase{"DoubleBlank", "QC  Result", {"QC", " Result"}},
        HeadingCase{"Empty", "", {""}}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

}
