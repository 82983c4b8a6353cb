#pragma once

#include "TBaseSelectBlockPanel.h"

#include <cstdint>
#include <memory>
#include <vector>

// The tiles of one criteria type (or the standards) in table order. The list
// owns its tiles; wells only keep a tile's id and find it again here.
class TBRBlockPanelList
{
public:
    TBRBlockPanelList(std::uint8_t criteriaType, std::uint8_t curveType = 0)
        : CriteriaType(criteriaType), CurveType(curveType)
    {
    }

    void Add(std::unique_ptr<TBaseSelectBlockPanel> tile);
    int Count() const { return static_cast<int>(m_tiles.size()); }
    // Tile i; null outside 0..Count-1.
    TBaseSelectBlockPanel* GetPanel(int i) const;

    // Gives every subject tile the current subject colour; does nothing in
    // the four-tube edition, nor for the standards.
    void RecolourPanels();
    void SetAllPanelsEnabled(bool enabled);
    void SetAllPanelsDown();
    // The first tile whose Index is id. Throws BronticaError
    // "TBRBlockPanelList.GetBlockByID(): Could not find ID " + id when none.
    TBaseSelectBlockPanel* GetBlockByID(int id) const;
    // The same, null when none.
    TBaseSelectBlockPanel* FindBlockByID(int id) const;

    // The criteria type of the tiles; 8 for the standards list.
    const std::uint8_t CriteriaType;
    // Standards list only: 0 four standards, 1 eight.
    const std::uint8_t CurveType;

private:
    std::vector<std::unique_ptr<TBaseSelectBlockPanel>> m_tiles;
};
