// Loading a language's catalogue from its RTF resource: English alone, and
// other languages, which also read the English catalogue for the tooltips.

#include "TTranslationFrm.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadCatalogue(benchmark::State& state, const char* name)
{
    const QString resource = QString::fromLatin1(name);
    TTranslationFrm* catalogue = GetTranslationFrm();
    for (auto _ : state)
        catalogue->LoadLocale(resource);
    if (catalogue->GetText(118).isEmpty())
        state.SkipWithError("the catalogue was not loaded");
}
BENCHMARK_CAPTURE(BM_LoadCatalogue, English, "LOCALE_ENGLISH")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, German, "LOCALE_GERMAN")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, Greek, "LOCALE_GREEK")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, Japanese, "LOCALE_JAPANESE")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
