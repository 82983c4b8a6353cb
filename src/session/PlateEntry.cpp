#include "PlateEntry.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "NumberText.h"
#include "PlateNumberText.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TTextGrid.h"
#include "TWideLineList.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {
// The plate: 12 columns by 8 rows of wells, behind the heading column and row.
constexpr int kWellCols = 12;
constexpr int kWellRows = 8;
// The plate grid with its headings.
constexpr int kGridCols = kWellCols + 1;
constexpr int kGridRows = kWellRows + 1;
// Decimals a well's number keeps.
constexpr int kWellDecimals = 3;

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// As the plate text parse reads a value: "." as decimal separator first,
// then the regional one.
bool readsAsNumber(QStringView token)
{
    const QStringView trimmed = token.trimmed();
    double value = 0.0;
    return ReadNumberText(trimmed, QLatin1Char('.'), value) || ReadSystemNumber(trimmed, value);
}

// A data set of the run's criteria type and curve type on which a plate
// text is tried before the run's own takes it, so that a refused text
// changes nothing. Setting a curve type makes the program's standards tile
// list anew: the trial leaves it at the run's curve type, not the default.
std::unique_ptr<TBronticaCombinedData> trialDataSet(RunSession& session)
{
    std::unique_ptr<TBronticaCombinedData> trial = TBronticaData::Create<TBronticaCombinedData>();
    trial->SetCriteriaType(session.Data().CriteriaType());
    trial->SetEightStandards(session.Data().CurveType() == 1);
    return trial;
}

// Why the text is no plate the data set can read; empty when it is one. The
// shape is checked here, before the parse, which would report it itself.
QString plateTextFault(const QString& text)
{
    // A ninth line already makes the text no plate; the rest is not read.
    const QStringList lines = TWideLineList::SplitLines(text, kWellRows + 1);
    bool anyNumber = false;
    bool fits = lines.size() == kWellRows;
    for (const QString& line : lines) {
        const std::vector<QStringView> values = TBronticaData::SplitPlateLine(line);
        fits = fits && values.size() <= size_t(TBronticaData::kRawColumns);
        anyNumber = anyNumber || std::any_of(values.begin(), values.end(), readsAsNumber);
    }
    if (!anyNumber)
        return TxtInvalidDataOnClipboardData();
    if (!fits)
        return TxtBadArraySize();
    return QString();
}

// The wells of columns 1 to lastCol as the lines of a plate text, the TAB
// after each text but the last of a line carried by the text.
TStringGridData wellLines(const TGridCells& grid, int lastCol)
{
    TStringGridData lines;
    for (int row = 1; row <= kWellRows; ++row) {
        QStringList cells;
        for (int col = 1; col <= lastCol; ++col)
            cells.append(grid.Cell(col, row) + (col < lastCol ? QStringLiteral("\t") : QString()));
        lines.append(cells);
    }
    return lines;
}

// Fails when a well of columns 1 to lastCol was given a value separator
// while typing: a comma typed under a decimal point is a slip, never a
// value. A well's text from before the typing (a run loaded from a file
// keeps a text that is no number as written, a comma in it included) is
// taken whole, as the data set reads each well.
void requireOneValuePerWell(RunSession& session, int lastCol)
{
    for (int row = 1; row <= kWellRows; ++row) {
        for (int col = 1; col <= lastCol; ++col) {
            const QString text = session.PlateGrid().Cell(col, row);
            const bool keptFromBefore = session.ManualEntryActive && text == session.RawGridCopy.Cell(col, row);
            // A tab would end the well in the lines the data set reads.
            if (keptFromBefore && !text.contains(QLatin1Char('\t')))
                continue;
            if (TBronticaData::SplitPlateLine(text).size() > 1)
                throw EPlateDataRefused(TxtIllegalCharacter());
        }
    }
}

void requireFormatWithinData(RunSession& session, int lastDataCol)
{
    if (session.Data().MaxUsedCol() > lastDataCol)
        throw EPlateDataRefused(TxtTheFormatSelectedContainsMore());
}

// The wells of columns 1 to lastCol as the lines the data set reads, once
// they were read on a data set of their own: raises EPlateDataRefused for a
// well holding a value separator or a negative value, changing nothing.
TStringGridData checkedWellLines(RunSession& session, int lastCol)
{
    const TTextGrid& plate = session.PlateGrid();
    requireOneValuePerWell(session, lastCol);
    TStringGridData lines = wellLines(plate, lastCol);
    std::unique_ptr<TBronticaCombinedData> trial = trialDataSet(session);
    if (!trial->LoadFromStringGridData(lines))
        throw EInternalError(QStringLiteral("ApplyManualFormat(): The wells could not be read."));
    if (trial->HasNegativeRawValue())
        throw EPlateDataRefused(TxtDataContainsNegativeODValues());
    return lines;
}
}

