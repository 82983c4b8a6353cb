/*
 * Holds the run behind the main window: the data set, the texts of its grids, the regression
 * figures, the verdict and the flags that decide the commands. A calculation goes CalcCurve →
 * FitCurveOrDiscard → FitCurve, which lays out the results grid, lets the data set fit the curve
 * into the standards table's texts, writes them back and then sets the figures and the verdict; if
 * the fit raises, what it showed is discarded. Every plate change passes through
 * NotifyPlateChanged, which marks shown results outdated and the run unsaved, and Commands reads
 * those flags. Clearing and laying a format both end a half-placed toolbar block, reset the
 * counters and free the blocks before anything new is laid.
 */
#include "RunSession.h"

#include "BlockCounters.h"
#include "BronticaError.h"
#include "Calculation.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "FormatEditing.h"
#include "KTCellBlockRect.h"
#include "PlateEntry.h"
#include "PlateNumberText.h"
#include "PlateWellName.h"
#include "ResultColumnLayout.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TLinearRegression.h"
#include "TTBBrontica3Gen2Tube.h"
#include "TTBBrontica3Gen3Tube.h"

#include <exception>

namespace {
// Columns of the standards table: the label, "Conc" when there are five,
// then "Mean", "% CV" and "QC Result".
constexpr int kStandardsColumnsWithConc = 5;
// The fit writes the last three columns (Mean, % CV, QC Result): with five columns they start at
// column 2, with four at column 1.
constexpr int kFittedColumns = 3;
// The subject results grid has at least two rows: headings and one subject.
constexpr int kMinResultRows = 2;
// Result headings after the subject names.
constexpr int kResultHeadings = 9;

// The layout is larger than the plate grid.
QString formatTooLargeMessage()
{
    return QStringLiteral("   Format dimensions cannot be \r\ngreater than raw data dimensions");
}

// Empties every cell of the grid; its extents stay.
void clearCells(TTextGrid& grid)
{
    // The heading row and column are emptied too, unlike the loops elsewhere in this file that
    // start at 1.
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int col = 0; col < grid.ColCount(); ++col)
            grid.SetCell(col, row, QString());
    }
}
}

// m_format is declared last in the header, so it is built after every grid and the data set it may
// reach through *this.
RunSession::RunSession()
    : m_data(TBronticaData::Create<TBronticaCombinedData>()),
      m_selectionBlock(std::make_unique<KTCellBlockRect>()),
      m_plate(TBronticaData::kRawColumns, TBronticaData::kRawRows),
      m_plateNotes(TBronticaData::kRawColumns, TBronticaData::kRawRows),
      m_standardsTable(5, 5),
      m_standardConcentrations(2, 4),
      m_subjectResults(5, 2),
      m_format(std::make_unique<FormatEditing>(*this))
{
}

// Defined here, where FormatEditing, KTCellBlockRect and TBronticaCombinedData are complete types,
// so the unique_ptr members can delete them.
RunSession::~RunSession() = default;

void RunSession::SetDetails(const RunDetails& details)
{
    // Setting equal details emits nothing and leaves DataSaved alone, so writing back unchanged
    // details does not make the run need saving.
    if (details == m_details)
        return;
    m_details = details;
    // A save writes the run details: the run's file (if any) holds others.
    // The results stay current.
    DataSaved = 0;
    Q_EMIT RunDetailsChanged();
}

CommandStates RunSession::Commands() const
{
    CommandStates states;
    states.Paste = PasteAllowed;
    // The default layout needs its columns of data (or a plate without data).
    states.DefaultFormat =
        DefaultFormatAllowed && !ManualEntryActive && HasEnoughData(m_plate, m_data->MinimumColumns());
    states.PreviousFormat = PreviousFormatAvailable;
    states.Calculate = CalculateAllowed;
    states.ClearResults = ClearResultsAllowed;
    // Names can be viewed only while the label column is in use (label mode 1 or more) and not
    // while typing.
    states.ViewNames = GetBlockLabelMode() >= 1 && !ManualEntryActive;
    // Nothing is printed or exported from results the run no longer has;
    // saving keeps them with the run as it is now.
    const bool resultsCurrent = ResultsShown && !ResultsOutdated;
    states.Print = resultsCurrent;
    states.ResultsExport = resultsCurrent;
    states.RawDataExport = resultsCurrent;
    // Save As needs only results on screen, outdated or not.
    states.SaveAs = ResultsShown;
    // Unlocked, both radios are enabled; locked, only the one of the curve in use stays enabled
    // (type 0 the 4-point radio, type 1 the 8-point one).
    states.FourPointCurve = !CurveRadiosLocked || m_data->CurveType() == 0;
    states.EightPointCurve = !CurveRadiosLocked || m_data->CurveType() == 1;
    states.CalculationType = CalculationTypeEnabled;
    states.ManualDataEntry = ManualDataEntryAllowed;
    states.ManualFormat = !ManualEntryActive;
    return states;
}

