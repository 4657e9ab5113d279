#pragma once
// Times one benchmark of this program in a process of its own: the program is started again
// with a filter for that benchmark, and the time it reports is taken as this iteration's (use
// with UseManualTime). A process that has written a large file before has its allocator and
// page tables warmed, which hides a writer that gives its buffers back and grows them again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace benchfresh {

inline void RunFresh(benchmark::State& state, const char* name)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--benchmark_filter=^%1(/|$)").arg(QLatin1String(name)),
                     QStringLiteral("--benchmark_format=json")});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        const QJsonArray runs =
            QJsonDocument::fromJson(child.readAllStandardOutput()).object().value("benchmarks").toArray();
        if (runs.isEmpty()) {
            state.SkipWithError("the child process gave no time");
            return;
        }
        state.SetIterationTime(runs.first().toObject().value("real_time").toDouble() / 1000.0);
    }
}

} // namespace benchfresh
