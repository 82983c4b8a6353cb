/*
 * Combines the criteria editions into one data set. It builds one edition per type in
 * kEditionTypes and ties each edition's block lists to its own. It then either forwards a call to
 * the edition of the current criteria type or runs the call on every edition in list order. Raw
 * plate text is read once here and then shared with the editions. DistributeBlocksByCriteria sorts
 * the blocks into the editions' lists before any curve is fitted. The settings' CriteriaFixed and
 * FixedCriteriaType decide whether one edition or all of them fit and calculate.
 */
#include "TBronticaCombinedData.h"

#include "TBronticaConfigManager.h"
#include "TBronticaDataFactory.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"

#include <algorithm>

namespace {
// The edition whose input headings the plate grid shows.
constexpr int kThreeTubeCriteria = 1;
// The search for the smallest column count of the editions starts here.
constexpr int kMaxMinimumColumns = 100;

// The result columns of the standards table (mean, CV, QC result) emptied;
// the labels in column 0 and the heading row stay.
void clearStandardResults(TStringGridData& table)
{
    // Only columns 1 to 3 are touched, and only as far as the table reaches, so a narrower or
    // shorter table is left as it is rather than grown.
    for (int column = 1; column < table.size() && column <= 3; ++column) {
        for (int row = 1; row < table[column].size(); ++row)
            table[column][row].clear();
    }
}
}

TBronticaCombinedData::TBronticaCombinedData()
{
    for (const int type : kEditionTypes) {
        std::unique_ptr<TBronticaData> edition = TBronticaDataFactory::GetInstance(type);
        // Each edition's standard and subject lists are tied to this set's lists, which own the
        // blocks; the editions only refer to them.
        edition->ReferToBlocksOf(*this);
        m_editions.Add(std::move(edition));
    }
    m_criteriaType = kInitialCriteriaType;
}

TBronticaCombinedData::~TBronticaCombinedData() = default;

void TBronticaCombinedData::Initialise()
{
    // The base part is initialised first; the edition minimum is then taken from the editions the
    // constructor already made.
    TTBBronticaLnLnRegData::Initialise();
    // Starting at 100 caps the result: if every edition asks for more than 100 columns, 100 is
    // kept. Example: editions asking for 4, 6 and 3 give 3.
    int minimum = kMaxMinimumColumns;
    forEachEdition([&minimum](TBronticaData& edition) { minimum = std::min(minimum, edition.MinimumColumns()); });
    m_minimumColumns = minimum;
    m_labelDrawFormat = 0;
    m_valueDrawFormat = 4;
}

QString TBronticaCombinedData::StandardLabel(int i)
{
    return GetCurrentCriteria()->StandardLabel(i);
}

QString TBronticaCombinedData::ReportTitle()
{
    return GetCurrentCriteria()->ReportTitle();
}

int TBronticaCombinedData::DrawInterpretationGuide(BronticaCanvas& canvas, int x, int y)
{
    return GetCurrentCriteria()->DrawInterpretationGuide(canvas, x, y);
}

bool TBronticaCombinedData::IsResultColumn(int i)
{
    return GetCurrentCriteria()->IsResultColumn(i);
}

int TBronticaCombinedData::ReportLeftMargin()
{
    return GetCurrentCriteria()->ReportLeftMargin();
}

TStdConcData& TBronticaCombinedData::GetStandardConcentrations()
{
    return GetCurrentCriteria()->GetStandardConcentrations();
}

int TBronticaCombinedData::StdCount()
{
    return GetCurrentCriteria()->StdCount();
}

void TBronticaCombinedData::ResultGridSize(int& columns, int& rows)
{
    GetCurrentCriteria()->ResultGridSize(columns, rows);
}

QString TBronticaCombinedData::ResultColumnHeader(int i)
{
    return GetCurrentCriteria()->ResultColumnHeader(i);
}

void TBronticaCombinedData::ApplyLayout(bool fromFile, const QString& fileName, TBlockLayout& layout,
                                        QStringList& columnCaptions, QStringList& rowCaptions)
{
    GetCurrentCriteria()->ApplyLayout(fromFile, fileName, layout, columnCaptions, rowCaptions);
}

