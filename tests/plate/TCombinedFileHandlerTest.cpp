/*
 * Tests how the combined file handler writes and reads a plate's data and format files. It checks
 * exact bytes against the small fixtures, and that wells, run details and separators read back. It
 * also covers round trips between point and comma regional formats, and texts that are no number
 * being kept as written. FileHandlerTest gives each test a new data set and run-details record
 * handed to one handler, plus a temporary folder for the files it writes; the parameterised suites
 * reuse it for locale, separator, refused-file and damaged-file cases. Refusals are checked by
 * their BronticaError message, in English and in translation, and by the plate, run details,
 * counters and old files staying as they were. Saves are also tried under file-size limits, into
 * unwritable targets and with line breaks in texts, and loads against pipes, cut files and
 * oversized files.
 */
#include "TCombinedFileHandler.h"

#include "CalculationTestSupport.h"
#include "ChildProcess.h"
#include "NumberText.h"
#include "RunFileTestSupport.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaDataFactory.h"
#include "TLinearRegression.h"
#include "TSystemInfo.h"

#include <QDir>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

using namespace RunFileTest;

// The run's data set, as the main window holds it.
std::unique_ptr<TBronticaCombinedData> NewPlate()
{
    // Each call builds its own data set through the data factory, so a test can hold an expected
    // plate beside the one a handler loads into.
    return TBronticaData::Create<TBronticaCombinedData>();
}

// Fixture shared by every test here: a new data set and run-details record handed to one handler
// before each test, and a temporary folder whose run.tdf path is the usual save and load target.
class FileHandlerTest : public PlateTest::PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        // SetBlockList(0) is called here and again in TearDown, so each test starts and ends with
        // the same block list setting.
        TStdPanel::SetBlockList(0);
        // A new data set per test, so blocks and raw data built by one test never reach the next.
        data = NewPlate();
        record = std::make_unique<TSystemInfo>(); // labels of the catalogue just loaded
        // The handler reads from and writes into these two objects: a load lands in data and
        // info(), and a save takes from them.
        handler.SetData(data.get());
        handler.SetSysInfo(record.get());
        // Only a path; nothing is written there until a test saves or writes lines to it.
        path = dir.filePath(QStringLiteral("run.tdf"));
    }
    void TearDown() override
    {
        // Calculate in the round-trip test changes these two settings; they are put back to 0 and
        // 8 here so later tests start from these values whatever a test left.
        GetConfigManager()->CriteriaFixed = 0;
        GetConfigManager()->FixedCriteriaType = 8;
        TStdPanel::SetBlockList(0);
        PlateFixture::TearDown();
    }

    // Fills the run details a data file's general section carries; the row and column counts come
    // from the plate, 9 and 3 for the small plate as the loaded header shows.
    void SetRunDetails(TSystemInfo& record, const TBronticaData& plate)
    {
        record.SetValue(TSystemInfo::RunDate, FormatUserDate(QDate(2024, 3, 5)));
        record.SetValue(TSystemInfo::RunNumber, QStringLiteral("R1"));
        record.SetValue(TSystemInfo::KitBatchNumber, QStringLiteral("K7"));
        record.SetValue(TSystemInfo::Operator, QStringLiteral("Ann"));
        // A save refuses counts that a load would refuse: AFailedSaveLeavesTheOldFile sets the
        // rows to 5 and expects the save to throw.
        record.SetValue(TSystemInfo::RawDataRows, QString::number(plate.RowCount()));
        record.SetValue(TSystemInfo::RawDataCols, QString::number(plate.ColCount()));
    }

    // The small plate as it reads back: its empty well in no block comes
    // back as "0".
    QString SmallPlateAsLoaded()
    {
        auto plate = NewPlate();
        BuildSmallPlate(*plate);
        plate->SetRawData(1, 5, RoundWideString(QStringLiteral("0"), 3));
        // Describe gives a text form of the whole plate; tests compare plates by comparing these
        // strings.
        return Describe(*plate);
    }

    // The fixture's lines with one line replaced (the first that equals from).
    QString FixtureWith(const char* fixture, const QString& from, const QString& to)
    {
        TWideLineList lines;
        // The fixture is read through TWideLineList, the same line list used to read saved files,
        // so lines compare as whole strings such as BlockType=0.
        lines.LoadFromFile(Fixture(fixture));
        const int at = lines.Lines.indexOf(from);
        // A missing line fails the test but lets it go on: the copy is then written unchanged, and
        // the load that follows shows the outcome.
        EXPECT_GE(at, 0) << from.toStdString();
        if (at >= 0)
            lines.Lines[at] = to;
        // Every call writes the same changed.tdf, so a second call replaces the first one's file.
        const QString changed = dir.filePath(QStringLiteral("changed.tdf"));
        WriteLines(changed, lines.Lines);
        return changed;
    }

    // Removed with everything in it when the fixture is destroyed, so each test writes into an
    // empty folder.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TBronticaData> data;
    std::unique_ptr<TSystemInfo> record;
    // Shorthand for the record the handler was given; tests read and set run details through it.
    TSystemInfo& info() { return *record; }
    // Declared after data and record, so it is destroyed first and never outlives the objects it
    // points to.
    TCombinedFileHandler handler;
};

// ---- Writing ---------------------------------------------------------------

TEST_F(FileHandlerTest, WritesTheSmallDataAndFormatFilesByteForByte)
{
    // The small plate with its run details must give the exact bytes of small.tdf; the same
    // handler then writes the format file, which must equal small.tff.
    BuildSmallPlate(*data);
    SetRunDetails(info(), *data);
    handler.SaveData(path);
    // SaveData sets the handler's mode to the save of a data file.
    EXPECT_EQ(handler.Mode(), TCombinedFileHandler::SaveDataMode);
    EXPECT_EQ(ReadBytes(path), ReadBytes(Fixture("small.tdf")));

    // The format file goes beside the data file in the same folder.
    const QString formatPath = dir.filePath(QStringLiteral("run.tff"));
    handler.SaveFormat(formatPath);
    EXPECT_EQ(ReadBytes(formatPath), ReadBytes(Fixture("small.tff")));
}

TEST_F(FileHandlerTest, APlateWithoutBlocksWritesNinetySixLoneWells)
{
    // Eight rows of twelve tab-separated values, the last column holding the row index 0 to 7, and
    // no blocks at all.
    QStringList plate;
    for (int r = 0; r < 8; ++r)
        plate << QStringLiteral("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t%1").arg(r);
    // ASSERT stops the test here, since a plate that did not parse has nothing to write.
    ASSERT_TRUE(data->ParseRawLines(plate));
    handler.SaveFormat(path);
    TWideLineList lines;
    lines.LoadFromFile(path);
    // Two lines before the first section, then three lines for each of the 96 wells: 2 + 288 = 290
    // lines.
    ASSERT_EQ(lines.Lines.size(), 2 + 96 * 3);
    // Wells are written column by column: [Cell0] is column 1, row 1 and [Cell1] column 1, row 2,
    // each with tile -1, the plate's value 1 with three decimals and BlockType 2.
    EXPECT_EQ(lines.Lines.mid(2, 6), (QStringList{QStringLiteral("[Cell0]"), QStringLiteral("Point0=1|1|-1|1.000"),
                                                  QStringLiteral("BlockType=2"), QStringLiteral("[Cell1]"),
                                                  QStringLiteral("Point0=1|2|-1|1.000"), QStringLiteral("BlockType=2")}));
    // The last section, [Cell95], is column 12, row 8, whose value is that row's index 7, written
    // 7.000.
    EXPECT_EQ(lines.Lines.mid(2 + 95 * 3), (QStringList{QStringLiteral("[Cell95]"), QStringLiteral("Point0=12|8|-1|7.000"),
                                                        QStringLiteral("BlockType=2")}));
}

// ---- Reading ---------------------------------------------------------------

