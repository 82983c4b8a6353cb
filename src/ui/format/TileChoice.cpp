/*
 * Keeps the chosen tile as a list kind and an index, not a pointer, and finds it again through
 * FindPanel each time Selected is called. PanelClick changes that pair from a click and raises the
 * list's other pressed tiles. Choose wraps PanelClick so that choosing a tile from code acts like
 * a click on a raised tile, then presses it. StartRandom, SelectNext and KeepOn all go through
 * Choose, and CanPlace reads Selected.
 */
#include "TileChoice.h"

#include "BronticaPanels.h"
#include "CatalogueGetters.h"
#include "KTCellBlockBase.h"
#include "TBRBlockPanelList.h"

TBaseSelectBlockPanel* TileChoice::Selected() const
{
    // Index 0 means no choice, which is what Clear leaves, so there is no lookup.
    if (m_index == 0)
        return nullptr;
    return FindPanel(m_listKind, m_index);
}

void TileChoice::Clear()
{
    m_listKind = -1;
    m_index = 0;
}

void TileChoice::PanelClick(TBRBlockPanelList& list, const TBaseSelectBlockPanel& tile, bool random)
{
    if (!random)
        return;
    // Down() is still the state before the tile toggles, so a click on the pressed tile clears the
    // choice.
    if (tile.Down()) {
        Clear();
    } else {
        m_listKind = tile.ListKind();
        m_index = tile.Index();
    }
    // At most one tile stays pressed: the clicked one toggles after this.
    for (int i = 0; i < list.Count(); ++i) {
        TBaseSelectBlockPanel* other = list.GetPanel(i);
        // The clicked tile is skipped by its index, because it toggles itself after this.
        if (other->Index() != tile.Index() && other->Down())
            other->SetDown(false);
    }
}

void TileChoice::FixAll(TBRBlockPanelList& list)
{
    list.SetAllPanelsDown();
    list.SetAllPanelsEnabled(false);
}

void TileChoice::StartRandom(TBRBlockPanelList& list)
{
    // On an empty list nothing is chosen, but the enable call still runs.
    if (TBaseSelectBlockPanel* first = list.GetPanel(0))
        Choose(list, *first, true);
    list.SetAllPanelsEnabled(true);
}

bool TileChoice::SelectNext(TBRBlockPanelList& list, const KTCellBlockBase* block, bool random)
{
    for (int i = 0; i < list.Count(); ++i) {
        TBaseSelectBlockPanel* tile = list.GetPanel(i);
        if (!block || block->IndexOfPanelId(tile->Index()) < 0) {
            // With random false, PanelClick does nothing, so the tile is only pressed and the
            // choice stays as it was.
            Choose(list, *tile, random);
            return true;
        }
    }
    return false;
}

bool TileChoice::KeepOn(TBRBlockPanelList& list)
{
    TBaseSelectBlockPanel* chosen =
        m_index != 0 && m_listKind == list.CriteriaType ? list.FindBlockByID(m_index) : nullptr;
    if (!chosen)
        return false;
    Choose(list, *chosen, true);
    list.SetAllPanelsEnabled(true);
    return true;
}

void TileChoice::Choose(TBRBlockPanelList& list, TBaseSelectBlockPanel& tile, bool random)
{
    // Up first, so that the click chooses it even when it was pressed.
    tile.SetDown(false);
    PanelClick(list, tile, random);
    tile.SetDown(true);
}

bool TileChoice::CanPlace(bool random, bool standards, QString* message) const
{
    if (message)
        message->clear();
    // A fixed orientation passes whatever Selected holds.
    if (!random || Selected())
        return true;
    if (message)
        // The standards' text is the same English one in every language.
        *message = standards ? TxtPleaseSelectAStandardFrom() : TxtPleaseSelectASampleFrom();
    return false;
}
