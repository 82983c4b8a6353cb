#pragma once

#include <QPoint>

// Where the format toolbar puts the tiles in a strip: 33-pixel tiles every
// 40 pixels, centred across the strip; the eight standards of the 8-point
// curve in two rows of four.
namespace TileGeometry {
constexpr int kPitch = 40;
// The height of a strip of one row.
constexpr int kStripHeight = 37;

// Tile i (from 0) of a single row of count tiles.
QPoint RowTilePos(int stripWidth, int count, int i);
// Tile i of the standards: one row of four, or two rows of four.
QPoint StandardTilePos(int stripWidth, int count, bool twoRows, int i);
// The strip of the standards: one row, or one more row for two rows.
int StandardStripHeight(bool twoRows);
}
