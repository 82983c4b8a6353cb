#pragma once

#include "KTCellBlockElm.h"

#include <QString>

#include <cstdint>
#include <vector>

class FormatToolbarLink;
class KTCellBlockBase;
class KTCells;
class RunSession;

// Drawing the plate format by hand: blocks placed on free wells with the
// manual format toolbar's choices, a well of a block moved, a block renamed
// or deleted, and the undo paths of the toolbar (Cancel, Clear All, Clear
// Format). No widget: the window turns clicks into these calls and shows
// what they return.
//
// The blocks placed while the toolbar is open are remembered one by one, so
// that Cancel takes away exactly those (and a block deleted meanwhile is
// forgotten). A random block is placed well by well; until its last tile is
// placed it is "being assigned", and the run cannot be calculated.
class FormatEditing
{
public:
    explicit FormatEditing(RunSession& session);
    FormatEditing(const FormatEditing&) = delete;
    FormatEditing& operator=(const FormatEditing&) = delete;

    // The toolbar the blocks are placed with; null while there is none.
    // The link is not owned. A new toolbar starts a new session.
    void SetToolbar(FormatToolbarLink* toolbar);
    FormatToolbarLink* Toolbar() const { return m_toolbar; }

    // ---- The toolbar's session ----
    // The toolbar was opened from hidden: no block counts as placed in
    // this session yet.
    void StartToolbarSession();
    // The blocks placed in this session that are still on the plate.
    int StandardsAdded() const;
    int SamplesAdded() const;
    // A random block is being placed well by well.
    bool IsAssigning() const;
    // The block being placed well by well; null when none.
    KTCellBlockBase* AssigningBlock() const;

    // ---- Placing ----
    // A click on a well while the toolbar is open: a block of the
    // toolbar's mode is placed there (or the random block being placed
    // gets the well). Returns why nothing was placed (a new subject's
    // Subject ID the subject name rule refuses among the reasons); empty
    // when the well was taken. Needs a toolbar.
    QString PlaceBlock(const KTCellBlockElm& well);
    QString CreateStandardBlock(const KTCellBlockElm& well);
    QString CreateSampleBlock(const KTCellBlockElm& well);

    // ---- Dragging a well ----
    // A drag runs from a press on a block's well to the release.
    bool Dragging = false;
    KTCellBlockElm SelStart;
    KTCellBlockElm SelEnd;
    // Starts a drag at the well when a block holds it; true when it did.
    bool StartDrag(const KTCellBlockElm& well);
    // The well of the block at from moves to the free well to, and the
    // block reads its values again. Returns the refusal for a well that is
    // taken (nothing changes); empty otherwise.
    QString MoveWell(const KTCellBlockElm& from, const KTCellBlockElm& to);

    // ---- Changing and removing blocks ----
    // The block takes the name, trimmed of blanks and control characters;
    // a name the subject name rule refuses (empty, or longer than 15
    // characters) is refused (false) and the block keeps its own.
    // Only a name that differs changes the plate.
    bool RenameBlock(KTCellBlockBase& block, const QString& name);
    // Deletes a block of the plate. A random block still being placed is
    // discarded first (which may be the block itself). False when the
    // block is not on the plate.
    bool DeleteBlock(const KTCellBlockBase* block);
    // The random block being placed is discarded and the toolbar starts
    // its choice again. Raises when the toolbar is in neither mode.
    void CancelRandomBlock();
    // Cancel of the toolbar: every block placed in this session goes.
    void RemoveStandardsAdded();
    void RemoveSamplesAdded();
    // Clear All of the toolbar's mode and Clear Format.
    void ClearStandardBlocks();
    void ClearSampleBlocks();
    void ClearFormat();

    // Calc Curve enabled as the run allows now.
    void UpdateCalculateAllowed();

private:
    QString CreateBlock(const KTCellBlockElm& well, bool standard);
    void SetAssigning(bool assigning);
    KTCells& ListOf(bool standard) const;
    // The block of the plate with this serial; null when it is gone.
    KTCellBlockBase* FindBySerial(std::uint64_t serial) const;
    void Forget(std::uint64_t serial);
    int CountAdded(bool standard) const;
    void RemoveAdded(bool standard);

    RunSession& m_session;
    FormatToolbarLink* m_toolbar = nullptr;
    // The blocks placed in this toolbar session, by serial.
    std::vector<std::uint64_t> m_added;
    // The random block being placed; 0 when none.
    std::uint64_t m_assigning = 0;
};
