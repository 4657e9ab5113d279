// Function 4 on open scans whose end samples carry a spike or dent: the flank of the raised or
// dented samples stands for the run it stands on. A nominal point whose own wall lies past the
// scan's end, or on another wall of the part, reads nothing on that flank, whatever the width of
// the spike or dent (1 to 5 samples, the end sample fully or partly raised), its height (up to
// several local radii), the list's direction and the part's placing; a point whose own wall
// was scanned keeps its exact reading. The measured part is the nominal moved along its normals
// by a known offset, so each point's own wall is known in closed form, and its reading is
// checked against a root search of its normal line with the exact measured curve.
#include "FunctionsTest.h"
#include "PathOutline.h"
#include "TestOutlines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using curve_test::Outline;
using curve_test::Worst;

// A closed curve t -> f(t) (t from 0 to 2 pi, counter-clockwise) walked along its length: the
// parameter is found from a fine table of lengths and refined, so the places are exact.
Outline byLength(std::function<Vec2(double)> f)
{
    constexpr int kSteps = 40000;
    auto table = std::make_shared<std::vector<double>>(kSteps + 1, 0.0);
    for (int k = 1; k <= kSteps; ++k)
        (*table)[static_cast<size_t>(k)] = (*table)[static_cast<size_t>(k - 1)]
                                           + pointDistance(f(2 * kPi * (k - 1) / kSteps), f(2 * kPi * k / kSteps));
    const double length = table->back();
    return Outline {[f, table, length](double s) {
                        s = std::fmod(std::fmod(s, length) + length, length);
                        const auto it = std::upper_bound(table->begin(), table->end(), s);
                        const size_t k = static_cast<size_t>(std::clamp<std::ptrdiff_t>(it - table->begin(), 1, kSteps));
                        const double s0 = (*table)[k - 1], s1 = (*table)[k];
                        const double t = 2 * kPi * (k - 1 + (s1 > s0 ? (s - s0) / (s1 - s0) : 0)) / kSteps;
                        return f(t);
                    },
                    length, true, {}};
}

Outline ellipse(double a, double b)
{
    return byLength([a, b](double t) { return Vec2 {a * std::cos(t), b * std::sin(t)}; });
}

// A thin wall `width` thick, 8 long, with round tips, counter-clockwise from (-4, -width / 2):
// its tip at 8 + pi width / 4 along it.
Outline thinWall(double width)
{
    const double r = width / 2;
    curve_test::PathOutline path;
    path.startAt(Vec2 {-4, -r});
    path.lineTo(Vec2 {4, -r});
    path.arcBy(Vec2 {4, 0}, kPi);
    path.lineTo(Vec2 {-4, r});
    path.arcBy(Vec2 {-4, 0}, kPi);
    return Outline {[path](double s) { return path.at(s); }, path.length(), true, {}};
}

// A symmetric 4-digit section `thickness` thick (share of the chord), chord `chord`, its nose at
// the origin and its trailing edge at x = chord, the edge closed.
Outline section(double thickness, double chord)
{
    return byLength([thickness, chord](double t) {
        const double x = (1 + std::cos(t)) / 2;
        const double y = 5 * thickness
                         * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x + 0.2843 * x * x * x
                            - 0.1036 * x * x * x * x);
        return Vec2 {chord * x, chord * (std::sin(t) >= 0 ? y : -y)};
    });
}

const Placing kTurned37 {37 * kPi / 180, 300, -150};

