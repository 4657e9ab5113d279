// Writing a million numbers as the exchange and point files do.
#include <benchmark/benchmark.h>

#include "platform/numtext/NumText.h"

#include <vector>

static void BM_FormatFixed5Width11(benchmark::State& state)
{
    std::vector<double> values(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (static_cast<double>(i) - 500000.0) * 0.0012345;
    for (auto _ : state) {
        qsizetype total = 0;
        for (double v : values)
            total += numtext::FormatFixed(v, 5, 11).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatFixed5Width11)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_AppendFixed5Width11(benchmark::State& state)
{
    std::vector<double> values(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (static_cast<double>(i) - 500000.0) * 0.0012345;
    for (auto _ : state) {
        QByteArray out;
        out.reserve(values.size() * 13);
        for (double v : values)
            numtext::AppendFixed(out, v, 5, 11);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AppendFixed5Width11)->Arg(1000000)->Unit(benchmark::kMillisecond);

static void BM_FormatPattern(benchmark::State& state)
{
    double v = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numtext::Format(v, u"#####0.000"));
        v += 0.731;
    }
}
BENCHMARK(BM_FormatPattern);

BENCHMARK_MAIN();
