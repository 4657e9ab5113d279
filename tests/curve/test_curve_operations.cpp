// Curve operations on the spline: normals, length, deviations, crossings and resampling.
#include "CurveTest.h"

#include "curve/geometry/CornerSamples.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/CurveResampling.h"

using namespace curve;

class CurveOperationsTest : public CurveTest {
protected:
    // (-5, 0), (-4, 0) ... (5, 0)
    static PointList straightRun()
    {
        PointList l;
        for (int x = -5; x <= 5; ++x)
            l.push_back(pt(x, 0));
        return l;
    }
};

TEST_F(CurveOperationsTest, NormalsLieLeftOfTravel)
{
    PointList along = line({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_TRUE(calcCosVect(&along, false));
    for (const Point2D& p : along) {
        EXPECT_NEAR(p.u, 0, 1e-12);
        EXPECT_NEAR(p.v, 1, 1e-12);
    }
    PointList back = line({{3, 0}, {2, 0}, {1, 0}, {0, 0}});
    ASSERT_TRUE(calcCosVect(&back, false));
    for (const Point2D& p : back)
        EXPECT_NEAR(p.v, -1, 1e-12);

    // Counter-clockwise circles: left of travel is the centre. The large one is worked in
    // chunks side by side, each point's normal in its own place.
    struct RingCase {
        int n;
        double radius, tolerance;
    };
    for (const RingCase c : {RingCase {40, 5, 1e-3}, RingCase {270000, 100, 1e-6}}) {
        PointList ring = circle(c.n, c.radius, 1, 2);
        ASSERT_TRUE(calcCosVect(&ring, true));
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point2D& p = ring[i];
            ASSERT_NEAR(p.u, -(p.x - 1) / c.radius, c.tolerance) << c.n << " " << i;
            ASSERT_NEAR(p.v, -(p.y - 2) / c.radius, c.tolerance) << c.n << " " << i;
        }
    }
    EXPECT_FALSE(calcCosVect(nullptr, false));
    EXPECT_EQ(logCount("Error, invalid input parameter - NULL vector points."), 1);
}

TEST_F(CurveOperationsTest, LengthCountsArcs)
{
    ParamCurve ring;
    ASSERT_TRUE(ring.init(circle(36, 10), true));
    EXPECT_NEAR(curveLength(ring), 2 * 3.141592653589793 * 10, 1e-3);
    ParamCurve run;
    ASSERT_TRUE(run.init(line({{0, 0}, {3, 0}, {3.5, 0}, {7, 0}}), false));
    EXPECT_NEAR(curveLength(run), 7, 1e-12);
}

TEST_F(CurveOperationsTest, DeviationsAndPointsWithoutFoot)
{
    ParamCurve run;
    ASSERT_TRUE(run.init(line({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), false));
    PointList pts = {pt(1.3, 2, 0, 1), pt(2.4, -0.5, 0, 1), pt(-3, 4, 0, 1)};
    std::vector<int> missing;
    ASSERT_TRUE(calcCurveDeviations(pts, run, &missing));
    EXPECT_NEAR(pts[0].a, -2, 1e-9); // the normal points away from the curve
    EXPECT_NEAR(pts[0].v, 1, 1e-9);  // along the line to it, the way nearer the old normal
    EXPECT_NEAR(pts[1].a, 0.5, 1e-9);
    EXPECT_NEAR(pts[1].v, 1, 1e-9);
    EXPECT_EQ(pts[2].a, 0);
    EXPECT_EQ(missing, std::vector<int>({2}));
    EXPECT_EQ(logCount("point.x -3.000000, point.y 4.000000"), 1);

    // Without an index list the point keeps the distance to the first curve point, never its square.
    PointList lone = {pt(-3, 4, 0, 1)};
    ASSERT_TRUE(calcCurveDeviations(lone, run));
    EXPECT_NEAR(lone[0].a, 5, 1e-12);
}

TEST_F(CurveOperationsTest, CircleCrossings)
{
    ParamCurve run;
    ASSERT_TRUE(run.init(straightRun(), false));
    PointList found = {pt(9, 9)};
    ASSERT_TRUE(circleIntersections(run, 4.5, 0, 0, found));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].x, -2.25, 1e-6);
    EXPECT_NEAR(found[1].x, 2.25, 1e-6);
    for (const Point2D& p : found)
        EXPECT_LT(std::fabs(p.x * p.x + p.y * p.y - 2.25 * 2.25), 1e-6);
    ASSERT_TRUE(circleIntersections(run, 20, 0, 0, found));
    EXPECT_TRUE(found.empty());
    ASSERT_TRUE(circleIntersectionsByRadius(run, 1, 0, 1.45, found));
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(CurveOperationsTest, LineCrossings)
{
    ParamCurve run;
    ASSERT_TRUE(run.init(straightRun(), false));
    PointList found;
    ASSERT_TRUE(mu::lineIntersections(run, 0, 1, 0.55, 3, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].x, 0.55, 1e-6);
    EXPECT_NEAR(found[0].y, 0, 1e-12);
    PointList untouched = {pt(7, 7)};
    mu::lineIntersections(run, 1, 0, 0, 3, untouched); // a miss adds nothing to the list
    EXPECT_EQ(untouched.size(), 1u);
    PointList none;
    EXPECT_FALSE(mu::lineIntersections(run, 1, 0, 0, 3, none));
    EXPECT_TRUE(none.empty());

    ParamCurve ring;
    ASSERT_TRUE(ring.init(circle(48, 3), true));
    PointList two;
    ASSERT_TRUE(mu::lineIntersections(ring, Line2D::fromPoints({-10, 1}, {10, 1}), two));
    ASSERT_EQ(two.size(), 2u);
    for (const Point2D& p : two) {
        EXPECT_NEAR(p.y, 1, 1e-6);
        EXPECT_NEAR(std::fabs(p.x), std::sqrt(8.0), 1e-3);
    }
}

TEST_F(CurveOperationsTest, CurvesCrossingEachOther)
{
    PointList flat, steep;
    for (int i = -5; i <= 5; ++i) {
        flat.push_back(pt(i, 0.3));
        steep.push_back(pt(0.55, i));
    }
    ParamCurve c1, c2;
    ASSERT_TRUE(c1.init(flat, false));
    ASSERT_TRUE(c2.init(steep, false));
    PointList found;
    ASSERT_TRUE(curveIntersections(c1, c2, found));
    ASSERT_FALSE(found.empty());
    for (const Point2D& p : found) {
        EXPECT_NEAR(p.x, 0.55, 1e-9);
        EXPECT_NEAR(p.y, 0.3, 1e-9);
    }
}

TEST_F(CurveOperationsTest, UniformPointsAlongAStraightRun)
{
    PointList run;
    for (int x = 0; x <= 10; ++x)
        run.push_back(pt(x, 0));
    ParamCurve c;
    ASSERT_TRUE(c.init(run, false));
    PointList found;
    EXPECT_FALSE(calculate_uniform_points(c, found, 0));
    EXPECT_EQ(logCount("Invalid distance 0.000000 in calculate_uniform_points"), 1);
    // Exactly the spacing apart, from the start (not listed) to the end.
    ASSERT_TRUE(calculate_uniform_points(c, found, 1));
    ASSERT_EQ(found.size(), 10u);
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i].x, i + 1.0, 1e-9) << i;
        EXPECT_NEAR(found[i].y, 0, 1e-12) << i;
    }
    // A spacing that does not divide the length leaves the rest of the curve out.
    ASSERT_TRUE(calculate_uniform_points(c, found, 3));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NEAR(found[2].x, 9, 1e-9);
}

