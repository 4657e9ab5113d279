// Input fields on a large document: each call stores the text, binds the macro and element
// variables it names and evaluates; the store holds 10^4 elements.
#include <benchmark/benchmark.h>

#include "core/ExpressionEval.h"
#include "tests/core/MainWindowStub.h"

namespace {

constexpr int kElements = 10000;

MainWindowStub& document()
{
    static MainWindowStub w;
    static const bool filled = [] {
        plotwerk::Draw2D& draw = w.draw;
        for (int i = 1; i <= kElements; ++i) {
            draw.InitPSeq();
            draw.LoadLine(i, 0, 0, 0, 0, 1, 0, 0, 0);
            draw.SetStringProp(QStringLiteral("EleType"), i % 2 ? QStringLiteral("CIR") : QStringLiteral("PNT"));
            draw.SetDoubleProp(QStringLiteral("X"), i);
            draw.SetDoubleProp(QStringLiteral("Y"), 0.5 * i);
            draw.SetDoubleProp(QStringLiteral("A"), 10.0 + i);
            draw.SavePseq((i % 2 ? QStringLiteral("CIR%1") : QStringLiteral("P%1")).arg(i));
        }
        w.vars[1] = 2.5;
        return true;
    }();
    (void)filled;
    return w;
}

} // namespace

static void BM_EvaluateField(benchmark::State& state, const char* text)
{
    MainWindowStub& w = document();
    w.draw.LoadPseqName(QStringLiteral("CIR1"));
    const QString field = QString::fromLatin1(text);
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double total = 0.0;
        for (int i = 0; i < n; ++i)
            total += modOthers::EvaluateExpression(field).toDouble();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
// Elements at the start, the middle and the end of the document.
BENCHMARK_CAPTURE(BM_EvaluateField, ElementVariables, "MacroVar1*2+CIR5001.A/2-P9998.PR+P2.PA/360")
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
// A plain number: the floor of the path every field takes.
BENCHMARK_CAPTURE(BM_EvaluateField, PlainNumber, "12.5")->Arg(1000000)->Unit(benchmark::kMillisecond);
// The first text with numbers in place of its variables: the same arithmetic, no look-ups.
BENCHMARK_CAPTURE(BM_EvaluateField, SameArithmeticPlainNumbers, "2.5*2+5011/2-5590.169943749474+atn(0.5)*57.29577951308232/360")
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
