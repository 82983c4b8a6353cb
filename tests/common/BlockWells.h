#pragma once

// A block's wells as (column, row) pairs, in the block's order, for
// comparing with a table of expected wells.

#include "KTCellBlockBase.h"

#include <utility>
#include <vector>

using Wells = std::vector<std::pair<int, int>>;

inline Wells WellsOf(const KTCellBlockBase& block)
{
    Wells wells;
    for (const KTCellBlockElm& well : block.GetPoints())
        wells.emplace_back(well.Col, well.Row);
    return wells;
}
