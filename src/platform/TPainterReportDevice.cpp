#include "TPainterReportDevice.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {
Qt::PenStyle QtPenStyle(TReportDevice::TPenStyle style)
{
    switch (style) {
    case TReportDevice::psSolid: return Qt::SolidLine;
    case TReportDevice::psDash: return Qt::DashLine;
    case TReportDevice::psDot: return Qt::DotLine;
    case TReportDevice::psDashDot: return Qt::DashDotLine;
    case TReportDevice::psDashDotDot: return Qt::DashDotDotLine;
    case TReportDevice::psClear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}
}

TPainterReportDevice::TPainterReportDevice(QPainter& painter)
    : m_painter(painter), m_font(painter.font())
{
}

int TPainterReportDevice::LogPixelsX() const
{
    return m_painter.device()->logicalDpiX();
}

int TPainterReportDevice::LogPixelsY() const
{
    return m_painter.device()->logicalDpiY();
}

int TPainterReportDevice::PageHeight() const
{
    if (m_pageHeight > 0)
        return m_pageHeight;
    const QPaintDevice* device = m_painter.device();
    if (device->devType() == QInternal::Printer)
        return device->height();
    // Millimetres in pixels at the device's resolution, to the nearest.
    return int(std::llrint(kA4PrintableHeightMm * device->logicalDpiY() / 25.4));
}

int TPainterReportDevice::HorzRes() const
{
    if (m_horzRes > 0)
        return m_horzRes;
    return m_painter.device()->width();
}

void TPainterReportDevice::SetFont(const QFont& font)
{
    m_font = font;
    m_painter.setFont(font);
}

int TPainterReportDevice::TextWidth(const QString& text) const
{
    return QFontMetrics(m_font, m_painter.device()).horizontalAdvance(text);
}

int TPainterReportDevice::TextHeight(const QString&) const
{
    return QFontMetrics(m_font, m_painter.device()).height();
}

TReportDevice::TInkRows TPainterReportDevice::TextInkRows(const QString& text) const
{
    const QFontMetrics metrics(m_font, m_painter.device());
    // The glyphs' outlines around the baseline, which lies the ascent below
    // the cell's top (as TextOut places it).
    const QRect glyphs = metrics.tightBoundingRect(text);
    if (glyphs.isEmpty())
        return {};
    return {metrics.ascent() + glyphs.top(), metrics.ascent() + glyphs.bottom()};
}

void TPainterReportDevice::TextOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_font, m_painter.device());
    const int width = metrics.horizontalAdvance(text);
    switch (m_textAlign & TextAlignHorizontalMask) {
    case TextAlignCenter: x -= width / 2; break;
    case TextAlignRight: x -= width; break;
    default: break;
    }
    // Qt places text by its baseline; the reference point here is the top
    // of the text cell unless the flags ask for the bottom or the baseline.
    switch (m_textAlign & TextAlignVerticalMask) {
    case TextAlignBaseline: break;
    case TextAlignBottom: y -= metrics.descent(); break;
    default: y += metrics.ascent(); break;
    }
    // Text is always black, whatever the pen.
    m_painter.setPen(QPen(QColor(Qt::black)));
    m_painter.drawText(QPoint(x, y), text);
}

void TPainterReportDevice::ApplyPen()
{
    QPen pen(ToQColor(m_penColor));
    pen.setWidth(1);
    pen.setStyle(QtPenStyle(m_penStyle));
    m_painter.setPen(pen);
}

void TPainterReportDevice::LineTo(int x, int y)
{
    ApplyPen();
    m_painter.drawLine(m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
}

void TPainterReportDevice::Rectangle(int x1, int y1, int x2, int y2)
{
    const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    if (area.isEmpty())
        return;
    ApplyPen();
    m_painter.setBrush(ToQColor(m_brushColor));
    // A one-pixel outline drawn around a rectangle of width w covers w + 1
    // pixels, so the outline's rectangle is one pixel smaller than the area.
    m_painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void TPainterReportDevice::StretchDraw(const QRect& target, const QImage& image)
{
    m_painter.drawImage(target, image);
}

QImage TPainterReportDevice::MakePageImage(int width, int height, int dotsPerInch)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    SetPageResolution(image, dotsPerInch);
    return image;
}

void TPainterReportDevice::SetPageResolution(QImage& image, int dotsPerInch)
{
    // Dots per metre of the resolution: dpi / 0.0254, to the nearest dot.
    const int dotsPerMetre = int(std::llrint(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}
