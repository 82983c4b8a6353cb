/*
 * Draws a scrollable grid of texts with fixed heading rows and columns, and lets a
 * StringGridEditor edit the current cell in place. The texts live in the grid's own cell matrix or
 * in a TGridCells source. Scrolling is in whole columns and rows: the scroll bar values give
 * m_leftCol and m_topRow, and painting, hit tests and cell rectangles all walk the fixed items
 * first and then the scrolled ones. Every change of counts or sizes ends in extentsChanged. Owner
 * handlers run through callGuarded.
 */
#include "StringGrid.h"

#include "CellText.h"
#include "TGridCells.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <utility>

// The line editor over the current cell. Keys that move between cells go to
// the grid; the rest edit the text.
class StringGridEditor : public QLineEdit
{
public:
    // A child of the viewport, so its geometry uses the same coordinates as cellRect; it stays
    // hidden until the grid places it.
    explicit StringGridEditor(StringGrid* grid) : QLineEdit(grid->viewport()), m_grid(grid)
    {
        setFrame(false);
        hide();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (movesToOtherCell(event)) {
            m_grid->navigate(event);
        } else if (event->key() == Qt::Key_Escape) {
            m_grid->cancelEdit();
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        // Every key is reported through the grid's signal, whether it moved, cancelled or edited.
        Q_EMIT m_grid->keyPressed(event);
        passUp(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        QLineEdit::keyReleaseEvent(event);
        // Auto-repeated releases are not reported, the same as in the grid's own keyReleaseEvent.
        if (!event->isAutoRepeat())
            Q_EMIT m_grid->keyReleased(event);
        passUp(event);
    }

private:
    // A key nobody took goes on to the grid's parent, past the grid: the
    // grid has handled it already (it reported it, or gave it to the editor).
    void passUp(QKeyEvent* event)
    {
        if (event->isAccepted())
            return;
        if (!m_grid->isWindow() && m_grid->parentWidget()) {
            event->accept(); // as for any receiver: a handler that does not ignore it takes it
            QCoreApplication::sendEvent(m_grid->parentWidget(), event);
        }
        // Accepted in every case, so that the key does not travel on from the editor to its
        // parents, which are the viewport and the grid.
        event->accept();
    }

    // Up and down always leave the cell; left and right only from the edge
    // of the text or when the whole text is selected.
    bool movesToOtherCell(const QKeyEvent* event) const
    {
        // This is also true for an empty text, so left and right always move out of an empty cell.
        const bool allSelected = selectedText() == text();
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        case Qt::Key_Left:
            return allSelected || (cursorPosition() == 0 && !hasSelectedText());
        case Qt::Key_Right:
            return allSelected || (cursorPosition() == text().size() && !hasSelectedText());
        default:
            return false;
        }
    }

    StringGrid* m_grid;
};

namespace {
// Calls an owner handler and turns its result into bool. An exception is logged and counts as
// false, so a failed handler never unwinds through Qt's event handling.
template <class Handler, class... Args>
bool callGuarded(const char* what, const Handler& handler, Args&&... args)
{
    // Owner code runs inside paint, mouse and key events: nothing may escape.
    try {
        return bool(handler(std::forward<Args>(args)...));
    } catch (const std::exception& e) {
        qCritical("StringGrid %s: %s", what, e.what());
    } catch (...) {
        qCritical("StringGrid %s: unknown exception", what);
    }
    return false;
}
}

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    m_editor = new StringGridEditor(this);
    connect(m_editor, &QLineEdit::textEdited, this, &StringGrid::editorTextEdited);
    // The column widths must exist before updateScrollBars reads them.
    m_colWidths.assign(size_t(m_colCount), m_defaultColWidth);
    resizeCells();
    updateScrollBars();
}

StringGrid::~StringGrid() = default;

