// The plane geometry of the derived constructions, checked by properties the results must have
// (the foot is on the line and the drop is square to it; a tangent lies at the radius from the
// centre; a bisector makes equal angles) besides the known values.
#include "derived/DerivedGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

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
        {"along the axes", {0, 0, 1, 0}, {0, 0, 0, 1}, false, {0, 0, M_SQRT1_2, M_SQRT1_2}},
        {"axes, other bisector", {0, 0, 1, 0}, {0, 0, 0, 1}, true, {0, 0, M_SQRT1_2, -M_SQRT1_2}},
        // 3e-6 rad apart: the line midway between them at the middle of their points, along
        // their half angle, as long as the first direction.
        {"3e-6 rad apart: parallel", {0, 0, 0.000001, 1}, {4, 10, -0.000002, 1}, false, {2.0000075, 5, -0.0000005, 1}},
        {"parallel, the second reversed", {0, 0, 1, 0}, {0, 2, -3, 0}, false, {0, 1, 1, 0}},
        {"crossing, the second reversed", {0, 0, 0.6, 0.8}, {2, 0, 0.6, -0.8}, false, {1, 4.0 / 3, 0, 1}},
        {"crossing, the second reversed, other bisector", {0, 0, 0.6, 0.8}, {2, 0, 0.6, -0.8}, true, {1, 4.0 / 3, 1, 0}},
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

        // Directions as read, 5e-5 rad apart, the second given the other way: the line midway
        // between them; 1e-3 rad apart: their bisector, midway where they were measured.
        PlaneLine m;
        const auto [a1, b1] = along(1, 0);
        const PlanePoint p1 = at(0, 0), p2 = at(4, 2);
        for (double apart : {5e-5, 1e-3}) {
            const auto [a2, b2] = along(std::cos(apart), std::sin(apart));
            ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, a1, b1}, {p2.h, p2.v, -a2, -b2}, false, m));
            const double n1h = -b1, n1v = a1, n2h = -b2, n2v = a2;
            const double u = std::hypot(m.a, m.b);
            // Near the two line points (the crossing of lines 1e-3 apart lies some 2 m off).
            const PlanePoint foot = derived::ProjectOnLine({(p1.h + p2.h) / 2, (p1.v + p2.v) / 2}, m);
            for (double t : {-5.0, 0.0, 5.0}) {
                const double h = foot.h + t * m.a / u, v = foot.v + t * m.b / u;
                EXPECT_NEAR((h - p1.h) * n1h + (v - p1.v) * n1v, -((h - p2.h) * n2h + (v - p2.v) * n2v), 2e-5) << apart;
            }
            // Along the half angle, the first line's way.
            EXPECT_NEAR(crossOf(a1, b1, m.a / u, m.b / u), std::sin(apart / 2), 2e-5) << apart;
            EXPECT_GT(a1 * m.a + b1 * m.b, 0) << apart;
        }
    }
}

