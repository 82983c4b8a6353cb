/*
 * Tests the legacy text files: run files written from a TSystemInfo record and read back, and
 * layout files that name each well of a plate. The fixture builds the small test plate, fills a
 * record as the window would and writes into a temporary directory. The tests compare exact
 * written lines and read values back. They also corrupt files by string replacement and check the
 * refusal message, check the layout reader's limits and translated messages, and confirm that
 * writes failing under a file size limit leave the old files untouched.
 */
#include "LegacyRunFiles.h"

#include "ChildProcess.h"
#include "RunFileTestSupport.h"
#include "TSystemInfo.h"

#include <QDir>

namespace {

using namespace RunFileTest;

class LegacyRunFilesTest : public PlateTest::PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        TStdPanel::SetBlockList(0);
        // Each test gets a fresh data object, so no plate state carries over between tests.
        data = TBronticaData::Create<FileTestData>();
        path = dir.filePath(QStringLiteral("run.txt"));
    }

    // The record of the small plate as the window fills it.
    std::unique_ptr<TSystemInfo> SmallRecord()
    {
        BuildSmallPlate(*data);
        // This criteria type is written as the "cc 2" first line and read back as CalcTypeCode
        // "2".
        data->SetCriteriaType(2);
        TTextGrid raw;
        data->CopyRawDataToGrid(raw);
        // SetCell takes the column first: this cell starts the second raw line ("A") and the next
        // starts the first line's second item ("1").
        raw.SetCell(0, 1, QStringLiteral("A"));
        raw.SetCell(1, 0, QStringLiteral("1"));
        auto record = std::make_unique<TSystemInfo>();
        // The kit batch number holds a quote to exercise doubling, and the three numbers come out
        // as Intercept, Slope and Correlation Coefficient. The 2 by 2 result grid gives the two
        // result counts, and the message is written twice.
        record->Fill(data.get(), {QDate(2024, 3, 5), QStringLiteral("R1"), QStringLiteral("K\"7"), QStringLiteral("Ann")},
                     {-0.5, 1.25, 0.99}, raw, TTextGrid(2, 2), QStringLiteral("Valid ELISA test run."));
        return record;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TBronticaData> data;
};

TEST_F(LegacyRunFilesTest, ARunFileReadsBackWithItsCode)
{
    const auto record = SmallRecord();
    EXPECT_TRUE(WriteRunFile(path, *record));
    TWideLineList lines;
    lines.LoadFromFile(path);
    // The run file is written as 8-bit text, not Unicode.
    EXPECT_FALSE(lines.Unicode);
    // The date is written day/month/year, so 5 March 2024 becomes "05/03/2024", and K"7 becomes
    // "K""7".
    EXPECT_EQ(lines.Lines.mid(0, 13),
              (QStringList{QStringLiteral("cc 2"),
                           QStringLiteral("\"Run Date\", \"Run Number\", \"Kit Batch Number\", \"Operator\""),
                           QStringLiteral("\"05/03/2024\", \"R1\", \"K\"\"7\", \"Ann\""),
                           QStringLiteral("\"Intercept\", \"Slope\", \"Correlation Coefficient\", \"Std Count\", "
                                          "\"Std Size\", \"Raw Data Rows\", \"Raw Data Cols\", \"Result Row Count\", "
                                          "\"Result Col Count\", \"IdPrefix\""),
                           QStringLiteral("\"-0.5000000\", \"1.2500000\", \"0.9900000\", \"1\", \"4\", \"9\", \"3\", "
                                          "\"2\", \"2\", \"ID\""),
                           QStringLiteral("Valid ELISA test run."), QStringLiteral("Valid ELISA test run."),
                           QStringLiteral("Std Concentrations"), QStringLiteral("<<Std Concs>>"),
                           QStringLiteral("1.5, 0.75, 4, 0.05"), QString(), QStringLiteral("Raw Data"),
                           QStringLiteral("<<Data Grid>>")}));
    // Text cells are quoted and padded to six characters; numbers are unquoted with three
    // decimals.
    EXPECT_EQ(lines.Lines.at(13), QStringLiteral("\"      \",\"1     \",\"      \""));
    EXPECT_EQ(lines.Lines.at(14), QStringLiteral("\"A     \",1.500,0.200"));
    EXPECT_EQ(lines.Lines.at(15), QStringLiteral("\"      \",0.750,N/S     "));

    const auto read = ReadRunFile(path);
    EXPECT_EQ(read->CalcTypeCode, QStringLiteral("2"));
    EXPECT_EQ(read->Value(TSystemInfo::KitBatchNumber), QStringLiteral("K\"7"));
    EXPECT_EQ(read->Value(TSystemInfo::IdPrefix), QStringLiteral("ID"));
    // The caption row and caption column are gone; in the rows shown, every value but a row's last
    // keeps a trailing tab.
    ASSERT_EQ(read->RawGrid.size(), 8);
    EXPECT_EQ(read->RawGrid[0], (QStringList{QStringLiteral("1.500\t"), QStringLiteral("0.200")}));
    EXPECT_EQ(read->RawGrid[2], (QStringList{QStringLiteral("x\t"), QStringLiteral("0.040")}));
    // The window's loader puts them back into the raw data.
    auto loaded = TBronticaData::Create<FileTestData>();
    // The loader accepts the grid in exactly that tab-ended form.
    ASSERT_TRUE(loaded->LoadFromStringGridData(read->RawGrid));
    EXPECT_EQ(loaded->RawData(1, 1), QStringLiteral("N/S"));
    EXPECT_EQ(loaded->RawData(1, 6), QStringLiteral("1.235"));
}

