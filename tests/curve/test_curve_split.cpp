// Function 16: a profile of known lines and arcs cut into its pieces.
#include "FunctionsTest.h"

#include "curve/geometry/CircleFit.h"
#include "curve/geometry/GrowingBands.h"
#include "curve/geometry/PointListGeometry.h"

#include <iostream>
#include <random>
#include <tuple>

using namespace curve;

namespace {


// Appends points about `spacing` apart from the end of `pts` along a straight line to (x, y).
void lineTo(PointList& pts, double x, double y, double spacing)
{
    const Point2D from = pts.back();
    const int n = std::max(1, static_cast<int>(std::round(std::hypot(x - from.x, y - from.y) / spacing)));
    for (int i = 1; i <= n; ++i) {
        Point2D p;
        p.x = from.x + (x - from.x) * i / n;
        p.y = from.y + (y - from.y) * i / n;
        pts.push_back(p);
    }
}

// Appends an arc about (cx, cy) from the angle a0 to a1 (radians), points about `spacing` apart.
void arcTo(PointList& pts, double cx, double cy, double r, double a0, double a1, double spacing)
{
    const int n = std::max(1, static_cast<int>(std::round(std::fabs(a1 - a0) * r / spacing)));
    for (int i = 1; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        Point2D p;
        p.x = cx + r * std::cos(a);
        p.y = cy + r * std::sin(a);
        pts.push_back(p);
    }
}

// The band from 0 of the a column, as the split measures a segment.
double splitRefBand(const PointList& pts)
{
    double high = 0, low = 0;
    for (const Point2D& p : pts) {
        high = std::max(high, p.a);
        low = std::min(low, p.a);
    }
    return high - low;
}

struct SplitRefSegment {
    size_t start = 0, end = 0;
    int type = 0;
    Line2D line;
    Circle2D circle;
};

// The split by its definition, every test on the whole growing list: the line through the
// half averages, else the Gauss circle (the full fit after a step that was no arc, else
// refined from the previous arc), nothing kept from one length to the next.
bool splitRefClassify(PointList& list, SplitRefSegment& s, double tolerance, double maxRadius)
{
    Line2D line;
    initialLine(list, line);
    setLineDistances(list, line, 'L');
    if (splitRefBand(list) <= tolerance) {
        s.type = 1;
        s.line = line;
        return true;
    }
    const Circle2D c = s.type == 2 ? refineCircleGauss(list, s.circle) : fitCircleGauss(list);
    circleDeviations(list, c, false);
    if (!std::isfinite(c.r) || c.r > maxRadius || splitRefBand(list) > tolerance)
        return false;
    s.type = 2;
    s.circle = c;
    return true;
}

std::vector<SplitRefSegment> splitRefSegments(const PointList& pts, double tolerance, double maxRadius)
{
    std::vector<SplitRefSegment> out;
    size_t start = 0;
    const size_t n = pts.size();
    while (start < n) {
        if (n - start < 3) {
            if (out.empty())
                break;
            // The tail joins the last segment where that still fits; else two points are a line.
            SplitRefSegment joined = out.back();
            PointList list(pts.begin() + static_cast<std::ptrdiff_t>(joined.start), pts.end());
            if (splitRefClassify(list, joined, tolerance, maxRadius)) {
                joined.end = n;
                out.back() = joined;
            } else if (n - start == 2) {
                SplitRefSegment pair;
                pair.start = start;
                pair.end = n;
                pair.type = 1;
                PointList two(pts.begin() + static_cast<std::ptrdiff_t>(start), pts.end());
                initialLine(two, pair.line);
                out.push_back(pair);
            }
            break;
        }
        SplitRefSegment s;
        s.start = start;
        s.end = start + 3;
        PointList list(pts.begin() + static_cast<std::ptrdiff_t>(start), pts.begin() + static_cast<std::ptrdiff_t>(s.end));
        bool passed = false;
        while ((passed = splitRefClassify(list, s, tolerance, maxRadius)) && s.end < n)
            list.push_back(pts[s.end++]);
        if (!passed) {
            s.end = s.type == 0 ? start + 2 : s.end - 1;
            if (s.type == 0) {
                PointList two(pts.begin() + static_cast<std::ptrdiff_t>(start), pts.begin() + static_cast<std::ptrdiff_t>(s.end));
                initialLine(two, s.line);
                s.type = 1;
            }
        }
        out.push_back(s);
        start = s.end;
    }
    return out;
}

} // namespace

class SplitTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.splitAlgorithm = 1;
        par.maxFormError = 0.01;
        par.maxCircleRadius = 50;
    }

    // Column 9 carries 300 plus the point number.
    bool run(const PointList& pts)
    {
        setInput(pts);
        return FunctionsTest::run(16);
    }

    // The split's segments hold every point of `placed` once, in order (but a lone last point
    // when `loneLast`), each within the form error of the fitted element it reports, measured
    // here; the widest band found goes to `worst`.
    void expectEveryPointOnceWithinTheForm(const PointList& placed, bool loneLast, double& worst)
    {
        ASSERT_EQ(outputs.size() % 2, 0u);
        std::vector<double> numbers;
        for (size_t k = 0; k < outputs.size(); k += 2) {
            const bool isLine = outputs[k].nam.rfind("LINE", 0) == 0;
            const Row& fit = outputs[k + 1].rows.at(0);
            double high = -1e300, low = 1e300;
            for (const Row& r : outputs[k].rows) {
                numbers.push_back(r.d - 300);
                const double dev = isLine ? (r.x - fit.x) * -fit.v + (r.y - fit.y) * fit.u
                                          : std::hypot(r.x - fit.x, r.y - fit.y) - fit.a;
                high = std::max(high, dev);
                low = std::min(low, dev);
            }
            EXPECT_LE(high - low, par.maxFormError + 1e-9) << outputs[k].nam;
            worst = std::max(worst, high - low);
        }
        const size_t expected = loneLast ? placed.size() - 1 : placed.size();
        ASSERT_EQ(numbers.size(), expected);
        for (size_t i = 0; i < numbers.size(); ++i)
            ASSERT_EQ(numbers[i], static_cast<double>(i));
    }

    // A slot-like profile: three lines joined by arcs of radius 5 and 8, tangent at every joint.
    static PointList profile(double spacing)
    {
        PointList pts {pt(0, 0)};
        lineTo(pts, 20, 0, spacing);
        arcTo(pts, 20, 5, 5, -kPi / 2, 0, spacing);
        lineTo(pts, 25, 25, spacing);
        arcTo(pts, 17, 25, 8, 0, kPi / 2, spacing);
        lineTo(pts, 0, 33, spacing);
        return pts;
    }
};

TEST_F(SplitTest, ProfileOfKnownLinesAndArcs)
{
    struct Case {
        const char* name;
        double spacing;
        double noise; // largest radial noise
        double tolerance;
    } cases[] = {
        {"exact, coarse", 0.5, 0, 1e-6},
        // Fine steps let a piece take in the first points of its tangent neighbour, as far as
        // the form error allows: the fits move by about that much.
        {"exact, fine", 0.1, 0, 0.01},
        {"measured", 0.25, 0.002, 0.01},
    };
    const char* names[10] = {"LINE1", "LINE$FIT1", "CIRCLE2", "CIRCLE$FIT2", "LINE3",
                             "LINE$FIT3", "CIRCLE4", "CIRCLE$FIT4", "LINE5", "LINE$FIT5"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointList pts = profile(c.spacing);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> noise(-c.noise, c.noise);
        for (Point2D& p : pts) {
            p.x += noise(random);
            p.y += noise(random);
        }
        par.maxFormError = 0.01 + 2 * c.noise;
        ASSERT_TRUE(run(pts));
        ASSERT_EQ(outputs.size(), 10u);
        for (size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(outputs[k].nam, names[k]);
            EXPECT_EQ(outputs[k].typ, "ACT");
        }
        // Every point in exactly one piece, in order, with the columns it was read with.
        std::vector<double> numbers;
        for (size_t k = 0; k < 10; k += 2)
            for (const Row& r : outputs[k].rows) {
                numbers.push_back(r.d - 300);
                EXPECT_LE(std::fabs(r.a), par.maxFormError);
                EXPECT_EQ(r.d - r.r, 200);
            }
        ASSERT_EQ(numbers.size(), pts.size());
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_EQ(numbers[i], static_cast<double>(i));

        const Row& arc1 = outputs[3].rows.at(0);
        const Row& arc2 = outputs[7].rows.at(0);
        EXPECT_EQ(outputs[3].fld, "X,Y,Z,R");
        EXPECT_NEAR(arc1.a, 5, c.tolerance);
        EXPECT_NEAR(arc1.x, 20, c.tolerance);
        EXPECT_NEAR(arc1.y, 5, c.tolerance);
        EXPECT_NEAR(arc2.a, 8, c.tolerance);
        EXPECT_NEAR(arc2.x, 17, c.tolerance);
        EXPECT_NEAR(arc2.y, 25, c.tolerance);
        // A line's fit: the foot of the perpendicular from the origin and its direction.
        const Row& side = outputs[5].rows.at(0);
        EXPECT_EQ(outputs[5].fld, "X,Y,Z,U,V,W");
        EXPECT_NEAR(side.x, 25, c.tolerance);
        EXPECT_NEAR(side.y, 0, c.tolerance);
        EXPECT_NEAR(std::fabs(side.v), 1, c.tolerance);
        EXPECT_NEAR(outputs[9].rows.at(0).y, 33, c.tolerance);
        // Points on an arc carry the unit vector towards its centre.
        const Row& onArc = outputs[2].rows.at(5);
        EXPECT_NEAR(onArc.u * (20 - onArc.x) + onArc.v * (5 - onArc.y), 5, 5 * c.tolerance + c.noise);
    }
}

