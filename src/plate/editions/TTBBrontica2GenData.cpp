/*
 * Holds the settings and result steps shared by the four-tube editions. The constructor fixes the
 * layout width and the draw formats, and CalculateSubjectResults hands each subject to the derived
 * class's Interpret through a lambda.
 */
#include "TTBBrontica2GenData.h"

namespace {
// Millimetres.
constexpr int kReportLeftMargin = 30;
// Plate columns the default layout needs.
constexpr int kLayoutColumns = 7;
// Result rows shown when there is no subject.
constexpr int kEmptyResultRows = 8;
}

TTBBrontica2GenData::TTBBrontica2GenData()
{
    m_minimumColumns = kLayoutColumns;
    m_labelDrawFormat = 0;
    m_valueDrawFormat = 4;
}

bool TTBBrontica2GenData::StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd)
{
    return StandardCheck(blockIndex, i, standards, mean, sd, kStandardOneThreshold);
}

bool TTBBrontica2GenData::IsLowStandard(int i, int count)
{
    // With 5 standards, indices 3 and 4 are the low ones.
    return i >= count - 2;
}

void TTBBrontica2GenData::CalculateSubjectResults(const TLinearRegression& regression, KTCells& samples)
{
    CalculateTubeResults(regression, samples, TubeCount, MitogenTube, true,
                         [this](const TSubjectValues& subject) { return Interpret(subject); });
}

bool TTBBrontica2GenData::IsResultColumn(int i)
{
    return i == 0 || i == 4 || i == 7;
}

int TTBBrontica2GenData::ReportLeftMargin()
{
    return kReportLeftMargin;
}

void TTBBrontica2GenData::ResetData(bool keepConcentrations)
{
    // With keepConcentrations set, nothing is reset here.
    if (!keepConcentrations)
        ReloadConcentrations();
}

void TTBBrontica2GenData::ResultGridSize(int& columns, int& rows)
{
    columns = kResultColumns;
    // Three subjects give 4 rows, one of them for the heading.
    rows = m_samples.IsEmpty() ? kEmptyResultRows : m_samples.Count() + 1;
}
