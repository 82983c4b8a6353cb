#pragma once

#include "TPainterReportDevice.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QRect>
#include <QString>
#include <QVector>

// A report device that draws through a painter with the real fonts, as the
// preview, the printer and the PDF do, and records where each text and line
// went: a layout can then be checked in device pixels, text by text, with
// the widths the fonts really have.
class RecordingReportDevice : public TPainterReportDevice
{
public:
    struct Text
    {
        QString text;
        // The cell the text takes: its advance across, the font's height
        // down from its top.
        QRect cell;
        // The pixels its glyphs mark down the page, accents and descenders
        // included, across its cell; empty for a text that marks nothing.
        QRect ink;
    };
    struct Line
    {
        int x1;
        int y1;
        int x2;
        int y2;
        quint32 pen;
        bool Vertical() const { return x1 == x2 && y1 != y2; }
        bool Horizontal() const { return y1 == y2 && x1 != x2; }
    };

    explicit RecordingReportDevice(QPainter& painter) : TPainterReportDevice(painter), m_painter(painter) {}

    void SetTextAlign(int flags) override
    {
        m_align = flags;
        TPainterReportDevice::SetTextAlign(flags);
    }
    void TextOut(int x, int y, const QString& text) override
    {
        const int width = TextWidth(text);
        int left = x;
        switch (m_align & TextAlignHorizontalMask) {
        case TextAlignCenter: left -= width / 2; break;
        case TextAlignRight: left -= width; break;
        default: break;
        }
        // Measured here, from the glyphs' outlines, as the painter places
        // the text: its baseline the font's ascent below the top.
        const QFontMetrics metrics(Font(), m_painter.device());
        const QRect glyphs = metrics.tightBoundingRect(text);
        const QRect ink = glyphs.isEmpty() ? QRect()
                                           : QRect(left, y + metrics.ascent() + glyphs.top(), width, glyphs.height());
        texts.append({text, QRect(left, y, width, TextHeight(text)), ink});
        TPainterReportDevice::TextOut(x, y, text);
    }
    void MoveTo(int x, int y) override
    {
        m_x = x;
        m_y = y;
        TPainterReportDevice::MoveTo(x, y);
    }
    void LineTo(int x, int y) override
    {
        lines.append({m_x, m_y, x, y, PenColor()});
        m_x = x;
        m_y = y;
        TPainterReportDevice::LineTo(x, y);
    }

    QVector<Text> texts;
    QVector<Line> lines;

private:
    QPainter& m_painter;
    int m_align = TextAlignLeft | TextAlignTop;
    int m_x = 0;
    int m_y = 0;
};
