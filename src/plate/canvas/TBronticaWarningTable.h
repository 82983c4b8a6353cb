#pragma once

#include "BronticaCanvas.h"
#include "TBronticaRow.h"
#include "TWordStyleArray.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// A report table built from marked-up cell texts (see TBronticaRow): column
// widths from the widest texts, row heights from the tallest cells, cells
// merged across rows and columns by their span tags, the first row shaded,
// and a double frame at the sides. Rows of different lengths are drawn as if
// padded with empty cells; spans are cut at the table's edges.
class TBronticaWarningTable
{
public:
    TBronticaWarningTable();
    ~TBronticaWarningTable();
    TBronticaWarningTable(const TBronticaWarningTable&) = delete;
    TBronticaWarningTable& operator=(const TBronticaWarningTable&) = delete;

    // Appends a row of that many empty columns; returns its index.
    int AddRow(int columnCount);
    // Throws EInternalError for a row that does not exist.
    TBronticaRow& GetRow(int index);
    const TBronticaRow& GetRow(int index) const;
    int RowCount() const { return int(m_rows.size()); }

    // Column widths in millimetres and row heights in pixels, measured on the
    // canvas with each line's font (the canvas's font is left as it was).
    QVector<int> ColumnWidths(BronticaCanvas& canvas) const;
    QVector<int> RowHeights(BronticaCanvas& canvas) const;

    // Draws the table with its top at top (pixels below the top margin) and
    // its left edge at left (millimetres); returns the y of its bottom line.
    // The canvas's font is put back afterwards.
    int Draw(BronticaCanvas& canvas, int top, int left) const;

    // Draws a marked-up text at (x mm, y px) with its style runs, wrapped at
    // limit (by default never); returns the y below it.
    static int DrawMarkedUpText(BronticaCanvas& canvas, const QString& text, int x, int y,
                                int limit = BronticaCanvas::NoWrapLimit);
    // The style runs of a marked-up text; drawnText receives the text with its
    // style tags removed, in which the runs count.
    static TWordStyleArray StyleRuns(const QString& text, QString* drawnText);

private:
    int ColumnCount() const;

    std::vector<std::unique_ptr<TBronticaRow>> m_rows;
};
