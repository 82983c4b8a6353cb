#pragma once

#include "CommandStates.h"
#include "RunDetails.h"
#include "TTextGrid.h"
#include "TWordStyleArray.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class KTCellBlockRect;
class TBronticaCombinedData;

// The run on screen, without a widget: the data set, the texts of the four
// grids the main window shows (plate, standards table, standard
// concentrations, subject results), the run details, the regression figures,
// the verdict and the run's state. The windows show it and call its commands;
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

    const RunDetails& Details() const { return m_details; }
    // Emits RunDetailsChanged when anything differs.
    void SetDetails(const RunDetails& details);

    // The last regression's figures.
    double Correlation = 0;
    double Slope = 0;
    double Intercept = 0;
    // The quality-control verdict as shown below the standards table, and
    // the line above it about the plate washing (both empty without results).
    QString Verdict;
    QString WashCriteriaNote;
    // The program's folder followed by the legacy format file's name.
    QString DefaultFormatPath;

    // ---- The run's state ----
    // The last calculation passed quality control.
    std::uint8_t RunValid = 0;
    // The run on screen needs no saving.
    std::uint8_t DataSaved = 1;
    // Set by the first clearing of the results.
    bool ResultsCleared = false;
    // 4 for the 4-point curve, 2 for the 8-point curve.
    int CurveCount = 4;
    std::uint8_t ManualEntryActive = 0;
    // A calculation's results are on screen (print, exports and saving).
    bool ResultsShown = false;
    // The plate holds data and blocks enough for Calculate.
    bool CalculateAllowed = false;
    // The format of the last calculation can be laid again.
    bool PreviousFormatAvailable = false;

    // Which commands the run allows now: the one place that decides it.
    CommandStates Commands() const;

    // ---- Commands ----
    // Back to no results: the block counters reset, no blocks, the results
    // tables emptied, the standard concentrations laid again; with clearData
    // also the standards table, the subject name prefix, the run number and
    // the verdict.
    void ClearResults(bool clearFormat, bool clearData);
    // The standard concentrations grid from the data set (its labels and
    // concentrations, an empty cell for a concentration of -1); the data
    // set's own results reset; with clearData also the run number emptied.
    void ResetGrids(bool clearFormat, bool clearData);
    void SetCriteriaType(std::uint8_t criteriaType);

    // Tells the windows that the state changed (after a field was set).
    void NotifyStateChanged() { Q_EMIT StateChanged(); }

    // ---- Read by the report ----
    // The font style of the verdict as shown: bold for the quality-control
    // warning, regular for a valid run.
    TFontStyles VerdictStyle = 0;

Q_SIGNALS:
    // The plate's texts or its blocks changed.
    void PlateChanged();
    // The results tables, the regression figures or the verdict changed.
    void ResultsChanged();
    // The run's state (and so the commands it allows) changed.
    void StateChanged();
    void RunDetailsChanged();

private:
    std::unique_ptr<TBronticaCombinedData> m_data;
    std::unique_ptr<KTCellBlockRect> m_selectionBlock;
    TTextGrid m_plate;
    TTextGrid m_plateNotes;
    TTextGrid m_standardsTable;
    TTextGrid m_standardConcentrations;
    TTextGrid m_subjectResults;
    RunDetails m_details;
};
