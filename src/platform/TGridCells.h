#pragma once

#include <QString>

// The cell texts of a string grid. Columns and rows count from 0; the plate
// grid keeps its header column and row at 0, so plate well (col, row) is
// cell (col, row) with col 1 to 12 and row 1 to 8.
class TGridCells
{
public:
    virtual ~TGridCells() = default;

    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetColCount(int count) = 0;
    virtual void SetRowCount(int count) = 0;

    // Empty outside the grid.
    virtual QString Cell(int col, int row) const = 0;
    // Ignored outside the grid.
    virtual void SetCell(int col, int row, const QString& text) = 0;
};
