// The main window's format drawing: the mouse on the plate grid and the
// manual format toolbar's events. The work is the session's FormatEditing;
// the handlers here ask the user and show what happened.
#include "TfrmMainCombinedOrrinPlus.h"

#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FormatEditing.h"
#include "FormatToolbarLink.h"
#include "KTCellBlockBase.h"
#include "MessageDialogs.h"
#include "RawDataPage.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "TBRBlockPanelList.h"
#include "TBlockClickActionCombinedFrm.h"
#include "TBronticaCombinedData.h"
#include "TSubjectNameForm.h"
#include "TfrmManulFormatToolbar.h"

#include <QMouseEvent>

namespace {
// The format toolbar window as the session's format editing sees it.
class ToolbarLink : public FormatToolbarLink
{
public:
    // The toolbar is held by reference, so this link must not be used after that toolbar is
    // destroyed.
    explicit ToolbarLink(TfrmManulFormatToolbar& toolbar) : m_toolbar(toolbar) {}

    bool IsStandardsMode() const override { return m_toolbar.IsStandardsMode(); }
    bool IsSamplesMode() const override { return m_toolbar.IsSamplesMode(); }
    // Random is tested first, so it wins over the horizontal and vertical choice.
    BlockPlacement::Orientation Orientation() const override
    {
        if (m_toolbar.IsRandomOrientation())
            return BlockPlacement::Orientation::Random;
        return m_toolbar.IsHorizontalOrientation() ? BlockPlacement::Orientation::Horizontal
                                                   : BlockPlacement::Orientation::Vertical;
    }
    bool CanPlaceBlock(QString* message) const override { return m_toolbar.CanPlaceBlock(message); }
    bool CanPlaceSampleBlock(QString* message) const override { return m_toolbar.CanPlaceSampleBlock(message); }
    TBRBlockPanelList* GetCurrentPanelList() const override { return m_toolbar.GetCurrentPanelList(); }
    int GetStandardTileCount() const override { return m_toolbar.GetStandardTileCount(); }
    int GetSampleTileCount() const override { return m_toolbar.GetSampleTileCount(); }
    TBaseSelectBlockPanel* SelectedTile() const override { return m_toolbar.SelectedTile(); }
    bool Assigning() const override { return m_toolbar.Assigning(); }
    void SetAssigning(bool assigning) override { m_toolbar.SetAssigning(assigning); }
    bool SelectNextAvailablePanel(const KTCellBlockBase* block) override
    {
        return m_toolbar.SelectNextAvailablePanel(block);
    }
    // A restart is the toolbar's own random-orientation click, with no sender.
    void RestartRandomChoice() override { m_toolbar.rbRandomOClick(nullptr); }
    QString GetSubjectIDText() const override { return m_toolbar.GetSubjectIDText(); }
    void SetSubjectIDText(const QString& text) override { m_toolbar.SetSubjectIDText(text); }
    void ResetToolbar() override { m_toolbar.ResetToolbar(); }

private:
    TfrmManulFormatToolbar& m_toolbar;
};

// The well under a viewport position; false where there is no cell.
bool wellAt(const StringGrid& grid, const QMouseEvent& event, KTCellBlockElm& well)
{
    // Both start at -1; if mouseToCell finds no cell, the function returns false and leaves the
    // well untouched.
    int col = -1;
    int row = -1;
    if (!grid.mouseToCell(event.position().toPoint(), col, row))
        return false;
    well = KTCellBlockElm(col, row);
    return true;
}

bool isHeading(const KTCellBlockElm& well)
{
    // Row 0 and column 0 hold the grid's headings; for example, (0,3) and (5,0) are headings,
    // while (1,1) is a well.
    return well.Col == 0 || well.Row == 0;
}
}

// ---- Connections ----

void TfrmMainCombinedOrrinPlus::ConnectFormatEditing()
{
    StringGrid* grid = m_rawDataPage->RawDataGrid();
    // The grid's signals come from inside its event handlers: nothing may escape.
    connect(grid, &StringGrid::mousePressed, this,
            [this](QMouseEvent* event) { GuardExceptions([this, event] { rawDataGdMouseDown(event); }); });
    // Each of the three handlers runs inside its own guard, so an exception in one stops only that
    // event.
    connect(grid, &StringGrid::mouseMoved, this,
            [this](QMouseEvent* event) { GuardExceptions([this, event] { FormMouseMove(event); }); });
    connect(grid, &StringGrid::mouseReleased, this,
            [this](QMouseEvent* event) { GuardExceptions([this, event] { rawDataGdMouseUp(event); }); });
}

