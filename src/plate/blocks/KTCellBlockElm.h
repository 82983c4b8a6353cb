#pragma once

class TBaseSelectBlockPanel;

// One well of a block: its plate-grid column (1 to 12) and row (1 to 8), -1
// while unset, and the tube-kind tile it stands for. The well keeps the tile's
// id and the kind of list the tile is in, and looks the tile up in the current
// list, so a rebuilt list (curve type change) never leaves it pointing at a
// tile that is gone.
class KTCellBlockElm
{
public:
    // The list kind of standard tiles (the criteria type of the standards).
    static constexpr int kStandardList = 8;
    static constexpr int kNoList = -1;

    KTCellBlockElm() = default;
    KTCellBlockElm(int col, int row) : Col(col), Row(row) {}

    bool IsUnset() const { return Col == -1; }
    bool SameWell(const KTCellBlockElm& other) const { return Col == other.Col && Row == other.Row; }

    // Ties the well to a tile (its Index and list kind).
    void SetPanel(const TBaseSelectBlockPanel& panel);
    // The tile in the current list of its kind; null when the well has none
    // or that list no longer holds a tile with its id.
    TBaseSelectBlockPanel* Panel() const;

    int Col = -1;
    int Row = -1;
    // The Index of the well's tile; 0 when none.
    int PanelId = 0;
    // The criteria type of the tile's list (kStandardList for standards).
    int PanelList = kNoList;
};
