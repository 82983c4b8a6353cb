#include "RunSession.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCellBlockRect.h"
#include "PlateEntry.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"

namespace {
// Empties every cell of the grid; its extents stay.
void clearCells(TTextGrid& grid)
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCell(col, row, QString());
    }
}
}

RunSession::RunSession()
    : m_data(TBronticaData::Create<TBronticaCombinedData>()),
      m_selectionBlock(std::make_unique<KTCellBlockRect>()),
      m_plate(TBronticaData::kRawColumns, TBronticaData::kRawRows),
      m_plateNotes(TBronticaData::kRawColumns, TBronticaData::kRawRows),
      m_standardsTable(5, 5),
      m_standardConcentrations(2, 4),
      m_subjectResults(5, 2)
{
}

RunSession::~RunSession() = default;

void RunSession::SetDetails(const RunDetails& details)
{
    if (details == m_details)
        return;
    m_details = details;
    Q_EMIT RunDetailsChanged();
}

CommandStates RunSession::Commands() const
{
    CommandStates states;
    states.Paste = PasteAllowed;
    states.DefaultFormat = DefaultFormatAllowed && !ManualEntryActive;
    states.PreviousFormat = PreviousFormatAvailable;
    states.Calculate = CalculateAllowed;
    states.ViewNames = GetBlockLabelMode() >= 1 && !ManualEntryActive;
    states.Print = ResultsShown;
    states.ResultsExport = ResultsShown;
    states.RawDataExport = ResultsShown;
    states.SaveAs = ResultsShown;
    states.CurveTypes = true;
    states.CalculationType = true;
    states.ManualDataEntry = ManualDataEntryAllowed;
    states.ManualFormat = !ManualEntryActive;
    return states;
}

void RunSession::ClearResults(bool clearFormat, bool clearData)
{
    ResetBlockCounters();
    ResultsCleared = true;
    PasteAllowed = true;
    DataSaved = 1;
    RunValid = 0;
    ResultsShown = false;
    CalculateAllowed = false;
    PreviousFormatAvailable = false;
    if (clearData)
        clearCells(m_standardsTable);
    clearCells(m_subjectResults);
    m_data->FreeAllBlocks();
    if (clearData) {
        SetSampleNamePrefix(TxtID());
        ResetRawDataGrid(*this);
    }
    ResetGrids(clearFormat, clearData);
    if (clearData) {
        Verdict.clear();
        WashCriteriaNote.clear();
    }
    Q_EMIT PlateChanged();
    Q_EMIT ResultsChanged();
    Q_EMIT StateChanged();
}

void RunSession::ResetGrids(bool clearFormat, bool clearData)
{
    const int count = m_data->StdCount();
    m_standardConcentrations.SetRowCount(count);
    m_data->ResetData(clearFormat);
    for (int i = 0; i < count; ++i)
        m_standardConcentrations.SetCell(0, i, m_data->StandardLabel(i));
    if (clearData) {
        RunDetails details = m_details;
        details.RunNumber.clear();
        SetDetails(details);
    }
    const TStdConcData& concentrations = m_data->GetStandardConcentrations();
    for (int i = 0; i < count; ++i) {
        const bool known = size_t(i) < concentrations.size() && concentrations[size_t(i)] != -1.0f;
        m_standardConcentrations.SetCell(
            1, i, known ? SystemLocale::current().toString(double(concentrations[size_t(i)]), 'f', 2) : QString());
    }
    Q_EMIT ResultsChanged();
}

void RunSession::SetCriteriaType(std::uint8_t criteriaType)
{
    m_data->SetCriteriaType(criteriaType);
    Q_EMIT StateChanged();
}

// ---- Shared with the calculation commands ----

// The calculation commands complete this with the format toolbar's state.
bool RunSession::CanCalculate()
{
    return m_data->CanFitCurve() && !ManualEntryActive && GridHasData(m_plate);
}

// The calculation commands complete this with the other commands a plate
// enables.
void RunSession::EnableDataActions()
{
    PasteAllowed = false;
    CalculateAllowed = CanCalculate();
}
