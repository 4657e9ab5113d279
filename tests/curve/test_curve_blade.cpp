// Function 18 on NACA four-digit sections built here, whose camber line and thickness are known.
#include "FunctionsTest.h"
#include "NacaSection.h"
#include "TwoCircleSection.h"

#include "curve/functions/F18Blade.h"
#include "curve/geometry/Line2D.h"

#include <random>

using namespace curve;

namespace {

// Distance from p to the camber line of the section (dense polyline of the closed form).
double distanceToCamber(const NacaSection& s, double x, double y)
{
    double best = 1e300;
    const int n = 20000;
    double px = 0, py = s.camber(0);
    for (int i = 1; i <= n; ++i) {
        const double qx = s.chord * i / n, qy = s.camber(qx);
        const double dx = qx - px, dy = qy - py;
        const double t = std::clamp(((x - px) * dx + (y - py) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(px + t * dx - x, py + t * dy - y));
        px = qx;
        py = qy;
    }
    return best;
}

} // namespace

class BladeTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.leDir = 0;
        par.lePerc = 5;
        par.tePerc = 5;
    }

    // The section turned by `angle` about the origin and then moved by (dx, dy).
    struct Placement {
        double angle = 0, dx = 0, dy = 0;
        Vec2 place(double x, double y) const
        {
            const Vec2 p = Vec2 {x, y}.rotate(angle);
            return {p.x + dx, p.y + dy};
        }
        Vec2 back(double x, double y) const { return Vec2 {x - dx, y - dy}.rotate(-angle); }
    };

    void setSection(const NacaSection& naca, int perSide) { setSection(naca, perSide, Placement()); }
    void setSection(const NacaSection& naca, int perSide, const Placement& at)
    {
        PointList pts = naca.points(perSide);
        for (Point2D& p : pts) {
            const Vec2 q = at.place(p.x, p.y);
            p.x = q.x;
            p.y = q.y;
        }
        setInput(pts);
    }

    const Element& out(size_t k) const { return outputs.at(k); }
    Vec2 rowAt(size_t k, size_t row) const { return {out(k).rows.at(row).x, out(k).rows.at(row).y}; }

    bool run() { return FunctionsTest::run(18); }
};