void RunSession::NotifyPlateChanged()
{
    // Results calculated before this change describe another run, and the
    // run's file (if any) holds another one.
    const bool outdates = ResultsShown && !ResultsOutdated;
    if (outdates)
        ResultsOutdated = true;
    DataSaved = 0;
    Q_EMIT PlateChanged(QPrivateSignal());
    if (outdates)
        Q_EMIT StateChanged();
}

// ---- Tests of the run ----

bool RunSession::CanCalculate()
{
    return m_data->CanFitCurve() && !AssigningRandomBlock && !FormatToolbarShown && !ManualEntryActive
        && GridHasData();
}

int RunSession::LastDataCol() const
{
    // The leading :: calls the free function of that name on the plate, not this member again.
    return ::LastDataCol(m_plate);
}

bool RunSession::IsThirdGenerationData() const
{
    return ::IsThirdGenerationData(*m_data);
}

bool RunSession::IsTwoTubeData() const
{
    return ::IsTwoTubeData(*m_data);
}

// ---- Calc Curve ----

void RunSession::CalcCurve()
{
    // If this raises, the lines below never run: the results commands stay off and ResultsShown is
    // left false by DiscardResults.
    FitCurveOrDiscard();
    // Only a calculation that ran to its end may be printed, exported or saved.
    ResultsShown = true;
    ResultsOutdated = false;
    DataSaved = 0;
    ClearResultsAllowed = true;
    Q_EMIT ResultsGridSetUp();
    Q_EMIT ResultsChanged();
    Q_EMIT StateChanged();
}

void RunSession::FitCurve()
{
    m_data->DistributeBlocksByCriteria();
    TLinearRegression regression;
    CalculationTypeEnabled = false;
    // The curve and the results grid are emptied before the fit, so nothing of an earlier
    // calculation survives rows the fit leaves unwritten.
    m_curve.Clear();
    SetupResultsGrid();
    // The fit reads and writes the standards table as four lists of column texts; its boolean
    // outcome becomes RunValid 1 or 0.
    QList<QStringList> texts = StandardsTexts();
    RunValid = m_data->FitStandardCurve(m_curve, regression, texts) ? 1 : 0;
    WriteStandardsTexts(texts);
    CurveConverts = TTBBronticaLnLnRegData::CurveLine(regression).Converts;
    // The subject results are filled before the figures below are set.
    RefreshResultsView();
    SetSlope(Calculation::SlopeOf(regression));
    SetIntercept(Calculation::InterceptOf(regression));
    SetCorrelation(regression.Correlation());
    UpdatePlateWashingNote();
    VerdictPassed = RunValid != 0;
    Verdict = VerdictPassed ? TxtValidELISATestRun() : TxtWarningQCCriteriaNotMet();
    // In this file Calculate is turned on again only by EnableDataActions and LoadFormatFile,
    // after data or a format arrive.
    CalculateAllowed = false;
}

void RunSession::FitCurveOrDiscard()
{
    try {
        FitCurve();
    } catch (...) {
        // Nothing half-filled stays on screen; the caller says why.
        const std::exception_ptr error = std::current_exception();
        DiscardResults();
        Q_EMIT ResultsGridSetUp();
        Q_EMIT ResultsChanged();
        Q_EMIT StateChanged();
        std::rethrow_exception(error);
    }
}

void RunSession::RelocaliseResults()
{
    WriteStandardsHeadings();
    // Only results calculated from the plate as it is can be rebuilt; outdated ones would describe
    // another plate.
    if (ResultsShown && !ResultsOutdated) {
        // The same blocks give the same numbers; only the words are new.
        // What the calculation changes besides its texts is put back.
        const bool calculateAllowed = CalculateAllowed;
        const bool calculationTypeEnabled = CalculationTypeEnabled;
        FitCurveOrDiscard();
        CalculateAllowed = calculateAllowed;
        CalculationTypeEnabled = calculationTypeEnabled;
    } else {
        // ClearCalculatedTexts leaves ResultsShown and the command flags alone, so only the texts
        // in the old language go.
        ClearCalculatedTexts();
        WriteResultsHeadings();
    }
    Q_EMIT ResultsGridSetUp();
    Q_EMIT ResultsChanged();
    Q_EMIT StateChanged();
}

