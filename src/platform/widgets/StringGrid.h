#pragma once

#include <QAbstractScrollArea>
#include <QFlags>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class TGridCells;
class QMouseEvent;
class QPainter;
class StringGridEditor;

// A grid of text cells with fixed heading rows and columns, painted by the
// grid itself or cell by cell by its owner.
//
// Columns and rows count from 0. The first fixedRows() rows and fixedCols()
// columns are headings: they never scroll, never become the current cell and
// are never edited. Every cell holds a text and may hold one attached object,
// which the grid owns. Cell rectangles, mouse positions and the owner-draw
// rectangles are in viewport coordinates; a grid line of gridLineWidth()
// pixels follows every cell to its right and below it.
//
// The current cell only moves to a cell that the select handler accepts.
// While editing is on, a line editor over the current cell takes typed text;
// every change is written to the cell at once and reported by cellEdited.
class StringGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum CellStateFlag {
        Selected = 0x1, // the current cell
        Focused = 0x2,  // the current cell while the grid has the focus
        Fixed = 0x4,    // a heading cell
    };
    Q_DECLARE_FLAGS(CellState, CellStateFlag)

    // Draws one whole cell; the painter is clipped to rect and restored
    // afterwards. Must not throw: an exception is logged and the cell stays
    // as far as it was drawn.
    using DrawCellHandler =
        std::function<void(QPainter& painter, const QRect& rect, int col, int row, CellState state)>;
    // Says whether (col, row) may become the current cell. Must not throw:
    // an exception is logged and counts as a refusal.
    using SelectCellHandler = std::function<bool(int col, int row)>;

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    // Extents. At least one column and one row; the fixed counts stay below
    // the column and row counts (shrinking a count lowers them). Cells that
    // fall outside are dropped with their objects.
    int colCount() const { return m_colCount; }
    void setColCount(int count);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int count);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int count);

    // The texts of the cells held elsewhere, not owned: the grid shows and
    // edits them, takes their extents and changes their extents with its
    // own. nullptr goes back to texts held by the grid (emptied). Whoever
    // changes the texts or extents without the grid calls cellsChanged().
    void setCells(TGridCells* cells);
    TGridCells* cells() const { return m_source; }
    void cellsChanged();

    // Empty outside the grid.
    QString cell(int col, int row) const;
    // Ignored outside the grid. Does not emit cellEdited.
    void setCell(int col, int row, const QString& text);

    // The object attached to a cell, of any type; the grid owns it and frees
    // it when it is replaced, cleared or its cell is dropped. object<T>()
    // gives nullptr when the cell holds none or one of another type.
    template <class T>
    void setObject(int col, int row, std::unique_ptr<T> object);
    template <class T>
    T* object(int col, int row) const;
    // Detaches the object and gives it to the caller (nullptr as above; an
    // object of another type stays attached).
    template <class T>
    std::unique_ptr<T> takeObject(int col, int row);
    bool hasObject(int col, int row) const;
    void clearObject(int col, int row);

    // Sizes in pixels. Setting the default column width gives every column
    // that width; new columns get it too.
    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int width);
    int defaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int height);
    // The height of the heading rows; below 0 (as at first) they take the
    // default row height.
    int headingRowHeight() const { return m_headingRowHeight; }
    void setHeadingRowHeight(int height);
    // The height of one row: a heading row's or the default one.
    int rowHeight(int row) const;
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int gridLineWidth() const { return m_lineWidth; }
    void setGridLineWidth(int width);

    // The cell's rectangle in the viewport; empty when the cell is outside
    // the grid, scrolled away or starts beyond the viewport's edge.
    QRect cellRect(int col, int row) const;
    // The cell under a viewport position (a grid line counts with the cell
    // before it); false, and -1 for both, where there is no cell.
    bool mouseToCell(const QPoint& pos, int& col, int& row) const;

    // The current cell; a non-fixed cell whenever the grid has one.
    int col() const { return m_col; }
    int row() const { return m_row; }
    // Makes (col, row) current when it is a non-fixed cell of the grid and
    // the select handler accepts it; true when it is current afterwards.
    bool setCurrentCell(int col, int row);
    bool setCol(int col) { return setCurrentCell(col, m_row); }
    bool setRow(int row) { return setCurrentCell(m_col, row); }

    // Editing of the current cell. The editor opens on F2, Enter, a typed
    // character or a click on the current cell, and by showEditor(); it
    // follows the current cell until hidden. Escape hides it and gives the
    // cell back the text it had when the editor opened.
    bool isEditing() const { return m_editing; }
    void setEditing(bool on);
    bool isEditorVisible() const { return m_editorMode; }
    // Opens the editor on the current cell, its whole text selected, and
    // gives it the focus (an open editor only gets the focus). Nothing
    // happens while editing is off.
    void showEditor();
    void hideEditor();

    void setOnDrawCell(DrawCellHandler handler);
    void setOnSelectCell(SelectCellHandler handler);

    QSize sizeHint() const override;

