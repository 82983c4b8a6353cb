// The edition factory and the combined data set: which editions exist, what
// goes to which edition, who owns the blocks, and the whole road from a
// pasted plate to the subjects' results.

#include "CalculationTestSupport.h"

#include "BronticaPanels.h"
#include "KTCellBlockRectCombined.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaDataFactory.h"
#include "TBronticaOrrinPlusData.h"
#include "TLinearRegression.h"
#include "TStdPanel.h"
#include "TTBBrontica3Gen2Tube.h"
#include "TTBBrontica3Gen3Tube.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using PlateTest::PlateFixture;
using PlateTest::PlateTexts;

namespace {

// ---- Factory ----------------------------------------------------------------------

TEST(DataFactoryTest, AnEditionForEachCriteriaTypeInUse)
{
    // Criteria types 0, 1 and 2 each give their own edition class. Each instance reports the type
    // it was made for.
    const std::unique_ptr<TBronticaData> two = TBronticaDataFactory::GetInstance(0);
    const std::unique_ptr<TBronticaData> three = TBronticaDataFactory::GetInstance(1);
    const std::unique_ptr<TBronticaData> four = TBronticaDataFactory::GetInstance(2);
    EXPECT_NE(dynamic_cast<TTBBrontica3Gen2Tube*>(two.get()), nullptr);
    EXPECT_NE(dynamic_cast<TTBBrontica3Gen3Tube*>(three.get()), nullptr);
    EXPECT_NE(dynamic_cast<TBronticaOrrinPlusData*>(four.get()), nullptr);
    for (const int type : {0, 1, 2}) {
        EXPECT_EQ(TBronticaDataFactory::GetInstance(type)->CriteriaType(), type);
        EXPECT_TRUE(TBronticaDataFactory::CanCreate(type));
    }
    // This test created editions, so it ends by setting the standard panel's class-level block
    // list back to 0, as the other tests here do.
    TStdPanel::SetBlockList(0);
}

TEST(DataFactoryTest, OtherTypesAreRefused)
{
    // Negative, just-out-of-range and large types are all refused. `ADD_FAILURE` records a missing
    // exception but lets the loop check the remaining types.
    for (const int type : {-1, 3, 5, 8, 9, 14, 256}) {
        EXPECT_FALSE(TBronticaDataFactory::CanCreate(type));
        try {
            TBronticaDataFactory::GetInstance(type);
            ADD_FAILURE() << "no exception for " << type;
        } catch (const EInternalError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("TBronticaDataFactory.GetInstance(): Invalid criteria type ") + QString::number(type));
        }
    }
}

// ---- Combined data set --------------------------------------------------------------