TEST_F(BladeTest, MeanLineCircleAndEdgesOfKnownSections)
{
    struct Case {
        const char* name;
        int digits;
        double chord;
        Placement at;
        bool clockwise = false;
    } cases[] = {
        {"6409 in place", 6409, 50, {}},
        {"6409 turned and moved", 6409, 50, {0.44, 120, -40}},
        {"4412 turned the other way, clockwise", 4412, 80, {-2.5, -10, 300}, true},
        {"tiny 6409", 6409, 0.05, {0.3, 0.01, 0.02}},
        {"huge 6409", 6409, 5000, {1.2, 2e4, -1e4}},
        {"symmetric 0012", 12, 50, {0.1, 5, 5}},
    };
    const char* names[10] = {"MCL", "TE_LE", "CIRCLE$MAX", "LINE$FIT", "CONTACT$TE_LE", "PART$CURVE_TE",
                             "PART$CURVE_LE", "PART$CURVE_LO", "PART$CURVE_HI", "CONTACT$ENDPOINTS"};
    const char* types[10] = {"PTS", "PTS", "ACT", "ACT", "PTS", "ACT", "ACT", "ACT", "ACT", "PTS"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NacaSection naca = NacaSection::fromDigits(c.digits, c.chord);
        setSection(naca, 200, c.at);
        if (c.clockwise)
            std::reverse(inputs[0].rows.begin(), inputs[0].rows.end());
        ASSERT_TRUE(run());

        ASSERT_EQ(outputs.size(), 10u);
        for (size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(out(k).nam, names[k]);
            EXPECT_EQ(out(k).typ, types[k]);
            EXPECT_EQ(out(k).columns, 9);
        }
        EXPECT_EQ(out(2).fld, "X,Y,Z,R");
        EXPECT_EQ(out(3).fld, "X,Y,Z,U,V,W");

        // Sample spacing of the profile: one twenty-thousandth of its length (about 2.04 chords).
        const double spacing = 2.04 * c.chord * F18Blade::kSampleFraction;
        const std::vector<Row>& mcl = out(0).rows;
        ASSERT_GE(mcl.size(), 50u);
        // Within two nose radii of the leading edge the inscribed circles leave the camber
        // line for the centre of the nose's round.
        const double nose = 2 * 1.1019 * naca.t * naca.t * c.chord;
        for (size_t i = 1; i + 1 < mcl.size(); ++i) {
            const Vec2 p = c.at.back(mcl[i].x, mcl[i].y);
            if (p.x > nose) {
                EXPECT_LT(distanceToCamber(naca, p.x, p.y), spacing) << "mean-line point " << i;
            }
        }
        // The ends: trailing edge at the far end of the chord (farther from the thickest place).
        const Vec2 te = c.at.back(rowAt(1, 0).x, rowAt(1, 0).y), le = c.at.back(rowAt(1, 1).x, rowAt(1, 1).y);
        EXPECT_NEAR(te.x, c.chord, 0.001 * c.chord);
        EXPECT_NEAR(te.y, 0, 0.001 * c.chord);
        EXPECT_NEAR(le.x, 0, 0.001 * c.chord);
        EXPECT_NEAR(le.y, 0, 0.001 * c.chord);
        EXPECT_EQ(mcl.front().x, out(1).rows[0].x);
        EXPECT_EQ(mcl.back().y, out(1).rows[1].y);

        // The largest inscribed circle: the largest thickness, on the camber line near 30 %.
        const Row& circle = out(2).rows.at(0);
        EXPECT_NEAR(2 * circle.a, naca.t * c.chord, 0.002 * naca.t * c.chord);
        const Vec2 centre = c.at.back(circle.x, circle.y);
        EXPECT_NEAR(centre.x, 0.3 * c.chord, 0.03 * c.chord);
        EXPECT_LT(distanceToCamber(naca, centre.x, centre.y), 2 * spacing);

        // Every measured point in exactly one part; the concave part below the camber line.
        size_t total = 0;
        for (size_t k = 5; k <= 8; ++k)
            total += out(k).rows.size();
        EXPECT_EQ(total, inputs[0].rows.size());
        if (naca.m == 0)
            continue; // neither side is concave
        for (const Row& r : out(7).rows) {
            const Vec2 p = c.at.back(r.x, r.y);
            EXPECT_LT(p.y, naca.camber(p.x));
        }
        for (const Row& r : out(8).rows) {
            const Vec2 p = c.at.back(r.x, r.y);
            EXPECT_GT(p.y, naca.camber(p.x));
        }

        // The chord ends lie a chord apart along the contact line.
        const std::vector<Row>& ends = out(9).rows;
        ASSERT_EQ(ends.size(), 3u);
        EXPECT_NEAR(ends[2].a, c.chord, 0.002 * c.chord);
        EXPECT_EQ(ends[2].x, 0);
        EXPECT_EQ(ends[2].y, 0);
        EXPECT_LT(std::hypot(ends[0].x - rowAt(1, 0).x, ends[0].y - rowAt(1, 0).y),
                  std::hypot(ends[1].x - rowAt(1, 0).x, ends[1].y - rowAt(1, 0).y));
    }
}

TEST_F(BladeTest, ContactLineTouchesTheConcaveSideNearBothEdges)
{
    const NacaSection naca = NacaSection::fromDigits(6409, 50);
    setSection(naca, 200);
    ASSERT_TRUE(run());
    const Row& line = out(3).rows.at(0);
    const Line2D contact = Line2D::fromPoints({line.x, line.y}, {line.x + line.u, line.y + line.v});
    // No point of the section lies beyond the contact line on the concave side.
    const double side = contact.signedDistance(25, -10) > 0 ? 1 : -1;
    for (const Row& r : inputs[0].rows)
        EXPECT_LT(side * contact.signedDistance(r.x, r.y), 1e-3);
    const Vec2 atTe = rowAt(4, 0), atLe = rowAt(4, 1);
    EXPECT_GT(atTe.x, 40);
    EXPECT_LT(atLe.x, 10);
    EXPECT_LT(naca.camber(atTe.x) - atTe.y, 0.01 + 2 * naca.halfThickness(atTe.x));
}

