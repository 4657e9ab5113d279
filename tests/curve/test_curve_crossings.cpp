// Functions 7 and 8 (crossings with a line or a circle), 10 (circle resting on a profile),
// 14 (crossings of two curves) and 19 (uniform resampling) called directly.
#include "FunctionsTest.h"

namespace {

const Element& onlyOutput(const ElementList& outputs)
{
    EXPECT_EQ(outputs.size(), 1u);
    return outputs.at(0);
}

} // namespace

TEST_F(FunctionsTest, LineCrossingsOfTheSpline)
{
    setInput(line({{0, 0}, {5, 0}, {10, 0}}));
    par.xline = 2.5;
    par.yline = -5;
    par.lineAngle = kHalfPi;
    ASSERT_TRUE(run(7));
    const Element& e = onlyOutput(outputs);
    EXPECT_EQ(e.columns, 3);
    EXPECT_EQ(e.nam, "");
    ASSERT_EQ(e.rows.size(), 1u);
    EXPECT_NEAR(e.rows[0].x, 2.5, 1e-6);
    EXPECT_EQ(e.rows[0].y, 0);
    EXPECT_EQ(e.rows[0].z, 7); // the curve's level

    // A closed ring crossed by a slanted line twice.
    par.closed = true;
    setInput(circle(40, 3));
    par.xline = 0;
    par.yline = 0.1; // off the knots, where a crossing would be found from both intervals
    par.lineAngle = kPi / 4;
    ASSERT_TRUE(run(7));
    ASSERT_EQ(rows().size(), 2u);
    for (const Row& r : rows())
        EXPECT_NEAR(std::hypot(r.x, r.y), 3, 1e-4);

    par.closed = false;
    setInput(line({{0, 0}, {5, 0}, {10, 0}}));
    par.lineAngle = 0;
    par.yline = 2;
    EXPECT_FALSE(run(7));
    EXPECT_EQ(logCount("ERROR: Error in mu::lineIntersections"), 1);
}

TEST_F(FunctionsTest, CircleCrossingsInCurveOrderAndOtherPlanes)
{
    setInput(line({{0, 0}, {5, 0}, {10, 0}}));
    par.xcircle = 5;
    par.circleDiameter = 3.3;
    ASSERT_TRUE(run(8));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_NEAR(rows()[0].x, 3.35, 1e-6);
    EXPECT_NEAR(rows()[1].x, 6.65, 1e-6);

    par.circleDiameter = 30;
    ASSERT_TRUE(run(8));
    EXPECT_TRUE(onlyOutput(outputs).rows.empty());

    // Crossings exactly on nodes (3-4-5 triangles: the squared distance is the squared radius to
    // the last bit) change no sign from sample to sample, yet each is one crossing.
    setInput(line({{0, 0}, {2, 0}, {5, 0}, {8, 0}, {10, 0}}));
    par.xcircle = 5;
    par.ycircle = 4;
    par.circleDiameter = 10;
    ASSERT_TRUE(run(8));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_NEAR(rows()[0].x, 2, 1e-12);
    EXPECT_NEAR(rows()[1].x, 8, 1e-12);
    par.ycircle = 0;

    // Plane ZX: the centre's first coordinate is zcircle; rows read (x, level, z).
    par.plane = PlaneZX;
    par.xcircle = 0;
    par.zcircle = 5;
    par.circleDiameter = 3.3;
    inputs.assign(1, Element {"IN", "APT", "X,Y,Z", {}, 9});
    for (double z : {0.0, 5.0, 10.0})
        inputs[0].addRow(Row {0, 4, z, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(run(8));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_NEAR(rows()[0].z, 3.35, 1e-6);
    EXPECT_EQ(rows()[0].y, 4);
}

class RestingCircleTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        // A V-groove y = |x| of densely spaced points.
        PointList v;
        for (int i = -500; i <= 500; ++i)
            v.push_back(pt(0.01 * i, std::fabs(0.01 * i)));
        setInput(v);
        par.startDiameter = 2;
        par.startAngle = 270;
        par.ystart = 10;
    }
};

