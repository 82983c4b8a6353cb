/*
 * Holds the texts column by column, each column a list of RowCount strings; every extent change
 * goes through resize, so the lists always match the counts.
 */
#include "TTextGrid.h"

#include <algorithm>

TTextGrid::TTextGrid(int colCount, int rowCount)
{
    resize(colCount, rowCount);
}

void TTextGrid::SetColCount(int count)
{
    resize(count, m_rowCount);
}

void TTextGrid::SetRowCount(int count)
{
    resize(m_colCount, count);
}

QString TTextGrid::Cell(int col, int row) const
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return QString();
    return m_columns.at(col).at(row);
}

void TTextGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || col >= m_colCount || row < 0 || row >= m_rowCount)
        return;
    m_columns[col][row] = text;
}

void TTextGrid::resize(int colCount, int rowCount)
{
    m_colCount = std::max(colCount, 0);
    m_rowCount = std::max(rowCount, 0);
    // New columns and rows get empty strings, and shrinking cuts both lists.
    m_columns.resize(m_colCount);
    for (QStringList& column : m_columns)
        column.resize(m_rowCount);
}
