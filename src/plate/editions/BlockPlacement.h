#pragma once

#include "KTCellBlockElm.h"

#include <memory>

class KTCellBlockBase;
class KTCellBlockRectCombined;
class TBRBlockPanelList;
class TBaseSelectBlockPanel;
class TBronticaData;

// The rules by which a block drawn on the plate takes its wells: the next
// free well down a column or along a row, the number of free wells, and a
// block built from a tile list. A well is free when no block of the data set
// holds it (and, while a block is being built, that block does not either).
//
// colCount and rowCount are the plate grid's extents with its heading column
// and row (13 and 9 for a full plate): wells run from column 1 to
// colCount - 1 and row 1 to rowCount - 1.
namespace BlockPlacement {

enum class Orientation { Vertical, Horizontal, Random };

// The next free well below from: down the column, on at row 1 of the next
// column after the last row, and at column 1 after the last column. Throws
// TMBCharException with the catalogue's "Insufficient data cells" text when
// every well of the plate has been looked at without finding one.
KTCellBlockElm NextFreeWellDown(const KTCellBlockElm& from, const TBronticaData& data,
                                const KTCellBlockBase& block, int colCount, int rowCount);
// The same along the row: on at column 1 of the next row after the last
// column, and at row 1 after the last row.
KTCellBlockElm NextFreeWellAcross(const KTCellBlockElm& from, const TBronticaData& data,
                                  const KTCellBlockBase& block, int colCount, int rowCount);

// The wells of columns 1 to 12 and rows 1 to 8 that no block holds.
int CountFreeWells(const TBronticaData& data);

// A new block (in no list) of the tile list's criteria type, starting at
// well.
// Vertical and horizontal: well takes tile 0 and each further tile up to
// tileCount - 1 the next free well down or across.
// Random: the block takes the current subject colour and only well, tied to
// selectedTile. Unless alreadyAssigning (a random block is being filled
// already), a plate with fewer free wells than the list has tiles is
// refused with the "Insufficient data cells" text (TMBCharException).
// Throws EInternalError for a random block without a selected tile.
std::unique_ptr<KTCellBlockRectCombined> BuildBlockFromTiles(const TBronticaData& data, int colCount, int rowCount,
                                                             const KTCellBlockElm& well,
                                                             const TBRBlockPanelList& tiles, int tileCount,
                                                             Orientation orientation,
                                                             const TBaseSelectBlockPanel* selectedTile,
                                                             bool alreadyAssigning);

} // namespace BlockPlacement