void StringGrid::setColCount(int count)
{
    // At least one column, and at least one column not fixed: count 3 with 5 fixed columns leaves
    // 2 fixed.
    m_colCount = std::max(count, 1);
    m_fixedCols = std::min(m_fixedCols, m_colCount - 1);
    // New columns take the default width, and existing ones keep theirs.
    m_colWidths.resize(size_t(m_colCount), m_defaultColWidth);
    resizeCells();
    // The source follows the grid's count. The check stops a loop with takeSourceExtents, and a
    // source with 0 columns grows to 1.
    if (m_source && m_source->ColCount() != m_colCount)
        m_source->SetColCount(m_colCount);
    extentsChanged();
}

void StringGrid::setRowCount(int count)
{
    m_rowCount = std::max(count, 1);
    m_fixedRows = std::min(m_fixedRows, m_rowCount - 1);
    resizeCells();
    if (m_source && m_source->RowCount() != m_rowCount)
        m_source->SetRowCount(m_rowCount);
    extentsChanged();
}

void StringGrid::setCells(TGridCells* cells)
{
    m_source = cells;
    // The grid's own texts are cleared whenever a source is set or removed, so removing one shows
    // empty cells rather than old texts. Cell objects are kept.
    for (std::vector<Cell>& row : m_cells) {
        for (Cell& cell : row)
            cell.text.clear();
    }
    cellsChanged();
}

void StringGrid::cellsChanged()
{
    if (m_source)
        takeSourceExtents();
    // An open editor shows the new text of its cell, and m_editOriginal is left as it was.
    if (m_editorMode)
        m_editor->setText(cell(m_col, m_row));
    viewport()->update();
}

void StringGrid::takeSourceExtents()
{
    if (m_source->ColCount() != m_colCount)
        setColCount(m_source->ColCount());
    if (m_source->RowCount() != m_rowCount)
        setRowCount(m_source->RowCount());
}

void StringGrid::setFixedCols(int count)
{
    // At most colCount - 1 columns are fixed, so one column can always be current.
    m_fixedCols = std::clamp(count, 0, m_colCount - 1);
    extentsChanged();
}

void StringGrid::setFixedRows(int count)
{
    m_fixedRows = std::clamp(count, 0, m_rowCount - 1);
    extentsChanged();
}

QString StringGrid::cell(int col, int row) const
{
    if (!contains(col, row))
        return QString();
    // m_cells is indexed row first.
    return m_source ? m_source->Cell(col, row) : m_cells[size_t(row)][size_t(col)].text;
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (!contains(col, row))
        return;
    storeText(col, row, text);
    // setText does not emit textEdited, so the text is not stored a second time.
    if (m_editorMode && col == m_col && row == m_row)
        m_editor->setText(text);
    updateCell(col, row);
}

bool StringGrid::hasObject(int col, int row) const
{
    return holder(col, row) != nullptr;
}

void StringGrid::clearObject(int col, int row)
{
    // The old holder comes back as a unique_ptr and is destroyed here.
    swapHolder(col, row, nullptr);
}

void StringGrid::setDefaultColWidth(int width)
{
    m_defaultColWidth = std::max(width, 0);
    // Every column goes back to the default width, including columns set wider or narrower.
    std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
    extentsChanged();
}

void StringGrid::setDefaultRowHeight(int height)
{
    m_rowHeight = std::max(height, 0);
    extentsChanged();
}

void StringGrid::setHeadingRowHeight(int height)
{
    // A negative height makes the heading rows use the default row height, as rowHeight shows.
    m_headingRowHeight = height;
    extentsChanged();
}

int StringGrid::rowHeight(int row) const
{
    return row < m_fixedRows && m_headingRowHeight >= 0 ? m_headingRowHeight : m_rowHeight;
}

int StringGrid::colWidth(int col) const
{
    return (col >= 0 && col < m_colCount) ? m_colWidths[size_t(col)] : 0;
}

void StringGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= m_colCount)
        return;
    m_colWidths[size_t(col)] = std::max(width, 0);
    extentsChanged();
}

void StringGrid::setGridLineWidth(int width)
{
    m_lineWidth = std::max(width, 0);
    extentsChanged();
}