TEST_F(LegacyRunFilesTest, ARunFileWithoutItsCodeLineHasNoCode)
{
    const auto record = SmallRecord();
    WriteRunFile(path, *record);
    TWideLineList lines;
    lines.LoadFromFile(path);
    // Dropping the "cc 2" line leaves a file whose code reads as empty while the rest still reads.
    lines.Lines.removeFirst();
    lines.SaveToFile(path);
    const auto read = ReadRunFile(path);
    EXPECT_TRUE(read->CalcTypeCode.isEmpty());
    EXPECT_EQ(read->Value(TSystemInfo::Operator), QStringLiteral("Ann"));
}

// Each case replaces `from` with `to` in every line and expects `problem` somewhere in the refusal
// message.
struct BadRunFileCase
{
    const char* name;
    QString from;
    QString to;
    QString problem;
};
void PrintTo(const BadRunFileCase& c, std::ostream* os) { *os << c.name; }

class BadRunFileTest : public LegacyRunFilesTest, public ::testing::WithParamInterface<BadRunFileCase>
{
};

TEST_P(BadRunFileTest, IsRefusedWithTheFileNamed)
{
    WriteRunFile(path, *SmallRecord());
    TWideLineList lines;
    lines.LoadFromFile(path);
    // Each `from` string appears only in the line the case means to corrupt, such as the counts
    // line for "\"4\", \"9\"".
    lines.Lines.replaceInStrings(GetParam().from, GetParam().to);
    lines.SaveToFile(path);
    try {
        ReadRunFile(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        // The message must name the file first and then the problem.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot load \"") + path)) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(GetParam().problem)) << error.message().toStdString();
    }
}

// The cases cover a count beyond a plate, a count that is not a number, a row with more values
// than the grid has columns, and a missing grid marker line.
INSTANTIATE_TEST_SUITE_P(
    Counts, BadRunFileTest,
    ::testing::Values(
        BadRunFileCase{"RowsAboveThePlate", QStringLiteral("\"4\", \"9\""), QStringLiteral("\"4\", \"10\""),
                       QStringLiteral("Raw Data Rows is 10")},
        BadRunFileCase{"ColumnsAboveThePlate", QStringLiteral("\"9\", \"3\""), QStringLiteral("\"9\", \"14\""),
                       QStringLiteral("Raw Data Cols is 14")},
        BadRunFileCase{"ColumnsNotANumber", QStringLiteral("\"9\", \"3\""), QStringLiteral("\"9\", \"three\""),
                       QStringLiteral("Raw Data Cols \"three\"")},
        BadRunFileCase{"RowWiderThanTheGrid", QStringLiteral("\"A     \",1.500,0.200"),
                       QStringLiteral("\"A     \",1.500,0.200,9"), QStringLiteral("raw data row 1 holds 3 values")},
        BadRunFileCase{"NoDataGrid", QStringLiteral("<<Data Grid>>"), QStringLiteral("<<Grid>>"),
                       QStringLiteral("no <<Data Grid>> line")}),
    [](const ::testing::TestParamInfo<BadRunFileCase>& info) { return std::string(info.param.name); });

// ---- Layout files ------------------------------------------------------------

TEST_F(LegacyRunFilesTest, ALayoutFileNamesEveryWell)
{
    // Each well is written as "name>number>number ", standards get a leading '^', and empty wells
    // are "%BLANK" numbered in running order.
    BuildSmallPlate(*data);
    WriteRunFormatFile(path, *data, 3, 9);
    TWideLineList lines;
    lines.LoadFromFile(path);
    EXPECT_EQ(lines.Lines, (QStringList{QStringLiteral("^Std 1>0>1 ID 1>0>1 "), QStringLiteral("^Std 1>0>2 ID 1>0>2 "),
                                        QStringLiteral("^Std 1>0>3 ID 1>0>3 "), QStringLiteral("^Std 1>0>4 ID 1>0>4 "),
                                        QStringLiteral("%BLANK>0>0 %BLANK>0>1 "), QStringLiteral("%BLANK>0>2 %BLANK>0>3 "),
                                        QStringLiteral("%BLANK>0>4 %BLANK>0>5 "), QStringLiteral("%BLANK>0>6 %BLANK>0>7 ")}));

    TBlockLayout layout;
    QStringList columns;
    QStringList rows;
    // Although the file has 8 lines, Rows is 4, because the last four lines hold only %BLANK
    // wells.
    EXPECT_EQ(ReadRunFormatFile(path, layout, columns, rows), 2);
    EXPECT_TRUE(columns.isEmpty());
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(layout.Rows, 4);
    ASSERT_EQ(layout.Standards.size(), 1u);
    ASSERT_EQ(layout.Subjects.size(), 1u);
    EXPECT_EQ(layout.Standards[0]->Name, QStringLiteral("Std 1"));
    EXPECT_TRUE(layout.Standards[0]->IsStandard);
    // The block's bounds are rebuilt from its wells: column 1, rows 1 to 4.
    EXPECT_EQ(layout.Standards[0]->GetBounds(), QRect(QPoint(1, 1), QPoint(1, 4)));
    EXPECT_EQ(layout.Subjects[0]->Name, QStringLiteral("ID 1"));
    EXPECT_FALSE(layout.Subjects[0]->IsStandard);
    EXPECT_EQ(layout.Subjects[0]->GetBounds(), QRect(QPoint(2, 1), QPoint(2, 4)));
}

TEST_F(LegacyRunFilesTest, AnEmptyPlateGivesNinetySixNumberedEmptyWells)
{
    // With no blocks, all 96 wells are %BLANK, numbered 0 to 95, with 12 on each of the 8 lines.
    WriteRunFormatFile(path, *data, 13, 9);
    TWideLineList lines;
    lines.LoadFromFile(path);
    ASSERT_EQ(lines.Lines.size(), 8);
    EXPECT_TRUE(lines.Lines.first().startsWith(QStringLiteral("%BLANK>0>0 %BLANK>0>1 ")));
    EXPECT_TRUE(lines.Lines.last().endsWith(QStringLiteral(" %BLANK>0>95 ")));
    EXPECT_EQ(lines.Lines.last().count(QLatin1Char('%')), 12);
}

TEST_F(LegacyRunFilesTest, TheHundredAndSecondNameCountsAsAHundred)
{
    // Each subject is a single well in row 1 of its own column, so all 102 appear on the first
    // line.
    for (int c = 1; c <= 102; ++c)
        AddSubject(*data, QStringLiteral("S%1").arg(c), 0, c, {{c, 1}});
    WriteRunFormatFile(path, *data, 103, 2);
    TWideLineList lines;
    lines.LoadFromFile(path);
    // The 101st name ends in 1, while the 102nd ends in 100.
    EXPECT_TRUE(lines.Lines.first().endsWith(QStringLiteral(" S101>100>1 S102>101>100 ")));
}

TEST_F(LegacyRunFilesTest, CaptionLinesAndTheLayoutReaderOfTheDataObjects)
{
    // "V" lines give column captions and "H" lines give row captions, a double blank gives no
    // empty caption, and empty lines are skipped.
    WriteLines(path, {QStringLiteral("V Nil  Ag"), QStringLiteral("H A B"), QStringLiteral("V Mit"), QString(),
                      QStringLiteral("%BLANK>0>0 ID 2>7>1 ^S>3>1"), QString(), QStringLiteral("x>0>0 ID 2>7>2 ^S>3>2")});
    // ApplyLayout reads the file through the installed reader, and the reader is removed again
    // right after so that later tests do not use it.
    InstallLayoutFileReader();
    TBlockLayout layout;
    QStringList columns;
    QStringList rows;
    data->ApplyLayout(true, path, layout, columns, rows);
    TBronticaData::SetLayoutFileReader(nullptr);
    EXPECT_EQ(columns, (QStringList{QStringLiteral("Nil"), QStringLiteral("Ag"), QStringLiteral("Mit")}));
    EXPECT_EQ(rows, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(layout.Columns, 3);
    EXPECT_EQ(layout.Rows, 2); // the empty line is no row
    ASSERT_EQ(layout.Subjects.size(), 2u);
    EXPECT_EQ(layout.Subjects[0]->Name, QStringLiteral("x")); // id 0 before id 7
    EXPECT_EQ(layout.Subjects[1]->GetBounds(), QRect(QPoint(2, 1), QPoint(2, 2)));
    ASSERT_EQ(layout.Standards.size(), 1u);
    EXPECT_EQ(layout.Standards[0]->GetBounds(), QRect(QPoint(3, 1), QPoint(3, 2)));
}

TEST_F(LegacyRunFilesTest, ALayoutWithABadWellIsRefusedWhole)
{
    // The three bad wells are an id above 100, an id that is not a number, and a well with no '>'
    // fields.
    for (const char* line : {"ID 1>101>1", "ID 1>one>1", "ID 1 1"}) {
        WriteLines(path, {QStringLiteral("ID 2>0>1"), QLatin1String(line)});
        TBlockLayout layout;
        layout.Columns = 5;
        QStringList columns;
        QStringList rows;
        try {
            ReadRunFormatFile(path, layout, columns, rows);
            ADD_FAILURE() << "no error for " << line;
        } catch (const BronticaError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot load \"%1\": plate row 2, column 1: ").arg(path)))
                << error.message().toStdString();
        }
        // A refused file leaves the layout as it was: Columns keeps 5 and no subjects are added.
        EXPECT_EQ(layout.Columns, 5);
        EXPECT_TRUE(layout.Subjects.empty());
    }
}