TEST_F(RestingCircleTest, SettlesInAVGrooveTouchingBothFlanks)
{
    for (int centertype : {0, 1}) {
        for (double xstart : {0.0, 0.6, -0.4}) {
            SCOPED_TRACE(testing::Message() << "centertype " << centertype << " start " << xstart);
            par.centertype = centertype;
            par.xstart = xstart;
            ASSERT_TRUE(run(10));
            const Element& res = onlyOutput(outputs);
            EXPECT_EQ(res.nam, "RES");
            EXPECT_EQ(res.fld, "X,Y,Z");
            ASSERT_EQ(res.rows.size(), 3u);
            const Row& centre = res.rows[2];
            EXPECT_NEAR(centre.x, 0, 2e-3);
            EXPECT_NEAR(centre.y, std::sqrt(2.0), 2e-3); // radius 1 on flanks at 45 degrees
            // Contact 1 on the left of the way down (larger x), contact 2 on the right.
            EXPECT_NEAR(res.rows[0].x, std::sqrt(0.5), 0.02);
            EXPECT_NEAR(res.rows[1].x, -std::sqrt(0.5), 0.02);
            for (int k = 0; k < 2; ++k)
                EXPECT_NEAR(std::hypot(res.rows[k].x - centre.x, res.rows[k].y - centre.y), 1, 1e-3);
        }
    }
}

TEST_F(RestingCircleTest, NoRestPositionIsAFailure)
{
    // Three nodes only: the circle touches (0, 0), slides off and meets nothing.
    setInput(line({{-10, 10}, {0, 0}, {10, 10}}));
    par.ystart = 20;
    EXPECT_FALSE(run(10));
    EXPECT_EQ(logCount("DEBUG: solution not found"), 1);
    EXPECT_GE(logCount("DEBUG: no solution"), 1);

    SetUp();
    par.ystart = 0.5; // closer than the radius to the groove
    EXPECT_FALSE(run(10));
    EXPECT_EQ(logCount("DEBUG: wrong entry"), 1);

    SetUp();
    par.startAngle = 90; // away from the profile
    EXPECT_FALSE(run(10));

    SetUp();
    par.centertype = 2;
    EXPECT_FALSE(run(10));
    EXPECT_EQ(logCount("ERROR: Unknown centertype 2"), 1);
}

TEST_F(FunctionsTest, CrossingsOfTwoCurvesSortedAndComplete)
{
    const PointList straight = line({{0, 0}, {5, 0}, {10, 0}});
    const PointList box = line({{2.1, -1}, {2.1, 1}, {7.9, 1}, {7.9, -1}});
    setInputs({straight, box});
    ASSERT_TRUE(run(14));
    const Element& e = onlyOutput(outputs);
    EXPECT_EQ(e.columns, 3);
    ASSERT_EQ(e.rows.size(), 2u);
    EXPECT_NEAR(e.rows[0].x, 2.1, 1e-9);
    EXPECT_NEAR(e.rows[1].x, 7.9, 1e-9);
    EXPECT_NEAR(e.rows[1].y, 0, 1e-9);
    // The other way round the spline runs through the box's corners and bulges out of it.
    setInputs({box, straight});
    ASSERT_TRUE(run(14));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_LT(rows()[0].x, 2.1);
    EXPECT_GT(rows()[1].x, 7.9);

    // A sine wave against one long segment whose end points lie far from every crossing.
    PointList wave;
    for (int i = 0; i <= 80; ++i)
        wave.push_back(pt(0.25 * i, std::sin(0.25 * i)));
    setInputs({wave, line({{-100, 0.5}, {100, 0.5}})});
    ASSERT_TRUE(run(14));
    const double want[] = {kPi / 6, 5 * kPi / 6, 13 * kPi / 6, 17 * kPi / 6, 25 * kPi / 6, 29 * kPi / 6, 37 * kPi / 6};
    ASSERT_EQ(rows().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(rows()[i].x, want[i], 2e-3);
        EXPECT_NEAR(rows()[i].y, 0.5, 1e-12);
    }

    // Closed curve 2: its closing segment counts; a crossing exactly at a corner comes once.
    par.closed2 = true;
    setInputs({line({{0, 0}, {5, 0}, {10, 0}}), line({{2, -1}, {4, 0}, {6, 1}, {2, 1}})});
    ASSERT_TRUE(run(14));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_NEAR(rows()[0].x, 2, 1e-9);
    EXPECT_NEAR(rows()[1].x, 4, 1e-9);
}