QRect StringGrid::cellRect(int col, int row) const
{
    if (!contains(col, row))
        return QRect();
    const int left = colLeft(col);
    const int top = rowTop(row);
    // Only a cell whose top-left corner is inside the viewport gets a rectangle, which may run
    // past the edges. A cell scrolled away gets an empty one, and placeEditor and updateCell take
    // that as not shown.
    if (left < 0 || top < 0 || left >= viewport()->width() || top >= viewport()->height())
        return QRect();
    return QRect(left, top, m_colWidths[size_t(col)], rowHeight(row));
}

bool StringGrid::mouseToCell(const QPoint& pos, int& col, int& row) const
{
    col = -1;
    row = -1;
    if (pos.x() < 0 || pos.y() < 0)
        return false;
    int hitCol = -1;
    for (int c = nextVisibleCol(-1), x = 0; c < m_colCount; c = nextVisibleCol(c)) {
        x += m_colWidths[size_t(c)] + m_lineWidth;
        if (pos.x() < x) {
            hitCol = c;
            break;
        }
    }
    int hitRow = -1;
    for (int r = nextVisibleRow(-1), y = 0; r < m_rowCount; r = nextVisibleRow(r)) {
        y += rowHeight(r) + m_lineWidth;
        if (pos.y() < y) {
            hitRow = r;
            break;
        }
    }
    // A point past the last column or row hits no cell.
    if (hitCol < 0 || hitRow < 0)
        return false;
    col = hitCol;
    row = hitRow;
    return true;
}

void StringGrid::setEditing(bool on)
{
    // Turning editing off closes an open editor first. Turning it on opens nothing until
    // showEditor.
    if (!on)
        hideEditor();
    m_editing = on;
}

void StringGrid::showEditor()
{
    // Only the current cell, not fixed, with editing allowed, takes the editor.
    if (!m_editing || !contains(m_col, m_row) || isFixed(m_col, m_row))
        return;
    // If the editor is already open, only the focus is given back, and only when the cell is in
    // view.
    if (m_editorMode) {
        if (m_editor->isVisible())
            m_editor->setFocus();
        return;
    }
    m_editorMode = true;
    openEditorOnCurrent();
}

void StringGrid::hideEditor()
{
    if (!m_editorMode)
        return;
    m_editorMode = false;
    // The grid takes the focus back only if the editor had it, so hiding the editor never takes
    // the focus from another widget.
    const bool hadFocus = m_editor->hasFocus();
    m_editor->hide();
    if (hadFocus)
        setFocus();
    // Repainted so that the focus frame, which is left out while editing, shows again.
    updateCell(m_col, m_row);
}

void StringGrid::setOnDrawCell(DrawCellHandler handler)
{
    m_onDrawCell = std::move(handler);
    viewport()->update();
}

void StringGrid::setOnSelectCell(SelectCellHandler handler)
{
    m_onSelectCell = std::move(handler);
}

QSize StringGrid::sizeHint() const
{
    int width = 0;
    for (int w : m_colWidths)
        width += w + m_lineWidth;
    // All columns at full width plus their lines, then the headings and every scrolled row at the
    // default height; the frame is added on both sides.
    const int height = headingRowsHeight() + (m_rowCount - m_fixedRows) * (m_rowHeight + m_lineWidth);
    const int frame = 2 * frameWidth();
    return QSize(width + frame, height + frame);
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QSize area = viewport()->size();
    painter.fillRect(QRect(QPoint(0, 0), area), palette().color(QPalette::Base));
    const QColor lineColour = palette().color(QPalette::Mid);
    // Walks the fixed rows and then the scrolled ones from m_topRow, and stops at the first row
    // that starts below the viewport; columns are walked the same way.
    for (int r = nextVisibleRow(-1), y = 0; r < m_rowCount && y < area.height(); r = nextVisibleRow(r)) {
        for (int c = nextVisibleCol(-1), x = 0; c < m_colCount && x < area.width(); c = nextVisibleCol(c)) {
            const int width = m_colWidths[size_t(c)];
            const int height = rowHeight(r);
            paintCell(painter, QRect(x, y, width, height), c, r);
            // The grid lines to the right of and below the cell.
            painter.fillRect(QRect(x + width, y, m_lineWidth, height + m_lineWidth), lineColour);
            // The vertical line above is one line width taller, so it fills the corner where the
            // two lines cross; this horizontal line stops at the cell's width.
            painter.fillRect(QRect(x, y + height, width, m_lineWidth), lineColour);
            x += width + m_lineWidth;
        }
        y += rowHeight(r) + m_lineWidth;
    }
}

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many columns and rows fit, so the scroll ranges and the editor's
    // place are worked out again.
    updateScrollBars();
    placeEditor();
}

