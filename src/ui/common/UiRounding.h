#pragma once

#include <cmath>

// Pixel positions of the window layouts: the nearest integer, ties to even.
inline int RoundHalfEven(double value)
{
    return int(std::lrint(value));
}
