// Entry of the engine benchmarks that call the functions directly: the engine log goes to a
// folder of this run, never beside the program.
#include <benchmark/benchmark.h>

#include "curve/Logger.h"

#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    curve::Logger::instance().setPath((dir.path() + "/Log.log").toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
