#pragma once

#include "TColor.h"

#include <QColor>

class QPainter;
class QRect;
class QString;

// Text placement flags of the grid cell drawing. The values are fixed: the
// data set stores them as numbers (its layout pair) and callers combine them
// with "|". Without any flag the text sits at the top left.
namespace CellText {
enum Flag : unsigned {
    Centre = 1,      // centred across
    VCentre = 4,     // centred down; only with SingleLine
    Bottom = 8,      // at the bottom; only with SingleLine
    SingleLine = 32, // one line, line breaks not honoured
};
}

// Draws text into rect with the painter's font and pen, on a transparent
// background, clipped to rect. Without SingleLine, line breaks start new lines
// and the vertical flags are ignored (the text starts at the top).
void DrawCellText(QPainter& painter, const QRect& rect, const QString& text, unsigned flags);

// The colour with each of red, green and blue replaced by 255 minus it: the
// text colour that stands out on a coloured cell.
TColor InvertColour(TColor colour);
QColor InvertColour(const QColor& colour);
