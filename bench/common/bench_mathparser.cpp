// The expression parser on the paths every numeric field and every point generation take.
#include <benchmark/benchmark.h>

#include "common/mathparser/clsMathParser.h"

#include <QString>

namespace {

const QString kFieldText = QStringLiteral("MacroVar1*2+CIR2.A/2-sqr(P1.X^2+P1.Y^2)");

} // namespace

// A dialog field: store the text, bind the variables it may name, evaluate, 10^6 times.
static void BM_StoreBindEvalField(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString macro = QStringLiteral("MacroVar1"), dia = QStringLiteral("CIR2.A"),
                  px = QStringLiteral("P1.X"), py = QStringLiteral("P1.Y");
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < n; ++i) {
            mathparser::clsMathParser p;
            if (!p.StoreExpression(kFieldText))
                state.SkipWithError("rejected");
            p.VarSymb(macro, 2.5);
            p.VarSymb(dia, 10.0 + i * 1e-6);
            p.VarSymb(px, 3.0);
            p.VarSymb(py, 4.0);
            total += p.Eval();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StoreBindEvalField)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A formula stored once and evaluated per point with the point's fields bound, 10^6 points.
static void BM_EvalStoredPerPoint(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    mathparser::clsMathParser p;
    if (!p.StoreExpression(QStringLiteral("(x<0)*(-x)+(x>=0)*sqr(x)+sin(N/1000)*D")))
        state.SkipWithError("rejected");
    const QString x = QStringLiteral("X"), nn = QStringLiteral("N"), d = QStringLiteral("D");
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 1; i <= n; ++i) {
            p.VarSymb(x, i * 0.001 - 500.0);
            p.VarSymb(nn, i);
            p.VarSymb(d, 0.01);
            total += p.Eval();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EvalStoredPerPoint)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