void TfrmMainCombinedOrrinPlus::ConnectFormatToolbar()
{
    // m_toolbarLink owns the link and the session holds only its raw pointer, so the link must
    // live for as long as the session's format editing uses it.
    m_toolbarLink = std::make_unique<ToolbarLink>(*m_formatToolbar);
    m_session->Format().SetToolbar(m_toolbarLink.get());
    m_formatToolbar->OnClose = [this](QObject* sender, bool& allow) { ToolbarCloseQuery(sender, allow); };
    m_formatToolbar->OnClearAll = [this](QObject* sender) { ToolbarClearAll(sender); };
    m_formatToolbar->OnCancel = [this](QObject* sender, bool& allow) { ToolbarCancel(sender, allow); };
    // Complete is left to the close check.
    m_formatToolbar->OnComplete = nullptr;
    // This matches FormatToolbarVisibilityChanged: the shown state is copied, then whether
    // calculation is allowed is worked out again.
    m_session->FormatToolbarShown = m_formatToolbar->isVisible();
    m_session->Format().UpdateCalculateAllowed();
}

void TfrmMainCombinedOrrinPlus::FormatToolbarVisibilityChanged(bool visible)
{
    m_session->FormatToolbarShown = visible;
    m_session->Format().UpdateCalculateAllowed();
}

bool TfrmMainCombinedOrrinPlus::IsFormatToolbarVisible() const
{
    // False while no toolbar has been made.
    return m_formatToolbar && m_formatToolbar->isVisible();
}

void TfrmMainCombinedOrrinPlus::RepaintPlate()
{
    m_rawDataPage->RawDataGrid()->viewport()->update();
    // The tiles follow the next subject's colour (in editions that colour
    // their tiles so).
    if (m_formatToolbar) {
        // The toolbar may have no current tile list; then only the grid is repainted.
        if (TBRBlockPanelList* tiles = m_formatToolbar->GetCurrentPanelList())
            tiles->RecolourPanels();
    }
}

// ---- The toolbar ----

void TfrmMainCombinedOrrinPlus::btnManualFormatClick()
{
    CreateFormatToolbar();
    m_formatToolbar->ShowFixedCriteria();
    // A session starts only when the toolbar was hidden, so pressing the button while it is open
    // does not restart the editing.
    if (!m_formatToolbar->isVisible())
        m_session->Format().StartToolbarSession();
    m_formatToolbar->show();
    m_formatToolbar->raise();
    FormatToolbarVisibilityChanged(true);
}

void TfrmMainCombinedOrrinPlus::ToolbarCloseQuery(QObject*, bool& allow)
{
    // Closing is allowed only with no random block being placed, or once the user agrees to cancel
    // it.
    allow = ConfirmCancelRandomBlock();
    if (allow)
        FormatToolbarVisibilityChanged(false);
}