void StringGrid::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored: the first shown column and row are read from the scroll bar
    // values.
    m_leftCol = m_fixedCols + horizontalScrollBar()->value();
    m_topRow = m_fixedRows + verticalScrollBar()->value();
    placeEditor();
    viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    int col = -1;
    int row = -1;
    // Fixed cells and points outside the cells only reach the mousePressed signal.
    if (event->button() == Qt::LeftButton && mouseToCell(event->position().toPoint(), col, row)
        && !isFixed(col, row)) {
        setFocus(Qt::MouseFocusReason);
        // A click on the current cell opens the editor when editing is on. A click on another cell
        // moves there, unless the select handler refuses.
        if (col == m_col && row == m_row) {
            if (m_editing && !m_editorMode)
                showEditor();
        } else {
            setCurrentCell(col, row);
        }
    }
    Q_EMIT mousePressed(event);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    Q_EMIT mouseReleased(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT mouseDoubleClicked(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // While the editor is open and in view, every key goes to it, and the editor hands moving keys
    // back to navigate.
    if (m_editorMode && m_editor->isVisible()) {
        forwardToEditor(event);
        return;
    }
    const int key = event->key();
    const bool editable = m_editing && !isFixed(m_col, m_row);
    // A printable character without Ctrl or Alt starts typing into the cell.
    const bool plainText = !event->text().isEmpty() && event->text().at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (navigate(event)) {
        // moved (or refused) inside the grid
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (editable && !m_editorMode)
            showEditor();
    } else if (editable && key == Qt::Key_F2) {
        event->accept();
        showEditor();
    } else if (editable && plainText) {
        // The typed character replaces the text: the editor opens with all
        // selected and then takes the key like any other.
        showEditor();
        // Returns before keyPressed is emitted, since the editor emits it through the grid itself.
        forwardToEditor(event);
        return;
    } else {
        // Ignored keys go on to the parent widget.
        event->ignore();
    }
    Q_EMIT keyPressed(event);
}

void StringGrid::keyReleaseEvent(QKeyEvent* event)
{
    // Releases are never taken, only reported.
    event->ignore();
    if (!event->isAutoRepeat())
        Q_EMIT keyReleased(event);
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The current cell looks different with and without focus, so the viewport is repainted on
    // every focus change.
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool StringGrid::contains(int col, int row) const
{
    return col >= 0 && col < m_colCount && row >= 0 && row < m_rowCount;
}

bool StringGrid::isFixed(int col, int row) const
{
    // A cell whose column or row is a heading is fixed, so the corner cells where headings cross
    // are fixed too.
    return col < m_fixedCols || row < m_fixedRows;
}

StringGrid::ObjectHolder* StringGrid::holder(int col, int row) const
{
    return contains(col, row) ? m_cells[size_t(row)][size_t(col)].object.get() : nullptr;
}

std::unique_ptr<StringGrid::ObjectHolder> StringGrid::swapHolder(int col, int row,
                                                                  std::unique_ptr<ObjectHolder> holder)
{
    // Outside the grid the holder is handed back untouched, so the caller still owns it.
    if (!contains(col, row))
        return holder;
    // The previous holder is returned; if the result is dropped, its object is destroyed.
    std::swap(m_cells[size_t(row)][size_t(col)].object, holder);
    updateCell(col, row);
    return holder;
}

void StringGrid::storeText(int col, int row, const QString& text)
{
    // With a source, the text is stored only there and m_cells keeps no copy.
    if (m_source)
        m_source->SetCell(col, row, text);
    else
        m_cells[size_t(row)][size_t(col)].text = text;
}

void StringGrid::resizeCells()
{
    // Cells that stay keep their texts and objects; cells cut off are destroyed together with
    // their objects.
    m_cells.resize(size_t(m_rowCount));
    for (std::vector<Cell>& row : m_cells)
        row.resize(size_t(m_colCount));
}

// After any change of counts or sizes: keeps the current cell and the
// scrolled position inside the grid and lays out again.
void StringGrid::extentsChanged()
{
    const int oldCol = m_col;
    const int oldRow = m_row;
    // Keeps the current cell off the headings and inside the grid; after the rows shrink to 5, row
    // 9 becomes row 4.
    m_col = std::clamp(m_col, m_fixedCols, m_colCount - 1);
    m_row = std::clamp(m_row, m_fixedRows, m_rowCount - 1);
    updateScrollBars();
    // If the current cell moved, the editor reopens on the new cell's text; otherwise it only
    // follows the new geometry.
    if (m_editorMode && (m_col != oldCol || m_row != oldRow))
        openEditorOnCurrent();
    else
        placeEditor();
    updateGeometry();
    viewport()->update();
}

// Columns in the order they are shown: the fixed ones, then the scrolled
// ones from the first shown. -1 starts the walk; colCount() ends it.
int StringGrid::nextVisibleCol(int col) const
{
    const int next = col + 1;
    // Jumps from the last fixed column to the first scrolled one: with 1 fixed column and
    // m_leftCol 4, the walk goes 0, 4, 5. With no fixed columns it starts at m_leftCol.
    return next == m_fixedCols ? m_leftCol : next;
}

int StringGrid::nextVisibleRow(int row) const
{
    const int next = row + 1;
    return next == m_fixedRows ? m_topRow : next;
}

// Left edge of a column in the viewport; -1 when it is scrolled away.
int StringGrid::colLeft(int col) const
{
    if (col >= m_fixedCols && col < m_leftCol)
        return -1;
    int x = 0;
    // Adds the widths and lines of the columns shown before it; for a fixed column that means the
    // fixed columns only.
    for (int c = nextVisibleCol(-1); c < col; c = nextVisibleCol(c))
        x += m_colWidths[size_t(c)] + m_lineWidth;
    return x;
}

int StringGrid::rowTop(int row) const
{
    if (row >= m_fixedRows && row < m_topRow)
        return -1;
    // All heading rows share the heading height that rowHeight(0) gives.
    if (row < m_fixedRows)
        return row * (rowHeight(0) + m_lineWidth);
    return headingRowsHeight() + (row - m_topRow) * (m_rowHeight + m_lineWidth);
}

// The heading rows with their grid lines.
int StringGrid::headingRowsHeight() const
{
    // With no heading rows the result is 0, whatever rowHeight(0) gives.
    return m_fixedRows * (rowHeight(0) + m_lineWidth);
}

// The scroll bars count scrolling columns and rows: value 0 shows the first
// one after the headings, the maximum is the first that still lets the last
// one be seen whole.
void StringGrid::updateScrollBars()
{
    const QSize area = viewport()->size();

    int fixedWidth = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        fixedWidth += m_colWidths[size_t(c)] + m_lineWidth;
    int lastLeft = m_colCount - 1;
    for (int used = fixedWidth + m_colWidths[size_t(lastLeft)] + m_lineWidth; lastLeft > m_fixedCols;) {
        used += m_colWidths[size_t(lastLeft - 1)] + m_lineWidth;
        if (used > area.width())
            break;
        --lastLeft;
    }
    const int rowStep = m_rowHeight + m_lineWidth;
    // The rows that fit below the headings, at least 1; the divisor is kept at 1 or more for a
    // zero row height and zero line width.
    const int rowsShown = std::max(1, (area.height() - headingRowsHeight()) / std::max(rowStep, 1));
    // With 20 rows, 1 heading and 8 rows shown, the last top row is 12, which gives a range of 0
    // to 11.
    const int lastTop = std::max(m_fixedRows, m_rowCount - rowsShown);

    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, lastLeft - m_fixedCols));
    // Columns differ in width, so a page is one column.
    across->setPageStep(1);
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, lastTop - m_fixedRows);
    down->setPageStep(rowsShown);
    // The values may be unchanged while the fixed counts moved.
    m_leftCol = m_fixedCols + across->value();
    m_topRow = m_fixedRows + down->value();
}

