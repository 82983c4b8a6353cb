/*
 * Applies hand edits to the run's plate format: it places, moves, renames and deletes blocks in
 * the session's standard and sample lists, and undoes the toolbar's work. Blocks are tracked by
 * serial rather than by pointer, so FindBySerial reports a block as gone once any path has removed
 * it, and every count or removal resolves serials again first. SetAssigning keeps the toolbar's
 * assigning flag, the session's AssigningRandomBlock and m_assigning in step. Every edit that
 * alters the plate ends with NotifyPlateChanged.
 */
#include "FormatEditing.h"

#include "BlockCounters.h"
#include "BlockPlacement.h"
#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "FormatToolbarLink.h"
#include "KTCellBlockRectCombined.h"
#include "KTCells.h"
#include "PlateEntry.h"
#include "RunSession.h"
#include "SubjectNameRule.h"
#include "TBronticaCombinedData.h"
#include "WideStringTools.h"

#include <algorithm>

FormatEditing::FormatEditing(RunSession& session) : m_session(session) {}

void FormatEditing::SetToolbar(FormatToolbarLink* toolbar)
{
    // A new toolbar starts with nothing placed and nothing being placed.
    m_toolbar = toolbar;
    m_added.clear();
    m_assigning = 0;
    // The session flag is set directly rather than through SetAssigning, because the new toolbar
    // may be null and SetAssigning dereferences it.
    m_session.AssigningRandomBlock = false;
}

// ---- The toolbar's session ----

void FormatEditing::StartToolbarSession()
{
    // Only the placed list is reset; a random block being assigned keeps its serial in
    // m_assigning.
    m_added.clear();
}

int FormatEditing::StandardsAdded() const
{
    return CountAdded(true);
}

int FormatEditing::SamplesAdded() const
{
    return CountAdded(false);
}

int FormatEditing::CountAdded(bool standard) const
{
    const KTCells& list = ListOf(standard);
    // Only serials that still resolve to a block in the asked list count, so a block deleted or
    // cleared since it was placed drops out. With three serials recorded and one block deleted,
    // the two counts add up to 2.
    return int(std::count_if(m_added.begin(), m_added.end(), [&list, this](std::uint64_t serial) {
        const KTCellBlockBase* block = FindBySerial(serial);
        return block && list.Holds(block);
    }));
}

bool FormatEditing::IsAssigning() const
{
    // This is the toolbar's flag, not m_assigning, and it is false while there is no toolbar.
    return m_toolbar && m_toolbar->Assigning();
}

KTCellBlockBase* FormatEditing::AssigningBlock() const
{
    // Serial 0 means none; a serial whose block has left the plate also yields null.
    return m_assigning ? FindBySerial(m_assigning) : nullptr;
}

// Needs a toolbar. Turning assigning on keeps m_assigning, which the caller must have set already;
// turning it off forgets the serial.
void FormatEditing::SetAssigning(bool assigning)
{
    m_toolbar->SetAssigning(assigning);
    m_session.AssigningRandomBlock = assigning;
    if (!assigning)
        m_assigning = 0;
}

KTCells& FormatEditing::ListOf(bool standard) const
{
    TBronticaCombinedData& data = m_session.Data();
    return standard ? data.Standards() : data.Samples();
}

KTCellBlockBase* FormatEditing::FindBySerial(std::uint64_t serial) const
{
    // A linear search over the standards and then the samples; CountAdded and the pruning loops
    // call it once per recorded serial.
    for (const KTCells* list : {&ListOf(true), &ListOf(false)}) {
        for (KTCellBlockBase* block : *list) {
            if (block->Serial() == serial)
                return block;
        }
    }
    return nullptr;
}

void FormatEditing::Forget(std::uint64_t serial)
{
    // Every copy of the serial is removed, not just the first.
    m_added.erase(std::remove(m_added.begin(), m_added.end(), serial), m_added.end());
    if (serial == m_assigning)
        m_assigning = 0;
}

// ---- Placing ----

QString FormatEditing::PlaceBlock(const KTCellBlockElm& well)
{
    if (!m_toolbar)
        throw EInternalError(QStringLiteral("PlaceBlock(): No format toolbar."));
    // An occupied well is refused before the toolbar is asked, so the toolbar's checks only ever
    // see free wells.
    if (m_session.Data().FindBlockAt(well))
        return TxtOnlyOneStandardSampleBlock();
    QString message;
    if (m_toolbar->IsStandardsMode()) {
        // A refusal written by CanPlaceBlock is returned as it is; when placing is allowed, the
        // creation's own result replaces it.
        if (m_toolbar->CanPlaceBlock(&message))
            message = CreateStandardBlock(well);
    } else if (m_toolbar->IsSamplesMode()) {
        if (m_toolbar->CanPlaceSampleBlock(&message))
            message = CreateSampleBlock(well);
    }
    return message;
}

QString FormatEditing::CreateStandardBlock(const KTCellBlockElm& well)
{
    return CreateBlock(well, true);
}

