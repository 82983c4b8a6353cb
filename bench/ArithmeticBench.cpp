// The arithmetic of a full plate alone, as the reference the calculation's
// figures are compared with (on a loaded machine the ratio tells more than
// the time): the means and SDs of four standards, the curve fitted through
// their logarithms, and 88 wells converted with one log and one exp each,
// rounded to hundredths.

#include "TLinearRegression.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

namespace {

void BM_BareArithmetic(benchmark::State& state)
{
    const std::array<double, 8> standards = {2.481, 2.485, 0.712, 0.716, 0.204, 0.208, 0.052, 0.056};
    const std::array<double, 4> concentrations = {4.0, 1.0, 0.25, 0.0};
    std::array<double, 88> wells{};
    for (std::size_t k = 0; k < wells.size(); ++k)
        wells[k] = 0.04 + std::fmod(0.3719 * static_cast<double>(k), 3.46);
    for (auto _ : state) {
        benchmark::DoNotOptimize(wells.data());
        TLinearRegression regression;
        for (std::size_t i = 0; i < 4; ++i) {
            const double a = standards[2 * i];
            const double b = standards[2 * i + 1];
            const double mean = (a + b) / 2.0;
            const double sd = std::sqrt(((a - mean) * (a - mean) + (b - mean) * (b - mean)));
            benchmark::DoNotOptimize(sd);
            if (concentrations[i] > 0.0)
                regression.Add(std::log(concentrations[i]), std::log(mean));
        }
        const double slope = regression.Slope();
        const double intercept = regression.Intercept();
        double sum = 0.0;
        for (double od : wells)
            sum += std::trunc(std::exp((std::log(od) - intercept) / slope) / 0.01 + 0.5);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(regression.Correlation());
    }
}
BENCHMARK(BM_BareArithmetic)->Unit(benchmark::kMicrosecond);

} // namespace
