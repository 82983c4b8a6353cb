#pragma once

#include "TColor.h"

#include <QString>

// What the block rename dialog shows and gives back.
struct TChangeNamesRec
{
    QString Name;
    QString NewName;
    int FixedID = 0;
    TColor Colour = 0;
};
