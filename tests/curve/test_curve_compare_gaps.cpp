// Function 4 against a measured list with gaps: consecutive points far farther apart than the
// list's own spacing around them are the ends of separate runs, and no nominal point takes a
// crossing on the chord bridging a gap (the spline laid across it reads 0.03 to 0.05 off where
// the scan lies 0.03 off). An evenly sparse list, one whose spacing changes, and spikes and dents
// on 1 to 5 samples are not cut.
#include "FunctionsTest.h"
#include "TestOutlines.h"

#include "curve/geometry/ScanGaps.h"

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using curve_test::Outline;
using curve_test::Worst;

const Outline kEllipse {[](double s) {
                            // Walked by its angle: 40 x 25.
                            return Vec2 {20 * std::cos(s / 20), 12.5 * std::sin(s / 20)};
                        },
                        40 * kPi, true, {}};
const Outline kLobed {[](double s) {
                          const double t = s / 15, r = 15 + 0.8 * std::cos(5 * t);
                          return Vec2 {r * std::cos(t), r * std::sin(t)};
                      },
                      30 * kPi, true, {}};

PointList pointsOf(const std::vector<Vec2>& v)
{
    PointList out;
    for (const Vec2& q : v)
        out.push_back(Point2D {q.x, q.y});
    return out;
}

} // namespace

TEST(ScanGapsTest, OnlyStretchesLeftUnscannedAreGaps)
{
    struct Case {
        std::string what;
        std::vector<Vec2> points;
        bool closed;
        std::vector<std::ptrdiff_t> bridges;
    };
    std::vector<Case> cases;
    // Evenly sparse: a circle of 12 points, closed and open; a square given by its corners.
    {
        std::vector<Vec2> ring;
        for (int k = 0; k < 12; ++k)
            ring.push_back({10 * std::cos(2 * kPi * k / 12), 10 * std::sin(2 * kPi * k / 12)});
        cases.push_back({"12 points round a circle, closed", ring, true, {}});
        cases.push_back({"12 points round a circle, open", ring, false, {}});
        cases.push_back({"a square by its corners", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {}});
    }
    // A spacing that changes: dense round the corners of a rounded square, 2 mm on its flats.
    {
        const Outline o = curve_test::roundedPolygonOutline(4, 15, 2);
        std::vector<Vec2> mixed;
        for (double s = 0; s < o.length;) {
            mixed.push_back(o.at(s));
            s += std::fabs(std::fmod(s, o.length / 4) - 13) < 3.2 ? 0.05 : 2.0;
        }
        cases.push_back({"dense round the corners, sparse on the flats", mixed, true, {}});
    }
    // Spikes and dents 1 mm high on 1 to 5 samples of a line sampled every 0.02, also on its
    // first samples.
    for (int width = 1; width <= 5; ++width) {
        for (const int at : {0, 40}) {
            std::vector<Vec2> line;
            for (int k = 0; k < 100; ++k)
                line.push_back({0.02 * k, k >= at && k < at + width ? (width % 2 ? 1.0 : -1.0) : 0.0});
            std::ostringstream what;
            what << "a " << (width % 2 ? "spike" : "dent") << " on " << width << " samples from sample " << at;
            cases.push_back({what.str(), line, false, {}});
        }
    }
    // Gaps of 3, 10 and 100 spacings on an ellipse sampled every 0.05, open and closed.
    for (const int missing : {2, 9, 99}) {
        std::vector<Vec2> scan;
        int before = 0;
        for (int k = 0; k < 1800; ++k) {
            if (k > 400 && k <= 400 + missing)
                continue;
            if (k <= 400)
                ++before;
            scan.push_back(kEllipse.at(0.05 * k));
        }
        std::ostringstream what;
        what << "an ellipse scanned every 0.05, " << missing + 1 << " spacings missing";
        cases.push_back({what.str(), scan, false, {before - 1}});
    }
    for (const Case& c : cases) {
        const ScanGaps gaps(pointsOf(c.points), c.closed);
        EXPECT_EQ(gaps.count(), c.bridges.size()) << c.what;
        if (gaps.count() != c.bridges.size())
            for (size_t k = 0; k + 1 < c.points.size(); ++k)
                if (gaps.isBridge(static_cast<std::ptrdiff_t>(k)))
                    std::cerr << c.what << ": bridge " << k << "\n";
        for (const std::ptrdiff_t k : c.bridges)
            EXPECT_TRUE(gaps.isBridge(k)) << c.what << ": chord " << k;
    }
}

using CompareGapTest = CompareAlongNormalsTest;