TEST_F(FileHandlerTest, ReadsTheSmallDataFile)
{
    // Loading the data fixture fills the plate and the run-details record, and sets the handler's
    // mode to a data load.
    handler.LoadData(Fixture("small.tdf"));
    EXPECT_EQ(handler.Mode(), TCombinedFileHandler::LoadDataMode);
    EXPECT_EQ(Describe(*data), SmallPlateAsLoaded());
    // The header lists the run details under their display labels; the 9 and 3 are the small
    // plate's row and column counts.
    EXPECT_EQ(info().Header, (QStringList{QStringLiteral("Run Date=05/03/2024"), QStringLiteral("Run Number=R1"),
                                        QStringLiteral("Kit Batch Number=K7"), QStringLiteral("Operator=Ann"),
                                        QStringLiteral("Raw Data Rows=9"), QStringLiteral("Raw Data Cols=3")}));
    // The separators the file records are kept on the handler and read back here.
    EXPECT_EQ(handler.FileDecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(handler.FileDateSeparator(), QLatin1Char('/'));
    // The raw grid holds one entry per plate row, 8 in all, each with two cells, the first ending
    // in a tab.
    ASSERT_EQ(info().RawGrid.size(), 8);
    EXPECT_EQ(info().RawGrid[0], (QStringList{QStringLiteral("1.5\t"), QStringLiteral("0.2")}));
    // Row 5 of the grid shows the lone wells of columns 1 and 2, 0.100 and the text abc, as the
    // file holds them.
    EXPECT_EQ(info().RawGrid[4], (QStringList{QStringLiteral("0.100\t"), QStringLiteral("abc")}));
    // Row 6 shows 0.123 and the empty well, which comes back as 0.
    EXPECT_EQ(info().RawGrid[5], (QStringList{QStringLiteral("0.123\t"), QStringLiteral("0")}));
    // Messages collects what the program would show the user; this load must add none.
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(FileHandlerTest, BlockTypesAboveOneAreLoneWellsAndNegativeOnesSubjects)
{
    // The subject's BlockType 0 becomes -1 here, and below the first lone well's BlockType 2
    // becomes 3; both load as the same plate, so negative types read as subjects and types above 1
    // as lone wells.
    QString changed = FixtureWith("small.tdf", QStringLiteral("BlockType=0"), QStringLiteral("BlockType=-1"));
    TWideLineList lines;
    lines.LoadFromFile(changed);
    // lines is the already-changed file, and indexOf finds only the first BlockType=2, so one lone
    // well carries type 3.
    lines.Lines[lines.Lines.indexOf(QStringLiteral("BlockType=2"))] = QStringLiteral("BlockType=3");
    WriteLines(changed, lines.Lines);
    handler.LoadData(changed);
    EXPECT_EQ(Describe(*data), SmallPlateAsLoaded());

    // A standard read as a lone well leaves its other wells without a value.
    lines.Lines[lines.Lines.indexOf(QStringLiteral("BlockType=1"))] = QStringLiteral("BlockType=3");
    // With the standard's BlockType 1 changed to 3 as well, its section no longer places its other
    // wells, and the first of them, column 1, row 2, is reported as in no section.
    WriteLines(changed, lines.Lines);
    // FAIL after the call makes a load that returns count as a failure; only a BronticaError
    // passes.
    try {
        handler.LoadData(changed);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot load \"%1\": the file is damaged: the well at column 1, row 2 "
                                                  "is in none of its cell sections (it may have been cut short).")
                                       .arg(changed));
    }
}

TEST_F(FileHandlerTest, ADataFileLoadsAsAFormatWithFreshNames)
{
    BuildSmallPlate(*data);
    // The plate's blocks are cleared and the name counters moved on, four steps for subjects and
    // one for standards, so the names a format load gives can be told from those in the file.
    data->Samples().Clear(true);
    data->Standards().Clear(true);
    for (int i = 0; i < 4; ++i)
        IncSampleCounter();
    IncStandardCounter();
    const QString raw = RawTexts(*data);

    // A data file given to LoadFormat is read as a format: its blocks come in, but not its values
    // or run details.
    handler.LoadFormat(Fixture("small.tdf"));
    EXPECT_EQ(handler.Mode(), TCombinedFileHandler::LoadFormatMode);
    ASSERT_EQ(data->Samples().Count(), 1);
    ASSERT_EQ(data->Standards().Count(), 1);
    // The new names take the counters' current values, ID 5 and Std 2, and each counter then moves
    // on by one, to 6 and 3; the FixedID 1 comes from the file.
    EXPECT_EQ(data->Samples().GetItem(0)->Name, QStringLiteral("ID 5"));
    EXPECT_EQ(data->Samples().GetItem(0)->FixedID, 1);
    EXPECT_EQ(data->Standards().GetItem(0)->Name, QStringLiteral("Std 2"));
    EXPECT_EQ(SampleCounter(), 6);
    EXPECT_EQ(StandardCounter(), 3);
    // The raw data and the run details stay; the values are the window's to read.
    EXPECT_EQ(RawTexts(*data), raw);
    EXPECT_TRUE(data->Samples().GetItem(0)->Values.empty());
    EXPECT_TRUE(info().Header.isEmpty());
    // After a format load the handler reports a space for the file's decimal separator.
    EXPECT_EQ(handler.FileDecimalSeparator(), QLatin1Char(' '));
}

TEST_F(FileHandlerTest, AnEmptyDateSeparatorKeepsTheRunDateAsWritten)
{
    // With DateSeperator left empty the date is kept as the file writes it, and the handler
    // reports a space as the date separator.
    handler.LoadData(FixtureWith("small.tdf", QStringLiteral("DateSeperator=/"), QStringLiteral("DateSeperator=")));
    EXPECT_EQ(info().Value(TSystemInfo::RunDate), QStringLiteral("05/03/2024"));
    EXPECT_EQ(handler.FileDateSeparator(), QLatin1Char(' '));

    TWideLineList lines;
    lines.LoadFromFile(Fixture("small.tdf"));
    // A short date with - as its separator: 5-3-24 is read day, month, year with 24 as 2024, and
    // stored as 05/03/2024.
    lines.Lines.replaceInStrings(QStringLiteral("RunDate=05/03/2024"), QStringLiteral("RunDate=5-3-24"));
    lines.Lines.replaceInStrings(QStringLiteral("DateSeperator=/"), QStringLiteral("DateSeperator=-"));
    WriteLines(path, lines.Lines);
    handler.LoadData(path);
    EXPECT_EQ(info().Value(TSystemInfo::RunDate), QStringLiteral("05/03/2024"));
    EXPECT_EQ(info().GetRunDetails().RunDate, QDate(2024, 3, 5));
}

TEST_F(FileHandlerTest, TheCurveTypeGoesThroughTheWindowsSetter)
{
    // Eight standards make the curve type 1, and the standard added next has eight points to save.
    data->SetEightStandards(true);
    AddStandard(*data, QStringLiteral("Std 1"), 1);
    handler.SaveFormat(path);

    auto loaded = NewPlate();
    // A second handler with no run-details record of its own, so the load must make one.
    TCombinedFileHandler reader;
    reader.SetData(loaded.get());
    QList<int> asked;
    // The setter receives the curve type read from the file; here it records the value and applies
    // it to the plate the way the window would.
    reader.SetCurveTypeSetter([&](int curveType) {
        asked << curveType;
        loaded->SetEightStandards(curveType == 1);
    });
    reader.LoadFormat(path);
    // The setter is called once, with 1.
    EXPECT_EQ(asked, QList<int>{1});
    EXPECT_EQ(loaded->CurveType(), 1);
    ASSERT_EQ(loaded->Standards().Count(), 1);
    // The standard reads back with eight points, the last on panel 8, under the curve type the
    // setter applied.
    EXPECT_EQ(loaded->Standards().GetItem(0)->PointCount(), 8);
    EXPECT_EQ(loaded->Standards().GetItem(0)->GetPoints().back().PanelId, 8);
    EXPECT_NE(reader.SysInfo(), nullptr); // made by the load
}

TEST_F(FileHandlerTest, BlocksKeepTheirWellCountUpToTheirTiles)
{
    // A subject of criteria type 2 on two wells reads back with two points, fewer than its type's
    // tiles.
    AddSubject(*data, QStringLiteral("ID 1"), 2, 1, {{3, 1}, {3, 2}});
    handler.SaveFormat(path);
    handler.LoadFormat(path);
    ASSERT_EQ(data->Samples().Count(), 1);
    EXPECT_EQ(data->Samples().GetItem(0)->PointCount(), 2);

    // A load reads no more wells than tiles, so such a block is not written.
    KTCellBlockBase* five = AddSubject(*data, QStringLiteral("ID 2"), 2, 2, {{4, 1}, {4, 2}, {4, 3}, {4, 4}});
    // A fifth well from panel 0 of the criteria-type-2 list gives five wells, one more than the
    // four tiles that type has, so the save must refuse.
    five->AddPointEx({4, 5}, *GetListForCriteriaType(2)->GetPanel(0));
    // The format saved above is kept to show that a refused save leaves the file untouched.
    const QByteArray before = ReadBytes(path);
    try {
        handler.SaveFormat(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot save \"") + path)) << error.message().toStdString();
    }
    EXPECT_EQ(ReadBytes(path), before);
}

// ---- Round trip --------------------------------------------------------------