// What a calculation that raised had shown goes; the format and the plate stay.
void RunSession::DiscardResults()
{
    ResultsShown = false;
    ClearCalculatedTexts();
    // Lays the grid's extents and headings again for the edition shown, after its cells were
    // emptied.
    SetupResultsGrid();
}

void RunSession::ClearCalculatedTexts()
{
    RunValid = 0;
    CurveConverts = false;
    m_curve.Clear();
    // Row 0 holds the headings and the columns before the last three hold labels and
    // concentrations, so only fitted cells go: with five columns and five rows, rows 1 to 4 lose
    // columns 2 to 4.
    for (int row = 1; row < m_standardsTable.RowCount(); ++row) {
        for (int col = m_standardsTable.ColCount() - kFittedColumns; col < m_standardsTable.ColCount(); ++col)
            m_standardsTable.SetCell(col, row, QString());
    }
    // The names stay in column 0 while the label column is shown.
    const int firstResult = GetBlockLabelMode() >= 1 ? 1 : 0;
    for (int row = 1; row < m_subjectResults.RowCount(); ++row) {
        for (int col = firstResult; col < m_subjectResults.ColCount(); ++col)
            m_subjectResults.SetCell(col, row, QString());
    }
    m_resultMarks = {};
    ResultFootnote.clear();
    SetIntercept(0);
    SetSlope(0);
    SetCorrelation(0);
    Verdict.clear();
    VerdictPassed = false;
    PlateWashingNoteShown = false;
}

QList<QStringList> RunSession::StandardsTexts() const
{
    const int rows = m_standardsTable.RowCount();
    const int firstFitted = m_standardsTable.ColCount() - kFittedColumns;
    QList<QStringList> texts;
    // With five columns this reads columns 0, 2, 3 and 4; each list has one text per row, the
    // heading row included.
    for (const int col : {0, firstFitted, firstFitted + 1, firstFitted + 2}) {
        QStringList column;
        for (int row = 0; row < rows; ++row)
            column.append(m_standardsTable.Cell(col, row));
        texts.append(column);
    }
    return texts;
}

void RunSession::WriteStandardsTexts(const QList<QStringList>& texts)
{
    const int firstFitted = m_standardsTable.ColCount() - kFittedColumns;
    const int columns[] = {0, firstFitted, firstFitted + 1, firstFitted + 2};
    // At most four lists are written and each is cut at the table's row count, so longer lists
    // from the fit never go beyond the table.
    for (int i = 0; i < texts.size() && i < 4; ++i) {
        for (int row = 0; row < texts.at(i).size() && row < m_standardsTable.RowCount(); ++row)
            m_standardsTable.SetCell(columns[i], row, texts.at(i).at(row));
    }
}

void RunSession::SetupStandardsTable()
{
    const int count = m_data->StdCount();
    // One row per standard plus the heading row: a count of 4 gives 5 rows.
    m_standardsTable.SetRowCount(count + 1);
    // Laying the table again takes the results off screen, so print, export and Save As go off
    // with it.
    ResultsShown = false;
    for (int i = 0; i < count; ++i)
        m_standardsTable.SetCell(0, i + 1, m_data->StandardLabel(i));
    if (m_standardsTable.ColCount() == kStandardsColumnsWithConc) {
        // The concentrations of the curve in use.
        const TStdConcData& concentrations = m_data->GetStandardConcentrations();
        // Stops at the shorter of the standard count and the concentration list.
        for (int i = 0; i < count && size_t(i) < concentrations.size(); ++i)
            m_standardsTable.SetCell(1, i + 1, Calculation::ConcentrationText(concentrations[size_t(i)]));
    }
    WriteStandardsHeadings();
    Q_EMIT ResultsChanged();
}

void RunSession::WriteStandardsHeadings()
{
    m_standardsTable.SetCell(0, 0, TxtStd());
    // Ends as the index of the Mean column (1 without Conc, 2 with it), which equals ColCount
    // minus kFittedColumns for four or five columns.
    int headings = 1;
    if (m_standardsTable.ColCount() == kStandardsColumnsWithConc) {
        m_standardsTable.SetCell(1, 0, TxtConc());
        headings = 2;
    }
    m_standardsTable.SetCell(headings, 0, TxtMean());
    m_standardsTable.SetCell(headings + 1, 0, TxtPctCV());
    m_standardsTable.SetCell(headings + 2, 0, TxtQCResult());
}