// ---- Tests of the plate grid ----

int CountColumnsWithData(const TGridCells& grid, int first, int last)
{
    int count = 0;
    const int end = std::min(last, grid.ColCount() - 1);
    for (int col = std::max(first, 1); col <= end; ++col) {
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (!isBlank(grid.Cell(col, row))) {
                ++count;
                break;
            }
        }
    }
    return count;
}

int LastDataCol(const TGridCells& grid)
{
    for (int col = grid.ColCount() - 1; col >= 1; --col) {
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (!isBlank(grid.Cell(col, row)))
                return col;
        }
    }
    return -1;
}

bool GridHasData(const TGridCells& grid)
{
    return LastDataCol(grid) != -1;
}

bool HasEnoughData(const TGridCells& grid, int minCols)
{
    if (CountColumnsWithData(grid, 1, minCols) >= minCols)
        return true;
    if (grid.ColCount() < minCols)
        return false;
    return !GridHasData(grid);
}

void RoundCellValue(TGridCells& grid, int col, int row)
{
    const QString text = grid.Cell(col, row);
    double value = 0.0;
    if (!ReadSystemNumber(text, value))
        return;
    try {
        grid.SetCell(col, row, RoundWideString(text.trimmed(), kWellDecimals));
    } catch (const BronticaError&) {
        // Too large to round at 3 decimals: the text stays as typed.
    }
}

bool RoundCellValues(TGridCells& grid)
{
    bool changed = false;
    for (int col = 1; col < grid.ColCount(); ++col) {
        for (int row = 1; row < grid.RowCount(); ++row) {
            const QString before = grid.Cell(col, row);
            RoundCellValue(grid, col, row);
            changed = changed || grid.Cell(col, row) != before;
        }
    }
    return changed;
}

// ---- The plate grid ----

void SetRawGridSize(RunSession& session)
{
    TTextGrid& plate = session.PlateGrid();
    for (TTextGrid* grid : {&plate, &session.PlateNotes()}) {
        grid->SetColCount(kGridCols);
        grid->SetRowCount(kGridRows);
    }
    // The headings of columns a narrower plate had dropped come back with them.
    plate.SetCell(0, 0, QString());
    for (int row = 1; row < kGridRows; ++row)
        plate.SetCell(0, row, session.Data().InputColumnHeader(row - 1));
    for (int col = 1; col < kGridCols; ++col)
        plate.SetCell(col, 0, QString::number(col));
}

// ---- A plate text ----

namespace {
void loadPlateText(RunSession& session, const QString& text)
{
    const QString fault = plateTextFault(text);
    if (!fault.isEmpty())
        throw EPlateDataRefused(fault);

    // Tried first on a data set of its own: what the run's data set and grid
    // would become, without changing them.
    std::unique_ptr<TBronticaCombinedData> trial = trialDataSet(session);
    if (!trial->LoadFromClipboardText(text) || !trial->HasValidExtents())
        throw EPlateDataRefused(TxtBadArraySize());
    if (trial->HasNegativeRawValue())
        throw EPlateDataRefused(TxtDataContainsNegativeODValues());
    TTextGrid pasted(kGridCols, kGridRows);
    trial->CopyRawDataToGrid(pasted);
    requireFormatWithinData(session, LastDataCol(pasted));

    TBronticaCombinedData& data = session.Data();
    if (!data.LoadFromClipboardText(text))
        throw EInternalError(QStringLiteral("LoadPlateText(): The plate text was read differently."));
    data.CopyRawDataToGrid(session.PlateGrid());
    data.LoadAllBlockValues(session.PlateGrid());
    session.EnableDataActions();
    session.ManualDataEntryAllowed = false;
    session.NotifyPlateChanged();
    session.NotifyStateChanged();
}
}

void LoadPlateText(RunSession& session, const QString& text)
{
    try {
        loadPlateText(session, text);
    } catch (const EPlateDataRefused&) {
        // No plate came: it may be typed instead.
        session.ManualDataEntryAllowed = true;
        session.NotifyStateChanged();
        throw;
    }
}

// ---- Typed values ----

