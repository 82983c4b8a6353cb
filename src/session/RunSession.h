#pragma once

#include "Calculation.h"
#include "CommandStates.h"
#include "CurvePoints.h"
#include "RunDetails.h"
#include "TTextGrid.h"
#include "TWordStyleArray.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class FormatEditing;
class KTCellBlockRect;
class TBronticaCombinedData;

// The run on screen, without a widget: the data set, the texts of the four
// grids the main window shows (plate, standards table, standard
// concentrations, subject results), the run details, the standard curve's
// points, the regression figures, the verdict and its notes, and the run's
// state. The windows show it and call its commands;
// the report, the exports and the batch read it.
//
// The grids' first sizes are those the window shows before any calculation:
// plate 13 x 9 with its heading column and row, standards table 5 x 5,
// standard concentrations 2 x 4, subject results 5 x 2.
class RunSession : public QObject
{
    Q_OBJECT

public:
    RunSession();
    ~RunSession() override;
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    // ---- What the run holds ----
    TBronticaCombinedData& Data() { return *m_data; }
    // Plate cell (c, r), c and r from 1, is the OD text of plate column c,
    // row r; column 0 and row 0 are headings.
    TTextGrid& PlateGrid() { return m_plate; }
    // The note attached to a plate cell (the well's text shown in grey below
    // its block label); same cells as the plate.
    TTextGrid& PlateNotes() { return m_plateNotes; }
    TTextGrid& StandardsTable() { return m_standardsTable; }
    // Column 0 the standard's label, column 1 its concentration.
    TTextGrid& StandardConcentrations() { return m_standardConcentrations; }
    TTextGrid& SubjectResults() { return m_subjectResults; }
    // The wells the mouse has selected.
    KTCellBlockRect& SelectionBlock() { return *m_selectionBlock; }
    // Drawing the format by hand with the manual format toolbar.
    FormatEditing& Format() { return *m_format; }

    const RunDetails& Details() const { return m_details; }
    // Emits RunDetailsChanged when anything differs.
    void SetDetails(const RunDetails& details);

    // The standard curve's points of the last calculation.
    const CurvePoints& Curve() const { return m_curve; }

    // The last regression's figures (not a number where the regression has
    // none) and their texts: 4 decimals, the correlation with 2, "N/A" for a
    // figure that is not a number; RegressionResult is "PASS" when the
    // correlation is accepted (RegressionPassed), else "FAIL".
    double Correlation = 0;
    double Slope = 0;
    double Intercept = 0;
    QString SlopeText;
    QString InterceptText;
    QString CorrelationText;
    QString RegressionResult;
    bool RegressionPassed = false;
    // The last calculation's line converts ODs to concentrations (the chart
    // draws it only then).
    bool CurveConverts = false;
    // The quality-control verdict as shown below the standards table
    // (VerdictPassed: the valid run's text), and the line above it about the
    // plate washing, shown while PlateWashingNoteShown (both texts empty
    // without results).
    QString Verdict;
    bool VerdictPassed = false;
    QString WashCriteriaNote;
    bool PlateWashingNoteShown = false;
    // The notes under the subject results ("*", "#" and the over-range
    // mark); empty when none is due.
    QString ResultFootnote;
    // The program's folder followed by the legacy format file's name.
    QString DefaultFormatPath;
    // The item of the single-plate calculation-type selector: 4, the 3rd
    // generation 2 tube method; 2 would be the CMI Calculator, which this
    // program never offers.
    int CalculationType = 4;

    // ---- The run's state ----
    // The last calculation passed quality control.
    std::uint8_t RunValid = 0;
    // The run on screen needs no saving: set by clearing, loading and
    // saving a run, cleared by every change of the plate
    // (NotifyPlateChanged) and so by a calculation's.
    std::uint8_t DataSaved = 1;
    // Set by the first clearing of the results.
    bool ResultsCleared = false;
    // 4 for the 4-point curve, 2 for the 8-point curve.
    int CurveCount = 4;
    std::uint8_t ManualEntryActive = 0;
    // A calculation's results are on screen (print, exports and saving).
    bool ResultsShown = false;
    // The format or the data changed after the results shown were
    // calculated: they stay on screen, and may be saved with the run, but
    // nothing is printed or exported from them until Calc Curve runs again.
    // Set only by NotifyPlateChanged; cleared by a calculation.
    bool ResultsOutdated = false;
    // The plate holds data and blocks enough for Calculate.
    bool CalculateAllowed = false;
    // The format of the last calculation can be laid again.
    bool PreviousFormatAvailable = false;
    // Paste and Default Format may be used (Default Format only while the
    // plate's data have the columns the default layout needs, see Commands).
    bool PasteAllowed = true;
    bool DefaultFormatAllowed = true;
    // Clear Results may be used (after a calculation).
    bool ClearResultsAllowed = false;
    // Set on a page change: only the radio of the curve in use stays
    // enabled; cleared by clearing the results.
    bool CurveRadiosLocked = false;
    bool CalculationTypeEnabled = true;
    // The manual format toolbar is shown, or is placing a block well by well:
    // no calculation meanwhile.
    bool FormatToolbarShown = false;
    bool AssigningRandomBlock = false;

