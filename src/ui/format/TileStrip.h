#pragma once

#include "TBaseSelectBlockPanel.h"

#include <QList>
#include <QWidget>

#include <functional>

class TileWidget;

// A strip of the format toolbar that shows the tiles of a list, placed as
// TileGeometry says for the strip's width. The tiles are looked up each time
// they are drawn or clicked, and a click reaches OnTileClick through the
// strip, so a list made anew is served as the one before.
class TileStrip : public QWidget
{
    Q_OBJECT

public:
    enum class Arrangement { Row, Standards };
    // Tile i of the list shown; null when the list has none.
    using TileAt = std::function<TBaseSelectBlockPanel*(int i)>;

    explicit TileStrip(QWidget* parent);

    // Shows count tiles in place of the earlier ones; two rows only for the
    // standards of the 8-point curve.
    void SetTiles(int count, TileAt tileAt, Arrangement arrangement, bool twoRows);
    int TileCount() const { return int(m_tiles.size()); }
    // What a click on a tile does, before the tile toggles.
    TBaseSelectBlockPanel::ClickHandler OnTileClick;
    TileWidget* Tile(int i) const { return m_tiles.value(i); }
    // Every tile widget follows its tile's state.
    void Refresh();

Q_SIGNALS:
    // A tile was clicked by the user.
    void TileClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceTiles();

    QList<TileWidget*> m_tiles;
    Arrangement m_arrangement = Arrangement::Row;
    bool m_twoRows = false;
};