TEST_F(FunctionsTest, ResamplingAHalfCircleByCountGivesTheCountAtEqualGaps)
{
    // 37 points on a half circle of radius 10; 101 points asked for.
    PointList half;
    for (int i = 0; i <= 36; ++i)
        half.push_back(pt(10 * std::cos(kPi * i / 36), 10 * std::sin(kPi * i / 36)));
    par.mode = "number";
    par.value = 101;
    setInput(half);
    ASSERT_TRUE(run(19));
    const std::vector<Row>& r = rows();
    ASSERT_EQ(r.size(), 101u);
    // Every gap is the same chord, from the curve's start to its end, both kept.
    EXPECT_NEAR(r.front().x, 10, 1e-12);
    EXPECT_NEAR(r.back().x, -10, 1e-12);
    const double gap = std::hypot(r[1].x - r[0].x, r[1].y - r[0].y);
    for (size_t i = 1; i < r.size(); ++i)
        EXPECT_NEAR(std::hypot(r[i].x - r[i - 1].x, r[i].y - r[i - 1].y), gap, 1e-9 * gap) << i;
    for (const Row& p : r)
        EXPECT_NEAR(std::hypot(p.x, p.y), 10, 5e-3); // on the half circle, within the spline's reach
}

TEST_F(FunctionsTest, ResamplingSpreadsEqualGapsRoundAClosedCurveAndEndToEndAlongAnOpenOne)
{
    // A closed circle gets N points N equal gaps apart round the whole circle (the last gap back
    // to the first point); an open line N points from its first to its last, N - 1 equal gaps.
    // "density" asks for the whole part of length times value as the count of gaps.
    PointList line;
    for (int i = 0; i <= 10; ++i)
        line.push_back(pt(i, 0));
    const PointList circle25 = circle(360, 25);
    struct Case {
        const char* what;
        const PointList* input;
        bool closed;
        const char* mode;
        double value;
        size_t points;
    } cases[] = {
        {"circle to 8", &circle25, true, "number", 8, 8},
        {"circle to 100", &circle25, true, "number", 100, 100},
        {"circle to 7.9 (the whole part)", &circle25, true, "number", 7.9, 7},
        {"circle at 1 per mm (length 157.08)", &circle25, true, "density", 1, 157},
        {"line to 5", &line, false, "number", 5, 5},
        {"line to 3", &line, false, "number", 3, 3},
        {"line at 2 per mm", &line, false, "density", 2, 21},
        {"line at 0.3 per mm", &line, false, "density", 0.3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        par.closed = c.closed;
        par.mode = c.mode;
        par.value = c.value;
        setInput(*c.input);
        ASSERT_TRUE(run(19)) << logText();
        const std::vector<Row>& r = rows();
        ASSERT_EQ(r.size(), c.points);
        if (c.closed) {
            // 360 / N degrees apart, the first point where the circle starts.
            EXPECT_NEAR(r[0].x, 25, 1e-12);
            EXPECT_NEAR(r[0].y, 0, 1e-12);
            for (size_t i = 0; i < r.size(); ++i) {
                const Row& next = r[(i + 1) % r.size()];
                const double turn = std::remainder(std::atan2(next.y, next.x) - std::atan2(r[i].y, r[i].x), 2 * kPi);
                EXPECT_NEAR(turn * 180 / kPi, 360.0 / c.points, 1e-6) << i;
                EXPECT_NEAR(std::hypot(r[i].x, r[i].y), 25, 1e-6) << i;
            }
        } else {
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_NEAR(r[i].x, 10.0 * i / (c.points - 1), 1e-9) << i;
                EXPECT_EQ(r[i].y, 0) << i;
            }
        }
    }
    // Fewer than the 3 points a spline needs, or no whole spacing along the curve.
    par.mode = "number";
    for (bool closed : {false, true}) {
        par.closed = closed;
        par.value = 2.9;
        setInput(closed ? circle25 : line);
        EXPECT_FALSE(run(19));
    }
    EXPECT_EQ(logCount("ERROR: Resampling an open curve needs 3 points at least, the value 2.900000 gives 2"), 1);
    EXPECT_EQ(logCount("ERROR: Resampling a closed curve needs 3 points at least, the value 2.900000 gives 2"), 1);
    par.closed = false;
    par.mode = "density";
    par.value = 0.15;
    setInput(line);
    EXPECT_FALSE(run(19));
    EXPECT_EQ(logCount("ERROR: The curve of length 10.000000 is shorter than 2 spacings of 6.666667"), 1);
}