QString FormatEditing::CreateSampleBlock(const KTCellBlockElm& well)
{
    return CreateBlock(well, false);
}

// Standards and samples differ only in their list, their name and their
// counters.
QString FormatEditing::CreateBlock(const KTCellBlockElm& well, bool standard)
{
    TBronticaCombinedData& data = m_session.Data();
    // There is a block to fill only when the toolbar is assigning and the recorded serial still
    // resolves to a block on the plate.
    KTCellBlockBase* assigned = m_toolbar->Assigning() ? AssigningBlock() : nullptr;
    // A random block that was taken off the plate meanwhile (a format laid
    // over it) is not filled any further: this well starts a new one.
    if (m_toolbar->Assigning() && !assigned)
        SetAssigning(false);
    const bool wasAssigning = assigned != nullptr;
    const BlockPlacement::Orientation orientation = m_toolbar->Orientation();
    const TBRBlockPanelList* tiles = m_toolbar->GetCurrentPanelList();
    if (!tiles)
        throw EInternalError(QStringLiteral("CreateBlock(): No tile list."));
    const int tileCount = standard ? m_toolbar->GetStandardTileCount() : m_toolbar->GetSampleTileCount();

    // A new subject is named from the toolbar's Subject ID: only with a
    // name the subject name rule allows.
    if (!standard && !wasAssigning) {
        const QString fault = SubjectNameRule::Fault(m_toolbar->GetSubjectIDText());
        if (!fault.isEmpty())
            return fault;
    }

    // The search runs over the plate grid's wells.
    const TTextGrid& plate = m_session.PlateGrid();
    std::unique_ptr<KTCellBlockRectCombined> block;
    try {
        // A refusal thrown while building returns before any list, counter, serial or name
        // changes, so the plate stays as it was.
        block = BlockPlacement::BuildBlockFromTiles(data, plate.ColCount(), plate.RowCount(), well, *tiles, tileCount,
                                                    orientation, m_toolbar->SelectedTile(), wasAssigning);
    } catch (const TMBCharException& refusal) {
        return refusal.message();
    }
    if (standard) {
        block->SetName(NextStandardName(), true);
    } else {
        block->SetName(m_toolbar->GetSubjectIDText(), false);
        // The fixed ID comes from the counter before it is incremented, and that happens only once
        // the block is complete.
        block->SetFixedID(SampleCounter());
    }
    // For a well that joins a random block, these values belong to the one-well block that is then
    // discarded; the filled block reads its values again when it is complete.
    block->LoadValues(m_session.PlateGrid());

    if (orientation != BlockPlacement::Orientation::Random) {
        // Placed in one piece.
        m_added.push_back(block->Serial());
        // The serial is recorded before this line because the move leaves the block pointer empty.
        ListOf(standard).Add(std::move(block));
        if (standard) {
            IncStandardCounter();
        } else {
            IncSampleCounter();
        }
    } else {
        KTCellBlockBase* filling = assigned;
        if (wasAssigning) {
            // The well joins the block being placed; the one-well block
            // built for it is not needed.
            filling->AddPointEx(well, *m_toolbar->SelectedTile());
        } else {
            filling = block.get();
            m_added.push_back(block->Serial());
            // m_assigning is set before SetAssigning(true), which only ever clears it.
            m_assigning = block->Serial();
            ListOf(standard).Add(std::move(block));
            SetAssigning(true);
        }
        // A false result means no tile is left. The counters then advance once per complete block,
        // not once per well.
        if (!m_toolbar->SelectNextAvailablePanel(filling)) {
            // The last tile is placed: the block is complete.
            SetAssigning(false);
            filling->LoadValues(m_session.PlateGrid());
            if (standard) {
                IncStandardCounter();
            } else {
                // A random sample block moves on to the next colour only when it is complete.
                NextSampleColour();
                IncSampleCounter();
            }
            m_toolbar->RestartRandomChoice();
        }
    }
    // This runs after every sample well, each well of a random block included.
    if (!standard)
        m_toolbar->SetSubjectIDText(NextSampleName());
    m_session.NotifyPlateChanged();
    return QString();
}

// ---- Dragging ----

bool FormatEditing::StartDrag(const KTCellBlockElm& well)
{
    // SelEnd starts on the pressed well, so a drag released where it began has equal ends.
    if (!m_session.Data().FindBlockAt(well))
        return false;
    SelStart = well;
    SelEnd = well;
    Dragging = true;
    return true;
}

QString FormatEditing::MoveWell(const KTCellBlockElm& from, const KTCellBlockElm& to)
{
    TBronticaCombinedData& data = m_session.Data();
    // The target is checked first; a source well held by no block then returns empty with nothing
    // changed.
    if (data.FindBlockAt(to))
        return TxtOnlyOneStandardSampleBlock();
    KTCellBlockBase* block = data.FindBlockAt(from);
    if (!block)
        return QString();
    // A corner rectangle raises its own refusal here; nothing has changed.
    block->MovePoint(from, to);
    // The values are read again because the block's wells now lie elsewhere on the plate grid.
    block->LoadValues(m_session.PlateGrid());
    m_session.NotifyPlateChanged();
    return QString();
}

