#pragma once

#include "TGridCells.h"

#include <QList>
#include <QStringList>

// A string grid held in memory only (work grids, tests). Texts of cells
// outside the new extents are dropped when the grid shrinks.
class TTextGrid : public TGridCells
{
public:
    TTextGrid() = default;
    TTextGrid(int colCount, int rowCount);

    int ColCount() const override { return m_colCount; }
    int RowCount() const override { return m_rowCount; }
    void SetColCount(int count) override;
    void SetRowCount(int count) override;

    QString Cell(int col, int row) const override;
    void SetCell(int col, int row, const QString& text) override;

private:
    void resize(int colCount, int rowCount);

    int m_colCount = 0;
    int m_rowCount = 0;
    QList<QStringList> m_columns; // m_columns[col][row]
};