struct RoundTripCase
{
    // Shown as the test's name.
    const char* name;
    // Regional format in force while the plate is built and saved.
    QLocale writer;
    // Regional format in force while the expected plate is built and the file loaded.
    QLocale reader;
    // Builds plates with eight standards, so curve type 1 goes through the file too.
    bool eightStandards;
};
// Gives gtest the case's name to print; without it gtest would print the struct's raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// Round trips one full plate through a data file under the case's writer and reader formats.
class RoundTripTest : public FileHandlerTest, public ::testing::WithParamInterface<RoundTripCase>
{
protected:
    // A full plate: two standards (one with a not-sampled well, one with a
    // well that is no number), subjects with such wells too, subjects of
    // every edition the data set holds, and wells in no block.
    void BuildFullPlate(TBronticaData& plate)
    {
        // The curve type follows the case before any standards are added.
        plate.SetEightStandards(GetParam().eightStandards);
        std::array<QStringList, 8> rows;
        // Each value is 2.4 halved once per row plus 0.0131 per column, with four decimals: r = 1,
        // c = 2 gives 1.2 + 0.0262 = 1.2262.
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 12; ++c)
                rows[r] << QString::number(2.4 / (1 << r) + 0.0131 * c, 'f', 4);
        }
        rows[2][0] = QStringLiteral("N/S"); // standard 1, well 3
        rows[1][1] = QStringLiteral("over"); // standard 2, well 2
        rows[0][2] = QStringLiteral("N/S");  // subject 1, Nil
        rows[1][2] = QStringLiteral("bad");  // subject 1, TB1
        QStringList lines;
        for (const QStringList& row : rows)
            lines << row.join(QLatin1Char('\t'));
        // ParseRawLines takes the tab-joined rows as the plate's raw data; the blocks below are
        // laid over it.
        ASSERT_TRUE(plate.ParseRawLines(lines));
        AddStandard(plate, QStringLiteral("Std 1"), 1);
        AddStandard(plate, QStringLiteral("Std 2"), 2);
        // Subjects on column 3, rows 1 to 4 and rows 5 to 8, under criteria type 2.
        AddSubject(plate, QStringLiteral("ID 1"), 2, 1, {{3, 1}, {3, 2}, {3, 3}, {3, 4}});
        AddSubject(plate, QStringLiteral("ID 2"), 2, 2, {{3, 5}, {3, 6}, {3, 7}, {3, 8}});
        // Tracks the criteria type of the last subject added; an edition the factory cannot create
        // adds no subject.
        int lastCriteria = 2;
        // Criteria types 1 and 0 are added only where their editions can be created, so the plate
        // holds a subject of each edition present.
        if (TBronticaDataFactory::CanCreate(1)) {
            AddSubject(plate, QStringLiteral("ID 3"), 1, 3, {{4, 1}, {4, 2}, {4, 3}});
            lastCriteria = 1;
        }
        if (TBronticaDataFactory::CanCreate(0)) {
            AddSubject(plate, QStringLiteral("ID 4"), 0, 4, {{5, 5}, {6, 5}});
            lastCriteria = 0;
        }
        plate.SetCriteriaType(static_cast<std::uint8_t>(lastCriteria)); // a load leaves the last subject's
        // Fills each block's values from the raw data, so the built plate holds values the way a
        // loaded one does.
        LoadValuesFromRawData(plate);
    }

    // Every edition's fit in turn: its verdict, its standards table and the
    // result texts of every subject.
    static QString Calculate(TBronticaCombinedData& plate)
    {
        QString text;
        // CriteriaFixed, with FixedCriteriaType set per edition below, makes each fit use one
        // edition; TearDown puts both back.
        GetConfigManager()->CriteriaFixed = 1;
        for (int e = 0; e < plate.Editions().Count(); ++e) {
            const int criteriaType = plate.Editions().GetItem(e)->CriteriaType();
            GetConfigManager()->FixedCriteriaType = static_cast<std::uint8_t>(criteriaType);
            PlateTest::RecordingSeries series;
            TLinearRegression regression;
            TStringGridData table;
            const bool ok = plate.FitStandardCurve(series, regression, table);
            // The slope goes in with 17 significant digits, so any difference in the fit, down to
            // the last bit, makes the texts differ.
            text += QStringLiteral("edition %1: %2 slope %3\n").arg(criteriaType).arg(ok).arg(regression.Slope(), 0, 'g', 17);
            for (const QStringList& column : table)
                text += column.join(QLatin1Char('|')) + QLatin1Char('\n');
            // Every edition fits only its own subjects; the others keep what they hold.
            for (const KTCellBlockBase* subject : plate.Samples()) {
                QStringList texts;
                // All kPointTextCount result texts of each subject, joined with |.
                for (int i = 0; i < KTCellBlockBase::kPointTextCount; ++i)
                    texts.append(subject->GetPointText(i));
                text += texts.join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        }
        return text;
    }
};

TEST_P(RoundTripTest, EveryWellReadsBackTheSame)
{
    // The writer's regional format is in force while the plate is built and saved.
    SystemLocale::setOverride(GetParam().writer);
    BuildFullPlate(*data);
    SetRunDetails(info(), *data);
    handler.SaveData(path);

    // The reader's regional format is in force while the expected plate is built and the file
    // loaded, so both are compared as the reader would show them.
    SystemLocale::setOverride(GetParam().reader);
    auto expected = NewPlate();
    BuildFullPlate(*expected);
    auto loaded = NewPlate();
    // A new plate, record and handler, so nothing of the saved state carries into the load.
    TSystemInfo loadedInfo;
    TCombinedFileHandler reader;
    reader.SetData(loaded.get());
    reader.SetSysInfo(&loadedInfo);
    reader.LoadData(path);

    EXPECT_EQ(Describe(*loaded), Describe(*expected));
    // The fits must agree as well, which any value read back as a different number would show.
    EXPECT_EQ(Calculate(*loaded), Calculate(*expected));
    // The run date is compared as a date, since its text depends on the reader's format.
    EXPECT_EQ(loadedInfo.GetRunDetails().RunDate, QDate(2024, 3, 5));
    // Each such well keeps its status: standard 1 well 3 (N/S), standard 2 well 2 (over), subject
    // 1 wells 1 and 2 (N/S and bad).
    EXPECT_EQ(loaded->Standards().GetItem(0)->GetValueStatus(2), WellStatus::NotSampled);
    EXPECT_EQ(loaded->Standards().GetItem(1)->GetValueStatus(1), WellStatus::NotANumber);
    EXPECT_EQ(loaded->Samples().GetItem(0)->GetValueStatus(0), WellStatus::NotSampled);
    EXPECT_EQ(loaded->Samples().GetItem(0)->GetValueStatus(1), WellStatus::NotANumber);
    EXPECT_TRUE(Messages.isEmpty());
}

