/*
 * Tests TSystemInfo, which keeps the run header as "Label=value" lines and a fixed-width, quoted
 * copy of the raw data grid. The fixture's Grid helper builds a TTextGrid from row lists. Fill is
 * tested under a comma locale, producing the header and the raw grid. GetRunDetails parses the
 * header back, and SetValue must overwrite an existing line rather than add one.
 */
#include "TSystemInfo.h"

#include "RunFileTestSupport.h"

namespace {

using namespace RunFileTest;

class SystemInfoTest : public PlateTest::PlateFixture
{
protected:
    // The width comes from the first row and the height from the row count, so rows must not be
    // empty. SetCell takes the column first, then the row.
    static TTextGrid Grid(const QList<QStringList>& rows)
    {
        TTextGrid grid(static_cast<int>(rows.first().size()), static_cast<int>(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                grid.SetCell(c, r, rows[r][c]);
        }
        return grid;
    }
};

// The fourteen fixed keys, in order; a fresh object has no header lines and no raw grid.
TEST_F(SystemInfoTest, LabelsAreTheCataloguesAndTheFixedKeys)
{
    const TSystemInfo info;
    EXPECT_EQ(QStringList(info.Labels.begin(), info.Labels.end()),
              (QStringList{QStringLiteral("Run Date"), QStringLiteral("Run Number"), QStringLiteral("Kit Batch Number"),
                           QStringLiteral("Operator"), QStringLiteral("Intercept"), QStringLiteral("Slope"),
                           QStringLiteral("Correlation Coefficient"), QStringLiteral("Std Count"),
                           QStringLiteral("Std Size"), QStringLiteral("Raw Data Rows"), QStringLiteral("Raw Data Cols"),
                           QStringLiteral("Result Row Count"), QStringLiteral("Result Col Count"),
                           QStringLiteral("IdPrefix")}));
    EXPECT_TRUE(info.Header.isEmpty());
    EXPECT_TRUE(info.RawGrid.isEmpty());
}

TEST_F(SystemInfoTest, FillTakesTheWindowsValuesAndGivesThemBack)
{
    SystemLocale::setOverride(PlateTest::CommaLocale());
    auto data = TBronticaData::Create<FileTestData>();
    AddStandard(*data, QStringLiteral("Std 1"), 1);
    AddStandard(*data, QStringLiteral("Std 2"), 2);
    SetSampleNamePrefix(QStringLiteral("Pat"));
    const TRunDetails details{QDate(2024, 3, 5), QStringLiteral("R1"), QStringLiteral("K7"), QStringLiteral("Ann")};
    const TTextGrid raw = Grid({{QString(), QStringLiteral("1")}, {QStringLiteral("A"), QStringLiteral("0,125")}});
    // The constructor takes columns, then rows, which the header reports as Result Col Count=4 and
    // Result Row Count=3.
    const TTextGrid results(4, 3);

    TSystemInfo info;
    // The three numbers fill Intercept, Slope and Correlation in that order and are written with
    // seven decimals and a point, even under the comma locale: -1.23456789 becomes -1.2345679. Std
    // Count=2 reflects the two added standards. The final string becomes a fifteenth line after
    // the fourteen labels.
    info.Fill(data.get(), details, {-1.23456789, 1.5, 123.456789012}, raw, results, QStringLiteral("Valid"));
    EXPECT_EQ(info.Data, data.get());
    EXPECT_EQ(info.Header,
              (QStringList{QStringLiteral("Run Date=05.03.2024"), QStringLiteral("Run Number=R1"),
                           QStringLiteral("Kit Batch Number=K7"), QStringLiteral("Operator=Ann"),
                           QStringLiteral("Intercept=-1.2345679"), QStringLiteral("Slope=1.5000000"),
                           QStringLiteral("Correlation Coefficient=123.4567890"), QStringLiteral("Std Count=2"),
                           QStringLiteral("Std Size=4"), QStringLiteral("Raw Data Rows=2"),
                           QStringLiteral("Raw Data Cols=2"), QStringLiteral("Result Row Count=3"),
                           QStringLiteral("Result Col Count=4"), QStringLiteral("IdPrefix=Pat"),
                           QStringLiteral("qaResultsLa.Caption=Valid")}));
    // Text cells are quoted and padded, while the number cell stays unquoted with trailing spaces.
    // Here both columns come out six wide, although their longest texts are one and five
    // characters.
    EXPECT_EQ(info.RawGrid, (TStringGridData{{QStringLiteral("\"      \""), QStringLiteral("\"1     \"")},
                                             {QStringLiteral("\"A     \""), QStringLiteral("0,125   ")}}));
    const TRunDetails back = info.GetRunDetails();
    EXPECT_EQ(back.RunDate, details.RunDate);
    EXPECT_EQ(back.Operator, QStringLiteral("Ann"));

    // Month 13 cannot be parsed, so GetRunDetails throws EConvertError. SetValue overwrote the Run
    // Date line in place, which keeps the count at 15.
    info.SetValue(TSystemInfo::RunDate, QStringLiteral("5.13.2024"));
    EXPECT_THROW(info.GetRunDetails(), EConvertError);
    EXPECT_EQ(info.Value(TSystemInfo::RunDate), QStringLiteral("5.13.2024")); // replaced, not added
    EXPECT_EQ(info.Header.size(), 15);
}

// Column widths here are 7 ("Subject") and 10 ("0.12345678"). A quoted cell is padded to the width
// inside its quotes, and an unquoted number gets two extra spaces, so "Nil" and the number both
// take 12 characters.
TEST_F(SystemInfoTest, FixedWidthColumnsAreAsWideAsTheirLongestText)
{
    const TTextGrid grid = Grid({{QStringLiteral("Subject"), QStringLiteral("Nil")},
                                 {QStringLiteral("ID 1"), QStringLiteral("0.12345678")}});
    EXPECT_EQ(TSystemInfo::FixedWidthRows(grid),
              (TStringGridData{{QStringLiteral("\"Subject\""), QStringLiteral("\"Nil       \"")},
                               {QStringLiteral("\"ID 1   \""), QStringLiteral("0.12345678  ")}}));
}

} // namespace
