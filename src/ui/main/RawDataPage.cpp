/*
 * Builds the plate page: the 13 by 9 grid of wells, the curve type radios and a panel of commands
 * whose clicks leave the page as signals. Bind points the grid at the session's plate texts and
 * sends drawing, cell selection and key events to this page. CellLook works out each cell's
 * colours and texts from the session's format, blocks and notes, and rawDataGdDrawCell paints that
 * look through the shared bitmap. The key handlers move the current cell down columns, wrap from
 * column to column and refresh the grid's editor after each move.
 */
#include "RawDataPage.h"

#include "BlockCounters.h"
#include "CaptionTable.h"
#include "CatalogueGetters.h"
#include "CellBitmap.h"
#include "CellText.h"
#include "CommandStates.h"
#include "ControlFactory.h"
#include "ExceptionGuard.h"
#include "FormatEditing.h"
#include "KTCellBlockRect.h"
#include "PlateEntry.h"
#include "RunSession.h"
#include "StringGrid.h"
#include "TBronticaCombinedData.h"
#include "TTranslationFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace ControlFactory;

namespace {
// Plate grid cells.
constexpr int kPlateCellWidth = 50;
constexpr int kPlateCellHeight = 38;

// The button caption that has no catalogue text.
QString clearResultsCaption()
{
    // The & makes the letter after it the button's shortcut letter.
    return QStringLiteral("C&lear Results");
}

// Where a note sits in its cell: at the bottom, on one line.
constexpr unsigned kNoteFlags = CellText::Bottom | CellText::SingleLine;
// The heading row's values, centred both ways on one line.
constexpr unsigned kHeadingRowFlags = CellText::Centre | CellText::VCentre | CellText::SingleLine;

bool isVertical(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}
}

RawDataPage::RawDataPage(QWidget* parent) : MainPage(parent)
{
    setObjectName(QStringLiteral("rawDataSheet"));

    // 13 columns by 9 rows. MoveCell only ever lands on rows and columns from 1, which leaves row
    // 0 and column 0 to the headings.
    rawDataGd = MakeGrid(this, "rawDataGd", 13, 9);
    rawDataGd->setDefaultColWidth(kPlateCellWidth);
    rawDataGd->setDefaultRowHeight(kPlateCellHeight);
    // With a fixed size, the stretches on either side of it in gridRow centre it on the page.
    FitGrid(rawDataGd);

    pnlStandardCurveSelection = Named(new QWidget(this), "pnlStandardCurveSelection");
    lblStandardCurve = Named(new QLabel(pnlStandardCurveSelection), "lblStandardCurve");
    rb4PointCurve = Named(new QRadioButton(pnlStandardCurveSelection), "rb4PointCurve");
    rb8PointCurve = Named(new QRadioButton(pnlStandardCurveSelection), "rb8PointCurve");
    auto* curveRow = new QHBoxLayout(pnlStandardCurveSelection);
    curveRow->setContentsMargins(0, 0, 0, 0);
    curveRow->addWidget(lblStandardCurve);
    curveRow->addWidget(rb4PointCurve);
    curveRow->addWidget(rb8PointCurve);
    curveRow->addStretch(1);
    // The 4-point curve until a curve type is chosen.
    rb4PointCurve->setChecked(true);
    connect(rb4PointCurve, &QRadioButton::clicked, this, &RawDataPage::FourPointCurveClicked);
    connect(rb8PointCurve, &QRadioButton::clicked, this, &RawDataPage::EightPointCurveClicked);

    // Built before the page layout, which adds Panel3 last, so Panel3 must exist by then.
    BuildCommands();

    auto* gridRow = new QHBoxLayout;
    gridRow->addStretch(1);
    gridRow->addWidget(rawDataGd);
    gridRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // A stretch of 1 above the grid and 2 below the curve row puts a third of the free height
    // above the grid, with the command panel at the very bottom.
    layout->addStretch(1);
    layout->addLayout(gridRow);
    layout->addWidget(pnlStandardCurveSelection);
    layout->addStretch(2);
    layout->addWidget(Panel3);
}

