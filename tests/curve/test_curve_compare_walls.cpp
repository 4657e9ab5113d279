// Function 4 takes a counterpart only on a point's own wall, swept over the families where
// another wall lies across a normal: rounded polygons of 3 to 8 sides scanned in part, thin
// walls and slots with one side scanned at offsets through and beyond their thickness, D
// shapes listed from beside their sharp corner, spikes and dents on the samples at the ends of
// open scans, and the other evaluation place and direction. The measured part is the nominal
// moved along its normals by a known offset, so every nominal point's own counterpart is
// known in closed form: a kept point must read the exact measured curve near its own place,
// inside the scan, and a point whose own place was scanned must be kept.
#include "FunctionsTest.h"
#include "TestOutlines.h"

#include <array>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using curve_test::Outline;
using curve_test::Worst;
using curve_test::wallsWithRoundEnd;

// A D: a half circle of radius r from its corner at (r, 0) counter-clockwise to (-r, 0), and
// the flat back to the corner.
Outline dShape(double r)
{
    const double arc = kPi * r;
    return {[=](double s) {
                s = std::fmod(std::fmod(s, arc + 2 * r) + arc + 2 * r, arc + 2 * r);
                if (s <= arc)
                    return Vec2 {r * std::cos(s / r), r * std::sin(s / r)};
                return Vec2 {-r + (s - arc), 0};
            },
            arc + 2 * r, true, {0, arc}};
}

// A deterministic choice of about half the points, different for each `seed`.
std::vector<bool> someOf(size_t count, unsigned seed)
{
    std::vector<bool> chosen(count);
    unsigned x = 2463534242u ^ (seed * 2654435761u);
    for (size_t k = 0; k < count; ++k) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        chosen[k] = (x >> 7) % 2 == 0;
    }
    return chosen;
}

// One comparison of a nominal outline with a scan of it offset by `offset`, over the
// parameters from `from` to `to` every `spacing`.
struct WallCase {
    const Outline* outline;
    double offset, from, to, spacing;
    Placing placing;
    std::string what;

    Vec2 unplaced(const Vec2& q) const
    {
        const double c = std::cos(-placing.turn), s = std::sin(-placing.turn);
        return {q.x * c - q.y * s - placing.dx, q.x * s + q.y * c - placing.dy};
    }
    // s lies inside the scan by `margin` (beyond it when negative).
    bool scanned(double s, double margin) const
    {
        double r = outline->past(s, from);
        // Round a closed outline, a place just before the scan's start lies before it.
        if (outline->closed && r > (to - from + outline->length) / 2)
            r -= outline->length;
        return r >= margin && r <= to - from - margin;
    }
    // The parameter near s where the measured outline comes nearest to c, and how near.
    double nearest(double s, double window, const Vec2& c, double& where) const
    {
        const Outline& o = *outline;
        const auto gap = [&](double t) { return pointDistance(o.offset(t, offset), c); };
        const int steps = std::max(8, static_cast<int>(window / 0.01));
        double best = std::numeric_limits<double>::infinity();
        where = s;
        for (int j = -steps; j <= steps; ++j) {
            const double t = s + window * j / steps;
            if (!o.closed && (t < 0 || t > o.length))
                continue;
            if (gap(t) < best) {
                best = gap(t);
                where = t;
            }
        }
        double lo = where - window / steps, hi = where + window / steps;
        if (!o.closed) {
            lo = std::max(lo, 0.0);
            hi = std::min(hi, o.length);
        }
        for (int j = 0; j < 60; ++j) {
            const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
            (gap(a) < gap(b) ? hi : lo) = gap(a) < gap(b) ? b : a;
        }
        where = (lo + hi) / 2;
        return std::min(best, gap(where));
    }
};

// Checks one comparison (place 1: the counterpart at p + a n) of the nominal points at the
// parameters `sOf` (by their number in column 4, less 100): each kept point's counterpart lies
// on the exact measured curve near the point's own place (within `window` along it) and inside
// the scan; a point whose own place lies inside the scan by the window and three spacings more
// (and away from sharp turns by `nearSharp`) is kept. Returns how many were dropped.
int checkOwnWalls(const WallCase& c, const std::vector<double>& sOf, const std::vector<Row>& rows, double window,
                  double nearSharp, double sign, Worst& worst)
{
    std::vector<const Row*> kept(sOf.size(), nullptr);
    for (const Row& r : rows)
        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
    int dropped = 0;
    for (size_t k = 0; k < sOf.size(); ++k) {
        const double s = sOf[k];
        if (std::isnan(s))
            continue;
        const Row* r = kept[k];
        if (!r) {
            ++dropped;
            EXPECT_FALSE(c.scanned(s, window + 3 * c.spacing) && c.outline->fromSharp(s) > nearSharp)
                << c.what << ": point " << k << " at " << s << " lies inside the scan but was dropped";
            continue;
        }
        const Vec2 q = c.unplaced(Vec2 {r->x + sign * r->a * r->u, r->y + sign * r->a * r->v});
        double at = s;
        const double off = c.nearest(s, window, q, at);
        // The part moved off a sharp turn rounds it with the offset as radius, which the scan
        // cuts across: the samples there lie within the offset of the outline moved.
        const bool sharp = c.outline->fromSharp(s) <= nearSharp;
        if (!sharp)
            worst.note(off, c.what + ", point " + std::to_string(k));
        EXPECT_LT(off, 1e-3 + (sharp ? std::fabs(c.offset) : 0))
            << c.what << ": point " << k << " at " << s << " reads " << r->a << ", not on its own wall";
        EXPECT_TRUE(c.scanned(at, -0.5 * c.spacing))
            << c.what << ": point " << k << " at " << s << " reads " << r->a << " where nothing was scanned (" << at << ")";
    }
    return dropped;
}

