// Imports of large files: a Pivora scan file of 10^6 points and a milling-path circle sampled
// into 10^6 points, each into the document's store (read, check, store, replace).
#include <benchmark/benchmark.h>

#include "bench/NumberFloors.h"
#include "document/PivoraScanReader.h"
#include "document/modSpecialImport.h"
#include "platform/msgbox/MsgBox.h"
#include "bench/document/EmptyDocument.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kPoints = 1000000;

struct Files {
    QTemporaryDir folder;
    QString scan = folder.path() + QStringLiteral("/scan.xyz");
    QString circle = folder.path() + QStringLiteral("/circle.nc");
    Files()
    {
        QFile f(scan);
        f.open(QIODevice::WriteOnly);
        QByteArray text;
        for (int k = 0; k < kPoints; ++k) {
            text += "X " + QByteArray::number(k * 0.001, 'f', 4) + " Y " + QByteArray::number(k % 1000 * 0.5, 'f', 4) + " Z 1.25\r\n";
            if (k % 100000 == 99999)
                text += "!I\r\n";
        }
        f.write(text);
        QFile c(circle);
        c.open(QIODevice::WriteOnly);
        c.write("G02X0Y50R50\nG02X50Y0R50\nG02X0Y-50R50\nG02X-50Y0R50\n");
    }
};

Files& files()
{
    static Files f;
    return f;
}

void BM_PivoraScans(benchmark::State& state)
{
    const QString path = files().scan;
    for (auto _ : state) {
        state.PauseTiming();
        emptyDocument();
        state.ResumeTiming();
        benchmark::DoNotOptimize(document::LoadPivoraScan(path));
    }
}
BENCHMARK(BM_PivoraScans)->Unit(benchmark::kMillisecond);

void BM_PivoraFloorFromChars(benchmark::State& state)
{
    const QString path = files().scan;
    for (auto _ : state)
        benchmark::DoNotOptimize(benchfloor::ParseNumbers(path));
}
BENCHMARK(BM_PivoraFloorFromChars)->Unit(benchmark::kMillisecond);

void BM_MillingCircle(benchmark::State& state)
{
    const QString path = files().circle;
    emptyDocument();
    platform::MsgBoxRecorder answers(platform::vbYes);   // cutter inside; go on past 10000 points
    // 314.16 mm of contour at this density gives about 10^6 points.
    const double density = kPoints / 314.159;
    for (auto _ : state)
        benchmark::DoNotOptimize(modSpecialImport::LoadMTC_R(path, QStringLiteral("C"), density));
}
BENCHMARK(BM_MillingCircle)->Unit(benchmark::kMillisecond);

} // namespace