// Data in, the plate format, then the calculation.
void RawDataPage::BuildCommands()
{
    Panel3 = Named(new QWidget(this), "Panel3");
    pastePb = MakeButton(Panel3, "pastePb");
    btnManualDataEntry = MakeButton(Panel3, "btnManualDataEntry");
    defFormatPb = MakeButton(Panel3, "defFormatPb");
    prevFormatPb = MakeButton(Panel3, "prevFormatPb");
    btnManualFormat = MakeButton(Panel3, "btnManualFormat");
    btnLoadFormat = MakeButton(Panel3, "btnLoadFormat");
    btnSaveFormat = MakeButton(Panel3, "btnSaveFormat");
    viewTestCodesPb = MakeButton(Panel3, "viewTestCodesPb");
    clearResultsPb = MakeButton(Panel3, "clearResultsPb");
    calcCurvePb = MakeButton(Panel3, "calcCurvePb");
    // Twice a button's height plus the 6-pixel vertical spacing, so it fills both rows it spans in
    // the grid layout.
    calcCurvePb->setMinimumHeight(2 * kButtonHeight + 6);
    QFont bold = calcCurvePb->font();
    bold.setBold(true);
    calcCurvePb->setFont(bold);

    auto* commands = new QGridLayout(Panel3);
    commands->setContentsMargins(0, 6, 0, 0);
    commands->setHorizontalSpacing(8);
    commands->setVerticalSpacing(6);
    commands->addWidget(pastePb, 0, 0);
    commands->addWidget(btnManualDataEntry, 1, 0);
    // Empty columns 1 and 5, at least 10 pixels wide, separate the data commands, the format
    // commands and the calculation commands.
    commands->setColumnMinimumWidth(1, 10);
    commands->addWidget(defFormatPb, 0, 2);
    commands->addWidget(prevFormatPb, 0, 3);
    commands->addWidget(btnManualFormat, 0, 4);
    commands->addWidget(btnLoadFormat, 1, 2);
    commands->addWidget(btnSaveFormat, 1, 3);
    commands->addWidget(viewTestCodesPb, 1, 4);
    commands->setColumnMinimumWidth(5, 10);
    commands->addWidget(clearResultsPb, 0, 6);
    commands->addWidget(calcCurvePb, 0, 7, 2, 1);
    // Only the button columns stretch, so the two gaps stay at their 10 pixels.
    for (int column : {0, 2, 3, 4, 6, 7})
        commands->setColumnStretch(column, 1);

    connect(btnManualFormat, &QPushButton::clicked, this, &RawDataPage::ManualFormatClicked);
    connect(viewTestCodesPb, &QPushButton::clicked, this, &RawDataPage::ViewNamesClicked);
    connect(defFormatPb, &QPushButton::clicked, this, &RawDataPage::DefaultFormatClicked);
    connect(clearResultsPb, &QPushButton::clicked, this, &RawDataPage::ClearResultsClicked);
    connect(calcCurvePb, &QPushButton::clicked, this, &RawDataPage::CalcCurveClicked);
    connect(pastePb, &QPushButton::clicked, this, &RawDataPage::PasteClicked);
    connect(btnManualDataEntry, &QPushButton::clicked, this, &RawDataPage::ManualDataEntryClicked);
    connect(btnLoadFormat, &QPushButton::clicked, this, &RawDataPage::LoadFormatClicked);
    connect(btnSaveFormat, &QPushButton::clicked, this, &RawDataPage::SaveFormatClicked);
    connect(prevFormatPb, &QPushButton::clicked, this, &RawDataPage::PreviousFormatClicked);
}

int RawDataPage::CheckedCurveType() const
{
    if (rb4PointCurve->isChecked())
        return 0;
    return rb8PointCurve->isChecked() ? 1 : -1;
}

void RawDataPage::Bind(RunSession& session, CellBitmap& bitmap)
{
    m_session = &session;
    m_bitmap = &bitmap;
    // The grid shows the session's plate texts themselves; PlateChanged then tells the grid that
    // its cells changed.
    rawDataGd->setCells(&session.PlateGrid());
    connect(&session, &RunSession::PlateChanged, rawDataGd, &StringGrid::cellsChanged);
    // The grid's own cell state is not used: the look depends only on the session.
    rawDataGd->setOnDrawCell([this](QPainter& painter, const QRect& rect, int col, int row, StringGrid::CellState) {
        rawDataGdDrawCell(painter, rect, col, row);
    });
    // Selecting a cell first rounds the plate's values (rawDataGdSelectCell).
    rawDataGd->setOnSelectCell([this](int col, int row) { return rawDataGdSelectCell(col, row); });
    // The grid's signals come from inside its event handlers: nothing may escape.
    connect(rawDataGd, &StringGrid::keyPressed, this,
            [this](QKeyEvent* event) { GuardExceptions([this, event] { rawDataGdKeyPress(event); }); });
    connect(rawDataGd, &StringGrid::keyReleased, this,
            [this](QKeyEvent* event) { GuardExceptions([this, event] { rawDataGdKeyUp(event); }); });
}

// ---- The plate grid ----

