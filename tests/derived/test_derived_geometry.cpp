// The plane geometry of the derived constructions, checked by properties the results must have
// (the foot is on the line and the drop is square to it; a tangent lies at the radius from the
// centre; a bisector makes equal angles) besides the known values.
#include "derived/DerivedGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using derived::PlaneLine;
using derived::PlanePoint;

double crossOf(double a, double b, double c, double e) { return a * e - b * c; }

TEST(DerivedGeometry, FootOfThePerpendicularIsOnTheLineAndSquareToIt)
{
    struct Case {
        const char* what;
        PlanePoint p;
        PlaneLine line;
        PlanePoint expected;
    };
    const Case cases[] = {
        {"diagonal line", {3, 4}, {0, 0, 1, 1}, {3.5, 3.5}},
        {"along the first axis: exact", {5, 7}, {0, 2, 1, 0}, {5, 2}},
        {"along the second axis: exact", {5, 7}, {2, 0, 0, 1}, {2, 7}},
        {"direction of any length", {5, 7}, {0, 2, -40, 0}, {5, 2}},
        {"point on the line", {2, 2}, {0, 0, 3, 3}, {2, 2}},
        {"no direction: the point itself", {5, 7}, {1, 1, 0, 0}, {5, 7}},
        {"steep line", {10, -3}, {1, 1, 1e-9, 1}, {1 - 4e-9, -3 + 9e-9}},
    };
    for (const Case& c : cases) {
        const PlanePoint f = derived::ProjectOnLine(c.p, c.line);
        EXPECT_NEAR(f.h, c.expected.h, 1e-9) << c.what;
        EXPECT_NEAR(f.v, c.expected.v, 1e-9) << c.what;
        if (c.line.a != 0 || c.line.b != 0) {
            EXPECT_NEAR(crossOf(f.h - c.line.h, f.v - c.line.v, c.line.a, c.line.b), 0, 1e-9) << c.what;
            EXPECT_NEAR((c.p.h - f.h) * c.line.a + (c.p.v - f.v) * c.line.b, 0, 1e-9) << c.what;
        }
    }
}

TEST(DerivedGeometry, OffsetRunsAlongTheUnitNormalOnTheLeft)
{
    struct Case {
        const char* what;
        PlaneLine line;
        double distance;
        PlanePoint expected;
    };
    const Case cases[] = {
        {"along +first, left is +second", {0, 0, 1, 0}, 5, {0, 5}},
        {"negative distance on the right", {0, 0, 1, 0}, -5, {0, -5}},
        {"along +second, left is -first", {0, 0, 0, 1}, 5, {-5, 0}},
        {"direction (3, 4) not unit", {0, 0, 3, 4}, 5, {-4, 3}},
        {"long direction", {1, 2, 0, 10}, 3, {-2, 2}},
    };
    for (const Case& c : cases) {
        PlanePoint m;
        ASSERT_TRUE(derived::OffsetAlongNormal(c.line, c.distance, m)) << c.what;
        EXPECT_NEAR(m.h, c.expected.h, 1e-12) << c.what;
        EXPECT_NEAR(m.v, c.expected.v, 1e-12) << c.what;
        EXPECT_NEAR(std::hypot(m.h - c.line.h, m.v - c.line.v), std::fabs(c.distance), 1e-12) << c.what;
    }
    PlanePoint untouched{7, 7};
    EXPECT_FALSE(derived::OffsetAlongNormal({1, 1, 0, 0}, 5, untouched));
    EXPECT_EQ(untouched.h, 7);
}

