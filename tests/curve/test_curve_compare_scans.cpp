// Function 4 along the normals against references that leave something out: an open scan of
// part of a full nominal contour, and narrow spikes and dents sampled by a few points.
#include "ExactCurveCrossing.h"
#include "FunctionsTest.h"

#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveLineCrossings.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {


// An ellipse of half axes a and b (a circle when equal) with a cos^2 spike (height > 0) or
// dent (height < 0) `width` degrees of the ellipse's parameter wide, centred at `centre`,
// raised along the ellipse's normal, then placed.
struct SpikedEllipse {
    double a, b, height, width, centre;
    Placing placing;

    Vec2 at(double t) const
    {
        const double rad = t * kPi / 180;
        const double nx = b * std::cos(rad), ny = a * std::sin(rad), norm = std::hypot(nx, ny);
        const double off = std::remainder(t - centre, 360.0);
        double h = 0;
        if (std::fabs(off) < width / 2) {
            const double c = std::cos(kPi * off / width);
            h = height * c * c;
        }
        return placing(a * std::cos(rad) + h * nx / norm, b * std::sin(rad) + h * ny / norm);
    }
    // n points at the parameters 360 k / n, on the spiked curve or on the plain ellipse.
    PointList points(int n, bool plain) const
    {
        PointList l;
        SpikedEllipse base = *this;
        if (plain)
            base.height = 0;
        for (int k = 0; k < n; ++k) {
            const Vec2 q = base.at(360.0 * k / n);
            l.push_back(Point2D {q.x, q.y});
        }
        return l;
    }
};

} // namespace

using CompareScanTest = CompareAlongNormalsTest;

TEST_F(CompareScanTest, APartialScanOfAFullNominalMeasuresTheScannedSpanAndDropsEveryPointBeyondIt)
{
    // The full nominal circle of radius 25 in 720 points against an open scan of part of it,
    // both open (an imported scan). A nominal point within the scanned span reads the scan's
    // radius over 25 along its radial normal. A point beyond the span has no counterpart: its
    // radial line either misses the scan or meets it only on the far side of the part, 50 mm
    // away, where the scan faces the nominal's own far side. Such points once read -50 when
    // they lay more than a third of that from the scan's ends. The other way round, a full
    // scan evaluated against part of a nominal, each scan point beyond the nominal's span meets
    // it only just inside the scan's own far side.
    struct Case {
        const char* what;
        double from, span, radius;
        Placing placing;
        bool uneven = false, reversed = false, swapped = false;
    };
    std::vector<Case> cases = {{"the half scan of R 25 from 0 degrees", 0, 180, 25, kAsDrawn}};
    for (const double span : {90.0, 120.0, 180.0, 240.0, 270.0, 330.0}) {
        cases.push_back({"from 10.25 degrees, 0.03 oversize", 10.25, span, 25.03, kAsDrawn});
        cases.push_back({"the part turned and moved", 10.25, span, 25.03, kTurnedAndMoved});
    }
    cases.push_back({"spaced unevenly", 10.25, 240, 25.03, kTurnedAndMoved, true});
    cases.push_back({"listed clockwise", 10.25, 120, 25.03, kTurnedAndMoved, false, true});
    for (const double span : {120.0, 270.0})
        cases.push_back({"a full scan against part of the nominal", 10.25, span, 25.03, kTurnedAndMoved, false, false, true});
    par.closed = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << ", a scan of " << c.span << " degrees");
        // The full curve of 720 points (evaluated) and the part (the reference).
        const double fullRadius = c.swapped ? c.radius : 25, partRadius = c.swapped ? 25 : c.radius;
        PointList full, part;
        for (int k = 0; k < 720; ++k) {
            const double rad = 0.5 * k * kPi / 180;
            const Vec2 q = c.placing(fullRadius * std::cos(rad), fullRadius * std::sin(rad));
            full.push_back(Point2D {q.x, q.y});
        }
        const int steps = static_cast<int>(std::lround(c.span * 10));
        for (int k = 0; k <= steps; ++k) {
            double u = static_cast<double>(k) / steps;
            if (c.uneven) // steps from 0.07 to 0.13 degrees
                u += 0.3 * std::sin(2 * kPi * 15 * u) / (2 * kPi * 15);
            const double rad = (c.from + c.span * u) * kPi / 180;
            const Vec2 q = c.placing(partRadius * std::cos(rad), partRadius * std::sin(rad));
            part.push_back(Point2D {q.x, q.y});
        }
        if (c.reversed)
            std::reverse(part.begin(), part.end());
        setInputs({full, part});
        ASSERT_TRUE(run(4));
        // Each row carries its point's number in r (100 + k); a kept point reads the full
        // curve's radius less the part's.
        const double deviation = fullRadius - partRadius;
        std::vector<const Row*> kept(720, nullptr);
        for (const Row& r : rows())
            kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
        int missed = 0, farSide = 0;
        for (int k = 0; k < 720; ++k) {
            const double deg = 0.5 * k;
            const bool inside = std::fmod(deg - c.from + 720, 360.0) <= c.span + 1e-9;
            const bool meetsFarSide = std::fmod(deg + 180 - c.from + 720, 360.0) <= c.span + 1e-9;
            if (inside) {
                ASSERT_TRUE(kept[static_cast<size_t>(k)]) << "at " << deg << " degrees";
                EXPECT_NEAR(kept[static_cast<size_t>(k)]->a, deviation, 1e-3) << "at " << deg << " degrees";
            } else {
                EXPECT_FALSE(kept[static_cast<size_t>(k)]) << "at " << deg << " degrees, beyond the scan";
                (meetsFarSide ? farSide : missed) += 1;
            }
        }
        ASSERT_GT(missed + farSide, 0);
        const DropNote note = dropNote();
        EXPECT_EQ(note.total, missed + farSide);
        EXPECT_EQ(note.missed, missed);
        EXPECT_EQ(note.farBeyond + note.beyondEnds, farSide);
    }
}