// The fault in a layout file is said in the language in use.
TEST_F(LegacyRunFilesTest, ALayoutsFaultIsSaidInTheLanguageInUse)
{
    WriteLines(path, {QStringLiteral("ID 2>0>1"), QStringLiteral("ID 1>one>1")});
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GERMAN"));
    TBlockLayout layout;
    QStringList columns;
    QStringList rows;
    try {
        ReadRunFormatFile(path, layout, columns, rows);
        ADD_FAILURE() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral(u"Datei „%1“ kann nicht geladen werden: Plattenzeile 2, Spalte 1: die Block-ID "
                                 u"„one“ ist keine Zahl von 0 bis 100.")
                      .arg(path));
    }
    // English is restored so that later tests match English messages.
    PlateTest::LoadEnglish();
}

// A layout larger than a plate (12 columns of 8 rows) is refused whole.
TEST_F(LegacyRunFilesTest, ALayoutLargerThanAPlateIsRefused)
{
    // Twelve blank wells make one full plate row.
    const QString row = QStringLiteral("%BLANK>0>0 ").repeated(12);
    const std::pair<QStringList, QString> cases[] = {
        {{row + QStringLiteral("ID 1>0>1")}, QStringLiteral("plate row 1, column 13: a plate row has no more than 12 wells.")},
        {{QStringLiteral("ID 1>0>1 ").repeated(10000)}, QStringLiteral("plate row 1, column 13: a plate row has no more "
                                                                      "than 12 wells.")},
        {QStringList(9, row), QStringLiteral("it has more than the 8 rows of a plate.")},
        {{QStringLiteral("V") + QStringLiteral(" c").repeated(13), row},
         QStringLiteral("it has 13 column and 0 row captions; a plate has 12 columns and 8 rows.")},
        {{QStringLiteral("H") + QStringLiteral(" r").repeated(9), row},
         QStringLiteral("it has 0 column and 9 row captions; a plate has 12 columns and 8 rows.")},
    };
    for (const auto& [lines, problem] : cases) {
        WriteLines(path, lines);
        TBlockLayout layout;
        QStringList columns;
        QStringList rows;
        try {
            ReadRunFormatFile(path, layout, columns, rows);
            ADD_FAILURE() << "no error for " << problem.toStdString();
        } catch (const BronticaError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Cannot load \"%1\": ").arg(path) + problem);
        }
        // No part of a refused layout reaches the layout or the caption lists.
        EXPECT_TRUE(layout.Subjects.empty());
        EXPECT_TRUE(columns.isEmpty());
    }
}