void StringGrid::ensureVisible(int col, int row)
{
    QScrollBar* across = horizontalScrollBar();
    // A column scrolled off to the left becomes the first one shown.
    if (col >= m_fixedCols && col < m_leftCol)
        across->setValue(col - m_fixedCols);
    // Scrolls one column at a time until the column's right edge is in view.
    while (col > m_leftCol && colLeft(col) + colWidth(col) > viewport()->width()
           && across->value() < across->maximum()) {
        // Each step may hide a wide column on the left; the maximum ends the loop when no more
        // scrolling is possible.
        across->setValue(across->value() + 1);
    }
    QScrollBar* down = verticalScrollBar();
    // A row above the shown ones becomes the top row, and a row past the page becomes the last one
    // shown. With pageStep 8, 1 heading and row 20, the value becomes 12, which shows rows 13 to
    // 20.
    if (row >= m_fixedRows && row < m_topRow)
        down->setValue(row - m_fixedRows);
    else if (row >= m_topRow + down->pageStep())
        down->setValue(row - m_fixedRows - down->pageStep() + 1);
}

void StringGrid::paintCell(QPainter& painter, const QRect& rect, int col, int row)
{
    CellState state;
    // Fixed wins over Selected. Only the current cell is Selected, and it is Focused only while
    // the grid or its editor has the focus.
    if (isFixed(col, row))
        state |= Fixed;
    else if (col == m_col && row == m_row) {
        state |= Selected;
        if (hasFocus() || m_editor->hasFocus())
            state |= Focused;
    }

    painter.save();
    // Clipped so that a handler cannot draw over neighbouring cells or grid lines; restore undoes
    // the clip and anything the handler set.
    painter.setClipRect(rect);
    if (m_onDrawCell)
        callGuarded("draw cell", [&] {
            m_onDrawCell(painter, rect, col, row, state);
            return true;
        });
    else
        drawDefaultCell(painter, rect, col, row, state);
    painter.restore();

    // The dotted frame is drawn after the handler and outside its clip, and never while the editor
    // mode is on.
    if ((state & Focused) && !m_editorMode) {
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so that the 1-pixel frame lies inside the cell.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.restore();
    }
}

