// The rules by which a block drawn on the plate takes its wells.
#include "BlockPlacement.h"
#include "BlockWells.h"
#include "BronticaError.h"
#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "KTCellBlockRectCombined.h"
#include "PlateTestSupport.h"

#include <memory>
#include <utility>
#include <vector>

using BlockPlacement::Orientation;
using PlateTest::PlateFixture;
using PlateTest::TestPlateData;

namespace {
// Extents of the grid handed to every placement call; the wells the tests use run from 1 to 12
// across and 1 to 8 down, one fewer each way.
constexpr int kCols = 13;
constexpr int kRows = 9;

// Every well of the plate but the given ones.
Wells allBut(const Wells& free)
{
    Wells wells;
    // Wells are listed column by column, rows 1 to 8 within each. A well named in free is skipped
    // by a linear search, so naming it twice changes nothing.
    for (int col = 1; col <= 12; ++col) {
        for (int row = 1; row <= 8; ++row) {
            if (std::find(free.begin(), free.end(), std::make_pair(col, row)) == free.end())
                wells.emplace_back(col, row);
        }
    }
    return wells;
}

class BlockPlacementTest : public PlateFixture
{
protected:
    void SetUp() override
    {
        PlateFixture::SetUp();
        // A fresh data set for every test, so no block of one test is left on the plate of the
        // next.
        data = TBronticaData::Create<TestPlateData>();
    }

    // A subject block of the data set holding the wells.
    void Occupy(const Wells& wells)
    {
        // An empty list adds no block at all, rather than adding a block with no wells.
        if (wells.empty())
            return;
        auto block = std::make_unique<KTCellBlockRectCombined>();
        for (const auto& [col, row] : wells)
            block->AddPoint(KTCellBlockElm(col, row));
        // The data set's sample list takes ownership of the block; its wells now count as taken
        // for every later search.
        data->Samples().Add(std::move(block));
    }