TEST_F(FunctionsTest, ResamplingBySpacingAndByCount)
{
    PointList straight;
    for (int i = 0; i <= 10; ++i)
        straight.push_back(pt(i, 0));
    par.value = 5;
    par.mode = "number";
    setInput(straight);
    ASSERT_TRUE(run(19));
    const Element& e = onlyOutput(outputs);
    EXPECT_EQ(e.nam, "IN1"); // the input's name, not the result's
    EXPECT_EQ(e.fld, "");
    // 5 points 2.5 apart, from the curve's start to its end.
    ASSERT_EQ(e.rows.size(), 5u);
    for (size_t i = 0; i < e.rows.size(); ++i)
        EXPECT_NEAR(e.rows[i].x, 2.5 * i, 1e-9);
    for (const Row& r : e.rows) {
        EXPECT_EQ(r.z, 7); // the curve's level
        EXPECT_EQ(r.r, 0);
        EXPECT_EQ(r.a, 0);
        EXPECT_EQ(r.d, 0);
        EXPECT_NEAR(r.v, -1, 1e-12); // material L: normals to the right of travel
    }

    par.mode = "density";
    par.value = 2;
    ASSERT_TRUE(run(19));
    EXPECT_NEAR(static_cast<double>(rows().size()), 20, 1);

    par.closed = true;
    par.mode = "number";
    par.value = 36;
    setInput(circle(90, 10));
    ASSERT_TRUE(run(19));
    EXPECT_NEAR(static_cast<double>(rows().size()), 36, 1);
    for (const Row& r : rows())
        EXPECT_NEAR(r.u * r.x + r.v * r.y, 10, 1e-3); // external: out of the contour

    par.mode = "Density";
    EXPECT_FALSE(run(19));
    EXPECT_EQ(logCount("ERROR: Unknoun value for mode: Density"), 1);
    par.mode = "number";
    par.value = 0;
    EXPECT_FALSE(run(19));
    par.value = 0.5; // shorter than one spacing
    EXPECT_FALSE(run(19));
}

namespace {

// The crossings of the circle |p - c| = r with the line through p0 along the unit vector d, and
// with the circle |p - q| = s: closed forms.
std::vector<Vec2> lineOnCircle(const Vec2& c, double r, const Vec2& p0, const Vec2& d)
{
    const double bx = p0.x - c.x, by = p0.y - c.y, b = bx * d.x + by * d.y;
    const double disc = b * b - (bx * bx + by * by - r * r);
    if (disc < 0)
        return {};
    const double t1 = -b - std::sqrt(disc), t2 = -b + std::sqrt(disc);
    return {{p0.x + t1 * d.x, p0.y + t1 * d.y}, {p0.x + t2 * d.x, p0.y + t2 * d.y}};
}
std::vector<Vec2> circleOnCircle(const Vec2& c, double r, const Vec2& q, double s)
{
    const double dx = q.x - c.x, dy = q.y - c.y, dist = std::hypot(dx, dy);
    const double t = (r * r - s * s + dist * dist) / (2 * dist), h = std::sqrt(std::max(0.0, r * r - t * t));
    const Vec2 m {c.x + t * dx / dist, c.y + t * dy / dist};
    return {{m.x - h * dy / dist, m.y + h * dx / dist}, {m.x + h * dy / dist, m.y - h * dx / dist}};
}

struct SectionPlane {
    int plane;
    double level;
};
const SectionPlane kSectionPlanes[] = {{PlaneXY, 7}, {PlaneYZ, 5}, {PlaneZX, -3}};

} // namespace

