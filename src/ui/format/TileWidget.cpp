/*
 * Draws the tile that TileSource returns on each paint: its colour, a two-pixel bevel and its
 * caption. A left click passes the owner's handler to the tile's Click and then emits Clicked.
 * Refresh copies the tile's enabled state onto the widget.
 */
#include "TileWidget.h"

#include "ExceptionGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// The bevel is drawn as this many one-pixel rings.
constexpr int kBevel = 2;

// Dark text on a light tile, white text on a dark one.
QColor captionColour(const QColor& background)
{
    // Weighted brightness from 0 to 255. Pure red (255,0,0) gives 76245/1000 = 76, so the caption
    // is white. Yellow (255,255,0) gives 225, so the caption is black.
    const int lightness = (background.red() * 299 + background.green() * 587 + background.blue() * 114) / 1000;
    return lightness >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}
}

TileWidget::TileWidget(QWidget* parent, TileSource tile, TBaseSelectBlockPanel::ClickHandler ownerClick)
    : QWidget(parent), m_tile(std::move(tile)), m_ownerClick(std::move(ownerClick))
{
    setFixedSize(TBaseSelectBlockPanel::kSize, TBaseSelectBlockPanel::kSize);
    setCursor(Qt::PointingHandCursor);
}

TBaseSelectBlockPanel* TileWidget::Tile() const
{
    // An empty source counts as no tile.
    return m_tile ? m_tile() : nullptr;
}

void TileWidget::Refresh()
{
    const TBaseSelectBlockPanel* tile = Tile();
    // With no tile the widget is disabled.
    setEnabled(tile && tile->Enabled());
    update();
}

void TileWidget::ClickTile()
{
    if (TBaseSelectBlockPanel* tile = Tile()) {
        tile->Click(m_ownerClick);
        // Only emitted when a tile took the click.
        Q_EMIT Clicked();
    }
}

void TileWidget::paintEvent(QPaintEvent*)
{
    const TBaseSelectBlockPanel* tile = Tile();
    // With no tile, nothing is painted.
    if (!tile)
        return;
    QPainter painter(this);
    const QColor colour = ToQColor(tile->Colour());
    const QRect area = rect();
    painter.fillRect(area, colour);
    // Raised: light above and left, dark below and right; lowered the other way.
    const QColor light = colour.lighter(160);
    // lighter(160) raises the brightness by 60%, and darker(200) halves it.
    const QColor dark = colour.darker(200);
    const QColor& topLeft = tile->Down() ? dark : light;
    const QColor& bottomRight = tile->Down() ? light : dark;
    for (int k = 0; k < kBevel; ++k) {
        // k = 0 draws the outer ring, and k = 1 draws the ring one pixel inside it.
        const QRect edge = area.adjusted(k, k, -k, -k);
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.setPen(captionColour(colour));
    // A pressed tile's caption moves with its face.
    const QRect face = tile->Down() ? area.translated(1, 1) : area;
    painter.drawText(face, Qt::AlignCenter, tile->Caption());
}

void TileWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget does not count, so dragging off the tile cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        GuardExceptions([this] { ClickTile(); });
    QWidget::mouseReleaseEvent(event);
}