// Three writer and reader pairs: point to point, comma to point, and point to comma with eight
// standards; the last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Locales, RoundTripTest,
    ::testing::Values(RoundTripCase{"PointToPoint", PlateTest::PointLocale(), PlateTest::PointLocale(), false},
                      RoundTripCase{"CommaToPoint", PlateTest::CommaLocale(), PlateTest::PointLocale(), false},
                      RoundTripCase{"PointToCommaEightStandards", PlateTest::PointLocale(), PlateTest::CommaLocale(),
                                    true}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(FileHandlerTest, ACommaWrittenFileRecordsItsSeparators)
{
    // Written under the comma format: the date with '.', numbers with ',', and both separators
    // recorded.
    SystemLocale::setOverride(PlateTest::CommaLocale());
    BuildSmallPlate(*data);
    SetRunDetails(info(), *data);
    handler.SaveData(path);
    TWideLineList lines;
    lines.LoadFromFile(path);
    // The run date, both separator keys, a standard's point, a lone well's number and a lone
    // well's text, as the comma format writes them.
    for (const char* line : {"RunDate=05.03.2024", "DecimalSeperator=,", "DateSeperator=.", "Point0=1|1|1|1,5",
                             "Point0=1|5|-1|0,100", "Point0=2|5|-1|abc"})
        EXPECT_TRUE(lines.Lines.contains(QLatin1String(line))) << line;

    // Loaded under the point format into a new plate with the same handler: the recorded
    // separators let its numbers be read, and the date comes back with '/'.
    SystemLocale::setOverride(PlateTest::PointLocale());
    auto loaded = NewPlate();
    handler.SetData(loaded.get());
    handler.LoadData(path);
    EXPECT_EQ(Describe(*loaded), SmallPlateAsLoaded());
    EXPECT_EQ(info().Value(TSystemInfo::RunDate), QStringLiteral("05/03/2024"));
    // The handler reports the separator the file records, not the one in force.
    EXPECT_EQ(handler.FileDecimalSeparator(), QLatin1Char(','));
}

// The regional format changed after the plate was read: its wells in no
// block still hold texts of the format they were read in, and are saved with
// the separator the file records.
TEST_F(FileHandlerTest, ASaveWritesEveryNumberWithTheSeparatorItRecords)
{
    SystemLocale::setOverride(PlateTest::CommaLocale());
    BuildSmallPlate(*data);
    // Under the comma format the lone well at column 1, row 5 holds 0,100 in the raw data.
    ASSERT_EQ(data->RawData(0, 4), QStringLiteral("0,100"));
    SystemLocale::setOverride(PlateTest::PointLocale());
    SetRunDetails(info(), *data);
    // The save comes after the switch to the point format, while that raw text still has a comma.
    handler.SaveData(path);
    TWideLineList lines;
    lines.LoadFromFile(path);
    // The standard's 1.5 and the lone well's 0.100 are both written with '.', the separator
    // recorded.
    for (const char* line : {"DecimalSeperator=.", "Point0=1|1|1|1.5", "Point0=1|5|-1|0.100", "Point0=2|5|-1|abc"})
        EXPECT_TRUE(lines.Lines.contains(QLatin1String(line))) << line;
}

// A file that records no separators, or a decimal separator its values do
// not use (as a save of such a file once wrote), holds values written with
// "." and with ",": each is read with the separator its text uses, by the
// wells and the raw data alike, the run date too, and a save records the
// separator of the numbers it writes.
struct UnrecordedCase
{
    const char* name;
    // Regional format in force for the load and the save.
    QLocale reader;
    // A DecimalSeperator line added to the general section, or none when empty.
    QString keyLine;
};
void PrintTo(const UnrecordedCase& c, std::ostream* os) { *os << c.name; }

// Loads a hand-written file mixing both separators under each case's format.
class UnrecordedSeparatorTest : public FileHandlerTest, public ::testing::WithParamInterface<UnrecordedCase>
{
};

TEST_P(UnrecordedSeparatorTest, EveryValueIsReadWithTheSeparatorItsTextUses)
{
    SystemLocale::setOverride(GetParam().reader);
    // The reader's separator is the one every value should show and be saved with; other must not
    // appear in any saved point.
    const QChar separator = GetParam().reader.decimalPoint().at(0);
    const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    QStringList file{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0"),
                      QStringLiteral("RunDate=01.12.2023"), QStringLiteral("RunNumber=R17"),
                      QStringLiteral("KitBatchNumber=K2024-03"), QStringLiteral("Operator=Ann"),
                      QStringLiteral("DataRows=9"), QStringLiteral("DataCols=3")};
    // An empty keyLine leaves the file without a DecimalSeperator line.
    if (!GetParam().keyLine.isEmpty())
        file << GetParam().keyLine;
    // [Cell0] is a standard whose four points are 1.5, 1,5, 1.5E-1 and -0,25; [Cell1] is a subject
    // with 0.3, 0,3, a text and N/S.
    file << QString() << QStringLiteral("[Cell0]") << QStringLiteral("Point0=1|1|1|1.5")
         << QStringLiteral("Point1=1|2|2|1,5") << QStringLiteral("Point2=1|3|3|1.5E-1")
         << QStringLiteral("Point3=1|4|4|-0,25") << QStringLiteral("CriteriaType=8") << QStringLiteral("FixedID=0")
         << QStringLiteral("ID=Std 1") << QStringLiteral("BlockType=1") << QString() << QStringLiteral("[Cell1]")
         << QStringLiteral("Point0=2|1|1|0.3") << QStringLiteral("Point1=2|2|2|0,3")
         << QStringLiteral("Point2=2|3|3|abc") << QStringLiteral("Point3=2|4|4|N/S")
         << QStringLiteral("CriteriaType=2") << QStringLiteral("FixedID=1") << QStringLiteral("ID=ID 1")
         << QStringLiteral("BlockType=0") << QString();
    // The rest of the two columns, wells in no block.
    int k = 2;
    // Sections go on from [Cell2]; rows 5 and 7 are written with '.' and rows 6 and 8 with ',', so
    // column 1, row 6 is written 0,6.
    for (int col = 1; col <= 2; ++col) {
        for (int row = 5; row <= 8; ++row)
            file << QStringLiteral("[Cell%1]").arg(k++)
                 << QStringLiteral("Point0=%1|%2|-1|0%3%4").arg(col).arg(row).arg(row % 2 ? '.' : ',').arg(row)
                 << QStringLiteral("BlockType=2");
    }
    WriteLines(path, file);
    // The load must read each value with the separator its own text uses, whatever the file
    // records or the reader uses.
    handler.LoadData(path);

    // The run date 01.12.2023 reads as 1 December 2023 though the file records no date separator.
    EXPECT_EQ(info().GetRunDetails().RunDate, QDate(2023, 12, 1));
    // Puts a text written with '.' into the reader's form, for example 0.3 as 0,3 under the comma
    // format.
    const auto inReadersFormat = [separator](QString text) { return text.replace(QLatin1Char('.'), separator); };
    const KTCellBlockBase& standard = *data->Standards().GetItem(0);
    const KTCellBlockBase& subject = *data->Samples().GetItem(0);
    // Each well as its value, its status and the text kept for a well that is no number.
    const auto wells = [](const KTCellBlockBase& block) {
        QStringList texts;
        for (const TWellValue& value : block.Values)
            texts << QStringLiteral("%1/%2/%3").arg(value.Value).arg(value.Status).arg(value.Text);
        return texts;
    };
    // Status 0 marks a number; 1.5E-1 reads as 0.15 and -0,25 as -0.25.
    EXPECT_EQ(wells(standard), (QStringList{"1.5/0/", "1.5/0/", "0.15/0/", "-0.25/0/"}));
    // The text abc is kept with status 1 and N/S with status 2, the statuses the round trip checks
    // as NotANumber and NotSampled.
    EXPECT_EQ(wells(subject), (QStringList{"0.3/0/", "0.3/0/", "4/1/abc", "0/2/N/S"}));
    // The texts the wells were read from, and the raw data the grid shows.
    EXPECT_EQ(handler.WorkGrid().Cell(1, 2), inReadersFormat(QStringLiteral("1.5")));
    // The exponent form stays as written; only its separator follows the reader.
    EXPECT_EQ(handler.WorkGrid().Cell(1, 3), inReadersFormat(QStringLiteral("1.5E-1")));
    EXPECT_EQ(handler.WorkGrid().Cell(2, 1), inReadersFormat(QStringLiteral("0.3")));
    // RawData takes column and row from 0: rows 4 to 7 are the lone wells of rows 5 to 8 with
    // three decimals, so row index 5 gives 0.600.
    for (int row = 4; row < 8; ++row)
        EXPECT_EQ(data->RawData(0, row), inReadersFormat(QStringLiteral("0.%1").arg((row + 1) * 100)));
    // The subject's second well, written 0,3, shows as 0.300 in the reader's form.
    EXPECT_EQ(data->RawData(1, 1), inReadersFormat(QStringLiteral("0.300")));

    const QString saved = dir.filePath(QStringLiteral("saved.tdf"));
    handler.SaveData(saved);
    TWideLineList lines;
    lines.LoadFromFile(saved);
    // The save records the reader's separator and writes every point with it, none with the other.
    EXPECT_TRUE(lines.Lines.contains(QStringLiteral("DecimalSeperator=") + separator));
    for (const QString& line : lines.Lines) {
        if (line.startsWith(QLatin1String("Point"))) {
            EXPECT_FALSE(line.contains(other)) << line.toStdString();
        }
    }
    // The standard's 1,5 and the lone well's 0,6 come out in the reader's form, the latter as
    // 0.600.
    EXPECT_TRUE(lines.Lines.contains(QStringLiteral("Point1=1|2|2|") + inReadersFormat(QStringLiteral("1.5"))));
    EXPECT_TRUE(lines.Lines.contains(QStringLiteral("Point0=1|6|-1|") + inReadersFormat(QStringLiteral("0.600"))));

    auto again = NewPlate();
    TSystemInfo againInfo;
    TCombinedFileHandler reader;
    reader.SetData(again.get());
    reader.SetSysInfo(&againInfo);
    // A second handler loads the saved file and saves it again; the two files must be equal byte
    // for byte.
    reader.LoadData(saved);
    EXPECT_EQ(Describe(*again), Describe(*data));
    const QString savedAgain = dir.filePath(QStringLiteral("again.tdf"));
    reader.SaveData(savedAgain);
    EXPECT_EQ(ReadBytes(savedAgain), ReadBytes(saved));
}

// Files without a separator line under both formats, and files whose recorded separator matches
// the reader's.
INSTANTIATE_TEST_SUITE_P(
    Files, UnrecordedSeparatorTest,
    ::testing::Values(UnrecordedCase{"NoneUnderPoint", PlateTest::PointLocale(), QString()},
                      UnrecordedCase{"NoneUnderComma", PlateTest::CommaLocale(), QString()},
                      UnrecordedCase{"CommaUnderComma", PlateTest::CommaLocale(), QStringLiteral("DecimalSeperator=,")},
                      UnrecordedCase{"PointUnderPoint", PlateTest::PointLocale(), QStringLiteral("DecimalSeperator=.")}),
    [](const ::testing::TestParamInfo<UnrecordedCase>& info) { return std::string(info.param.name); });

// ---- Texts that are no number -------------------------------------------------

// A data file whose wells, in blocks and in no block, hold texts that are no
// number under either separator, recorded with "." or ",", loaded under
// either regional format: the wells, the raw data the grid shows and a save
// keep every such text as written, and the saved file loads again under the
// other format with the same texts. The one number beside them is converted.
struct NoNumberCase
{
    const char* name;
    // Separator written in the file's DecimalSeperator line and in its number wells.
    QChar fileSeparator;
    // Regional format in force for the first load and save; the second pass uses the other one.
    QLocale reader;
};
void PrintTo(const NoNumberCase& c, std::ostream* os) { *os << c.name; }

class TextsThatAreNoNumberTest : public FileHandlerTest, public ::testing::WithParamInterface<NoNumberCase>
{
protected:
    // A Unicode minus, a group separator, two commas, a comma before a word,
    // and the point line's own "|".
    const QStringList texts{QStringLiteral("\u22120.1"), QStringLiteral("1.234,5"), QStringLiteral("1,234,5"),
                            QStringLiteral("0,5 OD"), QStringLiteral("a|b")};
    // The two columns of the file, column by column: the standard block
    // (rows 1 to 4), wells in no block, the subject block (rows 1 to 4),
    // wells in no block; -1 marks the well holding the number 0.25.
    const std::array<int, 16> wellTexts{0, 1, 2, 3, 4, 0, -1, 1, 4, -1, 2, 3, 2, 3, 4, -1};

    // The text written for a well: an entry of texts, or 0, separator, 25 for the number, so
    // WellText(2, 2, ',') gives 0,25 and WellText(1, 5, '.') gives a|b.
    QString WellText(int col, int row, QChar separator) const
    {
        const int t = wellTexts[static_cast<std::size_t>((col - 1) * 8 + row - 1)];
        return t >= 0 ? texts.at(t) : QStringLiteral("0") + separator + QStringLiteral("25");
    }

    // The point line of the well (col, row): point i of its block, or the
    // one point of a well in no block.
    QString PointLine(int col, int row, QChar separator) const
    {
        const bool block = row <= 4;
        return QStringLiteral("Point%1=%2|%3|%4|")
                   .arg(block ? row - 1 : 0)
                   .arg(col)
                   .arg(row)
                   .arg(block ? row : -1) +
               WellText(col, row, separator);
    }

    // Builds a data file recording separator: [Cell0] the standard on column 1 and [Cell1] the
    // subject on column 2, each over rows 1 to 4, then [Cell2] to [Cell9] for the lone wells of
    // rows 5 to 8, column by column.
    QStringList FileLines(QChar separator) const
    {
        QStringList file{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0"),
                         QStringLiteral("RunDate=01/12/2023"), QStringLiteral("RunNumber=R17"),
                         QStringLiteral("KitBatchNumber=K2"), QStringLiteral("Operator=Ann"),
                         QStringLiteral("DataRows=9"), QStringLiteral("DataCols=3"),
                         QStringLiteral("DecimalSeperator=") + separator, QStringLiteral("DateSeperator=/"),
                         QString()};
        int k = 0;
        for (int col = 1; col <= 2; ++col) {
            file << QStringLiteral("[Cell%1]").arg(k++);
            for (int row = 1; row <= 4; ++row)
                file << PointLine(col, row, separator);
            // Column 1 is the standard block (criteria type 8, BlockType 1) and column 2 the
            // subject (criteria type 2, BlockType 0).
            file << QStringLiteral("CriteriaType=%1").arg(col == 1 ? 8 : 2) << QStringLiteral("FixedID=%1").arg(col - 1)
                 << QStringLiteral("ID=%1").arg(col == 1 ? QStringLiteral("Std 1") : QStringLiteral("ID 1"))
                 << QStringLiteral("BlockType=%1").arg(col == 1 ? 1 : 0) << QString();
        }
        for (int col = 1; col <= 2; ++col) {
            for (int row = 5; row <= 8; ++row)
                file << QStringLiteral("[Cell%1]").arg(k++) << PointLine(col, row, separator)
                     << QStringLiteral("BlockType=2");
        }
        return file;
    }

    // The plate read under the regional format in use, whose decimal
    // separator is separator.
    void ExpectWellsAsWritten(const TCombinedFileHandler& reader, TBronticaData& plate, QChar separator)
    {
        const KTCellBlockBase* blocks[] = {plate.Standards().GetItem(0), plate.Samples().GetItem(0)};
        for (int col = 1; col <= 2; ++col) {
            for (int row = 1; row <= 8; ++row) {
                const QString written = WellText(col, row, separator);
                // The wells marked -1 hold the number; the rest hold texts.
                const bool number = wellTexts[static_cast<std::size_t>((col - 1) * 8 + row - 1)] < 0;
                SCOPED_TRACE(QStringLiteral("well %1, %2: %3").arg(col).arg(row).arg(written).toStdString());
                // A number is shown as the raw data hold it, with three decimals.
                EXPECT_EQ(plate.RawData(col - 1, row - 1), number ? written + QLatin1Char('0') : written);
                if (!number) {
                    // The work grid is checked for texts only; a number's cell is left out.
                    EXPECT_EQ(reader.WorkGrid().Cell(col, row), written);
                }
                // Only rows 1 to 4 belong to a block and so have a value to check.
                if (row <= 4) {
                    const TWellValue& value = blocks[col - 1]->Values.at(static_cast<std::size_t>(row - 1));
                    EXPECT_EQ(value.Status, number ? WellStatus::Number : WellStatus::NotANumber);
                    EXPECT_EQ(value.Text, number ? QString() : written);
                }
            }
        }
    }

    // Checks that a saved file records separator and keeps each text's point line exactly; number
    // wells are skipped, so only texts are compared.
    void ExpectSavedAsWritten(const QString& file, QChar separator)
    {
        TWideLineList lines;
        lines.LoadFromFile(file);
        EXPECT_TRUE(lines.Lines.contains(QStringLiteral("DecimalSeperator=") + separator));
        for (int col = 1; col <= 2; ++col) {
            for (int row = 1; row <= 8; ++row) {
                if (wellTexts[static_cast<std::size_t>((col - 1) * 8 + row - 1)] < 0)
                    continue;
                const QString line = PointLine(col, row, separator);
                EXPECT_TRUE(lines.Lines.contains(line)) << line.toStdString();
            }
        }
    }
};

TEST_P(TextsThatAreNoNumberTest, StayAsWrittenThroughLoadAndSave)
{
    const NoNumberCase& c = GetParam();
    // The opposite regional format, used for the second load and save.
    const QLocale other = c.reader.decimalPoint() == QLatin1String(".") ? PlateTest::CommaLocale()
                                                                          : PlateTest::PointLocale();
    SystemLocale::setOverride(c.reader);
    const QChar separator = c.reader.decimalPoint().at(0);
    // The file is written with the case's separator, which may differ from the reader's.
    WriteLines(path, FileLines(c.fileSeparator));
    handler.LoadData(path);
    // After the load every text is as written and the number is in the reader's form.
    ExpectWellsAsWritten(handler, *data, separator);

    const QString saved = dir.filePath(QStringLiteral("saved.tdf"));
    handler.SaveData(saved);
    // The save records the reader's separator and keeps the texts.
    ExpectSavedAsWritten(saved, separator);

    // Saved under one regional format, loaded and saved under the other.
    SystemLocale::setOverride(other);
    const QChar otherSeparator = other.decimalPoint().at(0);
    auto again = NewPlate();
    TSystemInfo againInfo;
    // A new handler and plate load the saved file under the other format, then save it again.
    TCombinedFileHandler reader;
    reader.SetData(again.get());
    reader.SetSysInfo(&againInfo);
    reader.LoadData(saved);
    ExpectWellsAsWritten(reader, *again, otherSeparator);
    const QString savedAgain = dir.filePath(QStringLiteral("again.tdf"));
    reader.SaveData(savedAgain);
    ExpectSavedAsWritten(savedAgain, otherSeparator);
    // The whole pass must raise no message; the join shows any that came.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|')).toStdString();
}

// Every pair of file separator and reader format.
INSTANTIATE_TEST_SUITE_P(
    Files, TextsThatAreNoNumberTest,
    ::testing::Values(NoNumberCase{"PointUnderPoint", QLatin1Char('.'), PlateTest::PointLocale()},
                      NoNumberCase{"PointUnderComma", QLatin1Char('.'), PlateTest::CommaLocale()},
                      NoNumberCase{"CommaUnderPoint", QLatin1Char(','), PlateTest::PointLocale()},
                      NoNumberCase{"CommaUnderComma", QLatin1Char(','), PlateTest::CommaLocale()}),
    [](const ::testing::TestParamInfo<NoNumberCase>& info) { return std::string(info.param.name); });

// ---- Files that cannot be loaded ----------------------------------------------

struct RefusedCase
{
    const char* name;
    const char* fixture;
    // Line of the fixture to replace; left empty with small.tff to load the format fixture as it
    // is.
    QString from;
    QString to;
    // Text the error message must contain.
    QString problem;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFileTest : public FileHandlerTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedFileTest, LeavesThePlateBlocksAndRunDetailsAsTheyWere)
{
    const RefusedCase c = GetParam();
    // The plate, run details and counters are set by a load of the data fixture, so the refused
    // load has a known state to leave alone.
    BuildSmallPlate(*data);
    data->Samples().GetItem(0)->Name = QStringLiteral("Kept");
    SetRunDetails(info(), *data);
    info().SetValue(TSystemInfo::Operator, QStringLiteral("Before"));
    // This load also leaves the handler's decimal separator at '.', checked again after the
    // refusal.
    handler.LoadData(Fixture("small.tdf"));
    // A sample name no load would give, so a refused load that still replaced blocks would show.
    data->Samples().GetItem(0)->Name = QStringLiteral("Kept");
    const QString plate = Describe(*data);
    const QStringList header = info().Header;
    // The name counters must not move on a refused load either.
    const int samples = SampleCounter();
    const int standards = StandardCounter();

    // The FormatFileAsData case loads the format fixture unchanged; every other case edits one
    // line of its fixture.
    const QString file = QString(c.fixture) == QLatin1String("small.tff") && c.from.isEmpty()
        ? Fixture("small.tff")
        : FixtureWith(c.fixture, c.from, c.to);
    try {
        handler.LoadData(file);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        // The message starts with the file and a colon, then must contain the case's problem.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot load \"") + file + QStringLiteral("\": ")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(c.problem)) << error.message().toStdString();
    }
    EXPECT_EQ(Describe(*data), plate);
    EXPECT_EQ(info().Header, header);
    EXPECT_EQ(SampleCounter(), samples);
    EXPECT_EQ(StandardCounter(), standards);
    EXPECT_EQ(handler.FileDecimalSeparator(), QLatin1Char('.'));
    EXPECT_TRUE(Messages.isEmpty());
}

// Builds a case that edits one line of small.tdf.
RefusedCase refused(const char* name, const char* from, const char* to, const char* problem)
{
    return {name, "small.tdf", QLatin1String(from), QLatin1String(to), QLatin1String(problem)};
}

// DataCols must lie from 2 to 13 and DataRows from 2 to 9, and a DataRows of 5, within that range,
// is refused too; CurveType must be 0 or 1; a subject's criteria type must have an edition and may
// not be 8 or negative.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"FormatFileAsData", "small.tff", QString(), QString(), QStringLiteral("no DataRows")},
        refused("ColumnsAboveThirteen", "DataCols=3", "DataCols=14", "DataCols is 14"),
        refused("ColumnsBelowTwo", "DataCols=3", "DataCols=1", "DataCols is 1"),
        refused("RowsAboveNine", "DataRows=9", "DataRows=10", "DataRows is 10"),
        refused("RowsBelowTwo", "DataRows=9", "DataRows=1", "DataRows is 1"),
        refused("RowsLessThanAPlate", "DataRows=9", "DataRows=5", "DataRows is 5"),
        refused("RowsNotANumber", "DataRows=9", "DataRows=nine", "DataRows \"nine\""),
        refused("ColumnZero", "Point0=2|1|1|0.2", "Point0=0|1|1|0.2", "[Cell0] Point0 lies at column 0, row 1"),
        refused("ColumnBeyondTheData", "Point0=2|1|1|0.2", "Point0=3|1|1|0.2", "column 3, row 1, outside"),
        refused("RowNine", "Point1=2|2|2|N/S", "Point1=2|9|2|N/S", "[Cell0] Point1 lies at column 2, row 9"),
        refused("LoneWellOutside", "Point0=1|5|-1|0.100", "Point0=1|0|-1|0.100", "[Cell2] Point0 lies at"),
        refused("ColumnNotANumber", "Point0=2|1|1|0.2", "Point0=b|1|1|0.2", "column \"b\""),
        refused("TooFewParts", "Point0=2|1|1|0.2", "Point0=2|1|1", "is not column|row|tile|value"),
        refused("UnknownTubeTile", "Point0=2|1|1|0.2", "Point0=2|1|5|0.2", "names tile 5, which criteria type 2"),
        refused("UnknownStandardTile", "Point3=1|4|4|0.05", "Point3=1|4|5|0.05", "names tile 5, which the 4-point"),
        refused("CriteriaTypeWithoutEdition", "CriteriaType=2", "CriteriaType=3", "criteria type 3, for which"),
        refused("StandardsCriteriaType", "CriteriaType=2", "CriteriaType=8", "criteria type 8"),
        refused("NegativeCriteriaType", "CriteriaType=2", "CriteriaType=-1", "criteria type -1"),
        refused("CurveTypeTwo", "CurveType=0", "CurveType=2", "CurveType is 2"),
        refused("CurveTypeNotANumber", "CurveType=0", "CurveType=four", "CurveType \"four\""),
        refused("BlockTypeNotANumber", "BlockType=0", "BlockType=subject", "[Cell0] BlockType \"subject\""),
        refused("FixedIdNotANumber", "FixedID=1", "FixedID=one", "[Cell0] FixedID \"one\""),
        refused("BlockWithoutWells", "Point0=2|1|1|0.2", "Pt0=2|1|1|0.2", "[Cell0] is a block without wells"),
        refused("RunDateNotADate", "RunDate=05/03/2024", "RunDate=31/02/2024", "RunDate \"31/02/2024\""),
        // A tab is refused naming the well as the plate grid heads it (row
        // letter, column number), not the file's section and point.
        refused("TextWithATab", "Point0=2|5|-1|abc", "Point0=2|5|-1|a\tb",
                "the well E2 holds the text \"a\tb\", whose tab"),
        refused("TextWithATabInABlock", "Point2=2|3|3|0.04", "Point2=2|3|3|x\ty",
                "the well C2 holds the text \"x\ty\", whose tab")),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(FileHandlerTest, AFileWithoutTheGeneralSectionIsNoFormat)
{
    // A text file without [GeneralInfo] is refused before it reaches the plate.
    BuildSmallPlate(*data);
    const QString plate = Describe(*data);
    WriteLines(path, {QStringLiteral("Some notes"), QStringLiteral("CurveType=0")});
    try {
        handler.LoadFormat(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Cannot load \"%1\": it has no [GeneralInfo] section, so it is no format or data file.")
                      .arg(path));
    }
    EXPECT_EQ(Describe(*data), plate);
}

