/*
 * Checks StringGrid: cell texts and owned per-cell objects, fixed heading rows and columns, and
 * cell rectangles and hit-testing from widths, heights, grid lines and scrolling. It also covers
 * moves by code, mouse and keys with a veto handler, owner drawing, the in-place QLineEdit editor
 * and texts held in a TTextGrid. GridFixture gives a shown grid of known geometry; other tests
 * build their own grids.
 */
#include "StringGrid.h"
#include "TTextGrid.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
// Note counts its own destruction through freedCount, so a test can see exactly when the grid
// frees an object.
struct Note {
    explicit Note(QString t, int* freed = nullptr) : text(std::move(t)), freedCount(freed) {}
    ~Note()
    {
        if (freedCount)
            ++*freedCount;
    }
    QString text;
    int* freedCount;
};

// A shown grid of known geometry: columns 30, 40, 50, 60 pixels wide, rows 20
// high, grid lines 2 pixels, one heading column and row.
class GridFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setColCount(4);
        grid.setRowCount(4);
        grid.setGridLineWidth(2);
        grid.setDefaultRowHeight(20);
        grid.setColWidth(0, 30);
        grid.setColWidth(1, 40);
        grid.setColWidth(2, 50);
        grid.setColWidth(3, 60);
        grid.setFrameShape(QFrame::NoFrame);
        // With no frame and no scroll bars, viewport coordinates match the cell edges listed above
        // the mouse cases.
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.resize(400, 200);
        // The grid is shown so its viewport has a size and takes paint, mouse and key events.
        grid.show();
    }

    // The editor is the QLineEdit child of the viewport, or null before one is made.
    QLineEdit* editor() const { return grid.viewport()->findChild<QLineEdit*>(); }

    StringGrid grid;
};

TEST(StringGridCells, TextsAndObjectsRoundTripAndObjectsAreFreedWithTheirCells)
{
    StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setCell(2, 1, QStringLiteral("0.123"));
    // Column 3 lies outside the three columns, so the write is dropped, and reading outside the
    // grid gives an empty string.
    grid.setCell(3, 1, QStringLiteral("outside"));
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("0.123"));
    EXPECT_EQ(grid.cell(3, 1), QString());
    EXPECT_EQ(grid.cell(-1, 0), QString());

    int freed = 0;
    // The grid takes ownership of the Note.
    grid.setObject(1, 1, std::make_unique<Note>(QStringLiteral("N/S"), &freed));
    ASSERT_NE(grid.object<Note>(1, 1), nullptr);
    EXPECT_EQ(grid.object<Note>(1, 1)->text, QStringLiteral("N/S"));
    // object<T> hands out the stored object only as its own type; asking for another type gives
    // null.
    EXPECT_EQ(grid.object<QString>(1, 1), nullptr) << "another type is not handed out";
    EXPECT_FALSE(grid.hasObject(2, 1));

    // takeObject hands ownership back, so the Note is freed only when the caller resets it.
    std::unique_ptr<Note> taken = grid.takeObject<Note>(1, 1);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(grid.hasObject(1, 1));
    EXPECT_EQ(freed, 0);
    taken.reset();
    EXPECT_EQ(freed, 1);

    grid.setObject(1, 1, std::make_unique<Note>(QStringLiteral("a"), &freed));
    // Replacing "a" with "b" frees "a", which brings freed to 2.
    grid.setObject(1, 1, std::make_unique<Note>(QStringLiteral("b"), &freed));
    EXPECT_EQ(freed, 2) << "a replaced object is freed";
    grid.setObject(2, 2, std::make_unique<Note>(QStringLiteral("c"), &freed));
    // Dropping column 2 frees the object at (2, 2) and its text, so growing back gives empty
    // cells.
    grid.setColCount(2);
    EXPECT_EQ(freed, 3) << "a dropped column frees its objects";
    grid.setColCount(3);
    EXPECT_EQ(grid.cell(2, 1), QString()) << "a dropped column comes back empty";
    EXPECT_TRUE(grid.hasObject(1, 1));
    grid.clearObject(1, 1);
    EXPECT_EQ(freed, 4);
}

