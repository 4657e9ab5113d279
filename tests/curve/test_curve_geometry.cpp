// Plane geometry of the engine: the edge cases its functions rely on.
#include "CurveTest.h"

#include "curve/geometry/FewMedian.h"
#include "curve/geometry/Line2D.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/Polygon2D.h"
#include "curve/geometry/Ray2D.h"
#include "curve/geometry/Segment2D.h"

#include <algorithm>
#include <limits>
#include <random>

using namespace curve;

class GeometryTest : public CurveTest {};

TEST_F(GeometryTest, PolarAnglesAndConversions)
{
    struct Case {
        double x, y, r, theta;
    } cases[] = {
        {-1, 0, 1, kPi}, {0, -1, 1, kThreeHalfPi}, {1, -0.0, 1, 0}, {0, 2, 2, kHalfPi}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double r = -1, theta = -1;
        toPolar(c.x, c.y, r, theta);
        EXPECT_DOUBLE_EQ(r, c.r) << c.x << "," << c.y;
        EXPECT_NEAR(theta, c.theta, 1e-15) << c.x << "," << c.y;
    }
    EXPECT_EQ(radToDeg(3.141592653589793), 180.0);
    EXPECT_EQ(degToRad(180), 3.141592653589793);
}

TEST_F(GeometryTest, RangesWithOpenStart)
{
    EXPECT_FALSE(inRangeHalfOpen(1, 1, 2));
    EXPECT_TRUE(inRangeHalfOpen(2, 1, 2));
    EXPECT_TRUE(inRangeHalfOpen(1, 1, 1));
    EXPECT_TRUE(inRangeHalfOpen(1.5, 2, 1));
    EXPECT_FALSE(inRangeHalfOpen(2, 2, 1));
    EXPECT_TRUE(inRange(2, 3, 2));
    EXPECT_FALSE(inRange(3.5, 3, 2));
}

