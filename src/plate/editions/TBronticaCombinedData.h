#pragma once

#include "TBronticaDataList.h"
#include "TTBBronticaLnLnRegData.h"

#include <array>

// The data set of a run: the raw OD matrix and every block of the plate, and
// one edition object per criteria type in use, which it stands for. It owns
// every block; the editions' block lists only refer to them. Before a fit each
// edition is handed all standards and its own subjects; most operations go to
// the edition of the current criteria type.
class TBronticaCombinedData : public TTBBronticaLnLnRegData
{
public:
    // The editions' criteria types, in list order.
    static constexpr std::array<int, 3> kEditionTypes = {0, 1, 2};
    // The current criteria type after construction.
    static constexpr std::uint8_t kInitialCriteriaType = 2;

    ~TBronticaCombinedData() override;

    // ---- To the current edition ----
    QString StandardLabel(int i) override;
    QString ReportTitle() override;
    int DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y) override;
    bool IsResultColumn(int i) override;
    int ReportLeftMargin() override;
    TStdConcData& GetStandardConcentrations() override;
    int StdCount() override;
    void ResultGridSize(int& columns, int& rows) override;
    QString ResultColumnHeader(int i) override;
    void ApplyLayout(bool fromFile, const QString& fileName, TBlockLayout& layout, QStringList& columnCaptions,
                     QStringList& rowCaptions) override;
    bool HasNegativeRawValue() override;
    // The combined set never fits a curve of its own; these reach the
    // current edition with its own subjects.
    bool StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd) override;
    bool IsLowStandard(int i, int count) override;
    void CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples) override;

    // ---- Own part, then the current edition ----
    void SetColCount(int count) override;
    void SetRowCount(int count) override;

    // ---- Own part, then every edition ----
    void SetEightStandards(bool eightStandards) override;
    void ResetData(bool keepConcentrations) override;
    // The combined set reads the plate text; when it succeeds every edition
    // takes the same raw matrix and extents (as reading the text again would
    // give it). True when the text was read.
    bool LoadFromClipboardText(const QString& text) override;
    bool LoadFromStringGridData(const TStringGridData& gridData) override;

    // ---- Every edition (lists emptied, nothing freed), then own part ----
    void FreeAllBlocks() override;
    void ClearStandards() override;
    void ClearSamples() override;
    void ClearRawData() override;

    // ---- Own behaviour ----
    // GetCriteria of the current criteria type.
    TBronticaData* GetCurrentCriteria() override;
    // No check at this level: always True, the flags untouched.
    bool ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed, bool& standardAllowed) override;
    bool DefaultEightStandards() override;
    // Distributes the blocks; then, with the settings' CriteriaFixed set,
    // only the edition of FixedCriteriaType fits, otherwise every edition in
    // list order (the result, series and regression are the last one's).
    // The regression and the series are reset before each edition's fit.
    bool FitStandardCurve(TPointSeries& series, TLinearRegression& regression, TStringGridData& table) override;
    // The three-tube edition's letters "A", "B", ...
    QString InputColumnHeader(int i) override;
    // A calculation gives results to the subjects of the criteria type: with
    // the settings' CriteriaFixed set only to those of FixedCriteriaType.
    static bool CalculatesCriteria(int criteriaType);
    // The subjects of the plate that a calculation leaves without results
    // (their criteria type is not calculated).
    int UncalculatedSubjectCount() const;

    using TBronticaData::HasEnoughCols;
    using TBronticaData::HasSamples;
    // The edition of the criteria type has subjects (after a distribution).
    bool HasSamples(int criteriaType);
    bool HasEnoughCols(int criteriaType);

    // The first edition of the criteria type. Throws EInternalError
    // "GetCriteria(): Could not find criteria type: " + the type.
    TBronticaData* GetCriteria(int criteriaType) const;
    // Every edition's lists := all standards and the subjects of its own
    // criteria type, in order.
    void DistributeBlocksByCriteria();
    const TBronticaDataList& Editions() const { return m_editions; }
    // The most subjects the default layout of any edition numbers on the
    // whole plate (DefaultLayoutSubjectCount): the largest number a subject
    // gets from Default Format, whichever edition it lays.
    int MostDefaultLayoutSubjects();

protected:
    friend class TBronticaData;
    TBronticaCombinedData();
    void Initialise() override;

private:
    TBronticaData* FindCriteria(int criteriaType) const;
    // Every edition's raw matrix, extents and OK flag := the combined set's.
    void HandRawDataToEditions();
    // Runs the function on every edition in list order.
    template <class Function>
    void forEachEdition(Function function)
    {
        for (int i = 0; i < m_editions.Count(); ++i)
            function(*m_editions.GetItem(i));
    }
    TBronticaDataList m_editions;
};
