/*
 * Keeps each point the fit adds as x, y and colour; the label is dropped.
 */
#include "CurvePoints.h"

void CurvePoints::AddXY(double x, double y, const QString&, TColor colour)
{
    m_points.append({x, y, colour});
}
