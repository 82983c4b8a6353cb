/*
 * Gives a tile its colour and caption from row Index - 1 of its table, and toggles its pressed
 * state on a click.
 */
#include "TBaseSelectBlockPanel.h"

#include "TBronticaConfigManager.h"
#include "WideStringTools.h"

TColor TBaseSelectBlockPanel::GetColour() const
{
    return GetBlockForIndex(m_index - 1).Colour;
}

void TBaseSelectBlockPanel::Click(const ClickHandler& ownerClick)
{
    // The handler runs before the toggle, so it sees the pressed state from before the click.
    if (ownerClick)
        ownerClick(*this);
    SetDown(!m_down);
}

void TBaseSelectBlockPanel::Initialise()
{
    m_colour = GetColour();
    m_caption = GetPanelCaption(*this);
    // The caption is trimmed in only one edition.
    if (TBronticaConfigManager::IsKeystelEdition())
        m_caption = WideTrim(m_caption);
}

QString GetPanelCaption(const TBaseSelectBlockPanel& tile)
{
    return tile.GetBlockForIndex(tile.Index() - 1).Caption;
}
