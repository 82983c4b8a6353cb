#pragma once

#include "MainPage.h"
#include "StringGrid.h"
#include "TColor.h"

#include <QColor>
#include <QString>

class CellBitmap;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class RunSession;
struct CommandStates;

// What one cell of the plate grid shows, as rawDataGdDrawCell draws it: the
// background, the value in the text colour (bold and underlined in a
// standard's wells), a block's label in bold red and a note in grey at the
// bottom. Flags are those of DrawCellText; an empty text is not drawn.
struct PlateCellLook
{
    QColor Background;
    QColor TextColour;
    bool Bold = false;
    bool Underline = false;
    QString Label;
    QColor LabelColour;
    unsigned LabelFlags = 0;
    QString Value;
    unsigned ValueFlags = 0;
    QString Note;
    QColor NoteColour;
};

// The second page: the plate grid, the curve type radios (not shown in this
// edition) and the commands that bring data and a format onto the plate and
// calculate.
class RawDataPage : public MainPage
{
    Q_OBJECT

public:
    // Colours of a block's label and of a note (0x00BBGGRR).
    static constexpr TColor kLabelColour = 0x0000FF;
    static constexpr TColor kNoteColour = 0x808080;

    explicit RawDataPage(QWidget* parent = nullptr);

    // Shows the session's plate; cells are drawn on the bitmap.
    void Bind(RunSession& session, CellBitmap& bitmap);
    // The first state: the curve type radios and Clear Results hidden.
    void InitialiseControls();
    void Localise() override;
    void ApplyCommandStates(const CommandStates& states);
    QWidget* BottomPanel() const override { return Panel3; }

    StringGrid* RawDataGrid() const { return rawDataGd; }
    // The checked curve radio: 0 for the 4-point curve, 1 for the 8-point
    // curve, -1 for none.
    int CheckedCurveType() const;
    // The radio of the curve type: 0 the 4-point curve, 1 the 8-point curve.
    QRadioButton* CurveRadio(int curveType) const { return curveType == 0 ? rb4PointCurve : rb8PointCurve; }

    // ---- The plate grid ----
    // What the cell shows: the block colours of the format (a standard's
    // wells bold and underlined), the label of a block on its label cell,
    // headings on the button colour in its inverse.
    PlateCellLook CellLook(int col, int row) const;
    // Draws the cell's look through the bitmap; returns what it drew.
    PlateCellLook rawDataGdDrawCell(QPainter& painter, const QRect& rect, int col, int row);
    // Every well's number rounded to 3 decimals; the cell may be selected.
    bool rawDataGdSelectCell(int col, int row);
    // Enter moves down the column (MoveCell).
    void rawDataGdKeyPress(QKeyEvent* event);
    // After the grid moved for a key: Up in the top row and Down in the
    // bottom row go on to the column before or after (MoveCell).
    void rawDataGdKeyUp(QKeyEvent* event);
    // Moves the current cell for the key (Qt::Key_Down, Key_Up, Key_Left,
    // Key_Right): with byEnter one cell that way first; past the top row to
    // the bottom of the column before, past the bottom row to the top of the
    // column after, past the last column to the first and back.
    void MoveCell(int key, bool byEnter);
    // Typing into the grid on or off; on, the current cell is ready for it.
    void SetGridEditing(bool on);

    // The plate grid's current cell after the last key release; -1 before any.
    int LastGridCol = -1;
    int LastGridRow = -1;
    // Colour of the text of plate wells.
    TColor DataTextColour = 0;

Q_SIGNALS:
    void ManualFormatClicked();
    void ViewNamesClicked();
    // The user clicked the command or the radio.
    void DefaultFormatClicked();
    void ClearResultsClicked();
    void CalcCurveClicked();
    void FourPointCurveClicked();
    void EightPointCurveClicked();
    void PasteClicked();
    void ManualDataEntryClicked();
    void LoadFormatClicked();
    void SaveFormatClicked();
    void PreviousFormatClicked();

private:
    void BuildCommands();
    // Hides the grid's editor and shows it again on the current cell, with
    // the focus.
    void RefreshEditor();

    RunSession* m_session = nullptr;
    CellBitmap* m_bitmap = nullptr;
    StringGrid* rawDataGd;
    QWidget* pnlStandardCurveSelection;
    QLabel* lblStandardCurve;
    QRadioButton* rb4PointCurve;
    QRadioButton* rb8PointCurve;
    QWidget* Panel3;
    QPushButton* pastePb;
    QPushButton* btnManualDataEntry;
    QPushButton* defFormatPb;
    QPushButton* prevFormatPb;
    QPushButton* btnManualFormat;
    QPushButton* btnLoadFormat;
    QPushButton* btnSaveFormat;
    QPushButton* viewTestCodesPb;
    QPushButton* clearResultsPb;
    QPushButton* calcCurvePb;
};