void RunSession::SetupResultsGrid()
{
    int columns = 0;
    int rows = 0;
    m_data->ResultGridSize(columns, rows);
    // GetBlockLabelMode() columns are added to the edition's count for the subject labels.
    m_subjectResults.SetColCount(columns + GetBlockLabelMode());
    m_subjectResults.SetRowCount(rows);
    // The headings stay once the results have been cleared.
    const int first = ResultsCleared ? 1 : 0;
    for (int row = first; row < m_subjectResults.RowCount(); ++row) {
        for (int col = (row == 0 ? 0 : first); col < m_subjectResults.ColCount(); ++col)
            m_subjectResults.SetCell(col, row, QString());
    }
    // An edition reporting fewer rows still gets a headings row and one subject row.
    if (m_subjectResults.RowCount() < kMinResultRows)
        m_subjectResults.SetRowCount(kMinResultRows);
    // Captions laid by a format are dropped here, so the headings written next come from the
    // edition.
    m_formatCaptions.clear();
    WriteResultsHeadings();
    Q_EMIT ResultsGridSetUp();
    Q_EMIT ResultsChanged();
}

void RunSession::WriteResultsHeadings()
{
    const int labelColumns = GetBlockLabelMode() >= 1 ? 1 : 0;
    // Without the label column the empty text is at once replaced by the first heading written
    // below.
    m_subjectResults.SetCell(0, 0, labelColumns ? TxtSubjectID() : QString());
    // At most nine headings, stopped by the grid's width; format captions take the place of the
    // edition's headers for as many as there are.
    for (int k = 0; k < kResultHeadings && labelColumns + k < m_subjectResults.ColCount(); ++k)
        m_subjectResults.SetCell(labelColumns + k, 0,
                                 k < m_formatCaptions.size() ? m_formatCaptions.at(k) : m_data->ResultColumnHeader(k));
}

void RunSession::RefreshResultsView()
{
    TBronticaData& edition = *m_data->GetCurrentCriteria();
    const int labelColumns = GetBlockLabelMode() > 0 ? 1 : 0;
    // The marks returned are kept so that ComposeResultFootnote can build the notes again later in
    // another language.
    m_resultMarks = Calculation::FillSubjectResults(edition, m_subjectResults, labelColumns);
    ComposeResultFootnote();
}

void RunSession::ComposeResultFootnote()
{
    ResultFootnote = Calculation::ResultFootnote(m_resultMarks);
    Q_EMIT ResultsChanged();
}

void RunSession::SetSlope(double value)
{
    Slope = value;
    SlopeText = Calculation::FigureText(value, 4);
}

void RunSession::SetIntercept(double value)
{
    Intercept = value;
    InterceptText = Calculation::FigureText(value, 4);
}

void RunSession::SetCorrelation(double value)
{
    Correlation = value;
    CorrelationText = Calculation::CorrelationText(value);
    // Whether the correlation passes is decided by the data set, not here.
    RegressionPassed = m_data->CorrelationOk(value);
    RegressionResult = RegressionPassed ? TxtPass() : TxtFail();
}

bool RunSession::ShouldShowPlateWashingStr()
{
    return Calculation::PlateWashingNoteDue(m_standardsTable, m_data->CurveType());
}

void RunSession::UpdatePlateWashingNote()
{
    PlateWashingNoteShown = ShouldShowPlateWashingStr();
    // When the note is not due its old text stays but is hidden by the flag.
    if (PlateWashingNoteShown)
        WashCriteriaNote = TxtNoteTheMeanODValue();
}

// ---- Clearing ----

