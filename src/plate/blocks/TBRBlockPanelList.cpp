/*
 * Holds the tiles of one list and finds them by position or by Index. GetBlockByID is
 * FindBlockByID, except that it throws instead of returning null.
 */
#include "TBRBlockPanelList.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "TBronticaConfigManager.h"

void TBRBlockPanelList::Add(std::unique_ptr<TBaseSelectBlockPanel> tile)
{
    m_tiles.push_back(std::move(tile));
}

TBaseSelectBlockPanel* TBRBlockPanelList::GetPanel(int i) const
{
    if (i < 0 || i >= Count())
        return nullptr;
    return m_tiles[i].get();
}

void TBRBlockPanelList::RecolourPanels()
{
    // Whether the list holds standards is judged from its first tile alone; an empty list is left
    // as it is.
    if (m_tiles.empty() || m_tiles.front()->IsStandard() || TBronticaConfigManager::IsOrrinPlusEdition())
        return;
    // Each tile takes CurrentSampleColour, which is asked anew for every tile.
    for (const auto& tile : m_tiles)
        tile->SetColour(CurrentSampleColour());
}

void TBRBlockPanelList::SetAllPanelsEnabled(bool enabled)
{
    for (const auto& tile : m_tiles)
        tile->SetEnabled(enabled);
}

void TBRBlockPanelList::SetAllPanelsDown()
{
    for (const auto& tile : m_tiles)
        tile->SetDown(true);
}

TBaseSelectBlockPanel* TBRBlockPanelList::GetBlockByID(int id) const
{
    if (TBaseSelectBlockPanel* tile = FindBlockByID(id))
        return tile;
    throw BronticaError(QStringLiteral("TBRBlockPanelList.GetBlockByID(): Could not find ID ") + QString::number(id));
}

TBaseSelectBlockPanel* TBRBlockPanelList::FindBlockByID(int id) const
{
    for (const auto& tile : m_tiles) {
        // When ids repeat, the first tile with the id wins.
        if (tile->Index() == id)
            return tile.get();
    }
    return nullptr;
}