TEST(StringGridCells, FixedCountsStayBelowTheCountsAndDefaultWidthResetsColumns)
{
    StringGrid grid;
    grid.setColCount(3);
    // Fixed columns stay below the column count: 5 becomes 3 - 1 = 2, and one column leaves 0.
    grid.setFixedCols(5);
    EXPECT_EQ(grid.fixedCols(), 2);
    grid.setColCount(1);
    EXPECT_EQ(grid.fixedCols(), 0);
    // The row count never drops below 1.
    grid.setRowCount(0);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.fixedRows(), 0);

    grid.setColCount(3);
    grid.setColWidth(1, 99);
    // The default width overrides the 99 set before, and new columns take it too.
    grid.setDefaultColWidth(50);
    EXPECT_EQ(grid.colWidth(1), 50);
    grid.setColCount(4);
    EXPECT_EQ(grid.colWidth(3), 50);
}

struct MouseCase {
    const char* name;
    QPoint pos;
    int col;
    int row;
};

void PrintTo(const MouseCase& c, std::ostream* os)
{
    *os << c.name;
}

class StringGridMouse : public GridFixture, public ::testing::WithParamInterface<MouseCase>
{
};

// Column edges: 0-29 | 30-31 line | 32-71 | 72-73 | 74-123 | 124-125 | 126-185 | 186-187.
// Row edges: 0-19 | 20-21 line | 22-41 | ... | 66-85 | 86-87.
TEST_P(StringGridMouse, PositionGivesTheCellItLiesIn)
{
    const MouseCase c = GetParam();
    // Starting at 7 shows that mouseToCell writes both outputs, with -1 when no cell is hit.
    int col = 7;
    int row = 7;
    const bool found = grid.mouseToCell(c.pos, col, row);
    EXPECT_EQ(found, c.col >= 0);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(row, c.row);
}

// Each grid line belongs to the cell before it: (31, 21) is on the lines after column 0 and row 0
// and gives (0, 0), and (187, 87) gives (3, 3). Past 187 or 87, or at a negative x, no cell is
// hit.
INSTANTIATE_TEST_SUITE_P(
    KnownGeometry, StringGridMouse,
    ::testing::Values(MouseCase{"HeadingCorner", {0, 0}, 0, 0}, MouseCase{"LastPixelOfFirstColumn", {29, 5}, 0, 0},
                      MouseCase{"GridLineBelongsToTheCellBefore", {31, 21}, 0, 0},
                      MouseCase{"FirstDataCell", {32, 22}, 1, 1}, MouseCase{"MiddleCell", {100, 50}, 2, 2},
                      MouseCase{"LastCell", {187, 87}, 3, 3}, MouseCase{"RightOfTheLastColumn", {188, 10}, -1, -1},
                      MouseCase{"BelowTheLastRow", {10, 88}, -1, -1}, MouseCase{"Negative", {-1, 5}, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridFixture, CellRectanglesFollowWidthsAndLinesAndScrolling)
{
    // Cell (2, 3) starts at x = 30 + 2 + 40 + 2 = 74 and y = 3 x 22 = 66, and column 4 does not
    // exist.
    EXPECT_EQ(grid.cellRect(0, 0), QRect(0, 0, 30, 20));
    EXPECT_EQ(grid.cellRect(2, 3), QRect(74, 66, 50, 20));
    EXPECT_TRUE(grid.cellRect(4, 0).isNull());

    // Forty rows of 22 pixels, 880 in all, are far more than the 200-pixel view, so the move must
    // scroll.
    grid.setRowCount(40);
    ASSERT_TRUE(grid.setCurrentCell(1, 39)) << "moving down scrolls the row into view";
    const QRect last = grid.cellRect(1, 39);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), grid.viewport()->height() - 1);
    EXPECT_EQ(grid.cellRect(1, 0), QRect(32, 0, 40, 20)) << "heading rows do not scroll";
    EXPECT_TRUE(grid.cellRect(1, 1).isEmpty()) << "a row scrolled away has no rectangle";
    int col = -1;
    int row = -1;
    // Hit-testing takes the scroll into account, so the centre of the scrolled rectangle maps back
    // to row 39.
    ASSERT_TRUE(grid.mouseToCell(last.center(), col, row));
    EXPECT_EQ(row, 39);
}

