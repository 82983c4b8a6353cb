#pragma once

#include "TReportDevice.h"
#include "TWordStyleArray.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <ostream>

// A report device with fixed metrics that records what is drawn on it: every
// character is CharWidth pixels wide (or the width given) and a text is as
// tall as its font's pixel size (so at 72 dpi a font's height in pixels is
// its point size), its glyphs marking the middle half of that height. Its
// page is 8 inches wide.
class FakeReportDevice : public TReportDevice
{
public:
    struct Text
    {
        int x;
        int y;
        QString text;
        TFontStyles style;
        int height; // the font's pixel size
        friend bool operator==(const Text& a, const Text& b)
        {
            return a.x == b.x && a.y == b.y && a.text == b.text && a.style == b.style && a.height == b.height;
        }
        friend std::ostream& operator<<(std::ostream& out, const Text& t)
        {
            return out << "\"" << t.text.toStdString() << "\" at (" << t.x << ", " << t.y << ") style "
                       << int(t.style) << " height " << t.height;
        }
    };
    struct Line
    {
        int x1;
        int y1;
        int x2;
        int y2;
        friend bool operator==(const Line& a, const Line& b)
        {
            return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
        }
        friend std::ostream& operator<<(std::ostream& out, const Line& l)
        {
            return out << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
        }
    };
    struct Rect
    {
        int x1;
        int y1;
        int x2;
        int y2;
        quint32 pen;
        quint32 brush;
        friend bool operator==(const Rect& a, const Rect& b)
        {
            return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.pen == b.pen &&
                   a.brush == b.brush;
        }
        friend std::ostream& operator<<(std::ostream& out, const Rect& r)
        {
            return out << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ") pen " << std::hex
                       << r.pen << " brush " << r.brush << std::dec;
        }
    };

    // A stretched picture: where it went and the size of the picture.
    struct Picture
    {
        QRect target;
        QSize size;
    };

    static constexpr int CharWidth = 6;

    explicit FakeReportDevice(int dpiX, int dpiY = 0, int charWidth = CharWidth)
        : m_dpiX(dpiX), m_dpiY(dpiY ? dpiY : dpiX), m_charWidth(charWidth)
    {
    }

    int LogPixelsX() const override { return m_dpiX; }
    int LogPixelsY() const override { return m_dpiY; }
    int HorzRes() const override { return 8 * m_dpiX; }
    int PhysicalOffsetX() const override { return 0; }

    QFont Font() const override { return m_font; }
    void SetFont(const QFont& font) override { m_font = font; }
    int TextWidth(const QString& text) const override { return m_charWidth * int(text.size()); }
    int TextHeight(const QString&) const override { return m_font.pixelSize(); }
    // Glyphs mark the middle half of a text's cell, between a quarter of
    // its height from the top and as far from the bottom.
    TInkRows TextInkRows(const QString& text) const override
    {
        if (text.trimmed().isEmpty())
            return {};
        const int height = m_font.pixelSize();
        return {height / 4, height - height / 4 - 1};
    }

    void SetTextAlign(int flags) override
    {
        m_align = flags;
        ++alignChanges;
    }
    void TextOut(int x, int y, const QString& text) override
    {
        texts.append({x, y, text, Style(), m_font.pixelSize()});
        textAligns.append(m_align);
    }

    quint32 PenColor() const override { return m_pen; }
    void SetPenColor(quint32 color) override { m_pen = color; }
    TPenStyle PenStyle() const override { return m_penStyle; }
    void SetPenStyle(TPenStyle style) override { m_penStyle = style; }
    quint32 BrushColor() const override { return m_brush; }
    void SetBrushColor(quint32 color) override { m_brush = color; }

    void MoveTo(int x, int y) override { m_pos = QPoint(x, y); }
    void LineTo(int x, int y) override
    {
        lines.append({m_pos.x(), m_pos.y(), x, y});
        lineColors.append(m_pen);
        lineStyles.append(m_penStyle);
        m_pos = QPoint(x, y);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { rects.append({x1, y1, x2, y2, m_pen, m_brush}); }
    void StretchDraw(const QRect& target, const QImage& image) override { pictures.append({target, image.size()}); }

    TFontStyles Style() const
    {
        return TFontStyles((m_font.bold() ? fsBold : 0) | (m_font.italic() ? fsItalic : 0) |
                           (m_font.underline() ? fsUnderline : 0));
    }

    QVector<Text> texts;
    QVector<int> textAligns;
    QVector<Line> lines;
    // The pen of each line.
    QVector<quint32> lineColors;
    QVector<TPenStyle> lineStyles;
    QVector<Picture> pictures;
    QVector<Rect> rects;
    int alignChanges = 0;

private:
    int m_dpiX;
    int m_dpiY;
    int m_charWidth;
    QFont m_font;
    int m_align = 0;
    quint32 m_pen = 0;
    TPenStyle m_penStyle = psSolid;
    quint32 m_brush = 0xFFFFFF;
    QPoint m_pos;
};