// Headings on the button colour; the current cell highlighted while the grid
// has no focus (with the focus it gets the focus frame instead).
void StringGrid::drawDefaultCell(QPainter& painter, const QRect& rect, int col, int row, CellState state) const
{
    QPalette::ColorRole background = QPalette::Base;
    QPalette::ColorRole foreground = QPalette::Text;
    if (state & Fixed) {
        background = QPalette::Button;
        foreground = QPalette::ButtonText;
    } else if ((state & Selected) && !(state & Focused)) {
        background = QPalette::Highlight;
        foreground = QPalette::HighlightedText;
    }
    painter.fillRect(rect, palette().color(background));
    painter.setPen(palette().color(foreground));
    // The text sits 2 pixels in from the top and left, on one line.
    DrawCellText(painter, rect.adjusted(2, 2, 0, 0), cell(col, row), CellText::SingleLine);
}

bool StringGrid::askSelect(int col, int row)
{
    // Without a handler, every move is allowed.
    if (!m_onSelectCell)
        return true;
    return callGuarded("select cell", m_onSelectCell, col, row);
}

bool StringGrid::setCurrentCell(int col, int row)
{
    if (!contains(col, row) || isFixed(col, row))
        return false;
    // Staying on the current cell does not ask the handler.
    if (col == m_col && row == m_row)
        return true;
    if (!askSelect(col, row))
        return false;
    // The handler may have changed the grid.
    if (!contains(col, row) || isFixed(col, row))
        return false;
    // The old cell is repainted so it loses its highlight and focus frame.
    updateCell(m_col, m_row);
    m_col = col;
    m_row = row;
    ensureVisible(col, row);
    // An open editor moves with the current cell and takes that cell's text.
    if (m_editorMode)
        openEditorOnCurrent();
    updateCell(col, row);
    return true;
}