// The place nearest to s (within `window`) where the line through p along n meets the outline
// offset by `offset`: a change of side on a fine walk, halved down to rounding; NaN for none.
double ownCrossing(const Outline& o, double offset, double s, double window, const Vec2& p, const Vec2& n, double& at)
{
    const auto side = [&](double t) {
        const Vec2 q = o.offset(t, offset);
        return n.x * (q.y - p.y) - n.y * (q.x - p.x);
    };
    double best = std::numeric_limits<double>::quiet_NaN();
    constexpr int kSteps = 400;
    double before = side(s - window);
    for (int k = 1; k <= kSteps; ++k) {
        const double t0 = s - window + 2 * window * (k - 1) / kSteps, t1 = s - window + 2 * window * k / kSteps;
        const double now = side(t1);
        if ((before <= 0) != (now <= 0)) {
            double lo = t0, hi = t1;
            for (int j = 0; j < 60; ++j) {
                const double mid = (lo + hi) / 2;
                ((side(mid) <= 0) == (before <= 0) ? lo : hi) = mid;
            }
            const double t = (lo + hi) / 2;
            if (!(std::fabs(t - s) >= std::fabs(at - s))) {
                const Vec2 q = o.offset(t, offset);
                best = n.x * (q.x - p.x) + n.y * (q.y - p.y);
                at = t;
            }
        }
        before = now;
    }
    return best;
}

// The exact reading of row r, its point's own place s: its point and normal taken back to the
// part as drawn, then the root search of that line with the outline offset by `offset`; NaN
// for none.
double exactReading(const Row& r, const Placing& placing, const Outline& o, double offset, double s)
{
    const double c = std::cos(-placing.turn), sn = std::sin(-placing.turn);
    const Vec2 p {r.x * c - r.y * sn - placing.dx, r.x * sn + r.y * c - placing.dy};
    const Vec2 u {r.u * c - r.v * sn, r.u * sn + r.v * c};
    double at = s + 1;
    return ownCrossing(o, offset, s, 0.2, p, u, at);
}

} // namespace

using CompareScanEndTest = CompareAlongNormalsTest;