    // Which commands the run allows now: the one place that decides it.
    CommandStates Commands() const;

    // Whether Calc Curve may be enabled: the data set can fit a curve, the
    // plate holds a value, and neither the format toolbar nor manual data
    // entry is at work.
    bool CanCalculate();
    // The highest plate column holding a non-blank text; -1 when none.
    int LastDataCol() const;
    bool GridHasData() const { return LastDataCol() != -1; }
    // The data set is of the two-tube or the three-tube edition class (the
    // report's results table asks).
    bool IsThirdGenerationData() const;
    bool IsTwoTubeData() const;
    bool IsNotCMICalculator() const { return CalculationType != 2; }

    // ---- Commands ----
    // Calc Curve from the blocks handed to the editions to the verdict: the
    // standards table, the curve's points, the subject results with their
    // marks and notes, the regression figures, the plate washing note. The
    // results commands are enabled only when it ran to its end; when the fit
    // raises, what it had shown is cleared and the exception goes on.
    void CalcCurve();
    // The texts of the results in the language now loaded, after a change of
    // language: results calculated on the plate as it is are calculated
    // again from the same blocks, as Calc Curve would, so that only the words
    // change (the numbers, the plate, DataSaved and the commands stay as they
    // were). Texts of a calculation the plate no longer has (results
    // outdated, or kept by Clear Results) cannot be made again in another
    // language: they go, the run's state staying as it was, so that nothing
    // shown mixes two languages and nothing outdated becomes current. The
    // tables' headings follow the language in any case.
    void RelocaliseResults();
    // Back to no results: a block half placed with the toolbar ended as its
    // Cancel ends it, the block counters reset, no blocks, the results
    // tables emptied, the standard concentrations laid again, the regression
    // figures 0; with clearData also the standards table, the plate, the
    // subject name prefix, the run number and the verdict, without it the
    // plate notes go back into their wells. The run then needs no saving.
    void ClearResults(bool clearFormat, bool clearData);
    // The standard concentrations grid from the data set (its labels and
    // concentrations, an empty cell for a concentration of -1); the data
    // set's own results reset; with clearData also the run number emptied.
    void ResetGrids(bool clearFormat, bool clearData);
    // The plate grid empty at 13 x 9: row labels from the data set, column
    // numbers 1 to 12, no notes.
    void ResetRawDataGrid();
    // The standards table's labels and headings, the concentrations of the
    // curve in use in its "Conc" column; the results commands off.
    void SetupStandardsTable();
    // The subject results grid's extents and headings for the edition shown.
    void SetupResultsGrid();
    // The subject results of the edition shown, with the "#", "¶" and "*"
    // marks and the notes they call for.
    void RefreshResultsView();
    // The notes of the marks the results were last shown with, put together
    // again in the current language.
    void ComposeResultFootnote();
    void SetSlope(double value);
    void SetIntercept(double value);
    void SetCorrelation(double value);
    // The plate washing note is due when the zero standard's mean OD in the
    // standards table exceeds 0.150.
    bool ShouldShowPlateWashingStr();
    void UpdatePlateWashingNote();
    // The data set shows the edition of the criteria type; the subject
    // results follow.
    void SetCriteriaType(std::uint8_t criteriaType);
    // 0 the 4-point curve, 1 the 8-point curve; raises for another value
    // before anything changes.
    void SetCurveType(int curveType);
    // The standard concentrations from their grid into the data set, row by
    // row up to the first empty cell. Returns -1, or the row whose text is
    // not a number (message says why; the rows before it are taken).
    int ReadStandardConcentrations(QString* message);
    // Before a format is laid: the data set takes the plate grid's extents
    // while the plate holds no value. Always true.
    bool ChooseFormat();
    // Lays the format (fromFile: the layout file; otherwise the default
    // layout) on the plate in place of the one there (a block half placed
    // with the toolbar ended first), its blocks reading their wells; with rename the
    // blocks get new names. A format larger than the plate says so and lays
    // nothing; a default layout that needs more columns than the plate's
    // data have says so and changes nothing. True when blocks were laid.
    bool LoadFormatFile(const QString& fileName, bool fromFile, bool rename);
    // Data arrived on the plate: Paste off, Calc Curve as CanCalculate says.
    void EnableDataActions();

