#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include <memory>

class QRect;
class QWidget;

// One off-screen bitmap reused for drawing grid cells: a cell is drawn whole
// into it, in cell coordinates, and then copied onto the grid in one piece.
// The bitmap grows to the largest cell drawn so far and never shrinks.
//
//   QPainter& p = bitmap.begin(rect.size(), grid);
//   p.fillRect(QRect(QPoint(0, 0), rect.size()), background);
//   DrawCellText(p, ...);
//   bitmap.copyTo(gridPainter, rect);
class CellBitmap
{
public:
    CellBitmap();
    ~CellBitmap();
    CellBitmap(const CellBitmap&) = delete;
    CellBitmap& operator=(const CellBitmap&) = delete;

    // Starts a cell of cellSize; the painter takes the widget's font, and the
    // bitmap the widget's resolution so that text has the size it has on the
    // widget. Ends any cell still open.
    QPainter& begin(const QSize& cellSize, const QWidget& like);

    // Ends the cell and copies its full rectangle onto target at cellRect.
    void copyTo(QPainter& target, const QRect& cellRect);

    // The bitmap's size in device-independent pixels.
    QSize size() const;

private:
    void end();

    QImage m_image;
    QSize m_cellSize;
    std::unique_ptr<QPainter> m_painter;
};