TEST_F(CompareScanEndTest, ASpikeOrDentOnTheEndSamplesIsReadOnlyByPointsWhoseWallWasScanned)
{
    // Thin ellipses (17.5 x 4.3, tip radius 0.52; 30 x 3, 0.15), thin walls 0.38 and 0.534 with
    // round tips, and the noses of sections 12 % and 10 % thick, scanned every 0.012 to 0.02 along
    // 5 from beside the tip or nose round it and away, the scan ending before, at or past the
    // tip. The first or last 1 to 5 samples are raised or dented by up to ten local radii, the end
    // sample fully or partly. Nominal points every 0.03 round the tip.
    par.closed = false;
    struct Shape {
        const char* name;
        Outline outline;
        double tip, offset, spacing;
    };
    const Outline e1 = ellipse(8.7685, 2.139), e2 = ellipse(15, 1.5);
    const Outline w1 = thinWall(0.38), w2 = thinWall(0.534);
    const Outline n1 = section(0.12, 30), n2 = section(0.10, 40);
    const std::vector<Shape> shapes {{"ellipse 17.5 x 4.3", e1, 0, 0.0915, 0.02},
                                     {"ellipse 30 x 3", e2, 0, -0.05, 0.012},
                                     {"wall 0.38", w1, 8 + kPi * 0.095, 0.0247, 0.0044 * 3},
                                     {"wall 0.534", w2, 8 + kPi * 0.1335, -0.005, 0.0124},
                                     {"section 12 %", n1, n1.length / 2, -0.2, 0.02},
                                     {"section 10 %", n2, n2.length / 2, 0.05, 0.02}};
    struct Raise {
        double height;
        int width;
        bool peakInside; // the highest sample one in from the end, the end sample raised half as much
    };
    const std::vector<Raise> raises {{-0.741, 1, false}, {0.541, 2, false}, {-1.5, 3, true},
                                     {1.2, 5, false},    {-0.3, 5, true},   {0.9, 4, true}};
    Worst worst;
    int runs = 0, keptInside = 0, droppedPast = 0;
    for (const Shape& shape : shapes) {
        const Outline& o = shape.outline;
        for (const Raise& raise : raises) {
            for (const bool atStart : {true, false}) {
                for (const double endAt : {-0.16, 0.0, 0.157}) {
                    const int n = runs++;
                    const Placing placing = n % 2 ? kTurned37 : kAsDrawn;
                    const bool reversed = n % 3 == 1;
                    // The scan runs 5 along the outline from its end `endAt` past the tip (on
                    // the tip's far side from the scan when positive).
                    const double end = atStart ? shape.tip - endAt : shape.tip + endAt;
                    const double from = atStart ? end : end - 5, to = atStart ? end + 5 : end;
                    const int steps = static_cast<int>(std::lround(5 / shape.spacing));
                    const double spacing = 5.0 / steps;
                    PointList scan;
                    for (int j = 0; j <= steps; ++j) {
                        const double s = from + spacing * j;
                        const int fromEnd = atStart ? j : steps - j;
                        double lift = 0;
                        if (fromEnd < raise.width) {
                            const double share = raise.peakInside ? (fromEnd == 0 ? 0.5 : 1.0 - 0.3 * (fromEnd - 1))
                                                                  : 1.0 - static_cast<double>(fromEnd) / raise.width;
                            lift = raise.height * share;
                        }
                        const Vec2 q = placing(o.offset(s, shape.offset + lift));
                        scan.push_back(Point2D {q.x, q.y});
                    }
                    if (reversed)
                        std::reverse(scan.begin(), scan.end());
                    std::vector<double> sOf;
                    PointList nominal;
                    for (double s = shape.tip - 1.5; s <= shape.tip + 1.5; s += 0.03) {
                        sOf.push_back(s);
                        const Vec2 q = placing(o.at(s));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    std::ostringstream what;
                    what << shape.name << ", " << (raise.height < 0 ? "dent " : "spike ") << raise.height << " on "
                         << raise.width << (raise.peakInside ? " samples (the end one partly)" : " samples") << " at the "
                         << (atStart ? "first" : "last") << " end " << endAt << " past the tip"
                         << (reversed ? ", listed backwards" : "") << ", turned " << placing.turn;
                    setInputs({nominal, scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    const std::vector<const Row*> kept = byPoint(sOf.size());
                    for (size_t k = 0; k < sOf.size(); ++k) {
                        const double s = sOf[k];
                        // How far the point's own place lies inside the scan (past it when
                        // negative); the measured part is the nominal moved along its normals.
                        const double inside = std::min(s - from, to - s);
                        const Row* r = kept[k];
                        if (inside < -0.5 * spacing) {
                            ++droppedPast;
                            EXPECT_FALSE(r) << what.str() << ": point " << k << " " << -inside
                                            << " past the scan reads " << r->a;
                            continue;
                        }
                        if (inside < (raise.width + 3) * spacing)
                            continue;
                        ASSERT_TRUE(r) << what.str() << ": point " << k << " " << inside << " inside the scan was dropped";
                        ++keptInside;
                        const double exact = exactReading(*r, placing, o, shape.offset, s);
                        ASSERT_FALSE(std::isnan(exact)) << what.str() << ": point " << k;
                        worst.note(std::fabs(r->a - exact), what.str());
                        EXPECT_NEAR(r->a, exact, 1e-3) << what.str() << ": point " << k << " at " << s;
                    }
                }
            }
        }
    }
    EXPECT_GT(droppedPast, 0);
    EXPECT_GT(keptInside, 0);
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareScanEndTest, ASpikeOrDentAFewSamplesInFromAScanEndLeavesThePointsBeforeItTheirReadings)
{
    // An ellipse 34 x 32.5, a circle R 10, a thin ellipse 17.5 x 4.3 and a thin wall 0.534,
    // scanned every 0.04 over 4 along their faces 0.25 inside or outside, with a spike or dent
    // 2 to 5 samples wide and 6 to 25 spacings high whose first sample lies 6 to 10 samples from
    // the first or last end: where the run's direction at the end is taken from. Nominal points
    // every 0.03: those between the scan's end and the spike, three spacings or more from
    // either, keep their exact readings.
    par.closed = false;
    struct Shape {
        const char* name;
        Outline outline;
        double from, offset;
    };
    const Outline e0 = ellipse(17.087, 16.2555), c0 = ellipse(10, 10), e1 = ellipse(8.7685, 2.139);
    const Outline w2 = thinWall(0.534);
    const std::vector<Shape> shapes {{"ellipse 34 x 32.5", e0, 40, 0.25},
                                     {"circle R 10", c0, 20, 0.25},
                                     {"ellipse 17.5 x 4.3", e1, 3, 0.25},
                                     {"wall 0.534", w2, 1.5, 0.25}};
    constexpr double kSpacing = 0.04, kLength = 4;
    const int steps = static_cast<int>(std::lround(kLength / kSpacing));
    Worst worst;
    int runs = 0, checked = 0;
    for (const Shape& shape : shapes) {
        const Outline& o = shape.outline;
        for (const int in : {6, 7, 8, 9, 10}) {
            for (const double height : {25 * kSpacing, -6 * kSpacing, 14 * kSpacing}) {
                for (const bool atStart : {true, false}) {
                    const int n = runs++;
                    const int width = 2 + n % 4;
                    const double offset = n / 2 % 2 ? -shape.offset : shape.offset;
                    const Placing placing = n % 2 ? kTurned37 : kAsDrawn;
                    const bool reversed = n % 3 == 1;
                    PointList scan;
                    for (int j = 0; j <= steps; ++j) {
                        const int fromEnd = atStart ? j : steps - j;
                        const double lift = fromEnd >= in && fromEnd < in + width ? height : 0;
                        const Vec2 q = placing(o.offset(shape.from + kSpacing * j, offset + lift));
                        scan.push_back(Point2D {q.x, q.y});
                    }
                    if (reversed)
                        std::reverse(scan.begin(), scan.end());
                    std::vector<double> sOf;
                    PointList nominal;
                    for (double s = shape.from - 0.3; s <= shape.from + kLength + 0.3; s += 0.03) {
                        sOf.push_back(s);
                        const Vec2 q = placing(o.at(s));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    std::ostringstream what;
                    what << shape.name << " offset " << offset << ", " << (height < 0 ? "dent " : "spike ") << height << " on " << width
                         << " samples from " << in << " in from the " << (atStart ? "first" : "last") << " end"
                         << (reversed ? ", listed backwards" : "") << ", turned " << placing.turn;
                    setInputs({nominal, scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    const std::vector<const Row*> kept = byPoint(sOf.size());
                    for (size_t k = 0; k < sOf.size(); ++k) {
                        // The point's own place, counted in samples from the end the spike is near.
                        const double fromEnd = (atStart ? sOf[k] - shape.from : shape.from + kLength - sOf[k]) / kSpacing;
                        if (fromEnd < 3 || fromEnd > in - 3)
                            continue;
                        const Row* r = kept[k];
                        if (!r) {
                            ADD_FAILURE() << what.str() << ": point " << k << ", " << fromEnd << " samples in, was dropped";
                            continue;
                        }
                        ++checked;
                        const double exact = exactReading(*r, placing, o, offset, sOf[k]);
                        ASSERT_FALSE(std::isnan(exact)) << what.str() << ": point " << k;
                        worst.note(std::fabs(r->a - exact), what.str());
                        EXPECT_NEAR(r->a, exact, 1e-3) << what.str() << ": point " << k << ", " << fromEnd << " samples in";
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareScanEndTest, APointBesideTheFirstSampleOfAScanBendingThereKeepsItsReading)
{
    // An ellipse 30 x 12 (radius 2.4 at its tip) scanned every 0.027 with offsets of 0.2 either
    // way, the scan starting or ending a tenth of a spacing beyond a nominal point's own place at
    // the tip and at two places farther along, no spike or dent. That point lies beside the end
    // sample, off a run
    // bending there: along the run's line it lies past the end by its offset times the bend,
    // yet its own wall was scanned. It keeps its reading along its normal (the exact crossing)
    // and to the closest point, each list either way, as drawn and turned and moved.
    par.closed = false;
    const Outline o = ellipse(15, 6);
    Worst worst;
    int runs = 0;
    for (const int direction : {1, 2}) {
        par.evaluationDirection = direction;
        for (const double place : {0.0, 0.7, 4.0}) {
            for (const double offset : {-0.2, 0.2}) {
                for (const bool atStart : {true, false}) {
                    const int n = runs++;
                    const Placing placing = n % 2 ? kTurned37 : kAsDrawn;
                    const double spacing = 0.027, from = atStart ? place - spacing / 10 : place + spacing / 10 - 5,
                                 to = from + 5;
                    const int steps = static_cast<int>(std::lround(5 / spacing));
                    PointList scan, nominal;
                    for (int j = 0; j <= steps; ++j) {
                        const Vec2 q = placing(o.offset(from + (to - from) * j / steps, offset));
                        scan.push_back(Point2D {q.x, q.y});
                    }
                    if (n % 4 >= 2)
                        std::reverse(scan.begin(), scan.end());
                    for (int k = -2; k <= 2; ++k) {
                        const Vec2 q = placing(o.at(place + k * 0.5));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    std::ostringstream what;
                    what << "direction " << direction << ", scan " << (atStart ? "starting" : "ending") << " at " << place
                         << ", offset " << offset << ", turned " << placing.turn;
                    setInputs({nominal, scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    const Row* r = byPoint(nominal.size())[2];
                    ASSERT_TRUE(r) << what.str() << ": the point at the scan's end was dropped";
                    const double c = std::cos(-placing.turn), sn = std::sin(-placing.turn);
                    const Vec2 p {r->x * c - r->y * sn - placing.dx, r->x * sn + r->y * c - placing.dy};
                    const Vec2 u {r->u * c - r->v * sn, r->u * sn + r->v * c};
                    double at = place + 1;
                    // To the closest point: the offset outline's point at the point's own place.
                    const Vec2 own = o.offset(place, offset);
                    const double exact = direction == 1 ? ownCrossing(o, offset, place, 0.2, p, u, at)
                                                        : u.x * (own.x - p.x) + u.y * (own.y - p.y);
                    worst.note(std::fabs(r->a - exact), what.str());
                    EXPECT_NEAR(r->a, exact, 1e-3) << what.str();
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareScanEndTest, ADentThroughAThinWallIsReadOnlyByPointsOfTheDentedFace)
{
    // Thin walls 0.38 and 0.534 thick scanned along their lower face (every 0.0124 from x = -3.5
    // to 3.5, ending there or going on round the tip), dented through the wall (by 0.05 to 0.3
    // more than its thickness) on 1, 3 or 5 samples in the middle of the scan or at its end. The
    // points of the upper face, never scanned, read nothing on the dent's flanks, and every
    // other point of the lower face reads its own wall. (The point whose normal runs
    // through the deepest sample reads it past the other face, and may be dropped; kept, it
    // reads that sample.)
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.38, 0.534}) {
        const Outline o = thinWall(width);
        const double r = width / 2, offset = width < 0.5 ? 0.0247 : -0.005;
        // The lower face runs from s = 0.5 (x = -3.5) to s = 8 (x = 4), the tip beyond.
        for (const bool roundTip : {false, true}) {
            for (const int samples : {1, 3, 5}) {
                for (const bool atEnd : {false, true}) {
                    const int n = runs++;
                    const Placing placing = n % 2 ? kTurned37 : kAsDrawn;
                    const bool reversed = n % 3 != 1;
                    const double from = 0.5, to = roundTip ? 8 + kPi * r + 1 : 7.5, spacing = 0.0124;
                    const int steps = static_cast<int>(std::lround((to - from) / spacing));
                    const double step = (to - from) / steps;
                    // The deepest sample: the middle one, or the first one at the scan's end.
                    const int deepest = atEnd ? 0 : steps / 3;
                    const double depth = -(width - offset + 0.05 + 0.25 * (n % 2));
                    PointList scan;
                    for (int j = 0; j <= steps; ++j) {
                        const int from_ = std::abs(j - deepest);
                        const double lift = from_ <= samples / 2 ? depth * (1 - 0.4 * from_ / std::max(1, samples / 2)) : 0;
                        const Vec2 q = placing(o.offset(from + step * j, offset + lift));
                        scan.push_back(Point2D {q.x, q.y});
                    }
                    if (reversed)
                        std::reverse(scan.begin(), scan.end());
                    // Nominal points every 0.03 along both faces over the dent, and one where the
                    // deepest sample was dented.
                    const double dentAt = from + step * deepest, upperAt = 8 + kPi * r + (8 - dentAt);
                    std::vector<double> sOf;
                    size_t throughDent = 0;
                    for (const double at : {dentAt, upperAt})
                        for (int j = -15; j <= 15; ++j) {
                            if (at == dentAt && j == 0)
                                throughDent = sOf.size();
                            if (at + 0.03 * j >= from)
                                sOf.push_back(at + 0.03 * j);
                        }
                    PointList nominal;
                    for (const double s : sOf) {
                        const Vec2 q = placing(o.at(s));
                        nominal.push_back(Point2D {q.x, q.y});
                    }
                    std::ostringstream what;
                    what << "wall " << width << ", dent " << depth << " on " << samples << " samples "
                         << (atEnd ? "at the scan's end" : "in the middle") << (roundTip ? ", scanned round the tip" : "")
                         << (reversed ? ", listed backwards" : "") << ", turned " << placing.turn;
                    setInputs({nominal, scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    const std::vector<const Row*> kept = byPoint(sOf.size());
                    // Where a kept point's counterpart lies from where it must: the sample its
                    // normal runs through, or its own wall.
                    const auto missBy = [&](const Row& row, const Vec2& must) {
                        const Vec2 q = placing(must);
                        return std::hypot(row.x + row.a * row.u - q.x, row.y + row.a * row.v - q.y);
                    };
                    for (size_t k = 0; k < sOf.size(); ++k) {
                        const Row* row = kept[k];
                        const bool upper = sOf[k] > 8 + kPi * r;
                        if (upper) {
                            EXPECT_FALSE(row) << what.str() << ": point " << k << " of the upper face reads " << row->a;
                            continue;
                        }
                        if (k == throughDent) {
                            // Its reading lies past the other face: it may be dropped, but kept it
                            // reads the sample.
                            if (!row)
                                continue;
                            const double off = missBy(*row, o.offset(dentAt, offset + depth));
                            worst.note(off, what.str());
                            EXPECT_LT(off, 1e-3) << what.str() << ": the point through the deepest sample reads " << row->a;
                            continue;
                        }
                        // The last point of the lower face takes its normal across the wall, from
                        // the list's jump to the upper face.
                        if (std::fabs(sOf[k] - dentAt) < (samples / 2 + 3) * step || sOf[k] - from < 3 * step
                            || sOf[k + 1] > 8 + kPi * r)
                            continue;
                        ASSERT_TRUE(row) << what.str() << ": point " << k << " at " << sOf[k] << " was dropped";
                        const double off = missBy(*row, o.offset(sOf[k], offset));
                        worst.note(off, what.str());
                        EXPECT_LT(off, 1e-3) << what.str() << ": point " << k << " at " << sOf[k] << " reads " << row->a;
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareScanEndTest, ASampleRaisedTowardsTheWallAcrossAFewSamplesFromAScanEndIsReadByThePointOverIt)
{
    // Thin walls and slots 0.38, 0.658 and 1.2 wide, scanned every 0.0262 along one wall from 2
    // to 9 with offsets of 0.077 and -0.03, one sample of it 1 to 7 samples from either end
    // raised or dented towards the wall across by 0.6 or 0.9 of the way there, or away from it
    // by 0.6. Within a few samples of the end, the way the scanned wall runs must come from the
    // samples on both sides of the raised one, the end sample standing for those past it. The
    // nominal point at the raised sample's place reads that sample along its normal; the
    // points of its wall beside it read their own wall, and those of the wall across, never
    // scanned, are not kept. As drawn and turned and moved, the scan either way.
    par.closed = false;
    Worst worst;
    int runs = 0;
    constexpr double kFrom = 2, kTo = 9, kSpacing = 0.0262;
    const int steps = static_cast<int>(std::lround((kTo - kFrom) / kSpacing));
    const double step = (kTo - kFrom) / steps;
    for (const double width : {0.38, 0.658, 1.2}) {
        for (const bool solid : {true, false}) {
            const Outline o = curve_test::wallsWithRoundEnd(width, solid);
            // The place across from s on the other wall, and the way towards it along the
            // scanned wall's normal.
            const auto across = [&](double s) { return o.length - s; };
            const double towards = solid ? -1 : 1;
            for (const int in : {1, 2, 3, 4, 5, 6, 7}) {
                for (const bool atStart : {true, false}) {
                    for (const double share : {0.6, 0.9, -0.6}) {
                        const int n = runs++;
                        const double offset = n % 2 ? 0.077 : -0.03;
                        const Placing placing = n / 2 % 2 ? kTurned37 : kAsDrawn;
                        const bool reversed = n / 4 % 2 == 1;
                        const double room = width - towards * offset, lift = towards * share * room;
                        const int raised = atStart ? in : steps - in;
                        PointList scan;
                        for (int j = 0; j <= steps; ++j) {
                            const Vec2 q = placing(o.offset(kFrom + step * j, offset + (j == raised ? lift : 0)));
                            scan.push_back(Point2D {q.x, q.y});
                        }
                        if (reversed)
                            std::reverse(scan.begin(), scan.end());
                        // Nominal points every 0.03 along both walls round the raised sample,
                        // one of them at its place.
                        const double at = kFrom + step * raised;
                        std::vector<double> sOf;
                        for (int j = -12; j <= 12; ++j)
                            sOf.push_back(at + 0.03 * j);
                        for (int j = 12; j >= -12; --j)
                            sOf.push_back(across(at + 0.03 * j));
                        PointList nominal;
                        for (const double s : sOf) {
                            const Vec2 q = placing(o.at(s));
                            nominal.push_back(Point2D {q.x, q.y});
                        }
                        std::ostringstream what;
                        what << (solid ? "wall " : "slot ") << width << " offset " << offset << ", sample " << in
                             << " in from the " << (atStart ? "first" : "last") << " end raised by " << lift
                             << (reversed ? ", scanned backwards" : "") << ", turned " << placing.turn;
                        setInputs({nominal, scan});
                        ASSERT_TRUE(run(4)) << what.str();
                        const std::vector<const Row*> kept = byPoint(sOf.size());
                        for (size_t k = 0; k < sOf.size(); ++k) {
                            const Row* r = kept[k];
                            if (k >= 25) {
                                EXPECT_FALSE(r) << what.str() << ": point " << k << " of the wall across reads " << r->a;
                                continue;
                            }
                            if (k == 12) {
                                if (!r) {
                                    ADD_FAILURE() << what.str() << ": the point over the raised sample was dropped";
                                    continue;
                                }
                                const Point2D e = scan[reversed ? steps - raised : raised];
                                const double along = (e.x - r->x) * r->u + (e.y - r->y) * r->v;
                                worst.note(std::fabs(r->a - along), what.str());
                                EXPECT_NEAR(r->a, along, 1e-3) << what.str() << ": the point over the raised sample";
                                continue;
                            }
                            // Beside the raised sample, or near or past the scan's end, a point
                            // may read the flank or nothing.
                            if (std::fabs(sOf[k] - at) < 3 * step || sOf[k] < kFrom + 3 * step || sOf[k] > kTo - 3 * step)
                                continue;
                            if (!r) {
                                ADD_FAILURE() << what.str() << ": point " << k << " at " << sOf[k] << " was dropped";
                                continue;
                            }
                            const double exact = exactReading(*r, placing, o, offset, sOf[k]);
                            worst.note(std::fabs(r->a - exact), what.str());
                            EXPECT_NEAR(r->a, exact, 1e-3) << what.str() << ": point " << k << " at " << sOf[k];
                        }
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}