bool TBronticaCombinedData::HasNegativeRawValue()
{
    return GetCurrentCriteria()->HasNegativeRawValue();
}

bool TBronticaCombinedData::StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd)
{
    return GetCurrentCriteria()->StandardQcOk(blockIndex, i, standards, mean, sd);
}

bool TBronticaCombinedData::IsLowStandard(int i, int count)
{
    return GetCurrentCriteria()->IsLowStandard(i, count);
}

// The samples argument is ignored; the current edition calculates on its own subject list, which
// DistributeBlocksByCriteria filled with the subjects of its type only.
void TBronticaCombinedData::CalculateSubjectResults(const TLinearRegression& regression, KTCells&)
{
    TBronticaData* edition = GetCurrentCriteria();
    edition->CalculateSubjectResults(regression, edition->Samples());
}

// Only the current edition gets the new extent here; the other editions receive the extents when
// raw data is handed to them after a successful load.
void TBronticaCombinedData::SetColCount(int count)
{
    TTBBronticaLnLnRegData::SetColCount(count);
    GetCurrentCriteria()->SetColCount(count);
}

void TBronticaCombinedData::SetRowCount(int count)
{
    TTBBronticaLnLnRegData::SetRowCount(count);
    GetCurrentCriteria()->SetRowCount(count);
}

void TBronticaCombinedData::SetEightStandards(bool eightStandards)
{
    TTBBronticaLnLnRegData::SetEightStandards(eightStandards);
    forEachEdition([eightStandards](TBronticaData& edition) { edition.SetEightStandards(eightStandards); });
}

void TBronticaCombinedData::ResetData(bool keepConcentrations)
{
    // Unless they are kept, the concentrations are reloaded at this level first; then every
    // edition resets with the same flag.
    if (!keepConcentrations)
        ReloadConcentrations();
    forEachEdition([keepConcentrations](TBronticaData& edition) { edition.ResetData(keepConcentrations); });
}

bool TBronticaCombinedData::LoadFromClipboardText(const QString& text)
{
    const bool loaded = TTBBronticaLnLnRegData::LoadFromClipboardText(text);
    // When the base read fails, the editions are not touched and keep their previous raw matrix.
    if (loaded)
        HandRawDataToEditions();
    return loaded;
}

bool TBronticaCombinedData::LoadFromStringGridData(const TStringGridData& gridData)
{
    const bool loaded = TTBBronticaLnLnRegData::LoadFromStringGridData(gridData);
    if (loaded)
        HandRawDataToEditions();
    return loaded;
}

void TBronticaCombinedData::FreeAllBlocks()
{
    // The editions' lists drop their references before this set frees the blocks they point to, so
    // no edition list is left holding a freed block.
    forEachEdition([](TBronticaData& edition) { edition.FreeAllBlocks(); });
    TTBBronticaLnLnRegData::FreeAllBlocks();
}

void TBronticaCombinedData::ClearStandards()
{
    forEachEdition([](TBronticaData& edition) { edition.ClearStandards(); });
    TTBBronticaLnLnRegData::ClearStandards();
}

void TBronticaCombinedData::ClearSamples()
{
    forEachEdition([](TBronticaData& edition) { edition.ClearSamples(); });
    TTBBronticaLnLnRegData::ClearSamples();
}

void TBronticaCombinedData::ClearRawData()
{
    forEachEdition([](TBronticaData& edition) { edition.ClearRawData(); });
    TTBBronticaLnLnRegData::ClearRawData();
}

TBronticaData* TBronticaCombinedData::GetCurrentCriteria()
{
    return GetCriteria(m_criteriaType);
}

bool TBronticaCombinedData::ValidateBlockSelection(KTCellBlockBase&, bool&, bool&)
{
    return true;
}

bool TBronticaCombinedData::DefaultEightStandards()
{
    return false;
}

