#pragma once

#include <functional>

// What the format toolbar asks of the main window for its standard-curve
// panel. Every member may be left empty: the toolbar then assumes no
// standard block, no curve radio checked and a top concentration of 0, and
// passes nothing on.
struct ManualFormatHost
{
    // The data set holds a standard block.
    std::function<bool()> HasStandardBlocks;
    // The curve type whose radio the main window has checked: 0 for the
    // 4-point curve, 1 for the 8-point curve, -1 for none.
    std::function<int()> CheckedCurveType;
    // The main window's SetCurveType (0 or 1).
    std::function<void(int curveType)> SetCurveType;
    // The concentration of the top standard S1, and its setter.
    std::function<double()> TopStandardConc;
    std::function<void(double concentration)> SetTopStandardConc;
};