// A taller heading row moves every row below it down, for drawing, the mouse
// and scrolling alike.
TEST_F(GridFixture, HeadingRowsCanBeTallerThanTheRest)
{
    // The taller heading moves each row below it down by 30: cell (2, 3) now starts at y = 52 + 2
    // x 22 = 96.
    grid.setHeadingRowHeight(50);
    EXPECT_EQ(grid.rowHeight(0), 50);
    EXPECT_EQ(grid.rowHeight(1), 20);
    EXPECT_EQ(grid.cellRect(0, 0), QRect(0, 0, 30, 50));
    EXPECT_EQ(grid.cellRect(2, 3), QRect(74, 96, 50, 20));
    int col = -1;
    int row = -1;
    // Pixels 50 and 51 are the heading row's grid line and count with row 0, so row 1 starts at
    // 52.
    ASSERT_TRUE(grid.mouseToCell(QPoint(75, 51), col, row));
    EXPECT_EQ(row, 0) << "the heading row's grid line counts with it";
    ASSERT_TRUE(grid.mouseToCell(QPoint(75, 52), col, row));
    EXPECT_EQ(row, 1);
    // The size hint adds the heading (50 + 2), three rows of 22 and the frame on both sides.
    EXPECT_EQ(grid.sizeHint().height(), 52 + 3 * 22 + 2 * grid.frameWidth());

    grid.setRowCount(40);
    ASSERT_TRUE(grid.setCurrentCell(1, 39));
    const QRect last = grid.cellRect(1, 39);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), grid.viewport()->height() - 1) << "the last row is seen whole";

    // A negative height gives the heading row the default height again.
    grid.setHeadingRowHeight(-1);
    EXPECT_EQ(grid.rowHeight(0), 20);
}

TEST_F(GridFixture, HeadingCellsNeverBecomeCurrent)
{
    // The current cell starts at (1, 1), the first cell outside the headings.
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.row(), 1);
    // Code, clicks in column 0 or row 0, and Left and Up from (1, 1) all fail to reach a heading,
    // and a column past the end is refused too.
    EXPECT_FALSE(grid.setCurrentCell(0, 2));
    EXPECT_FALSE(grid.setCurrentCell(2, 0));
    EXPECT_FALSE(grid.setCurrentCell(4, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 50));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(100, 10));
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.row(), 1);

    // Two fixed columns turn column 1 into a heading, so the current cell moves right to column 2.
    grid.setFixedCols(2);
    EXPECT_EQ(grid.col(), 2) << "a current cell that became a heading moves out of it";
}

TEST_F(GridFixture, SelectHandlerCanRefuseAMoveFromCodeMouseOrKeys)
{
    std::vector<std::pair<int, int>> asked;
    // The handler is asked before each move, and it refuses column 2. The expected list shows one
    // request each for the code call, the click, and Right from (1, 1).
    grid.setOnSelectCell([&](int col, int row) {
        asked.emplace_back(col, row);
        return col != 2;
    });
    EXPECT_FALSE(grid.setCurrentCell(2, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(100, 50)); // cell (2, 2)
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}, {2, 2}, {2, 1}}));

    // (150, 70) lies in columns 126 to 185 and rows 66 to 85, which is cell (3, 3), and the
    // handler lets the move through.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(150, 70)); // cell (3, 3)
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.row(), 3);

    // A handler that throws refuses the move rather than passing the exception on.
    grid.setOnSelectCell([](int, int) -> bool { throw std::runtime_error("handler failed"); });
    EXPECT_FALSE(grid.setCurrentCell(1, 1)) << "a throwing handler counts as a refusal";
}

