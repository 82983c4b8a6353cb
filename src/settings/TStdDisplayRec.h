#pragma once

#include "TColor.h"

#include <QString>

#include <cstdint>

// One tile of the format toolbar: a standard or a tube kind of a block.
struct TStdDisplayRec
{
    std::int32_t Index = 0;   // 1-based position in its table
    QString Caption;
    TColor Colour = 0;
};
