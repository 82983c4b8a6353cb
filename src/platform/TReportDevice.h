#pragma once

#include "TColor.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QImage;

// The drawing surface a report page goes to (printer, preview widget or the
// page image of a PDF): its capabilities, its current font, text output with
// a text-alignment mode, pen, brush, lines from a current pen position,
// rectangles and stretched pictures. All coordinates are device pixels.
// The report canvas draws through this interface only, so that a test can put
// a device with fixed text metrics under it.
class TReportDevice
{
public:
    // Text-alignment flags: one horizontal and one vertical reference, added.
    enum TextAlign : int {
        TextAlignLeft = 0,
        TextAlignRight = 2,
        TextAlignCenter = 6,
        TextAlignTop = 0,
        TextAlignBottom = 8,
        TextAlignBaseline = 24,
        TextAlignHorizontalMask = 6,
        TextAlignVerticalMask = 24,
    };

    enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

    virtual ~TReportDevice() = default;

    // Logical pixels per inch across and down, width of the drawable area in
    // pixels and the distance of that area from the paper's left edge.
    virtual int LogPixelsX() const = 0;
    virtual int LogPixelsY() const = 0;
    virtual int HorzRes() const = 0;
    virtual int PhysicalOffsetX() const = 0;
    // The height of one page in pixels from the device's top (a printer's
    // printable height), so that a report can keep each page's content on
    // its page; 0 when the device does not say, and nothing is kept.
    virtual int PageHeight() const { return 0; }

    // The font text is measured and drawn with; its size is in pixels.
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont& font) = 0;
    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;

    // The first and the last row of pixels the glyphs of a text mark,
    // counted from the top of its cell (where text placed by its top edge
    // begins): accents and descenders count, the room the font keeps above
    // and below its glyphs does not. Last < First for a text that marks
    // nothing (empty or blank).
    struct TInkRows
    {
        int First = 0;
        int Last = -1;
    };
    virtual TInkRows TextInkRows(const QString& text) const = 0;

    // Text is placed at (x, y) according to the alignment flags last set.
    virtual void SetTextAlign(int flags) = 0;
    virtual void TextOut(int x, int y, const QString& text) = 0;

    // Colours are 0x00BBGGRR.
    virtual quint32 PenColor() const = 0;
    virtual void SetPenColor(quint32 color) = 0;
    virtual TPenStyle PenStyle() const = 0;
    virtual void SetPenStyle(TPenStyle style) = 0;
    virtual quint32 BrushColor() const = 0;
    virtual void SetBrushColor(quint32 color) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A line from the current pen position to (x, y), which becomes the pen
    // position.
    virtual void LineTo(int x, int y) = 0;
    // Outline in the pen, inside filled with the brush; covers x1 to x2 - 1
    // and y1 to y2 - 1.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void StretchDraw(const QRect& target, const QImage& image) = 0;
};
