// A pasted plate: the 8 x 12 plate text parsed from the clipboard, copied to
// the plate grid and read into every well of a full layout (22 four-well
// subject blocks and two standard blocks of four wells).

#include "BenchPlate.h"
#include "SystemLocale.h"
#include "TTextGrid.h"

#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

void BM_PasteAndLoadPlate(benchmark::State& state)
{
    SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto data = TBronticaData::Create<BenchPlateData>();
    LayBlocks(*data);
    QMimeData clipboard;
    clipboard.setText(PlateText());
    TTextGrid grid;
    for (auto _ : state) {
        const bool pasted = data->LoadFromClipboardData(&clipboard);
        data->CopyRawDataToGrid(grid);
        data->LoadAllBlockValues(grid);
        benchmark::DoNotOptimize(pasted);
    }
    if (data->Samples().Count() != 22 || data->Standards().GetItem(1)->GetValue(3) <= 0.0)
        state.SkipWithError("the plate was not loaded");
    SystemLocale::clearOverride();
}
BENCHMARK(BM_PasteAndLoadPlate)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
