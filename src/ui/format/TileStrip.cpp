/*
 * Creates the tile widgets and owns them, and deletes them on each SetTiles. Each widget gets a
 * callback that calls tileAt with its position, so it fetches its tile afresh. A click goes
 * through the widget to OnTileClick, which is read at click time. Every widget is then refreshed
 * and TileClicked is emitted.
 */
#include "TileStrip.h"

#include "TileGeometry.h"
#include "TileWidget.h"

TileStrip::TileStrip(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(TileGeometry::kStripHeight);
}

void TileStrip::SetTiles(int count, TileAt tileAt, Arrangement arrangement, bool twoRows)
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_arrangement = arrangement;
    // twoRows is ignored unless the arrangement is Standards.
    m_twoRows = arrangement == Arrangement::Standards && twoRows;
    setFixedHeight(arrangement == Arrangement::Standards ? TileGeometry::StandardStripHeight(m_twoRows)
                                                         : TileGeometry::kStripHeight);
    for (int i = 0; i < count; ++i) {
        // i is captured by value, so each widget keeps its own position.
        auto* tile = new TileWidget(
            this, [tileAt, i] { return tileAt(i); },
            [this](TBaseSelectBlockPanel& clicked) {
                // An empty OnTileClick makes the click do nothing beyond the tile's own toggle. It
                // may be assigned after SetTiles.
                if (OnTileClick)
                    OnTileClick(clicked);
            });
        tile->setObjectName(QStringLiteral("tile%1").arg(i + 1));
        connect(tile, &TileWidget::Clicked, this, [this] {
            // Every widget is refreshed, not only the clicked one, because the handler may change
            // other tiles.
            Refresh();
            Q_EMIT TileClicked();
        });
        m_tiles.append(tile);
        tile->show();
    }
    // Places the tiles for the width the strip has now. resizeEvent places them again when it
    // changes.
    PlaceTiles();
    Refresh();
}

void TileStrip::Refresh()
{
    for (TileWidget* tile : m_tiles)
        tile->Refresh();
}

void TileStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceTiles();
}

void TileStrip::PlaceTiles()
{
    const int count = TileCount();
    for (int i = 0; i < count; ++i) {
        const QPoint pos = m_arrangement == Arrangement::Standards
                               ? TileGeometry::StandardTilePos(width(), count, m_twoRows, i)
                               : TileGeometry::RowTilePos(width(), count, i);
        m_tiles[i]->move(pos);
    }
}