void RunSession::ClearResults(bool clearFormat, bool clearData)
{
    PreviousFormatAvailable = false;
    PasteAllowed = true;
    // A block half placed on the toolbar goes with the others.
    EndRandomBlock();
    ResetBlockCounters();
    ResultsCleared = true;
    RunValid = 0;
    if (clearData)
        clearCells(m_standardsTable);
    m_curve.Clear();
    CurveConverts = false;
    clearCells(m_subjectResults);
    // The notes under the results went with them.
    m_resultMarks = {};
    ResultFootnote.clear();
    // Blocks are freed before the plate is cleared or its notes are put back, so no block reads
    // wells in between.
    m_data->FreeAllBlocks();
    if (clearData) {
        SetSampleNamePrefix(TxtID());
        ResetRawDataGrid();
    } else {
        // Each well's own text comes back from its note.
        for (int row = 1; row < m_plateNotes.RowCount(); ++row) {
            for (int col = 1; col < m_plateNotes.ColCount(); ++col) {
                const QString note = m_plateNotes.Cell(col, row);
                if (!note.isEmpty()) {
                    m_plate.SetCell(col, row, note);
                    m_plateNotes.SetCell(col, row, QString());
                }
            }
        }
    }
    // ResetGrids resets the data set before the standards table and results grid are laid out from
    // it.
    ResetGrids(clearFormat, clearData);
    SetupStandardsTable();
    SetupResultsGrid();
    CalculateAllowed = false;
    SetIntercept(0);
    SetSlope(0);
    SetCorrelation(0);
    if (clearData)
        Verdict.clear();
    CalculationTypeEnabled = true;
    DefaultFormatAllowed = true;
    CurveRadiosLocked = false;
    if (clearData)
        WashCriteriaNote.clear();
    // SetupStandardsTable has already turned ResultsShown off, so this marks nothing outdated; it
    // sends PlateChanged and zeroes DataSaved, which the next line sets back.
    NotifyPlateChanged();
    // What was cleared needs no saving (the question came before).
    DataSaved = 1;
    Q_EMIT ResultsChanged();
    Q_EMIT StateChanged();
}

void RunSession::EndRandomBlock()
{
    if (m_format->IsAssigning())
        m_format->CancelRandomBlock();
}

void RunSession::ResetGrids(bool clearFormat, bool clearData)
{
    const int count = m_data->StdCount();
    m_standardConcentrations.SetRowCount(count);
    // The count was read before this reset, and the concentration grid is sized from it.
    m_data->ResetData(clearFormat);
    for (int i = 0; i < count; ++i)
        m_standardConcentrations.SetCell(0, i, m_data->StandardLabel(i));
    if (clearData) {
        // Goes through SetDetails so RunDetailsChanged is sent and DataSaved zeroed when a run
        // number was present.
        RunDetails details = m_details;
        details.RunNumber.clear();
        SetDetails(details);
    }
    const TStdConcData& concentrations = m_data->GetStandardConcentrations();
    for (int i = 0; i < count; ++i) {
        // -1 marks an unknown concentration, shown empty; others get two decimals in the system
        // locale, 12.5 giving "12.50" or "12,50".
        const bool known = size_t(i) < concentrations.size() && concentrations[size_t(i)] != -1.0f;
        m_standardConcentrations.SetCell(
            1, i, known ? SystemLocale::current().toString(double(concentrations[size_t(i)]), 'f', 2) : QString());
    }
    Q_EMIT ResultsChanged();
}

void RunSession::ResetRawDataGrid()
{
    // The loops start at 1, so the headings SetRawGridSize writes stay.
    SetRawGridSize(*this);
    for (int row = 1; row < m_plate.RowCount(); ++row) {
        for (int col = 1; col < m_plate.ColCount(); ++col)
            m_plate.SetCell(col, row, QString());
    }
    clearCells(m_plateNotes);
    NotifyPlateChanged();
}

// ---- Criteria, curve type, standard concentrations ----

void RunSession::SetCriteriaType(std::uint8_t criteriaType)
{
    m_data->SetCriteriaType(criteriaType);
    // The grid is sized for the new edition before it is filled.
    SetupResultsGrid();
    RefreshResultsView();
    Q_EMIT StateChanged();
}

void RunSession::SetCurveType(int curveType)
{
    // Checked before anything changes, so a bad value leaves the data set and the grids as they
    // were.
    if (curveType != 0 && curveType != 1)
        throw EInternalError(QStringLiteral("TForm1.SetCurveType(): Invalid CurveType"));
    m_data->SetEightStandards(curveType == 1);
    ResetGrids(false, false);
    SetupStandardsTable();
    CurveCount = curveType == 0 ? 4 : 2;
    Q_EMIT StateChanged();
}

int RunSession::ReadStandardConcentrations(QString* message)
{
    // A reference: the values read are written straight into the data set.
    TStdConcData& concentrations = m_data->GetStandardConcentrations();
    bool changed = false;
    int refused = -1;
    // Bounded by both the grid's rows and the list's length.
    for (int row = 0; row < m_standardConcentrations.RowCount() && size_t(row) < concentrations.size(); ++row) {
        const QString text = m_standardConcentrations.Cell(1, row);
        // An empty cell ends the reading; later rows keep their old values.
        if (text.isEmpty())
            break;
        double value = 0.0;
        if (!ReadSystemNumber(text, value)) {
            if (message)
                *message = QStringLiteral("'%1' is not a valid floating point value").arg(text);
            refused = row;
            break;
        }
        // Compared after conversion to float, so typing "5" over a stored 5 is no change and sends
        // no PlateChanged.
        changed = changed || concentrations[size_t(row)] != float(value);
        concentrations[size_t(row)] = float(value);
    }
    // The standards' concentrations are part of what a calculation used.
    if (changed)
        NotifyPlateChanged();
    return refused;
}

