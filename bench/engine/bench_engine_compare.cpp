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
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"
#include "tests/core/MainWindowStub.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int kPoints = 100000;

MainWindowStub& document()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        for (const auto& [name, radius] : {std::pair{QStringLiteral("NOM"), 10.0}, std::pair{QStringLiteral("MEA"), 10.01}}) {
            w.draw.InitPSeq();
            for (int k = 0; k < kPoints; ++k) {
                const double a = 2 * M_PI * k / kPoints;
                // A lobed profile, so the comparison has real work to do.
                const double r = radius + 0.05 * std::sin(5 * a);
                w.draw.LoadLine(r * std::cos(a), r * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
            }
            w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            w.draw.SavePseq(name);
        }
        return true;
    }();
    (void)filled;
    return w;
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
    engine::ExchangePaths paths;
    engine::exchangePaths(paths);
    const engine::CurveParameters parameters = modCurveIFC::CurveCompare("XY", "Y", "Y", "L", 1, 1, 0);
    double write = 0, run = 0, read = 0, store = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QString why;
        parameters.write(paths.parameterFile());
        engine::ElementsInput(w.draw, {QStringLiteral("NOM"), QStringLiteral("MEA")})(paths.inputFile(), why);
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
BENCHMARK(BM_CompareSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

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