TEST_F(FunctionsTest, EachCrossingComesOnceAtTheSeamAtANodeAndBetweenNodesInEveryPlane)
{
    // A circle of radius 10 about (3, 4) in 96 points (a count whose sample steps drift short of
    // the end, so a scan bound a step beyond it would sample the start again), started at several
    // angles and run both ways, given as a closed curve, as a closed curve whose last point
    // repeats its first, and as a generated full circle (0 to 360 degrees: 97 points, the last
    // computed at 360, open).
    // Lines, circles and straight curves cross it at its first point (the seam), at a node and
    // between nodes; each crossing must come once, where the closed form puts it, at the level
    // of the section.
    const Vec2 c {3, 4};
    const double r = 10;
    const int n = 96;
    struct Shape {
        const char* what;
        bool closed;
        bool repeatEnd;
        bool computedEnd;
    } shapes[] = {{"closed", true, false, false},
                  {"closed, end repeated", true, true, false},
                  {"generated full circle, open", false, true, true}};
    double worst = 0;
    for (const SectionPlane& sp : kSectionPlanes) {
        for (const Shape& shape : shapes) {
            for (double start : {0.0, 37.0}) {
                for (int sense : {1, -1}) {
                    const auto node = [&](int i) {
                        const double a = (start + sense * 360.0 * i / n) * kPi / 180;
                        return pt(c.x + r * std::cos(a), c.y + r * std::sin(a));
                    };
                    PointList ring;
                    for (int i = 0; i < n; ++i)
                        ring.push_back(node(i));
                    if (shape.repeatEnd)
                        ring.push_back(shape.computedEnd ? node(n) : ring.front());
                    const Vec2 p0 {ring[0].x, ring[0].y}, pk {ring[11].x, ring[11].y};
                    const auto dir = [](const Vec2& from, const Vec2& to) {
                        const double l = std::hypot(to.x - from.x, to.y - from.y);
                        return Vec2 {(to.x - from.x) / l, (to.y - from.y) / l};
                    };
                    const double between = (start + sense * 360.0 * (n / 4 + 0.37) / n) * kPi / 180;
                    const Vec2 off {std::cos(between), std::sin(between)};
                    const Vec2 tilted = dir(c, p0).rotate(kHalfPi + 0.6);
                    // A place a twentieth of the first interval past the seam, and a circle through it.
                    const double past = (start + sense * 360.0 * 0.05 / n) * kPi / 180;
                    const Vec2 nearSeam {c.x + r * std::cos(past) + 6 * tilted.x, c.y + r * std::sin(past) + 6 * tilted.y};
                    struct Target {
                        const char* what;
                        int function;
                        Vec2 at, d;      // a line: a point and its direction; a circle: its centre
                        double diameter; // a circle
                        bool straightFirst; // function 14: a straight curve first, the ring second
                        std::vector<Vec2> want;
                    } targets[] = {
                        {"line through the seam and the centre", 7, p0, dir(p0, c), 0, false,
                         {p0, {2 * c.x - p0.x, 2 * c.y - p0.y}}},
                        {"line through a node and the centre", 7, pk, dir(pk, c), 0, false,
                         {pk, {2 * c.x - pk.x, 2 * c.y - pk.y}}},
                        {"line through the centre between nodes", 7, c, off, 0, false, lineOnCircle(c, r, c, off)},
                        {"slanted line through the seam", 7, p0, tilted, 0, false, lineOnCircle(c, r, p0, tilted)},
                        {"circle through the seam", 8, {p0.x + 6 * tilted.x, p0.y + 6 * tilted.y}, {}, 12, false,
                         circleOnCircle(c, r, {p0.x + 6 * tilted.x, p0.y + 6 * tilted.y}, 6)},
                        {"circle through a node", 8, {pk.x - 6 * dir(pk, c).y, pk.y + 6 * dir(pk, c).x}, {}, 12, false,
                         circleOnCircle(c, r, {pk.x - 6 * dir(pk, c).y, pk.y + 6 * dir(pk, c).x}, 6)},
                        {"circle just past the seam", 8, nearSeam, {}, 12, false, circleOnCircle(c, r, nearSeam, 6)},
                        {"circle between nodes", 8, {c.x + 12 * off.x, c.y + 12 * off.y}, {}, 9, false,
                         circleOnCircle(c, r, {c.x + 12 * off.x, c.y + 12 * off.y}, 4.5)},
                        {"ring against a straight polygon through the seam", 14, p0, dir(p0, c), 0, false,
                         {p0, {2 * c.x - p0.x, 2 * c.y - p0.y}}},
                        {"straight curve against the ring's polygon through its seam", 14, p0, dir(p0, c), 0, true,
                         {p0, {2 * c.x - p0.x, 2 * c.y - p0.y}}},
                    };
                    for (const Target& t : targets) {
                        SCOPED_TRACE(testing::Message() << "plane " << sp.plane << ", " << shape.what << ", start "
                                                        << start << ", sense " << sense << ": " << t.what);
                        par = Dat2dPar();
                        par.plane = sp.plane;
                        par.result = "RES";
                        par.closed = shape.closed;
                        const Row at = rowIn(sp.plane, t.at.x, t.at.y, sp.level);
                        if (t.function == 7) {
                            par.xline = at.x, par.yline = at.y, par.zline = at.z;
                            par.lineAngle = std::atan2(t.d.y, t.d.x);
                            inputs = {elementIn("RING", sp.plane, sp.level, ring)};
                        } else if (t.function == 8) {
                            par.xcircle = at.x, par.ycircle = at.y, par.zcircle = at.z;
                            par.circleDiameter = t.diameter;
                            inputs = {elementIn("RING", sp.plane, sp.level, ring)};
                        } else {
                            // The straight curve runs from beyond the seam to beyond the far side.
                            const PointList straight = line({{t.at.x - 5 * t.d.x, t.at.y - 5 * t.d.y},
                                                             {c.x, c.y},
                                                             {t.at.x + 25 * t.d.x, t.at.y + 25 * t.d.y}});
                            const Element ringElement = elementIn("RING", sp.plane, sp.level, ring);
                            const Element straightElement = elementIn("LINE", sp.plane, sp.level, straight);
                            inputs = t.straightFirst ? ElementList {straightElement, ringElement}
                                                     : ElementList {ringElement, straightElement};
                            par.closed1 = !t.straightFirst && shape.closed;
                            par.closed2 = t.straightFirst && shape.closed;
                        }
                        ASSERT_TRUE(run(t.function)) << logText();
                        ASSERT_EQ(rows().size(), t.want.size());
                        for (const Vec2& w : t.want) {
                            double nearest = 1e300;
                            for (const Row& row : rows()) {
                                const Vec2 got = inPlaneOf(row, sp.plane);
                                nearest = std::min(nearest, std::hypot(got.x - w.x, got.y - w.y));
                            }
                            if (shape.closed)
                                worst = std::max(worst, nearest);
                            // An open spline leaves the circle near its ends (no curvature at
                            // them): up to 1e-3 within a few nodes of the seam.
                            EXPECT_LT(nearest, shape.closed ? 1e-4 : 2e-3) << "(" << w.x << ", " << w.y << ")";
                        }
                        for (const Row& row : rows())
                            EXPECT_EQ(levelOf(row, sp.plane), sp.level);
                    }
                }
            }
        }
    }
    RecordProperty("worst distance from the closed form, closed curves", std::to_string(worst));
}