bool TfrmMainCombinedOrrinPlus::ConfirmCancelRandomBlock()
{
    if (!m_session->Format().IsAssigning())
        return true;
    // No keeps the block being placed and refuses; Yes cancels it and allows.
    if (ShowMessageDlg(TxtYouAreCurrentlyAddingA(), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return false;
    CancelRandomBlock();
    return true;
}

void TfrmMainCombinedOrrinPlus::CancelRandomBlock()
{
    m_session->Format().CancelRandomBlock();
    RepaintPlate();
}

void TfrmMainCombinedOrrinPlus::ToolbarCancel(QObject*, bool& allow)
{
    if (!ConfirmCancelRandomBlock()) {
        allow = false;
        return;
    }
    FormatEditing& format = m_session->Format();
    // With nothing added there is nothing to remove: the toolbar is reset without a question, and
    // allow keeps the caller's value.
    if (format.StandardsAdded() < 1 && format.SamplesAdded() < 1) {
        m_formatToolbar->ResetToolbar();
        return;
    }
    if (ShowMessageDlg(TxtDoYouWishToCancel(), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes) {
        allow = false;
        return;
    }
    // Standards are removed before samples; each removal repaints the plate.
    RemoveStandardsAdded();
    RemoveSamplesAdded();
    m_formatToolbar->ResetToolbar();
}

void TfrmMainCombinedOrrinPlus::RemoveStandardsAdded()
{
    m_session->Format().RemoveStandardsAdded();
    RepaintPlate();
}

void TfrmMainCombinedOrrinPlus::RemoveSamplesAdded()
{
    m_session->Format().RemoveSamplesAdded();
    RepaintPlate();
}

void TfrmMainCombinedOrrinPlus::ToolbarClearAll(QObject*)
{
    // With no toolbar, or one in samples mode, the sample blocks are cleared.
    if (m_formatToolbar && m_formatToolbar->IsStandardsMode())
        ClearStandardBlocks();
    else
        ClearSampleBlocks();
    RepaintPlate();
}

void TfrmMainCombinedOrrinPlus::ClearStandardBlocks()
{
    m_session->Format().ClearStandardBlocks();
}

void TfrmMainCombinedOrrinPlus::ClearSampleBlocks()
{
    m_session->Format().ClearSampleBlocks();
}

void TfrmMainCombinedOrrinPlus::ClearFormat()
{
    m_session->Format().ClearFormat();
    RepaintPlate();
}

// ---- The mouse on the plate grid ----

void TfrmMainCombinedOrrinPlus::rawDataGdMouseDown(QMouseEvent* event)
{
    KTCellBlockElm well;
    // Presses outside the cells or on a heading are ignored, as are presses on wells with no
    // block.
    if (!wellAt(*m_rawDataPage->RawDataGrid(), *event, well) || isHeading(well))
        return;
    FormatEditing& format = m_session->Format();
    const KTCellBlockBase* block = m_session->Data().FindBlockAt(well);
    if (!block)
        return;
    // With the toolbar open, the left button only raises it; otherwise a drag starts unless typing
    // is active, and a repaint follows only if the drag started.
    if (event->button() == Qt::LeftButton) {
        // With the toolbar open the release says that the well is taken.
        if (IsFormatToolbarVisible())
            m_formatToolbar->raise();
        else if (!m_session->ManualEntryActive && format.StartDrag(well))
            RepaintPlate();
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    // Any button other than the left and the right was dropped above; the right button opens the
    // block's action dialog.
    const int choice = ExecuteBlockClickActionCombined(this, *block);
    // Looked up again after the dialog: only a block still on the plate is
    // touched.
    block = m_session->Data().FindBlockAt(well);
    if (choice == TBlockClickActionCombinedFrm::DeleteBlock && block) {
        format.DeleteBlock(block);
    } else if (choice == TBlockClickActionCombinedFrm::ClearFormat) {
        // A random block in progress is cancelled before the format it belongs to is cleared.
        if (format.IsAssigning())
            CancelRandomBlock();
        ClearFormat();
    }
    RepaintPlate();
    if (IsFormatToolbarVisible())
        m_formatToolbar->raise();
}

void TfrmMainCombinedOrrinPlus::FormMouseMove(QMouseEvent* event)
{
    FormatEditing& format = m_session->Format();
    KTCellBlockElm well;
    // Moves count only while dragging; SelEnd changes, with a repaint, only when the mouse enters
    // a new well.
    if (!format.Dragging || !wellAt(*m_rawDataPage->RawDataGrid(), *event, well))
        return;
    if (!well.SameWell(format.SelEnd)) {
        format.SelEnd = well;
        RepaintPlate();
    }
}

void TfrmMainCombinedOrrinPlus::rawDataGdMouseUp(QMouseEvent* event)
{
    // The right button's work is done when it goes down.
    if (event->button() != Qt::LeftButton)
        return;
    FormatEditing& format = m_session->Format();
    KTCellBlockElm well;
    const bool overCell = wellAt(*m_rawDataPage->RawDataGrid(), *event, well);
    if (overCell && isHeading(well)) {
        // Released on a heading: a drag ends without moving anything.
        format.Dragging = false;
        RepaintPlate();
        return;
    }
    QString message;
    // Drag outcomes: released outside the cells gives an error; on the start well, the block is
    // renamed; on another block's well, an error; on an empty well, the message MoveWell returns.
    if (format.Dragging) {
        format.Dragging = false;
        if (!overCell) {
            message = TxtOnlyOneStandardSampleBlock();
        } else {
            format.SelEnd = well;
            if (m_session->Data().FindBlockAt(well)) {
                if (well.SameWell(format.SelStart))
                    RenameBlockAt(well);
                else
                    message = TxtOnlyOneStandardSampleBlock();
            } else {
                message = format.MoveWell(format.SelStart, well);
            }
        }
    } else if (IsFormatToolbarVisible()) {
        // Without a drag, and with the toolbar open, a release places a block; a release outside
        // the cells gives the same error as above.
        message = overCell ? format.PlaceBlock(well) : TxtOnlyOneStandardSampleBlock();
    }
    if (!message.isEmpty())
        ShowError(message);
    RepaintPlate();
    if (IsFormatToolbarVisible())
        m_formatToolbar->raise();
    // Whether calculation is allowed is worked out again after every left release that did not end
    // on a heading.
    format.UpdateCalculateAllowed();
}

void TfrmMainCombinedOrrinPlus::RenameBlockAt(const KTCellBlockElm& well)
{
    const KTCellBlockBase* block = m_session->Data().FindBlockAt(well);
    if (!block)
        return;
    QString name = block->GetName();
    // Only the dialog result 1 renames; any other result leaves the name unchanged.
    if (ExecuteSubjectName(name, true, this) != 1)
        return;
    // Looked up again after the dialog: only a block still on the plate is
    // renamed.
    if (KTCellBlockBase* renamed = m_session->Data().FindBlockAt(well))
        m_session->Format().RenameBlock(*renamed, name);
}