TEST_F(FileHandlerTest, AFileThatIsNoTextOrMissingIsRefusedAsWell)
{
    BuildSmallPlate(*data);
    const QString plate = Describe(*data);
    // The data fixture without its final byte, so its last 16-bit character is cut in half.
    QFile half(path);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(ReadBytes(Fixture("small.tdf")).chopped(1));
    half.close();
    // The half file and a file that does not exist: each message must name the file, and the plate
    // must stay as built.
    for (const QString& file : QStringList{path, dir.filePath(QStringLiteral("missing.tdf"))}) {
        try {
            handler.LoadData(file);
            ADD_FAILURE() << "no error";
        } catch (const BronticaError& error) {
            EXPECT_TRUE(error.message().contains(file)) << error.message().toStdString();
        }
    }
    EXPECT_EQ(Describe(*data), plate);
}

// ---- Saving that fails -----------------------------------------------------------

TEST_F(FileHandlerTest, AFailedSaveLeavesTheOldFile)
{
    BuildSmallPlate(*data);
    SetRunDetails(info(), *data);
    handler.SaveData(path);
    const QByteArray old = ReadBytes(path);

    // Run details that a load would refuse are not written.
    info().SetValue(TSystemInfo::RawDataRows, QStringLiteral("5"));
    EXPECT_THROW(handler.SaveData(path), BronticaError);
    // Each detail is reset before the next fault is set, so one fault at a time decides the
    // refusal.
    SetRunDetails(info(), *data);
    info().SetValue(TSystemInfo::RunDate, QStringLiteral("someday"));
    try {
        handler.SaveData(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot save \"%1\": the run date \"someday\" is not a date.").arg(path));
    }
    EXPECT_EQ(ReadBytes(path), old);

    // Targets no one can write: below a plain file, and a folder's name.
    SetRunDetails(info(), *data);
    // A folder named folder.tdf gives a save target that is a directory.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.tdf")));
    // path is a plain file, so path/run.tdf has a file where its folder should be.
    for (const QString& target : QStringList{path + QStringLiteral("/run.tdf"), dir.filePath(QStringLiteral("folder.tdf"))}) {
        try {
            handler.SaveData(target);
            ADD_FAILURE() << "no error";
        } catch (const BronticaError& error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Cannot save \"") + target))
                << error.message().toStdString();
        }
    }
    EXPECT_EQ(ReadBytes(path), old);
    // The folder survives the failed save.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.tdf"))).isDir());
    // Only run.tdf among the folder's files, hidden ones included, so no failed save left a
    // temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("run.tdf")});
}

