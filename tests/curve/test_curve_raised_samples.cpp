// Spikes and dents of a measured run (RaisedSamples): the flanks marked once for the whole
// curve are those a plain search of the samples round each chord finds, with the same run
// under each, over generated scans with spikes and dents of every width, near the height that
// makes one, on even and uneven spacing, closed and open, alone and out of noise of several
// steps (where nearly every chord is a candidate).
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/RaisedSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace curve;

namespace {

constexpr double kPi = 3.141592653589793;

// The rule as the class states it, sample by sample: the narrowest spike or dent over chord
// `item`, the first from the lowest sample among those as narrow.
bool plainRunUnder(const Spline& curve, int item, RaisedSamples::Run& run)
{
    const int n = curve.pointCount();
    constexpr int kWidest = RaisedSamples::kWidest;
    if (item < 0 || n < 2 * kWidest + 4)
        return false;
    const auto sample = [&](int k) {
        if (curve.isClosed())
            return ((k % n) + n) % n;
        return k >= 0 && k < n ? k : -1;
    };
    const auto chord = [&](int k) {
        const int i = sample(k), j = sample(k + 1);
        return i < 0 || j < 0 ? -1.0 : pointDistance(curve.pointAt(i), curve.pointAt(j));
    };
    double shortest = std::numeric_limits<double>::infinity(), longest = 0;
    for (int k = item - kWidest - 2; k <= item + kWidest + 2; ++k)
        if (chord(k) >= 0) {
            shortest = std::min(shortest, chord(k));
            longest = std::max(longest, chord(k));
        }
    if (!(longest > 1.5 * shortest))
        return false;
    for (int span = 2; span <= kWidest + 1; ++span)
        for (int a = item - span + 1; a <= item; ++a) {
            const int b = a + span;
            if (sample(a) < 0 || sample(b) < 0)
                continue;
            constexpr double kNone = std::numeric_limits<double>::infinity();
            std::array<double, 4> beside {kNone, kNone, kNone, kNone};
            int count = 0;
            for (const int k : {a - 2, a - 1, b, b + 1})
                if (chord(k) >= 0)
                    beside[static_cast<size_t>(count++)] = chord(k);
            if (count < 2)
                continue;
            std::sort(beside.begin(), beside.end());
            const double spacing =
                (beside[static_cast<size_t>((count - 1) / 2)] + beside[static_cast<size_t>(count / 2)]) / 2;
            const Vec2 A = curve.pointAt(sample(a)), B = curve.pointAt(sample(b));
            const double length = pointDistance(A, B);
            if (!(spacing > 0) || length < 0.5 * span * spacing || length > 1.5 * span * spacing)
                continue;
            const Vec2 u {(B.x - A.x) / length, (B.y - A.y) / length};
            const auto off = [&](int k) {
                const Vec2 q = curve.pointAt(sample(k));
                return std::fabs((q.x - A.x) * u.y - (q.y - A.y) * u.x);
            };
            if (sample(a - 1) < 0 || sample(b + 1) < 0 || off(a - 1) > 2 * spacing || off(b + 1) > 2 * spacing)
                continue;
            double highest = 0;
            for (int k = a + 1; k < b; ++k)
                highest = std::max(highest, off(k));
            if (highest > RaisedSamples::kRaised * spacing) {
                run = RaisedSamples::Run {A, u, length, spacing};
                return true;
            }
        }
    return false;
}

// A lobed outline r = radius (1 + lobe cos(lobes t)) sampled at n parameters (each moved by up
// to `uneven` of a step), with spikes and dents raised along the radius from sample `first` on,
// every `every` samples: 1 to 5 samples wide in turn (the turn starting at `turn`), every
// other one 6 steps high, the rest 2 to 8 steps; every sample moved along the radius by up to
// `noise` steps either way; the coordinates rounded to `decimals`.
PointList scan(std::mt19937& random, int n, double lobe, int lobes, double uneven, int first, int every, int turn,
               int decimals, double noise)
{
    std::uniform_real_distribution<double> unit(0, 1);
    const double radius = 20;
    const double step = 2 * kPi * radius / n;
    PointList points(static_cast<size_t>(n));
    std::vector<double> raised(static_cast<size_t>(n), 0);
    for (int k = first, m = 0; k + 5 < n; k += every, ++m) {
        const int width = 1 + (m + turn) % 5;
        const double height = (unit(random) < 0.5 ? -1 : 1) * step * (m % 2 == 0 ? 6 : 2 + 6 * unit(random));
        for (int j = 0; j < width; ++j)
            raised[static_cast<size_t>(k + j)] = height * (j == 0 || j == width - 1 ? 0.5 + unit(random) / 2 : 1);
    }
    const double scale = std::pow(10.0, decimals);
    for (int k = 0; k < n; ++k) {
        const double t = 2 * kPi * (k + uneven * (unit(random) - 0.5)) / n;
        const double r = radius * (1 + lobe * std::cos(lobes * t)) + raised[static_cast<size_t>(k)]
                         + (noise > 0 ? noise * step * (2 * unit(random) - 1) : 0);
        points[static_cast<size_t>(k)].x = std::round(r * std::cos(t) * scale) / scale;
        points[static_cast<size_t>(k)].y = std::round(r * std::sin(t) * scale) / scale;
    }
    return points;
}

} // namespace

