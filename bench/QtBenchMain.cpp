// Entry of the benchmarks that need a QApplication (widgets such as the drawing control).
#include "bench/QtBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

std::vector<std::function<void()>>& qtBenchReleases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

} // namespace

void AtQtBenchEnd(std::function<void()> release) { qtBenchReleases().push_back(std::move(release)); }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& releases = qtBenchReleases();
    while (!releases.empty()) {
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    return 0;
}
