// The engine as the main program runs it (a whole `curve` process on exchange files), each case
// beside a peer measured in the same run, so the ratio holds on a busy machine:
//  - function 4 along normals (a measured circle r 100.01 with noise 0.002 against the nominal
//    r 100) against a k-d tree build over the nominal points plus a nearest-point query of every
//    measured point, in the same ANN structure the engine uses; and the same on open curves
//    whose seams lie apart, where points across a seam have only a far crossing;
//  - function 1 (normals) against a plain read, from_chars parse and to_chars write of the same
//    files;
//  - a run on 10 points (start-up);
// and, called directly, function 16 (automatic split) and function 12 (outscribed circle).
// Counters: "peer_ms", "ratio" (engine over peer, wall time), "cpu_ms" (the engine's processor
// time, all threads), "rss_per_input" (peak memory of the engine process over the size of its
// input file).
#include <benchmark/benchmark.h>

#include "BenchCurves.h"
#include "curve/Logger.h"
#include "curve/geometry/Vec2.h"

#include <ANN/ANN.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern char** environ;

using namespace curve;
namespace fs = std::filesystem;

namespace {

fs::path speedWorkDir;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Points on a circle round the origin, at n equal angles shifted by `phase` steps, with normal
// noise of the radius.
std::vector<Vec2> speedCircle(int n, double radius, double noise, double phase, unsigned seed)
{
    std::mt19937 gen(seed);
    std::normal_distribution<double> radial(0, noise > 0 ? noise : 1);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * (i + phase) / n;
        const double r = radius + (noise > 0 ? radial(gen) : 0.0);
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

// An element block as the main program writes it: nine "%11.5f" fields joined by ", ".
void appendBlock(std::string& text, const char* name, const std::vector<Vec2>& pts)
{
    text += "$ELE (NAM=";
    text += name;
    text += ",TYP=APT, FLD=(X,Y,Z))\r\n";
    for (const Vec2& p : pts) {
        const double v[9] = {p.x, p.y, 5, 0.02, 0, 0, 0, 0, -0.02};
        char line[160];
        int used = 0;
        for (int i = 0; i < 9; ++i)
            used += std::snprintf(line + used, sizeof line - static_cast<size_t>(used), i ? ", %11.5f" : "%11.5f", v[i]);
        text.append(line, static_cast<size_t>(used));
        text += "\r\n";
    }
    text += "$END\r\n";
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path exchangeDir() { return speedWorkDir / "exchange"; }

struct EngineRun {
    double seconds = 0;
    double cpuSeconds = 0; // processor time, user and system, of all its threads
    long peakKiB = 0;
    bool ok = false;
};

// The engine processes are started by a small process forked before any data is made: a
// process's peak memory counts what the process that started it held before the exec, so
// starting the engine from this (large) one would add this one's data to the figure.
struct EngineSpawner {
    int request = -1, reply = -1;
};
EngineSpawner speedSpawner;

struct SpawnReply {
    double seconds;
    double cpuSeconds;
    long peakKiB;
    int status;
    int spawned;
};

[[noreturn]] void serveEngineRuns(int requests, int replies, const std::string& program)
{
    char command = 0;
    while (read(requests, &command, 1) == 1) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        SpawnReply reply {0, 0, 0, 0, 0};
        const auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0) {
            rusage usage {};
            if (wait4(pid, &reply.status, 0, &usage) == pid) {
                reply.seconds = secondsSince(start);
                reply.peakKiB = usage.ru_maxrss;
                auto seconds = [](const timeval& t) {
                    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
                };
                reply.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
                reply.spawned = 1;
            }
        }
        if (write(replies, &reply, sizeof reply) != static_cast<ssize_t>(sizeof reply))
            break;
    }
    _exit(0);
}

bool startEngineSpawner(const std::string& program)
{
    int toSpawner[2], fromSpawner[2];
    if (pipe(toSpawner) != 0 || pipe(fromSpawner) != 0)
        return false;
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        close(toSpawner[1]);
        close(fromSpawner[0]);
        serveEngineRuns(toSpawner[0], fromSpawner[1], program);
    }
    close(toSpawner[0]);
    close(fromSpawner[1]);
    speedSpawner = {toSpawner[1], fromSpawner[0]};
    return true;
}

// One engine process on the exchange files in place; its wall time and peak memory.
EngineRun runEngineProcess()
{
    fs::remove(exchangeDir() / "2dout.dat");
    fs::remove(exchangeDir() / "2dend.dat");
    EngineRun run;
    SpawnReply reply {};
    const char command = 'r';
    if (write(speedSpawner.request, &command, 1) != 1
        || read(speedSpawner.reply, &reply, sizeof reply) != static_cast<ssize_t>(sizeof reply) || !reply.spawned)
        return run;
    run.seconds = reply.seconds;
    run.cpuSeconds = reply.cpuSeconds;
    run.peakKiB = reply.peakKiB;
    run.ok = WIFEXITED(reply.status) && WEXITSTATUS(reply.status) == 0
             && readWholeFile(exchangeDir() / "2dend.dat").rfind("OK", 0) == 0;
    return run;
}

