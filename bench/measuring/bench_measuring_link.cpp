// The measuring-software link on large curves, against the simulated measuring software in
// this process: a 10^4-point curve exported as a defined scan, and a 10^5-point scan imported
// point by point (mode 0) and all at once (mode 1).
#include <benchmark/benchmark.h>

#include "bench/EngineBenchDocument.h"
#include "measuring/modMRD_exports.h"
#include "measuring/modMRD_features.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/sim/SimCore.h"

#include <cmath>

namespace {

std::shared_ptr<meridel::sim::SimCore> benchSim()
{
    auto sim = std::make_shared<meridel::sim::SimCore>();
    meridel::SetInProcessServer(sim);
    modMRD::ResetLink();
    sim->createProgram(QString(), QString());
    return sim;
}

void benchCircle(plotwerk::Draw2D& d, const QString& name, int n)
{
    d.InitPSeq();
    for (int k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n;
        d.LoadLine(50 * std::cos(a), 50 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0, 0);
    }
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(name);
}

void BM_ExportDefinedScan(benchmark::State& state)
{
    MainWindowStub& w = EngineBenchDocument([](plotwerk::Draw2D&) {});
    benchCircle(w.draw, QStringLiteral("E"), 10000);
    for (auto _ : state) {
        state.PauseTiming();
        benchSim();
        w.draw.LoadPseqName(QStringLiteral("E"));
        state.ResumeTiming();
        modMRD::ExportCurveAsDefinedScan(QStringLiteral("E"), true, 0);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExportDefinedScan)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportScan(benchmark::State& state)
{
    MainWindowStub& w = EngineBenchDocument([](plotwerk::Draw2D&) {});
    benchCircle(w.draw, QStringLiteral("I"), 100000);
    const auto sim = benchSim();
    w.draw.LoadPseqName(QStringLiteral("I"));
    modMRD::ExportCurveAsDefinedScan(QStringLiteral("I"), true, 0);
    modMRD::ExecuteAddedCommands();
    const int mode = int(state.range(0));
    for (auto _ : state) {
        if (!modMRD::ImportScanByName(QStringLiteral("I"), 0, QString(), mode))
            state.SkipWithError("the scan was not found");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ImportScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
