#pragma once

#include <QString>

// A well named as the plate grid heads it: its row by letter ("A" for row 1,
// downwards) and its column by number (1 to 12), so column 3, row 2 is "B3".
// Rows and columns are the grid's, counted from 1 (the header row and
// column are 0).

// The letter that heads the plate grid's row.
QString PlateRowLetter(int row);

// The row's letter followed by the column's number.
QString PlateWellName(int col, int row);
