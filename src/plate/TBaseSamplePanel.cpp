/*
 * Returns row i of the criteria type's tube-kind table; an index outside it throws, naming i + 1.
 */
#include "TBaseSamplePanel.h"

#include "BronticaError.h"

TPanelDisplayRow TBaseSamplePanel::GetBlockForIndex(int i) const
{
    const QList<TPanelDisplayRow>& table = SampleTileTable(m_criteriaType);
    if (i < 0 || i >= table.size())
        throw BronticaError(QStringLiteral("GetBlockForIndex(): Invalid tile index ") + QString::number(i + 1));
    return table.at(i);
}