// ---- Changing and removing blocks ----

bool FormatEditing::RenameBlock(KTCellBlockBase& block, const QString& name)
{
    // The rule is applied to the trimmed text, so padding alone neither passes nor fails a name.
    const QString trimmed = WideTrim(name);
    if (!SubjectNameRule::Fault(trimmed).isEmpty())
        return false;
    const QString before = block.GetName();
    block.SetName(trimmed, block.IsStandard);
    // The same name again (the name dialog confirmed as it came) is no
    // change of the format.
    if (block.GetName() != before)
        m_session.NotifyPlateChanged();
    return true;
}

bool FormatEditing::DeleteBlock(const KTCellBlockBase* block)
{
    if (!block)
        return false;
    const std::uint64_t serial = block->Serial();
    if (IsAssigning()) {
        // The random block is discarded first; when it is the block to
        // delete, that is all there is to do.
        const bool isTheRandomBlock = serial == m_assigning;
        // isTheRandomBlock is read before this call because CancelRandomBlock sets m_assigning to
        // 0.
        CancelRandomBlock();
        if (isTheRandomBlock) {
            UpdateCalculateAllowed();
            return true;
        }
    }
    // Looked up again: nothing but the blocks of the plate is touched.
    KTCellBlockBase* found = FindBySerial(serial);
    if (!found)
        return false;
    // Samples are tried first and standards only when that fails; the serial is forgotten either
    // way.
    const bool removed = ListOf(false).Remove(found) || ListOf(true).Remove(found);
    Forget(serial);
    m_session.NotifyPlateChanged();
    UpdateCalculateAllowed();
    return removed;
}

void FormatEditing::CancelRandomBlock()
{
    if (!m_toolbar)
        throw EInternalError(QStringLiteral("CancelRandomBlock(): No format toolbar."));
    if (!m_toolbar->IsStandardsMode() && !m_toolbar->IsSamplesMode())
        throw EInternalError(QStringLiteral("OnManualFormatToolBarClose(): Invalid selection."));
    // The serial is taken before SetAssigning(false) sets m_assigning to 0.
    const std::uint64_t serial = m_assigning;
    SetAssigning(false);
    if (KTCellBlockBase* block = serial ? FindBySerial(serial) : nullptr) {
        // The block is removed from the list of its own kind, whatever the toolbar's mode is.
        KTCells& list = ListOf(block->IsStandard);
        list.Remove(block);
    }
    Forget(serial);
    m_toolbar->SelectNextAvailablePanel(nullptr);
    m_session.NotifyPlateChanged();
}

void FormatEditing::RemoveAdded(bool standard)
{
    KTCells& list = ListOf(standard);
    // The latest first, as they were placed.
    for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
        KTCellBlockBase* block = FindBySerial(*it);
        // Serials of the other kind are skipped here and stay recorded.
        if (block && list.Holds(block))
            list.Remove(block);
    }
    // This drops the serials just removed along with any whose blocks were removed by another
    // path.
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(),
                                 [this](std::uint64_t serial) { return !FindBySerial(serial); }),
                  m_added.end());
    m_session.NotifyPlateChanged();
}

void FormatEditing::RemoveStandardsAdded()
{
    RemoveAdded(true);
}

void FormatEditing::RemoveSamplesAdded()
{
    RemoveAdded(false);
}

void FormatEditing::ClearStandardBlocks()
{
    m_session.Data().ClearStandards();
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(),
                                 [this](std::uint64_t serial) { return !FindBySerial(serial); }),
                  m_added.end());
    m_session.SetupStandardsTable();
    m_session.NotifyPlateChanged();
}

void FormatEditing::ClearSampleBlocks()
{
    // Unlike clearing the standards, this also calls ResetBlockCounters and sets a fresh Subject
    // ID when a toolbar is present.
    m_session.Data().ClearSamples();
    ResetBlockCounters();
    if (m_toolbar)
        m_toolbar->SetSubjectIDText(NextSampleName());
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(),
                                 [this](std::uint64_t serial) { return !FindBySerial(serial); }),
                  m_added.end());
    m_session.SetupStandardsTable();
    m_session.NotifyPlateChanged();
}

void FormatEditing::ClearFormat()
{
    ClearStandardBlocks();
    ClearSampleBlocks();
    // Each clear above has already sent a plate change; whether Default Format is allowed is then
    // worked out again from the plate grid's data.
    m_session.DefaultFormatAllowed = HasEnoughData(m_session.PlateGrid(), m_session.Data().MinimumColumns());
    UpdateCalculateAllowed();
}

void FormatEditing::UpdateCalculateAllowed()
{
    // The flag is set from the session's CanCalculate, and the state change is sent even when the
    // flag keeps its value.
    m_session.CalculateAllowed = m_session.CanCalculate();
    m_session.NotifyStateChanged();
}
