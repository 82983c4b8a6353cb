#pragma once

// The widget-free pieces of Calc Curve and of its display that need no run:
// number texts of the standards table and the regression, the subject
// results with their marks, the plate washing rule and the plate's extent of
// data.

#include <QString>

class TBronticaData;
class TGridCells;
class TLinearRegression;

namespace Calculation {

// A standard concentration in as many decimals as it needs, at least 2, in
// the regional format: 4.00, 0.25, 0.125. Empty for an unknown (-1) one.
QString ConcentrationText(float concentration);

// A regression figure in fixed notation with the decimals, or "N/A" when it
// is not a number.
QString FigureText(double value, int decimals);
// The correlation rounded half up to 2 decimals, or "N/A".
QString CorrelationText(double value);

// The regression's slope and intercept; not a number where it has none (no
// points, or every X equal).
double SlopeOf(const TLinearRegression& regression);
double InterceptOf(const TLinearRegression& regression);

// What the subject results called for, in the footnote's order.
struct ResultMarks
{
    bool Starred = false;     // a "POSITIVE*" result
    bool NonNumeric = false;  // "#": a tube OD that was not a number
    bool OverRange = false;   // "¶": a "> 10" result
};

// Writes the result texts of the edition's subject blocks into the grid, one
// row per block from row 1 (the name in column 0 when labelColumns is 1), the
// point texts after it, stopping at the grid's last row and column; a tube
// whose OD was not a number gets "#", a result its calculation found beyond
// the range ("> 10") without it "¶".
ResultMarks FillSubjectResults(TBronticaData& edition, TGridCells& grid, int labelColumns);
// The notes the marks call for: the "*" lines, then "#", then "¶"; empty
// when none is due.
QString ResultFootnote(const ResultMarks& marks);

// The zero standard's mean OD, read from the standards table's "Mean"
// column in the last standard's row of the curve type, exceeds 0.150. A
// text that is not a number gives no note; an unknown curve type says so and
// gives none.
bool PlateWashingNoteDue(const TGridCells& standardsTable, int curveType);

}
