// The comparison of a 10^5-point measured curve with a 10^5-point nominal as the main program
// runs it (element file, engine, result file, storing the result), and the same split into its
// steps, to show the share of the exchange files in the whole.
#include <benchmark/benchmark.h>

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveRunner.h"
#include "engine/EngineCall.h"
#include "engine/ExchangePaths.h"
#include "engine/ResultFile.h"
#include "engine/frmACNO.h"
#include "engine/frmCalcVectors.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"
#include "tests/core/MainWindowStub.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>

namespace {

constexpr int kPoints = 100000;

// The nominal and measured curves of `points` points, stored as `nominal` and `measured`.
void addCompareCurves(MainWindowStub& w, int points, const QString& nominal, const QString& measured)
{
    for (const auto& [name, radius] : {std::pair{nominal, 10.0}, std::pair{measured, 10.01}}) {
        w.draw.InitPSeq();
        for (int k = 0; k < points; ++k) {
            const double a = 2 * M_PI * k / points;
            // A lobed profile, so the comparison has real work to do.
            const double r = radius + 0.05 * std::sin(5 * a);
            w.draw.LoadLine(r * std::cos(a), r * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
        }
        w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        w.draw.SavePseq(name);
    }
}

MainWindowStub& document()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        addCompareCurves(w, kPoints, QStringLiteral("NOM"), QStringLiteral("MEA"));
        return true;
    }();
    (void)filled;
    return w;
}

// The names of the 10^6-point nominal and measured curves, added to the document once.
QStringList millionCurves()
{
    static const bool added = [] {
        addCompareCurves(document(), 1000000, QStringLiteral("NOM6"), QStringLiteral("MEA6"));
        return true;
    }();
    (void)added;
    return {QStringLiteral("NOM6"), QStringLiteral("MEA6")};
}

void BM_CompareWholeWorker(benchmark::State& state)
{
    document();
    for (auto _ : state) {
        const bool ok = frmACNO::Comp2D(QStringLiteral("NOM"), QStringLiteral("MEA"), QStringLiteral("RES"), 1, 1, 1, 1, 1, 0);
        if (!ok)
            state.SkipWithError("the comparison failed");
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CompareWholeWorker)->Unit(benchmark::kMillisecond)->Iterations(3);

// The steps of the same run, each timed; counters in milliseconds and the exchange files'
// share (writing the element file, reading the result file) of the whole.
void BM_CompareSteps(benchmark::State& state)
{
    MainWindowStub& w = document();
    const QStringList curves = state.range(0) == kPoints ? QStringList{QStringLiteral("NOM"), QStringLiteral("MEA")} : millionCurves();
    engine::ExchangePaths paths;
    engine::exchangePaths(paths);
    const engine::CurveParameters parameters = modCurveIFC::CurveCompare("XY", "Y", "Y", "L", 1, 1, 0);
    double write = 0, run = 0, read = 0, store = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QString why;
        parameters.write(paths.parameterFile());
        engine::ElementsInput(w.draw, curves)(paths.inputFile(), why);
        write += t.nsecsElapsed() / 1e6;
        t.restart();
        engine::RunCurveAndWait();
        run += t.nsecsElapsed() / 1e6;
        t.restart();
        engine::ResultFile result;
        result.load(paths.outputFile());
        read += t.nsecsElapsed() / 1e6;
        t.restart();
        if (!result.blocks.empty()) {
            modCurveIFC::LoadBlockAsCurrent(w.draw, result.blocks.front());
            w.draw.SavePseq(QStringLiteral("RES"));
        }
        store += t.nsecsElapsed() / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["write_ms"] = write / n;
    state.counters["engine_ms"] = run / n;
    state.counters["read_ms"] = read / n;
    state.counters["store_ms"] = store / n;
    state.counters["exchange_share"] = (write + read) / (write + run + read + store);
}
BENCHMARK(BM_CompareSteps)->Arg(kPoints)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Function 4 at 10^6 points in the engine alone, on three pairs of curves: the closed lobed
// ones above (0); the same as open scans whose seams lie apart (1: the measured one 0.5 % of a
// turn open at 0 degrees, the nominal open at 180), where the points across either seam are
// checked for lying beyond an end; and a closed scan with 100 narrow bumps 0.2 mm high
// against its circle (2), where every point under a bump meets it far beyond its distance.
QStringList millionCase(int shape)
{
    if (shape == 0)
        return millionCurves();
    static const bool added = [] {
        MainWindowStub& w = document();
        constexpr int n = 1000000;
        auto lobed = [](double radius, int k) {
            const double a = 2 * M_PI * k / n;
            const double r = radius + 0.05 * std::sin(5 * a);
            return std::pair {r * std::cos(a), r * std::sin(a)};
        };
        auto save = [&w](const QString& name, int from, int to, const auto& at) {
            w.draw.InitPSeq();
            for (int k = from; k < to; ++k) {
                const auto [x, y] = at(k);
                w.draw.LoadLine(x, y, 0, 0, 0, 0, 0, 0.02, -0.02);
            }
            w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            w.draw.SavePseq(name);
        };
        save(QStringLiteral("MEA6S"), n / 200, n, [&](int k) { return lobed(10.01, k); });
        save(QStringLiteral("NOM6S"), n / 2, n + n / 2 - n / 200, [&](int k) { return lobed(10, k % n); });
        save(QStringLiteral("NOM6B"), 0, n, [](int k) {
            const double a = 2 * M_PI * k / n;
            return std::pair {10 * std::cos(a), 10 * std::sin(a)};
        });
        save(QStringLiteral("MEA6B"), 0, n, [](int k) {
            // Bumps 0.2 mm high and 0.2 degrees wide every 3.6 degrees.
            const double deg = 360.0 * k / n, off = std::fabs(std::remainder(deg, 3.6));
            const double c = off < 0.1 ? std::cos(M_PI * off / 0.2) : 0;
            const double r = 10 + 0.2 * c * c, a = deg * M_PI / 180;
            return std::pair {r * std::cos(a), r * std::sin(a)};
        });
        return true;
    }();
    (void)added;
    return shape == 1 ? QStringList {QStringLiteral("NOM6S"), QStringLiteral("MEA6S")}
                      : QStringList {QStringLiteral("NOM6B"), QStringLiteral("MEA6B")};
}

void BM_CompareMillionEngine(benchmark::State& state)
{
    MainWindowStub& w = document();
    const int shape = static_cast<int>(state.range(0));
    const QStringList curves = millionCase(shape);
    engine::ExchangePaths paths;
    engine::exchangePaths(paths);
    modCurveIFC::CurveCompare("XY", shape == 1 ? "N" : "Y", "Y", "L", 1, 1, 0).write(paths.parameterFile());
    QString why;
    engine::ElementsInput(w.draw, curves)(paths.inputFile(), why);
    double run = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!engine::RunCurveAndWait().ended())
            state.SkipWithError("the engine failed");
        run += t.nsecsElapsed() / 1e6;
    }
    state.counters["engine_ms"] = run / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CompareMillionEngine)->ArgName("shape")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Processor time of this process so far (the engine runs in a child of its own), in ms.
double compareBenchOwnCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Comparison (0) and normals (1) of 10^6 points as their windows run them, against the engine's
// own time: the engine run again alone on the exchange files the whole run wrote. The rest of
// the whole is the window's own time (writing the element file, reading the result, storing);
// the processor time of this process during the whole run says the same from the other side.
// With fresh = 1 the exchange files of the run before are removed first, as for the first run
// after the program starts; otherwise the run writes over the files of the same size.
void BM_MillionFromWindow(benchmark::State& state)
{
    millionCurves();
    const bool normals = state.range(0) == 1;
    const bool fresh = state.range(1) == 1;
    engine::ExchangePaths paths;
    engine::exchangePaths(paths);
    double whole = 0, engineAlone = 0, ownCpu = 0;
    for (auto _ : state) {
        if (fresh) {
            QFile::remove(paths.inputFile());
            QFile::remove(paths.outputFile());
        }
        QElapsedTimer t;
        t.start();
        const double cpuBefore = compareBenchOwnCpuMs();
        const bool ok = normals
            ? frmCalcVectors::Calc2D(QStringLiteral("MEA6"), QStringLiteral("RES6"), QStringLiteral("Y"), 0, 0,
                                     QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("L"), 0)
            : frmACNO::Comp2D(QStringLiteral("NOM6"), QStringLiteral("MEA6"), QStringLiteral("RES6"), 1, 1, 1, 1, 1, 0);
        whole += t.nsecsElapsed() / 1e6;
        ownCpu += compareBenchOwnCpuMs() - cpuBefore;
        if (!ok) {
            state.SkipWithError("the operation failed");
            return;
        }
        QFile::remove(paths.outputFile());
        QFile::remove(paths.endFile());
        t.restart();
        if (!engine::RunCurveAndWait().ended())
            state.SkipWithError("the engine alone failed");
        engineAlone += t.nsecsElapsed() / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["whole_ms"] = whole / n;
    state.counters["engine_ms"] = engineAlone / n;
    state.counters["own_ms"] = (whole - engineAlone) / n;
    state.counters["own_cpu_ms"] = ownCpu / n;
}
BENCHMARK(BM_MillionFromWindow)
    ->ArgNames({"normals", "fresh"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The element file of both curves alone, into memory and onto the disk.
void BM_WriteInput(benchmark::State& state)
{
    MainWindowStub& w = document();
    engine::ExchangePaths paths;
    engine::exchangePaths(paths);
    const bool toDisk = state.range(0) != 0;
    for (auto _ : state) {
        if (toDisk) {
            QString why;
            engine::ElementsInput(w.draw, {QStringLiteral("NOM"), QStringLiteral("MEA")})(paths.inputFile(), why);
        } else {
            QByteArray text;
            for (const QString& name : {QStringLiteral("NOM"), QStringLiteral("MEA")}) {
                w.draw.LoadPseqName(name);
                modCurveIFC::AppendElementLines(text, w.draw, modCurveIFC::LayoutEngineBlock, name);
            }
            benchmark::DoNotOptimize(text.size());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kPoints);
}
BENCHMARK(BM_WriteInput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