TEST_F(SplitTest, NoPointIsLeftOut)
{
    // Three points: one segment (the line through them).
    ASSERT_TRUE(run(line({{0, 0}, {1, 0}, {2, 0}})));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].rows.size(), 3u);

    // Four points on a line: the fit element holds the line through all four.
    ASSERT_TRUE(run(line({{0, 1}, {1, 2}, {2, 3}, {3, 4}})));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].rows.size(), 4u);
    const Row& fit = outputs[1].rows.at(0);
    EXPECT_NEAR(fit.x, -0.5, 1e-12); // the foot from the origin on y = x + 1
    EXPECT_NEAR(fit.y, 0.5, 1e-12);

    // A last point near the line, too few to open a segment: it joins the segment before it.
    PointList pts;
    for (int i = 0; i < 10; ++i)
        pts.push_back(pt(i, 0));
    pts.push_back(pt(10, 0.004));
    ASSERT_TRUE(run(pts));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].nam, "LINE1");
    EXPECT_EQ(outputs[0].rows.size(), 11u);
    // Off the line after a corner: never fitted across it; the single point lies in no segment.
    pts.back() = pt(9, 5);
    ASSERT_TRUE(run(pts));
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].rows.size(), 10u);
    EXPECT_NEAR(outputs[1].rows.at(0).v, 0, 1e-12);
    EXPECT_EQ(logCount("lies in no segment"), 1);

    // Two points: nothing to split.
    ASSERT_TRUE(run(line({{0, 0}, {1, 0}})));
    EXPECT_TRUE(outputs.empty());
}

