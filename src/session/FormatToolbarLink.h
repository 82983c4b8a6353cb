#pragma once

#include "BlockPlacement.h"

#include <QString>

class KTCellBlockBase;
class TBRBlockPanelList;
class TBaseSelectBlockPanel;

// The manual format toolbar as the format editing sees it: the user's
// choices for the next block and the few things the editing tells it. The
// main window hands the real toolbar over through this; tests give their own.
class FormatToolbarLink
{
public:
    virtual ~FormatToolbarLink() = default;

    virtual bool IsStandardsMode() const = 0;
    virtual bool IsSamplesMode() const = 0;
    virtual BlockPlacement::Orientation Orientation() const = 0;
    // May a block of the mode be started; when not, message says why.
    virtual bool CanPlaceBlock(QString* message) const = 0;
    virtual bool CanPlaceSampleBlock(QString* message) const = 0;
    // The standards list in standards mode, else the sample list shown.
    virtual TBRBlockPanelList* GetCurrentPanelList() const = 0;
    virtual int GetStandardTileCount() const = 0;
    virtual int GetSampleTileCount() const = 0;
    // The tile the next well of a random block takes; null when none.
    virtual TBaseSelectBlockPanel* SelectedTile() const = 0;
    virtual bool Assigning() const = 0;
    virtual void SetAssigning(bool assigning) = 0;
    // Chooses the first tile the block does not hold yet (the first tile
    // without a block); false when none is left.
    virtual bool SelectNextAvailablePanel(const KTCellBlockBase* block) = 0;
    // The well-by-well choice starts again at the first tile.
    virtual void RestartRandomChoice() = 0;
    virtual QString GetSubjectIDText() const = 0;
    virtual void SetSubjectIDText(const QString& text) = 0;
    // The toolbar's choices as it starts them.
    virtual void ResetToolbar() = 0;
};
