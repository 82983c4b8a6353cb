#pragma once

#include "TWordStyleArray.h"

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class TReportDevice;

// Drawing primitives of a report page. x is in whole millimetres counted from
// LeftOffset, y in device pixels below a 20 mm top margin: the point (x, y)
// is the device pixel ((LeftOffset + x) * PxPerMmX, 20 * PxPerMmY + y).
// Text is placed by its top edge. Fonts are given in points and turned into
// device pixels with the device's horizontal resolution.
class BronticaCanvas
{
public:
    // Room given to a table cell's text: it never wraps.
    static constexpr int NoWrapLimit = 1000000;
    static constexpr int TopMarginMm = 20;
    static constexpr int RightLimitMm = 165;
    static constexpr int DefaultFontSize = 14;

    // Device pixels per millimetre of a resolution in dots per inch, to the
    // nearest (ties to even), at least 1: the canvas's millimetre.
    static int PxPerMm(int dotsPerInch);

    // Draws on the device, which must outlive the canvas.
    explicit BronticaCanvas(TReportDevice& device);
    // Draws on an active painter (widget, page image or printer).
    explicit BronticaCanvas(QPainter& painter);
    ~BronticaCanvas();
    BronticaCanvas(const BronticaCanvas&) = delete;
    BronticaCanvas& operator=(const BronticaCanvas&) = delete;

    TReportDevice& Device() { return *m_device; }

    int LeftOffset() const { return m_leftOffset; }
    void SetLeftOffset(int mm) { m_leftOffset = mm; }
    int CursorX() const { return m_cursorX; }
    int CursorY() const { return m_cursorY; }
    int TextAlignFlags() const { return m_textAlignFlags; }
    int PxPerMmX() const { return m_pxPerMmX; }
    int PxPerMmY() const { return m_pxPerMmY; }
    // Height of "X" in the font as of construction or the last SetFontSize.
    int LineHeight() const { return m_lineHeight; }
    TFontStyles SavedStyle() const { return m_savedStyle; }

    // The current font, its size in points. SetFont does not change
    // LineHeight (only SetFontSize does).
    QFont Font() const { return m_font; }
    void SetFont(const QFont& font);
    TFontStyles FontStyle() const;
    int FontSize() const;

    // Width of the text in device pixels with the current font.
    int TextWidth(const QString& text) const;
    // Saves the current style in SavedStyle and sets the new one.
    void SetFontStyle(TFontStyles style);
    void RestoreFontStyle();
    // Sets the size in points; LineHeight becomes the height of "X".
    void SetFontSize(int points);

    // 165 mm in device pixels: the right edge of a paragraph.
    int RightLimit() const { return m_pxPerMmX * RightLimitMm; }
    int MmToPx(int x) const { return (m_leftOffset + x) * m_pxPerMmX; }
    int YToPx(int y) const { return TopMarginMm * m_pxPerMmY + y; }

    void MoveToMm(int x, int y);
    // A line from the device's pen position to (x, y).
    void LineToMm(int x, int y);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawFrame(int left, int top, int right, int bottom);
    // The device's rectangle: outline in the pen colour, filled with the brush.
    void FillRectangle(int x1, int y1, int x2, int y2);

    // Draws the text at (x, y) with the alignment flags (left 0, right 2,
    // centre 6); with moveCursor the cursor goes to the end of the text.
    // Returns CursorX.
    int TextOutMm(const QString& text, int x, int y, int alignFlags, bool moveCursor);
    // Draws the text at the cursor in the style and advances the cursor;
    // the style before the call is put back.
    void TextOutStyled(const QString& text, TFontStyles style);
    // Draws one line of a text whose style runs count positions in the whole
    // text; lineStart is the position of the line's first character there.
    void DrawMarkedUpLine(const TWordStyleArray& runs, int lineStart, int y, int x, const QString& line);
    // Breaks the text at blanks so that each line, measured as it is drawn
    // (each run in its style and size), fits left of limit (device pixels
    // counted from the left offset) and draws the lines from y down, one
    // LineHeight apart. Returns the y below the last line.
    int DrawWrappedText(const QString& text, int x, const TWordStyleArray& runs, int y, int limit);

private:
    void SetUp();
    void ApplyFont();
    void SetStyleOnly(TFontStyles style);
    void DrawPiece(const QString& text, TFontStyles style, int size, bool first, bool last, int x, int y);
    int DrawnWidth(const QString& text, const TWordStyleArray& runs, int from, int to);

    std::unique_ptr<TReportDevice> m_ownedDevice;
    TReportDevice* m_device = nullptr;
    int m_leftOffset = 0;
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_textAlignFlags = -1;
    int m_pxPerMmX = 1;
    int m_pxPerMmY = 1;
    int m_lineHeight = 0;
    TFontStyles m_savedStyle = 0;
    QFont m_font;
};