// ---- A full disk ----------------------------------------------------------------

// A save that the disk cannot take (here: a file may grow to no byte or to
// 512 bytes, as with that much room left) fails with its reason, and the
// old file stays byte for byte; nothing else is left in the folder.
TEST_F(FileHandlerTest, ASaveOnAFullDiskKeepsTheOldFile)
{
    BuildSmallPlate(*data);
    SetRunDetails(info(), *data);
    const QString formatPath = dir.filePath(QStringLiteral("run.tff"));
    handler.SaveData(path);
    handler.SaveFormat(formatPath);
    const QByteArray oldData = ReadBytes(path);
    const QByteArray oldFormat = ReadBytes(formatPath);
    // A detail and a name are changed after the first saves, so a save that got through would
    // change the files' bytes.
    info().SetValue(TSystemInfo::Operator, QStringLiteral("Someone else"));
    data->Samples().GetItem(0)->Name = QStringLiteral("Renamed");

    // Limits of 0 and 512 bytes, the room a full disk might leave.
    for (const long long limit : {0LL, 512LL}) {
        // Both saves run under the file-size limit; the lambda returns a report of anything but a
        // File too large failure.
        const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(limit, [&] {
            QString report;
            for (const bool dataFile : {true, false}) {
                try {
                    dataFile ? handler.SaveData(path) : handler.SaveFormat(formatPath);
                    report += QStringLiteral("a save reported success; ");
                } catch (const BronticaError& error) {
                    // The expected failure ends with the system's reason, File too large; any
                    // other message is reported.
                    if (!error.message().endsWith(QStringLiteral(": File too large.")))
                        report += error.message() + QStringLiteral("; ");
                }
            }
            return report;
        });
        // The run must finish with nothing reported: both saves failed, each for the size limit.
        EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << limit << ": " << outcome.Report.toStdString();
        EXPECT_EQ(ReadBytes(path), oldData);
        EXPECT_EQ(ReadBytes(formatPath), oldFormat);
        // Only the two files, hidden entries included, so no temporary file is left.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("run.tdf"), QStringLiteral("run.tff")}));
    }
}