TEST_F(SplitTest, EveryPointInOneSegmentWithinTheFormError)
{
    // Slots, keyholes, rounded rectangles and a line-arc-line profile with noise, turned and
    // moved, ending in 0 to 3 points after a last corner: every point lies in exactly one
    // segment (but a single point after the corner, which lies in none), and every segment's
    // points lie within the form error of the fitted element the split reports, measured here.
    const double spacing = 0.5, noiseSize = 0.002;
    const double halfGap = std::asin(2.0 / 6.0);
    const std::vector<std::pair<const char*, PointList>> shapes = [&] {
        std::vector<std::pair<const char*, PointList>> out;
        PointList slot {pt(0, -5)};
        lineTo(slot, 30, -5, spacing);
        arcTo(slot, 30, 0, 5, -kPi / 2, kPi / 2, spacing);
        lineTo(slot, 0, 5, spacing);
        arcTo(slot, 0, 0, 5, kPi / 2, 1.4 * kPi, spacing);
        out.push_back({"slot", slot});
        PointList keyhole {pt(0, -2)};
        lineTo(keyhole, 26 - 6 * std::cos(halfGap), -2, spacing);
        arcTo(keyhole, 26, 0, 6, -kPi + halfGap, kPi - halfGap, spacing);
        lineTo(keyhole, 0, 2, spacing);
        out.push_back({"keyhole", keyhole});
        PointList rounded {pt(4, 0)};
        lineTo(rounded, 36, 0, spacing);
        arcTo(rounded, 36, 4, 4, -kPi / 2, 0, spacing);
        lineTo(rounded, 40, 16, spacing);
        arcTo(rounded, 36, 16, 4, 0, kPi / 2, spacing);
        lineTo(rounded, 4, 20, spacing);
        arcTo(rounded, 4, 16, 4, kPi / 2, kPi, spacing);
        lineTo(rounded, 0, 4, spacing);
        out.push_back({"rounded rectangle", rounded});
        out.push_back({"line-arc-line", profile(spacing)});
        return out;
    }();
    std::mt19937 random(19);
    std::uniform_real_distribution<double> noise(-noiseSize, noiseSize);
    par.maxFormError = 0.01 + 2 * noiseSize;
    double worst = 0;
    for (const auto& [name, shape] : shapes) {
        for (int tail = 0; tail <= 3; ++tail) {
            PointList pts = shape;
            // The tail leaves the last point at a right angle to the last step.
            const Point2D a = pts[pts.size() - 2], b = pts.back();
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            for (int k = 1; k <= tail; ++k)
                pts.push_back(pt(b.x - (b.y - a.y) / len * k * spacing, b.y + (b.x - a.x) / len * k * spacing));
            for (Point2D& p : pts) {
                p.x += noise(random);
                p.y += noise(random);
            }
            for (const auto& [angle, dx, dy] : {std::tuple {0.0, 0.0, 0.0}, std::tuple {0.65, 100.0, -50.0},
                                                std::tuple {3.5, -7.0, 3.0}}) {
                SCOPED_TRACE(std::string(name) + " tail " + std::to_string(tail) + " turned " + std::to_string(angle));
                const PointList placed = MovedPoints(pts, dx, dy, angle);
                ASSERT_TRUE(run(placed));
                expectEveryPointOnceWithinTheForm(placed, tail == 1, worst);
                if (HasFatalFailure())
                    return;
                if (tail >= 2) {
                    // The tail is its own line, at a right angle to the last step.
                    const Row& fit = outputs.back().rows.at(0);
                    const double c = std::cos(angle), sn = std::sin(angle);
                    const double tx = -(b.y - a.y) / len, ty = (b.x - a.x) / len;
                    EXPECT_NEAR(std::fabs(fit.u * (c * tx - sn * ty) + fit.v * (sn * tx + c * ty)), 1, 1e-4);
                    EXPECT_EQ(outputs[outputs.size() - 2].rows.size(), static_cast<size_t>(tail));
                }
            }
        }
    }
    std::cout << "largest band of a segment: " << worst << '\n';
}

// Measured data of every scatter from 1e-4 to 2e-3, written with 5 decimals, in three placings,
// with 0 to 4 points after a last corner: a polygon whose corners turn by 5 degrees only, an arc
// followed by a line, and straight runs alone of 5, 20 and 40 points. Every point lies in one
// segment (but a lone last point) within the form error of its own fit.
TEST_F(SplitTest, NoisyShapesEveryPointInOneSegment)
{
    const double spacing = 1;
    std::vector<std::pair<const char*, PointList>> shapes;
    PointList polygon {pt(0, 0)};
    double x = 0, y = 0;
    for (int k = 0; k < 5; ++k) {
        x += 8 * std::cos(k * 5 * kPi / 180);
        y += 8 * std::sin(k * 5 * kPi / 180);
        lineTo(polygon, x, y, spacing);
    }
    shapes.push_back({"polygon with 5-degree corners", polygon});
    PointList arcLine {pt(10, 0)};
    arcTo(arcLine, 0, 0, 10, 0, kPi / 3, spacing);
    lineTo(arcLine, 5 - 10 * std::sin(kPi / 3), 10 * std::sin(kPi / 3) + 10 * std::cos(kPi / 3), spacing);
    shapes.push_back({"arc then line", arcLine});
    for (int n : {5, 20, 40}) {
        PointList run {pt(0, 0)};
        lineTo(run, n - 1, 0, spacing);
        shapes.push_back({n == 5 ? "straight run of 5" : n == 20 ? "straight run of 20" : "straight run of 40", run});
    }
    std::mt19937 random(23);
    double worst = 0;
    for (const auto& [name, shape] : shapes)
        for (double scatter : {1e-4, 1e-3, 2e-3})
            for (int tail = 0; tail <= 4; ++tail) {
                std::uniform_real_distribution<double> noise(-scatter, scatter);
                PointList pts = shape;
                const Point2D a = pts[pts.size() - 2], b = pts.back();
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                for (int k = 1; k <= tail; ++k)
                    pts.push_back(pt(b.x - (b.y - a.y) / len * k * spacing, b.y + (b.x - a.x) / len * k * spacing));
                for (Point2D& p : pts) {
                    p.x += noise(random);
                    p.y += noise(random);
                }
                par.maxFormError = 0.01 + 2 * scatter;
                for (const auto& [angle, dx, dy] : {std::tuple {0.0, 0.0, 0.0}, std::tuple {0.65, 100.0, -50.0},
                                                    std::tuple {3.5, -7.0, 3.0}}) {
                    SCOPED_TRACE(std::string(name) + ", scatter " + std::to_string(scatter) + ", tail " +
                                 std::to_string(tail) + ", turned " + std::to_string(angle));
                    PointList placed = MovedPoints(pts, dx, dy, angle);
                    for (Point2D& p : placed) {
                        p.x = std::round(p.x * 1e5) / 1e5;
                        p.y = std::round(p.y * 1e5) / 1e5;
                    }
                    ASSERT_TRUE(run(placed));
                    expectEveryPointOnceWithinTheForm(placed, tail == 1, worst);
                    if (HasFatalFailure())
                        return;
                }
            }
    std::cout << "largest band of a segment: " << worst << '\n';
}