    std::unique_ptr<TBronticaData> data;
};

// Way is the fill direction. Start is the (column, row) of the first well. Occupied lists wells
// already held by another block. Expected lists the wells the new block must take, in order.
struct PlacementCase
{
    const char* Name;
    Orientation Way;
    std::pair<int, int> Start;
    Wells Occupied;
    Wells Expected;
};

TEST_F(BlockPlacementTest, FixedOrientationsTakeTheNextFreeWellsInOrder)
{
    // Down from (3,7) takes (3,8), then wraps to the top of column 4. With (3,8) and (4,1) held,
    // it jumps to (4,2), (4,3) and (4,4). From (12,8) it wraps to (1,1). Across works the same way
    // along a row and then onto the next row.
    const PlacementCase cases[] = {
        {"down into the next column", Orientation::Vertical, {3, 7}, {}, {{3, 7}, {3, 8}, {4, 1}, {4, 2}}},
        {"down past other blocks' wells", Orientation::Vertical, {3, 7}, {{3, 8}, {4, 1}},
         {{3, 7}, {4, 2}, {4, 3}, {4, 4}}},
        {"down from the last well to the first", Orientation::Vertical, {12, 8}, {}, {{12, 8}, {1, 1}, {1, 2}, {1, 3}}},
        {"across into the next row", Orientation::Horizontal, {11, 3}, {}, {{11, 3}, {12, 3}, {1, 4}, {2, 4}}},
        {"across past other blocks' wells", Orientation::Horizontal, {11, 3}, {{12, 3}, {1, 4}},
         {{11, 3}, {2, 4}, {3, 4}, {4, 4}}},
        {"across from the last well to the first", Orientation::Horizontal, {12, 8}, {},
         {{12, 8}, {1, 1}, {2, 1}, {3, 1}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The plate is emptied for each case, so one case's occupied wells do not block the next.
        data->Samples().Clear(true);
        Occupy(c.Occupied);
        const TBRBlockPanelList& tiles = *GetFourTubePanelList();
        // With a fixed orientation no tile is chosen (nullptr). The false flag keeps the free-well
        // check for a first well.
        const auto block = BlockPlacement::BuildBlockFromTiles(*data, kCols, kRows,
                                                               KTCellBlockElm(c.Start.first, c.Start.second), tiles,
                                                               tiles.Count(), c.Way, nullptr, false);
        EXPECT_EQ(WellsOf(*block), c.Expected);
        EXPECT_EQ(block->CriteriaType, tiles.CriteriaType);
        // Each well takes its tile in list order.
        for (int i = 0; i < block->PointCount(); ++i)
            EXPECT_EQ(block->GetPoints()[i].PanelId, tiles.GetPanel(i)->Index());
    }
}

TEST_F(BlockPlacementTest, TheLastFreeWellIsFoundWhereverTheSearchMeetsIt)
{
    // The block being built holds no wells, so only the data set's blocks count as taken.
    const KTCellBlockRectCombined building;
    // The only free well is the one just before the start, or the start
    // well itself: the very last candidates the search looks at.
    for (const auto& [free, way] : {std::make_pair(std::make_pair(5, 4), Orientation::Vertical),
                                    std::make_pair(std::make_pair(5, 5), Orientation::Vertical),
                                    std::make_pair(std::make_pair(4, 5), Orientation::Horizontal),
                                    std::make_pair(std::make_pair(5, 5), Orientation::Horizontal)}) {
        SCOPED_TRACE(testing::Message() << free.first << "," << free.second);
        data->Samples().Clear(true);
        // Every well is held except one, so the search must run round the whole plate to reach it.
        Occupy(allBut({free}));
        const KTCellBlockElm from(5, 5);
        const KTCellBlockElm found = way == Orientation::Vertical
                                         ? BlockPlacement::NextFreeWellDown(from, *data, building, kCols, kRows)
                                         : BlockPlacement::NextFreeWellAcross(from, *data, building, kCols, kRows);
        EXPECT_EQ(std::make_pair(found.Col, found.Row), free);
        // Confirms the set-up really leaves exactly one free well.
        EXPECT_EQ(BlockPlacement::CountFreeWells(*data), 1);
    }
}

TEST_F(BlockPlacementTest, AFullPlateIsRefusedWithTheInsufficientCellsText)
{
    // The one free well, (2,2), is also held by the block being built, so neither search has
    // anywhere to go.
    Occupy(allBut({{2, 2}}));
    KTCellBlockRectCombined building;
    building.AddPoint(KTCellBlockElm(2, 2));
    for (bool down : {true, false}) {
        try {
            if (down)
                BlockPlacement::NextFreeWellDown(KTCellBlockElm(2, 2), *data, building, kCols, kRows);
            else
                BlockPlacement::NextFreeWellAcross(KTCellBlockElm(2, 2), *data, building, kCols, kRows);
            // Reached only when the search returned instead of throwing.
            ADD_FAILURE() << "no refusal";
        } catch (const TMBCharException& refusal) {
            // The refusal carries the catalogue's insufficient-cells text, so the comparison uses
            // the same getter.
            EXPECT_EQ(refusal.message(), TxtInsufficientDataCellsAvailableTo());
        }
    }
    // A block of two tiles on the one free well.
    const TBRBlockPanelList& tiles = *GetTwoTubePanelList();
    EXPECT_THROW(BlockPlacement::BuildBlockFromTiles(*data, kCols, kRows, KTCellBlockElm(2, 2), tiles, 2,
                                                     Orientation::Vertical, nullptr, false),
                 TMBCharException);
    // The refused build took no well: the one free well is still free.
    EXPECT_EQ(BlockPlacement::CountFreeWells(*data), 1);
}

TEST_F(BlockPlacementTest, ARandomBlockNeedsFreeWellsForEveryTileOnlyAtItsFirstWell)
{
    const TBRBlockPanelList& tiles = *GetFourTubePanelList();
    const TBaseSelectBlockPanel* second = tiles.GetPanel(1);
    // Only (1,1), (6,6) and (9,2) are free, which is fewer than the four tiles.
    Occupy(allBut({{1, 1}, {6, 6}, {9, 2}}));
    // Three free wells, four tiles.
    EXPECT_THROW(BlockPlacement::BuildBlockFromTiles(*data, kCols, kRows, KTCellBlockElm(6, 6), tiles, tiles.Count(),
                                                     Orientation::Random, second, false),
                 TMBCharException);
    // A later well of a block being filled is not checked.
    const auto block = BlockPlacement::BuildBlockFromTiles(*data, kCols, kRows, KTCellBlockElm(6, 6), tiles,
                                                           tiles.Count(), Orientation::Random, second, true);
    // With the flag set, the random block takes only its start well and holds only the chosen
    // tile, even though four tiles were offered.
    EXPECT_EQ(WellsOf(*block), (Wells{{6, 6}}));
    EXPECT_EQ(block->GetPoints()[0].PanelId, second->Index());
    // The block is given the current sample colour.
    EXPECT_EQ(block->SampleColour, CurrentSampleColour());
    // No tile chosen is a fault of the caller.
    EXPECT_THROW(BlockPlacement::BuildBlockFromTiles(*data, kCols, kRows, KTCellBlockElm(6, 6), tiles, tiles.Count(),
                                                     Orientation::Random, nullptr, true),
                 EInternalError);
}
}