PlateCellLook RawDataPage::CellLook(int col, int row) const
{
    PlateCellLook look;
    TBronticaCombinedData& data = m_session->Data();
    const KTCellBlockElm well(col, row);
    // Heading cells are the grid's fixed columns and rows. They take the button colour, with their
    // text in its inverse.
    const bool fixed = col < rawDataGd->fixedCols() || row < rawDataGd->fixedRows();
    KTCellBlockBase* block = nullptr;
    if (fixed) {
        look.Background = rawDataGd->palette().color(QPalette::Button);
    } else if (m_session->SelectionBlock().Contains(well)) {
        look.Background = ToQColor(m_session->SelectionBlock().GetColour());
    } else {
        block = data.FindBlockAt(well);
        // A well in no block is white. Only a standard block's wells are bold and underlined.
        look.Background = block ? ToQColor(block->GetDisplayColour(well)) : QColor(Qt::white);
        // block stays null for headings and for selected wells, so those never get a label below.
        look.Bold = look.Underline = block && block->IsStandard;
    }
    look.TextColour = fixed ? InvertColour(look.Background) : ToQColor(DataTextColour);
    // Subjects' labels only while blocks show labels; standards' always.
    if (block && block->IsLabelCell(well) && (GetBlockLabelMode() > 0 || block->IsStandard)) {
        look.Label = block->GetCellText(well);
        look.LabelColour = ToQColor(kLabelColour);
        look.LabelFlags = unsigned(data.LabelDrawFormat()) | CellText::SingleLine;
    }
    look.Value = m_session->PlateGrid().Cell(col, row);
    // Row 0's values are centred both ways. Other rows use the data's value format on one line.
    look.ValueFlags = unsigned(data.ValueDrawFormat()) | (row == 0 ? kHeadingRowFlags : unsigned(CellText::SingleLine));
    // Notes show only while block labels are off (mode 0).
    if (GetBlockLabelMode() == 0) {
        look.Note = m_session->PlateNotes().Cell(col, row);
        look.NoteColour = ToQColor(kNoteColour);
    }
    const FormatEditing& format = m_session->Format();
    // The frame marks the well under the end point of a format drag, and only while the drag is
    // on.
    look.DragFrame = format.Dragging && format.SelEnd.SameWell(well);
    return look;
}

PlateCellLook RawDataPage::rawDataGdDrawCell(QPainter& painter, const QRect& rect, int col, int row)
{
    const PlateCellLook look = CellLook(col, row);
    // Painted off-screen on the shared bitmap at the cell's size, in coordinates starting at 0,0,
    // then copied onto the grid's painter at rect.
    QPainter& cell = m_bitmap->begin(rect.size(), *rawDataGd);
    const QRect full(QPoint(0, 0), rect.size());
    // Texts keep a 1-pixel margin inside the cell.
    const QRect inner = full.adjusted(1, 1, -1, -1);
    QFont font = rawDataGd->font();
    font.setBold(look.Bold);
    font.setUnderline(look.Underline);
    cell.setFont(font);
    cell.fillRect(full, look.Background);
    if (!look.Label.isEmpty()) {
        QFont labelFont = rawDataGd->font();
        labelFont.setBold(true);
        // A label is always bold, whatever the well's own bold and underline; the well's font is
        // put back for the value.
        cell.setFont(labelFont);
        cell.setPen(look.LabelColour);
        DrawCellText(cell, inner, look.Label, look.LabelFlags);
        cell.setFont(font);
    }
    cell.setPen(look.TextColour);
    // Painted in this order: background, label, value, note, frame. Where two of them overlap, the
    // later one paints over the earlier.
    DrawCellText(cell, inner, look.Value, look.ValueFlags);
    if (!look.Note.isEmpty()) {
        cell.setPen(look.NoteColour);
        DrawCellText(cell, inner, look.Note, kNoteFlags);
    }
    if (look.DragFrame) {
        cell.setPen(QPen(Qt::black, 1));
        cell.setBrush(Qt::NoBrush);
        // Shrunk by one pixel at the right and bottom so the 1-pixel frame lies inside the cell.
        cell.drawRect(full.adjusted(0, 0, -1, -1));
    }
    m_bitmap->copyTo(painter, rect);
    return look;
}

bool RawDataPage::rawDataGdSelectCell(int, int)
{
    // Only a text that changed is a change of the plate: selecting a cell
    // of a plate whose texts are rounded already changes nothing.
    if (RoundCellValues(m_session->PlateGrid()))
        m_session->NotifyPlateChanged();
    // The result is always true, so the grid selects any cell; the rounding is only a side effect.
    return true;
}

void RawDataPage::rawDataGdKeyPress(QKeyEvent* event)
{
    // Return and the keypad's Enter both step one cell down the column, wrapping at the bottom
    // (MoveCell with byEnter).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        MoveCell(Qt::Key_Down, true);
}

