#include <gtest/gtest.h>

#include "common/geometry/DegMath.h"

#include <cmath>

using namespace geom;

TEST(DegMath, InverseTrigonometryIsExactAtTheLimits)
{
    EXPECT_EQ(AsinDeg(1.0000001), 0.0);
    EXPECT_EQ(AcosDeg(1.0000001), 0.0);
    EXPECT_EQ(AcosDeg(-1.0000001), 180.0);
    EXPECT_EQ(AsinDeg(-1.0), -90.0);
    EXPECT_NEAR(AcosDeg(-0.5), 120.0, 1e-8);
    EXPECT_NEAR(AtnDeg(1.0), 45.0, 1e-8);
}

TEST(DegMath, VectorAngle)
{
    const double cases[][3] = {{1, 0, 0}, {-1, 0, 180}, {0, 0, 0}, {0, 1, 90}, {0, -1, 270}, {1, -1, 315}};
    for (const auto& c : cases)
        EXPECT_NEAR(VectorAngleDeg(c[0], c[1]), c[2], 1e-8) << c[0] << "," << c[1];
}

TEST(DegMath, RotationShiftsFirstThenTurns)
{
    double x = 0, y = 0, u = 0, v = 0;
    ASSERT_TRUE(Rot2D(1, 0, 1, 0, x, y, u, v, 1, 0, 90));
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NE(x, 0.0); // pi is 3.1415926536, not the full double
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(u, 0.0, 1e-9);
    EXPECT_NEAR(v, 1.0, 1e-12);
}

TEST(DegMath, Intersections)
{
    double x1 = 9, y1 = 9, x2 = 9, y2 = 9;
    ASSERT_TRUE(IntersectCircles(0, 0, 5, 8, 0, 5, x1, y1, x2, y2));
    EXPECT_NEAR(x1, 4, 1e-12);
    EXPECT_NEAR(y1, 3, 1e-12);
    EXPECT_NEAR(x2, 4, 1e-12);
    EXPECT_NEAR(y2, -3, 1e-12);
    x1 = 9;
    EXPECT_FALSE(IntersectCircles(0, 0, 1, 5, 0, 1, x1, y1, x2, y2));
    EXPECT_EQ(x1, 9);
    EXPECT_FALSE(IntersectCircles(0, 0, 1, 0, 0, 1, x1, y1, x2, y2));

    ASSERT_TRUE(IntersectLineCircle(0, 0, 5, -10, 3, 10, 3, x1, y1, x2, y2));
    EXPECT_NEAR(y1, 3, 1e-6);
    EXPECT_NEAR(y2, 3, 1e-6);
    EXPECT_NEAR(std::fabs(x1), 4, 1e-6);
    EXPECT_NEAR(x1 + x2, 0, 1e-6);
    EXPECT_FALSE(IntersectLineCircle(0, 0, 5, -10, 6, 10, 6, x1, y1, x2, y2));

    double x = 7, y = 7;
    EXPECT_FALSE(IntersectLines(1, 2, 5, 2, x, y));
    EXPECT_EQ(x, 7);
    ASSERT_TRUE(IntersectLines(1, 2, 4, -1, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 3);
}

TEST(DegMath, LinesParallelWithinRoundingHaveNoCrossing)
{
    // Directions stored from angles: cos 90 and cos 270 are about -5e-12 and 1.5e-11 (pi is
    // written 3.1415926536), so the lines through (0, 0) and (5, 0) are not exactly parallel;
    // solved plainly they met at (-2.5, 4.9e11).
    double x = 7, y = 7;
    EXPECT_FALSE(IntersectLinesPointDirection(0, 0, CosDeg(90), SinDeg(90), 5, 0, CosDeg(270), SinDeg(270), x, y));
    EXPECT_FALSE(IntersectLinesPointDirection(0, 0, CosDeg(30), SinDeg(30), 0, 1, CosDeg(210), SinDeg(210), x, y));
    EXPECT_FALSE(IntersectLinesPointDirection(0, 0, 1, 1e-10, 0, 1, 1, 0, x, y)) << "cross 1e-10 of unit directions";
    EXPECT_FALSE(IntersectLinesPointDirection(0, 0, 0, 0, 0, 1, 1, 0, x, y)) << "a null direction";
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);

    // Nearly parallel lines that truly cross, against the closed form: the line through (0, h)
    // along (c, s) meets y = 0 at x = -h c / s.
    struct Case {
        const char* what;
        double h, c, s;
    } cases[] = {
        {"1e-5 degrees apart", 1e-3, CosDeg(1e-5), SinDeg(1e-5)},
        {"slope 1e-6", 1, 1, 1e-6},
        {"slope 1e-8, long directions", 2, 1e4, 1e-4},
        {"just above the tolerance", 1e-6, 1, 3e-9},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(IntersectLinesPointDirection(0, c.h, c.c, c.s, 5, 0, -3, 0, x, y)) << c.what;
        const double expected = -c.h * c.c / c.s;
        EXPECT_NEAR(x, expected, 1e-9 * std::fabs(expected)) << c.what;
        EXPECT_NEAR(y, 0, 1e-9) << c.what;
    }

    // Lines 0.001 to 0.1 degrees apart, turned, each given either way: one crossing, the closed
    // form's, whichever way either line runs.
    for (double apart : {0.001, 0.005, 0.007, 0.05, 0.1})
        for (double turn : {0.0, 37.0, 90.0, 211.0}) {
            const double ux = CosDeg(turn), uy = SinDeg(turn), vx = CosDeg(turn + apart), vy = SinDeg(turn + apart);
            const double px = 3 - 10 * uy, py = -7 + 10 * ux;   // 10 to the left of (3, -7)
            const double along = -10 / SinDeg(apart);   // from (px, py) along (vx, vy)
            for (int way = 0; way < 4; ++way) {
                const double s1 = way & 1 ? -1 : 1, s2 = way & 2 ? -1 : 1;
                ASSERT_TRUE(IntersectLinesPointDirection(3, -7, s1 * ux, s1 * uy, px, py, s2 * vx, s2 * vy, x, y));
                EXPECT_NEAR(x, px + along * vx, 1e-9 * std::fabs(along)) << apart << ", " << turn << ", " << way;
                EXPECT_NEAR(y, py + along * vy, 1e-9 * std::fabs(along)) << apart << ", " << turn << ", " << way;
            }
        }

    // The slope form is the same crossing: y = 3 + 1e12 x (a vertical line by its stand-in
    // slope) against y = 3 - 1e12 x is the 90/270 pair again.
    EXPECT_FALSE(IntersectLines(3, 1e12, 3, -1e12, x, y));
    ASSERT_TRUE(IntersectLines(0, 1e-6, 1, 0, x, y));
    EXPECT_NEAR(x, 1e6, 1e-3);
    EXPECT_NEAR(y, 1, 1e-12);
}