TEST(DerivedGeometry, TangentsTouchTheCircle)
{
    derived::TangentDirections t;
    ASSERT_EQ(derived::TangentsFromPoint({10, 0}, {0, 0}, 10, t), derived::TangentProblem::None);
    EXPECT_NEAR(t.a1, -std::sqrt(3.0) / 2, 1e-7);
    EXPECT_NEAR(t.b1, -0.5, 1e-7);
    EXPECT_NEAR(t.a2, -std::sqrt(3.0) / 2, 1e-7);
    EXPECT_NEAR(t.b2, 0.5, 1e-7);

    // Any point outside: both lines lie at the radius from the centre and head towards it.
    struct Case {
        PlanePoint p, c;
        double diameter;
    };
    const Case cases[] = {{{3, -4}, {-1, 2}, 5}, {{0, 0}, {7, 7}, 13.9}, {{-2, 5}, {-2, 1}, 7.99}};
    for (const Case& c : cases) {
        ASSERT_EQ(derived::TangentsFromPoint(c.p, c.c, c.diameter, t), derived::TangentProblem::None);
        for (const auto& [a, b] : {std::pair{t.a1, t.b1}, std::pair{t.a2, t.b2}}) {
            EXPECT_NEAR(std::hypot(a, b), 1, 1e-9);
            const double distance = std::fabs(crossOf(c.c.h - c.p.h, c.c.v - c.p.v, a, b));
            EXPECT_NEAR(distance, c.diameter / 2, 1e-6);
            EXPECT_GT((c.c.h - c.p.h) * a + (c.c.v - c.p.v) * b, 0);
        }
    }

    // On the circle: the tangent at the point, once each way.
    ASSERT_EQ(derived::TangentsFromPoint({5, 0}, {0, 0}, 10, t), derived::TangentProblem::None);
    EXPECT_NEAR(t.a1, 0, 1e-9);
    EXPECT_NEAR(t.b1, -1, 1e-9);
    EXPECT_NEAR(t.b2, 1, 1e-9);

    EXPECT_EQ(derived::TangentsFromPoint({1, 0}, {0, 0}, 10, t), derived::TangentProblem::Inside);
    EXPECT_EQ(derived::TangentsFromPoint({0, 0}, {0, 0}, 10, t), derived::TangentProblem::AtCentre);
    EXPECT_EQ(derived::TangentsFromPoint({10, 0}, {0, 0}, 0, t), derived::TangentProblem::NoDiameter);
}

TEST(DerivedGeometry, MedianLineOfParallelAndCrossingLines)
{
    const double r = 0.70710678;
    struct Case {
        const char* what;
        PlaneLine l1, l2;
        bool opposite;
        PlaneLine expected;
    };
    const Case cases[] = {
        {"parallel: midway, first direction", {0, 0, 1, 0}, {0, 2, 1, 0}, false, {0, 1, 1, 0}},
        {"parallel ignores the check", {0, 0, 1, 0}, {0, 2, 1, 0}, true, {0, 1, 1, 0}},
        {"slopes 1 and -1", {0, 0, r, r}, {2, 0, -r, r}, false, {1, 1, 0, 1}},
        {"slopes 1 and -1, other bisector", {0, 0, r, r}, {2, 0, -r, r}, true, {1, 1, 1, 0}},
        {"axes: second takes 1e-12", {0, 0, 1, 0}, {0, 0, 0, 1}, false, {0, 0, M_SQRT1_2, M_SQRT1_2}},
        {"axes, other bisector", {0, 0, 1, 0}, {0, 0, 0, 1}, true, {0, 0, M_SQRT1_2, -M_SQRT1_2}},
        {"both steeper than 1e5: parallel", {0, 0, 0.000001, 1}, {4, 10, -0.000002, 1}, false, {2, 5, 0.000001, 1}},
    };
    for (const Case& c : cases) {
        PlaneLine m;
        ASSERT_TRUE(derived::MedianLine(c.l1, c.l2, c.opposite, m)) << c.what;
        EXPECT_NEAR(m.h, c.expected.h, 1e-7) << c.what;
        EXPECT_NEAR(m.v, c.expected.v, 1e-7) << c.what;
        EXPECT_NEAR(m.a, c.expected.a, 1e-7) << c.what;
        EXPECT_NEAR(m.b, c.expected.b, 1e-7) << c.what;
    }

    // A bisector of crossing unit directions makes the same angle with both.
    PlaneLine m;
    const PlaneLine l1{1, 2, 0.6, 0.8}, l2{-3, 0, 1, 0};
    ASSERT_TRUE(derived::MedianLine(l1, l2, false, m));
    EXPECT_NEAR(m.a * l1.a + m.b * l1.b, m.a * l2.a + m.b * l2.b, 1e-12);
    EXPECT_NEAR(crossOf(m.h - l1.h, m.v - l1.v, l1.a, l1.b), 0, 1e-9) << "through the crossing";
    EXPECT_NEAR(crossOf(m.h - l2.h, m.v - l2.v, l2.a, l2.b), 0, 1e-9);
}