// Each iteration runs the engine on the exchange files in place, then the peer (which returns
// its seconds); range(0) is the point count.
template <class Peer>
void runBesidePeer(benchmark::State& state, size_t inputBytes, const Peer& peer)
{
    double engineSeconds = 0, engineCpu = 0, peerSeconds = 0;
    long peak = 0;
    for (auto _ : state) {
        const EngineRun run = runEngineProcess();
        if (!run.ok)
            state.SkipWithError("the engine did not end with OK");
        state.SetIterationTime(run.seconds);
        engineSeconds += run.seconds;
        engineCpu += run.cpuSeconds;
        peak = std::max(peak, run.peakKiB);
        peerSeconds += peer();
    }
    state.counters["peer_ms"] = 1000 * peerSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = engineSeconds / peerSeconds;
    state.counters["cpu_ms"] = 1000 * engineCpu / static_cast<double>(state.iterations());
    state.counters["rss_per_input"] = 1024.0 * static_cast<double>(peak) / static_cast<double>(inputBytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The peer of function 4: what a k-d tree library does for the same points.
double kdTreePeer(const std::vector<Vec2>& nominal, const std::vector<Vec2>& measured)
{
    const auto start = Clock::now();
    ANNpointArray pts = annAllocPts(static_cast<int>(nominal.size()), 2);
    for (size_t i = 0; i < nominal.size(); ++i) {
        pts[i][0] = nominal[i].x;
        pts[i][1] = nominal[i].y;
    }
    double total = 0;
    {
        ANNkd_tree tree(pts, static_cast<int>(nominal.size()), 2, 1, ANN_KD_SUGGEST);
        for (const Vec2& m : measured) {
            double q[2] = {m.x, m.y};
            ANNidx index = 0;
            ANNdist dist = 0;
            tree.annkSearch(q, 1, &index, &dist, 0.0);
            total += dist;
        }
    }
    annDeallocPts(pts);
    benchmark::DoNotOptimize(total);
    return secondsSince(start);
}

void BM_F4AlongNormalsProcess(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<Vec2> measured = speedCircle(n, 100.01, 0.002, 0.5, 7);
    const std::vector<Vec2> nominal = speedCircle(n, 100, 0, 0, 1);
    std::string input;
    appendBlock(input, "MEAS", measured);
    appendBlock(input, "NOM", nominal);
    writeFile(exchangeDir() / "2dinp.dat", input);
    writeFile(exchangeDir() / "2dpar.dat", "function=4\r\nresult=DEV\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\n"
                                           "material=L\r\nsort=N\r\nEvaluationPlace=1\r\nEvaluationDirection=1\r\n"
                                           "nomtol=0\r\n");
    runBesidePeer(state, input.size(), [&] { return kdTreePeer(nominal, measured); });
}

// The same along the normals of open curves whose seams lie apart (an imported scan of a closed
// contour, 0.5 % of a turn open at 0 degrees, against its nominal open at 180): the points
// across either seam find only the far side; their distance from the reference is searched.
void BM_F4AlongNormalsOpenSeamProcess(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<Vec2> measured = speedCircle(n, 100.01, 0.002, 0.5, 7);
    const std::vector<Vec2> nominal = speedCircle(n, 100, 0, 0, 1);
    const size_t open = static_cast<size_t>(n) / 200;
    const std::vector<Vec2> measuredOpen(measured.begin() + static_cast<std::ptrdiff_t>(open), measured.end());
    std::vector<Vec2> nominalOpen(nominal.begin() + n / 2, nominal.end());
    nominalOpen.insert(nominalOpen.end(), nominal.begin(), nominal.begin() + n / 2 - static_cast<std::ptrdiff_t>(open));
    std::string input;
    appendBlock(input, "MEAS", measuredOpen);
    appendBlock(input, "NOM", nominalOpen);
    writeFile(exchangeDir() / "2dinp.dat", input);
    writeFile(exchangeDir() / "2dpar.dat", "function=4\r\nresult=DEV\r\nplane=XY\r\nclosed=N\r\nexternal=Y\r\n"
                                           "material=L\r\nsort=N\r\nEvaluationPlace=1\r\nEvaluationDirection=1\r\n"
                                           "nomtol=0\r\n");
    runBesidePeer(state, input.size(), [&] { return kdTreePeer(nominalOpen, measuredOpen); });
}

// The peer of function 1: the same input read, every number parsed, nine numbers a row written.
double readParseWritePeer(const fs::path& in, const fs::path& out)
{
    const auto start = Clock::now();
    const std::string text = readWholeFile(in);
    std::vector<double> values;
    values.reserve(text.size() / 12);
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (*p == '$') {
            while (p < end && *p != '\n')
                ++p;
            continue;
        }
        if (*p == ' ' || *p == ',' || *p == '\r' || *p == '\n') {
            ++p;
            continue;
        }
        double v = 0;
        const auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc()) {
            ++p;
            continue;
        }
        values.push_back(v);
        p = r.ptr;
    }
    std::string result;
    result.reserve(values.size() * 14);
    char field[64];
    for (size_t i = 0; i < values.size(); ++i) {
        const auto r = std::to_chars(field, field + sizeof field, values[i], std::chars_format::fixed, 6);
        result.append(field, r.ptr);
        result += (i % 9 == 8) ? "\r\n" : ",";
    }
    writeFile(out, result);
    return secondsSince(start);
}

