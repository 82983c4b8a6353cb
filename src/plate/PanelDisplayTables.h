#pragma once

#include "TColor.h"

#include <QList>
#include <QString>

// One row of a tile display table: 1-based index, caption and colour.
struct TPanelDisplayRow
{
    int Index = 0;
    QString Caption;
    TColor Colour = 0;
};

// The rows of the standards table of a curve type (0: S1 to S4, 1: S1 to S8);
// empty for another curve type.
const QList<TPanelDisplayRow>& StandardTileTable(int curveType);
// The rows of the tube-kind table of a criteria type (0 to 7, 9 to 14); empty
// for a type without one.
const QList<TPanelDisplayRow>& SampleTileTable(int criteriaType);