Q_SIGNALS:
    // Receivers run inside the grid's event handlers and must not throw.
    // The user changed the cell's text in the editor.
    void cellEdited(int col, int row);
    // Mouse events over the viewport (positions in viewport coordinates),
    // after the grid has moved the current cell for a left press.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    // Keys in the grid or its editor, after the grid's own handling (moving
    // the current cell, opening the editor). A key the grid has no use for
    // arrives ignored, so that it still reaches the window unless a receiver
    // accepts it. Releases of auto-repeated keys are not reported.
    void keyPressed(QKeyEvent* event);
    void keyReleased(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class StringGridEditor;

    struct ObjectHolder {
        virtual ~ObjectHolder() = default;
    };
    template <class T>
    struct Holder : ObjectHolder {
        explicit Holder(std::unique_ptr<T> o) : object(std::move(o)) {}
        std::unique_ptr<T> object;
    };
    struct Cell {
        QString text;
        std::unique_ptr<ObjectHolder> object;
    };

    bool contains(int col, int row) const;
    void storeText(int col, int row, const QString& text);
    void takeSourceExtents();
    bool isFixed(int col, int row) const;
    ObjectHolder* holder(int col, int row) const;
    std::unique_ptr<ObjectHolder> swapHolder(int col, int row, std::unique_ptr<ObjectHolder> holder);

    void resizeCells();
    void extentsChanged();
    int nextVisibleCol(int col) const;
    int nextVisibleRow(int row) const;
    int colLeft(int col) const;
    int rowTop(int row) const;
    int headingRowsHeight() const;
    void updateScrollBars();
    void ensureVisible(int col, int row);

    void paintCell(QPainter& painter, const QRect& rect, int col, int row);
    void drawDefaultCell(QPainter& painter, const QRect& rect, int col, int row, CellState state) const;
    bool askSelect(int col, int row);
    bool navigate(QKeyEvent* event);
    void forwardToEditor(QKeyEvent* event);
    void openEditorOnCurrent();
    void placeEditor();
    void editorTextEdited(const QString& text);
    void cancelEdit();
    void updateCell(int col, int row);

    int m_colCount = 5;
    int m_rowCount = 5;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_defaultColWidth = 64;
    int m_rowHeight = 24;
    int m_headingRowHeight = -1;
    int m_lineWidth = 1;
    std::vector<int> m_colWidths;
    std::vector<std::vector<Cell>> m_cells; // m_cells[row][col]
    TGridCells* m_source = nullptr;          // the texts, when held elsewhere

    int m_col = 1;
    int m_row = 1;
    int m_leftCol = 1; // first scrolling column shown
    int m_topRow = 1;  // first scrolling row shown

    bool m_editing = false;
    bool m_editorMode = false;
    QString m_editOriginal;
    StringGridEditor* m_editor = nullptr;

    DrawCellHandler m_onDrawCell;
    SelectCellHandler m_onSelectCell;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(StringGrid::CellState)

template <class T>
void StringGrid::setObject(int col, int row, std::unique_ptr<T> object)
{
    std::unique_ptr<ObjectHolder> held;
    if (object)
        held = std::make_unique<Holder<T>>(std::move(object));
    swapHolder(col, row, std::move(held));
}

template <class T>
T* StringGrid::object(int col, int row) const
{
    auto* held = dynamic_cast<Holder<T>*>(holder(col, row));
    return held ? held->object.get() : nullptr;
}

template <class T>
std::unique_ptr<T> StringGrid::takeObject(int col, int row)
{
    auto* held = dynamic_cast<Holder<T>*>(holder(col, row));
    if (!held)
        return nullptr;
    std::unique_ptr<T> taken = std::move(held->object);
    swapHolder(col, row, nullptr);
    return taken;
}
