#include "TileGeometry.h"

#include "UiRounding.h"

namespace TileGeometry {

QPoint RowTilePos(int stripWidth, int count, int i)
{
    // The row's width (count x pitch) centred on the strip's middle.
    const int left = RoundHalfEven(stripWidth / 2.0 - count * kPitch / 2.0);
    return {left + kPitch * i, 0};
}

QPoint StandardTilePos(int stripWidth, int count, bool twoRows, int i)
{
    if (!twoRows)
        return RowTilePos(stripWidth, count, i);
    // Half the tiles in each row, centred as a row of that many.
    const int left = RoundHalfEven(stripWidth / 2.0 - (count / 2) * kPitch / 2.0);
    return {left + kPitch * (i % 4), kPitch * (i / 4)};
}

int StandardStripHeight(bool twoRows)
{
    return twoRows ? kStripHeight + kPitch : kStripHeight;
}

}
