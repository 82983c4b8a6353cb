/*
 * Tests a plate-data class through a test edition: reading eight-line plate text into rounded raw
 * texts, refusing wrongly sized input, loading from clipboard mime data and grid rows, fixed-point
 * comparisons, correlation and result checks, standard means and curve fitting, and block lookup
 * and ownership. Most tests use PlateDataTest, whose SetUp builds a fresh data object through
 * Create, so the edition's own set-up hook has already run. Parameterised suites take tables of
 * cases, and PrintTo gives each case its name in gtest output. Messages, inherited from the
 * fixture, holds the reports each test checks.
 */
#include "PlateTestSupport.h"

#include "KTCellBlockRectCombined.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TTextGrid.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using PlateTest::PlateFixture;
using PlateTest::TestPlateData;

namespace {

// Eight plate lines; row r holds the given first tokens, then "0.1" up to 12
// values in all, joined by TAB.
QStringList plateLines(const QStringList& firstRow = {})
{
    QStringList lines;
    for (int r = 0; r < 8; ++r) {
        // Only row 0 gets the caller's tokens, padded to 12; the loop never shortens a longer
        // list. Example: plateLines({"0.5","x"}) gives row 0 as "0.5", "x" and then ten "0.1"
        // tokens.
        QStringList tokens = r == 0 ? firstRow : QStringList();
        while (tokens.size() < 12)
            tokens.append(QStringLiteral("0.1"));
        lines.append(tokens.join(QLatin1Char('\t')));
    }
    return lines;
}

// Fixture that owns one data object per test, created after the base fixture's set-up.
class PlateDataTest : public PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        // Create is used instead of a plain constructor because, as the first test shows, it calls
        // the edition's DefaultEightStandards hook exactly once.
        data = TBronticaData::Create<TestPlateData>();
    }

    // Marks every raw text so that a change shows.
    void markRawData()
    {
        // Covers the whole raw matrix, not only the current extents, so rawDataUnchanged can see a
        // write to any cell.
        for (int c = 0; c < TBronticaData::kRawColumns; ++c)
            for (int r = 0; r < TBronticaData::kRawRows; ++r)
                data->SetRawData(c, r, QStringLiteral("old"));
    }
    // Counterpart of markRawData; returns false at the first cell that no longer reads "old".
    bool rawDataUnchanged() const
    {
        for (int c = 0; c < TBronticaData::kRawColumns; ++c)
            for (int r = 0; r < TBronticaData::kRawRows; ++r)
                if (data->RawData(c, r) != QStringLiteral("old"))
                    return false;
        return true;
    }

    std::unique_ptr<TestPlateData> data;
};

// ---- Set-up ----------------------------------------------------------------

class EightStandardEdition : public TestPlateData
{
public:
    // Edition whose hook asks for eight standards, used to show that Create honours an override.
    bool DefaultEightStandards() override { return true; }
};

// The default edition gets 4 standards per block, while the eight-standard edition gets 8 and
// curve type 1. The remaining checks pin the default layout and draw formats of the test edition.
TEST_F(PlateDataTest, CreateRunsTheEditionsOwnSetUp)
{
    EXPECT_EQ(data->EightStandardsCalls, 1);
    EXPECT_EQ(data->StdCount(), 4);
    EXPECT_EQ(data->StandardsPerBlock(), 4);

    const auto eight = TBronticaData::Create<EightStandardEdition>();
    EXPECT_EQ(eight->EightStandardsCalls, 1);
    EXPECT_EQ(eight->StdCount(), 8);
    EXPECT_EQ(eight->CurveType(), 1);
    EXPECT_EQ(eight->StandardsPerBlock(), 8);

    EXPECT_TRUE(data->OK());
    EXPECT_EQ(data->StandardReplicateBlocks(), 2);
    EXPECT_EQ(data->WellsPerSubjectBlock(), 4);
    EXPECT_EQ(data->MinimumColumns(), 1);
    EXPECT_EQ(data->LabelDrawFormat(), 4);
    EXPECT_EQ(data->ValueDrawFormat(), 0);
}

// ---- Plate text ------------------------------------------------------------

struct TokenCase
{
    const char* name;
    // Installed through SystemLocale before parsing, so it decides the decimal and group
    // separators.
    QLocale locale;
    QString token;
    // Expected text at RawData(1, 0), the well right after the fixed "0.5".
    QString stored;
};
// Gives gtest the case name for failure output instead of a byte dump of the struct.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class PlateTokenTest : public PlateDataTest, public ::testing::WithParamInterface<TokenCase>
{
};

