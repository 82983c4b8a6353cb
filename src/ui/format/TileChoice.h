#pragma once

#include <QString>

class KTCellBlockBase;
class TBRBlockPanelList;
class TBaseSelectBlockPanel;

// Which tile the next well of a block takes, as the format toolbar keeps it.
//
// In a fixed orientation (vertical or horizontal) a block is placed in one
// piece: every tile is pressed and disabled and none is chosen. In random
// orientation the wells are placed one by one: the tiles are enabled and the
// pressed one is the chosen tile. The choice is kept as the tile's list and
// index and looked up when asked for, so a rebuilt list leaves no stale tile.
class TileChoice
{
public:
    // The chosen tile; null when none is (or its list no longer has it).
    TBaseSelectBlockPanel* Selected() const;
    void Clear();

    // A tile of the list was clicked, before it toggles its own pressed
    // state. Random orientation: it becomes the chosen tile when it was up,
    // and none is chosen when it was down; every other pressed tile of the
    // list is raised. Fixed orientations: nothing.
    void PanelClick(TBRBlockPanelList& list, const TBaseSelectBlockPanel& tile, bool random);

    // Fixed orientation: every tile pressed and disabled.
    static void FixAll(TBRBlockPanelList& list);
    // Random orientation starts at the first tile: it is chosen and pressed,
    // the others raised, and every tile enabled.
    void StartRandom(TBRBlockPanelList& list);
    // Chooses and presses the first tile (in list order) that the block does
    // not hold yet; the first tile when there is no block. False when the
    // block holds them all.
    bool SelectNext(TBRBlockPanelList& list, const KTCellBlockBase* block, bool random);
    // Random orientation on a list made anew: the chosen tile, looked up in
    // it, is pressed again and every tile enabled. False (nothing changed)
    // when none is chosen or the list lacks it.
    bool KeepOn(TBRBlockPanelList& list);

    // May a block be started: always in a fixed orientation; in random
    // orientation only with a chosen tile, otherwise message says why.
    bool CanPlace(bool random, bool standards, QString* message) const;

private:
    // Chooses the tile as a click on it while it is up does, and presses it.
    void Choose(TBRBlockPanelList& list, TBaseSelectBlockPanel& tile, bool random);

    int m_listKind = -1;
    int m_index = 0;
};