class CombinedTest : public PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        // `fourTube` points into the combined set's type-2 edition and is not owned. If the cast
        // fails, the fatal failure in `SetUp` keeps the test body from running.
        data = TBronticaData::Create<TBronticaCombinedData>();
        fourTube = dynamic_cast<TBronticaOrrinPlusData*>(data->GetCriteria(2));
        ASSERT_NE(fourTube, nullptr);
    }
    void TearDown() override
    {
        // The config manager is shared between tests, so the fixed-criteria settings some tests
        // change are put back here, before the base fixture tears down.
        GetConfigManager()->CriteriaFixed = 0;
        GetConfigManager()->FixedCriteriaType = 8;
        TStdPanel::SetBlockList(0);
        PlateFixture::TearDown();
    }

    KTCellBlockBase* addSubject(int criteriaType, int col)
    {
        // The block is a single well in row 1 of the given column, with the given criteria type.
        // The combined set's list takes ownership; the raw pointer returned is only for checks and
        // stays valid while the list holds the block.
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->CriteriaType = static_cast<std::uint8_t>(criteriaType);
        block->AddPoint({col, 1});
        KTCellBlockBase* raw = block.get();
        data->Samples().Add(std::move(block));
        return raw;
    }
    KTCellBlockBase* addStandard(int col)
    {
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->SetName(QStringLiteral("Std"), true);
        block->AddPoint({col, 1});
        KTCellBlockBase* raw = block.get();
        data->Standards().Add(std::move(block));
        return raw;
    }

    // A block of the wells, each tied to the tile of its place in the list
    // of the criteria type (8: a standard).
    KTCellBlockBase* addBlock(int criteriaType, const std::vector<KTCellBlockElm>& wells)
    {
        // `kStandardList` marks a standard. Its wells are tied to the standard tiles, its stored
        // `CriteriaType` is 0, and its name comes from the standard counter. Other blocks use
        // their type's tiles and the sample counter. Each naming call advances the matching
        // counter, and well k needs a tile at index k.
        const bool standard = criteriaType == KTCellBlockElm::kStandardList;
        const TBRBlockPanelList& tiles = standard ? *GetStdPanelList() : *GetListForCriteriaType(criteriaType);
        auto block = std::make_unique<KTCellBlockRectCombined>();
        block->CriteriaType = static_cast<std::uint8_t>(standard ? 0 : criteriaType);
        for (std::size_t k = 0; k < wells.size(); ++k)
            block->AddPointEx(wells[k], *tiles.GetPanel(static_cast<int>(k)));
        block->SetName(standard ? NextStandardName() : NextSampleName(), standard);
        KTCellBlockBase* raw = block.get();
        (standard ? data->Standards() : data->Samples()).Add(std::move(block));
        return raw;
    }

    bool fit()
    {
        // The Mean row starts with "x" placeholders and rows 2 and 3 start short, so the checks
        // below can only pass if `FitStandardCurve` wrote the cells itself.
        table = TStringGridData{{"", "S1", "S2", "S3", "S4"}, {"Mean", "x", "x", "x", "x"}, {"% CV"}, {"QC"}};
        return data->FitStandardCurve(series, regression, table);
    }

    std::unique_ptr<TBronticaCombinedData> data;
    TBronticaOrrinPlusData* fourTube = nullptr;
    // `series`, `regression` and `table` persist across the fits within one test, so later fits
    // start from what the earlier ones left.
    PlateTest::RecordingSeries series;
    TLinearRegression regression;
    TStringGridData table;
};

TEST_F(CombinedTest, HoldsTheThreeEditionsInOrder)
{
    ASSERT_EQ(data->Editions().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // An edition's place in the list equals its criteria type, and `GetCriteria` returns that
        // very entry.
        EXPECT_EQ(data->Editions().GetItem(i)->CriteriaType(), i);
        EXPECT_EQ(data->GetCriteria(i), data->Editions().GetItem(i));
    }
    EXPECT_NE(dynamic_cast<TTBBrontica3Gen2Tube*>(data->GetCriteria(0)), nullptr);
    EXPECT_NE(dynamic_cast<TTBBrontica3Gen3Tube*>(data->GetCriteria(1)), nullptr);
    EXPECT_EQ(data->CriteriaType(), 2);
    EXPECT_EQ(data->GetCurrentCriteria(), fourTube);
    // The three-tube edition's layout needs the fewest columns.
    EXPECT_EQ(data->MinimumColumns(), 6);
    EXPECT_EQ(data->LabelDrawFormat(), 0);
    EXPECT_EQ(data->ValueDrawFormat(), 4);
    EXPECT_FALSE(data->DefaultEightStandards());
}

TEST_F(CombinedTest, AnEditionNotHeldIsAnError)
{
    try {
        data->GetCriteria(5);
        FAIL() << "no exception";
    } catch (const EInternalError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("GetCriteria(): Could not find criteria type: 5"));
    }
    // `HasSamples` on a type with no edition throws too. `SetCriteriaType(9)` itself succeeds, but
    // the next call forwarded to the current edition throws.
    EXPECT_THROW(data->HasSamples(5), EInternalError);
    data->SetCriteriaType(9);
    EXPECT_THROW(data->ReportTitle(), EInternalError);
}

