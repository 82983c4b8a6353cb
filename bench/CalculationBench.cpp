// The calculation of a full plate, as Calc Curve runs it on the combined data
// set of the four-tube window: the pasted text parsed, the default layout of
// 22 subjects laid, the wells read from the plate grid, the curve fitted and
// every subject converted and interpreted.

#include "BlockCounters.h"
#include "MemoryRegistryStore.h"
#include "SystemLocale.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TLinearRegression.h"
#include "TPointSeries.h"
#include "TTextGrid.h"
#include "TTranslationFrm.h"


#include <benchmark/benchmark.h>

#include <cmath>

namespace {

class NoSeries : public TPointSeries
{
public:
    void Clear() override {}
    void AddXY(double, double, const QString&, TColor) override {}
};

// A reader's export: the standards of a curve of slope 0.9 in the top halves
// of columns 6 and 7, subjects from 0.04 to 3.5 OD elsewhere.
QString plateText()
{
    const double standards[4] = {2.481, 0.712, 0.204, 0.052};
    QString text;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 12; ++c) {
            double od = 0.04 + std::fmod(0.3719 * (r * 12 + c), 3.46);
            if ((c == 5 || c == 6) && r < 4)
                od = standards[r] + (c == 6 ? 0.004 : 0.0);
            text += QString::number(od, 'f', 4);
            text += c < 11 ? QStringLiteral("\t") : QStringLiteral("\r\n");
        }
    }
    return text;
}

// Calc Curve on the plate; with readTexts every subject's result texts are
// also read once, as the results table reads them (a result is kept as a
// number until its text is read).
void calculateFullPlate(benchmark::State& state, bool readTexts)
{
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
    GetConfigManager()->CriteriaFixed = 1;
    GetConfigManager()->FixedCriteriaType = 2;
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    auto data = TBronticaData::Create<TBronticaCombinedData>();
    const QString text = plateText();
    TTextGrid grid;
    NoSeries series;
    TLinearRegression regression;
    TStringGridData table;
    bool valid = false;
    for (auto _ : state) {
        data->FreeAllBlocks();
        ResetBlockCounters();
        data->LoadFromClipboardText(text);
        QStringList columnCaptions;
        QStringList rowCaptions;
        data->LayOutBlocks(false, QString(), columnCaptions, rowCaptions);
        data->CopyRawDataToGrid(grid);
        data->LoadAllBlockValues(grid);
        valid = data->FitStandardCurve(series, regression, table);
        benchmark::DoNotOptimize(valid);
        if (readTexts) {
            for (const KTCellBlockBase* subject : data->GetCurrentCriteria()->Samples()) {
                for (int i = 0; i < KTCellBlockBase::kPointTextCount; ++i)
                    benchmark::DoNotOptimize(subject->GetPointText(i));
            }
        }
    }
    const KTCellBlockBase* last = data->GetCurrentCriteria()->Samples().GetItem(21);
    if (!valid || !last || last->GetPointText(7).isEmpty())
        state.SkipWithError("the plate was not calculated");
    SystemLocale::clearOverride();
}

void BM_CalculateFullPlate(benchmark::State& state)
{
    calculateFullPlate(state, false);
}
BENCHMARK(BM_CalculateFullPlate)->Unit(benchmark::kMicrosecond);

void BM_CalculateFullPlateAndReadResults(benchmark::State& state)
{
    calculateFullPlate(state, true);
}
BENCHMARK(BM_CalculateFullPlateAndReadResults)->Unit(benchmark::kMicrosecond);

} // namespace
