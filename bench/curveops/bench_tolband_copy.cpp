// Tolerance band copy of a curve of 10^5 points onto another of 10^5 points, as the dialog and
// the macro player run it (a walk over every pair would be 10^10 distances).
#include <benchmark/benchmark.h>

#include "curveops/TolBandCopy.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <cmath>

namespace {

constexpr int kTolBandPoints = 100000;

MainWindowStub& tolBandDocument()
{
    static MainWindowStub w;
    for (const char* name : {"NOM", "MEAS"}) {
        const double shift = name[0] == 'M' ? 0.37 : 0.0;
        w.draw.InitPSeq();
        for (int k = 0; k < kTolBandPoints; ++k) {
            const double a = 2 * M_PI * (k + shift) / kTolBandPoints;
            const double r = 50 + 0.1 * std::sin(7 * a) + shift * 0.01;
            w.draw.LoadLine(r * std::cos(a), r * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0.02 + k * 1e-7, -0.02);
        }
        w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        w.draw.SavePseq(QString::fromLatin1(name));
    }
    return w;
}

void BM_AssignTolBand(benchmark::State& state)
{
    tolBandDocument();
    for (auto _ : state)
        curveops::AssignTolBand(QStringLiteral("NOM"), QStringLiteral("MEAS"), QStringLiteral("XY"));
}
BENCHMARK(BM_AssignTolBand)->Unit(benchmark::kMillisecond);

} // namespace