// The token sits inside an otherwise valid plate, so every case must parse and leave no message.
TEST_P(PlateTokenTest, TokenIsStoredRoundedOrAsText)
{
    const TokenCase c = GetParam();
    SystemLocale::setOverride(c.locale);
    ASSERT_TRUE(data->ParseRawLines(plateLines({QStringLiteral("0.5"), c.token})));
    EXPECT_EQ(data->RawData(1, 0), c.stored);
    EXPECT_TRUE(Messages.isEmpty());
}

// A plain decimal number is rounded half up to three places and written with the locale's decimal
// sign, for example "2" becomes "2.000" and "1.5E-2" becomes "0.015". Empty and "n/s" become
// "N/S". Any other text, including nan, inf, hex, a value out of double range or too many digits,
// is kept as typed. "0.1245" becomes "0.125" because rounding goes by the written digits. In the
// comma locale a point is still read as a decimal sign, but grouped "1.234,5" stays text.
INSTANTIATE_TEST_SUITE_P(
    Tokens, PlateTokenTest,
    ::testing::Values(
        TokenCase{"HalfUpToThreeDecimals", PlateTest::PointLocale(), QStringLiteral("1.23456"), QStringLiteral("1.235")},
        TokenCase{"HalfUpOnTheDigits", PlateTest::PointLocale(), QStringLiteral("0.1245"), QStringLiteral("0.125")},
        TokenCase{"PaddedToThreeDecimals", PlateTest::PointLocale(), QStringLiteral("2"), QStringLiteral("2.000")},
        TokenCase{"Negative", PlateTest::PointLocale(), QStringLiteral("-0.0125"), QStringLiteral("-0.013")},
        TokenCase{"Exponent", PlateTest::PointLocale(), QStringLiteral("1.5E-2"), QStringLiteral("0.015")},
        TokenCase{"Blanks", PlateTest::PointLocale(), QStringLiteral(" 0.25 "), QStringLiteral("0.250")},
        TokenCase{"Empty", PlateTest::PointLocale(), QString(), QStringLiteral("N/S")},
        TokenCase{"NotSampled", PlateTest::PointLocale(), QStringLiteral("n/s"), QStringLiteral("N/S")},
        TokenCase{"OtherText", PlateTest::PointLocale(), QStringLiteral("OVER"), QStringLiteral("OVER")},
        TokenCase{"NotANumberWord", PlateTest::PointLocale(), QStringLiteral("nan"), QStringLiteral("nan")},
        TokenCase{"Infinity", PlateTest::PointLocale(), QStringLiteral("inf"), QStringLiteral("inf")},
        TokenCase{"Hex", PlateTest::PointLocale(), QStringLiteral("0x1F"), QStringLiteral("0x1F")},
        TokenCase{"TwoSeparators", PlateTest::PointLocale(), QStringLiteral("1.2.3"), QStringLiteral("1.2.3")},
        TokenCase{"TooLargeForADouble", PlateTest::PointLocale(), QStringLiteral("1e400"), QStringLiteral("1e400")},
        TokenCase{"TooLongToRound", PlateTest::PointLocale(), QStringLiteral("12345678901234567890.12345"),
                  QStringLiteral("12345678901234567890.12345")},
        TokenCase{"CommaLocaleComma", PlateTest::CommaLocale(), QStringLiteral("1,23456"), QStringLiteral("1,235")},
        TokenCase{"CommaLocalePoint", PlateTest::CommaLocale(), QStringLiteral("1.2345"), QStringLiteral("1,235")},
        TokenCase{"CommaLocaleGroups", PlateTest::CommaLocale(), QStringLiteral("1.234,5"), QStringLiteral("1.234,5")}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value has a fourth decimal that rounding drops. The extents become one more than the data
// each way: 13 columns for 12 wells and 9 rows for 8 lines.
TEST_F(PlateDataTest, FullPlateGivesThirteenColumnsAndNineRows)
{
    QStringList lines;
    for (int r = 0; r < 8; ++r) {
        QStringList tokens;
        for (int c = 0; c < 12; ++c)
            tokens.append(QString::number(r * 12 + c + 1) + QStringLiteral(".0004"));
        lines.append(tokens.join(QLatin1Char('\t')));
    }
    ASSERT_TRUE(data->ParseRawLines(lines));
    EXPECT_EQ(data->ColCount(), 13);
    EXPECT_EQ(data->RowCount(), 9);
    EXPECT_EQ(data->RawData(0, 0), QStringLiteral("1.000"));
    EXPECT_EQ(data->RawData(11, 7), QStringLiteral("96.000"));
    EXPECT_EQ(data->RawData(12, 7), QString());
    EXPECT_EQ(data->RawData(0, 8), QString());

    // The grid is shifted by one: raw cell (c, r) lands in grid cell (c+1, r+1), so (11, 7) shows
    // at (12, 8) and row 0 and column 0 stay empty.
    TTextGrid grid;
    data->CopyRawDataToGrid(grid);
    EXPECT_EQ(grid.ColCount(), 13);
    EXPECT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.Cell(1, 1), QStringLiteral("1.000"));
    EXPECT_EQ(grid.Cell(12, 8), QStringLiteral("96.000"));
    EXPECT_EQ(grid.Cell(0, 0), QString());
}

// ColCount follows the token count of the first line plus one, whatever the other lines hold. With
// a point locale the comma splits "0.5,0.6" into two wells, giving 3 tokens and ColCount 4. With a
// comma locale the comma is a decimal sign, so "0.5,0.6" stays text, giving 2 tokens and ColCount
// 3.
TEST_F(PlateDataTest, CommasSeparateValuesOnlyWhereTheyAreNotDecimals)
{
    QStringList lines = plateLines();
    lines[0] = QStringLiteral("0.5,0.6\t0.7");
    ASSERT_TRUE(data->ParseRawLines(lines));
    EXPECT_EQ(data->RawData(1, 0), QStringLiteral("0.600"));
    EXPECT_EQ(data->ColCount(), 4);

    SystemLocale::setOverride(PlateTest::CommaLocale());
    ASSERT_TRUE(data->ParseRawLines(lines));
    EXPECT_EQ(data->RawData(0, 0), QStringLiteral("0.5,0.6"));
    EXPECT_EQ(data->RawData(1, 0), QStringLiteral("0,700"));
    EXPECT_EQ(data->ColCount(), 3);
}

// The empty token between two TABs becomes "N/S" and keeps its column, so later wells do not shift
// left.
TEST_F(PlateDataTest, AdjacentTabsGiveANotSampledToken)
{
    QStringList lines = plateLines();
    lines[3] = QStringLiteral("0.1\t\t0.2");
    ASSERT_TRUE(data->ParseRawLines(lines));
    EXPECT_EQ(data->RawData(0, 3), QStringLiteral("0.100"));
    EXPECT_EQ(data->RawData(1, 3), QStringLiteral("N/S"));
    EXPECT_EQ(data->RawData(2, 3), QStringLiteral("0.200"));
}

struct RefusedCase
{
    const char* name;
    // Number of plate lines to build; every line except the last holds two tokens.
    int lineCount;
    int tokensInLastLine;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedPlateTest : public PlateDataTest, public ::testing::WithParamInterface<RefusedCase>
{
};

// Each case must fail with exactly one message, clear OK, and leave both the raw matrix and
// ColCount as they were. Size is therefore checked before anything is written.
TEST_P(RefusedPlateTest, RefusedWithBadArraySizeAndNothingChanged)
{
    const RefusedCase c = GetParam();
    QStringList lines;
    for (int r = 0; r < c.lineCount; ++r)
        lines.append(QStringLiteral("0.1\t0.2"));
    // NoLines has no last line to replace.
    if (!lines.isEmpty())
        lines.last() = QStringList(c.tokensInLastLine, QStringLiteral("0.3")).join(QLatin1Char('\t'));
    markRawData();
    // A ColCount other than the one a parse would give shows whether the refused parse touched the
    // extents.
    data->SetColCount(5);
    EXPECT_FALSE(data->ParseRawLines(lines));
    EXPECT_FALSE(data->OK());
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Bad array size.")});
    EXPECT_TRUE(rawDataUnchanged());
    EXPECT_EQ(data->ColCount(), 5);
}

// Seven, nine or no lines are refused, as is a line of 14 tokens; 13 tokens is accepted, as the
// next test shows.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedPlateTest,
                         ::testing::Values(RefusedCase{"SevenLines", 7, 12}, RefusedCase{"NineLines", 9, 12},
                                           RefusedCase{"NoLines", 0, 0},
                                           RefusedCase{"FourteenTokens", 8, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlateDataTest, ThirteenTokensFitButExceedTheGridExtents)
{
    QStringList lines = plateLines();
    // The trailing TAB adds an empty 13th token, stored as "N/S", so ColCount becomes 14.
    lines[0] += QLatin1Char('\t'); // 12 values and a trailing TAB
    ASSERT_TRUE(data->ParseRawLines(lines));
    EXPECT_EQ(data->ColCount(), 14);
    EXPECT_EQ(data->RawData(12, 0), QStringLiteral("N/S"));
    EXPECT_FALSE(data->HasValidExtents());
    TTextGrid grid;
    // try/catch is used instead of EXPECT_THROW so the exception's message can be checked as well.
    try {
        data->CopyRawDataToGrid(grid);
        FAIL() << "no exception";
    } catch (const TCustomInvalidExtentsException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid Extents"));
    }
}

// ---- Clipboard and drop ----------------------------------------------------

TEST_F(PlateDataTest, ClipboardTextIsReadLineByLine)
{
    QMimeData mime;
    // CRLF line ends with one after the last line: that final break adds no ninth line, and the
    // fourth decimal is rounded away.
    mime.setText(plateLines({QStringLiteral("0.5004")}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_TRUE(data->LoadFromClipboardData(&mime));
    EXPECT_TRUE(data->OK());
    EXPECT_EQ(data->RawData(0, 0), QStringLiteral("0.500"));
    EXPECT_EQ(data->ColCount(), 13);

    // An empty line after the eighth is a ninth line.
    mime.setText(plateLines().join(QLatin1Char('\n')) + QStringLiteral("\n\n"));
    EXPECT_FALSE(data->LoadFromClipboardData(&mime));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Bad array size.")});
    // The paste clears the old plate first.
    EXPECT_EQ(data->RawData(0, 0), QString());
}

// Non-text mime data and a null pointer each add their own message, in call order, and leave OK
// false.
TEST_F(PlateDataTest, ClipboardWithoutTextOrWithoutDataIsRefused)
{
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    EXPECT_FALSE(data->LoadFromClipboardData(&picture));
    EXPECT_FALSE(data->LoadFromClipboardData(nullptr));
    EXPECT_EQ(Messages, (QStringList{QStringLiteral("Invalid data on Clipboard. Data not pasted."),
                                     QStringLiteral("dataObj = nil")}));
    EXPECT_FALSE(data->OK());
}

// Each grid cell is one well text, usually ending in a TAB as copied cells do. The TAB is
// stripped, and a cell holding only a TAB becomes "N/S". The grid is indexed [row][column] while
// RawData takes (column, row), so grid[2][3] is RawData(3, 2).
TEST_F(PlateDataTest, GridDataRowsBecomeLines)
{
    TStringGridData grid;
    for (int r = 0; r < 8; ++r) {
        QStringList row;
        for (int c = 0; c < 12; ++c)
            row.append(c < 11 ? QStringLiteral("0.25\t") : QStringLiteral("0.75"));
        grid.append(row);
    }
    grid[2][3] = QStringLiteral("\t"); // an empty well
    grid[4][5] = QStringLiteral("over\t");
    grid[4][11] = QStringLiteral("high");
    // A cell is one well: its comma separates nothing, whatever the regional format.
    grid[6][2] = QStringLiteral("1,234,5\t");
    EXPECT_TRUE(data->LoadFromStringGridData(grid));
    EXPECT_EQ(data->ColCount(), 13);
    EXPECT_EQ(data->RawData(2, 6), QStringLiteral("1,234,5"));
    EXPECT_EQ(data->RawData(3, 6), QStringLiteral("0.250"));
    EXPECT_EQ(data->RawData(11, 7), QStringLiteral("0.750"));
    EXPECT_EQ(data->RawData(3, 2), QStringLiteral("N/S"));
    // Texts come back without blanks added around them.
    EXPECT_EQ(data->RawData(5, 4), QStringLiteral("over"));
    EXPECT_EQ(data->RawData(11, 4), QStringLiteral("high"));
    // Seven rows are refused like seven text lines.
    grid.removeLast();
    EXPECT_FALSE(data->LoadFromStringGridData(grid));
    EXPECT_FALSE(data->OK());
}

// ClearCells empties the texts and sets both extents to 0. With extents far beyond the matrix it
// must still empty only cells inside it. ClearRawData also empties every cell and leaves OK true.
TEST_F(PlateDataTest, ClearingEmptiesTheTexts)
{
    ASSERT_TRUE(data->ParseRawLines(plateLines()));
    data->ClearCells();
    EXPECT_EQ(data->RawData(11, 7), QString());
    EXPECT_EQ(data->ColCount(), 0);
    EXPECT_EQ(data->RowCount(), 0);
    markRawData();
    data->SetColCount(50); // invalid extents never reach outside the matrix
    data->SetRowCount(50);
    data->ClearCells();
    EXPECT_EQ(data->RawData(12, 8), QString());
    markRawData();
    data->ClearRawData();
    EXPECT_EQ(data->RawData(12, 8), QString());
    EXPECT_TRUE(data->OK());
}

// The text "x" does not count as negative. The search stays inside the extents, which include one
// extra row and column, so RowCount 9 covers raw rows 0 to 7 and RowCount 8 leaves row 7 out.
TEST_F(PlateDataTest, NegativeRawValuesAreFoundInsideTheExtents)
{
    ASSERT_TRUE(data->ParseRawLines(plateLines({QStringLiteral("0.5"), QStringLiteral("x")})));
    EXPECT_FALSE(data->HasNegativeRawValue());
    data->SetRawData(11, 7, QStringLiteral("-0.001"));
    EXPECT_TRUE(data->HasNegativeRawValue());
    data->SetRowCount(8); // row 7 is outside now
    EXPECT_FALSE(data->HasNegativeRawValue());
}

// ---- Fixed-point comparisons ----------------------------------------------

struct CompareCase
{
    const char* name;
    // Integer limit compared against FixedPoint(value, scale).
    int limit;
    int scale;
    double value;
    // greater means limit > scaled value and less means limit < scaled value. Example: 600 against
    // 0.598 x 1000 = 598 is greater.
    bool greater, less, greaterOrEqual, lessOrEqual;
};
void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }

class FixedPointTest : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(FixedPointTest, LimitIsComparedWithTheRoundedScaledValue)
{
    const CompareCase c = GetParam();
    EXPECT_EQ(TBronticaData::IsGreater(c.limit, c.scale, c.value), c.greater);
    EXPECT_EQ(TBronticaData::IsLess(c.limit, c.scale, c.value), c.less);
    EXPECT_EQ(TBronticaData::IsGreaterOrEqual(c.limit, c.scale, c.value), c.greaterOrEqual);
    EXPECT_EQ(TBronticaData::IsLessOrEqual(c.limit, c.scale, c.value), c.lessOrEqual);
    // The "Not" forms are not plain negations: for NaN every plain comparison is false, and so are
    // both of these.
    EXPECT_EQ(TBronticaData::IsNotGreaterOrEqual(c.limit, c.scale, c.value), !c.greaterOrEqual && c.less);
    EXPECT_EQ(TBronticaData::IsNotGreater(c.limit, c.scale, c.value), !c.greater && c.lessOrEqual);
}

// Huge shows the comparison holds even when value x scale is far outside the int range. NaN
// compares false every way, though FixedPoint maps it to 0, so a limit of 0 still does not count
// as equal.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedPointTest,
    ::testing::Values(
        // 0.125 x 100 = 12.5 rounds to the even 12; 0.375 x 100 = 37.5 to 38.
        CompareCase{"TieDownToEven", 12, 100, 0.125, false, false, true, true},
        CompareCase{"TieUpToEven", 37, 100, 0.375, false, true, false, true},
        CompareCase{"StandardOneAtLimit", 600, 1000, 0.600, false, false, true, true},
        CompareCase{"StandardOneBelowLimit", 600, 1000, 0.598, true, false, true, false},
        CompareCase{"NegativeTie", -12, 100, -0.125, false, false, true, true},
        CompareCase{"Huge", 100, 100, 1e300, false, true, false, true},
        CompareCase{"NotANumber", 0, 100, std::nan(""), false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedPointValueTest, RoundsHalfToEven)
{
    // Ties go to the even integer, also for negatives: -2.5 becomes -2, and NaN becomes 0.
    EXPECT_EQ(TBronticaData::FixedPoint(0.125, 100), 12);
    EXPECT_EQ(TBronticaData::FixedPoint(0.375, 100), 38);
    EXPECT_EQ(TBronticaData::FixedPoint(-2.5, 1), -2);
    EXPECT_EQ(TBronticaData::FixedPoint(std::nan(""), 100), 0);
}

// ---- Correlation and result values ----------------------------------------

struct CorrelationCase
{
    const char* name;
    double r;
    bool accepted;
};
void PrintTo(const CorrelationCase& c, std::ostream* os) { *os << c.name; }

class CorrelationTest : public PlateDataTest, public ::testing::WithParamInterface<CorrelationCase>
{
};

// r is taken to two decimals and must reach 0.98. Example: 0.975 counts as 0.98 and passes, while
// 0.9749999 counts as 0.97 and fails. The sign is kept, so -1.0 fails, and NaN fails.
TEST_P(CorrelationTest, AcceptedWhenTwoDecimalsGiveAtLeast098)
{
    EXPECT_EQ(data->CorrelationOk(GetParam().r), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Values, CorrelationTest,
                         ::testing::Values(CorrelationCase{"R0975", 0.975, true}, CorrelationCase{"R0976", 0.976, true},
                                           CorrelationCase{"R0974", 0.974, false},
                                           CorrelationCase{"R09749999", 0.9749999, false},
                                           CorrelationCase{"One", 1.0, true},
                                           CorrelationCase{"NegativeOne", -1.0, false},
                                           CorrelationCase{"NotANumber", std::nan(""), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value whose magnitude exceeds 100000 becomes "ERR" and clears ok. Exactly 100000 of either
// sign, and non-numeric text such as "N/A", come back unchanged.
TEST_F(PlateDataTest, ResultValuesAboveOneHundredThousandBecomeErr)
{
    bool ok = true;
    EXPECT_EQ(data->FormatResultValue(QStringLiteral("100000"), ok), QStringLiteral("100000"));
    EXPECT_EQ(data->FormatResultValue(QStringLiteral("-100000.00"), ok), QStringLiteral("-100000.00"));
    EXPECT_EQ(data->FormatResultValue(QStringLiteral("N/A"), ok), QStringLiteral("N/A"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(data->FormatResultValue(QStringLiteral("100000.01"), ok), QStringLiteral("ERR"));
    EXPECT_FALSE(ok);
    // Reset so that the second "ERR" is shown to clear ok on its own.
    ok = true;
    EXPECT_EQ(data->FormatResultValue(QStringLiteral("-123456.00"), ok), QStringLiteral("ERR"));
    EXPECT_FALSE(ok);
}

TEST_F(PlateDataTest, StarredPositiveIsUpperCase)
{
    EXPECT_EQ(data->StarredPositiveText(), QStringLiteral("POSITIVE*"));
}

// ---- Standards ----------------------------------------------------------------

// A standard block of the given wells (status from the text as read).
KTCellBlockBase* addStandard(TBronticaData& data, const QStringList& texts)
{
    auto block = std::make_unique<KTCellBlockRectCombined>();
    block->SetName(QStringLiteral("Std"), true);
    block->SetValueCount(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        // Count is read before Add, so the first block lands in column 6 and the second in column
        // 7.
        block->AddPoint({6 + data.Standards().Count(), i + 1});
        block->SetValueFromText(i, texts.at(i));
    }
    KTCellBlockBase* raw = block.get();
    data.Standards().Add(std::move(block));
    return raw;
}

struct MeanCase
{
    const char* name;
    // One text per standard block; the mean always uses well 0.
    QStringList wells; // well 0 of each standard block
    bool ok;
    double mean;
    double sd;
};
void PrintTo(const MeanCase& c, std::ostream* os) { *os << c.name; }

class StandardMeanTest : public PlateDataTest, public ::testing::WithParamInterface<MeanCase>
{
};

// The result is the mean and the sample (n-1) deviation of well 0 across blocks. TwoValues: mean
// 1.5, sd = sqrt((0.25 + 0.25) / 1) = sqrt(0.5). "x" is counted as 4.0 (values 4 and 2 give mean
// 3, sd sqrt(2)) but makes the result false. "N/S" is left out but still makes it false.
TEST_P(StandardMeanTest, MeanAndSampleDeviationOfTheCollectedValues)
{
    const MeanCase c = GetParam();
    for (const QString& text : c.wells)
        addStandard(*data, {text});
    // Starts at -1 so the test proves both outputs are written even when the call fails.
    double mean = -1.0;
    double sd = -1.0;
    EXPECT_EQ(data->StandardMeanSD(0, data->Standards(), mean, sd), c.ok);
    EXPECT_DOUBLE_EQ(mean, c.mean);
    EXPECT_DOUBLE_EQ(sd, c.sd);
}

INSTANTIATE_TEST_SUITE_P(
    Wells, StandardMeanTest,
    ::testing::Values(MeanCase{"TwoValues", {QStringLiteral("1.0"), QStringLiteral("2.0")}, true, 1.5, std::sqrt(0.5)},
                      MeanCase{"OneValue", {QStringLiteral("0.8")}, true, 0.8, 0.0},
                      MeanCase{"NotANumberCountsAsFour", {QStringLiteral("x"), QStringLiteral("2.0")}, false, 3.0,
                               std::sqrt(2.0)},
                      MeanCase{"NotSampledIsLeftOut", {QStringLiteral("N/S"), QStringLiteral("2.0")}, false, 2.0, 0.0},
                      MeanCase{"NothingCollected", {QStringLiteral("N/S"), QStringLiteral("N/S")}, false, 0.0, 0.0},
                      MeanCase{"NoStandards", {}, false, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 1 skips the first block, which has only one well, leaving 0.5 alone. Index 2 or -1 matches
// no block, which gives false.
TEST_F(PlateDataTest, BlocksWithoutTheWellAreSkipped)
{
    addStandard(*data, {QStringLiteral("1.0")});
    addStandard(*data, {QStringLiteral("3.0"), QStringLiteral("0.5")});
    double mean = 0;
    double sd = 0;
    EXPECT_TRUE(data->StandardMeanSD(1, data->Standards(), mean, sd));
    EXPECT_EQ(mean, 0.5);
    EXPECT_FALSE(data->StandardMeanSD(2, data->Standards(), mean, sd));
    EXPECT_FALSE(data->StandardMeanSD(-1, data->Standards(), mean, sd));
}

// Stands in for a chart series and only records the points and colours it receives.
class RecordingSeries : public TPointSeries
{
public:
    void Clear() override { points.clear(); }
    void AddXY(double x, double y, const QString&, TColor colour) override
    {
        points.append(QPointF(x, y));
        colours.append(colour);
    }
    QList<QPointF> points;
    QList<TColor> colours;
};

// The table is indexed [column][row]: row n is standard n, column 1 holds the mean, column 2 the
// CV and column 3 PASS or FAIL. Identical replicates give a CV of "0.0". Four standards are read,
// but only three points reach the series and the regression. One successful fit runs the subject
// calculation once.
TEST_F(PlateDataTest, FitFillsTheStandardsTableAndRunsTheSubjects)
{
    // OD = concentration / 2: a straight ln-ln line through three points.
    addStandard(*data, {QStringLiteral("2.0"), QStringLiteral("0.5"), QStringLiteral("0.125"), QStringLiteral("0.05")});
    addStandard(*data, {QStringLiteral("2.0"), QStringLiteral("0.5"), QStringLiteral("0.125"), QStringLiteral("0.05")});
    RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table; // enlarged to 4 columns and 5 rows
    EXPECT_TRUE(data->FitStandardCurve(series, regression, table));
    ASSERT_EQ(table.size(), 4);
    ASSERT_EQ(table[1].size(), 5);
    EXPECT_EQ(table[1][1], QStringLiteral("2.000"));
    EXPECT_EQ(table[2][1], QStringLiteral("0.0"));
    EXPECT_EQ(table[3][1], QStringLiteral("PASS"));
    EXPECT_EQ(table[1][4], QStringLiteral("0.050"));
    EXPECT_EQ(table[2][4], QStringLiteral("N/A")); // low standards show no CV here
    EXPECT_EQ(series.points.size(), 3);
    EXPECT_EQ(series.colours.front(), TColor(0xFF0000));
    EXPECT_EQ(regression.Count(), 3);
    EXPECT_NEAR(regression.Slope(), 1.0, 1e-12);
    EXPECT_EQ(data->SubjectCalculations, 1);
}

TEST_F(PlateDataTest, ANotSampledStandardWellFailsThatStandard)
{
    // The "N/S" well is in standard 2 of the first block.
    addStandard(*data, {QStringLiteral("2.0"), QStringLiteral("N/S"), QStringLiteral("0.125"), QStringLiteral("0.05")});
    addStandard(*data, {QStringLiteral("2.0"), QStringLiteral("0.5"), QStringLiteral("0.125"), QStringLiteral("0.05")});
    RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
    // The fit fails, but only standard 2 gets N/A and FAIL; standard 1 still passes, and the
    // subjects are still calculated.
    EXPECT_FALSE(data->FitStandardCurve(series, regression, table));
    EXPECT_EQ(table[1][2], QStringLiteral("N/A"));
    EXPECT_EQ(table[3][2], QStringLiteral("FAIL"));
    EXPECT_EQ(table[3][1], QStringLiteral("PASS"));
    EXPECT_EQ(data->SubjectCalculations, 1);
}

// Even with no blocks, the table is filled for all four standards and nothing is plotted.
TEST_F(PlateDataTest, WithoutStandardsEveryStandardFails)
{
    RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
    EXPECT_FALSE(data->FitStandardCurve(series, regression, table));
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(table[1][row], QStringLiteral("N/A"));
        EXPECT_EQ(table[3][row], QStringLiteral("FAIL"));
    }
    EXPECT_EQ(table[2][1], QStringLiteral("N/A")); // no CV of a mean of 0
    EXPECT_TRUE(series.points.isEmpty());
}

// ---- Blocks of the data object --------------------------------------------

TEST_F(PlateDataTest, BlocksAreFoundStandardsFirstAndLoadedFromTheGrid)
{
    // A standard and a sample share the well (6, 1). FindBlockAt searches Standards first, so the
    // standard wins. MaxUsedCol is the highest column of any point, here 9.
    auto standard = std::make_unique<KTCellBlockRectCombined>();
    standard->SetName(QStringLiteral("Std 1"), true);
    standard->AddPoint({6, 1});
    KTCellBlockBase* std1 = standard.get();
    data->Standards().Add(std::move(standard));
    auto subject = std::make_unique<KTCellBlockRectCombined>();
    subject->AddPoint({6, 1}); // overlapping on purpose
    subject->AddPoint({9, 8});
    KTCellBlockBase* id1 = subject.get();
    data->Samples().Add(std::move(subject));

    EXPECT_EQ(data->FindBlockAt({6, 1}), std1);
    EXPECT_EQ(data->FindBlockAt({9, 8}), id1);
    EXPECT_EQ(data->FindBlockAt({1, 1}), nullptr);
    EXPECT_EQ(data->MaxUsedCol(), 9);
    EXPECT_TRUE(data->HasSamples());

    // The grid covers columns 0 to 12 and rows 0 to 8. Each block takes the grid text at each of
    // its points, so the sample's second point (9, 8) fills its value 1.
    TTextGrid grid(13, 9);
    grid.SetCell(6, 1, QStringLiteral("1.5"));
    grid.SetCell(9, 8, QStringLiteral("0.25"));
    data->LoadAllBlockValues(grid);
    EXPECT_EQ(std1->GetValue(0), 1.5);
    EXPECT_EQ(id1->GetValue(1), 0.25);

    // After freeing, MaxUsedCol reports -1 for "no block" and HasSamples turns false.
    data->FreeAllBlocks();
    EXPECT_EQ(data->MaxUsedCol(), -1);
    EXPECT_FALSE(data->HasSamples());
}

// The default layout needs one column (MinimumColumns). ColCount 13 is enough, and ColCount 1 is
// not.
TEST_F(PlateDataTest, EnoughColumnsForTheDefaultLayout)
{
    ASSERT_TRUE(data->ParseRawLines(plateLines()));
    EXPECT_TRUE(data->HasEnoughCols()); // 12 plate columns, 1 needed
    data->SetColCount(1);
    EXPECT_FALSE(data->HasEnoughCols());
}

// The edition's own standard is freed as soon as it refers to the other object. A pointer it later
// adds stays owned by that object: the edition's FreeAllBlocks leaves the owner's count at 1. When
// the owner frees its blocks, the edition's list is emptied too, so it keeps no pointer to a freed
// block.
TEST_F(PlateDataTest, AnEditionCanReferToTheBlocksOfAnotherDataObject)
{
    const auto edition = TBronticaData::Create<TestPlateData>();
    addStandard(*edition, {QStringLiteral("1")}); // freed when it starts referring
    edition->ReferToBlocksOf(*data);
    EXPECT_TRUE(edition->Standards().IsEmpty());
    KTCellBlockBase* standard = addStandard(*data, {QStringLiteral("1")});
    edition->Standards().Add(standard);
    EXPECT_EQ(edition->FindBlockAt({6, 1}), standard);
    edition->FreeAllBlocks(); // frees nothing of the owner's
    EXPECT_EQ(data->Standards().Count(), 1);
    edition->Standards().Add(standard);
    data->FreeAllBlocks();
    EXPECT_TRUE(edition->Standards().IsEmpty());
}

// Applying a layout from a file throws EInternalError while no reader is installed. With a reader
// returning 3, the column list becomes the indices "0" to "2".
TEST_F(PlateDataTest, LayoutFromFileNeedsAReader)
{
    TBlockLayout layout;
    QStringList columns;
    QStringList rows;
    EXPECT_THROW(data->ApplyLayout(true, QStringLiteral("x.fmt"), layout, columns, rows), EInternalError);
    // The reader is set on the class, not on the object, so it is reset to nullptr at the end to
    // keep it out of other tests.
    TBronticaData::SetLayoutFileReader([](const QString&, TBlockLayout&, QStringList&, QStringList&) { return 3; });
    data->ApplyLayout(true, QStringLiteral("x.fmt"), layout, columns, rows);
    EXPECT_EQ(columns, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    TBronticaData::SetLayoutFileReader(nullptr);
}

} // namespace