TEST_F(CombinedTest, OperationsGoToTheCurrentEdition)
{
    EXPECT_EQ(data->ReportTitle(), fourTube->ReportTitle());
    EXPECT_EQ(data->StandardLabel(1), QStringLiteral("S2"));
    EXPECT_EQ(data->ResultColumnHeader(4), QStringLiteral("TB1-Nil"));
    EXPECT_EQ(data->ReportLeftMargin(), 30);
    EXPECT_TRUE(data->IsResultColumn(4));
    // Same address: the combined set hands out the edition's own array. A write through it changes
    // the four-tube curve.
    EXPECT_EQ(&data->GetStandardConcentrations(), &fourTube->GetStandardConcentrations());
    int columns = 0;
    int rows = 0;
    data->ResultGridSize(columns, rows);
    EXPECT_EQ(columns, 8);
    // The plate grid's row headings are the three-tube edition's letters.
    EXPECT_EQ(data->InputColumnHeader(0), QStringLiteral("A"));
    EXPECT_EQ(data->InputColumnHeader(7), QStringLiteral("H"));

    data->SetColCount(11);
    // Extents are passed on to the edition. A 10-column plate then gives the 18 subjects counted
    // in the layout tests.
    data->SetRowCount(9);
    EXPECT_EQ(fourTube->ColCount(), 11);
    EXPECT_EQ(fourTube->RowCount(), 9);
    TBlockLayout layout;
    QStringList captions;
    QStringList rowCaptions;
    data->ApplyLayout(false, QString(), layout, captions, rowCaptions);
    EXPECT_EQ(layout.Subjects.size(), 18u);
}

TEST_F(CombinedTest, CurveTypeAndResetReachEveryEdition)
{
    // The eight-standard setting reaches every edition, not just the current one.
    data->SetEightStandards(true);
    EXPECT_EQ(data->StdCount(), 8);
    EXPECT_EQ(data->CurveType(), 1);
    for (int i = 0; i < data->Editions().Count(); ++i)
        EXPECT_EQ(data->Editions().GetItem(i)->StdCount(), 8);
    data->GetStandardConcentrations()[0] = 9.0f;
    data->ResetData(true);
    EXPECT_EQ(data->GetStandardConcentrations()[0], 9.0f);
    data->ResetData(false);
    // After a reset that does not keep values, the first concentration is 8.0, the head of the
    // eight-standard table.
    EXPECT_EQ(data->GetStandardConcentrations()[0], 8.0f);
}

