// The point exports on large curves: the DXF (points and polyline) and the Travex file of a
// 10^6-point curve, and the CAM path of 10^3 points (about 500 engine runs).
#include <benchmark/benchmark.h>

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "export/CamPathExport.h"
#include "export/DxfExport.h"
#include "export/PointExports.h"
#include "tests/core/MainWindowStub.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

QTemporaryDir& exportBenchFolder()
{
    static QTemporaryDir folder;
    return folder;
}

MainWindowStub& millionPointDocument()
{
    static MainWindowStub w;
    static const bool filled = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(exportBenchFolder().path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        const int n = 1000000;
        w.draw.InitPSeq();
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * k / n;
            w.draw.LoadLine(40 * std::cos(a), 40 * std::sin(a), 0.5, std::cos(a), std::sin(a), 0, 0.001, 0.02, -0.02);
        }
        w.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        w.draw.SetBoolProp(QStringLiteral("Visible"), true);
        w.draw.SavePseq(QStringLiteral("BIG"));
        w.draw.LoadPseqName(QStringLiteral("BIG"));
        return true;
    }();
    (void)filled;
    return w;
}

void BM_DxfOfAMillionPoints(benchmark::State& state)
{
    MainWindowStub& w = millionPointDocument();
    exports::DxfExportChoice choice;
    choice.points = state.range(0) == 0;
    const QString path = exportBenchFolder().path() + QStringLiteral("/big.dxf");
    for (auto _ : state) {
        qint32 handle = exports::kDxfFirstHandle;
        exports::DxfExportOutcome outcome;
        QString why;
        if (!exports::ExportDxf(w.draw, path, choice, &handle, &outcome, &why))
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_DxfOfAMillionPoints)->Arg(0)->Arg(1)->ArgName("polyline")->Unit(benchmark::kMillisecond);

void BM_TravexOfAMillionPoints(benchmark::State& state)
{
    MainWindowStub& w = millionPointDocument();
    const QString path = exportBenchFolder().path() + QStringLiteral("/big.dat");
    for (auto _ : state) {
        bool written = false;
        QString why;
        if (!exports::ExportTravex(w.draw, path, exports::ScopeCurrent, true, false, &written, &why))
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_TravexOfAMillionPoints)->Unit(benchmark::kMillisecond);

void BM_CamPathOfAThousandPoints(benchmark::State& state)
{
    millionPointDocument(); // the exchange folder and the engine
    std::vector<plotwerk::Point> pts(1000);
    for (size_t k = 0; k < pts.size(); ++k) {
        const double a = 2 * M_PI * double(k) / double(pts.size());
        pts[k].x = 40 * std::cos(a);
        pts[k].y = 40 * std::sin(a);
    }
    const QString chosen = exportBenchFolder().path() + QStringLiteral("/cam");
    for (auto _ : state) {
        const exports::CamPathOutcome out =
            exports::ExportCamPath(pts, chosen, {3, 3, false, true, QStringLiteral("XY")}, exports::EngineCircleFit("XY"));
        if (!out.ok)
            state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_CamPathOfAThousandPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