// ---- Formats ----

bool RunSession::ChooseFormat()
{
    if (!GridHasData()) {
        // The grid's counts include its heading column and row.
        m_data->SetColCount(m_plate.ColCount());
        m_data->SetRowCount(m_plate.RowCount());
    }
    return true;
}

bool RunSession::LoadFormatFile(const QString& fileName, bool fromFile, bool rename)
{
    // The default layout of the edition shown needs more columns than the
    // data have: said as for any format wider than the data, and the
    // format on the plate stays.
    if (!fromFile && GridHasData() && !m_data->HasEnoughCols(m_data->CriteriaType())) {
        ShowError(TxtTheFormatSelectedContainsMore());
        return false;
    }
    DefaultFormatAllowed = false;
    PreviousFormatAvailable = false;
    EndRandomBlock();
    ResetBlockCounters();
    m_data->FreeAllBlocks();
    TBlockLayout layout;
    QStringList columnCaptions;
    QStringList rowCaptions;
    // ApplyLayout fills the layout and both caption lists; a layout of no columns and no rows lays
    // no blocks, but its captions are still applied below.
    m_data->ApplyLayout(fromFile, fileName, layout, columnCaptions, rowCaptions);
    bool laid = false;
    if (layout.Columns > 0 || layout.Rows > 0) {
        // ColCount counts the heading column, so a plate of 13 columns takes layouts up to 12
        // columns wide.
        if (m_plate.ColCount() <= layout.Columns || m_plate.RowCount() < layout.Rows) {
            ShowError(formatTooLargeMessage());
        } else {
            // The label mode becomes 1 when labels are off or the calculation type is 2.
            if (!IsNotCMICalculator() || GetBlockLabelMode() < 1)
                SetBlockLabelMode(1);
            for (auto& block : layout.Subjects) {
                // Each block reads its wells before being named and handed to the data set; the
                // counters advance for renamed or file blocks so later names follow on.
                block->LoadValues(m_plate);
                if (rename)
                    block->SetName(NextSampleName(), false);
                if (rename || fromFile)
                    IncSampleCounter();
                m_data->Samples().Add(std::move(block));
            }
            for (auto& block : layout.Standards) {
                block->LoadValues(m_plate);
                if (rename)
                    block->SetName(NextStandardName(), true);
                if (rename || fromFile)
                    IncStandardCounter();
                m_data->Standards().Add(std::move(block));
            }
            CalculationTypeEnabled = false;
            // Judged after the blocks are in the data set, since the fit needs them.
            CalculateAllowed = CanCalculate();
            laid = true;
        }
    }
    if (IsNotCMICalculator()) {
        // The layout's captions head the results grid.
        const int labelColumns = GetBlockLabelMode() >= 1 ? 1 : 0;
        for (int i = 0; i < columnCaptions.size() && labelColumns + i < m_subjectResults.ColCount(); ++i)
            m_subjectResults.SetCell(labelColumns + i, 0, columnCaptions.at(i));
        // Kept so WriteResultsHeadings can put them back after a language change, until
        // SetupResultsGrid drops them.
        m_formatCaptions = columnCaptions;
        for (int i = 0; i < rowCaptions.size() && i + 1 < m_subjectResults.RowCount(); ++i)
            m_subjectResults.SetCell(0, i + 1, rowCaptions.at(i));
        if (m_data->HasSamples()) {
            for (int row = 1; row < m_plate.RowCount(); ++row)
                m_plate.SetCell(0, row, PlateRowLetter(row));
        }
    }
    // Sent whenever the blocks were freed above, even when the format was too large and nothing
    // was laid.
    NotifyPlateChanged();
    Q_EMIT ResultsChanged();
    Q_EMIT StateChanged();
    return laid;
}

void RunSession::EnableDataActions()
{
    PasteAllowed = false;
    // CanCalculate still refuses while the toolbar, a random block or typing is at work.
    CalculateAllowed = CanCalculate();
    Q_EMIT StateChanged();
}