TEST_F(CompareScanTest, APointBeyondTheEndOfAnOpenReferenceKeepsATiltedNormalThatMeetsItNearTheEnd)
{
    // An open reference line from (0, 0) to (10, 0); evaluated points beyond its end, 0.76 to
    // 1 above it, on a line whose normals (-0.6, -0.8) meet the reference at 9.45 to 9.95: a
    // real crossing near the end, 1.25 times the height along the normal, kept wherever the
    // part lies.
    PointList reference, evaluated;
    for (int i = 0; i <= 10; ++i)
        reference.push_back(pt(i, 0));
    for (int i = 0; i <= 2; ++i)
        evaluated.push_back(pt(10.2 + 0.16 * i, 1 - 0.12 * i));
    par.closed = false;
    par.material = 'R';
    for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
        auto placed = [&placing](PointList l) {
            for (Point2D& p : l) {
                const Vec2 q = placing(p.x, p.y);
                p.x = q.x;
                p.y = q.y;
            }
            return l;
        };
        setInputs({placed(evaluated), placed(reference)});
        ASSERT_TRUE(run(4));
        ASSERT_EQ(rows().size(), evaluated.size());
        for (size_t i = 0; i < evaluated.size(); ++i) {
            const Row& r = rows()[i];
            // The crossing is p + a n (place 1), on the reference at x - 0.75 y.
            const Vec2 want = placing(evaluated[i].x - 0.75 * evaluated[i].y, 0);
            EXPECT_NEAR(r.x + r.a * r.u, want.x, 1e-6) << i;
            EXPECT_NEAR(r.y + r.a * r.v, want.y, 1e-6) << i;
            EXPECT_NEAR(std::fabs(r.a), 1.25 * evaluated[i].y, 1e-6) << i;
        }
    }
}