// ---- Files that are no run files ---------------------------------------------------

// A file picked by mistake is refused by its size or its first bytes before it
// is read as a whole; the plate stays as it was.
TEST_F(FileHandlerTest, WhatIsNoRunFileIsRefusedBeforeItIsRead)
{
    BuildSmallPlate(*data);
    const QString plate = Describe(*data);
    // Random bytes; the case expects them refused as no text.
    QByteArray random(100000, Qt::Uninitialized);
    for (char& byte : random)
        byte = char(QRandomGenerator::global()->bounded(256));
    // 300000 line breaks exceed the 262144-byte limit; 20000 line breaks fit it but exceed 10000
    // lines; FF FE followed by zero bytes is refused as no text.
    const std::pair<QByteArray, QString> files[] = {
        {QByteArray(300000, '\n'), QStringLiteral("(it holds 300000 bytes; such a file holds a few thousand, never more "
                                                  "than 262144).")},
        {random, QStringLiteral("(it holds bytes that are no text).")},
        {QByteArray(20000, '\n'), QStringLiteral("(it holds more than 10000 lines; such a file holds a few hundred).")},
        {QByteArray("\xFF\xFE") + QByteArray(30000, '\0'), QStringLiteral("(it holds bytes that are no text).")},
    };
    for (const auto& [bytes, why] : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Each file is tried as a data file and as a format file; the message names the kind asked
        // for.
        for (const bool dataFile : {true, false}) {
            try {
                dataFile ? handler.LoadData(path) : handler.LoadFormat(path);
                ADD_FAILURE() << "no error";
            } catch (const BronticaError& error) {
                EXPECT_EQ(error.message(), QStringLiteral("Cannot load \"%1\": not a %2 of this program ")
                                               .arg(path, dataFile ? QStringLiteral("data file") : QStringLiteral("format file"))
                                               + why);
            }
        }
    }
    EXPECT_EQ(Describe(*data), plate);
}

// A refused or missing file is said in the language in use, with the kind of
// file and the reason in the same language.
TEST_F(FileHandlerTest, RefusalsAreSaidInTheLanguageInUse)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // FF FE and 3000 zero bytes, a file refused as no text.
    file.write(QByteArray("\xFF\xFE") + QByteArray(3000, '\0'));
    file.close();
    // A path in the temporary folder that is never created.
    const QString missing = dir.filePath(QStringLiteral("missing.tdf"));
    const struct
    {
        const char* locale;
        QString notText;
        QString notThere;
    } cases[] = {
        {"LOCALE_GERMAN",
         QStringLiteral(u"Datei „%1“ kann nicht geladen werden: keine Datendatei dieses Programms (sie enthält "
                        u"Bytes, die kein Text sind)."),
         QStringLiteral(u"Datei „%1“ kann nicht geöffnet werden: Datei oder Ordner nicht vorhanden.")},
        {"LOCALE_GREEK",
         QStringLiteral(u"Δεν είναι δυνατή η φόρτωση του «%1»: δεν είναι αρχείο δεδομένων αυτού του "
                        u"προγράμματος (περιέχει byte που δεν είναι κείμενο)."),
         QStringLiteral(u"Δεν είναι δυνατό το άνοιγμα του «%1»: δεν υπάρχει τέτοιο αρχείο ή φάκελος.")},
    };
    for (const auto& c : cases) {
        // Switching the translation changes the refusal and the reason given for the missing file.
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.locale));
        const std::pair<QString, QString> expected[] = {{path, c.notText.arg(path)},
                                                        {missing, c.notThere.arg(missing)}};
        for (const auto& [fileName, message] : expected) {
            try {
                handler.LoadData(fileName);
                ADD_FAILURE() << "no error";
            } catch (const BronticaError& error) {
                EXPECT_EQ(error.message(), message) << c.locale;
            }
        }
    }
}

// What is wrong inside a format or data file is said in the language in use
// too, around the file's own key names.
TEST_F(FileHandlerTest, TheFaultInsideAFileIsSaidInTheLanguageInUse)
{
    // Each case edits one fixture line and loads under a translation; the file's own key names,
    // such as CurveType and [Cell0] Point0, stay as in the file.
    const struct
    {
        const char* from;
        const char* to;
        const char* locale;
        QString message;
    } cases[] = {
        {"Point0=1|1|1|1.5", "Point0=2|1|1|1.5", "LOCALE_GERMAN",
         QStringLiteral(u"Datei „%1“ kann nicht geladen werden: die Datei ist beschädigt: [Cell1] Point0 nennt das "
                        u"Well in Spalte 2, Zeile 1 ein zweites Mal (es steht bereits in [Cell0]).")},
        {"CurveType=0", "CurveType=2", "LOCALE_GERMAN",
         QStringLiteral(u"Datei „%1“ kann nicht geladen werden: CurveType ist 2; der Wert muss 0 (vier Standards) "
                        u"oder 1 (acht Standards) sein.")},
        {"Point0=2|1|1|0.2", "Point0=b|1|1|0.2", "LOCALE_GREEK",
         QStringLiteral(u"Δεν είναι δυνατή η φόρτωση του «%1»: το [Cell0] Point0 στήλη «b» δεν είναι ακέραιος "
                        u"αριθμός.")},
        {"Point1=2|2|2|N/S", "Point1=2|2|5|N/S", "LOCALE_GREEK",
         QStringLiteral(u"Δεν είναι δυνατή η φόρτωση του «%1»: το [Cell0] Point1 αναφέρει το πλακίδιο 5, αλλά ο "
                        u"τύπος κριτηρίων 2 δεν έχει τέτοιο πλακίδιο.")},
    };
    for (const auto& c : cases) {
        // The edited file is written before the translation is switched.
        const QString file = FixtureWith("small.tdf", QLatin1String(c.from), QLatin1String(c.to));
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.locale));
        try {
            handler.LoadData(file);
            ADD_FAILURE() << "no error for " << c.to;
        } catch (const BronticaError& error) {
            EXPECT_EQ(error.message(), c.message.arg(file)) << c.to;
        }
        // English is loaded again after each case, so the next case and later tests start from it.
        PlateTest::LoadEnglish();
    }
}

