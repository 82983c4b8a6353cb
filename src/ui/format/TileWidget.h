#pragma once

#include "TBaseSelectBlockPanel.h"

#include <QWidget>

#include <functional>

// Shows one tile of a tile list: its colour, its caption and a bevel that is
// raised or lowered with the tile's pressed state. The widget never owns the
// tile: it asks for it each time it needs it, so a list that is rebuilt
// leaves no widget holding a freed tile (it then shows nothing).
class TileWidget : public QWidget
{
    Q_OBJECT

public:
    using TileSource = std::function<TBaseSelectBlockPanel*()>;

    // ownerClick: what a click on the tile does in the window, before the
    // tile toggles (may be empty).
    TileWidget(QWidget* parent, TileSource tile, TBaseSelectBlockPanel::ClickHandler ownerClick = {});

    // The tile shown now; null when there is none.
    TBaseSelectBlockPanel* Tile() const;
    // Follows the tile's enabled state and draws it again.
    void Refresh();
    // A click as the user gives it: the tile shown now takes it (the
    // window's handler, then its pressed state toggles), then Clicked.
    void ClickTile();

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TileSource m_tile;
    TBaseSelectBlockPanel::ClickHandler m_ownerClick;
};