void BeginManualEntry(RunSession& session)
{
    if (session.ManualEntryActive)
        return;
    session.ManualEntryActive = 1;
    SaveRawGridCopy(session);
    session.PasteAllowed = false;
    session.CalculateAllowed = session.CanCalculate();
    // The grid takes its full size; no well changes, so neither does
    // whether the run needs saving.
    session.DataSavedBeforeTyping = session.DataSaved;
    SetRawGridSize(session);
    session.NotifyPlateChanged();
    session.DataSaved = session.DataSavedBeforeTyping;
    session.NotifyStateChanged();
}

void EndManualEntry(RunSession& session)
{
    session.ManualEntryActive = 0;
    // The wells from before the typing belong to that typing alone.
    session.RawGridCopy = TTextGrid();
    session.DefaultFormatAllowed = HasEnoughData(session.PlateGrid(), session.Data().MinimumColumns());
    session.CalculateAllowed = session.CanCalculate();
    session.NotifyStateChanged();
}

void CheckManualEntry(RunSession& session)
{
    requireFormatWithinData(session, LastDataCol(session.PlateGrid()));
    CheckTypedValues(session);
}

void CompleteManualEntry(RunSession& session)
{
    CheckManualEntry(session);
    if (TypedValuesPending(session))
        ApplyManualFormat(session);
    else
        // The wells are those from before the typing (Clear All Values may
        // have emptied them in between): the run is as it was.
        session.DataSaved = session.DataSavedBeforeTyping;
    EndManualEntry(session);
}

void CancelManualEntry(RunSession& session)
{
    // Typing ended meanwhile (a run loaded, a new test): there is nothing
    // of that typing to undo on the run now on screen.
    if (!session.ManualEntryActive)
        return;
    // The run is again what it was before the typing: it needs saving as
    // much as it did then (Clear All Values and the wells' rounding marked
    // it changed meanwhile).
    session.PasteAllowed = true;
    RestoreRawGridCopy(session);
    try {
        ApplyManualFormat(session);
    } catch (const EPlateDataRefused&) {
        // Wells that were already there before typing and cannot be read
        // again (a text with a value separator, from a file): typing never
        // changed the data set, so it still holds what those wells showed.
        session.Data().LoadAllBlockValues(session.PlateGrid());
    }
    session.NotifyPlateChanged();
    session.DataSaved = session.DataSavedBeforeTyping;
    EndManualEntry(session);
}

void ApplyManualFormat(RunSession& session)
{
    TTextGrid& plate = session.PlateGrid();
    const int lastCol = LastDataCol(plate);
    // Every well emptied: the data set keeps no value of before either.
    const bool empty = lastCol == -1;
    const TStringGridData lines = empty ? TStringGridData() : checkedWellLines(session, lastCol);
    TBronticaCombinedData& data = session.Data();
    data.ClearRawData();
    if (!empty) {
        if (!data.LoadFromStringGridData(lines))
            throw EInternalError(QStringLiteral("ApplyManualFormat(): The wells were read differently."));
        data.CopyRawDataToGrid(plate);
    }
    data.LoadAllBlockValues(plate);
    session.NotifyPlateChanged();
}

void CheckTypedValues(RunSession& session)
{
    const int lastCol = LastDataCol(session.PlateGrid());
    if (lastCol != -1)
        checkedWellLines(session, lastCol);
}

bool TypedValuesPending(RunSession& session)
{
    if (!session.ManualEntryActive)
        return false;
    for (int col = 1; col <= kWellCols; ++col) {
        for (int row = 1; row <= kWellRows; ++row) {
            if (session.PlateGrid().Cell(col, row) != session.RawGridCopy.Cell(col, row))
                return true;
        }
    }
    return false;
}

void SaveRawGridCopy(RunSession& session)
{
    TTextGrid& copy = session.RawGridCopy;
    copy = TTextGrid(kGridCols, kGridRows);
    for (int col = 1; col <= kWellCols; ++col) {
        for (int row = 1; row <= kWellRows; ++row)
            copy.SetCell(col, row, session.PlateGrid().Cell(col, row));
    }
}

void RestoreRawGridCopy(RunSession& session)
{
    TTextGrid& plate = session.PlateGrid();
    for (int col = 1; col < plate.ColCount(); ++col) {
        for (int row = 1; row < plate.RowCount(); ++row)
            plate.SetCell(col, row, session.RawGridCopy.Cell(col, row));
    }
    session.NotifyPlateChanged();
}