TEST_F(CompareScanTest, ANarrowSpikeOrDentSampledByAFewPointsIsMeasuredAtEveryNominalPoint)
{
    // A closed nominal of 720 points against a closed scan of 3,600 points with a spike or dent
    // 1 mm high and 0.4 degrees wide: about four scan points across it, one of them at its top
    // on the normal of the nominal point at its centre. The spline through the scan loops out
    // at the feature's foot, across that normal (0.09 from the nominal), in front of the scan
    // point at 1 mm. Every nominal point reads where its normal meets the exact measured curve.
    struct Case {
        const char* what;
        double a, b, centre;
    };
    const Case cases[] = {
        {"circle R 25, at 37 degrees", 25, 25, 37},
        {"circle R 25, at 0 degrees where the lists start", 25, 25, 0},
        {"circle R 25, between the nominal points at 37 and 37.5", 25, 25, 37.25},
        {"ellipse 30 x 15, at 37 degrees", 30, 15, 37},
        {"ellipse 30 x 15, at 0 degrees", 30, 15, 0},
    };
    par.closed = true;
    for (const Case& c : cases) {
        for (const double height : {1.0, -1.0}) {
            for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                SCOPED_TRACE(testing::Message() << c.what << ", height " << height << ", turned " << placing.turn);
                const SpikedEllipse shape {c.a, c.b, height, 0.4, c.centre, placing};
                setInputs({shape.points(720, true), shape.points(3600, false)});
                ASSERT_TRUE(run(4));
                ASSERT_EQ(rows().size(), 720u) << "no point is dropped";
                const ExactCurve exact([&shape](double t) { return shape.at(t); }, c.centre - 0.3, c.centre + 0.3);
                for (size_t i = 0; i < rows().size(); ++i) {
                    const Row& r = rows()[i];
                    EXPECT_NEAR(r.a, exact.nearestCrossing(Vec2 {r.x, r.y}, Vec2 {r.u, r.v}), 1e-3)
                        << "at " << i / 2.0 << " degrees";
                }
                if (std::fmod(c.centre, 0.5) == 0) {
                    const Row& top = rows()[static_cast<size_t>(std::lround(c.centre * 2))];
                    EXPECT_NEAR(std::fabs(top.a), 1, 1e-6) << "the scan point at the top, on the normal";
                }
            }
        }
    }
}

TEST_F(CompareScanTest, AVerticalTangentIsNoErrorInTheLog)
{
    // A circle and a square as the main program writes them (5 decimals): some points' tangents
    // are exactly vertical. The normals and the comparison succeed, and the log holds no ERROR
    // line; a run that fails still writes one.
    auto rounded = [](PointList l) {
        for (Point2D& p : l) {
            p.x = std::round(p.x * 1e5) / 1e5;
            p.y = std::round(p.y * 1e5) / 1e5;
        }
        return l;
    };
    PointList square;
    for (int i = 0; i < 40; ++i)
        square.push_back(pt(i < 10 ? i : i < 20 ? 10 : i < 30 ? 30 - i : 0, i < 10 ? 0 : i < 20 ? i - 10 : i < 30 ? 10 : 40 - i));
    par.closed = true;
    for (const PointList& shape : {rounded(circle(720, 25)), square}) {
        setInputs({shape, shape});
        ASSERT_TRUE(run(1));
        ASSERT_TRUE(run(4));
        EXPECT_EQ(rows().size(), shape.size());
    }
    EXPECT_GE(logCount("DEBUG: dx is 0 in Spline::derivIndex"), 1) << "vertical tangents, told as DEBUG lines";
    EXPECT_EQ(logCount("ERROR"), 0);
    par.evaluationPlace = 3;
    EXPECT_FALSE(run(4));
    EXPECT_EQ(logCount("ERROR: EvaluationPlace unknown"), 1);
}