void BM_F1NormalsProcess(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::string input;
    appendBlock(input, "CRV", speedCircle(n, 100, 0.002, 0, 3));
    writeFile(exchangeDir() / "2dinp.dat", input);
    writeFile(exchangeDir() / "2dpar.dat", "function=1\r\nresult=NRM\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\n"
                                           "material=L\r\nthreshold=0\r\nintermediate=0\r\nminline=0\r\nsort=N\r\n");
    runBesidePeer(state, input.size(), [&] {
        return readParseWritePeer(exchangeDir() / "2dinp.dat", speedWorkDir / "peer.dat");
    });
}

// A run on 10 points: nearly all of it is the program's start.
void BM_TenPointRunProcess(benchmark::State& state)
{
    std::string input;
    appendBlock(input, "CRV", speedCircle(10, 100, 0, 0, 3));
    writeFile(exchangeDir() / "2dinp.dat", input);
    writeFile(exchangeDir() / "2dpar.dat", "function=1\r\nresult=NRM\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\n"
                                           "material=L\r\nthreshold=0\r\nintermediate=0\r\nminline=0\r\nsort=N\r\n");
    for (auto _ : state) {
        const EngineRun run = runEngineProcess();
        if (!run.ok)
            state.SkipWithError("the engine did not end with OK");
        state.SetIterationTime(run.seconds);
    }
}

// A stadium of n points: two straight sides of 200 and two half circles of radius 50, with
// noise 0.0005, so the split finds four long segments.
Element stadiumProfile(int n)
{
    std::mt19937 gen(11);
    std::normal_distribution<double> noise(0, 0.0005);
    const double pi = 3.141592653589793, side = 200, radius = 50;
    const double perimeter = 2 * side + 2 * pi * radius;
    Element e {"PRF", "APT", "X,Y,Z", {}, 9};
    e.rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double s = perimeter * i / n, x = 0, y = 0;
        if (s < side) {
            x = s;
            y = -radius;
        } else if ((s -= side) < pi * radius) {
            x = side + radius * std::sin(s / radius);
            y = -radius * std::cos(s / radius);
        } else if ((s -= pi * radius) < side) {
            x = side - s;
            y = radius;
        } else {
            s -= side;
            x = -radius * std::sin(s / radius);
            y = radius * std::cos(s / radius);
        }
        e.addRow(Row {x, y + noise(gen), 0, 0, 0, 0, 0, 0, 0});
    }
    return e;
}

void BM_F16AutoSplit(benchmark::State& state)
{
    Dat2dPar par = benchcurves::closedRun(16);
    par.closed = false;
    par.splitAlgorithm = 1;
    par.maxFormError = 0.01;
    par.maxCircleRadius = 1000;
    benchcurves::runFunctionBenchmark(state, 16, {stadiumProfile(static_cast<int>(state.range(0)))}, par);
}

void BM_F12Outscribed(benchmark::State& state)
{
    Dat2dPar par = benchcurves::closedRun(12);
    par.algorithm = "Outscribed";
    par.external = false;
    benchcurves::runFunctionBenchmark(state, 12, {benchcurves::noisyClosedCurve(static_cast<int>(state.range(0)))},
                                      par);
}

} // namespace

BENCHMARK(BM_F4AlongNormalsProcess)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F4AlongNormalsOpenSeamProcess)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F1NormalsProcess)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenPointRunProcess)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F16AutoSplit)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// A warm-up run first: the first run at a million points mostly measures fresh pages of memory.
BENCHMARK(BM_F12Outscribed)->Arg(10000)->Arg(100000)->Arg(1000000)->MinWarmUpTime(0.2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    char pattern[] = "/tmp/zolvane-speed-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    speedWorkDir = pattern;
    // The engine's log (beside the program) and its exchange files stay in this run's folder.
    fs::create_directories(speedWorkDir / "bin");
    // ZOLVANE_SPEED_PROGRAM names another engine build to measure (an earlier one, say).
    const char* program = std::getenv("ZOLVANE_SPEED_PROGRAM");
    fs::copy_file(program ? program : ZOLVANE_PROGRAM_DIR "/curve", speedWorkDir / "bin" / "curve");
    fs::create_directories(exchangeDir());
    fs::permissions(exchangeDir(), fs::perms::owner_all, fs::perm_options::replace);
    setenv("ZOLVANE_TEMP", exchangeDir().c_str(), 1);
    if (!startEngineSpawner((speedWorkDir / "bin" / "curve").string()))
        return 1;
    Logger::instance().setPath((speedWorkDir / "Log.log").string());
    // The functions called directly run many times here; the heap keeps their freed arrays as
    // the engine program does, so an iteration measures the function rather than page mapping.
    // Arrays of a million points are above any mapping threshold: no array is mapped on its own,
    // as in a large engine run.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    close(speedSpawner.request); // the spawner ends
    fs::remove_all(speedWorkDir);
    return 0;
}
