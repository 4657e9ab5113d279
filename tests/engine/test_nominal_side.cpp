// Where a curve's material lies, from the part: a family of shapes (circle, ellipse, rounded
// square, a lobed curve, an open arc), bosses and bores, listed either way, started elsewhere,
// turned and moved, in each work plane, against the side known from their construction.
#include "ZolvaneTest.h"

#include "engine/NominalSide.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using engine::MaterialSide;
using Points = std::vector<plotwerk::Point>;

struct Shape {
    const char* what;
    // Position and outward normal (not normalised) at parameter t in [0, 1) counter-clockwise.
    std::function<void(double t, double& x, double& y, double& nx, double& ny)> at;
};

const Shape kShapes[] = {
    {"circle", [](double t, double& x, double& y, double& nx, double& ny) {
         const double a = 2 * M_PI * t;
         x = 10 * std::cos(a), y = 10 * std::sin(a), nx = std::cos(a), ny = std::sin(a);
     }},
    {"ellipse", [](double t, double& x, double& y, double& nx, double& ny) {
         const double a = 2 * M_PI * t;
         x = 20 * std::cos(a), y = 5 * std::sin(a), nx = std::cos(a) / 20, ny = std::sin(a) / 5;
     }},
    {"rounded square", [](double t, double& x, double& y, double& nx, double& ny) {
         // |x|^4 + |y|^4 = 10^4
         const double a = 2 * M_PI * t, c = std::cos(a), s = std::sin(a);
         const double r = 10 / std::pow(std::pow(c, 4) + std::pow(s, 4), 0.25);
         x = r * c, y = r * s, nx = x * x * x, ny = y * y * y;
     }},
    {"five lobes", [](double t, double& x, double& y, double& nx, double& ny) {
         const double a = 2 * M_PI * t, r = 10 + 2 * std::cos(5 * a), dr = -10 * std::sin(5 * a);
         x = r * std::cos(a), y = r * std::sin(a);
         // Outward normal: the tangent (dr cos - r sin, dr sin + r cos) turned clockwise.
         nx = dr * std::sin(a) + r * std::cos(a), ny = -(dr * std::cos(a) - r * std::sin(a));
     }},
};

// The points in a plane: (p, q) onto the plane's first and second coordinate, at level 3.
plotwerk::Point placed(const char* plane, double p, double q, double np, double nq)
{
    plotwerk::Point e;
    const std::string w(plane);
    if (w == "XY")
        e.x = p, e.y = q, e.z = 3, e.U = np, e.V = nq;
    else if (w == "YZ")
        e.y = p, e.z = q, e.x = 3, e.V = np, e.w = nq;
    else
        e.z = p, e.x = q, e.y = 3, e.w = np, e.U = nq;
    return e;
}

// The shape turned by `turn` and moved: the whole contour (n points from parameter `start`) or
// the open part from t0 to t1 (n points, ends included), listed ccw or cw, with vectors out of
// (1, a boss) or into (-1, a bore) the contour, or none (0).
Points makeCurve(const Shape& s, const char* plane, int n, double start, bool ccw, int vectors, double turn = 0.7,
                 double t0 = 0, double t1 = 1)
{
    Points pts;
    const double c = std::cos(turn), si = std::sin(turn);
    const bool whole = t1 - t0 >= 1;
    for (int k = 0; k < n; ++k) {
        const double f = whole ? static_cast<double>(k) / n : static_cast<double>(k) / (n - 1);
        double u = whole ? start + (ccw ? f : -f) : (ccw ? t0 + (t1 - t0) * f : t1 - (t1 - t0) * f);
        u -= std::floor(u);
        double x, y, nx, ny;
        s.at(u, x, y, nx, ny);
        const double len = std::hypot(nx, ny);
        const double px = c * x - si * y + 4, py = si * x + c * y - 7;
        const double vx = vectors * (c * nx - si * ny) / len, vy = vectors * (si * nx + c * ny) / len;
        pts.push_back(placed(plane, px, py, vx, vy));
    }
    return pts;
}