// Placed anywhere and written with 5 decimals, or measured: a point on a circle (off it by up
// to 0.0015) gives the tangent at the point, a point 0.01 inside none; lines parallel as read
// (directions 5e-5 apart) give the line midway between, lines 0.001 rad apart their bisector.
TEST(DerivedGeometry, TouchingAndParallelAlikeInEveryPlacing)
{
    const auto round5 = [](double v) { return std::round(v * 1e5) / 1e5; };
    for (double degrees : {0.0, 7.0, 30.0, 45.0, 89.99, 90.0, 123.4, 180.0, 251.0, 300.0}) {
        SCOPED_TRACE(degrees);
        const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
        const auto at = [&](double x, double y) { return PlanePoint{round5(c * x - s * y + 3), round5(s * x + c * y - 7)}; };
        const auto along = [&](double a, double b) { return std::pair{round5(c * a - s * b), round5(s * a + c * b)}; };
        derived::TangentDirections t;
        for (double off : {0.0, 0.0015, -0.0015}) {
            ASSERT_EQ(derived::TangentsFromPoint(at(5 + off, 0), at(0, 0), 10, t), derived::TangentProblem::None) << off;
            // Both square to the radius, within what the offset turns them.
            EXPECT_NEAR(t.a1 * c + t.b1 * s, 0, 0.03) << off;
            EXPECT_NEAR(t.a2 * c + t.b2 * s, 0, 0.03) << off;
        }
        EXPECT_EQ(derived::TangentsFromPoint(at(4.99, 0), at(0, 0), 10, t), derived::TangentProblem::Inside);

        PlaneLine m;
        const auto [a1, b1] = along(1, 0);
        const auto [a2, b2] = along(std::cos(5e-5), std::sin(5e-5));
        const PlanePoint p1 = at(0, 0), p2 = at(4, 2);
        ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, a1, b1}, {p2.h, p2.v, -a2, -b2}, false, m));
        const PlanePoint mid = at(2, 1);
        EXPECT_NEAR(m.h, mid.h, 1e-5);
        EXPECT_NEAR(m.v, mid.v, 1e-5);
        EXPECT_NEAR(m.a, a1, 1e-12);
        EXPECT_NEAR(m.b, b1, 1e-12);
        const auto [a3, b3] = along(std::cos(1e-3), std::sin(1e-3));
        ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, a1, b1}, {p2.h, p2.v, a3, b3}, false, m));
        // The bisector of the far crossing runs along the half angle, midway between the lines
        // where they were measured (rounding of the directions moves the crossing by metres).
        const PlanePoint between = at(2, 0.999);
        EXPECT_NEAR(crossOf(between.h - m.h, between.v - m.v, m.a, m.b), 0, 0.01);
        EXPECT_NEAR(crossOf(a1, b1, m.a, m.b), std::sin(5e-4), 1e-5);
    }
}

TEST(DerivedGeometry, PerpendicularDirectionIsAQuarterTurnClockwise)
{
    struct Case {
        double a, b, ea, eb;
    };
    const Case cases[] = {{1, 0, 0, -1}, {3, 4, 0.8, -0.6}, {0, 2, 1, 0}, {-5, 0, 0, 1}};
    for (const Case& c : cases) {
        double a = 0, b = 0;
        ASSERT_TRUE(derived::PerpendicularDirection(c.a, c.b, a, b));
        EXPECT_NEAR(a, c.ea, 1e-12);
        EXPECT_NEAR(b, c.eb, 1e-12);
    }
    double a = 9, b = 9;
    EXPECT_FALSE(derived::PerpendicularDirection(0, 0, a, b));
}

} // namespace
