/*
 * Holds the two application modes in display order, Manual (flag 0) then Auto Calc (flag 1).
 */
#include "TBronticaAppModeList.h"

#include "CatalogueGetters.h"

TBronticaAppModeList::TBronticaAppModeList()
    : m_modes{{TxtManual(), 0}, {TxtAutoCalcMode(), 1}}
{
}
