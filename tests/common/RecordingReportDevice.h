#pragma once

#include "TPainterReportDevice.h"

#include <QPainter>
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

    explicit RecordingReportDevice(QPainter& painter) : TPainterReportDevice(painter) {}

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
        texts.append({text, QRect(left, y, width, TextHeight(text))});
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
    int m_align = TextAlignLeft | TextAlignTop;
    int m_x = 0;
    int m_y = 0;
};