// The scan of a case: points every `spacing` from `from` to `to` of the outline offset by the
// case's offset, placed, listed backwards when `reversed`.
PointList scanOf(const WallCase& c, bool reversed)
{
    PointList scan;
    const int steps = static_cast<int>(std::lround((c.to - c.from) / c.spacing));
    for (int j = 0; j <= steps; ++j) {
        const Vec2 q = c.placing(c.outline->offset(c.from + (c.to - c.from) * j / steps, c.offset));
        scan.push_back(Point2D {q.x, q.y});
    }
    if (reversed)
        std::reverse(scan.begin(), scan.end());
    return scan;
}

// The nominal points at `sOf` that `chosen` keeps (all when empty), placed; the parameters of
// those left out become NaN.
PointList nominalOf(const WallCase& c, std::vector<double>& sOf, const std::vector<bool>& chosen)
{
    PointList nominal;
    std::vector<double> listed;
    for (size_t k = 0; k < sOf.size(); ++k) {
        if (!chosen.empty() && !chosen[k])
            continue;
        const Vec2 q = c.placing(c.outline->at(sOf[k]));
        nominal.push_back(Point2D {q.x, q.y});
        listed.push_back(sOf[k]);
    }
    sOf = listed;
    return nominal;
}

const Placing kTurned33 {33 * kPi / 180, 12, -7};

} // namespace

using CompareWallTest = CompareAlongNormalsTest;

