// The collected curve as OK runs it: ten curves of 10^5 points each joined into one of 10^6
// points, and "Order Points" (engine function 1) on a collected curve of 10^5 points.
#include <benchmark/benchmark.h>

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "fit/CollectedCurve.h"
#include "tests/core/MainWindowStub.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

MainWindowStub& collectDocument()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        const int n = 100000;
        for (int piece = 0; piece < 10; ++piece) {
            w.draw.InitPSeq();
            for (int k = 0; k < n; ++k) {
                const double a = 2 * M_PI * (piece * n + k) / (10.0 * n);
                w.draw.LoadLine(40 * std::cos(a), 40 * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
            }
            w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
            w.draw.SetBoolProp(QStringLiteral("Visible"), true);
            w.draw.SavePseq(QStringLiteral("S%1").arg(piece));
        }
        return true;
    }();
    (void)filled;
    return w;
}

void BM_CollectAMillionPoints(benchmark::State& state)
{
    collectDocument();
    fit::CollectRequest r;
    for (int piece = 0; piece < 10; ++piece)
        r.names << QStringLiteral("S%1").arg(piece);
    r.resultName = QStringLiteral("ALL");
    r.deleteSegments = false;
    for (auto _ : state) {
        if (!fit::CollectCurve(r))
            state.SkipWithError("the collection failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_CollectAMillionPoints)->Unit(benchmark::kMillisecond);

void BM_OrderPointsOfACollectedCurve(benchmark::State& state)
{
    collectDocument();
    fit::CollectRequest r;
    r.names = {QStringLiteral("S0")};
    r.resultName = QStringLiteral("ORDERED");
    r.deleteSegments = false;
    r.orderPoints = true;
    for (auto _ : state) {
        if (!fit::CollectCurve(r))
            state.SkipWithError("the collection failed");
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_OrderPointsOfACollectedCurve)->Unit(benchmark::kMillisecond);

} // namespace