// Moves the current cell for the keys that move it; true for those keys,
// whether or not the move was allowed.
bool StringGrid::navigate(QKeyEvent* event)
{
    // Keys with Ctrl or Alt never move the current cell, so they go on as plain keys.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    int col = m_col;
    int row = m_row;
    // Page up and page down move by the rows shown, at least 1.
    const int page = std::max(1, verticalScrollBar()->pageStep());
    switch (event->key()) {
    case Qt::Key_Left: col = std::max(m_fixedCols, col - 1); break;
    case Qt::Key_Right: col = std::min(m_colCount - 1, col + 1); break;
    case Qt::Key_Up: row = std::max(m_fixedRows, row - 1); break;
    case Qt::Key_Down: row = std::min(m_rowCount - 1, row + 1); break;
    case Qt::Key_PageUp: row = std::max(m_fixedRows, row - page); break;
    case Qt::Key_PageDown: row = std::min(m_rowCount - 1, row + page); break;
    case Qt::Key_Home: col = m_fixedCols; break;
    case Qt::Key_End: col = m_colCount - 1; break;
    default: return false;
    }
    event->accept();
    // Accepted even when the select handler refuses, so a refused move does not reach the parent.
    setCurrentCell(col, row);
    return true;
}

// Hands a key that reached the grid to the open editor; see passUp for a
// key the editor has no use for.
void StringGrid::forwardToEditor(QKeyEvent* event)
{
    QCoreApplication::sendEvent(m_editor, event);
    event->accept(); // delivered: the editor passed it on if unused
}

void StringGrid::openEditorOnCurrent()
{
    // Keeps the text as it was when the editor opened, which Escape restores.
    m_editOriginal = cell(m_col, m_row);
    m_editor->setText(m_editOriginal);
    // All text is selected, so the first typed key replaces it.
    m_editor->selectAll();
    placeEditor();
    // Takes the focus only if the cell is in view, since placeEditor hides the editor otherwise.
    if (m_editor->isVisible())
        m_editor->setFocus();
}

// Puts the editor over the current cell, or out of sight while that cell is
// scrolled away.
void StringGrid::placeEditor()
{
    if (!m_editorMode)
        return;
    const QRect rect = cellRect(m_col, m_row);
    if (rect.isEmpty()) {
        m_editor->hide();
        return;
    }
    // The editor takes the grid's current font each time it is placed.
    m_editor->setFont(font());
    m_editor->setGeometry(rect);
    m_editor->show();
}

void StringGrid::editorTextEdited(const QString& text)
{
    // Each keystroke is stored at once and reported with cellEdited, so the cell holds the edit
    // before the editor closes.
    if (!contains(m_col, m_row))
        return;
    storeText(m_col, m_row, text);
    Q_EMIT cellEdited(m_col, m_row);
}

void StringGrid::cancelEdit()
{
    // Escape restores the text the cell had when the editor opened, and emits cellEdited only if
    // that text had changed.
    const bool changed = cell(m_col, m_row) != m_editOriginal;
    if (changed) {
        storeText(m_col, m_row, m_editOriginal);
        m_editor->setText(m_editOriginal);
    }
    hideEditor();
    if (changed)
        Q_EMIT cellEdited(m_col, m_row);
}

void StringGrid::updateCell(int col, int row)
{
    const QRect rect = cellRect(col, row);
    // Widened by the line width so that the lines to the right of and below the cell are repainted
    // too; cells not in view are skipped.
    if (!rect.isEmpty())
        viewport()->update(rect.adjusted(0, 0, m_lineWidth, m_lineWidth));
}