namespace {

// The crossing nearest to (px, py) of the line along (ux, uy), scanning every interval of the
// curve: among the intervals whose end points a, b the line passes between (or through one),
// when there is one, each giving the crossing of the spline nearest to the chord's crossing
// among those less than half the chord from it along the chord, and no more than a quarter of
// it beyond the nearer end's distance from it: its own, and those of the
// interval beside its end nearer the chord's crossing when none of its own comes nearer than
// that end and that end lies almost on the line (within 1e-5 or a thousandth of the chord); or
// else the chord's crossing. The chord's crossing too where that end is a tip both of whose
// chords (an open end's one) run back the same way within 60 degrees of the line, the line
// passes within 1e-5 or a hundredth of the chord of it, and the crossing found lies farther
// from it than the chord's.
// Otherwise the nearest of all. False when the line meets nothing.
bool nearestBetweenPointsByFullScan(Spline& curve, double ux, double uy, double px, double py, double& distance)
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    const int last = curve.pointCount() - 1 + (curve.isClosed() ? 1 : 0);
    // The crossings of interval i (from point i - 1 to point i), when a scan looks at it.
    auto crossingsOf = [&](int i) {
        PointList found;
        if (i < 1 || i > last)
            i = curve.isClosed() ? (i + last - 1) % last + 1 : 0;
        if (i == 0)
            return found;
        Vec2 a, b;
        curve.evalPoint(i - 1, a);
        curve.evalPoint(i, b);
        if (std::fabs(line.signedDistance(b.x, b.y)) < 4 * std::hypot(b.x - a.x, b.y - a.y))
            scanLineSegment(i - 1, i, line, found, curve);
        return found;
    };
    double between = std::numeric_limits<double>::infinity(), any = between;
    for (int i = 1; i <= last; ++i) {
        Vec2 a, b;
        curve.evalPoint(i - 1, a);
        curve.evalPoint(i, b);
        const double fa = line.signedDistance(a.x, a.y), fb = line.signedDistance(b.x, b.y);
        const PointList found = crossingsOf(i);
        for (const Point2D& q : found)
            any = std::min(any, std::hypot(q.x - px, q.y - py));
        const bool passes = (fa <= 1e-6 && fb >= -1e-6) || (fa >= -1e-6 && fb <= 1e-6);
        if (!passes)
            continue;
        const bool aOn = std::fabs(fa) < 1e-6, bOn = std::fabs(fb) < 1e-6;
        if (aOn && bOn) {
            for (const Point2D& q : found)
                between = std::min(between, std::hypot(q.x - px, q.y - py));
            continue;
        }
        const double t = aOn ? 0 : bOn ? 1 : fa / (fa - fb);
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const Vec2 chord {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        Vec2 taken = chord;
        double nearest = std::numeric_limits<double>::infinity();
        auto take = [&](const PointList& crossings) {
            for (const Point2D& q : crossings) {
                const double along = ((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y)) / (length * length);
                if (std::fabs(along - t) < std::min(0.5, std::min(t, 1 - t) + 0.25) && std::hypot(q.x - chord.x, q.y - chord.y) < nearest) {
                    nearest = std::hypot(q.x - chord.x, q.y - chord.y);
                    taken = Vec2 {q.x, q.y};
                }
            }
        };
        take(found);
        if (!aOn && !bOn && nearest > std::min(t, 1 - t) * length
            && std::min(std::fabs(fa), std::fabs(fb)) <= std::max(1e-5, 1e-3 * length))
            take(crossingsOf(std::fabs(fb) < std::fabs(fa) ? i + 1 : i - 1));
        // The tip and the sample beyond it, past the chord's far end.
        const bool atB = std::fabs(fb) < std::fabs(fa);
        const int count = curve.pointCount();
        const int beyond = atB ? i + 1 : i - 2;
        if (std::isfinite(nearest) && !aOn && !bOn && std::min(std::fabs(fa), std::fabs(fb)) <= std::max(1e-5, 1e-2 * length)) {
            const Vec2 tip = atB ? b : a;
            const bool end = !curve.isClosed() && (beyond < 0 || beyond >= count);
            const Vec2 u {ux / std::hypot(ux, uy), uy / std::hypot(ux, uy)};
            const auto back = [&](const Vec2& q) {
                const double along = (q.x - tip.x) * u.x + (q.y - tip.y) * u.y;
                return std::fabs(along) > 0.5 * std::hypot(q.x - tip.x, q.y - tip.y) ? along : 0.0;
            };
            Vec2 far;
            if (!end)
                curve.evalPoint((beyond + count) % count, far);
            const double one = back(atB ? a : b), other = end ? one : back(far);
            if (one * other > 0
                && std::hypot(taken.x - tip.x, taken.y - tip.y) > std::hypot(chord.x - tip.x, chord.y - tip.y))
                taken = chord;
        }
        between = std::min(between, std::hypot(taken.x - px, taken.y - py));
    }
    distance = std::isfinite(between) ? between : any;
    return std::isfinite(distance);
}

} // namespace