TEST_F(CurveOperationsTest, ResamplingEvenlyInTheIndex)
{
    ParamCurve source, target;
    ASSERT_TRUE(source.init(line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), false));
    resampleCurve(source, target, 8);
    ASSERT_EQ(target.pointCount(), 8);
    EXPECT_FALSE(target.isClosed());
    Vec2 last;
    ASSERT_TRUE(target.evalPoint(7, last));
    EXPECT_NEAR(last.x, 3.5, 1e-12); // the last source point is not sampled
}

// A lens of two circular arcs meeting at two corners, listed from any of its points either way
// round and, as a caller does, taken from a corner: the corners are found, each is a sample, and
// the samples are the same for every start and both directions, a spacing apart but where the
// walks from both ends of a side meet.
TEST_F(CurveOperationsTest, SamplesKeepTheCornersWhereverTheListStarts)
{
    // Arcs of radius 1.45 through the corners (1, 0) and (-1, 0), bulging 0.4 up and down.
    const double c = -1.05, R = 1.45, from = std::atan2(-c, 1.0);
    PointList lens;
    for (int side : {1, -1})
        for (int k = 0; k < 30; ++k) {
            const double a = from + (M_PI - 2 * from) * k / 30;
            lens.push_back(pt(side * R * std::cos(a), side * (c + R * std::sin(a))));
        }
    EXPECT_EQ(polylineCorners(lens, kCornerTurn), (std::vector<size_t>{0, 30}));
    const double h = 0.01;
    PointList first;
    for (size_t start : {0u, 7u, 30u, 45u})
        for (bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "start " << start << (reversed ? " reversed" : ""));
            PointList pts(lens.begin() + static_cast<std::ptrdiff_t>(start), lens.end());
            pts.insert(pts.end(), lens.begin(), lens.begin() + static_cast<std::ptrdiff_t>(start));
            if (reversed)
                std::reverse(pts.begin(), pts.end());
            std::vector<size_t> corners = polylineCorners(pts, kCornerTurn);
            ASSERT_EQ(corners.size(), 2u);
            const size_t at = corners[0], n = pts.size();
            std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(at), pts.end());
            const std::vector<double> params {0.0, static_cast<double>((corners[1] + n - at) % n)};
            ParamCurve curve;
            ASSERT_TRUE(curve.init(pts, true));
            PointList found;
            ASSERT_TRUE(cornerKeepingSamples(curve, params, h, found));
            const auto nearest = [&](const PointList& list, double x, double y) {
                double best = 1e300;
                for (const Point2D& q : list)
                    best = std::min(best, std::hypot(q.x - x, q.y - y));
                return best;
            };
            for (double x : {1.0, -1.0})
                EXPECT_LT(nearest(found, x, 0), 1e-12) << "the corner at " << x << " is a sample";
            int odd = 0;
            for (size_t i = 0; i < found.size(); ++i) {
                const Point2D &p = found[i], &q = found[(i + 1) % found.size()];
                const double gap = std::hypot(q.x - p.x, q.y - p.y);
                EXPECT_GE(gap, 0.5 * h);
                EXPECT_LE(gap, 2 * h);
                odd += std::fabs(gap - h) > 1e-9 * h;
            }
            EXPECT_LE(odd, 4) << "each side meets its own walks once";
            if (first.empty()) {
                first = found;
                continue;
            }
            ASSERT_EQ(found.size(), first.size());
            // The closed spline is fitted from the corner the list is taken from, its ends
            // wrapped round by a few points: from the other corner or the other way round the
            // curve itself agrees to a few millionths on this coarse lens.
            for (const Point2D& p : found)
                EXPECT_LT(nearest(first, p.x, p.y), 1e-5);
        }
}
