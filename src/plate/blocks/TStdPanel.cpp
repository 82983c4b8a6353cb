/*
 * Serves the standard tiles of a block panel from a fixed display table chosen by curve type: 0
 * picks the four-row table and 1 the eight-row one. GetBlockForIndex reads a row of that table,
 * and SetBlockList checks a curve type before ReplaceStdPanelList rebuilds the list.
 */
#include "TStdPanel.h"

#include "BronticaError.h"
#include "BronticaPanels.h"
#include "KTCellBlockElm.h"
#include "StdDisplayTables.h"

TStdPanel::TStdPanel(int index, int curveType) : TBaseSelectBlockPanel(index), m_curveType(curveType)
{
    m_isStandard = true;
}

const QList<TStdDisplayRec>& TStdPanel::TableForCurveType(int curveType)
{
    // The static empty list keeps the returned reference valid for any other curve type, and
    // GetBlockForIndex then throws for every index.
    static const QList<TStdDisplayRec> none;
    if (curveType == 0)
        return StdDisplayTable4();
    if (curveType == 1)
        return StdDisplayTable8();
    return none;
}

TStdDisplayRec TStdPanel::GetBlockForIndex(int i) const
{
    const QList<TStdDisplayRec>& table = TableForCurveType(m_curveType);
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