TEST_F(CombinedTest, AnyBlockIsAcceptedAtThisLevel)
{
    KTCellBlockRect block;
    block.AddPoint({3, 2});
    block.AddPoint({5, 3});
    bool subject = false;
    bool standard = false;
    // A 3 x 2 block that the four-tube shape rule would refuse passes here with no message. Shape
    // checks happen only in the editions.
    EXPECT_TRUE(data->ValidateBlockSelection(block, subject, standard));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(CombinedTest, RawDataIsLoadedIntoEveryEdition)
{
    QMimeData mime;
    PlateTexts plate;
    // `PlateTexts` coordinates are one more than `RawData`'s, so `Set(3, 2)` shows up at
    // `RawData(2, 1)`. Wells not set read "0.100", as (11, 7) shows.
    plate.Set(3, 2, QStringLiteral("-0.004"));
    mime.setText(plate.Lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(data->LoadFromClipboardData(&mime));
    for (int i = 0; i < data->Editions().Count(); ++i) {
        const TBronticaData* edition = data->Editions().GetItem(i);
        EXPECT_EQ(edition->RawData(2, 1), QStringLiteral("-0.004"));
        EXPECT_EQ(edition->RawData(11, 7), QStringLiteral("0.100"));
        EXPECT_EQ(edition->ColCount(), 13);
        EXPECT_EQ(edition->RowCount(), 9);
        EXPECT_TRUE(edition->OK());
    }
    // The single -0.004 well is enough to make `HasNegativeRawValue` true.
    EXPECT_TRUE(data->HasNegativeRawValue());

    // Each keeps its own texts once one of them changes.
    data->SetRawData(2, 1, QStringLiteral("0.300"));
    fourTube->SetRawData(3, 1, QStringLiteral("0.400"));
    EXPECT_EQ(fourTube->RawData(2, 1), QStringLiteral("-0.004"));
    EXPECT_EQ(data->GetCriteria(0)->RawData(2, 1), QStringLiteral("-0.004"));
    EXPECT_EQ(data->RawData(3, 1), QStringLiteral("0.100"));
    data->ClearCells();
    EXPECT_EQ(data->RawData(11, 7), QString());
    EXPECT_EQ(fourTube->RawData(11, 7), QStringLiteral("0.100"));

    // Unlike `ClearCells`, `ClearRawData` also empties the editions.
    data->ClearRawData();
    EXPECT_EQ(fourTube->RawData(2, 1), QString());
    EXPECT_EQ(data->RawData(2, 1), QString());

    // A refused text stops at the combined set: one message, no edition loads.
    mime.setText(QStringLiteral("1\t2"));
    // Only two cells are pasted, so the load is refused with a single "Bad array size." message.
    EXPECT_FALSE(data->LoadFromClipboardData(&mime));
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Bad array size.")});

    TStringGridData grid;
    for (const QString& line : plate.Lines()) {
        QStringList cells = line.split(QLatin1Char('\t'));
        // Every cell except the last in a line keeps a trailing tab. Loading the resulting grid
        // still puts -0.004 into the four-tube edition.
        for (int c = 0; c + 1 < cells.size(); ++c)
            cells[c] += QLatin1Char('\t');
        grid.append(cells);
    }
    EXPECT_TRUE(data->LoadFromStringGridData(grid));
    EXPECT_EQ(fourTube->RawData(2, 1), QStringLiteral("-0.004"));
}

TEST_F(CombinedTest, EachEditionGetsAllStandardsAndItsOwnSubjects)
{
    KTCellBlockBase* std1 = addStandard(6);
    KTCellBlockBase* std2 = addStandard(7);
    addSubject(0, 1);
    KTCellBlockBase* four = addSubject(2, 2);
    addSubject(1, 3);
    // Every edition gets both standards as the same block pointers, plus only the subjects of its
    // own criteria type.
    data->DistributeBlocksByCriteria();
    for (int i = 0; i < data->Editions().Count(); ++i) {
        TBronticaData* edition = data->Editions().GetItem(i);
        EXPECT_EQ(edition->Standards().GetItem(0), std1);
        EXPECT_EQ(edition->Standards().GetItem(1), std2);
        ASSERT_EQ(edition->Samples().Count(), 1);
        EXPECT_EQ(edition->Samples().GetItem(0)->CriteriaType, edition->CriteriaType());
        EXPECT_TRUE(data->HasSamples(edition->CriteriaType()));
    }
    EXPECT_EQ(fourTube->Samples().GetItem(0), four);
    // Ids stay those of the combined set's lists.
    EXPECT_EQ(four->Id, 1);
    // Distributing again replaces the editions' lists rather than appending to them: the standard
    // count stays at 2.
    data->DistributeBlocksByCriteria();
    EXPECT_EQ(fourTube->Standards().Count(), 2);
    EXPECT_TRUE(data->ReadyToCalculate());
}

TEST_F(CombinedTest, TheCombinedSetOwnsEveryBlock)
{
    addStandard(6);
    addStandard(7);
    KTCellBlockBase* subject = addSubject(2, 1);
    addSubject(2, 2);
    data->DistributeBlocksByCriteria();
    // Editions' lists only refer to blocks. The block's owning collection is the combined set's
    // list.
    EXPECT_FALSE(fourTube->Samples().OwnsBlocks());
    EXPECT_EQ(subject->OwningCollection(), &data->Samples());

    // Removing a block from the combined set frees it once; the edition forgets it.
    EXPECT_TRUE(data->Samples().Remove(subject));
    EXPECT_EQ(fourTube->Samples().Count(), 1);
    data->ClearSamples();
    EXPECT_TRUE(fourTube->Samples().IsEmpty());
    EXPECT_TRUE(data->Samples().IsEmpty());
    EXPECT_EQ(data->Standards().Count(), 2);

    // An edition's clearing frees nothing of the combined set's.
    data->DistributeBlocksByCriteria();
    // An edition freeing its blocks leaves the combined set's two standards in place. Freeing
    // through the combined set empties both.
    fourTube->FreeAllBlocks();
    EXPECT_EQ(data->Standards().Count(), 2);
    data->DistributeBlocksByCriteria();
    data->FreeAllBlocks();
    EXPECT_TRUE(fourTube->Standards().IsEmpty());
    EXPECT_TRUE(data->Standards().IsEmpty());

    // Blocks still referred to when the set goes are freed once (the
    // sanitizer build checks it).
    addStandard(6);
    addSubject(2, 1);
    data->DistributeBlocksByCriteria();
    // Destroying the set while its editions still refer to blocks frees each block only once.
    data.reset();
}

TEST_F(CombinedTest, TheWholeRoadOfAFourTubePlate)
{
    // With type 2 fixed, only the four-tube edition calculates. `TearDown` restores both settings.
    GetConfigManager()->CriteriaFixed = 1;
    GetConfigManager()->FixedCriteriaType = 2;
    PlateTexts plate = PlateTest::IdentityPlate();
    // Subject 1's results are its four values, then the last three minus the first: 0.9-0.5=0.40,
    // 0.6-0.5=0.10, 5.0-0.5=4.50. Subject 22 gives 0.40, 0.10 and 0.30 the same way.
    plate.SetSubject(1, {0.5, 0.9, 0.6, 5.0});
    plate.SetSubject(22, {2.0, 2.4, 2.1, 2.3});
    QMimeData mime;
    mime.setText(plate.Lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(data->LoadFromClipboardData(&mime));
    TBlockLayout layout;
    QStringList captions;
    QStringList rowCaptions;
    data->ApplyLayout(false, QString(), layout, captions, rowCaptions);
    // Layout blocks are moved into the combined lists before the values load. `LoadAllBlockValues`
    // fills only blocks that already exist.
    for (auto& block : layout.Standards)
        data->Standards().Add(std::move(block));
    for (auto& block : layout.Subjects)
        data->Samples().Add(std::move(block));
    TTextGrid grid;
    data->CopyRawDataToGrid(grid);
    data->LoadAllBlockValues(grid);
    ASSERT_TRUE(data->CanFitCurve());

    // Points left in the regression by an earlier fit do not count.
    regression.Add(5.0, -5.0);
    series.Points.append(QPointF(1, 1));
    EXPECT_TRUE(fit());
    EXPECT_EQ(regression.Count(), 3);
    EXPECT_EQ(series.Points.size(), 3);
    EXPECT_EQ(table[0], (QStringList{"", "S1", "S2", "S3", "S4"}));
    // The fit overwrites the header's Mean row with the standards' means to three decimals, and
    // puts PASS in the QC row under S4.
    EXPECT_EQ(table[1], (QStringList{"Mean", "4.000", "1.000", "0.250", "0.050"}));
    EXPECT_EQ(table[3][4], QStringLiteral("PASS"));
    EXPECT_EQ(data->CriteriaType(), 2);

    ASSERT_EQ(fourTube->Samples().Count(), 22);
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(0)),
              (QStringList{"0.50", "0.90", "0.60", "5.00", "0.40", "0.10", "4.50", "POSITIVE"}));
    EXPECT_EQ(PlateTest::ResultTexts(*data->Samples().GetItem(21)),
              (QStringList{"2.00", "2.40", "2.10", "2.30", "0.40", "0.10", "0.30", "INDETERMINATE"}));
    int columns = 0;
    int rows = 0;
    data->ResultGridSize(columns, rows);
    // One more row than the 22 subjects.
    EXPECT_EQ(rows, 23);
}

TEST_F(CombinedTest, EveryEditionFitsWhenNoCriteriaTypeIsFixed)
{
    PlateTexts plate = PlateTest::IdentityPlate();
    // Saturated standards make the fit fail, and each four-tube subject's eight result texts all
    // read "N/A".
    plate.SetStandards({4.0, 4.0, 4.0, 4.0}); // saturated: the last edition's verdict
    PlateTest::LoadWithDefaultLayout(*data, plate);
    EXPECT_FALSE(fit());
    EXPECT_EQ(PlateTest::ResultTexts(*fourTube->Samples().GetItem(0)), QStringList(8, QStringLiteral("N/A")));

    // The blocks are freed before the second load, so the new default layout does not add to the
    // old blocks.
    data->FreeAllBlocks();
    PlateTest::LoadWithDefaultLayout(*data, PlateTest::IdentityPlate());
    EXPECT_TRUE(fit());
    EXPECT_EQ(regression.Count(), 3);
}

TEST_F(CombinedTest, TheCurrentCriteriaTypeChoosesTheEdition)
{
    struct Case
    {
        int criteriaType;
        int resultColumns;
        QString header;
        std::size_t subjects;
    };
    // Subjects per edition on a 12 x 8 plate: 44 = 88/2 for two-tube blocks and 22 = 88/4 for
    // four-tube. Result columns and headers follow the current edition.
    for (const Case& c : {Case{0, 4, "TB Ag-Nil", 44}, Case{1, 6, "Mitogen", 28}, Case{2, 8, "TB2", 22}}) {
        SCOPED_TRACE(c.criteriaType);
        data->SetCriteriaType(static_cast<std::uint8_t>(c.criteriaType));
        data->SetColCount(13);
        data->SetRowCount(9);
        int columns = 0;
        int rows = 0;
        data->ResultGridSize(columns, rows);
        EXPECT_EQ(columns, c.resultColumns);
        EXPECT_EQ(data->ResultColumnHeader(2), c.header);
        TBlockLayout layout;
        QStringList captions;
        QStringList rowCaptions;
        data->ApplyLayout(false, QString(), layout, captions, rowCaptions);
        EXPECT_EQ(layout.Subjects.size(), c.subjects);
        EXPECT_EQ(layout.Subjects.front()->CriteriaType, c.criteriaType);
    }
    // Six plate columns are enough for the three-tube layout, not for the two-tube one.
    for (const int type : {0, 1}) {
        // Each edition is set to seven grid columns while it is current. `HasEnoughCols` then
        // judges each type by its own minimum: six plate columns pass the three-tube edition but
        // not the two-tube one.
        data->SetCriteriaType(static_cast<std::uint8_t>(type));
        data->SetColCount(7);
    }
    EXPECT_FALSE(data->HasEnoughCols(0));
    EXPECT_TRUE(data->HasEnoughCols(1));
}

TEST_F(CombinedTest, EveryEditionCalculatesItsOwnSubjectsOnOnePlate)
{
    PlateTexts plate = PlateTest::IdentityPlate();
    // Two tubes in column 1, three across rows 5 and 6, four down column 8.
    plate.Set(1, 1, 1.46);
    plate.Set(1, 2, 1.82);
    plate.Set(1, 3, 8.0);
    plate.Set(1, 4, 8.4);
    for (const int row : {5, 6}) {
        plate.Set(1, row, 1.0);
        plate.Set(2, row, 1.2);
        plate.Set(3, row, row == 5 ? 1.49 : 1.5);
    }
    for (const auto& [row, od] : {std::pair{1, 0.5}, std::pair{2, 0.9}, std::pair{3, 0.6}, std::pair{4, 0.9}})
        plate.Set(8, row, od);
    QMimeData mime;
    mime.setText(plate.Lines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(data->LoadFromClipboardData(&mime));

    addBlock(KTCellBlockElm::kStandardList, {{6, 1}, {6, 2}, {6, 3}, {6, 4}});
    addBlock(KTCellBlockElm::kStandardList, {{7, 1}, {7, 2}, {7, 3}, {7, 4}});
    // `addBlock` ties the wells in order to the type's tiles, so each block is read as a real
    // subject of its edition.
    KTCellBlockBase* four = addBlock(2, {{8, 1}, {8, 2}, {8, 3}, {8, 4}});
    KTCellBlockBase* twoTie = addBlock(0, {{1, 1}, {1, 2}});
    KTCellBlockBase* threeLow = addBlock(1, {{1, 5}, {2, 5}, {3, 5}});
    KTCellBlockBase* twoHighNil = addBlock(0, {{1, 3}, {1, 4}});
    KTCellBlockBase* threeAtHalf = addBlock(1, {{1, 6}, {2, 6}, {3, 6}});
    TTextGrid grid;
    data->CopyRawDataToGrid(grid);
    data->LoadAllBlockValues(grid);

    ASSERT_TRUE(fit());
    EXPECT_EQ(regression.Count(), 3);
    EXPECT_EQ(data->CriteriaType(), 2);
    for (const int type : {0, 1, 2})
        EXPECT_TRUE(data->HasSamples(type)) << type;
    EXPECT_EQ(data->GetCriteria(0)->Samples().Count(), 2);
    EXPECT_EQ(data->GetCriteria(1)->Samples().GetItem(1), threeAtHalf);

    // Two-tube results are each value, then the second minus the first: 1.82-1.46=0.36,
    // 8.4-8.0=0.40. Three-tube results add the second and third minus the first: 0.20 with 0.49,
    // or 0.20 with 0.50.
    EXPECT_EQ(PlateTest::ResultTexts(*twoTie, 4), (QStringList{"1.46", "1.82", "0.36", "POSITIVE"}));
    EXPECT_EQ(PlateTest::ResultTexts(*twoHighNil, 4), (QStringList{"8.00", "8.40", "0.40", "NEGATIVE"}));
    EXPECT_EQ(PlateTest::ResultTexts(*threeLow, 6),
              (QStringList{"1.00", "1.20", "1.49", "0.20", "0.49", "INDETERMINATE"}));
    EXPECT_EQ(PlateTest::ResultTexts(*threeAtHalf, 6),
              (QStringList{"1.00", "1.20", "1.50", "0.20", "0.50", "NEGATIVE"}));
    // The four-tube differences are 0.9-0.5, 0.6-0.5 and 0.9-0.5, giving 0.40, 0.10 and 0.40.
    EXPECT_EQ(PlateTest::ResultTexts(*four),
              (QStringList{"0.50", "0.90", "0.60", "0.90", "0.40", "0.10", "0.40", "POSITIVE*"}));

    // With the criteria type fixed only that edition calculates.
    for (KTCellBlockBase* block : data->Samples())
        block->ClearPointTexts();
    // Point texts were cleared just above, so only a block that is calculated again gets text
    // back. With type 2 fixed, the two- and three-tube blocks stay empty.
    GetConfigManager()->CriteriaFixed = 1;
    GetConfigManager()->FixedCriteriaType = 2;
    ASSERT_TRUE(fit());
    EXPECT_EQ(four->GetPointText(7), QStringLiteral("POSITIVE*"));
    EXPECT_EQ(twoTie->GetPointText(3), QString());
    EXPECT_EQ(threeLow->GetPointText(5), QString());

    // The interpretation words follow a change of the regional settings
    // (upper case is regional) and of the language between two calculations.
    SystemLocale::setOverride(QLocale(QLocale::Turkish, QLocale::Turkey));
    ASSERT_TRUE(fit());
    // The Turkish locale's upper-casing turns "i" into a dotted capital I, so the word changes
    // between fits without any new catalogue.
    EXPECT_EQ(four->GetPointText(7), QStringLiteral("POS\u0130T\u0130VE*"));
    auto texts = PlateTest::EnglishTexts();
    texts[97] = QStringLiteral("Positiv");
    PlateTest::LoadCatalogue(QStringLiteral("LOCALE_TEST"), texts);
    SystemLocale::setOverride(PlateTest::CommaLocale());
    ASSERT_TRUE(fit());
    // After a catalogue with the word changed to "Positiv" is loaded, the next fit upper-cases it,
    // and the comma locale writes values with a decimal comma.
    EXPECT_EQ(four->GetPointText(7), QStringLiteral("POSITIV*"));
    EXPECT_EQ(four->GetPointText(0), QStringLiteral("0,50"));
}

} // namespace