// A pipe picked as a file (or put in a file's place) is refused at once
// instead of waiting for ever for a writer.
TEST_F(FileHandlerTest, APipeIsRefusedWithoutWaiting)
{
    // A named pipe at path, readable and writable by the owner only; opening it for reading would
    // wait for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ChildProcess::Limits limits;
    // The child is given 10 seconds; a load that waited on the pipe would not finish in time.
    limits.Seconds = 10;
    const ChildProcess::Outcome outcome = ChildProcess::Run(
        [&] {
            try {
                handler.LoadData(path);
            } catch (const BronticaError& error) {
                // The refusal as no data file of this program counts as success; any other
                // message, or a load that returns, is reported.
                return error.message().contains(QStringLiteral("not a data file of this program")) ? QString()
                                                                                                   : error.message();
            }
            return QStringLiteral("loaded");
        },
        limits);
    EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << outcome.Report.toStdString();
}

// ---- Damaged files -------------------------------------------------------------------

// A data file cut short at any byte is refused, or, when only its last line
// break is lost, loads whole: never as a smaller plate.
TEST_F(FileHandlerTest, ADataFileCutShortIsRefusedAtEveryCut)
{
    // The whole fixture's plate, the form every cut that loads must match.
    handler.LoadData(Fixture("small.tdf"));
    const QString whole = Describe(*data);
    const QByteArray bytes = ReadBytes(Fixture("small.tdf"));
    // A refused load leaves the plate as it was: one plate serves every cut.
    auto plate = NewPlate();
    TSystemInfo plateInfo;
    TCombinedFileHandler reader;
    reader.SetData(plate.get());
    reader.SetSysInfo(&plateInfo);
    // Cuts that load but give a plate other than the whole one.
    QList<qsizetype> smaller;
    // An odd cut leaves half a 16-bit character, which is refused alike.
    for (qsizetype cut = 0; cut < bytes.size(); cut += 2) {
        // A new file each time: rewriting one file waits for the disk.
        QFile file(dir.filePath(QStringLiteral("cut%1.tdf").arg(cut)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(cut));
        file.close();
        // A refused cut just counts as not loaded.
        bool loaded = true;
        try {
            reader.LoadData(file.fileName());
        } catch (const BronticaError&) {
            loaded = false;
        }
        // Each cut file is removed after its load.
        file.remove();
        // A cut that loads must give the whole plate, as when only the last line break is lost.
        if (loaded && Describe(*plate) != whole)
            smaller << cut;
    }
    EXPECT_TRUE(smaller.isEmpty()) << smaller.size() << " cuts load as a smaller plate, the first at byte "
                                   << smaller.value(0);
}

struct DamageCase
{
    const char* name;
    // small.tdf is loaded as a data file, anything else as a format file.
    const char* fixture;
    QString from;
    QString to;
    QString problem;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public FileHandlerTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Two blocks on one well, one block naming a well twice, a well given two
// values or none: the later value would silently replace the earlier one,
// or a block would be lost.
TEST_P(DamagedFileTest, IsRefusedNamingTheWell)
{
    const DamageCase c = GetParam();
    // The edited file is written first; the plate is then built so its description can be compared
    // after the refusal.
    const QString file = FixtureWith(c.fixture, c.from, c.to);
    BuildSmallPlate(*data);
    const QString plate = Describe(*data);
    try {
        QString(c.fixture) == QLatin1String("small.tdf") ? handler.LoadData(file) : handler.LoadFormat(file);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        // The message is the file, the damage prefix and the case's exact problem.
        EXPECT_EQ(error.message(), QStringLiteral("Cannot load \"%1\": the file is damaged: ").arg(file) + c.problem);
    }
    EXPECT_EQ(Describe(*data), plate);
}

// Sections that repeat a well within one block, across blocks or as a lone well, and a well left
// without a section: renaming [Cell9], the section of column 2, row 8, to [Cell10] leaves that
// well in none of the sections read.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"TwoBlocksOnOneWell", "small.tdf", QStringLiteral("Point0=1|1|1|1.5"), QStringLiteral("Point0=2|1|1|1.5"),
                   QStringLiteral("[Cell1] Point0 names the well at column 2, row 1 a second time (it is in [Cell0] "
                                  "already).")},
        DamageCase{"OneBlockNamingAWellTwice", "small.tdf", QStringLiteral("Point1=2|2|2|N/S"),
                   QStringLiteral("Point1=2|1|2|N/S"),
                   QStringLiteral("[Cell0] Point1 names the well at column 2, row 1 a second time (it is in [Cell0] "
                                  "already).")},
        DamageCase{"ALoneWellOnABlock", "small.tdf", QStringLiteral("Point0=2|8|-1|0.000"),
                   QStringLiteral("Point0=2|4|-1|0.000"),
                   QStringLiteral("[Cell9] Point0 names the well at column 2, row 4 a second time (it is in [Cell0] "
                                  "already).")},
        DamageCase{"AWellWithoutValue", "small.tdf", QStringLiteral("[Cell9]"), QStringLiteral("[Cell10]"),
                   QStringLiteral("the well at column 2, row 8 is in none of its cell sections (it may have been cut "
                                  "short).")},
        DamageCase{"FormatWithTwoBlocksOnOneWell", "small.tff", QStringLiteral("Point0=1|1|1|1.5"),
                   QStringLiteral("Point0=2|3|1|1.5"),
                   QStringLiteral("[Cell1] Point0 names the well at column 2, row 3 a second time (it is in [Cell0] "
                                  "already).")}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A plate has 96 wells, so a file has no more than 96 cell sections (in a
// data file a section more repeats a well); reading stops there, however
// many follow.
TEST_F(FileHandlerTest, NoMoreSectionsThanThePlateHasWells)
{
    // A format file with the general section and 1000 lone-well sections, all naming column 1, row
    // 1.
    QStringList lines{QStringLiteral("[GeneralInfo]"), QStringLiteral("CurveType=0")};
    for (int k = 0; k < 1000; ++k)
        lines << QStringLiteral("[Cell%1]").arg(k) << QStringLiteral("Point0=1|1|-1|0") << QStringLiteral("BlockType=2");
    WriteLines(path, lines);
    try {
        handler.LoadFormat(path);
        FAIL() << "no error";
    } catch (const BronticaError& error) {
        // The refusal names the section count against the 96 wells.
        EXPECT_EQ(error.message(), QStringLiteral("Cannot load \"%1\": the file is damaged: it has more cell sections "
                                                  "than the 96 wells of its plate.")
                                       .arg(path));
    }
}

// ---- Texts a file cannot keep ----------------------------------------------------------

// A run detail or a name with a line break (a spreadsheet cell pasted into an
// edit brings one) would save a file that reads back otherwise or not at all.
TEST_F(FileHandlerTest, ALineBreakInARunDetailOrANameIsNotSaved)
{
    BuildSmallPlate(*data);
    SetRunDetails(info(), *data);
    handler.SaveData(path);
    const QByteArray old = ReadBytes(path);

    // A CRLF at the end of the operator is refused, naming the key and its section.
    info().SetValue(TSystemInfo::Operator, QStringLiteral("Ann\r\n"));
    try {
        handler.SaveData(path);
        ADD_FAILURE() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot save \"%1\": Operator of [GeneralInfo] holds a line break, "
                                                  "which the file cannot keep.")
                                       .arg(path));
    }
    SetRunDetails(info(), *data);
    // A line break followed by a section header would read back as a new section; it is refused
    // too.
    info().SetValue(TSystemInfo::RunNumber, QStringLiteral("R1\n[Cell0]"));
    EXPECT_THROW(handler.SaveData(path), BronticaError);
    SetRunDetails(info(), *data);
    // A sample name with a line break stops a format save, whose message names the ID key of
    // [Cell0].
    data->Samples().GetItem(0)->Name = QStringLiteral("ID\n1");
    try {
        // The format save targets the data file's path, so the check below shows that no refused
        // save touched it.
        handler.SaveFormat(path);
        ADD_FAILURE() << "no error";
    } catch (const BronticaError& error) {
        EXPECT_TRUE(error.message().endsWith(QStringLiteral(": ID of [Cell0] holds a line break, which the file cannot keep.")))
            << error.message().toStdString();
    }
    EXPECT_EQ(ReadBytes(path), old);
}

} // namespace