TEST_F(SplitTest, ArcsByRadiusLimit)
{
    struct Case {
        const char* name;
        double radius;
        const char* first;
    } cases[] = {
        // Above the radius limit but within the form error of a line (sagitta 0.008).
        {"flat arc", 1000, "LINE1"},
        {"arc", 30, "CIRCLE1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointList pts {pt(c.radius, 0)};
        arcTo(pts, 0, 0, c.radius, 0, 8 / c.radius, 0.2);
        for (int algorithm : {1, 9}) {
            par.splitAlgorithm = algorithm; // logged only
            ASSERT_TRUE(run(pts));
            ASSERT_EQ(outputs.size(), 2u);
            EXPECT_EQ(outputs[0].nam, c.first);
            EXPECT_EQ(outputs[0].rows.size(), pts.size());
        }
    }
}

TEST_F(SplitTest, GrowingArcsRefineTheSameGaussCircle)
{
    // Points of a measured arc: the refinement from a nearby circle meets the full fit.
    PointList pts {pt(17, 2)};
    arcTo(pts, 2, 2, 15, 0, 2.5, 0.3);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-0.01, 0.01);
    for (Point2D& p : pts)
        p.x += noise(random);
    PointList copy = pts;
    const Circle2D gauss = fitCircleGauss(copy);
    for (const Circle2D& start : {Circle2D {2.3, 1.8, 14.5}, Circle2D {0, 0, 10}, gauss}) {
        const Circle2D refined = refineCircleGauss(pts, start);
        EXPECT_NEAR(refined.cx, gauss.cx, 1e-5);
        EXPECT_NEAR(refined.cy, gauss.cy, 1e-5);
        EXPECT_NEAR(refined.r, gauss.r, 1e-5);
    }
}

