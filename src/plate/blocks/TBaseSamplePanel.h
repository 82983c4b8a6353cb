#pragma once

#include "TBaseSelectBlockPanel.h"

// A tube-kind tile of one criteria type (N, A, M, TB1, TB2, C, DC ...), read
// from that type's display table.
class TBaseSamplePanel : public TBaseSelectBlockPanel
{
public:
    // Throws BronticaError when the criteria type's table has no row i.
    TStdDisplayRec GetBlockForIndex(int i) const override;
    int ListKind() const override { return m_criteriaType; }

protected:
    friend class TBaseSelectBlockPanel;
    TBaseSamplePanel(int index, int criteriaType) : TBaseSelectBlockPanel(index), m_criteriaType(criteriaType) {}

private:
    int m_criteriaType = 0;
};
