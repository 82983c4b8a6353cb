/*
 * Ties a well to a tile by id and list kind, and finds the tile again through FindPanel on each
 * call.
 */
#include "KTCellBlockElm.h"

#include "BronticaPanels.h"
#include "TBaseSelectBlockPanel.h"

void KTCellBlockElm::SetPanel(const TBaseSelectBlockPanel& panel)
{
    PanelId = panel.Index();
    PanelList = panel.ListKind();
}

TBaseSelectBlockPanel* KTCellBlockElm::Panel() const
{
    if (PanelList == kNoList)
        return nullptr;
    return FindPanel(PanelList, PanelId);
}
