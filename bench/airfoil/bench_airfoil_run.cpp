// The whole airfoil evaluation run on a 10^5-point nominal and measured section (every
// parameter row, best fit, comparisons, edge forms, linear graph; no print), as the main program
// runs it, and the share of that time the engine program takes. The engine is started through a
// small script in front of the built `curve` that adds each run's wall time to a log. The same
// run on a 2,000-point section whose trailing edge closes to a point, measured turned and moved.
#include <benchmark/benchmark.h>

#include "bench/EngineBenchDocument.h"
#include "NacaSection.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/AirfoilRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <string>

namespace {

constexpr int kRunBenchSidePoints = 50000;

void runBenchSection(plotwerk::Draw2D& d, const QString& name, const curve::PointList& points, double turn, double dx,
                     double dy)
{
    const double c = std::cos(turn * M_PI / 180), s = std::sin(turn * M_PI / 180);
    d.InitPSeq();
    for (const curve::Point2D& p : points)
        d.LoadLine(c * p.x - s * p.y + dx, s * p.x + c * p.y + dy, 0, 0, 0, 0, 0, 0.02, -0.02);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Closed"), true);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SavePseq(name);
}

// The program folder becomes a folder whose "curve" runs the real one and logs its wall time
// in nanoseconds, one line a run.
QString runBenchTimedEngine()
{
    static QTemporaryDir folder;
    const QString log = folder.path() + QStringLiteral("/engine-ns.log");
    QFile script(folder.path() + QStringLiteral("/curve"));
    if (!script.exists()) {
        const QString real = core::ProgramFolder + QStringLiteral("curve");
        script.open(QIODevice::WriteOnly);
        script.write(QStringLiteral("#!/bin/sh\ns=$(date +%s%N)\n\"%1\" \"$@\"\nr=$?\necho $(( $(date +%s%N) - s )) >> \"%2\"\n"
                                    "exit $r\n")
                         .arg(real, log)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        core::ProgramFolder = folder.path() + QLatin1Char('/');
    }
    return log;
}

double runBenchEngineSeconds(const QString& log)
{
    QFile f(log);
    double ns = 0;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            ns += line.trimmed().toDouble();
    return ns * 1e-9;
}

// The whole run of the section as nominal "NOM" and, turned and moved, as measured "MEA" (both
// written anew into the bench document).
void runBenchWhole(benchmark::State& state, const curve::PointList& section, double turn, double dx, double dy)
{
    plotwerk::Draw2D& d = EngineBenchDocument([](plotwerk::Draw2D&) {}).draw;
    runBenchSection(d, QStringLiteral("NOM"), section, 0, 0, 0);
    runBenchSection(d, QStringLiteral("MEA"), section, turn, dx, dy);
    const QString log = runBenchTimedEngine();
    airfoil::AirfoilRunSettings s;
    s.N = QStringLiteral("NOM");
    s.M = QStringLiteral("MEA");
    s.wholeBF = 1;
    s.wholeBFText = QStringLiteral("Whole profile");
    s.bfTypeText = QStringLiteral("Shift and rotation");
    for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row)
        s.rows[static_cast<size_t>(row)] = airfoil::airfoilParameterTable().Row(row);
    s.rows[7].PositionValue = s.rows[8].PositionValue = 5;
    double total = 0, engine = 0;
    for (auto _ : state) {
        QFile::remove(log);
        QElapsedTimer timer;
        timer.start();
        const airfoil::AirfoilRunResult r = airfoil::RunAirfoilStages(s, false, nullptr);
        total += timer.nsecsElapsed() * 1e-9;
        engine += runBenchEngineSeconds(log);
        if (!r.completed) {
            static std::string why;
            why = r.failure.toStdString();
            state.SkipWithError(why.c_str());
        }
    }
    state.counters["engine_s"] = benchmark::Counter(engine, benchmark::Counter::kAvgIterations);
    state.counters["engine_share"] = total > 0 ? engine / total : 0;
    state.SetItemsProcessed(state.iterations() * 2 * static_cast<int64_t>(section.size()));
}

void BM_AirfoilRunWhole(benchmark::State& state)
{
    runBenchWhole(state, NacaSection::fromDigits(6409, 80).points(kRunBenchSidePoints), 5, 0.3, -0.2);
}
BENCHMARK(BM_AirfoilRunWhole)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// A NACA 4412 of chord 80 with its trailing edge closed, 2,000 points, measured turned 7 degrees
// and moved.
void BM_AirfoilRunClosedEdge(benchmark::State& state)
{
    runBenchWhole(state, NacaSection::fromDigits(4412, 80).closedPoints(1000), 7, 1, -0.5);
}
BENCHMARK(BM_AirfoilRunClosedEdge)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