// With no room for a byte more, or for a part of the file: the writes fail,
// the old files stay byte for byte and nothing else is left.
TEST_F(LegacyRunFilesTest, WritesOnAFullDiskKeepTheOldFiles)
{
    const auto record = SmallRecord();
    const QString layoutPath = dir.filePath(QStringLiteral("run.fmt"));
    WriteRunFile(path, *record);
    WriteRunFormatFile(layoutPath, *data, 3, 9);
    const QByteArray oldRun = ReadBytes(path);
    const QByteArray oldLayout = ReadBytes(layoutPath);
    // Both changes make any new write differ from the files already on disk.
    record->SetValue(TSystemInfo::Operator, QStringLiteral("Someone else"));
    data->Samples().GetItem(0)->Name = QStringLiteral("Renamed");

    // The limits are no room at all, and room for only part of a file.
    for (const long long limit : {0LL, 64LL}) {
        // The writes run in a child process under the size limit. "File too large" errors are
        // expected, while any other error or any success is added to the report.
        const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(limit, [&] {
            QString report;
            for (const bool runFile : {true, false}) {
                try {
                    // WriteRunFile returns a bool, and the void cast gives both branches of the
                    // conditional the same type.
                    runFile ? void(WriteRunFile(path, *record)) : WriteRunFormatFile(layoutPath, *data, 3, 9);
                    report += QStringLiteral("a write reported success; ");
                } catch (const BronticaError& error) {
                    if (!error.message().endsWith(QStringLiteral(": File too large.")))
                        report += error.message() + QStringLiteral("; ");
                }
            }
            return report;
        });
        // The child has to finish normally with nothing reported.
        EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << limit << ": " << outcome.Report.toStdString();
        EXPECT_EQ(ReadBytes(path), oldRun);
        EXPECT_EQ(ReadBytes(layoutPath), oldLayout);
        // Only the two original files remain, so no partial or temporary file was left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("run.fmt"), QStringLiteral("run.txt")}));
    }
}

} // namespace