TEST_F(CompareGapTest, AScanWithGapsIsComparedAsSeparateRuns)
{
    // A rounded square 30 x 30 with R 2 corners, an ellipse 40 x 25 and a five-lobed part, 400
    // nominal points, scanned every 0.05 with 1 to 3 gaps of 3 to 100 spacings at random places,
    // on the outline and 0.03 outside or 0.05 inside it, as drawn and turned and moved, either
    // list reversed, with the whole nominal list and with part of it, open and under the closed
    // flag. A kept point reads its own wall at the offset inside a run; a point whose own wall
    // lies inside a run by three spacings is kept; a point in a gap is dropped and counted.
    const Outline square = curve_test::roundedPolygonOutline(4, 15, 2);
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    Worst worst;
    int runs = 0;
    for (const Outline* o : {&square, &kEllipse, &kLobed}) {
        for (const double offset : {0.0, 0.03, -0.05}) {
            for (int trial = 0; trial < 4; ++trial) {
                const int n = runs++;
                const double spacing = 0.05;
                // The runs: a stretch of 60 to 95 % of the outline from a random start, cut by
                // 1 to 3 gaps of 3 to 100 spacings.
                const double from = o->length * unit(random), span = o->length * (0.6 + 0.35 * unit(random));
                const int gapCount = 1 + static_cast<int>(3 * unit(random)) % 3;
                std::vector<std::pair<double, double>> gaps;
                for (int g = 0; g < gapCount; ++g) {
                    const double at = from + span * (g + 0.3 + 0.4 * unit(random)) / gapCount;
                    const int missing = std::array {3, 10, 100}[static_cast<size_t>(g + n) % 3];
                    gaps.push_back({at, at + missing * spacing});
                }
                std::vector<Vec2> scan;
                std::vector<double> places;
                for (double s = from; s <= from + span; s += spacing) {
                    bool inGap = false;
                    for (const auto& [a, b] : gaps)
                        inGap = inGap || (s > a && s < b);
                    if (inGap)
                        continue;
                    scan.push_back(o->offset(s, offset));
                    places.push_back(s);
                }
                const bool reversed = n % 2 == 1, part = n % 3 == 2, closed = n % 4 == 3;
                const Placing placing = n % 5 >= 3 ? kTurnedAndMoved : kAsDrawn;
                par.closed = closed;
                std::vector<double> sOf;
                PointList nominal;
                for (int k = 0; k < 400; ++k) {
                    const double s = o->length * k / 400;
                    if (part && (k < 100 || k > 300))
                        continue;
                    sOf.push_back(s);
                    const Vec2 q = placing(o->at(s));
                    nominal.push_back(Point2D {q.x, q.y});
                }
                PointList measured;
                for (const Vec2& q : scan)
                    measured.push_back(Point2D {placing(q).x, placing(q).y});
                if (reversed)
                    std::reverse(measured.begin(), measured.end());
                std::ostringstream what;
                what << "outline " << o->length << ", offset " << offset << ", scanned from " << from << " over " << span
                     << " with gaps";
                for (const auto& [a, b] : gaps)
                    what << " " << a << "-" << b;
                what << (reversed ? ", scan reversed" : "") << (part ? ", part of the nominal" : "")
                     << (closed ? ", closed flag" : "") << ", turned " << placing.turn;
                setInputs({nominal, measured});
                ASSERT_TRUE(run(4)) << what.str();
                // Depth of a place inside the runs (negative outside): its distance along the
                // outline to the nearest run end.
                const auto depth = [&](double s) {
                    double best = -1e9;
                    size_t first = 0;
                    for (size_t k = 1; k <= places.size(); ++k) {
                        if (k < places.size() && places[k] - places[k - 1] < 1.5 * spacing)
                            continue;
                        const double a = places[first], b = places[k - 1];
                        const double r = o->past(s, a);
                        const double inside = r <= b - a ? std::min(r, b - a - r) : -std::min(r - (b - a), o->length - r);
                        best = std::max(best, inside);
                        first = k;
                    }
                    return best;
                };
                std::vector<const Row*> kept(sOf.size(), nullptr);
                for (const Row& r : rows())
                    kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
                int inGaps = 0;
                for (size_t k = 0; k < sOf.size(); ++k) {
                    const double s = sOf[k], d = depth(s);
                    if (!kept[k]) {
                        EXPECT_LT(d, 3 * spacing + 0.1) << what.str() << ": point " << k << " at " << s << " was dropped";
                        continue;
                    }
                    const Row& r = *kept[k];
                    const double c = std::cos(-placing.turn), sn = std::sin(-placing.turn);
                    const Vec2 q {r.x + r.a * r.u, r.y + r.a * r.v};
                    const Vec2 back {q.x * c - q.y * sn - placing.dx, q.x * sn + q.y * c - placing.dy};
                    // On the measured outline, beside the point's own place (the engine's normal,
                    // from the nominal points, turns a little where the corners' curvature
                    // starts: the reading moves along the wall by the offset times that).
                    double off = 1e9, at = s;
                    for (int j = -200; j <= 200; ++j)
                        if (const double d = pointDistance(back, o->offset(s + 0.0025 * j, offset)); d < off)
                            off = d, at = s + 0.0025 * j;
                    for (int j = -25; j <= 25; ++j)
                        off = std::min(off, pointDistance(back, o->offset(at + 0.0001 * j, offset)));
                    worst.note(off, what.str());
                    EXPECT_LT(off, 1e-3) << what.str() << ": point " << k << " at " << s << " reads " << r.a;
                    EXPECT_NEAR(std::fabs(r.a), std::fabs(offset), 2e-3) << what.str() << ": point " << k << " at " << s;
                    EXPECT_GT(d, -0.5 * spacing) << what.str() << ": point " << k << " at " << s << " reads " << r.a
                                                 << " in a gap";
                    inGaps += d < -0.5 * spacing;
                }
                EXPECT_EQ(inGaps, 0);
                EXPECT_GE(logCount("separate runs"), 1) << what.str();
            }
        }
    }
    par.closed = false;
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareGapTest, SortedPartScansAndListsThatJumpBackReadTheirOwnWall)
{
    // Two lists of part of an outline that are not one run laid out in order: scanned over 50 or
    // 80 % of the outline and ordered by the engine (the sort flag) under the closed flag, where
    // ordering across the seam would join the scan's far ends; and two runs in one list, the
    // second starting back inside the first's stretch, where the chord back to it bridges a gap
    // but the samples cross the normals there as near. Whole nominal of 400 points, scans of 400 samples
    // or every 0.05 on the outline or 0.05 inside it, either direction, as drawn and turned and moved. A
    // kept point reads its own wall at the offset; a point three spacings inside a run is kept.
    const Outline square = curve_test::roundedPolygonOutline(4, 15, 2);
    Worst worst;
    int n = 0;
    for (const Outline* o : {&square, &kEllipse, &kLobed}) {
        for (const bool jumping : {false, true}) {
            for (const double from : {0.1, 0.63}) {
                for (const double span : {0.5, 0.8}) {
                    const double offset = n % 2 ? -0.05 : 0.0;
                    const bool reversed = n % 3 == 1;
                    const Placing placing = n % 4 >= 2 ? kTurnedAndMoved : kAsDrawn;
                    // 400 samples a scan, or every 0.05.
                    const double spacing = jumping ? 0.05 : span * o->length / 400;
                    ++n;
                    // The runs as stretches [a, b] of the outline.
                    std::vector<std::pair<double, double>> runs;
                    const double s0 = from * o->length, s1 = s0 + span * o->length;
                    if (jumping)
                        runs = {{s0, s0 + 0.6 * (s1 - s0)}, {s0 + 0.45 * (s1 - s0), s1}};
                    else
                        runs = {{s0, s1}};
                    PointList measured;
                    for (const auto& [a, b] : runs)
                        for (double s = a; s <= b; s += spacing) {
                            // Rounded to the 5 decimals of the exchange files.
                            const Vec2 q = placing(o->offset(s, offset));
                            measured.push_back(Point2D {std::round(q.x * 1e5) / 1e5, std::round(q.y * 1e5) / 1e5});
                        }
                    if (reversed)
                        std::reverse(measured.begin(), measured.end());
                    PointList nominal;
                    for (int k = 0; k < 400; ++k) {
                        const Vec2 q = placing(o->at(o->length * k / 400));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    par.closed = true;
                    par.sort = !jumping;
                    std::ostringstream what;
                    what << "outline " << o->length << (jumping ? ", two runs jumping back" : ", sorted")
                         << ", scanned from " << s0 << " to " << s1 << ", offset " << offset
                         << (reversed ? ", reversed" : "") << ", turned " << placing.turn;
                    setInputs({nominal, measured});
                    ASSERT_TRUE(run(4)) << what.str();
                    std::vector<const Row*> kept(400, nullptr);
                    for (const Row& r : rows())
                        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
                    for (size_t k = 0; k < 400; ++k) {
                        const double s = o->length * static_cast<double>(k) / 400;
                        const double inside = o->past(s, s0);
                        const double depth = inside <= s1 - s0 ? std::min(inside, s1 - s0 - inside) : -1;
                        if (!kept[k]) {
                            EXPECT_LT(depth, 3 * spacing) << what.str() << ": point " << k << " was dropped";
                            continue;
                        }
                        const Row& r = *kept[k];
                        const double c = std::cos(-placing.turn), sn = std::sin(-placing.turn);
                        const Vec2 q {r.x + r.a * r.u, r.y + r.a * r.v};
                        const Vec2 back {q.x * c - q.y * sn - placing.dx, q.x * sn + q.y * c - placing.dy};
                        double off = 1e9;
                        for (int j = -200; j <= 200; ++j)
                            off = std::min(off, pointDistance(back, o->offset(s + 0.0005 * j, offset)));
                        worst.note(off, what.str());
                        EXPECT_LT(off, 1e-3) << what.str() << ": point " << k << " reads " << r.a;
                        EXPECT_NEAR(std::fabs(r.a), std::fabs(offset), 2e-3) << what.str() << ": point " << k;
                    }
                }
            }
        }
    }
    par.closed = false;
    par.sort = false;
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}