void RawDataPage::rawDataGdKeyUp(QKeyEvent* event)
{
    const int key = event->key();
    // Only Up and Down are handled here. Other keys only record the position below.
    if (isVertical(key)) {
        // The grid did not move: the top or the bottom row.
        if (rawDataGd->col() == LastGridCol && rawDataGd->row() == LastGridRow)
            MoveCell(key, false);
        // Refreshed on every Up or Down release, whether or not the cell moved, so the editor
        // follows the current cell.
        RefreshEditor();
    }
    // Recorded on every key release, vertical or not, for the next comparison.
    LastGridCol = rawDataGd->col();
    LastGridRow = rawDataGd->row();
}

void RawDataPage::MoveCell(int key, bool byEnter)
{
    const int rowCount = rawDataGd->rowCount();
    const int colCount = rawDataGd->colCount();
    int col = rawDataGd->col();
    int row = rawDataGd->row();
    // Only Enter steps one cell first. Called from a key release, the grid has already moved or
    // has stood still.
    if (byEnter) {
        switch (key) {
        case Qt::Key_Down: ++row; break;
        case Qt::Key_Up: --row; break;
        case Qt::Key_Left: --col; break;
        case Qt::Key_Right: ++col; break;
        default: break;
        }
    }
    // Past the top: the bottom of the column before; past the bottom: the
    // top of the column after. Without Enter the grid stood still at the
    // top or bottom row.
    if (row <= 0 || (!byEnter && row == 1)) {
        // Example with 9 rows: Up without Enter on row 1 lands here, on row 8 of the column
        // before.
        row = rowCount - 1;
        --col;
    } else if (row >= rowCount) {
        // Example: Enter on row 8 gives row 9, past the bottom, so the cell goes to row 1 of the
        // next column.
        row = 1;
        ++col;
    } else if (!byEnter && row == rowCount - 1) {
        // Down without Enter on row 8, where the grid stood still, goes to row 1 of the next
        // column.
        row = 1;
        ++col;
    }
    // Past the last column to the first, before the first to the last.
    if (col >= colCount)
        col = 1;
    else if (col < 1)
        col = colCount - 1;
    // Example with 13 columns: going down from the bottom of column 12 wraps to column 1, row 1.
    // Going up from the top of column 1 wraps to column 12, row 8.
    rawDataGd->setCurrentCell(col, row);
    // Only non-vertical keys refresh here. For Up and Down, rawDataGdKeyUp refreshes after it
    // calls this.
    if (!isVertical(key))
        RefreshEditor();
}

void RawDataPage::SetGridEditing(bool on)
{
    if (on) {
        // On, editing is enabled before the editor shows. Off, any open editor is hidden before
        // editing is disabled.
        rawDataGd->setEditing(true);
        RefreshEditor();
    } else {
        rawDataGd->hideEditor();
        rawDataGd->setEditing(false);
    }
}

void RawDataPage::RefreshEditor()
{
    // Hiding and then showing rebuilds the editor on the current cell. The grid gets the focus
    // before the editor is shown.
    rawDataGd->hideEditor();
    rawDataGd->setFocus();
    rawDataGd->showEditor();
}

void RawDataPage::InitialiseControls()
{
    pnlStandardCurveSelection->hide();
    clearResultsPb->hide();
}

void RawDataPage::Localise()
{
    // Each button takes its caption from its getter; Clear Results takes the fixed caption above.
    ApplyCaptions({
        {pastePb, TxtPasteRawData},
        {defFormatPb, TxtDefaultFormat},
        {prevFormatPb, TxtPreviousFormat},
        {viewTestCodesPb, TxtViewNames},
        {calcCurvePb, TxtCalculate},
        {clearResultsPb, clearResultsCaption},
        {btnManualFormat, TxtManualFormat},
        {btnManualDataEntry, TxtManualDataEntry},
        {btnLoadFormat, TxtLoadFormat},
        {btnSaveFormat, TxtSaveFormat},
    });
    // The grid's font charset follows the current translation's locale.
    rawDataGd->setProperty("fontCharset", GetTranslationFrm()->GetLocaleCharset());
}

void RawDataPage::ApplyCommandStates(const CommandStates& states)
{
    pastePb->setEnabled(states.Paste);
    defFormatPb->setEnabled(states.DefaultFormat);
    prevFormatPb->setEnabled(states.PreviousFormat);
    calcCurvePb->setEnabled(states.Calculate);
    clearResultsPb->setEnabled(states.ClearResults);
    viewTestCodesPb->setEnabled(states.ViewNames);
    btnManualDataEntry->setEnabled(states.ManualDataEntry);
    btnManualFormat->setEnabled(states.ManualFormat);
    rb4PointCurve->setEnabled(states.FourPointCurve);
    rb8PointCurve->setEnabled(states.EightPointCurve);
}