TEST_F(GridFixture, OwnerDrawGetsEveryShownCellWithItsRectangleAndState)
{
    grid.setCurrentCell(2, 1);
    struct Drawn {
        int col;
        int row;
        QRect rect;
        StringGrid::CellState state;
    };
    std::vector<Drawn> drawn;
    grid.setOnDrawCell([&](QPainter& painter, const QRect& rect, int col, int row, StringGrid::CellState state) {
        drawn.push_back({col, row, rect, state});
        // Each cell filled with a colour that names it; the painter is
        // clipped, so an oversized fill stays inside the cell.
        painter.fillRect(rect.adjusted(-5, -5, 5, 5), QColor(10 * col, 10 * row, 200));
    });
    const QImage image = grid.grab().toImage();

    // All 16 cells, headings included, fit in view and are drawn once each.
    ASSERT_EQ(drawn.size(), 16u);
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(testing::Message() << "cell " << d.col << "," << d.row);
        EXPECT_EQ(d.rect, grid.cellRect(d.col, d.row));
        const bool fixed = d.col == 0 || d.row == 0;
        EXPECT_EQ(bool(d.state & StringGrid::Fixed), fixed);
        EXPECT_EQ(bool(d.state & StringGrid::Selected), d.col == 2 && d.row == 1);
        EXPECT_FALSE(d.state & StringGrid::Focused) << "the grid has no focus";
        const QColor expected(10 * d.col, 10 * d.row, 200);
        // Both corner pixels carry the cell's colour, so the clip is exactly cellRect even though
        // the fill is 5 pixels larger.
        EXPECT_EQ(image.pixelColor(d.rect.topLeft()), expected);
        EXPECT_EQ(image.pixelColor(d.rect.bottomRight()), expected);
    }
    // The grid line right of cell (1, 1) keeps its own colour.
    EXPECT_NE(image.pixelColor(72, 30), QColor(10, 10, 200));
}

TEST_F(GridFixture, DefaultDrawingRendersHeadless)
{
    // With no draw handler the grid paints from its palette: (20, 10) lies in heading (0, 0),
    // (110, 50) in data cell (2, 2), and (60, 40) in current cell (1, 1).
    grid.setCell(1, 0, QStringLiteral("1"));
    const QImage image = grid.grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(20, 10), grid.palette().color(QPalette::Button)) << "heading cell";
    EXPECT_EQ(image.pixelColor(110, 50), grid.palette().color(QPalette::Base)) << "data cell";
    EXPECT_EQ(image.pixelColor(60, 40), grid.palette().color(QPalette::Highlight)) << "current cell";
}

TEST_F(GridFixture, TypingEditsTheCurrentCellAndEscapeGivesTheOldTextBack)
{
    QSignalSpy edited(&grid, &StringGrid::cellEdited);
    grid.setCell(1, 1, QStringLiteral("old"));
    grid.setFocus();
    // A key typed while editing is off opens no editor and leaves the text alone.
    QTest::keyClicks(&grid, QStringLiteral("x"));
    EXPECT_FALSE(grid.isEditorVisible()) << "no editing until it is switched on";
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("old"));

    grid.setEditing(true);
    // The first of the three keys opens the editor and replaces "old". Each key emits cellEdited
    // with (1, 1), which makes 3 signals.
    QTest::keyClicks(&grid, QStringLiteral("0.5"));
    ASSERT_TRUE(grid.isEditorVisible());
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("0.5")) << "the first key replaces the text";
    EXPECT_EQ(edited.count(), 3);
    EXPECT_EQ(edited.last(), (QList<QVariant>{1, 1}));

    // Escape closes the editor and restores "old", which emits cellEdited a fourth time.
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.isEditorVisible());
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("old"));
    EXPECT_EQ(edited.count(), 4);
}

