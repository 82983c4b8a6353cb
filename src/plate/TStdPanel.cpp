/*
 * A standards tile takes its row from its curve type's standards table; SetBlockList rebuilds the
 * program-wide standards list for curve type 0 or 1 and throws for any other.
 */
#include "TStdPanel.h"

#include "BronticaError.h"
#include "BronticaPanels.h"
#include "KTCellBlockElm.h"

TStdPanel::TStdPanel(int index, int curveType) : TBaseSelectBlockPanel(index), m_curveType(curveType)
{
    m_isStandard = true;
}

TPanelDisplayRow TStdPanel::GetBlockForIndex(int i) const
{
    const QList<TPanelDisplayRow>& table = StandardTileTable(m_curveType);
    // Any other curve type gives an empty table, so every index throws.
    if (i < 0 || i >= table.size())
        throw BronticaError(QStringLiteral("GetBlockForIndex(): Invalid number of standards"));
    return table.at(i);
}

int TStdPanel::ListKind() const
{
    return KTCellBlockElm::kStandardList;
}

void TStdPanel::SetBlockList(int curveType)
{
    if (curveType != 0 && curveType != 1)
        throw BronticaError(QStringLiteral("TStdPanel.SetBlockList(): Invalid curve type passed in."));
    ReplaceStdPanelList(curveType);
}