TEST(RaisedSamples, MarkedFlanksAreThoseTheSearchFinds)
{
    struct Case {
        int n;
        double lobe;
        int lobes;
        double uneven;
        int first, every, decimals;
        bool closed;
        double noise = 0; // steps
    };
    // Even and uneven spacing, sparse and dense, rounded coarsely (chords of a few rounding
    // steps, most of them steep against their neighbours); more samples than one thread marks
    // at a time (4096), spikes and dents of every width beside where the marking is cut.
    const Case cases[] = {
        {400, 0, 1, 0, 18, 37, 9, true},          {400, 0.2, 5, 0.6, 11, 23, 9, true},
        {400, 0.1, 3, 0.3, 14, 29, 9, false},     {60, 0.3, 2, 0.5, 6, 13, 9, true},
        {60, 0.3, 2, 0.5, 6, 13, 9, false},       {20000, 0.05, 7, 0.4, 30, 61, 5, true},
        {12000, 0.05, 4, 0.2, 48, 97, 4, false},  {14, 0, 1, 0.5, 3, 7, 9, true},
        {13, 0, 1, 0.5, 3, 7, 9, true},           {9000, 0.02, 3, 0, 0, 11, 9, true},
        {9000, 0.02, 3, 0.3, 4, 11, 9, false},
        // Noise of several steps: nearly every chord steep against its neighbours and nearly
        // every climb long enough to be followed, spikes and dents rising out of the noise
        // anywhere (across the seam of a closed curve, beside where the marking is cut, at an
        // open end), on the shortest curves the rule takes too.
        {9000, 0.05, 5, 0.3, 7, 19, 5, true, 10}, {9000, 0.05, 5, 0.3, 7, 19, 5, false, 10},
        {5000, 0, 1, 0, 2, 9, 9, true, 3},          {5000, 0.1, 3, 0.5, 2, 9, 6, false, 3},
        {8193, 0.02, 2, 0, 1, 17, 9, true, 1.5},    {14, 0, 1, 0.2, 3, 7, 9, true, 10},
        {15, 0, 1, 0.2, 3, 7, 9, false, 10},       {13, 0, 1, 0.2, 3, 7, 9, false, 10},
    };
    std::mt19937 random(4242);
    for (const Case& c : cases) {
        for (int turn = 0; turn < 5; ++turn) {
            ParamCurve curve;
            ASSERT_TRUE(curve.init(
                scan(random, c.n, c.lobe, c.lobes, c.uneven, c.first, c.every, turn, c.decimals, c.noise), c.closed));
            const RaisedSamples raised(curve);
            const int n = curve.pointCount();
            int flanks = 0;
            for (int item = -1; item <= n + 1; ++item) {
                SCOPED_TRACE("n " + std::to_string(n) + (c.closed ? " closed" : " open") + ", chord "
                             + std::to_string(item));
                RaisedSamples::Run marked, plain, unmarked;
                const bool found = plainRunUnder(curve, item, plain);
                ASSERT_EQ(raised.runUnder(item, marked), found);
                ASSERT_EQ(raised.runUnderUnmarked(item, unmarked), found);
                if (!found)
                    continue;
                ++flanks;
                for (const RaisedSamples::Run& run : {marked, unmarked}) {
                    EXPECT_EQ(run.from.x, plain.from.x);
                    EXPECT_EQ(run.from.y, plain.from.y);
                    EXPECT_EQ(run.along.x, plain.along.x);
                    EXPECT_EQ(run.along.y, plain.along.y);
                    EXPECT_EQ(run.length, plain.length);
                    EXPECT_EQ(run.spacing, plain.spacing);
                }
            }
            // The scans do hold spikes and dents (on a few samples round a small outline, those
            // are no longer told from its bends).
            if (n >= 100) {
                EXPECT_GT(flanks, 0) << "n " << n;
            }
        }
    }
}
