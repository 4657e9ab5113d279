// Function 15 (perimeter and area) and the polygon measures under it.
#include "FunctionsTest.h"

#include "curve/geometry/PolygonArea.h"

#include <algorithm>

using namespace curve;

class PerimeterTest : public FunctionsTest {
protected:
    bool run(const PointList& pts)
    {
        setInput(pts);
        if (!FunctionsTest::run(15))
            return false;
        EXPECT_EQ(outputs.size(), 1u);
        EXPECT_EQ(outputs[0].nam, "PERIMETER_AREA");
        EXPECT_EQ(outputs[0].typ, "ACT");
        EXPECT_EQ(outputs[0].fld, "L,S");
        EXPECT_EQ(outputs[0].columns, 2);
        EXPECT_EQ(outputs[0].rows.size(), 1u);
        perimeter = outputs[0].rows.at(0).x;
        area = outputs[0].rows.at(0).y;
        return true;
    }

    static PointList reversed(PointList pts)
    {
        std::reverse(pts.begin(), pts.end());
        return pts;
    }

    // A dimpled limacon r = 1 + 0.75 cos(t): concave near t = pi; area pi (1 + 0.75^2 / 2).
    static PointList limacon(int n)
    {
        PointList l;
        for (int i = 0; i < n; ++i) {
            const double t = 2 * 3.141592653589793 * i / n;
            const double r = 1 + 0.75 * std::cos(t);
            l.push_back(pt(r * std::cos(t), r * std::sin(t)));
        }
        return l;
    }

    double perimeter = 0, area = 0;
};

TEST_F(PerimeterTest, ShoelaceAndSimplicityOfPolygons)
{
    // An L with collinear vertices along its edges, which ear clipping cannot cut to the end.
    const PointList l = line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}});
    EXPECT_DOUBLE_EQ(signedPolygonArea(l), 5);
    EXPECT_DOUBLE_EQ(signedPolygonArea(reversed(l)), -5);
    EXPECT_FALSE(polygonCrossesItself(l));
    // Far from the origin the sum keeps its digits.
    PointList far = l;
    for (Point2D& p : far) {
        p.x += 3e7;
        p.y -= 5e7;
    }
    EXPECT_DOUBLE_EQ(signedPolygonArea(far), 5);

    struct Case {
        const char* name;
        PointList points;
        bool crosses;
    } cases[] = {
        {"figure eight", line({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), true},
        {"touching a far vertex", line({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}), true},
        {"spike folding back", line({{0, 0}, {4, 0}, {4, 4}, {4, 2}, {0, 4}}), true},
        {"triangle", line({{0, 0}, {4, 0}, {0, 3}}), false},
        {"concave limacon", limacon(400), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(polygonCrossesItself(c.points), c.crosses) << c.name;
}

TEST_F(PerimeterTest, CircleAndConcaveContourAreTheirTrueSize)
{
    const double pi = 3.141592653589793;
    struct Case {
        const char* name;
        PointList points;
        bool closed;
        double perimeter; // 0: not checked
        double area;
        double tolerance; // relative
    } cases[] = {
        {"circle", circle(72, 10), true, 2 * pi * 10, pi * 100, 1e-5},
        {"circle clockwise", reversed(circle(72, 10)), true, 2 * pi * 10, pi * 100, 1e-5},
        {"circle far from the origin", circle(72, 10, 1e5, -2e5), true, 2 * pi * 10, pi * 100, 1e-5},
        {"open profile: the area closes it", circle(72, 10), false, 0, pi * 100, 1e-4},
        {"concave limacon", limacon(400), true, 0, pi * (1 + 0.75 * 0.75 / 2), 1e-6},
        {"concave limacon clockwise", reversed(limacon(400)), true, 0, pi * (1 + 0.75 * 0.75 / 2), 1e-6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        par.closed = c.closed;
        ASSERT_TRUE(run(c.points));
        if (c.perimeter > 0) {
            EXPECT_NEAR(perimeter, c.perimeter, c.tolerance * c.perimeter);
        }
        EXPECT_NEAR(area, c.area, c.tolerance * c.area);
    }
}

TEST_F(PerimeterTest, RepeatedPointsAndLinesChangeNothing)
{
    par.closed = true;
    PointList pts = circle(36, 5);
    ASSERT_TRUE(run(pts));
    const double p0 = perimeter, a0 = area;
    pts.insert(pts.begin() + 10, pts[10]);
    pts.push_back(pts.front()); // the closing point written out
    ASSERT_TRUE(run(pts));
    EXPECT_DOUBLE_EQ(perimeter, p0);
    EXPECT_DOUBLE_EQ(area, a0);

    // Points on one line: the polyline's length and no area.
    par.closed = false;
    ASSERT_TRUE(run(line({{0, 0}, {1, 1}, {2, 2}, {4, 4}})));
    EXPECT_NEAR(perimeter, 4 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(area, 0);
}

// Fifty points on one 40 mm line, closed, written with 5 decimals: no area in every placing (the
// rounding zigzag of a turned line crossed itself); a thin closed contour keeps its area, the
// same in every placing (its curve bulges past the polygon's 0.4 at the two sharp turns).
TEST_F(PerimeterTest, PointsOnOneLineEncloseNothingInEveryPlacing)
{
    par.closed = true;
    double sliverArea = 0;
    for (double degrees : {0.0, 7.0, 30.0, 37.3, 45.0, 90.0, 123.4, 200.0, 271.0, 333.3}) {
        SCOPED_TRACE(degrees);
        const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        PointList onLine, sliver;
        for (int i = 0; i < 50; ++i) {
            const double x = 40.0 * i / 49;
            onLine.push_back(pt(std::round((c * x + 12.5) * 1e5) / 1e5, std::round((s * x - 3) * 1e5) / 1e5));
        }
        // Out along the line and back 0.01 beside it: a sliver of area 0.4.
        for (int i = 0; i < 100; ++i) {
            const double x = i < 50 ? 40.0 * i / 49 : 40.0 * (99 - i) / 49, y = i < 50 ? 0 : 0.01;
            sliver.push_back(pt(std::round((c * x - s * y) * 1e5) / 1e5, std::round((s * x + c * y) * 1e5) / 1e5));
        }
        ASSERT_TRUE(run(onLine)) << logText();
        EXPECT_EQ(area, 0);
        EXPECT_NEAR(perimeter, 80, 0.1);
        ASSERT_TRUE(run(sliver)) << logText();
        EXPECT_GT(area, 0.4);
        if (sliverArea == 0)
            sliverArea = area;
        EXPECT_NEAR(area, sliverArea, 1e-4);
    }
}

TEST_F(PerimeterTest, SelfCrossingContourIsReportedNotSummed)
{
    par.closed = true;
    PointList eight;
    for (int i = 0; i < 80; ++i) {
        const double t = 2 * 3.141592653589793 * i / 80;
        eight.push_back(pt(10 * std::sin(t), 5 * std::sin(2 * t)));
    }
    EXPECT_FALSE(run(eight));
    EXPECT_EQ(logCount("ERROR: The contour crosses itself"), 1);

    EXPECT_FALSE(run(line({{0, 0}, {1, 0}})));
    EXPECT_EQ(logCount("at least 3 distinct points"), 1);
}