TEST_F(SplitTest, SegmentsAsRefittingAtEveryPoint)
{
    // The split grows its segments from running sums; the reference refits every length from
    // scratch. Same segments, same types, fits equal to the last bits that get written.
    struct Case {
        const char* name;
        double spacing, noise, tolerance, maxRadius;
    } cases[] = {
        {"exact slot", 0.2, 0, 0.01, 50},
        {"measured slot", 0.05, 0.003, 0.01, 50},
        {"noise near the tolerance", 0.1, 0.0045, 0.01, 50},
        {"radius limit below the arcs", 0.1, 0.001, 0.01, 6},
        {"tight tolerance", 0.1, 0.0005, 0.002, 50},
        // Thousands of points an arc: its circle is poorly placed for its first hundreds.
        {"dense measured slot", 0.004, 0.0005, 0.01, 50},
        {"dense slot, noise near the tolerance", 0.004, 0.0045, 0.01, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointList pts = profile(c.spacing);
        std::mt19937 random(3);
        std::uniform_real_distribution<double> noise(-c.noise, c.noise);
        for (Point2D& p : pts)
            p.y += noise(random);
        par.maxFormError = c.tolerance;
        par.maxCircleRadius = c.maxRadius;
        const std::vector<SplitRefSegment> expected = splitRefSegments(pts, c.tolerance, c.maxRadius);
        ASSERT_TRUE(run(pts));
        size_t k = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const SplitRefSegment& s = expected[i];
            if (s.type == 0)
                continue;
            ASSERT_LT(k + 1, outputs.size());
            const std::string number = std::to_string(i + 1);
            EXPECT_EQ(outputs[k].nam, (s.type == 1 ? "LINE" : "CIRCLE") + number);
            EXPECT_EQ(outputs[k].rows.size(), s.end - s.start);
            EXPECT_EQ(outputs[k].rows.front().d, 300.0 + static_cast<double>(s.start));
            const Row& fit = outputs[k + 1].rows.at(0);
            if (s.type == 2) {
                EXPECT_NEAR(fit.x, s.circle.cx, 1e-9);
                EXPECT_NEAR(fit.y, s.circle.cy, 1e-9);
                EXPECT_NEAR(fit.a, s.circle.r, 1e-9);
            } else {
                double px, py, ux, uy;
                s.line.toPointDirection(px, py, ux, uy);
                EXPECT_EQ(fit.u, ux);
                EXPECT_EQ(fit.v, uy);
            }
            k += 2;
        }
        EXPECT_EQ(k, outputs.size());
    }
}

TEST_F(SplitTest, GrowingBandPassesOnlyWhereTheRefitPassesAndProvesShortDenseArcs)
{
    // A run grown point by point as the split grows it: the exact verdict refits the circle at
    // every length from the one before; wherever the band proves a pass the refit must pass,
    // and on an arc that fits well the proofs carry nearly every length, short or dense.
    struct Case {
        const char* name;
        double arc;      // radians of radius 50 from the first point
        double straight; // length of the tangent line after the arc
        double noise;    // largest normal noise
        double maxRadius;
        double provedShare; // least share of the lengths proved
    } cases[] = {
        {"short dense arc", 0.1, 0, 0.0005, 1000, 0.75},
        {"noise near the tolerance", 0.1, 0, 0.0048, 1000, 0},
        {"radius limit just above the arc", 0.3, 0, 0.0005, 50.01, 0},
        {"arc running into its tangent", 0.2, 3, 0.0005, 1000, 0},
    };
    const double tolerance = 0.01, radius = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> noise(-c.noise, c.noise);
        PointList pts;
        const int arcPoints = 2000;
        for (int i = 0; i < arcPoints; ++i) {
            const double a = c.arc * i / (arcPoints - 1), r = radius + noise(random);
            pts.push_back(pt(r * std::sin(a), radius - r * std::cos(a)));
        }
        const Point2D end = pts.back();
        const double ux = std::cos(c.arc), uy = std::sin(c.arc);
        for (double s = 0.0025; s <= c.straight; s += 0.0025) {
            const double e = noise(random);
            pts.push_back(pt(end.x + s * ux - e * uy, end.y + s * uy + e * ux));
        }
        const size_t first = 20;
        PointList run(pts.begin(), pts.begin() + first);
        Circle2D exact = refineCircleGauss(run, Circle2D {0, radius + 1, radius + 1});
        GrowingCircleBand band;
        band.reset(pts, 0, first, exact, exact);
        size_t proved = 0, tested = 0;
        for (size_t n = first + 1; n <= pts.size(); ++n) {
            run.push_back(pts[n - 1]);
            band.addNext();
            exact = refineCircleGauss(run, exact);
            const bool exactPass = std::isfinite(exact.r) && exact.r <= c.maxRadius
                                   && circleDeviationBand(run, exact, false) <= tolerance;
            Circle2D estimate;
            const bool bandPass = band.test(tolerance, c.maxRadius, estimate) == BandVerdict::Pass;
            ++tested;
            if (bandPass) {
                ++proved;
                ASSERT_TRUE(exactPass) << "at " << n << " points";
            } else if (!exactPass) {
                break;
            } else {
                band.reset(pts, 0, n, exact, exact);
            }
        }
        EXPECT_GE(static_cast<double>(proved), c.provedShare * static_cast<double>(tested));
    }
}