TEST_F(BladeTest, EdgeRules)
{
    const NacaSection naca = NacaSection::fromDigits(6409, 50);
    // le_dir, and whether the trailing edge is then the end at the chord's far end (x 50).
    const std::pair<int, bool> rules[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (const auto& [rule, teAtFarEnd] : rules) {
        SCOPED_TRACE(rule);
        par.leDir = rule;
        setSection(naca, 100);
        ASSERT_TRUE(run());
        EXPECT_EQ(rowAt(1, 0).x > 25, teAtFarEnd);
        EXPECT_EQ(rowAt(0, 0).x, rowAt(1, 0).x); // the mean line runs from the trailing edge
        EXPECT_EQ(rowAt(9, 0).x > 25, teAtFarEnd);
    }
    par.leDir = 7;
    setSection(naca, 100);
    EXPECT_FALSE(run());
    EXPECT_EQ(logCount("ERROR: invalid entry, should not happen"), 1);
}

TEST_F(BladeTest, PartsByEdgeRadiiKeepEveryFieldAndRunInOnePiece)
{
    const NacaSection naca = NacaSection::fromDigits(6409, 50);
    par.tePerc = 0;
    par.lePerc = 10;
    setSection(naca, 100);
    ASSERT_TRUE(run());
    EXPECT_TRUE(out(5).rows.empty());
    const std::vector<Row>& le = out(6).rows;
    ASSERT_FALSE(le.empty());
    const Vec2 lePoint = rowAt(1, 1);
    for (const Row& r : le) {
        EXPECT_LT(std::hypot(r.x - lePoint.x, r.y - lePoint.y), 0.1 * 1.05 * naca.chord);
        EXPECT_EQ(r.z, 7);            // rows of the builders: at the section's level ...
        EXPECT_EQ(r.a - r.r, 100);     // ... but every field of the working point kept
        EXPECT_EQ(r.d - r.r, 200);
    }
    // The input starts at the trailing edge, inside neither edge part: the concave and convex
    // sides each come out as one run of neighbouring points.
    for (size_t k : {7u, 8u}) {
        const std::vector<Row>& part = out(k).rows;
        for (size_t i = 1; i < part.size(); ++i)
            EXPECT_LT(std::hypot(part[i].x - part[i - 1].x, part[i].y - part[i - 1].y), 2.0) << k << " " << i;
    }
}

TEST_F(BladeTest, RefusedSections)
{
    struct Case {
        const char* name;
        PointList points;
        const char* message;
    } cases[] = {
        {"three points", line({{0, 0}, {1, 0}, {0, 1}}), "at least 4 distinct points"},
        // The centroid lies on the line through the two ends: no fan centre.
        {"points on a line", line({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), "ERROR: Can't make lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setInput(c.points);
        EXPECT_FALSE(run());
        EXPECT_EQ(logCount(c.message), 1);
    }
}

TEST_F(BladeTest, RepeatedPointsAreDroppedBeforeTheCurveIsBuilt)
{
    PointList pts = NacaSection::fromDigits(6409, 50).points(100);
    pts.insert(pts.begin() + 50, pts[50]);
    pts.push_back(pts.front());
    setInput(pts);
    ASSERT_TRUE(run());
    size_t total = 0;
    for (size_t k = 5; k <= 8; ++k)
        total += out(k).rows.size();
    EXPECT_EQ(total, pts.size()); // the parts keep every measured point
}

// Sections whose trailing edge closes to a point and a section of exact arcs, each turned and
// moved as a measured section lies: the ends, the thickest place and the mean line are the same
// in every placing, and where the closed form knows them they are its own. The coordinates are
// rounded to the five decimals the exchange file carries, as the main program sends them.
TEST_F(BladeTest, EndsAndThickestPlaceDoNotDependOnThePlacing)
{
    struct Case {
        const char* name;
        PointList points;
        double tc;        // largest thickness (diameter of the largest inscribed circle)
        bool symmetric;   // ends and mean line on the first axis
        Vec2 thickest;    // where the thickest place lies, when the closed form says so exactly
    } const cases[] = {
        {"NACA 4412, closed edge, 1,598 points", NacaSection::fromDigits(4412, 80).closedPoints(799), 9.6, false, {}},
        {"NACA 4412, closed edge, 300 points", NacaSection::fromDigits(4412, 80).closedPoints(150), 9.6, false, {}},
        {"NACA 6409, closed edge, 1,998 points", NacaSection::fromDigits(6409, 80).closedPoints(999), 7.2, false, {}},
        {"NACA 0012, closed edge, 398 points", NacaSection::fromDigits(12, 80).closedPoints(199), 9.6, true, {}},
        {"NACA 0012, closed edge, 1,398 points", NacaSection::fromDigits(12, 80).closedPoints(699), 9.6, true, {}},
        {"exact arcs, edge radii 4 and 1, 1,500 points", TwoCircleSection().points(1500), 8, true, {4, 0}},
    };
    const Placement placings[] = {{0, 0, 0}, {degToRad(7), 1, -0.5}, {degToRad(90), -12.3, 40.7},
                                  {degToRad(213), 250, -130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 te0, le0, centre0, gravity0;
        double radius0 = 0;
        for (const Placement& at : placings) {
            SCOPED_TRACE(radToDeg(at.angle));
            PointList pts = c.points;
            for (Point2D& p : pts) {
                const Vec2 q = at.place(p.x, p.y);
                p.x = std::round(q.x * 1e5) / 1e5;
                p.y = std::round(q.y * 1e5) / 1e5;
            }
            setInput(pts);
            ASSERT_TRUE(run()) << logText();
            const Vec2 te = at.back(rowAt(1, 0).x, rowAt(1, 0).y), le = at.back(rowAt(1, 1).x, rowAt(1, 1).y);
            const Row& circle = out(2).rows.at(0);
            const Vec2 centre = at.back(circle.x, circle.y);
            Vec2 gravity;
            for (const Row& r : out(0).rows) {
                const Vec2 p = at.back(r.x, r.y);
                gravity = {gravity.x + p.x / out(0).rows.size(), gravity.y + p.y / out(0).rows.size()};
                if (c.symmetric) {
                    EXPECT_NEAR(p.y, 0, 1e-4) << "the mean line of a symmetric section is its axis";
                }
            }
            // The trailing edge is the tip at the far end of the chord; the leading edge the nose.
            EXPECT_NEAR(te.x, 80, 1e-4);
            EXPECT_NEAR(te.y, 0, 1e-4);
            EXPECT_LT(std::hypot(le.x, le.y), c.symmetric ? 1e-4 : 0.01);
            EXPECT_NEAR(2 * circle.a, c.tc, 0.002 * c.tc);
            if (c.thickest.x > 0) {
                EXPECT_NEAR(circle.a, c.tc / 2, 1e-4);
                EXPECT_LT(pointDistance(centre, c.thickest), 1e-4);
            }
            if (at.angle == 0) {
                te0 = te, le0 = le, centre0 = centre, gravity0 = gravity, radius0 = circle.a;
                continue;
            }
            EXPECT_LT(pointDistance(te, te0), 1e-4);
            EXPECT_LT(pointDistance(le, le0), 1e-4);
            EXPECT_NEAR(circle.a, radius0, 1e-4);
            EXPECT_LT(pointDistance(centre, centre0), 1e-3) << "the thickest place of a broad peak";
            EXPECT_LT(pointDistance(gravity, gravity0), 1e-4);
        }
    }
}

// A measured section is listed from wherever the probing began and runs either way round: the
// analysis is the same for every start and both directions, and where the closed form knows a
// value it is its own. Sections whose trailing edge closes to a point, where a sample that
// misses the tip cuts it off, and, as neighbours, an open edge and a section of exact arcs.
TEST_F(BladeTest, EveryResultTheSameWhereverTheListStartsAndWhicheverWayItRuns)
{
    struct Case {
        const char* name;
        NacaSection naca;   // chord 0 for the section of exact arcs
        PointList points;
        // A concave side fixes the contact line; without one the line touches at one place,
        // its angle is left to chance, and so are the results along it.
        bool concave;
    };
    const NacaSection n2412 = NacaSection::fromDigits(2412, 80), n8418 = NacaSection::fromDigits(8418, 80),
                      n0006 = NacaSection::fromDigits(6, 120), n4412 = NacaSection::fromDigits(4412, 80);
    NacaSection arcs;
    arcs.chord = 0;
    const Case cases[] = {
        {"NACA 2412, closed edge", n2412, n2412.closedPoints(400), false},
        {"NACA 8418, closed edge", n8418, n8418.closedPoints(400), true},
        {"NACA 0006, closed edge, chord 120", n0006, n0006.closedPoints(400), false},
        {"NACA 4412, open edge", n4412, n4412.points(400), true},
        {"exact arcs", arcs, TwoCircleSection().points(1200), false},
    };
    struct Start {
        const char* name;
        double at;      // share of the list before the first point
        bool reversed;
    } const starts[] = {{"at the trailing edge", 0, false}, {"at the nose", 0.5, false}, {"mid-upper side", 0.25, false},
                        {"at the trailing edge, reversed", 0, true}, {"at the nose, reversed", 0.5, true},
                        {"mid-upper side, reversed", 0.25, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double chord = c.naca.chord > 0 ? c.naca.chord : 80;
        std::vector<Element> first;
        for (const Start& start : starts) {
            SCOPED_TRACE(start.name);
            const size_t n = c.points.size(), k = static_cast<size_t>(start.at * static_cast<double>(n));
            PointList pts(c.points.begin() + static_cast<std::ptrdiff_t>(k), c.points.end());
            pts.insert(pts.end(), c.points.begin(), c.points.begin() + static_cast<std::ptrdiff_t>(k));
            if (start.reversed)
                std::reverse(pts.begin(), pts.end());
            for (Point2D& p : pts) { // as the exchange file carries them
                p.x = std::round(p.x * 1e5) / 1e5;
                p.y = std::round(p.y * 1e5) / 1e5;
            }
            setInput(pts);
            ASSERT_TRUE(run()) << logText();
            EXPECT_EQ(logCount("ERROR"), 0) << "a run that succeeds logs no error\n" << logText();
            ASSERT_EQ(outputs.size(), 10u);

            // Against the closed form: the trailing edge at the chord's far end, the largest
            // thickness, the mean line on the camber line (or the axis of the arcs).
            const Vec2 te = rowAt(1, 0);
            if (c.naca.chord > 0 && c.naca.edgeCoefficient != NacaSection().edgeCoefficient) {
                EXPECT_NEAR(te.x, chord, 1e-4);
                EXPECT_NEAR(te.y, 0, 1e-4);
            }
            const double thickness = c.naca.chord > 0 ? c.naca.t * chord : 8;
            EXPECT_NEAR(2 * out(2).rows.at(0).a, thickness, 0.002 * thickness);
            // Near the nose the inscribed circles leave the camber line for the centre of its
            // round, the farther the thicker and the more cambered the section (8418: four nose
            // radii).
            const double nose = c.naca.chord > 0 ? 4 * 1.1019 * c.naca.t * c.naca.t * chord : 4;
            const std::vector<Row>& mcl = out(0).rows;
            for (size_t i = 1; i + 1 < mcl.size(); ++i)
                if (mcl[i].x > nose) {
                    const double off = c.naca.chord > 0 ? distanceToCamber(c.naca, mcl[i].x, mcl[i].y) : std::fabs(mcl[i].y);
                    EXPECT_LT(off, 2.04 * chord * F18Blade::kSampleFraction) << "mean-line point " << i;
                }

            // Against the first start: every row of every result, the parts as sets.
            if (first.empty()) {
                first = outputs;
                continue;
            }
            for (size_t e : {0u, 1u, 2u, 3u, 4u, 9u}) {
                if (!c.concave && (e == 3 || e == 4 || e == 9))
                    continue;
                SCOPED_TRACE(out(e).nam);
                ASSERT_EQ(out(e).rows.size(), first[e].rows.size());
                for (size_t i = 0; i < out(e).rows.size(); ++i) {
                    const Row &r = out(e).rows[i], &f = first[e].rows[i];
                    // The contact line's direction is a line's: either way along it.
                    const double sign = e == 3 && r.u * f.u + r.v * f.v < 0 ? -1 : 1;
                    EXPECT_LT(std::hypot(r.x - f.x, r.y - f.y), 1e-4) << "row " << i;
                    EXPECT_LT(std::hypot(sign * r.u - f.u, sign * r.v - f.v), 1.7e-5) << "row " << i;
                    EXPECT_NEAR(r.a, f.a, 1e-4) << "row " << i;
                }
            }
            for (size_t e = 5; e <= 8; ++e) {
                SCOPED_TRACE(out(e).nam);
                std::vector<std::pair<double, double>> now, then;
                for (const Row& r : out(e).rows)
                    now.emplace_back(r.x, r.y);
                for (const Row& r : first[e].rows)
                    then.emplace_back(r.x, r.y);
                std::sort(now.begin(), now.end());
                std::sort(then.begin(), then.end());
                EXPECT_EQ(now, then);
            }
        }
    }
}

// Which side is the concave one (the part PART$CURVE_LO): a symmetric section takes the side of
// parallel fan lines in every placing, written with 5 decimals and with scatter up to 1e-3 (a
// pointed edge; a blunt one up to 1e-4, its end point slides with more); a section cambered by
// only 0.02 % either way keeps the side of its camber with that scatter.
TEST_F(BladeTest, ASymmetricSectionTakesOneSideInEveryPlacingWithScatter)
{
    std::mt19937 gen(3);
    struct Case {
        const char* what;
        double m;
        bool pointed;
        std::vector<std::pair<Placement, double>> runs;   // placing and scatter
    };
    const Placement p0 {0, 0, 0}, p90 {degToRad(90), -12.3, 40.7}, p147 {degToRad(147), 3, 3},
        p213 {degToRad(213), 250, -130};
    const Case cases[] = {
        {"NACA 0012, pointed", 0, true, {{p90, 0}, {p147, 1e-4}, {p213, 1e-3}, {p0, 1e-3}}},
        {"NACA 0012 cambered 0.02 %, pointed", 0.0002, true, {{p90, 1e-3}, {p213, 1e-3}}},
        {"NACA 0012 cambered -0.02 %, pointed", -0.0002, true, {{p147, 1e-3}, {p0, 1e-3}}},
        {"NACA 0012, blunt", 0, false, {{p90, 0}, {p213, 1e-4}}},
    };
    // The side of the concave part: above or below the chord, the section as drawn.
    const auto concaveAbove = [&](const Placement& at) {
        double sy = 0;
        for (const Row& r : out(7).rows)
            sy += at.back(r.x, r.y).y;
        return sy > 0;
    };
    for (const Case& c : cases) {
        NacaSection naca = NacaSection::fromDigits(12, 80);
        naca.m = c.m;
        naca.p = 0.4;
        const PointList drawn = c.pointed ? naca.closedPoints(400) : naca.points(400);
        setInput(drawn);
        ASSERT_TRUE(run()) << c.what;
        const bool want = concaveAbove(p0);
        if (c.m != 0) {
            EXPECT_EQ(want, c.m < 0) << c.what << ": the concave side is the side the camber leaves";
        }
        for (const auto& [at, scatter] : c.runs) {
            SCOPED_TRACE(testing::Message() << c.what << ", turned " << radToDeg(at.angle) << ", scatter " << scatter);
            std::uniform_real_distribution<double> jitter(-scatter, scatter);
            PointList pts = drawn;
            for (Point2D& p : pts) {
                const Vec2 q = at.place(p.x + (scatter > 0 ? jitter(gen) : 0), p.y + (scatter > 0 ? jitter(gen) : 0));
                p.x = std::round(q.x * 1e5) / 1e5;
                p.y = std::round(q.y * 1e5) / 1e5;
            }
            setInput(pts);
            ASSERT_TRUE(run()) << logText();
            EXPECT_EQ(concaveAbove(at), want);
        }
    }
}
