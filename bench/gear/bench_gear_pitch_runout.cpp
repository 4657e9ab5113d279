// Runout and circular pitch of a million measured points.
#include <benchmark/benchmark.h>

#include "gear/PitchRunoutMath.h"

#include <cmath>
#include <vector>

namespace {

std::vector<pitchmath::PlaneSample> benchRing(size_t n)
{
    std::vector<pitchmath::PlaneSample> s(n);
    for (size_t k = 0; k < n; ++k) {
        const double a = 2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
        s[k] = {0.05 + 20 * std::cos(a), 20 * std::sin(a), 0.001 * std::sin(7 * a)};
    }
    return s;
}

void BM_RunoutMillion(benchmark::State& state)
{
    const auto ring = benchRing(1000000);
    for (auto _ : state)
        benchmark::DoNotOptimize(pitchmath::EvaluateRunout(ring, 0, 0).Fr);
}
BENCHMARK(BM_RunoutMillion)->Unit(benchmark::kMillisecond);

void BM_CircularPitchMillion(benchmark::State& state)
{
    const auto ring = benchRing(1000000);
    for (auto _ : state) {
        const auto p = pitchmath::CircularPitch(ring, 0, 0, true, 0);
        benchmark::DoNotOptimize(pitchmath::CumulativePitchLabel(p.fp));
    }
}
BENCHMARK(BM_CircularPitchMillion)->Unit(benchmark::kMillisecond);

} // namespace