TEST(DegMath, LinesAndNormalisation)
{
    EXPECT_NEAR(DistancePointToLine(3, 4, 0, 0, 1, 0), 4, 1e-12);
    EXPECT_NEAR(DistancePointToLine(3, 4, 0, 0, 0, 2), 3, 1e-12);
    EXPECT_NEAR(DistancePointToLine(3, 4, 0, 0, 0, 0), 4, 1e-12); // null direction: |y|
    EXPECT_NEAR(DistancePointToLine(0, 2, 0, 0, 1, 1), std::sqrt(2.0), 1e-12);
    double i = 3, j = 0, k = 4;
    NormalizeVector3(i, j, k);
    EXPECT_DOUBLE_EQ(i, 0.6);
    EXPECT_DOUBLE_EQ(k, 0.8);
    i = j = k = 0;
    NormalizeVector3(i, j, k);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(Nearest(2.5), 2);
    EXPECT_EQ(Nearest(3.5), 4);
    EXPECT_EQ(Nearest(-2.5), -2);
}

TEST(DegMath, SpiralRotatePointFollowsTheHand)
{
    for (const bool right : {true, false}) {
        double x = 10, y = 0, z = 0, u = 1, v = 0;
        ASSERT_TRUE(SpiralRotatePoint(x, y, z, u, v, 40, right, 10));
        const double s = right ? 1 : -1;
        EXPECT_NEAR(x, 0, 1e-8);
        EXPECT_NEAR(y, 10 * s, 1e-8);
        EXPECT_EQ(z, 10);
        EXPECT_NEAR(u, 0, 1e-9);
        EXPECT_NEAR(v, s, 1e-9);
    }
    double x = 1, y = 2, z = 3, u = 0, v = 1;
    EXPECT_FALSE(SpiralRotatePoint(x, y, z, u, v, 0, true, 5));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(z, 5);
}
