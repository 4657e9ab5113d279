// Input fields on a large document: each call stores the text, binds the macro and element
// variables it names and evaluates; the store holds 10^4 elements. Long texts: the time and
// peak memory of one evaluation of a field of 16 to 64 KiB.
#include <benchmark/benchmark.h>

#include "bench/ProcessMemory.h"
#include "core/ExpressionEval.h"
#include "tests/core/MainWindowStub.h"

#include <algorithm>
#include <random>
#include <vector>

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

namespace {

// A long field of the shape that once took time and memory growing with the square of its
// length: an element name of m letters, ".X+", then 3m letters of mixed case that spell the
// name in other capitals at nearly every place. About `kb` KiB of characters; the seed picks
// the capitals, so texts of different seeds are different texts.
QString longMixedCaseText(int kb, unsigned seed)
{
    const int m = kb * 1024 / 4;
    QString text(m, QLatin1Char('a'));
    text += QStringLiteral(".X+");
    std::mt19937 random(seed);
    for (int i = 0; i < 3 * m; ++i)
        text += (random() & 1) ? QLatin1Char('A') : QLatin1Char('a');
    return text;
}

// A number's digits, a letter and as many x: an operand the parser once read again from its
// start for every x ("2x" is 2*x). Refused: no name begins with a digit.
QString digitsThenXText(int kb, unsigned)
{
    const int m = kb * 1024 / 2;
    return QString(m, QLatin1Char('1')) + QLatin1Char('a') + QString(m, QLatin1Char('x'));
}

// Evaluates `lines` texts of `kb` KiB each, new ones every iteration (each is parsed): the time
// of one pass, its peak memory over the resident size before it and what stays held after it
// (the kept parses). Memory given back by an earlier benchmark may be reused without showing:
// run one alone (--benchmark_filter=LongText/64) for its figures.
void evaluateLongTexts(benchmark::State& state, int lines, QString (*make)(int kb, unsigned seed))
{
    const int kb = static_cast<int>(state.range(0));
    double peak = 0, held = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> texts;
        for (int i = 0; i < lines; ++i)
            texts.push_back(make(kb, seed++));
        const double before = benchmemory::StatusBytes("VmRSS");
        benchmemory::ResetPeak();
        state.ResumeTiming();
        for (const QString& t : texts)
            benchmark::DoNotOptimize(modOthers::EvaluateExpression(t));
        state.PauseTiming();
        peak = std::max(peak, benchmemory::StatusBytes("VmHWM") - before);
        held = benchmemory::StatusBytes("VmRSS") - before;
        state.ResumeTiming();
    }
    state.counters["text_KiB"] = kb;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["held_MB"] = held / 1e6;
}

} // namespace

static void BM_LongText(benchmark::State& state)
{
    document();
    evaluateLongTexts(state, 1, longMixedCaseText);
}
BENCHMARK(BM_LongText)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(1);

// Four different lines of 16 KiB: what the kept parses hold.
static void BM_LongTextFourLines(benchmark::State& state)
{
    document();
    evaluateLongTexts(state, 4, longMixedCaseText);
}
BENCHMARK(BM_LongTextFourLines)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_LongTextDigitsThenX(benchmark::State& state)
{
    document();
    evaluateLongTexts(state, 1, digitsThenXText);
}
BENCHMARK(BM_LongTextDigitsThenX)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond)->Iterations(1);