TEST_F(CurveTest, TheNearestCrossingBetweenPointsIsTheFullScansAndPassesOverALoopOfTheSpline)
{
    // A ring with a narrow spike at 37 degrees sampled by four points (the spline loops at its
    // foot), and a smooth wavy ring: lines at random, lines along the normals of points near the
    // curve and lines along its tangents (touching it between two points).
    PointList spiked;
    for (int k = 0; k < 3600; ++k) {
        const double deg = k / 10.0, off = deg - 37, rad = deg * kPi / 180;
        const double r = 25 + (std::fabs(off) < 0.2 ? std::pow(std::cos(kPi * off / 0.4), 2) : 0);
        spiked.push_back(pt(r * std::cos(rad), r * std::sin(rad)));
    }
    PointList wavy;
    for (int k = 0; k < 400; ++k) {
        const double a = 2 * kPi * k / 400, r = 10 + 1.5 * std::sin(5 * a) + 0.4 * std::cos(11 * a);
        wavy.push_back(pt(r * std::cos(a), r * std::sin(a)));
    }
    // A ring with a dent on the sample at 37 degrees alone, 3.5 spacings deep: the spline can
    // fold round its tip.
    PointList dented;
    for (int k = 0; k < 3600; ++k) {
        const double rad = k / 10.0 * kPi / 180, r = k == 370 ? 25 - 3.5 * 25 * kPi / 1800 : 25;
        dented.push_back(pt(r * std::cos(rad), r * std::sin(rad)));
    }
    for (const PointList* points : {&spiked, &wavy, &dented}) {
        ParamCurve curve;
        ASSERT_TRUE(curve.init(*points, true));
        CurveLineCrossings crossings(curve);
        CurveLineCrossings::Search search;
        const double size = points == &wavy ? 12 : 27;
        std::mt19937 gen(5);
        std::uniform_real_distribution<double> pos(-size, size), angle(0, 2 * kPi), off(-0.05, 0.05);
        std::uniform_real_distribution<double> along(0, static_cast<double>(points->size()));
        for (int q = 0; q < 800; ++q) {
            double px = pos(gen), py = pos(gen), a = angle(gen);
            if (q >= 200 && q < 600) {
                const double s = points == &spiked && q < 300 ? 366 + 8 * (q - 200) / 100.0 : along(gen);
                Vec2 c, t;
                ASSERT_TRUE(curve.evalPoint(s, c));
                ASSERT_TRUE(curve.evalTangent(s, t));
                px = c.x + off(gen);
                py = c.y + off(gen);
                a = std::atan2(t.y, t.x) + (q < 400 ? kPi / 2 + off(gen) : off(gen) / 10);
            } else if (q >= 600) {
                // Lines passing a point of the curve within 1e-7 to 1e-4 (on the spike's points
                // first), along the normal there tilted a little: the spline may cross just
                // beyond that point. By the dent's tip, within 1e-7 to 1e-3 along the radius.
                const bool tip = points == &dented && q < 700;
                const size_t k = tip ? 370 : points == &spiked && q < 700 ? 366 + (q - 600) % 9 : static_cast<size_t>(along(gen));
                const Point2D& c = (*points)[k % points->size()];
                const Point2D& next = (*points)[(k + 1) % points->size()];
                a = tip ? 37 * kPi / 180 + off(gen) / 50 : std::atan2(next.y - c.y, next.x - c.x) + kPi / 2 + off(gen) / 5;
                const double miss = std::pow(10.0, -7 + (tip ? 4 : 3) * (q % 7) / 6.0) * (q % 2 ? 1 : -1);
                px = c.x + miss * std::cos(a + kPi / 2) + 0.3 * std::cos(a);
                py = c.y + miss * std::sin(a + kPi / 2) + 0.3 * std::sin(a);
            }
            double want = 0, got = 0;
            Point2D nearest;
            const bool found = nearestBetweenPointsByFullScan(curve, std::cos(a), std::sin(a), px, py, want);
            ASSERT_EQ(crossings.findNearestBetweenPoints(std::cos(a), std::sin(a), px, py, nearest, got, search), found);
            if (found) {
                EXPECT_NEAR(got, want, 1e-12) << q;
            }
        }
    }
    // The radial line through the spike's top: the loop at its foot crosses it 0.089 out from
    // the base circle, the top lies 1 out.
    ParamCurve curve;
    ASSERT_TRUE(curve.init(spiked, true));
    CurveLineCrossings crossings(curve);
    const double rad = 37 * kPi / 180;
    Point2D nearest;
    double distance = 0;
    ASSERT_TRUE(crossings.findNearest(std::cos(rad), std::sin(rad), 25 * std::cos(rad), 25 * std::sin(rad), nearest,
                                      distance));
    EXPECT_LT(distance, 0.1) << "the loop";
    ASSERT_TRUE(crossings.findNearestBetweenPoints(std::cos(rad), std::sin(rad), 25 * std::cos(rad),
                                                   25 * std::sin(rad), nearest, distance));
    EXPECT_NEAR(distance, 1, 1e-9) << "the scan point at the top";
}