TEST(NominalSideTest, ClosedContoursTellBossFromBoreWhicheverWayTheyRun)
{
    for (const Shape& s : kShapes)
        for (const char* plane : {"XY", "YZ", "ZX"})
            for (bool ccw : {true, false})
                for (double start : {0.0, 0.37})
                    for (int vectors : {1, -1}) {
                        SCOPED_TRACE(std::string(s.what) + " " + plane + (ccw ? " ccw" : " cw") +
                                     (vectors > 0 ? " boss" : " bore") + " start " + std::to_string(start));
                        const Points c = makeCurve(s, plane, 180, start, ccw, vectors);
                        const MaterialSide want = vectors > 0 ? MaterialSide::Inside : MaterialSide::Outside;
                        EXPECT_EQ(engine::MaterialFromVectors(c, plane, true), want);
                        // Vectors borrowed from a nominal listed the other way and sampled elsewhere.
                        const Points nominal = makeCurve(s, plane, 97, 0.11, !ccw, vectors);
                        const Points bare = makeCurve(s, plane, 50, start, ccw, 0);
                        EXPECT_EQ(engine::MaterialFromVectors(bare, plane, true, &nominal), want);
                        EXPECT_EQ(engine::MaterialFromVectors(bare, plane, true), MaterialSide::Unknown);
                        // The same contour taken open: the side of its travel.
                        const MaterialSide open = (vectors > 0) == ccw ? MaterialSide::Left : MaterialSide::Right;
                        EXPECT_EQ(engine::MaterialFromVectors(c, plane, false), open);
                        EXPECT_EQ(engine::ContourSide(c, open, plane), want);
                        EXPECT_TRUE(engine::ComesRound(c, plane));
                    }
}

TEST(NominalSideTest, OpenPartsTakeTheirSideFromVectorsAnOutlineOrACurveBeside)
{
    for (const Shape& s : kShapes)
        for (const char* plane : {"XY", "YZ", "ZX"})
            for (bool ccw : {true, false})
                for (double span : {0.05, 0.3, 0.9}) {
                    SCOPED_TRACE(std::string(s.what) + " " + plane + (ccw ? " ccw" : " cw") + " span " +
                                 std::to_string(span));
                    // An open part of the contour; its material is inside the contour (a boss).
                    const Points part = makeCurve(s, plane, 40, 0, ccw, 0, 0.7, 0.2, 0.2 + span);
                    const MaterialSide want = ccw ? MaterialSide::Left : MaterialSide::Right;
                    const Points outline = makeCurve(s, plane, 300, 0.5, !ccw, 0);
                    EXPECT_EQ(engine::MaterialInsideOutline(part, outline, plane), want);
                    const Points withVectors = makeCurve(s, plane, 40, 0, ccw, 1, 0.7, 0.2, 0.2 + span);
                    EXPECT_EQ(engine::MaterialFromVectors(withVectors, plane, false), want);
                    // A curve beside it, listed either way, takes the side along its own travel.
                    const Points beside = makeCurve(s, plane, 33, 0, !ccw, 0, 0.7, 0.2, 0.2 + span);
                    const MaterialSide other = want == MaterialSide::Left ? MaterialSide::Right : MaterialSide::Left;
                    EXPECT_EQ(engine::SideAlong(beside, part, want, plane), other);
                    EXPECT_EQ(engine::SideAlong(part, part, want, plane), want);
                    if (span < 0.5) {
                        EXPECT_FALSE(engine::ComesRound(part, plane));
                    }
                }
}

TEST(NominalSideTest, VectorsThatLeaveNoSideTellNothing)
{
    Points line;
    for (int k = 0; k < 10; ++k) {
        plotwerk::Point p;
        p.x = k;
        p.U = 1;   // along the travel
        line.push_back(p);
    }
    EXPECT_EQ(engine::MaterialFromVectors(line, "XY", false), MaterialSide::Unknown);
    for (auto& p : line)
        p.U = 0, p.w = 1;   // across the plane
    EXPECT_EQ(engine::MaterialFromVectors(line, "XY", false), MaterialSide::Unknown);
    EXPECT_EQ(engine::MaterialFromVectors(line, "XW", false), MaterialSide::Unknown);
    EXPECT_EQ(engine::MaterialFromVectors({}, "XY", true), MaterialSide::Unknown);
    EXPECT_EQ(engine::MaterialLetter(MaterialSide::Unknown, "L"), "L");
    EXPECT_EQ(engine::ExternalWord(MaterialSide::Outside, "Y"), "N");
}

} // namespace