TEST_F(FunctionsTest, ALineThroughADoublePointOfTheCurveCrossesItThereOnce)
{
    // A figure eight, x = 10 sin t, y = 5 sin 2t, passes the origin twice (nodes 0 and 32). The
    // line through the origin at 20 degrees meets it there and where cos t = tan 20 degrees, on
    // both loops, in between the two passes.
    PointList eight;
    for (int i = 0; i < 64; ++i) {
        const double t = 2 * kPi * i / 64;
        eight.push_back(pt(10 * std::sin(t), 5 * std::sin(2 * t)));
    }
    const double angle = 20 * kPi / 180, t1 = std::acos(std::tan(angle));
    const Vec2 want[] = {{0, 0}, {10 * std::sin(t1), 5 * std::sin(2 * t1)}, {-10 * std::sin(t1), -5 * std::sin(2 * t1)}};
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "open");
        par.closed = closed;
        par.lineAngle = angle;
        setInput(eight);
        ASSERT_TRUE(run(7));
        ASSERT_EQ(rows().size(), 3u);
        for (const Vec2& w : want) {
            double nearest = 1e300;
            for (const Row& r : rows())
                nearest = std::min(nearest, std::hypot(r.x - w.x, r.y - w.y));
            EXPECT_LT(nearest, w.x == 0 ? 1e-9 : 5e-3) << w.x;
        }
    }
}

