#pragma once

#include "BronticaError.h"

#include <QString>

class RunSession;
class TGridCells;

// A plate's data refused, with the reason for the user as its message;
// nothing was changed.
class EPlateDataRefused : public BronticaError
{
public:
    using BronticaError::BronticaError;
};

// How the plate's optical densities come in: a plate text pasted or dropped,
// or values typed into the plate grid; and the tests of the plate grid's
// wells that decide what may follow.
//
// The wells are the plate grid's cells of columns 1 to 12 and rows 1 to 8;
// column 0 and row 0 hold the headings.

// ---- Tests of the plate grid ----

// The columns from first to min(last, column count - 1) that hold at least
// one well text that is not blank.
int CountColumnsWithData(const TGridCells& grid, int first, int last);
// The highest column with a well text that is not blank; -1 when none.
int LastDataCol(const TGridCells& grid);
bool GridHasData(const TGridCells& grid);
// Whether the default layout, which needs minCols plate columns, may be
// laid: the first minCols columns hold data, or the grid holds no value yet
// (and has those columns).
bool HasEnoughData(const TGridCells& grid, int minCols);
// A well text that reads as a number becomes that number rounded half up to
// 3 decimals; any other text stays as it is.
void RoundCellValue(TGridCells& grid, int col, int row);
// RoundCellValue on every well; true when a text changed.
bool RoundCellValues(TGridCells& grid);

// ---- The plate grid ----

// The plate grid at 13 columns by 9 rows, with its headings: the data set's
// row captions and the column numbers 1 to 12.
void SetRawGridSize(RunSession& session);

// ---- A plate text (paste and drop) ----

// Reads a plate reader's text into the data set and the plate grid, then
// the blocks of the format take their values from it, Paste is off and
// typing (Manual Data Entry) too. A text that cannot be taken changes
// nothing but allowing typing, and raises EPlateDataRefused with the reason:
// - "Invalid data on Clipboard. Data not pasted." for no value at all that
//   reads as a number (an empty clipboard, text that is no plate);
// - "Bad array size." for other than 8 lines, or more than 12 values on the
//   first line or 13 on another;
// - "Data contains negative OD values. ..." for a negative value;
// - "The format selected contains more strips than the data entered. ..."
//   for a format that uses a column beyond the last one with data.
void LoadPlateText(RunSession& session, const QString& text);

// ---- Typed values (Manual Data Entry) ----

// Typing starts: the wells are copied (for a cancel), Paste goes off and the
// grid takes 13 by 9 cells. Nothing happens while typing is on already, so
// the copy stays the one from before the typing.
void BeginManualEntry(RunSession& session);
// Typing is over (completed, cancelled, or ended by a run or a format
// loaded or a new test): the copy of the wells from before it is dropped.
void EndManualEntry(RunSession& session);
// Complete: the typed values become the plate's data and typing ends; with
// the wells as they were before typing, the run needs saving as much as it
// did then.
// Raises EPlateDataRefused, changing nothing and typing still on, for a format
// that uses a column beyond the last typed one, and as ApplyManualFormat
// does.
void CompleteManualEntry(RunSession& session);
// The checks of CompleteManualEntry alone: raises as it would, changes
// nothing.
void CheckManualEntry(RunSession& session);
// The checks of ApplyManualFormat alone (the wells' texts, not the format's
// width): raises as it would, changes nothing.
void CheckTypedValues(RunSession& session);
// Typing is on and a well differs from what it held when typing started.
bool TypedValuesPending(RunSession& session);
// Cancel: the wells as they were before typing, Paste on again, typing ends;
// the run needs saving as much as it did before. Nothing happens when typing
// is not on.
void CancelManualEntry(RunSession& session);
// The grid's wells, read as a plate text, into the data set; the grid then
// shows the data set's texts and the blocks take their values. Without any
// well text the data set's raw data are cleared. Raises EPlateDataRefused and changes nothing for
// a well text that holds a value separator ("Illegal Character.") or a
// negative value.
void ApplyManualFormat(RunSession& session);

// RawGridCopy := the wells of the plate grid.
void SaveRawGridCopy(RunSession& session);
// Every well of the plate grid from RawGridCopy (empty where it has none).
void RestoreRawGridCopy(RunSession& session);
