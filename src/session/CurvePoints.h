#pragma once

#include "TPointSeries.h"

#include <QList>

// The standard curve's points as the last fit added them: the chart shows
// them and the report reads them.
class CurvePoints : public TPointSeries
{
public:
    struct Point
    {
        double X = 0.0;
        double Y = 0.0;
        TColor Colour = 0;
    };

    void Clear() override { m_points.clear(); }
    void AddXY(double x, double y, const QString& label, TColor colour) override;

    const QList<Point>& Points() const { return m_points; }
    int Count() const { return int(m_points.size()); }

private:
    QList<Point> m_points;
};