TEST_F(FunctionsTest, ResamplingTakesRepeatedPointsAndNamesThePointsOfACurveItCannotTake)
{
    // A closed scan of a circle of radius 25 in 72 points, with its first point repeated at the
    // end, a point repeated in the middle, both, or neither: 36 points 10 degrees apart from
    // the first point, each on the circle, whatever the repeats.
    const PointList ring = circle(72, 25);
    PointList endRepeated = ring, middleRepeated = ring;
    endRepeated.push_back(ring.front());
    middleRepeated.insert(middleRepeated.begin() + 30, ring[30]);
    PointList both = middleRepeated;
    both.push_back(ring.front());
    par.mode = "number";
    par.value = 36;
    par.closed = true;
    for (const PointList* scan : std::initializer_list<const PointList*> {&ring, &endRepeated, &middleRepeated, &both}) {
        SCOPED_TRACE(testing::Message() << scan->size() << " points");
        setInput(*scan);
        ASSERT_TRUE(run(19)) << logText();
        ASSERT_EQ(rows().size(), 36u);
        for (size_t i = 0; i < 36; ++i) {
            const double a = 2 * kPi * static_cast<double>(i) / 36;
            EXPECT_NEAR(rows()[i].x, 25 * std::cos(a), 1e-3) << i;
            EXPECT_NEAR(rows()[i].y, 25 * std::sin(a), 1e-3) << i;
        }
    }
    // An open line with a point repeated: 5 points 2.5 apart from its start to its end.
    par.closed = false;
    par.value = 5;
    setInput(line({{0, 0}, {4, 0}, {4, 0}, {4, 0}, {10, 0}}));
    ASSERT_TRUE(run(19)) << logText();
    ASSERT_EQ(rows().size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(rows()[i].x, 2.5 * static_cast<double>(i), 1e-9);

    // Fewer than 3 points apart: refused, naming the points (numbered from 1, as the user sees them).
    struct Refused {
        PointList points;
        bool closed;
        const char* says;
    } refused[] = {
        {line({{0, 0}, {10, 0}}), false,
         "ERROR: The curve cannot be resampled: it has only two places, point 1 (0.000000, 0.000000) and point 2 "
         "(10.000000, 0.000000)"},
        {line({{0, 0}, {0, 0}, {10, 5}}), false, "point 1 (0.000000, 0.000000) and point 3 (10.000000, 5.000000)"},
        {line({{0, 0}, {10, 5}, {0, 0}}), true, "point 1 (0.000000, 0.000000) and point 2 (10.000000, 5.000000)"},
        {line({{1, 2}, {1, 2}, {1, 2}}), false, "ERROR: The curve cannot be resampled: its 3 points all lie on point 1 "
                                                "(1.000000, 2.000000)"},
        // Apart, but too near to tell apart along the curve: the spline names them.
        {line({{0, 0}, {10, 0}, {10, 1e-150}, {20, 0}}), false,
         "ERROR: error in spline init x: invalid argument supplied by user (point 3 does not lie apart from point 2)"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.says);
        par.closed = c.closed;
        setInput(c.points);
        EXPECT_FALSE(run(19));
        EXPECT_EQ(logCount(c.says), 1) << logText();
    }
}