TEST_F(CurveTest, ASpikeOneSampleWideBesideLongerChordsIsCrossedAtItsFlankNotWhereTheSplineSwingsOut)
{
    // Samples of a lobed outline scanned at 0.2 mm steps with a spike 0.9 high on one sample
    // (written with 5 decimals). The normal of the nominal point under the spike, a little
    // turned, passes 0.004 beside the spike's top: between the sample before it and the top,
    // the chord crosses it 1.164 out. The spline, swinging out beside the 0.92 chord to the
    // top, crosses it 0.72 out as well, halfway along that chord: that is no crossing of the
    // samples.
    const PointList samples {pt(19.23743, -5.37102), pt(19.33078, -5.18088), pt(19.42175, -4.98910),
                             pt(19.51021, -4.79571), pt(19.59603, -4.60072), pt(19.67908, -4.40415),
                             pt(20.59120, -4.53509), pt(19.83637, -4.00640), pt(19.91036, -3.80528),
                             pt(19.98109, -3.60273), pt(20.04845, -3.39878), pt(20.11233, -3.19350)};
    const Vec2 p {19.49162, -4.10019}, n {0.928530, -0.371258};
    // The chord from the sample before the top to the top, crossed by the line.
    const Point2D& a = samples[5];
    const Point2D& b = samples[6];
    const double fa = (a.x - p.x) * n.y - (a.y - p.y) * n.x, fb = (b.x - p.x) * n.y - (b.y - p.y) * n.x;
    const double t = fa / (fa - fb);
    const double chord = (a.x + t * (b.x - a.x) - p.x) * n.x + (a.y + t * (b.y - a.y) - p.y) * n.y;
    ASSERT_NEAR(chord, 1.164, 1e-3);
    for (const bool reversed : {false, true}) {
        PointList list = samples;
        if (reversed)
            std::reverse(list.begin(), list.end());
        ParamCurve curve;
        ASSERT_TRUE(curve.init(list, false));
        CurveLineCrossings crossings(curve);
        Point2D nearest;
        double distance = 0;
        ASSERT_TRUE(crossings.findNearestBetweenPoints(n.x, n.y, p.x, p.y, nearest, distance)) << reversed;
        EXPECT_NEAR(distance, chord, 0.02) << reversed;
    }
}
