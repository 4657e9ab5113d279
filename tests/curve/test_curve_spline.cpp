// The spline curve: knots, values against an independent natural cubic spline, derivatives
// and the nearest point of the curve.
#include "CurveTest.h"

#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/ParamCurve.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_spline.h>

#include <cmath>
#include <memory>
#include <random>

using namespace curve;

namespace {

// A natural cubic spline solved here by the tridiagonal recurrence, apart from GSL.
struct ReferenceSpline {
    std::vector<double> t, y, m;

    ReferenceSpline(std::vector<double> knots, std::vector<double> values) : t(std::move(knots)), y(std::move(values))
    {
        const size_t n = t.size();
        m.assign(n, 0.0);
        std::vector<double> diag(n, 1.0), upper(n, 0.0), rhs(n, 0.0);
        for (size_t i = 1; i + 1 < n; ++i) {
            const double h0 = t[i] - t[i - 1], h1 = t[i + 1] - t[i];
            const double lower = h0;
            diag[i] = 2 * (h0 + h1);
            upper[i] = h1;
            rhs[i] = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
            const double f = lower / diag[i - 1];
            diag[i] -= f * upper[i - 1];
            rhs[i] -= f * rhs[i - 1];
        }
        for (size_t i = n - 2; i >= 1; --i)
            m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];
    }

    double operator()(double x) const
    {
        size_t i = 0;
        while (i + 2 < t.size() && x > t[i + 1])
            ++i;
        const double h = t[i + 1] - t[i], a = t[i + 1] - x, b = x - t[i];
        return m[i] * a * a * a / (6 * h) + m[i + 1] * b * b * b / (6 * h) + (y[i] / h - m[i] * h / 6) * a
            + (y[i + 1] / h - m[i + 1] * h / 6) * b;
    }
};

