/*
 * Reuses one ARGB image for every cell. begin grows the image when needed and opens a painter on
 * it, and copyTo closes that painter and copies the cell's top-left part. end runs from begin,
 * copyTo and the destructor, so the painter is closed before the image is replaced, read or
 * destroyed.
 */
#include "CellBitmap.h"

#include <QRect>
#include <QWidget>

#include <cmath>

CellBitmap::CellBitmap() = default;

CellBitmap::~CellBitmap()
{
    end();
}

QPainter& CellBitmap::begin(const QSize& cellSize, const QWidget& like)
{
    end();
    const qreal ratio = like.devicePixelRatioF();
    // Device pixels of the cell, rounded up so that no edge is lost.
    const QSize device(int(std::ceil(cellSize.width() * ratio)), int(std::ceil(cellSize.height() * ratio)));
    const QSize needed = m_image.size().expandedTo(device);
    // The image is made anew only when it must grow or the pixel ratio differs; otherwise the last
    // cell's pixels stay in it.
    if (needed != m_image.size() || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(needed, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::white);
    }
    m_image.setDevicePixelRatio(ratio);
    // Inches are shared with the widget: dots per metre = dots per inch / 0.0254.
    m_image.setDotsPerMeterX(int(std::llrint(like.logicalDpiX() / 0.0254)));
    m_image.setDotsPerMeterY(int(std::llrint(like.logicalDpiY() / 0.0254)));
    m_cellSize = cellSize;
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painter->setFont(like.font());
    return *m_painter;
}

void CellBitmap::copyTo(QPainter& target, const QRect& cellRect)
{
    end();
    const qreal ratio = m_image.devicePixelRatio();
    // The source is the cell's size in device pixels, rounded up like in begin; the target is the
    // same cell in logical pixels.
    const QRect source(0, 0, int(std::ceil(m_cellSize.width() * ratio)), int(std::ceil(m_cellSize.height() * ratio)));
    target.drawImage(QRect(cellRect.topLeft(), m_cellSize), m_image, source);
}

QSize CellBitmap::size() const
{
    return m_image.deviceIndependentSize().toSize();
}

void CellBitmap::end()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}