bool TBronticaCombinedData::FitStandardCurve(TPointSeries& series, TLinearRegression& regression,
                                             TStringGridData& table)
{
    clearStandardResults(table);
    // Distribution comes first, so each edition fits with all current standards and only its own
    // subjects.
    DistributeBlocksByCriteria();
    const TBronticaConfigManager& settings = *GetConfigManager();
    // With a fixed criteria, the regression and series are reset once and only that edition fits;
    // the other editions are not fitted at all.
    if (settings.CriteriaFixed != 0) {
        regression.Reset();
        series.Clear();
        return GetCriteria(settings.FixedCriteriaType)->FitStandardCurve(series, regression, table);
    }
    bool result = false;
    // All editions write into the same table, series and regression. Each fit overwrites the table
    // rows it fills, so where rows overlap the table ends with the last edition's values.
    forEachEdition([&](TBronticaData& edition) {
        regression.Reset();
        series.Clear();
        result = edition.FitStandardCurve(series, regression, table);
    });
    return result;
}

bool TBronticaCombinedData::CalculatesCriteria(int criteriaType)
{
    const TBronticaConfigManager& settings = *GetConfigManager();
    // Example: with CriteriaFixed 0 every type gives true; with it set and FixedCriteriaType 1,
    // only type 1 does.
    return settings.CriteriaFixed == 0 || criteriaType == settings.FixedCriteriaType;
}

int TBronticaCombinedData::UncalculatedSubjectCount() const
{
    int count = 0;
    // Counts over this set's own subject list, so no distribution is needed first; with
    // CriteriaFixed 0 the count is always 0.
    for (const KTCellBlockBase* block : m_samples) {
        if (!CalculatesCriteria(block->CriteriaType))
            ++count;
    }
    return count;
}

QString TBronticaCombinedData::InputColumnHeader(int i)
{
    return GetCriteria(kThreeTubeCriteria)->InputColumnHeader(i);
}

bool TBronticaCombinedData::HasSamples(int criteriaType)
{
    return GetCriteria(criteriaType)->HasSamples();
}

int TBronticaCombinedData::MostDefaultLayoutSubjects()
{
    int most = 0;
    forEachEdition([&most](TBronticaData& edition) { most = std::max(most, edition.DefaultLayoutSubjectCount()); });
    return most;
}

bool TBronticaCombinedData::HasEnoughCols(int criteriaType)
{
    return GetCriteria(criteriaType)->HasEnoughCols();
}

TBronticaData* TBronticaCombinedData::GetCriteria(int criteriaType) const
{
    // Unlike FindCriteria, this never returns null, so the forwarding methods can dereference the
    // result directly.
    if (TBronticaData* edition = FindCriteria(criteriaType))
        return edition;
    throw EInternalError(QStringLiteral("GetCriteria(): Could not find criteria type: ")
                         + QString::number(criteriaType));
}

void TBronticaCombinedData::DistributeBlocksByCriteria()
{
    // Each edition is refilled from scratch: Clear(false) empties its lists without freeing, since
    // the blocks belong to this set.
    forEachEdition([this](TBronticaData& edition) {
        edition.Standards().Clear(false);
        for (KTCellBlockBase* block : m_standards)
            edition.Standards().Add(block);
        edition.Samples().Clear(false);
        // Example: subjects of types 2, 0, 2 give the type-2 edition the first and third in that
        // order, the type-0 edition the second, and the type-1 edition none.
        for (KTCellBlockBase* block : m_samples) {
            if (block->CriteriaType == edition.CriteriaType())
                edition.Samples().Add(block);
        }
    });
}

void TBronticaCombinedData::HandRawDataToEditions()
{
    forEachEdition([this](TBronticaData& edition) {
        // CopyRawDataFrom shares this set's matrix rather than copying it; an edition that writes
        // later gets its own copy through WritableRawData.
        edition.CopyRawDataFrom(*this);
        edition.SetColCount(m_colCount);
        edition.SetRowCount(m_rowCount);
    });
}

TBronticaData* TBronticaCombinedData::FindCriteria(int criteriaType) const
{
    // Linear search in list order; it returns null when nothing matches, which GetCriteria turns
    // into an exception.
    for (int i = 0; i < m_editions.Count(); ++i) {
        TBronticaData* edition = m_editions.GetItem(i);
        if (edition->CriteriaType() == criteriaType)
            return edition;
    }
    return nullptr;
}
