// The element store on a million points: point files, extents, measures and a selection.
// BM_ReadFileFromChars is the floor for loading: the same file mapped as the loader maps it and
// every number parsed with std::from_chars, nothing stored. BM_LookUpAndHandOut is the walk of a
// document that a view restore or a save makes: each element looked up by name, then handed out.
#include <benchmark/benchmark.h>

#include "ElementStore.h"
#include "bench/NumberFloors.h"

#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

using plotwerk::ElementStore;

namespace {

constexpr int kPoints = 1000000;

void fill(ElementStore& store, const QString& name)
{
    store.InitPSeq();
    for (int i = 0; i < kPoints; ++i) {
        const double a = i * 0.000731;
        store.LoadLine(120.0 * std::cos(a), 80.0 * std::sin(a), 0.001 * i, std::cos(a), std::sin(a), 0,
                       0.01 * std::sin(7 * a), 0.02, -0.02);
    }
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    store.SavePseq(name);
}

struct Fixture {
    QTemporaryDir dir;
    QString file;
    ElementStore store;
    Fixture()
    {
        fill(store, QStringLiteral("C"));
        file = dir.path() + QStringLiteral("/million.txt");
        store.ExportFile(file, QStringLiteral("C"), QStringLiteral("XYZIJKDUL"));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_LoadFile(benchmark::State& state)
{
    Fixture& f = fixture();
    ElementStore store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.LoadFile(f.file, QStringLiteral("L"), QStringLiteral("XYZIJKDUL")));
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_ReadFileFromChars(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(f.file));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ReadFileFromChars)->Unit(benchmark::kMillisecond);

void BM_ExportFile(benchmark::State& state)
{
    Fixture& f = fixture();
    const QString out = f.dir.path() + QStringLiteral("/written.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.store.ExportFile(out, QStringLiteral("C"), QStringLiteral("XYZIJKDUL")));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ExportFile)->Unit(benchmark::kMillisecond);

void BM_FindExt(benchmark::State& state)
{
    ElementStore& s = fixture().store;
    s.LoadPseqName(QStringLiteral("C"));
    double b[6];
    for (auto _ : state) {
        s.FindExt(b[0], b[1], b[2], b[3], b[4], b[5]);
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FindExt)->Unit(benchmark::kMillisecond);

void BM_Perimeter(benchmark::State& state)
{
    ElementStore& s = fixture().store;
    s.LoadPseqName(QStringLiteral("C"));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.Perimeter(true));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_Perimeter)->Unit(benchmark::kMillisecond);

void BM_CalcSigma(benchmark::State& state)
{
    ElementStore& s = fixture().store;
    s.LoadPseqName(QStringLiteral("C"));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.CalcSigma(QStringLiteral("D")));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CalcSigma)->Unit(benchmark::kMillisecond);

void BM_FindNearestTo(benchmark::State& state)
{
    ElementStore& s = fixture().store;
    s.LoadPseqName(QStringLiteral("C"));
    for (auto _ : state)
        benchmark::DoNotOptimize(s.FindNearestTo(3.5, -80.25, QStringLiteral("XY")));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FindNearestTo)->Unit(benchmark::kMillisecond);

// Keeps about half of the points; the element is rebuilt outside the timing.
void BM_SelectRadial(benchmark::State& state)
{
    ElementStore& s = fixture().store;
    s.LoadPseqName(QStringLiteral("C"));
    const auto original = s.GetPSeq()->points();
    ElementStore work;
    for (auto _ : state) {
        state.PauseTiming();
        work.InitPSeq();
        work.GetPSeq()->points() = original;
        state.ResumeTiming();
        work.SelectRadial(QStringLiteral("XY"), 0, 100);
        benchmark::DoNotOptimize(work.CountLines());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_SelectRadial)->Unit(benchmark::kMillisecond);

// Elements looked up by name and handed out in turn: every lookup must stay O(1).
void BM_LookUpAndHandOut(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    ElementStore store;
    for (int i = 0; i < n; ++i) {
        store.InitPSeq();
        store.LoadLine(i, 0, 0, 0, 0, 1, 0, 0, 0);
        store.SavePseq(QStringLiteral("E%1").arg(i));
    }
    std::vector<QString> names;
    for (int i = 0; i < n; ++i)
        names.push_back(QStringLiteral("E%1").arg(i));
    for (auto _ : state) {
        double sum = 0;
        for (const QString& name : names) {
            store.LoadPseqName(name);
            sum += store.GetPSeq()->Count();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LookUpAndHandOut)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
