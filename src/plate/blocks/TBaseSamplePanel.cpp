/*
 * Looks up a tile's row in the display table of its criteria type.
 */
#include "TBaseSamplePanel.h"

#include "BronticaError.h"
#include "StdDisplayTables.h"

TStdDisplayRec TBaseSamplePanel::GetBlockForIndex(int i) const
{
    const QList<TStdDisplayRec>& table = SampleDisplayTable(m_criteriaType);
    // The message reports i + 1, the tile's 1-based Index.
    if (i < 0 || i >= table.size())
        throw BronticaError(QStringLiteral("GetBlockForIndex(): Invalid tile index ") + QString::number(i + 1));
    return table.at(i);
}
