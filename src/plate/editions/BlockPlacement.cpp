/*
 * Places the wells of a block that is being drawn on the plate. It provides a wrap-around search
 * for the next free well in either direction, a count of free wells on the fixed 12 by 8 plate,
 * and the builder that turns a tile list into a new block. BuildBlockFromTiles is the entry point:
 * it walks the tiles and asks the search for each further well. It passes the growing block along,
 * so wells this block already holds are skipped as well as those held by the data set's blocks. A
 * failed search or a failed random check ends in TMBCharException from refuseInsufficientWells.
 */
#include "BlockPlacement.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "KTCellBlockRectCombined.h"
#include "TBRBlockPanelList.h"
#include "TBronticaData.h"

namespace BlockPlacement {

namespace {
// Plate wells: columns 1 to 12, rows 1 to 8.
constexpr int kPlateColumns = 12;
constexpr int kPlateRows = 8;

// Shared by the search and the random-block check, so both refuse with the same catalogue text.
[[noreturn]] void refuseInsufficientWells()
{
    throw TMBCharException(TxtInsufficientDataCellsAvailableTo());
}

// A well is taken when any standard or subject list of the data set holds it, or when the block
// under construction already contains it.
bool isFree(const KTCellBlockElm& well, const TBronticaData& data, const KTCellBlockBase& block)
{
    return !data.FindBlockAt(well) && !block.Contains(well);
}

// One search for both directions: "along" is the coordinate that advances
// first (the row going down), "across" the one that advances when along
// runs past its last value.
KTCellBlockElm nextFreeWell(const KTCellBlockElm& from, const TBronticaData& data, const KTCellBlockBase& block,
                            int colCount, int rowCount, bool down)
{
    // Example, searching down with colCount 13 and rowCount 9 from (3, 8): along starts at 9,
    // which is past the last row, so the first candidate wraps to row 1 of column 4.
    const int alongCount = down ? rowCount : colCount;
    const int acrossCount = down ? colCount : rowCount;
    int along = (down ? from.Row : from.Col) + 1;
    int across = down ? from.Col : from.Row;
    // Every well of the plate is looked at once at most; the search refuses
    // only when none of them was free.
    const int wells = (colCount - 1) * (rowCount - 1);
    // The heading column and row are left out of the count: a full plate gives 12 x 8 = 96
    // attempts.
    for (int attempt = 0; attempt < wells; ++attempt) {
        if (along >= alongCount) {
            along = 1;
            ++across;
        }
        // After the last column (or row) the search goes back to the first, so a start near the
        // end of the plate can still find free wells near its beginning.
        if (across >= acrossCount)
            across = 1;
        // KTCellBlockElm takes column then row, so the two coordinates are swapped back for a
        // downward search.
        const KTCellBlockElm candidate = down ? KTCellBlockElm(across, along) : KTCellBlockElm(along, across);
        if (isFree(candidate, data, block))
            return candidate;
        ++along;
    }
    refuseInsufficientWells();
}
}

KTCellBlockElm NextFreeWellDown(const KTCellBlockElm& from, const TBronticaData& data,
                                const KTCellBlockBase& block, int colCount, int rowCount)
{
    return nextFreeWell(from, data, block, colCount, rowCount, true);
}

KTCellBlockElm NextFreeWellAcross(const KTCellBlockElm& from, const TBronticaData& data,
                                  const KTCellBlockBase& block, int colCount, int rowCount)
{
    return nextFreeWell(from, data, block, colCount, rowCount, false);
}

// Fixed to the 12 x 8 plate whatever the grid extents are, and only the data set's blocks count;
// no block under construction is consulted.
int CountFreeWells(const TBronticaData& data)
{
    int count = 0;
    for (int col = 1; col <= kPlateColumns; ++col) {
        for (int row = 1; row <= kPlateRows; ++row) {
            if (!data.FindBlockAt(KTCellBlockElm(col, row)))
                ++count;
        }
    }
    return count;
}

std::unique_ptr<KTCellBlockRectCombined> BuildBlockFromTiles(const TBronticaData& data, int colCount, int rowCount,
                                                             const KTCellBlockElm& well,
                                                             const TBRBlockPanelList& tiles, int tileCount,
                                                             Orientation orientation,
                                                             const TBaseSelectBlockPanel* selectedTile,
                                                             bool alreadyAssigning)
{
    auto block = std::make_unique<KTCellBlockRectCombined>();
    block->CriteriaType = tiles.CriteriaType;
    if (orientation == Orientation::Random) {
        if (!selectedTile)
            throw EInternalError(QStringLiteral("BuildBlockFromTiles(): No tile selected."));
        block->SampleColour = CurrentSampleColour();
        // The check compares against the whole list's Count(), not tileCount, and is skipped once
        // a random block is already being filled.
        if (!alreadyAssigning && CountFreeWells(data) < tiles.Count())
            refuseInsufficientWells();
        block->AddPointEx(well, *selectedTile);
        return block;
    }
    // The first tile takes well as given, without a free check; each later well comes from a
    // search that starts at the previous tile's well and skips wells this block already holds.
    KTCellBlockElm next = well;
    for (int i = 0; i < tileCount; ++i) {
        const TBaseSelectBlockPanel* tile = tiles.GetPanel(i);
        if (!tile)
            throw EInternalError(QStringLiteral("BuildBlockFromTiles(): The tile list is shorter than the block."));
        if (i > 0) {
            // When the search throws, the unique_ptr frees the partly built block before the
            // exception leaves.
            next = orientation == Orientation::Vertical ? NextFreeWellDown(next, data, *block, colCount, rowCount)
                                                        : NextFreeWellAcross(next, data, *block, colCount, rowCount);
        }
        block->AddPointEx(next, *tile);
    }
    return block;
}

} // namespace BlockPlacement
