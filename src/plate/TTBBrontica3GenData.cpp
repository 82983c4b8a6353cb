/*
 * Implements the rules shared by the third-generation tube editions on top of the ln-ln regression
 * data: standard labels, the Standard 1 threshold check, which standards count as low, the report
 * title, result columns and margin. Subclasses supply Interpret, which CalculateResults hands to
 * CalculateTubeResults as the source of each result text.
 */
#include "TTBBrontica3GenData.h"

#include "CatalogueGetters.h"

namespace {
// Millimetres.
constexpr int kReportLeftMargin = 30;
// Only the two lowest standards are checked replicate by replicate; the
// three-lowest rule is kept for editions that switch this off.
constexpr bool kTwoLowestStandards = true;
}

TTBBrontica3GenData::TTBBrontica3GenData()
{
    m_labelDrawFormat = 0;
    m_valueDrawFormat = 4;
}

QString TTBBrontica3GenData::StandardLabel(int i)
{
    // Zero-based i: i = 0 gives "S1".
    return QStringLiteral("S") + QString::number(i + 1);
}

bool TTBBrontica3GenData::StandardQcOk(int blockIndex, int i, const KTCells& standards, double mean, double sd)
{
    return StandardCheck(blockIndex, i, standards, mean, sd, kStandardOneThreshold);
}

bool TTBBrontica3GenData::IsLowStandard(int i, int count)
{
    if (!kTwoLowestStandards)
        return IsLowStandard3(i, count);
    // The highest indices are the low standards: with count 4, indices 2 and 3 are low.
    return i >= count - 2;
}

QString TTBBrontica3GenData::ReportTitle()
{
    return TxtTarsivelTBOrrinVialonResults262();
}

bool TTBBrontica3GenData::IsResultColumn(int i)
{
    return i == 0 || i == 3 || i == 5;
}

int TTBBrontica3GenData::ReportLeftMargin()
{
    return kReportLeftMargin;
}

void TTBBrontica3GenData::ResetData(bool keepConcentrations)
{
    if (!keepConcentrations)
        ReloadConcentrations();
}

void TTBBrontica3GenData::CalculateResults(const TLinearRegression& regression, KTCells& samples, int tubes,
                                           int keyTube)
{
    CalculateTubeResults(regression, samples, tubes, keyTube, false,
                         [this](const TSubjectValues& subject) { return Interpret(subject); });
}