// Texts held elsewhere: what code, typing and Escape write lands in the
// held cells, and the grid follows their extents when told.
TEST_F(GridFixture, HeldCellsAreShownEditedAndFollowed)
{
    TTextGrid held(3, 3);
    held.SetCell(1, 1, QStringLiteral("held"));
    grid.setCell(2, 2, QStringLiteral("own"));
    // Attaching the held grid gives StringGrid its 3 x 3 extents and its texts, and hides the
    // grid's own "own".
    grid.setCells(&held);
    EXPECT_EQ(grid.colCount(), 3);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("held"));
    EXPECT_TRUE(grid.cell(2, 2).isEmpty()) << "the grid's own texts are not shown over held ones";

    // Writes by code, typing and Escape all land in the held grid.
    grid.setCell(2, 1, QStringLiteral("0.25"));
    EXPECT_EQ(held.Cell(2, 1), QStringLiteral("0.25"));
    grid.setEditing(true);
    grid.setCurrentCell(1, 1);
    grid.setFocus();
    QTest::keyClicks(&grid, QStringLiteral("7"));
    EXPECT_EQ(held.Cell(1, 1), QStringLiteral("7"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(held.Cell(1, 1), QStringLiteral("held"));

    // Changing the column count resizes the held grid itself.
    grid.setColCount(5);
    EXPECT_EQ(held.ColCount(), 5) << "the grid's extents are the held cells' extents";
    held.SetRowCount(7);
    held.SetCell(4, 6, QStringLiteral("late"));
    // Changes made straight to the held grid show only after cellsChanged.
    grid.cellsChanged();
    EXPECT_EQ(grid.rowCount(), 7);
    EXPECT_EQ(grid.cell(4, 6), QStringLiteral("late"));

    // After detaching, held texts no longer show, and writes no longer reach the held grid.
    grid.setCells(nullptr);
    EXPECT_TRUE(grid.cell(4, 6).isEmpty());
    grid.setCell(1, 1, QStringLiteral("mine"));
    EXPECT_EQ(held.Cell(1, 1), QStringLiteral("held"));
}

TEST_F(GridFixture, EditorFollowsTheCurrentCellAndKeysReachTheOwner)
{
    grid.setEditing(true);
    grid.setCell(1, 2, QStringLiteral("0.25"));
    // showEditor opens the editor on the current cell (1, 1) without a key press.
    grid.showEditor();
    ASSERT_TRUE(grid.isEditorVisible());
    QTest::keyClicks(editor(), QStringLiteral("1"));

    QSignalSpy pressed(&grid, &StringGrid::keyPressed);
    QSignalSpy released(&grid, &StringGrid::keyReleased);
    // Down in the editor stores "1" in (1, 1) and moves to row 2. It loads that cell's text
    // selected into an editor placed on its rectangle. Both key signals fire once.
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(editor()->text(), QStringLiteral("0.25"));
    EXPECT_EQ(editor()->selectedText(), QStringLiteral("0.25")) << "the new cell's text is selected";
    EXPECT_EQ(editor()->geometry(), grid.cellRect(1, 2));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);

    // Enter moves nothing by itself; the owner sees it and decides.
    int enterKeys = 0;
    // Return is reported through keyPressed but moves nothing.
    QObject::connect(&grid, &StringGrid::keyPressed, [&](QKeyEvent* e) { enterKeys += e->key() == Qt::Key_Return; });
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(enterKeys, 1);
    EXPECT_EQ(grid.row(), 2);

    // At the edge the grid stays where it is, so the owner can wrap.
    grid.setCurrentCell(1, 3);
    // Down on the last row leaves the current cell where it is.
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(grid.row(), 3);

    grid.setCell(1, 3, QStringLiteral("7"));
    EXPECT_EQ(editor()->text(), QStringLiteral("7")) << "text set by code shows in the open editor";
    // Switching editing off hides the open editor.
    grid.setEditing(false);
    EXPECT_FALSE(grid.isEditorVisible());
}

// The window around the grid, counting the key presses that reach it
// (without the Ctrl key's own press).
class KeyCountingWindow : public QWidget
{
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The bool adds 0 or 1, so Ctrl's own press is not counted.
        presses += event->key() != Qt::Key_Control;
        // Accepting stops the key from travelling further up.
        event->accept();
    }
};

TEST(StringGridKeys, KeysTheGridHasNoUseForReachTheWindowOnce)
{
    KeyCountingWindow window;
    // The window is the grid's parent, so keys the grid does not use travel up to its
    // keyPressEvent.
    auto* grid = new StringGrid(&window);
    window.resize(300, 200);
    grid->resize(300, 200);
    window.show();
    int reported = 0;
    QObject::connect(grid, &StringGrid::keyPressed, [&](QKeyEvent* e) { reported += e->key() != Qt::Key_Control; });

    QTest::keyClick(grid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window.presses, 1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(window.presses, 1) << "a move stays in the grid";

    grid->setEditing(true);
    grid->showEditor();
    QLineEdit* editor = grid->viewport()->findChild<QLineEdit*>();
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window.presses, 2);
    // Ctrl+G sent to the grid goes to the open editor first, then to the window.
    QTest::keyClick(grid, Qt::Key_G, Qt::ControlModifier); // handed to the editor, then up
    EXPECT_EQ(window.presses, 3);
    // The earlier Down made (1, 2) current, so the typed 5 lands there and stays in the editor.
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(window.presses, 3) << "typing stays in the editor";
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("5"));
    // The five keys Ctrl+I, Down, Ctrl+I, Ctrl+G and 5 each raise keyPressed once.
    EXPECT_EQ(reported, 5) << "every key is reported once";
}
}
