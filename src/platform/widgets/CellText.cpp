/*
 * Turns the grid's cell flags into a Qt alignment and draws the text with it, and inverts colours
 * channel by channel for text over a coloured cell.
 */
#include "CellText.h"

#include <QPainter>
#include <QRect>
#include <QString>

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, unsigned flags)
{
    const bool singleLine = (flags & CellText::SingleLine) != 0;
    int alignment = (flags & CellText::Centre) ? Qt::AlignHCenter : Qt::AlignLeft;
    // The vertical flags count only with SingleLine, and VCentre wins when both VCentre and Bottom
    // are set.
    if (singleLine && (flags & CellText::VCentre))
        alignment |= Qt::AlignVCenter;
    else if (singleLine && (flags & CellText::Bottom))
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    if (singleLine)
        alignment |= Qt::TextSingleLine;

    // Saved and restored so that the clip and the background mode apply to this text only.
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, alignment, text);
    painter.restore();
}

TColor InvertColour(TColor colour)
{
    // 255 minus each channel is the bitwise complement of the three low bytes.
    return ~colour & 0x00FFFFFFu;
}

QColor InvertColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return QColor(255 - rgb.red(), 255 - rgb.green(), 255 - rgb.blue());
}