double chord(const Vec2& a, const Vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

class SplineTest : public CurveTest {};

TEST_F(SplineTest, KnotParametersFollowTheChords)
{
    ParamCurve c;
    ASSERT_TRUE(c.init(line({{0, 0}, {3, 4}, {3, 8}}), false));
    EXPECT_EQ(c.pointCount(), 3);
    EXPECT_EQ(c.paramToKnot(0), 0);
    EXPECT_EQ(c.paramToKnot(1), 5);
    EXPECT_EQ(c.paramToKnot(1.5), 7);
    EXPECT_EQ(c.paramToKnot(2), 9);
    // A scan that overshoots the last point stays on the curve instead of reading past it.
    EXPECT_EQ(c.paramToKnot(2.0999), 9);
    double x, y;
    EXPECT_TRUE(c.evalByIndex(2.0999, x, y));
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
}

TEST_F(SplineTest, ClosedCurveWrapsFourPointsRoundEachEnd)
{
    const PointList sq = line({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    ParamCurve c;
    ASSERT_TRUE(c.init(sq, true));
    const std::vector<double>& t = c.knotParameters();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[4], 0);
    EXPECT_EQ(t[3], -2);
    EXPECT_EQ(t[0], -8);
    EXPECT_EQ(t[11], 14);
    for (double s : {-4.0, 0.0, 4.0, 7.0}) {
        const Point2D& p = sq[static_cast<size_t>((static_cast<int>(s) % 4 + 4) % 4)];
        Vec2 v;
        ASSERT_TRUE(c.evalPoint(s, v));
        EXPECT_NEAR(v.x, p.x, 1e-12) << s;
        EXPECT_NEAR(v.y, p.y, 1e-12) << s;
    }
}

TEST_F(SplineTest, ValuesMatchAnIndependentNaturalSpline)
{
    const PointList pts = line({{0, 0}, {1, 0.5}, {2.5, 0.4}, {3, 2}, {4.2, 2.5}, {5, 1}, {6.5, 0.2}});
    for (bool closed : {false, true}) {
        const int n = static_cast<int>(pts.size());
        const int wrap = closed ? 4 : 0;
        std::vector<Vec2> knots;
        for (int j = -wrap; j < n + wrap; ++j) {
            const Point2D& p = pts[static_cast<size_t>((j % n + n) % n)];
            knots.push_back({p.x, p.y});
        }
        std::vector<double> t(knots.size(), 0.0), xs, ys;
        for (size_t j = static_cast<size_t>(wrap) + 1; j < knots.size(); ++j)
            t[j] = t[j - 1] + chord(knots[j - 1], knots[j]);
        for (int j = wrap - 1; j >= 0; --j)
            t[static_cast<size_t>(j)] = t[static_cast<size_t>(j) + 1] - chord(knots[static_cast<size_t>(j)], knots[static_cast<size_t>(j) + 1]);
        for (const Vec2& k : knots) {
            xs.push_back(k.x);
            ys.push_back(k.y);
        }
        const ReferenceSpline rx(t, xs), ry(t, ys);
        ParamCurve c;
        ASSERT_TRUE(c.init(pts, closed));
        for (double s = -wrap; s <= n - 1 + wrap; s += 0.37) {
            const double a = s + wrap;
            const size_t k = static_cast<size_t>(a);
            const double tk = k + 1 < t.size() ? t[k] + (t[k + 1] - t[k]) * (a - static_cast<double>(k)) : t[k];
            double x, y;
            ASSERT_TRUE(c.evalByIndex(s, x, y));
            EXPECT_NEAR(x, rx(tk), 1e-9) << "closed " << closed << " s " << s;
            EXPECT_NEAR(y, ry(tk), 1e-9) << "closed " << closed << " s " << s;
        }
    }
}

// The engine's own spline evaluation must give the numeric library's natural cubic spline to the
// last bit (results of the engine are compared byte for byte with earlier runs): values and
// slopes over the same knots, on lists from the shortest to a long noisy one, open and closed.
TEST_F(SplineTest, ValuesAndSlopesEqualTheNumericLibraryBitForBit)
{
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    auto wavy = [&](int n) {
        PointList pts;
        for (int i = 0; i < n; ++i)
            pts.push_back(pt(i * 0.7 + jitter(gen), std::sin(i * 0.4) * 3 + jitter(gen)));
        return pts;
    };
    struct Case {
        PointList points;
        bool closed;
    };
    const Case cases[] = {{line({{0, 0}, {1, 0.5}, {2.5, 0.4}}), false},
                          {line({{0, 0}, {1, 0.5}, {2.5, 0.4}, {3, 2}}), false},
                          {line({{0, 0}, {2, 0}, {2, 2}}), true},
                          {wavy(400), false},
                          {wavy(400), true},
                          {circle(5000, 100), true}};
    struct SplineFree {
        void operator()(gsl_spline* s) const { gsl_spline_free(s); }
    };
    // One cursor for all curves: what it formed for one curve must not serve the next.
    SplineCursor cursor;
    for (const Case& c : cases) {
        ParamCurve curve;
        ASSERT_TRUE(curve.init(c.points, c.closed));
        const std::vector<double>& t = curve.knotParameters();
        const int n = static_cast<int>(c.points.size()), wrap = curve.wrap();
        std::vector<double> xs, ys;
        for (int j = -wrap; j < n + wrap; ++j) {
            const Point2D& p = c.points[static_cast<size_t>((j % n + n) % n)];
            xs.push_back(p.x);
            ys.push_back(p.y);
        }
        std::unique_ptr<gsl_spline, SplineFree> lx(gsl_spline_alloc(gsl_interp_cspline, t.size()));
        std::unique_ptr<gsl_spline, SplineFree> ly(gsl_spline_alloc(gsl_interp_cspline, t.size()));
        ASSERT_EQ(gsl_spline_init(lx.get(), t.data(), xs.data(), t.size()), GSL_SUCCESS);
        ASSERT_EQ(gsl_spline_init(ly.get(), t.data(), ys.data(), t.size()), GSL_SUCCESS);
        // Samples along the curve, then every knot exactly (the interval boundaries).
        std::vector<double> params;
        const double step = std::max(0.013, (n + 2 * wrap) / 3000.0);
        for (double s = -wrap; s <= n - 1 + wrap; s += step)
            params.push_back(s);
        for (int j = -wrap; j < n + wrap; ++j)
            params.push_back(j);
        for (const double s : params) {
            const double k = curve.paramToKnot(s);
            Vec2 v, d;
            ASSERT_TRUE(curve.evalPoint(s, v));
            ASSERT_TRUE(curve.evalTangent(s, d));
            ASSERT_EQ(v.x, gsl_spline_eval(lx.get(), k, nullptr)) << n << " s " << s;
            ASSERT_EQ(v.y, gsl_spline_eval(ly.get(), k, nullptr)) << n << " s " << s;
            ASSERT_EQ(d.x, gsl_spline_eval_deriv(lx.get(), k, nullptr)) << n << " s " << s;
            ASSERT_EQ(d.y, gsl_spline_eval_deriv(ly.get(), k, nullptr)) << n << " s " << s;
            Vec2 vc, dc;
            ASSERT_TRUE(curve.evalPoint(s, vc, cursor));
            ASSERT_TRUE(curve.evalTangent(s, dc, cursor));
            ASSERT_TRUE(vc.x == v.x && vc.y == v.y && dc.x == d.x && dc.y == d.y) << n << " s " << s;
        }
    }
    // Curves of one size fitted in turn at one place, evaluated in one interval.
    for (int round = 0; round < 3; ++round) {
        ParamCurve curve;
        ASSERT_TRUE(curve.init(wavy(50), false));
        Vec2 plain, through;
        ASSERT_TRUE(curve.evalPoint(7.5, plain));
        ASSERT_TRUE(curve.evalPoint(7.5, through, cursor));
        EXPECT_TRUE(plain.x == through.x && plain.y == through.y) << round;
    }
}

TEST_F(SplineTest, TooShortOrRepeatedPointsAreRefused)
{
    ParamCurve c;
    EXPECT_FALSE(c.init(line({{0, 0}, {1, 0}}), false));
    EXPECT_FALSE(c.init(PointList(), false));
    EXPECT_FALSE(c.init(line({{0, 0}, {1, 0}, {1, 0}, {2, 0}}), false));
    EXPECT_EQ(logCount("error in spline init x:"), 3);
    double x, y;
    EXPECT_FALSE(c.evalByIndex(0.5, x, y));
    EXPECT_TRUE(c.init(line({{0, 0}, {1, 0}, {2, 1}}), true)); // three points close a loop
}

TEST_F(SplineTest, VerticalTangentGivesInfiniteSlopeAndHorizontalNormal)
{
    ParamCurve c;
    ASSERT_TRUE(c.init(line({{1, 0}, {1, 1}, {1, 2}, {1, 3}}), false));
    double slope = 0;
    ASSERT_TRUE(c.derivIndex(1, slope));
    EXPECT_TRUE(std::isinf(slope));
    EXPECT_GE(logCount("dx is 0 in Spline::derivIndex"), 1);

    PointList up = line({{1, 0}, {1, 1}, {1, 2}, {1, 3}});
    ASSERT_TRUE(calcCosVect(&up, false));
    for (const Point2D& p : up) {
        EXPECT_NEAR(p.u, -1, 1e-12); // left of travel upwards
        EXPECT_NEAR(p.v, 0, 1e-12);
    }
}

TEST_F(SplineTest, NearestPointOnAStraightRun)
{
    ParamCurve c;
    PointList run;
    for (int i = 0; i <= 10; ++i)
        run.push_back(pt(i, 2 * i + 1)); // y = 2x + 1
    ASSERT_TRUE(c.init(run, false));
    // From (3, 10), 3 units from the line: its foot is (4.2, 9.4), parameter 4.2.
    const double expected = std::fabs(2 * 3 - 10 + 1) / std::sqrt(5.0);
    double dist = 0, s = 0;
    ASSERT_TRUE(c.nearestParameter(3, 10, 1, 0, dist, &s));
    EXPECT_NEAR(s, 4.2, 1e-4);
    EXPECT_NEAR(dist, expected, 1e-9); // the curve lies towards +x: positive
    ASSERT_TRUE(c.nearestParameter(3, 10, -1, 0, dist));
    EXPECT_NEAR(dist, -expected, 1e-9);

    // Beyond the first point: no foot, and the distance (not its square) to that point.
    EXPECT_FALSE(c.nearestParameter(-3, -3, 1, 0, dist));
    EXPECT_NEAR(dist, std::hypot(3.0, 4.0), 1e-12);
    EXPECT_FALSE(c.nearestParameter(13, 23, 1, 0, dist));
    EXPECT_NEAR(dist, std::hypot(3.0, 2.0), 1e-12);
}

TEST_F(SplineTest, NearestPointOnACircle)
{
    ParamCurve c;
    const int n = 72;
    ASSERT_TRUE(c.init(circle(n, 10), true));
    for (double angle : {0.0, 0.3, 1.7, 3.9, 6.1}) {
        const double qx = 12 * std::cos(angle), qy = 12 * std::sin(angle);
        double dist = 0, s = 0;
        ASSERT_TRUE(c.nearestParameter(qx, qy, std::cos(angle), std::sin(angle), dist, &s)) << angle;
        EXPECT_NEAR(dist, -2, 1e-4) << angle; // the normal points away from the curve
        double foot = std::fmod(s + n, static_cast<double>(n)) / n * 2 * 3.141592653589793;
        if (angle < 0.1 && foot > 6)
            foot -= 2 * 3.141592653589793;
        EXPECT_NEAR(foot, angle, 1e-3) << angle;
        // From inside, with the normal towards the curve.
        ASSERT_TRUE(c.nearestParameter(qx / 2, qy / 2, std::cos(angle), std::sin(angle), dist));
        EXPECT_NEAR(dist, 4, 1e-4) << angle;
    }
}

TEST_F(SplineTest, RepeatedPositionsShareOneSample)
{
    // A figure eight crosses itself at (0, 0): points 0 and 4 are the same place.
    ParamCurve c;
    ASSERT_TRUE(c.init(line({{0, 0}, {1, 1}, {2, 0}, {1, -1}, {0, 0}, {-1, 1}, {-2, 0}, {-1, -1}}), true));
    double d2 = 1;
    const int k = c.nearestKnot(0.01, 0, d2);
    EXPECT_TRUE(k == 0 || k == 4);
    EXPECT_NEAR(d2, 0.0001, 1e-12);
    EXPECT_EQ(c.nearestKnot(-2, 0.1, d2), 6);
}

namespace {

// The least distance from q to the spline, by a dense walk along it narrowed by thirds.
double walkedDistance(ParamCurve& c, int points, double qx, double qy)
{
    const auto from = [&](double t) {
        Vec2 p;
        return c.evalPoint(t, p) ? std::hypot(p.x - qx, p.y - qy) : 1e300;
    };
    int nearest = 0;
    for (int k = 0; k <= 400 * points; ++k)
        if (from(k / 400.0) < from(nearest / 400.0))
            nearest = k;
    double a = (nearest - 1) / 400.0, b = (nearest + 1) / 400.0;
    for (int k = 0; k < 60; ++k) {
        const double l = a + (b - a) / 3, r = b - (b - a) / 3;
        (from(l) < from(r) ? b : a) = from(l) < from(r) ? r : l;
    }
    return from((a + b) / 2);
}

} // namespace

TEST_F(SplineTest, NearestPointWhereTheSplineLoopsPastASharpEdge)
{
    // A thin section closing to a sharp edge listed on a point, the next point on the other wall
    // close to it: the spline loops past the edge, and the distance from a point there has more
    // than one minimum between the points beside the edge. Searching the loops, the foot is the
    // nearest, found against a dense walk along the spline.
    PointList section;
    const auto thickness = [](double x) { return 0.06 * std::sqrt(x / 64) * (1 - x / 64); };
    for (int i = 0; i < 24; ++i) { // the upper wall from near the edge forwards
        const double x = 32 * (1 + std::cos(kPi * (i + 0.8) / 24));
        section.push_back(pt(x, thickness(x) * 64));
    }
    for (int i = 0; i < 24; ++i) { // the lower wall back to the edge
        const double x = 32 * (1 - std::cos(kPi * (i + 0.3) / 24));
        section.push_back(pt(x, -thickness(x) * 64));
    }
    section.push_back(pt(64, 0));
    ParamCurve c;
    ASSERT_TRUE(c.init(section, true));
    c.searchLoops(true);
    const int n = static_cast<int>(section.size());
    for (double x : {63.9, 63.95, 63.98, 64.02})
        for (double y : {-0.006, -0.002, 0.0, 0.002, 0.006}) {
            SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ")");
            double dist = 0, s = 0;
            ASSERT_TRUE(c.nearestParameter(x, y, 0, 1, dist, &s));
            EXPECT_NEAR(std::fabs(dist), walkedDistance(c, n, x, y), 1e-6);
        }
}

TEST_F(SplineTest, NearestPointOnAWallThinnerThanThePointSpacing)
{
    // A wedge closing to a sharp edge at (10, 0), its two walls listed at staggered places a
    // unit apart: near the edge the nearest listed point lies on the other wall. The foot is
    // the nearest point of the spline, found against a dense walk along it.
    PointList wedge;
    for (int i = 0; i <= 10; ++i)
        wedge.push_back(pt(10 - i, 0.05 * i));
    wedge.push_back(pt(-0.6, 0));
    for (int i = 0; i < 10; ++i)
        wedge.push_back(pt(0.5 + i, -0.05 * (9.5 - i)));
    ParamCurve c;
    ASSERT_TRUE(c.init(wedge, true));
    const int n = static_cast<int>(wedge.size());
    for (double x : {8.3, 8.7, 9.0, 9.2}) {
        for (double side : {-1.0, 1.0}) {
            // A point just off a wall, on the wall's own side.
            const double wall = side * 0.05 * (10 - x);
            const double qx = x, qy = wall + side * 0.002;
            const double least = walkedDistance(c, n, qx, qy);
            double dist = 0, s = 0;
            ASSERT_TRUE(c.nearestParameter(qx, qy, 0, side, dist, &s)) << x << " " << side;
            EXPECT_NEAR(std::fabs(dist), least, 1e-6) << x << " " << side;
            EXPECT_LT(least, 0.01) << x << " " << side;
        }
    }
}
