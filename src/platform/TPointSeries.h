#pragma once

#include "TColor.h"

#include <QString>

// The points of one chart series (the standard curve): the calculation adds
// them, the chart shows them.
class TPointSeries
{
public:
    virtual ~TPointSeries() = default;

    virtual void Clear() = 0;
    virtual void AddXY(double x, double y, const QString& label, TColor colour) = 0;
};