// The median of two lines is the same line whichever way along them either is given, the
// first line's way: pairs from parallel through 0.1 deg apart (where the crossing lies kilometres
// off) to crossing and nearly opposite, turned, with their points anywhere along them and
// directions of any length. Checked against the half angle of the two lines taken as lines and
// the points of the result near the lines' points lying as far from the one as from the other.
TEST(DerivedGeometry, MedianIsTheSameWhicheverWayTheLinesAreGiven)
{
    const double deg = M_PI / 180;
    // The pair that flipped: 0 and 180.005 deg read parallel, 180.007 deg crossing 81.85 m off; both
    // give the line through (0, 5) along the first axis.
    for (double second : {180.005, 180.007}) {
        PlaneLine m;
        ASSERT_TRUE(derived::MedianLine({0, 0, 1, 0}, {0, 10, std::cos(second * deg), std::sin(second * deg)}, false, m));
        const PlanePoint foot = derived::ProjectOnLine({0, 5}, m);
        EXPECT_NEAR(foot.h, 0, 1e-6) << second;
        EXPECT_NEAR(foot.v, 5, 1e-6) << second;
        EXPECT_NEAR(m.b / std::hypot(m.a, m.b), std::sin((second - 180) / 2 * deg), 1e-12) << second;
        EXPECT_GT(m.a, 0) << second;
    }

    double worstAcross = 0, worstTurn = 0;
    for (double turn : {0.0, 30.0, 89.99, 90.0, 135.0, 200.0, 271.0})
        for (double apart : {0.0, 1e-7, 1e-3, 0.005, 0.0057, 0.0058, 0.007, 0.02, 0.05, 0.1, -0.1, 1.0, 30.0, 89.9,
                             90.1, 135.0, 179.9, 179.995, -179.95})
            for (double alongSecond : {0.0, 7.5, -300.0}) {
                SCOPED_TRACE(testing::Message() << "turned " << turn << ", apart " << apart << ", second point "
                                                << alongSecond << " along");
                const double t1 = turn * deg, t2 = (turn + apart) * deg;
                const double u1h = std::cos(t1), u1v = std::sin(t1), u2h = std::cos(t2), u2v = std::sin(t2);
                const PlanePoint p1{3, -7};
                const PlanePoint p2{p1.h - 10 * u1v + alongSecond * u2h, p1.v + 10 * u1h + alongSecond * u2v};
                // The reference: the second line's angle taken within a quarter turn of the first.
                double second = apart;
                while (second > 90)
                    second -= 180;
                while (second <= -90)
                    second += 180;
                const double half = (turn + second / 2) * deg;
                const bool parallel = std::abs(std::sin(apart * deg)) <= 1e-4;
                const double a2h = std::cos(t1 + second * deg), a2v = std::sin(t1 + second * deg);
                PlaneLine first;
                for (int way = 0; way < 4; ++way) {
                    const double s1 = way & 1 ? -1 : 1, s2 = way & 2 ? -1 : 1;
                    PlaneLine m, other;
                    ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, 2.5 * s1 * u1h, 2.5 * s1 * u1v},
                                                    {p2.h, p2.v, 0.4 * s2 * u2h, 0.4 * s2 * u2v}, false, m))
                        << way;
                    ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, 2.5 * s1 * u1h, 2.5 * s1 * u1v},
                                                    {p2.h, p2.v, 0.4 * s2 * u2h, 0.4 * s2 * u2v}, true, other))
                        << way;
                    const double len = std::hypot(m.a, m.b), ma = m.a / len, mb = m.b / len;
                    // Along the half angle, the first line's way as it was given.
                    const double turnOff = std::abs(crossOf(std::cos(half), std::sin(half), ma, mb));
                    worstTurn = std::max(worstTurn, turnOff);
                    EXPECT_LT(turnOff, 1e-12) << way;
                    EXPECT_GT(s1 * (ma * u1h + mb * u1v), 0) << way;
                    // Points of it near the lines' points lie as far from the one line as from the
                    // other, on either side.
                    const PlanePoint foot = derived::ProjectOnLine({(p1.h + p2.h) / 2, (p1.v + p2.v) / 2}, m);
                    for (double t : {-20.0, 0.0, 20.0}) {
                        const double h = foot.h + t * ma, v = foot.v + t * mb;
                        const double d1 = -(h - p1.h) * u1v + (v - p1.v) * u1h;
                        const double d2 = -(h - p2.h) * a2v + (v - p2.v) * a2h;
                        worstAcross = std::max(worstAcross, std::abs(d1 + d2));
                        EXPECT_NEAR(d1, -d2, 1e-8) << way << ", " << t;
                    }
                    if (way == 0) {
                        first = m;
                    } else {
                        // The same line, the same point of it.
                        EXPECT_NEAR(m.h, first.h, 1e-9 * (1 + std::abs(first.h))) << way;
                        EXPECT_NEAR(m.v, first.v, 1e-9 * (1 + std::abs(first.v))) << way;
                        EXPECT_NEAR(s1 * m.a, first.a, 1e-12) << way;
                        EXPECT_NEAR(s1 * m.b, first.b, 1e-12) << way;
                    }
                    if (parallel) {
                        EXPECT_EQ(other.h, m.h);
                        EXPECT_EQ(other.v, m.v);
                        EXPECT_EQ(other.a, m.a);
                        EXPECT_EQ(other.b, m.b);
                    } else {
                        // The other bisector: through the crossing, square to the first.
                        EXPECT_EQ(other.h, m.h);
                        EXPECT_EQ(other.v, m.v);
                        EXPECT_NEAR(other.a * m.a + other.b * m.b, 0, 1e-15);
                    }
                }
            }
    std::printf("median: worst turn off the half angle %.3g, worst difference of distances %.3g\n", worstTurn,
                worstAcross);

    // Square lines (within 1e-4 rad) have no smaller angle: the bisector a quarter of a right
    // angle counter-clockwise from the first line's direction, whichever way the second is given.
    for (double turn : {0.0, 37.0, 90.0, 250.0})
        for (double off : {0.0, 1e-3, -1e-3}) {
            const double t1 = turn * deg, t2 = t1 + (90 + off) * deg;
            for (double s2 : {1.0, -1.0}) {
                PlaneLine m;
                ASSERT_TRUE(derived::MedianLine({0, 0, std::cos(t1), std::sin(t1)},
                                                {1, 1, s2 * std::cos(t2), s2 * std::sin(t2)}, false, m));
                EXPECT_NEAR(m.a, std::cos(t1 + (45 + off / 2) * deg), 1e-12) << turn << ", " << off << ", " << s2;
                EXPECT_NEAR(m.b, std::sin(t1 + (45 + off / 2) * deg), 1e-12) << turn << ", " << off << ", " << s2;
            }
        }

    // A line without direction has no median.
    PlaneLine m;
    EXPECT_FALSE(derived::MedianLine({0, 0, 0, 0}, {0, 1, 1, 0}, false, m));
    EXPECT_FALSE(derived::MedianLine({0, 0, 1, 0}, {0, 1, 0, 0}, false, m));
}

