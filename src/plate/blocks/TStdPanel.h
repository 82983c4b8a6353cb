#pragma once

#include "TBaseSelectBlockPanel.h"

#include <QList>

// A standard tile (S1 ...), read from the 4-standard table for curve type 0
// and the 8-standard table for curve type 1.
class TStdPanel : public TBaseSelectBlockPanel
{
public:
    // Throws BronticaError "GetBlockForIndex(): Invalid number of standards"
    // for a curve type other than 0 or 1, or a row the table lacks.
    TStdDisplayRec GetBlockForIndex(int i) const override;
    int ListKind() const override;
    int CurveType() const { return m_curveType; }

    // The display table of a curve type: S1 to S4 (0) or S1 to S8 (1); empty
    // for another value.
    static const QList<TStdDisplayRec>& TableForCurveType(int curveType);

    // Replaces the standards list by one of 4 tiles (curve type 0) or 8 tiles
    // (curve type 1). Throws BronticaError "TStdPanel.SetBlockList(): Invalid
    // curve type passed in." for another value, keeping the old list.
    static void SetBlockList(int curveType);

protected:
    friend class TBaseSelectBlockPanel;
    TStdPanel(int index, int curveType);

private:
    int m_curveType = 0;
};