    // ---- Run files (RunSessionFiles.cpp) ----
    // Each reads the whole file and checks it before the run changes: a file
    // that cannot be loaded leaves the run exactly as it was and raises
    // BronticaError "Cannot load "<file>": <reason>". Saving writes the file
    // in one step: a failure raises BronticaError naming the file and leaves
    // an existing file of that name as it was.
    //
    // Loading either file ends typing (EndManualEntry) once the file was
    // accepted. Saving either file while typing first takes the typed
    // values as Complete does (CompleteManualEntry): values Complete
    // refuses refuse the save with its EPlateDataRefused, nothing written.
    //
    // A data file becomes the run: results, format and data cleared, the
    // curve type, blocks, plate and run details of the file; the run counts
    // as saved. Run details holding characters no file name may hold are
    // cleaned and that is said once (ShowError); the load goes on. The
    // subject name prefix stays the one the clearing sets.
    void LoadDataFile(const QString& fileName);
    // The run (run details, curve type, blocks, every well) as a data file;
    // the run then counts as saved. A failure leaves DataSaved as it was.
    void SaveDataFile(const QString& fileName);
    // Lays a format file on the plate: the results and the format cleared,
    // the data kept, the blocks of the file (freshly named) read their
    // wells. While typing, the typed values are taken first (as
    // ApplyManualFormat takes them); values it refuses refuse the load with
    // its EPlateDataRefused before anything changes, typing still on. A
    // format that uses a column beyond the last one with data is said
    // (ShowError) and changes nothing; false then.
    bool LoadFormat(const QString& fileName);
    // The plate's format (and the texts of the wells in no block).
    void SaveFormat(const QString& fileName);
    // The single-plate window's layout files are not read: always raises
    // "LoadOldFileFormat(): Cannot load old file formats.".
    static void LoadOldFileFormat(const QString& fileName);

    // Tells the windows that the state changed (after a field was set).
    void NotifyStateChanged() { Q_EMIT StateChanged(); }
    // The plate's texts, its blocks or what they hold changed: the one way
    // PlateChanged is sent, so that results calculated before the change
    // are marked outdated (ResultsOutdated) and the run unsaved (DataSaved)
    // whatever changed the run.
    void NotifyPlateChanged();

    // ---- Plate data entry (the commands are in PlateEntry.h) ----
    // Typing a plate may start: off once a plate was pasted or dropped.
    bool ManualDataEntryAllowed = true;
    // The wells as they were when typing started (cells as on the plate grid).
    TTextGrid RawGridCopy;
    // Whether the run needed saving when typing started: typing that ends
    // with those wells unchanged leaves it so.
    std::uint8_t DataSavedBeforeTyping = 1;

    // The font style of the verdict as shown: bold for the quality-control
    // warning, regular for a valid run or no verdict.
    TFontStyles VerdictStyle() const
    {
        return VerdictPassed || Verdict.isEmpty() ? TFontStyles(0) : TFontStyles(fsBold);
    }

Q_SIGNALS:
    // The plate's texts or its blocks changed. Sent only through
    // NotifyPlateChanged.
    void PlateChanged(QPrivateSignal);
    // The results tables, the regression figures or the verdict changed.
    void ResultsChanged();
    // The subject results grid was laid out anew (its columns and headings).
    void ResultsGridSetUp();
    // The run's state (and so the commands it allows) changed.
    void StateChanged();
    void RunDetailsChanged();

private:
    // A random block half placed with the format toolbar is taken off as
    // the toolbar's Cancel takes it off.
    void EndRandomBlock();
    // Steps of CalcCurve.
    void FitCurve();
    // FitCurve; when it raises, what it had shown is cleared and the
    // exception goes on.
    void FitCurveOrDiscard();
    void DiscardResults();
    // The texts a calculation wrote go: the standards' figures, the curve,
    // the subjects' results and their notes, the regression figures and the
    // verdict; the tables' extents and headings and the subjects' names stay.
    void ClearCalculatedTexts();
    // The headings of the standards table and of the subject results (with
    // the captions the format laid over them) in the language now loaded.
    void WriteStandardsHeadings();
    void WriteResultsHeadings();
    // The columns the fit fills: the label column and the last three.
    QList<QStringList> StandardsTexts() const;
    void WriteStandardsTexts(const QList<QStringList>& texts);
    // The concentration texts of the standards table's "Conc" column.
    QString ConcentrationText(float concentration) const;

    std::unique_ptr<TBronticaCombinedData> m_data;
    CurvePoints m_curve;
    Calculation::ResultMarks m_resultMarks;
    // The captions the last format laid over the subject results' headings
    // (until the grid is set up again).
    QStringList m_formatCaptions;
    std::unique_ptr<KTCellBlockRect> m_selectionBlock;
    TTextGrid m_plate;
    TTextGrid m_plateNotes;
    TTextGrid m_standardsTable;
    TTextGrid m_standardConcentrations;
    TTextGrid m_subjectResults;
    RunDetails m_details;
    std::unique_ptr<FormatEditing> m_format;
};