TEST(DerivedGeometry, MedianOfRandomPairsInEveryQuadrantGivenEitherWay)
{
    // Pairs anywhere in the four quadrants, up to 1,000 from the origin, 0.01 to 100 apart, nearly
    // parallel (within 0.1 deg) or crossing at any angle short of square, each line given either
    // way with any length. Checked by distances alone (long double): points of the median 50
    // either side of its point nearest the pair's middle lie as far from the one line as from
    // the other, and the median leans no more than half the smaller angle off either line.
    std::mt19937 random(1137);
    std::uniform_real_distribution<double> unit(0, 1), centre(-1000, 1000), near(-0.1, 0.1), any(-89.5, 89.5);
    const double deg = M_PI / 180;
    double worst = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const double turn = 360 * unit(random), apart = draw % 2 ? near(random) : any(random) + (draw % 4 == 0 ? 180 : 0);
        const double gap = std::pow(10.0, -2 + 4 * unit(random));
        const double t1 = turn * deg, t2 = (turn + apart) * deg;
        const PlanePoint p1{centre(random), centre(random)};
        const PlanePoint p2{p1.h - gap * std::sin(t1) + 30 * (unit(random) - 0.5) * std::cos(t2),
                            p1.v + gap * std::cos(t1) + 30 * (unit(random) - 0.5) * std::sin(t2)};
        const double s1 = draw & 8 ? -1 : 1, s2 = draw & 16 ? -1 : 1;
        const double l1 = 0.1 + 5 * unit(random), l2 = 0.1 + 5 * unit(random);
        SCOPED_TRACE(testing::Message() << "draw " << draw << ": turned " << turn << ", apart " << apart << ", gap "
                                        << gap << ", ways " << s1 << " " << s2);
        PlaneLine m, back;
        ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, s1 * l1 * std::cos(t1), s1 * l1 * std::sin(t1)},
                                        {p2.h, p2.v, s2 * l2 * std::cos(t2), s2 * l2 * std::sin(t2)}, false, m));
        ASSERT_TRUE(derived::MedianLine({p1.h, p1.v, -s1 * std::cos(t1), -s1 * std::sin(t1)},
                                        {p2.h, p2.v, s2 * std::cos(t2), s2 * std::sin(t2)}, false, back));
        using L = long double;
        const L len = std::hypot(L(m.a), L(m.b)), ma = m.a / len, mb = m.b / len;
        // The same line given the first line the other way.
        const L blen = std::hypot(L(back.a), L(back.b));
        EXPECT_LT(std::abs(ma * back.b / blen - mb * back.a / blen), 1e-12L);
        EXPECT_LT(std::abs(-(back.h - L(m.h)) * mb + (back.v - L(m.v)) * ma), 1e-9L * (1 + gap));
        const L mh = (L(p1.h) + p2.h) / 2, mv = (L(p1.v) + p2.v) / 2;
        const L along = (mh - m.h) * ma + (mv - m.v) * mb;
        for (L t : {-50.0L, 50.0L}) {
            const L h = m.h + (along + t) * ma, v = m.v + (along + t) * mb;
            const L d1 = std::abs(-(h - p1.h) * std::sin(L(t1)) + (v - p1.v) * std::cos(L(t1)));
            const L d2 = std::abs(-(h - p2.h) * std::sin(L(t2)) + (v - p2.v) * std::cos(L(t2)));
            worst = std::max(worst, static_cast<double>(std::abs(d1 - d2)));
            EXPECT_LT(std::abs(d1 - d2), 1e-9L * (1 + gap + 50)) << t;
        }
        const L small = std::abs(std::remainder(L(apart), 180.0L)) * L(deg) / 2;
        const L off1 = std::asin(std::min(1.0L, std::abs(ma * std::sin(L(t1)) - mb * std::cos(L(t1)))));
        const L off2 = std::asin(std::min(1.0L, std::abs(ma * std::sin(L(t2)) - mb * std::cos(L(t2)))));
        EXPECT_NEAR(static_cast<double>(off1), static_cast<double>(small), 1e-9);
        EXPECT_NEAR(static_cast<double>(off2), static_cast<double>(small), 1e-9);
    }
    std::printf("median of random pairs: worst difference of distances %.3g\n", worst);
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