TEST_F(CompareWallTest, RoundedPolygonsScannedInPartMeasureOnlyTheirScannedPart)
{
    // Polygons of 3 to 8 sides 40 across the flats, corners rounded with 0.3 to 5, 720 nominal
    // points, scanned every 0.02 over 45 to 330 degrees' worth of their length from several
    // starts, either way, on the shape and 0.02 outside or 0.07 inside it, as drawn and turned
    // 33 degrees and moved, with the whole nominal list or about half of it. Across the part
    // the far flats face every unscanned point; near a corner the far flat's crossing lies
    // beside the corner's own crossing.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (int sides = 3; sides <= 8; ++sides) {
        for (const double radius : {0.3, 0.5, 1.0, 2.0, 5.0}) {
            const Outline o = curve_test::roundedPolygonOutline(sides, 20, radius);
            for (const double span : {45.0, 100.0, 200.0, 330.0}) {
                const int n = runs++;
                const double offset = std::array {0.0, 0.02, -0.07}[n % 3];
                const double from = o.length * std::array {0.013, 0.27, 0.61, 0.94}[(n / 3) % 4];
                const bool reversed = n % 2 == 1, part = n % 5 >= 3;
                WallCase c {&o, offset, from, from + o.length * span / 360, 0.02, n % 4 >= 2 ? kTurned33 : kAsDrawn, ""};
                std::ostringstream what;
                what << sides << " sides with R " << radius << " corners, " << span << " degrees from " << from
                     << (reversed ? " listed backwards" : "") << ", offset " << offset << ", turned "
                     << c.placing.turn << (part ? ", part of the nominal list" : "");
                c.what = what.str();
                std::vector<double> sOf;
                for (int k = 0; k < 720; ++k)
                    sOf.push_back(o.length * k / 720);
                const PointList nominal = nominalOf(c, sOf, part ? someOf(sOf.size(), static_cast<unsigned>(n)) : std::vector<bool> {});
                setInputs({nominal, scanOf(c, reversed)});
                ASSERT_TRUE(run(4)) << c.what;
                checkOwnWalls(c, sOf, rows(), 0.2 + 3 * std::fabs(offset), 0, 1, worst);
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, ThinWallsAndSlotsWithOneSideScannedMeasureOnlyThatSide)
{
    // A wall 0.3 or 1 thick with a round tip, and slots 2, 6 and 15 wide with a round end,
    // 20 long, nominal points every 0.05; the part moved along its normals by offsets through
    // the wall (0.4 of its thickness from each side: a measured wall a fifth as thick; a slot
    // 0.6 as wide) and beyond it (1.5 times its thickness or half width outwards),
    // scanned every 0.02 along one side, with or without the tip or end, from either wall. A
    // point of the side not scanned has no counterpart, though its normal crosses the scanned
    // side a wall's thickness away.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        double width;
        bool solid;
    };
    for (const Shape shape : {Shape {0.3, true}, Shape {1, true}, Shape {2, false}, Shape {6, false}, Shape {15, false}}) {
        const Outline o = wallsWithRoundEnd(shape.width, shape.solid);
        const double end = kPi * shape.width / 2;
        // A wall thins with a negative offset, a slot narrows with a positive one (its normals
        // point into it).
        for (const double share : {-0.4, -1.0 / 3, 0.0, 2.0 / 3, 1.5}) {
            const double offset = shape.solid ? share * shape.width : -share * shape.width / 2;
            // The first wall, the first wall and the end, the end and the second wall.
            for (const auto& [from, to] : {std::pair {1.0, 17.0}, std::pair {3.0, 20 + end}, std::pair {20.0, 39 + end}}) {
                const int n = runs++;
                const bool reversed = n % 2 == 1, part = n % 3 == 2;
                WallCase c {&o, offset, from, to, 0.02, n % 4 >= 2 ? kTurned33 : kAsDrawn, ""};
                std::ostringstream what;
                what << (shape.solid ? "wall " : "slot ") << shape.width << ", offset " << offset << ", scanned from "
                     << from << " to " << to << (reversed ? " listed backwards" : "") << ", turned " << c.placing.turn
                     << (part ? ", part of the nominal list" : "");
                c.what = what.str();
                std::vector<double> sOf;
                for (int k = 0; k * 0.05 <= o.length; ++k)
                    sOf.push_back(k * 0.05);
                const PointList nominal =
                    nominalOf(c, sOf, part ? someOf(sOf.size(), static_cast<unsigned>(n)) : std::vector<bool> {});
                setInputs({nominal, scanOf(c, reversed)});
                ASSERT_TRUE(run(4)) << c.what;
                checkOwnWalls(c, sOf, rows(), 0.2 + 3 * std::fabs(offset), 0, 1, worst);
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, ADListedFromBesideItsCornerMeasuresOnlyItsScannedPart)
{
    // A D of radius 15 (a half circle closed by a flat), its 600 nominal points listed as an
    // open list from just past its corner at (15, 0) round to just before it, scanned every
    // 0.02 over a part of the arc, a part of the flat, or across the other corner, 0.05 outside
    // or 0.1 inside it. The list's ends lie beside the sharp corner, their normals turned by
    // the list's open ends; neither reads a wall that was not scanned.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const Outline o = dShape(15);
    const double arc = kPi * 15;
    for (const auto& [from, to] : {std::pair {3.0, 20.0}, std::pair {10.0, arc - 5}, std::pair {arc - 8, arc + 10},
                                   std::pair {arc + 4, arc + 26}, std::pair {20.0, arc + 29}}) {
        for (const double offset : {0.05, -0.1}) {
            for (const bool part : {false, true}) {
                const int n = runs++;
                const bool reversed = n % 2 == 1;
                WallCase c {&o, offset, from, to, 0.02, n % 4 >= 2 ? kTurned33 : kAsDrawn, ""};
                std::ostringstream what;
                what << "D, scanned from " << from << " to " << to << (reversed ? " listed backwards" : "") << ", offset "
                     << offset << ", turned " << c.placing.turn << (part ? ", part of the nominal list" : "");
                c.what = what.str();
                std::vector<double> sOf;
                for (int k = 0; k < 600; ++k)
                    sOf.push_back(o.length * (k + 0.5) / 600);
                const PointList nominal =
                    nominalOf(c, sOf, part ? someOf(sOf.size(), static_cast<unsigned>(n)) : std::vector<bool> {});
                setInputs({nominal, scanOf(c, reversed)});
                ASSERT_TRUE(run(4)) << c.what;
                // Beside a sharp corner a normal may meet either leg of the corner near it.
                checkOwnWalls(c, sOf, rows(), 0.3 + 3 * std::fabs(offset), 1, 1, worst);
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

namespace {

// Coordinates rounded to 5 decimals, as the exchange files write them.
PointList rounded(PointList points)
{
    for (Point2D& p : points) {
        p.x = std::round(p.x * 1e5) / 1e5;
        p.y = std::round(p.y * 1e5) / 1e5;
    }
    return points;
}

} // namespace

TEST_F(CompareWallTest, ASpikeOrDentOnAnySampleOfAnOpenScanReadsThatSample)
{
    // An open scan of a circle of radius 30 (3,600 samples from 42 to 142 degrees) and of an
    // ellipse 40 x 25 (1,500 samples over 150 degrees of its parameter), 0.02 outside the
    // nominal, with a spike or dent 1 mm high on one sample alone: the first, the second, one in
    // the middle, the second to last or the last. A nominal point sits where the sample was
    // raised, its normal through the sample, among points every half degree. It reads the
    // sample's distance along its normal, whether the whole nominal list is given or only the
    // nine points round it, as drawn or turned and moved, either list reversed, with the
    // coordinates as computed or rounded to 5 decimals.
    par.closed = false;
    struct Shape {
        const char* name;
        double a, b, from, to;
        int samples;
    };
    Worst worst;
    int runs = 0;
    for (const Shape shape : {Shape {"circle R 30", 30, 30, 42, 142, 3600}, Shape {"ellipse 40 x 25", 20, 12.5, 100, 250, 1500}}) {
        const auto at = [&](double deg) {
            const double t = deg * kPi / 180;
            return Vec2 {shape.a * std::cos(t), shape.b * std::sin(t)};
        };
        const auto normal = [&](double deg) {
            const double t = deg * kPi / 180, nx = shape.b * std::cos(t), ny = shape.a * std::sin(t), l = std::hypot(nx, ny);
            return Vec2 {nx / l, ny / l};
        };
        const int last = shape.samples - 1;
        for (const int raised : {0, 1, last / 2, last - 1, last}) {
            for (const double height : {1.0, -1.0}) {
                const int n = runs++;
                const Placing placing = n % 2 ? kTurned33 : kAsDrawn;
                const bool reversed = n % 3 == 1, round = n % 4 >= 2;
                const auto sampleAt = [&](int j) { return shape.from + (shape.to - shape.from) * j / last; };
                PointList scan;
                for (int j = 0; j <= last; ++j) {
                    const double deg = sampleAt(j), off = 0.02 + (j == raised ? height : 0);
                    const Vec2 q = at(deg), m = normal(deg);
                    scan.push_back(Point2D {placing(Vec2 {q.x + off * m.x, q.y + off * m.y}).x,
                                            placing(Vec2 {q.x + off * m.x, q.y + off * m.y}).y});
                }
                if (reversed)
                    std::reverse(scan.begin(), scan.end());
                // Nominal points every half degree from 20 degrees before the scan to 20 after,
                // shifted so that one of them lies where the sample was raised.
                const double centre = sampleAt(raised);
                std::vector<double> degrees;
                for (double deg = centre - std::floor((centre - shape.from + 20) / 0.5) * 0.5; deg <= shape.to + 20; deg += 0.5)
                    degrees.push_back(deg);
                const size_t mine = static_cast<size_t>(std::lround((centre - degrees.front()) / 0.5));
                for (const bool nine : {false, true}) {
                    std::ostringstream what;
                    what << shape.name << ", " << (height > 0 ? "spike" : "dent") << " on sample " << raised << " of "
                         << shape.samples << (reversed ? " listed backwards" : "") << ", turned " << placing.turn
                         << (round ? ", rounded" : "") << (nine ? ", nine nominal points" : "");
                    PointList nominal;
                    const size_t first = nine ? mine - 4 : 0, end = nine ? mine + 5 : degrees.size();
                    for (size_t k = first; k < end; ++k) {
                        const Vec2 q = placing(at(degrees[k]));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    setInputs({round ? rounded(nominal) : nominal, round ? rounded(scan) : scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    const Row* r = byPoint(nominal.size())[mine - first];
                    ASSERT_TRUE(r) << what.str() << ": the point through the raised sample was dropped";
                    const Point2D e = (round ? rounded(scan) : scan)[reversed ? last - raised : raised];
                    const double along = (e.x - r->x) * r->u + (e.y - r->y) * r->v;
                    worst.note(std::fabs(r->a - along), what.str());
                    EXPECT_NEAR(r->a, along, 1e-3) << what.str();
                    EXPECT_NEAR(std::fabs(r->a), std::fabs(0.02 + height), 2e-3) << what.str();
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, AFeatureOneSampleWideAFewSpacingsHighIsReadWhereTheNormalCrossesTheChordsByItsTip)
{
    // Open scans 0.02 outside a circle of radius 10 (800 samples over 60 degrees), a circle of
    // radius 30 (3,600 over 100), an ellipse 40 x 25 and a lobed outline r = 20 + 0.8 cos 5t
    // (1,500 over 80 degrees of their parameter), with a spike or dent on one sample in the
    // middle or on the last one, 3.2 to 3.8 spacings high: there the spline through the tip can
    // fold, crossing the normal through it well short of the tip. The tip is moved aside by up
    // to 6/1000 of its height (on the last sample, away from its one neighbour), so the normal
    // of the nominal point at the raised sample's place passes beside it. That point reads where
    // its normal crosses the samples' chords (found over every chord; past the last sample, at
    // its foot on the normal), with the lists as drawn or turned and moved, either reversed,
    // rounded to 5 decimals.
    par.closed = false;
    struct Shape {
        const char* name;
        std::function<Vec2(double)> at; // of the parameter in degrees
        double from, to;
        int samples;
    };
    const auto polar = [](double a, double b, int k) {
        return [=](double deg) {
            const double t = deg * kPi / 180, r = a + b * std::cos(k * t);
            return Vec2 {r * std::cos(t), r * std::sin(t)};
        };
    };
    const Shape shapes[] = {
        {"circle R 10", polar(10, 0, 0), 30, 90, 800},
        {"circle R 30", polar(30, 0, 0), 42, 142, 3600},
        {"ellipse 40 x 25", [](double deg) { return Vec2 {20 * std::cos(deg * kPi / 180), 12.5 * std::sin(deg * kPi / 180)}; }, 100, 180, 1500},
        {"lobed 20 + 0.8 cos 5t", polar(20, 0.8, 5), 5, 85, 1500},
    };
    Worst worst;
    int runs = 0;
    for (const Shape& shape : shapes) {
        const auto normal = [&](double deg) {
            const Vec2 a = shape.at(deg - 1e-4), b = shape.at(deg + 1e-4);
            const double l = std::hypot(b.x - a.x, b.y - a.y);
            return Vec2 {(b.y - a.y) / l, -(b.x - a.x) / l};
        };
        const int last = shape.samples - 1;
        const auto sampleAt = [&](int j) { return shape.from + (shape.to - shape.from) * j / last; };
        const auto outside = [&](double deg, double off) {
            const Vec2 q = shape.at(deg), m = normal(deg);
            return Vec2 {q.x + off * m.x, q.y + off * m.y};
        };
        const double spacing = pointDistance(outside(sampleAt(last / 2), 0.02), outside(sampleAt(last / 2 + 1), 0.02));
        for (const int raised : {last / 2, last}) {
            for (const double high : {3.2, 3.35, 3.5, 3.65, 3.8}) {
                for (const double sign : {1.0, -1.0}) {
                    for (const double aside : {-6e-3, -1e-3, 0.0, 1e-3, 6e-3}) {
                        if (raised == last && aside < 0)
                            continue;
                        const int n = runs++;
                        const Placing placing = n % 2 ? kTurned33 : kAsDrawn;
                        const bool reversed = n % 3 == 1;
                        const double height = sign * high * spacing, centre = sampleAt(raised);
                        PointList scan;
                        for (int j = 0; j <= last; ++j) {
                            Vec2 q = outside(sampleAt(j), 0.02 + (j == raised ? height : 0));
                            if (j == raised) {
                                const Vec2 m = normal(centre);
                                q = Vec2 {q.x - aside * high * spacing * m.y, q.y + aside * high * spacing * m.x};
                            }
                            const Vec2 placed = placing(q);
                            scan.push_back(Point2D {placed.x, placed.y});
                        }
                        if (reversed)
                            std::reverse(scan.begin(), scan.end());
                        scan = rounded(scan);
                        PointList nominal;
                        for (int k = -20; k <= 20; ++k) {
                            const Vec2 q = placing(shape.at(centre + 0.5 * k));
                            nominal.push_back(Point2D {q.x, q.y});
                        }
                        std::ostringstream what;
                        what << shape.name << ", " << (sign > 0 ? "spike " : "dent ") << high << " spacings high on sample "
                             << raised << ", aside " << aside
                             << (reversed ? ", listed backwards" : "") << ", turned " << placing.turn;
                        setInputs({rounded(nominal), scan});
                        ASSERT_TRUE(run(4)) << what.str();
                        const Row* r = byPoint(nominal.size())[20];
                        ASSERT_TRUE(r) << what.str() << ": the point at the raised sample was dropped";
                        // Every chord's crossing with the normal line; the nearest to the point.
                        double want = std::numeric_limits<double>::infinity();
                        for (size_t j = 1; j < scan.size(); ++j) {
                            const Point2D& a = scan[j - 1];
                            const Point2D& b = scan[j];
                            const double fa = (a.x - r->x) * r->v - (a.y - r->y) * r->u;
                            const double fb = (b.x - r->x) * r->v - (b.y - r->y) * r->u;
                            if (fa * fb > 0 || fa == fb)
                                continue;
                            const double t = fa / (fa - fb);
                            const double along = (a.x + t * (b.x - a.x) - r->x) * r->u + (a.y + t * (b.y - a.y) - r->y) * r->v;
                            if (std::fabs(along) < std::fabs(want))
                                want = along;
                        }
                        const Point2D& tip = scan[reversed ? last - raised : raised];
                        const double tipAlong = (tip.x - r->x) * r->u + (tip.y - r->y) * r->v;
                        if (!(std::fabs(want - tipAlong) < 0.1 * high * spacing))
                            want = tipAlong;
                        worst.note(std::fabs(r->a - want), what.str());
                        EXPECT_NEAR(r->a, want, 1e-3) << what.str();
                        EXPECT_NEAR(std::fabs(r->a), std::fabs(0.02 + height), 2e-3) << what.str();
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, ASpikeOrDentDeeperThanTheLocalRadiusOnAnEndSampleIsReadByNoPointPastTheScan)
{
    // Thin ellipses (37.5 x 6.3, the measured tip radius 0.32; 60 x 3) and a wall 0.4 thick with
    // a round tip, scanned every 0.01 from just beside the tip round it and away, the first or
    // the last sample raised or dented by up to 2.5 times the measured tip radius. The normals
    // of nominal points past the scan's end converge round the tip and cross the flank of the
    // deep dent: none of them is kept; every point inside the scan reads its own wall.
    par.closed = false;
    const Outline ellipse {[](double s) { return Vec2 {18.729 * std::cos(s / 18.729), 3.16 * std::sin(s / 18.729)}; },
                           2 * kPi * 18.729, true, {}};
    const Outline flat {[](double s) { return Vec2 {30 * std::cos(s / 30), 1.5 * std::sin(s / 30)}; }, 2 * kPi * 30, true, {}};
    const Outline wall = wallsWithRoundEnd(0.4, true);
    struct Shape {
        const Outline* outline;
        double offset, tip; // the tip's place on the outline
        const char* name;
    };
    Worst worst;
    int runs = 0;
    for (const Shape shape : {Shape {&ellipse, -0.2145, 0, "ellipse 37.5 x 6.3"}, Shape {&flat, -0.03, 0, "ellipse 60 x 3"},
                              Shape {&wall, -0.1, 20 + kPi * 0.1, "wall 0.4"}}) {
        const Outline& o = *shape.outline;
        for (const double depth : {-0.8, -0.59, 0.6}) {
            for (const bool atStart : {true, false}) {
                const int n = runs++;
                // The raised sample lies 0.15 beside the tip; the scan runs 8 round the tip.
                const double from = atStart ? shape.tip - 0.15 : shape.tip + 0.15 - 8;
                WallCase c {&o, shape.offset, from, from + 8, 0.01, n % 2 ? kTurned33 : kAsDrawn, ""};
                PointList scan = scanOf(c, false);
                const size_t raised = atStart ? 0 : scan.size() - 1;
                const double s = atStart ? c.from : c.to;
                const Vec2 q = c.placing(o.offset(s, shape.offset + depth));
                scan[raised] = Point2D {q.x, q.y};
                if (n % 3 == 1)
                    std::reverse(scan.begin(), scan.end());
                std::ostringstream what;
                what << shape.name << ", " << (depth < 0 ? "dent " : "spike ") << depth << " on the "
                     << (atStart ? "first" : "last") << " sample, turned " << c.placing.turn;
                c.what = what.str();
                std::vector<double> sOf;
                for (double t = shape.tip - 3; t <= shape.tip + 3; t += 0.05)
                    if (o.closed || (t >= 0 && t <= o.length))
                        sOf.push_back(t);
                const PointList nominal = nominalOf(c, sOf, {});
                setInputs({nominal, scan});
                ASSERT_TRUE(run(4)) << c.what;
                std::vector<const Row*> kept(sOf.size(), nullptr);
                for (const Row& r : rows())
                    kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
                for (size_t k = 0; k < sOf.size(); ++k) {
                    const Row* r = kept[k];
                    // Past the raised sample by half a spacing: no counterpart.
                    const double past = atStart ? c.from - sOf[k] : sOf[k] - c.to;
                    if (r) {
                        EXPECT_LT(past, 0.005) << c.what << ": point at " << sOf[k] << " past the scan reads " << r->a;
                    }
                    if (!c.scanned(sOf[k], 0.1))
                        continue;
                    ASSERT_TRUE(r) << c.what << ": point at " << sOf[k] << " inside the scan was dropped";
                    const Vec2 back = c.unplaced(Vec2 {r->x + r->a * r->u, r->y + r->a * r->v});
                    double at = 0;
                    const double off = c.nearest(sOf[k], 0.3, back, at);
                    worst.note(off, c.what);
                    EXPECT_LT(off, 1e-3) << c.what << ": point at " << sOf[k] << " reads " << r->a;
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, TheOtherPlaceAndDirectionTakeOnlyOwnWallsToo)
{
    // A scan of part of a closed nominal, 0.05 outside it: a rounded square (40 across the
    // flats, R 3 corners), an ellipse 40 x 25 and a circle of radius 10, scanned over 90 and 240
    // degrees' worth of their length. Evaluated along the scan's own normals against the whole
    // nominal (place 2, direction 2), with the closed flag set (both curves taken as closed: the
    // scan is open at its gap) and not: every scanned point reads 0.05, none the part's size.
    // And the nominal evaluated to its closest scan point (place 1, direction 2) on a wall 0.3
    // thick scanned along one side at -0.12 and +0.2: no point of the side not scanned is kept.
    Worst worst;
    int runs = 0;
    const Outline square = curve_test::roundedPolygonOutline(4, 20, 3);
    const Outline ellipse {[](double s) { return Vec2 {20 * std::cos(s / 20), 12.5 * std::sin(s / 20)}; }, 40 * kPi, true, {}};
    const Outline circle {[](double s) { return Vec2 {10 * std::cos(s / 10), 10 * std::sin(s / 10)}; }, 20 * kPi, true, {}};
    par.evaluationPlace = 2;
    par.evaluationDirection = 2;
    for (const Outline* o : {&square, &ellipse, &circle}) {
        for (const double span : {90.0, 240.0}) {
            for (const bool closed : {true, false}) {
                const int n = runs++;
                const bool reversed = n % 2 == 1;
                par.closed = closed;
                WallCase c {o, 0.05, o->length * 0.3, o->length * (0.3 + span / 360), 0.02, n % 4 >= 2 ? kTurned33 : kAsDrawn, ""};
                std::ostringstream what;
                what << "place 2, " << span << " degrees of an outline " << o->length << " long"
                     << (closed ? ", closed" : "") << (reversed ? ", listed backwards" : "") << ", turned " << c.placing.turn;
                c.what = what.str();
                PointList nominal;
                for (int k = 0; k < 720; ++k) {
                    const Vec2 q = c.placing(o->at(o->length * k / 720));
                    nominal.push_back(Point2D {q.x, q.y});
                }
                const PointList scan = scanOf(c, reversed);
                setInputs({nominal, scan});
                ASSERT_TRUE(run(4)) << c.what;
                EXPECT_GE(rows().size(), scan.size() - 6) << c.what;
                for (const Row& r : rows()) {
                    worst.note(std::fabs(std::fabs(r.a) - 0.05), c.what);
                    EXPECT_NEAR(std::fabs(r.a), 0.05, 1e-3) << c.what << ": scan point " << r.r - 100 << " reads " << r.a;
                }
            }
        }
    }
    // The whole nominal evaluated against the scan under the closed flag, along its normals
    // and to the closest point: the scan is open at its gap, and only the points of its span
    // are kept, each reading the offset.
    par.evaluationPlace = 1;
    int opened = 0;
    for (const Outline* o : {&square, &ellipse, &circle}) {
        for (const int direction : {1, 2}) {
            const int n = runs++;
            par.closed = true;
            par.evaluationDirection = direction;
            WallCase c {o, 0.05, o->length * 0.3, o->length * 0.55, 0.02, n % 4 >= 2 ? kTurned33 : kAsDrawn, ""};
            std::ostringstream what;
            what << "place 1, direction " << direction << ", closed, 90 degrees of an outline " << o->length << " long";
            c.what = what.str();
            std::vector<double> sOf;
            for (int k = 0; k < 720; ++k)
                sOf.push_back(o->length * k / 720);
            const PointList nominal = nominalOf(c, sOf, {});
            setInputs({nominal, scanOf(c, n % 2 == 1)});
            ASSERT_TRUE(run(4)) << c.what;
            EXPECT_EQ(logCount("The reference curve is not closed"), ++opened) << c.what;
            checkOwnWalls(c, sOf, rows(), 0.2, 0, 1, worst);
        }
    }
    par.evaluationDirection = 2;
    par.closed = false;
    const Outline wall = wallsWithRoundEnd(0.3, true);
    for (const double offset : {-0.12, 0.2}) {
        for (const bool reversed : {false, true}) {
            WallCase c {&wall, offset, 1, 19, 0.02, reversed ? kTurned33 : kAsDrawn, ""};
            std::ostringstream what;
            what << "place 1 to the closest point, wall 0.3 scanned along one side at " << offset
                 << (reversed ? " listed backwards, turned" : "");
            c.what = what.str();
            std::vector<double> sOf;
            for (int k = 0; k * 0.05 <= wall.length; ++k)
                sOf.push_back(k * 0.05);
            const PointList nominal = nominalOf(c, sOf, {});
            setInputs({nominal, scanOf(c, reversed)});
            ASSERT_TRUE(run(4)) << c.what;
            // Each kept point lies on the scanned side, away from the scan's ends (where the
            // closest point is an end), and reads the offset.
            int kept = 0;
            for (const Row& r : rows()) {
                const double s = sOf.at(static_cast<size_t>(std::lround(r.r - 100)));
                EXPECT_TRUE(s >= 1 && s <= 19) << c.what << ": point at " << s << " reads " << r.a;
                EXPECT_NEAR(std::fabs(r.a), std::fabs(offset), 1e-3) << c.what << ": point at " << s;
                ++kept;
            }
            EXPECT_GE(kept, 350) << c.what;
        }
    }
    par.evaluationDirection = 1;
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareWallTest, ANominalArcListedApartFromTheScannedArcReadsNothingAcrossThePart)
{
    // Part of a closed nominal listed, and a scan of another part of the outline that does not
    // reach it: the listed points' normals run across the part to the scanned arc, and their
    // own arc was not scanned. The nearest points of the two pair the scan with the list's
    // ends only, whose directions differ by more than a right angle round the outline, or
    // give it no side at all (a six-lobed outline with a spike on the scan's first sample).
    // No point reads across the part, as drawn or turned and moved, either list reversed,
    // with the material on either side.
    par.closed = false;
    struct Shape {
        const char* name;
        std::function<Vec2(double)> at; // counter-clockwise by the angle in degrees
        double nominalFrom, nominalTo, nominalStep, scanFrom, scanStep;
        int samples;
        double offset, spike;
    };
    const auto lobed = [](double deg) {
        const double t = deg * kPi / 180, r = 31.754 + 0.26 * std::cos(6 * t);
        return Vec2 {r * std::cos(t), r * std::sin(t)};
    };
    const auto ellipse = [](double deg) {
        const double t = deg * kPi / 180;
        return Vec2 {20 * std::cos(t), 12.5 * std::sin(t)};
    };
    const auto circle = [](double deg) {
        const double t = deg * kPi / 180;
        return Vec2 {30 * std::cos(t), 30 * std::sin(t)};
    };
    const double lobedStep = 360.0 / 79;
    for (const Shape& shape : {Shape {"six lobes", lobed, 1.7147197 + 8 * lobedStep, 1.7147197 + 35.5 * lobedStep,
                                      lobedStep, 234.11978, 0.1076982, 775, -0.1288, 0.53829},
                               Shape {"circle R 30", circle, 60, 120.5, 2, 240, 0.05, 1201, 0.05, 0},
                               Shape {"ellipse 40 x 25", ellipse, 20, 100.5, 1, 200, 0.1, 1001, -0.1, 0},
                               Shape {"ellipse 40 x 25", ellipse, 70, 150.5, 1, 230, 0.1, 1001, 0.2, 0}}) {
        const auto normal = [&](double deg) {
            // The right-hand normal of the counter-clockwise outline: outwards.
            const Vec2 p = shape.at(deg - 1e-6), q = shape.at(deg + 1e-6);
            const double l = std::hypot(q.x - p.x, q.y - p.y);
            return Vec2 {(q.y - p.y) / l, -(q.x - p.x) / l};
        };
        for (const Placing& placing : {kAsDrawn, kTurned33}) {
            for (const bool reversed : {false, true}) {
                PointList scan, nominal;
                for (int j = 0; j < shape.samples; ++j) {
                    // A spike of cos^2 profile, 0.43 degrees wide, centred on the first sample.
                    const double deg = shape.scanFrom + shape.scanStep * j, apart = deg - shape.scanFrom;
                    const double off = shape.offset
                                       + (std::fabs(apart) < 0.2153 ? shape.spike * std::pow(std::cos(kPi * apart / 0.43053), 2) : 0);
                    const Vec2 q = shape.at(deg), m = normal(deg);
                    const Vec2 e = placing(Vec2 {q.x + off * m.x, q.y + off * m.y});
                    scan.push_back(Point2D {e.x, e.y});
                }
                for (double deg = shape.nominalFrom; deg < shape.nominalTo; deg += shape.nominalStep) {
                    const Vec2 q = placing(shape.at(deg));
                    nominal.push_back(Point2D {q.x, q.y});
                }
                PointList& backwards = reversed ? nominal : scan;
                std::reverse(backwards.begin(), backwards.end());
                setInputs({rounded(nominal), rounded(scan)});
                for (const char material : {'L', 'R'}) {
                    par.material = material;
                    ASSERT_TRUE(run(4)) << shape.name;
                    for (const Row& r : rows())
                        EXPECT_LT(std::fabs(r.a), 1.0)
                            << shape.name << ", turned " << placing.turn << (reversed ? ", nominal" : ", scan")
                            << " listed clockwise, material " << material << ": nominal point " << r.r - 100 << " reads " << r.a;
                }
            }
        }
    }

    // And where the reference runs past both ends of the listed points with none of its own
    // points beside them (a line given by points 2.5 apart, the list 1 long and 1 above it),
    // the two lie along each other: every point reads its distance.
    PointList line, shortList;
    for (int j = 0; j < 4; ++j)
        line.push_back(Point2D {0.5 + 2.5 * j, 0});
    for (int i = 0; i <= 5; ++i)
        shortList.push_back(Point2D {1 + 0.2 * i, 1});
    par.material = 'R';
    for (const bool reversed : {false, true}) {
        PointList reference = line;
        if (reversed)
            std::reverse(reference.begin(), reference.end());
        setInputs({shortList, reference});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), shortList.size()) << (reversed ? "line listed backwards" : "line listed onwards");
        for (const Row& r : rows())
            EXPECT_NEAR(r.a, 1, 1e-6);
    }
}