TEST_F(GeometryTest, SolveLinearOneNoneOrMany)
{
    double x = 7, y = 7;
    EXPECT_EQ(solveLinear(0, 1, 0, 1, -1, 0, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(solveLinear(1, -1, 0, 0, 1, -2, x, y), 1); // y = 2 with x = y
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 2);
    x = y = 7;
    EXPECT_EQ(solveLinear(0, 1, 0, 0, 1, -1, x, y), 0);
    EXPECT_EQ(solveLinear(0, 1, -1, 0, 2, -2, x, y), 2);
    EXPECT_EQ(solveLinear(1, 0, -1, 2, 0, -2, x, y), 2); // two vertical lines, no division by 0
    EXPECT_EQ(solveLinear(1, 0, -1, 1, 0, -3, x, y), 0);
    EXPECT_EQ(x, 7); // not written for parallel lines
}

TEST_F(GeometryTest, LinesFromAnglesAndTheirPoints)
{
    const Line2D vertical = Line2D::fromPointAngle({2, 5}, -kHalfPi);
    EXPECT_DOUBLE_EQ(vertical.a, 1);
    EXPECT_DOUBLE_EQ(vertical.b, 0);
    EXPECT_DOUBLE_EQ(vertical.c, -2);

    const Line2D seven = Line2D::fromPointAngle({1, 1}, 7);
    const Line2D reduced = Line2D::fromPointAngle({1, 1}, 7 - kTwoPi);
    EXPECT_NEAR(seven.a, reduced.a, 1e-12);
    EXPECT_NEAR(seven.b, reduced.b, 1e-12);
    EXPECT_NEAR(seven.c, reduced.c, 1e-12);

    // Through (1, 1) at 45 degrees: y = x, so (3, 3) is on it and a^2 + b^2 = 1.
    const Line2D diag = Line2D::fromPointAngle({1, 1}, kPi / 4);
    EXPECT_NEAR(diag.signedDistance(3, 3), 0, 1e-12);
    EXPECT_NEAR(diag.a * diag.a + diag.b * diag.b, 1, 1e-15);

    double px, py, ux, uy;
    diag.toPointDirection(px, py, ux, uy);
    EXPECT_NEAR(diag.signedDistance(px, py), 0, 1e-12);
    EXPECT_NEAR(ux, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(uy, std::sqrt(0.5), 1e-12);
    Line2D::fromPoints({0, 3}, {5, 3}).toPointDirection(px, py, ux, uy);
    EXPECT_DOUBLE_EQ(py, 3);
    EXPECT_EQ(ux, 1);
    Line2D::fromPoints({4, 0}, {4, 1}).toPointDirection(px, py, ux, uy);
    EXPECT_DOUBLE_EQ(px, 4);
    EXPECT_EQ(uy, 1);
    const Ray2D ray = diag.toRay();
    EXPECT_NEAR(ray.ux, ux = std::sqrt(0.5), 1e-12);
}

TEST_F(GeometryTest, LineOrientationIntersectionAndFoot)
{
    // Travelling along +x, points on the right (below) are positive.
    const Line2D l = Line2D::fromPoints({0, 0}, {10, 0});
    EXPECT_GT(l.signedDistance(5, -1), 0);
    EXPECT_DOUBLE_EQ(l.signedDistance(5, 2), -2);

    Vec2 p;
    EXPECT_TRUE(l.intersect(Line2D::fromPoints({3, -1}, {3, 1}), &p));
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_FALSE(l.intersect(Line2D::fromPoints({0, 1}, {1, 1}), &p));
    EXPECT_FALSE(l.intersect(Line2D::fromPoints({3, -1}, {3, 1}), nullptr));

    EXPECT_TRUE(Line2D::fromPoints({0, 0}, {1, 1}).perpendicularFoot({2, 0}, &p));
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    EXPECT_TRUE(Line2D::fromPoints({2, 0}, {2, 5}).perpendicularFoot({7, 3}, &p));
    EXPECT_NEAR(p.x, 2, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
}

TEST_F(GeometryTest, SegmentsCrossInsideTheirBoxesOnly)
{
    const Segment2D s(0, 0, 2, 2);
    EXPECT_NEAR(s.a * s.a + s.b * s.b, 1, 1e-15);
    Vec2 p;
    EXPECT_TRUE(segmentIntersection(s, Segment2D(0, 2, 2, 0), &p));
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    EXPECT_FALSE(segmentIntersection(s, Segment2D(3, 0, 4, -1), &p)); // lines meet outside
    EXPECT_FALSE(segmentIntersection(s, Segment2D(0, 1, 2, 3), &p));  // parallel
    const Line2D bis = s.bisector();
    EXPECT_NEAR(bis.signedDistance(1, 1), 0, 1e-12);
    EXPECT_NEAR(bis.signedDistance(0, 2), 0, 1e-12);
}

TEST_F(GeometryTest, CircleThroughThreePoints)
{
    double cx = 9, cy = 9, r = 9;
    EXPECT_TRUE(circleFrom3Points({1, 0}, {0, 1}, {-1, 0}, cx, cy, r));
    EXPECT_NEAR(cx, 0, 1e-12);
    EXPECT_NEAR(cy, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    EXPECT_FALSE(circleFrom3Points({0, 0}, {1, 1}, {2, 2}, cx, cy, r));
    EXPECT_EQ(cx, 0);
    EXPECT_EQ(r, 0);
    cx = 5;
    EXPECT_FALSE(circleFrom3Points({0, 0}, {0, 0.0000001}, {2, 2}, cx, cy, r));
    EXPECT_EQ(cx, 5); // coincident points leave the outputs alone
}

TEST_F(GeometryTest, AnglesAreasAndDirections)
{
    EXPECT_NEAR(angleAtVertex({0, 0}, {1, 0}, {0, 3}), kHalfPi, 1e-15);
    EXPECT_NEAR(angleAtVertex({0, 0}, {1, 0}, {2, 1e-9}), 0, 1e-8); // nearly straight stays finite
    EXPECT_DOUBLE_EQ(triangleArea({0, 0}, {4, 0}, {0, 3}), 6);
    EXPECT_NEAR(angleBetweenDirections({1, 0}, {0, 1}), kHalfPi, 1e-15);
    EXPECT_NEAR(angleBetweenDirections({0, 1}, {-1, 0}), kHalfPi, 1e-15);
    double ux = 5, uy = 5;
    EXPECT_FALSE(unitDirection({1, 1}, {1, 1}, ux, uy));
    EXPECT_EQ(ux, 5);
    EXPECT_TRUE(unitDirection({1, 1}, {4, 5}, ux, uy));
    EXPECT_DOUBLE_EQ(ux, 0.6);
    EXPECT_DOUBLE_EQ(uy, 0.8);
    Ray2D r;
    EXPECT_FALSE(Ray2D::fromPoints({1, 1}, {1, 1}, r));
    r = Ray2D::safe({1, 1}, {1, 1 + 1e-9});
    EXPECT_EQ(r.ux, 1);
    EXPECT_EQ(r.uy, 0);
}

TEST_F(GeometryTest, InsideTestsOnTheUnitSquare)
{
    const Polygon2D square({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(square.isInside(0.5, 0.5));
    // Its first test segment towards (-1, -1) runs along the diagonal through two corners.
    EXPECT_EQ(logCount("Test 1 cross point, will try next"), 1);
    EXPECT_FALSE(square.isInside(2, 0.5));
    EXPECT_FALSE(square.isInside(0.5, 1.5));
    EXPECT_TRUE(square.isInside(0.9, 0.1));

    const PointList sq = line({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(pointInPolygon(sq, 0.5, 0.5));
    EXPECT_FALSE(pointInPolygon(sq, 0.5, 1.5));
}

TEST_F(GeometryTest, BothInsideTestsAgreeOnAStarAndARectangle)
{
    // A star with axis-parallel pieces and a plain rectangle: crossings with edges parallel to
    // an axis must count although the computed point is off by rounding.
    PointList starPoints;
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10, r = i % 2 ? 3 : 7;
        starPoints.push_back(pt(r * std::cos(a) + 0.3, r * std::sin(a) - 0.2));
    }
    const PointList star = starPoints;
    const PointList rect = line({{-2, -1}, {3, -1}, {3, 4}, {-2, 4}});
    // A wavy ring of many vertices, which the inside test looks at in pieces.
    PointList wavy;
    for (int i = 0; i < 70000; ++i) {
        const double a = 2 * kPi * i / 70000, r = 5 + 2 * std::sin(7 * a);
        wavy.push_back(pt(r * std::cos(a), r * std::sin(a)));
    }
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> coord(-8, 8);
    const std::pair<const PointList*, int> cases[] = {{&star, 400}, {&rect, 400}, {&wavy, 30}};
    for (const auto& [poly, queries] : cases) {
        const Polygon2D polygon = Polygon2D::fromPoints(*poly);
        for (int k = 0; k < queries; ++k) {
            const double x = coord(gen), y = coord(gen);
            EXPECT_EQ(polygon.isInside(x, y), pointInPolygon(*poly, x, y)) << x << "," << y;
        }
    }
}

TEST_F(GeometryTest, AveragesAndListTransforms)
{
    const PointList five = line({{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}});
    Vec2 all, first, second;
    halfAverages(five, &all, &first, &second);
    EXPECT_DOUBLE_EQ(all.x, 2);
    EXPECT_DOUBLE_EQ(first.x, 1);  // points 0, 1, 2
    EXPECT_DOUBLE_EQ(second.x, 3); // points 2, 3, 4
    Line2D l;
    initialLine(five, l);
    EXPECT_NEAR(l.signedDistance(5, 50), 0, 1e-9);

    double x = 0, y = 0;
    avg(five, 3, 3, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(logCount("start == stop in avg"), 1);

    PointList moved = five;
    translatePoints(moved, 1, -1);
    EXPECT_DOUBLE_EQ(calcRelatedPointsDistance(five, moved), 10);
    EXPECT_EQ(calcRelatedPointsDistance(five, PointList(2)), 0);
    EXPECT_EQ(logCount("calcRelatedPointsDistance: Sizes ot input vectors are not equal: 5 2."), 1);

    PointList turned;
    copyRotated(line({{1, 0}}), turned, kHalfPi);
    EXPECT_NEAR(turned[0].x, 0, 1e-15);
    EXPECT_NEAR(turned[0].y, 1, 1e-15);
    PointList target(1);
    target[0].a = 9;
    translateRotate(target, line({{1, 0}}), 1, 0, kPi);
    EXPECT_NEAR(target[0].x, -2, 1e-15);
    EXPECT_EQ(target[0].a, 9);

    PointList onLine = line({{0, 1}, {1, -2}});
    const Line2D axis = Line2D::fromPoints({0, 0}, {1, 0});
    setLineDistances(onLine, axis, 'L');
    EXPECT_DOUBLE_EQ(onLine[0].a, -1);
    setLineDistances(onLine, axis, 'R');
    EXPECT_DOUBLE_EQ(onLine[0].a, 1);
    EXPECT_DOUBLE_EQ(lineFormError(onLine, axis), 5);
}

TEST_F(GeometryTest, MedianOfFewAgreesWithASortInEveryOrder)
{
    // Values with ties, zeros and a very long one, every count and every order they may come in.
    std::mt19937 random(17);
    const double pool[] = {0, 0.25, 0.25, 1, 3.5, 1e100};
    for (int trial = 0; trial < 40; ++trial) {
        std::array<double, 4> values {};
        for (double& v : values)
            v = pool[random() % 6];
        for (int count = 0; count <= 4; ++count) {
            std::array<double, 4> sorted = values;
            std::sort(sorted.begin(), sorted.begin() + count);
            const size_t middle = static_cast<size_t>(count / 2);
            const double expected = count == 0       ? 0
                                    : count % 2 == 1 ? sorted[middle]
                                                     : (sorted[middle - 1] + sorted[middle]) / 2;
            // The missing ones (+infinity) anywhere among them.
            std::array<double, 4> order = sorted;
            for (int k = count; k < 4; ++k)
                order[static_cast<size_t>(k)] = std::numeric_limits<double>::infinity();
            std::sort(order.begin(), order.end());
            do {
                EXPECT_EQ(medianOfFew(order[0], order[1], order[2], order[3]), expected) << "count " << count;
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
}
