// The engine's hot paths on noisy closed curves of 10^4 to 10^6 points: functions 1 (normals
// with intermediate points) and 3 (radius correction) called directly and run as the main
// program runs them, exchange files included; and the ordering of an ordered curve.
#include <benchmark/benchmark.h>

#include "BenchCurves.h"
#include "curve/BatchRun.h"
#include "curve/Dat2dInp.h"
#include "curve/Logger.h"
#include "curve/functions/FunctionTable.h"
#include "curve/geometry/PointOrdering.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>


using namespace curve;
using benchcurves::noisyClosedCurve;

namespace {

QTemporaryDir* workDir = nullptr;

Dat2dPar parameters(int function)
{
    Dat2dPar par = benchcurves::closedRun(function);
    par.intermediate = function == 1 ? 1 : 0;
    par.radiusCorr = 1.5;
    return par;
}

void runAsFunction(benchmark::State& state, int function)
{
    benchcurves::runFunctionBenchmark(state, function, {noisyClosedCurve(static_cast<int>(state.range(0)))},
                                      parameters(function));
}

QByteArray parameterFile(int function)
{
    if (function == 1)
        return "function=1\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nthreshold=0.00000\r\n"
               "intermediate=1\r\nminline=0.00000\r\nsort=N\r\n";
    return "function=3\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nradius_corr=1.50000\r\nsort=N\r\n";
}

// The input file as the main program writes it: "####0.00000" padded to 11, joined by ", ".
QByteArray inputFile(const Element& e)
{
    QByteArray text = "$ELE (NAM=CRV,TYP=APT, FLD=(X,Y,Z))\r\n";
    text.reserve(static_cast<qsizetype>(e.rows.size()) * 110);
    for (const Row& r : e.rows) {
        const double v[9] = {r.x, r.y, r.z, r.r, r.u, r.v, r.w, r.a, r.d};
        for (int i = 0; i < 9; ++i) {
            char field[64];
            std::snprintf(field, sizeof field, i ? ", %11.5f" : "%11.5f", v[i]);
            text += field;
        }
        text += "\r\n";
    }
    return text + "$END\r\n";
}

void runAsProcess(benchmark::State& state, int function)
{
    const QString exchange = workDir->path() + "/exchange/";
    const QString program = workDir->path() + "/bin/curve";
    const Element curve = noisyClosedCurve(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile::remove(exchange + "2dout.dat");
        QFile::remove(exchange + "2dend.dat");
        QFile par(exchange + "2dpar.dat");
        par.open(QIODevice::WriteOnly);
        par.write(parameterFile(function));
        par.close();
        QFile inp(exchange + "2dinp.dat");
        inp.open(QIODevice::WriteOnly);
        inp.write(inputFile(curve));
        inp.close();
        QProcess p;
        p.start(program, {});
        p.waitForFinished(-1);
        QFile end(exchange + "2dend.dat");
        if (p.exitCode() != 0 || !end.open(QIODevice::ReadOnly) || !end.readAll().startsWith("OK"))
            state.SkipWithError("the engine did not end with OK");
        Dat2dInp result;
        result.load((exchange + "2dout.dat").toStdString());
        benchmark::DoNotOptimize(result.elements.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_F1NormalsIntermediate(benchmark::State& state) { runAsFunction(state, 1); }
void BM_F3RadiusCorrection(benchmark::State& state) { runAsFunction(state, 3); }
void BM_F1NormalsIntermediateProcess(benchmark::State& state) { runAsProcess(state, 1); }
void BM_F3RadiusCorrectionProcess(benchmark::State& state) { runAsProcess(state, 3); }

void BM_SortOrderedCurve(benchmark::State& state)
{
    PointList base;
    for (const Row& r : noisyClosedCurve(static_cast<int>(state.range(0))).rows) {
        Point2D p;
        p.x = r.x;
        p.y = r.y;
        base.push_back(p);
    }
    for (auto _ : state) {
        PointList pts = base;
        sortPoints(pts, nullptr, true);
        benchmark::DoNotOptimize(pts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The n log n reference for the ordering: the same points sorted by their angle about the
// centre with std::sort, in the same run.
void BM_SortFloorByAngle(benchmark::State& state)
{
    std::vector<std::pair<double, double>> base;
    for (const Row& r : noisyClosedCurve(static_cast<int>(state.range(0))).rows)
        base.emplace_back(r.x, r.y);
    for (auto _ : state) {
        auto pts = base;
        std::sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) {
            return std::atan2(a.second, a.first) < std::atan2(b.second, b.first);
        });
        benchmark::DoNotOptimize(pts.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_F1NormalsIntermediate)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F3RadiusCorrection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F1NormalsIntermediateProcess)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F3RadiusCorrectionProcess)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOrderedCurve)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortFloorByAngle)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    workDir = &dir;
    // The engine's log and exchange files stay in a folder of this run.
    QDir().mkpath(dir.path() + "/bin");
    QFile::copy(QStringLiteral(ZOLVANE_PROGRAM_DIR "/curve"), dir.path() + "/bin/curve");
    QFile::setPermissions(dir.path() + "/bin/curve", QFile::permissions(dir.path() + "/bin/curve") | QFile::ExeOwner);
    QDir().mkpath(dir.path() + "/exchange");
    QFile::setPermissions(dir.path() + "/exchange", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ZOLVANE_TEMP", QFile::encodeName(dir.path() + "/exchange"));
    Logger::instance().setPath((dir.path() + "/Log.log").toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
