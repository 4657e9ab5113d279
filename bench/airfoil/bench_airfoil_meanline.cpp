// The mean line constructions of a 10^5-point blade section as the main program runs them
// (element file, engine function 18, result file, storing every result).
#include <benchmark/benchmark.h>

#include "NacaSection.h"
#include "airfoil/MeanLine.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <QTemporaryDir>

namespace {

constexpr int kSidePoints = 50000;

MainWindowStub& bladeDocument()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        w.draw.InitPSeq();
        for (const curve::Point2D& p : NacaSection::fromDigits(2412, 100).points(kSidePoints))
            w.draw.LoadLine(p.x, p.y, 0, 0, 0, 0, 0, 0.02, -0.02);
        w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        w.draw.SetBoolProp(QStringLiteral("Closed"), true);
        w.draw.SavePseq(QStringLiteral("S"));
        return true;
    }();
    (void)filled;
    return w;
}

void BM_CalcMeanLineAllResults(benchmark::State& state)
{
    bladeDocument();
    for (auto _ : state) {
        if (!airfoil::CalcMeanLine(QStringLiteral("S"), QStringLiteral("XY"), 0, QStringLiteral("S"),
                                   airfoil::MeanLineChoice::All(), QStringLiteral("5"), QStringLiteral("5"))
                 .ok)
            state.SkipWithError("the construction failed");
    }
    state.SetItemsProcessed(state.iterations() * (2 * kSidePoints + 1));
}
BENCHMARK(BM_CalcMeanLineAllResults)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
