// The edge of a blade section told as a flat face, a sharp point or an arc with its radius, over a
// family of generated trailing edges in many placings, rounded to 5 decimals and with measuring
// scatter, against the answer for the exact part: NACA sections cut blunt and closed by a flat
// face of 2 to 40 segments, a chamfered face, a face bent a little or clearly, a single segment,
// or a half circle of radius 0.25, 0.3 and 1.0 measured with 8 to 180 segments; and over a grid
// of chords, round edges of 0.02 to 1 with 5 to 60 points and flat faces of 2 to 40 segments.
#include "NacaSection.h"

#include "airfoil/AirfoilGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using airfoil::PlanePoint;
using airfoil::PlanePoints;

// The blunt section's sides from the upper to the lower trailing-edge point, closed from the
// lower point back to the upper one by `closing` (its points between them, in that order). The
// edge point goes to `edge`: the middle of the closing.
struct Closing {
    const char* what;
    // The points from lo to up (both left out), given the face's unit direction u (lo to up), the
    // outward normal o and the width w.
    std::function<void(PlanePoint lo, PlanePoint u, PlanePoint o, double w, PlanePoints& out)> points;
    // Where the edge lies from the face's middle, outward.
    double edgeOut = 0;
};

PlanePoints closedSection(const NacaSection& s, int perSide, const Closing& c, PlanePoint& edge)
{
    PlanePoints out;
    for (const curve::Point2D& p : s.points(perSide))
        out.push_back({p.x, p.y});
    const PlanePoint up = out.front(), lo = out.back();
    const double w = std::hypot(up.a - lo.a, up.b - lo.b);
    const PlanePoint u {(up.a - lo.a) / w, (up.b - lo.b) / w}, o {u.b, -u.a};
    c.points(lo, u, o, w, out);
    edge = {(lo.a + up.a) / 2 + c.edgeOut * o.a, (lo.b + up.b) / 2 + c.edgeOut * o.b};
    return out;
}

// A flat face of `k` equal segments, bent outward by `sag` at its middle (a parabola).
Closing face(int k, double sag = 0)
{
    return {"face", [k, sag](PlanePoint lo, PlanePoint u, PlanePoint o, double w, PlanePoints& out) {
                for (int j = 1; j < k; ++j) {
                    const double t = static_cast<double>(j) / k, bulge = sag * 4 * t * (1 - t);
                    out.push_back({lo.a + t * w * u.a + bulge * o.a, lo.b + t * w * u.b + bulge * o.b});
                }
            },
            sag};
}

// Corners cut by 45-degree chamfers `c` deep, the face between them of `k` segments.
Closing chamfered(int k, double c)
{
    return {"chamfered face", [k, c](PlanePoint lo, PlanePoint u, PlanePoint o, double w, PlanePoints& out) {
                for (int j = 0; j <= k; ++j) {
                    const double along = c + (w - 2 * c) * j / k;
                    out.push_back({lo.a + along * u.a + c * o.a, lo.b + along * u.b + c * o.b});
                }
            },
            c};
}

// A half circle across the width, bulging out, of `k` segments.
Closing halfCircle(int k)
{
    return {"half circle", [k](PlanePoint lo, PlanePoint u, PlanePoint o, double w, PlanePoints& out) {
                const double r = w / 2;
                for (int j = 1; j < k; ++j) {
                    const double phi = M_PI * (static_cast<double>(j) / k - 0.5);
                    const double along = r + r * std::sin(phi), outward = r * std::cos(phi);
                    out.push_back({lo.a + along * u.a + outward * o.a, lo.b + along * u.b + outward * o.b});
                }
            },
            -1};   // set by the caller to the radius
}

struct Placed {
    double degrees, dx, dy;
};
// Turned across the whole turn, at the angles that flipped the decision before among them.
const Placed kPlacings[] = {{0, 0, 0},        {0.01, 3.5, -7.25}, {10, 0, 0},      {30, -12.3, 40.7},
                            {45, 100, 100},   {90, 0, 0},         {120, -250, 3},  {147, 250, -130},
                            {200, 0.5, 0.25}, {251, 0, 0},        {300, 1e3, -1e3}, {333.3, -7, 11}};

// Placed, rounded to 5 decimals, with uniform scatter of up to `noise` in each coordinate.
PlanePoints placed(const PlanePoints& section, const Placed& at, double noise, std::mt19937& gen)
{
    const double c = std::cos(at.degrees * M_PI / 180), s = std::sin(at.degrees * M_PI / 180);
    std::uniform_real_distribution<double> jitter(-noise, noise);
    PlanePoints out;
    for (const PlanePoint& p : section) {
        double a = c * p.a - s * p.b + at.dx, b = s * p.a + c * p.b + at.dy;
        if (noise > 0)
            a += jitter(gen), b += jitter(gen);
        out.push_back({std::round(a * 1e5) / 1e5, std::round(b * 1e5) / 1e5});
    }
    return out;
}

PlanePoint placedPoint(PlanePoint p, const Placed& at)
{
    const double c = std::cos(at.degrees * M_PI / 180), s = std::sin(at.degrees * M_PI / 180);
    return {c * p.a - s * p.b + at.dx, s * p.a + c * p.b + at.dy};
}

TEST(EdgeFaceTest, FlatFacesSharpPointsAndArcsInEveryPlacingWithScatter)
{
    enum Kind { Flat, Round };
    struct Part {
        std::string what;
        NacaSection section;
        int perSide;
        Closing closing;
        Kind kind;
        double radius;   // of a round edge's arc; 0: as the exact part measures it
    };
    const NacaSection n2412 = NacaSection::fromDigits(2412, 80), n0012 = NacaSection::fromDigits(12, 60);
    const NacaSection n6409 = NacaSection::fromDigits(6409, 50);
    std::vector<Part> parts;
    for (int k : {2, 3, 4, 5, 6, 40})
        parts.push_back({"NACA 2412 c80, 0.5 face of " + std::to_string(k), n2412.withEdgeThickness(0.5), 400, face(k), Flat, 0});
    for (int k : {2, 4, 5})
        parts.push_back({"NACA 0012 c60, 2.0 face of " + std::to_string(k), n0012.withEdgeThickness(2.0), 300, face(k), Flat, 0});
    parts.push_back({"NACA 6409 c50, 0.1 face of 3", n6409.withEdgeThickness(0.1), 500, face(3), Flat, 0});
    parts.push_back({"NACA 2412 c80, 1.0 chamfered 0.2, face of 3", n2412.withEdgeThickness(1.0), 400, chamfered(3, 0.2), Flat, 0});
    parts.push_back({"NACA 2412 c80, 0.5 chamfered 0.1, face of 2", n2412.withEdgeThickness(0.5), 400, chamfered(2, 0.1), Flat, 0});
    parts.push_back({"NACA 2412 c80, 0.5 face of 5 bent by 0.002", n2412.withEdgeThickness(0.5), 400, face(5, 0.002), Flat, 0});
    for (double r : {0.25, 0.3, 1.0})
        for (int k : {8, 12, 24, 60, 180}) {
            Closing c = halfCircle(k);
            c.edgeOut = r;
            parts.push_back({"NACA 2412 c80, half circle r " + std::to_string(r) + " of " + std::to_string(k),
                             n2412.withEdgeThickness(2 * r), 400, c, Round, r});
        }
    parts.push_back({"NACA 2412 c80, 0.5 face of 5 bent by 0.05", n2412.withEdgeThickness(0.5), 400, face(5, 0.05), Round, 0});
    parts.push_back({"NACA 2412 c80, 0.5 face of one segment", n2412.withEdgeThickness(0.5), 400, face(1), Round, 0});

    std::mt19937 gen(4242);
    double worstRadius[3] = {};
    std::string worstCase[3];
    for (const Part& part : parts) {
        PlanePoint edge;
        const PlanePoints exact = closedSection(part.section, part.perSide, part.closing, edge);
        const airfoil::EdgeRadius want = airfoil::SearchEdgeRadius(exact, edge, 120);
        ASSERT_FALSE(want.sharp) << part.what;
        ASSERT_EQ(want.flat, part.kind == Flat) << part.what << ": the exact part";
        if (part.kind == Round) {
            ASSERT_TRUE(want.measured) << part.what;
            if (part.radius > 0) {
                EXPECT_NEAR(want.radius, part.radius, 1e-6) << part.what << ": the exact part";
            }
        }
        for (const Placed& at : kPlacings)
            for (int level = 0; level < 3; ++level) {
                const double noise = level == 0 ? 0 : level == 1 ? 1e-4 : 1e-3;
                std::ostringstream name;
                name << part.what << ", turned " << at.degrees << ", scatter " << noise;
                SCOPED_TRACE(name.str());
                const PlanePoints list = placed(exact, at, noise, gen);
                const airfoil::EdgeRadius got = airfoil::SearchEdgeRadius(list, placedPoint(edge, at), 120);
                EXPECT_FALSE(got.sharp);
                EXPECT_EQ(got.flat, want.flat);
                EXPECT_EQ(got.measured, want.measured);
                if (!want.measured || !got.measured)
                    continue;
                // Rounding moves a radius by little; the scatter of a few points near the edge
                // moves the fitted circle by a share of it. A circle over an edge that is no arc
                // (a bent face, the corners of a single segment) follows the scatter further.
                const double off = std::abs(got.radius - want.radius);
                const bool arc = part.radius > 0;
                EXPECT_LT(off, level == 0 ? 1e-4 : (level == 1 ? 2e-3 : 1e-2) * (arc ? 1 : 3));
                if (arc && off > worstRadius[level])
                    worstRadius[level] = off, worstCase[level] = name.str();
            }
    }
    for (int level = 0; level < 3; ++level)
        std::printf("worst arc radius difference at scatter level %d: %.3g (%s)\n", level, worstRadius[level],
                    worstCase[level].c_str());
}

// A round edge of any size, however densely or sparsely measured, is neither flat nor sharp, and
// a flat face of any number of segments stays flat, at chords of 6 to 600: NACA 2412 sections
// closed over the trailing edge by a half circle of radius 0.02 to 1 with 5 to 60 points on it,
// or by a flat face 0.04 to 2 wide of 2 to 40 segments, in 48 placings each (turned through the
// whole turn, every other one mirrored, listed either way and from elsewhere), written with 5
// decimals, the faces' every fourth placing with a scatter of 0.001. A round smaller than the first search radius takes in alone (its ends, a radius
// times root 2 from its middle, inside 0.05) says so and has no radius; any other has the
// radius of the arc where the search's last circle takes in the arc alone, and one within half
// a search step of it where the step reaches past the arc onto the sides.
TEST(EdgeFaceTest, RoundEdgesOfAnySizeNeverFlatOrSharpAndFacesFlatAtEveryChord)
{
    struct Tally {
        int cases = 0, wrong = 0;
        double worstExact = 0, worstStep = 0;
    } tally;
    std::mt19937 gen(113);
    std::uniform_real_distribution<double> unit(-1, 1);
    const auto placings = [&](const curve::PointList& drawn, curve::Point2D edge, int k, PlanePoint& placedEdge,
                              double noise = 0) {
        const double turn = 7.5 * k + 0.37, c = std::cos(turn * M_PI / 180), s = std::sin(turn * M_PI / 180);
        const double mirror = k % 2 == 1 ? -1 : 1;
        const auto place = [&](curve::Point2D p) {
            return PlanePoint{c * p.x - s * mirror * p.y + 12.5, s * p.x + c * mirror * p.y - 40};
        };
        PlanePoints out;
        for (const curve::Point2D& p : drawn) {
            PlanePoint q = place(p);
            if (noise > 0)
                q.a += noise * unit(gen), q.b += noise * unit(gen);
            out.push_back({std::round(q.a * 1e5) / 1e5, std::round(q.b * 1e5) / 1e5});
        }
        std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(out.size() * static_cast<size_t>(k) / 48),
                    out.end());
        if (k % 4 >= 2)
            std::reverse(out.begin(), out.end());
        placedEdge = place(edge);
        return out;
    };
    for (double chord : {6.0, 60.0, 600.0}) {
        for (double r : {0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.2, 0.5, 1.0})
            for (int onArc : {5, 8, 12, 24, 60}) {
                const NacaSection s = NacaSection::fromDigits(2412, chord).withEdgeThickness(2 * r);
                const curve::PointList drawn = s.facedPoints(400, onArc - 1, true);
                const curve::Point2D lo = drawn[800], up = drawn[0];
                const double w = std::hypot(up.x - lo.x, up.y - lo.y);
                curve::Point2D apex;
                apex.x = (lo.x + up.x) / 2 + r * (up.y - lo.y) / w;
                apex.y = (lo.y + up.y) / 2 - r * (up.x - lo.x) / w;
                // The first search radius takes in points past the half circle's ends.
                const bool small = r * M_SQRT2 < airfoil::kEdgeRadiusStep;
                for (int k = 0; k < 48; ++k) {
                    SCOPED_TRACE(testing::Message() << "chord " << chord << ", arc r " << r << " of " << onArc
                                                    << " points, placing " << k);
                    PlanePoint edge;
                    const airfoil::EdgeRadius e = airfoil::SearchEdgeRadius(placings(drawn, apex, k, edge), edge, 120);
                    ++tally.cases;
                    const bool right = !e.sharp && !e.flat && e.smallRound == small && e.measured == !small;
                    EXPECT_TRUE(right) << "sharp " << e.sharp << ", flat " << e.flat << ", small " << e.smallRound;
                    if (!right) {
                        ++tally.wrong;
                        continue;
                    }
                    EXPECT_GT(e.radius, 0);
                    const double off = std::abs(e.radius - r);
                    if (!small && e.searchRadius <= r * M_SQRT2 - 1e-9) {
                        EXPECT_LT(off, 1e-4) << "the search took in the arc alone";
                        tally.worstExact = std::max(tally.worstExact, off);
                    } else {
                        EXPECT_LT(off, airfoil::kEdgeRadiusStep / 2);
                        tally.worstStep = std::max(tally.worstStep, off);
                    }
                }
            }
        for (double width : {0.04, 0.1, 0.5, 2.0})
            for (int segments : {2, 3, 4, 5, 6, 10, 20, 40}) {
                const NacaSection s = NacaSection::fromDigits(2412, chord).withEdgeThickness(width);
                const curve::PointList drawn = s.facedPoints(400, segments, false);
                const curve::Point2D lo = drawn[800], up = drawn[0];
                for (int k = 0; k < 48; ++k) {
                    SCOPED_TRACE(testing::Message() << "chord " << chord << ", face " << width << " of " << segments
                                                    << " segments, placing " << k);
                    // The edge point in the middle of the face, or a third across it either way.
                    const double across = k % 3 == 0 ? 0.5 : k % 3 == 1 ? 0.37 : 0.62;
                    curve::Point2D at;
                    at.x = lo.x + across * (up.x - lo.x);
                    at.y = lo.y + across * (up.y - lo.y);
                    // Every fourth placing measured, with a scatter of 0.001.
                    PlanePoint edge;
                    const airfoil::EdgeRadius e =
                        airfoil::SearchEdgeRadius(placings(drawn, at, k, edge, k % 4 == 3 ? 1e-3 : 0), edge, 120);
                    ++tally.cases;
                    EXPECT_TRUE(e.flat);
                    EXPECT_FALSE(e.measured);
                    tally.wrong += e.flat ? 0 : 1;
                }
            }
    }
    std::printf("%d edges, %d read wrong; arcs the search takes alone within %.2g of their radius, the others "
                "within %.3g\n",
                tally.cases, tally.wrong, tally.worstExact, tally.worstStep);
}

// Sharp trailing edges stay sharp and noses stay round, never flat, with scatter in any placing.
TEST(EdgeFaceTest, SharpEdgesAndNosesAreNeverFlat)
{
    std::mt19937 gen(77);
    for (int digits : {12, 2412, 6409}) {
        const NacaSection s = NacaSection::fromDigits(digits, 80);
        PlanePoints exact;
        for (const curve::Point2D& p : s.closedPoints(400))
            exact.push_back({p.x, p.y});
        for (const Placed& at : kPlacings)
            for (double noise : {0.0, 1e-3}) {
                SCOPED_TRACE(testing::Message() << "NACA " << digits << ", turned " << at.degrees << ", scatter " << noise);
                const PlanePoints list = placed(exact, at, noise, gen);
                const airfoil::EdgeRadius te = airfoil::SearchEdgeRadius(list, placedPoint({80, 0}, at), 120);
                EXPECT_TRUE(te.sharp);
                EXPECT_FALSE(te.flat);
                const airfoil::EdgeRadius nose = airfoil::SearchEdgeRadius(list, placedPoint({0, 0}, at), 120);
                EXPECT_FALSE(nose.flat);
                EXPECT_FALSE(nose.sharp);
                EXPECT_TRUE(nose.measured);
            }
    }
}

} // namespace

namespace {

// A section of two circles joined by their outer tangents, the trailing edge round of radius r at
// the origin and the leading edge of radius R at (-c, 0): the sides part at the wedge angle
// 2 asin((R - r) / c) and the arcs meet them without a corner, as a turned edge does. `onArc`
// points on the trailing arc (its ends the tangent points), the sides of `perSide` points crowded
// towards both ends, 80 on the leading arc; counter-clockwise from the lower tangent point.
PlanePoints tangentSection(double r, double R, double c, int onArc, int perSide)
{
    const double alpha = std::asin((R - r) / c);
    const double top = M_PI / 2 - alpha;   // the upper tangent point's angle on either circle
    PlanePoints out;
    for (int k = 0; k < onArc; ++k) {
        const double phi = -top + 2 * top * k / (onArc - 1);
        out.push_back({r * std::cos(phi), r * std::sin(phi)});
    }
    const PlanePoint teUp{r * std::cos(top), r * std::sin(top)}, leUp{-c + R * std::cos(top), R * std::sin(top)};
    for (int k = 1; k < perSide; ++k) {
        const double t = (1 - std::cos(M_PI * k / perSide)) / 2;
        out.push_back({teUp.a + t * (leUp.a - teUp.a), teUp.b + t * (leUp.b - teUp.b)});
    }
    const int onLe = 80;
    for (int k = 0; k < onLe; ++k) {
        const double phi = top + (2 * M_PI - 2 * top) * k / (onLe - 1);
        out.push_back({-c + R * std::cos(phi), R * std::sin(phi)});
    }
    for (int k = perSide - 1; k >= 1; --k) {
        const double t = (1 - std::cos(M_PI * k / perSide)) / 2;
        out.push_back({teUp.a + t * (leUp.a - teUp.a), -(teUp.b + t * (leUp.b - teUp.b))});
    }
    return out;
}

} // namespace

// Round edges whose arc runs into the sides without a corner, as turned and ground edges do, at
// wedge angles of 0 to 30 degrees: radii 0.02 to 1 with 5 to 60 points on the arc, chords 6 to
// 600, sides measured densely or sparsely, 48 placings each with rounding to 5 decimals and a
// scatter of 0 to 0.001. Never flat, never sharp; a radius the search resolves (from 0.05 on) is
// measured within half a search step, a smaller one either so or named as a small round; the
// leading edge's larger round the same.
TEST(EdgeFaceTest, TangentRoundEdgesAtAnyWedgeNeverFlatOrSharp)
{
    std::mt19937 gen(11313);
    std::uniform_real_distribution<double> unit(-1, 1);
    int cases = 0, wrong = 0;
    double worst = 0;
    std::string worstCase;
    for (double chord : {6.0, 60.0, 600.0})
        for (double wedge : {0.0, 6.0, 14.0, 30.0})
            for (double r : {0.02, 0.03, 0.04, 0.05, 0.07, 0.1, 0.3, 1.0})
                for (int onArc : {5, 8, 12, 24, 60})
                    for (int perSide : {30, 300}) {
                        const double c = chord - 2 * r;
                        // The leading round as large as the trailing one at least, an eighth of the chord at most.
                        const double R = std::max(r, std::min(r + c * std::sin(wedge / 2 * M_PI / 180), chord / 8));
                        const double want = r;
                        const PlanePoints exact = tangentSection(r, R, c, onArc, perSide);
                        for (int k = 0; k < 48; k += (chord == 6.0 ? 1 : 3)) {
                            const double turn = 7.5 * k + 0.37, cs = std::cos(turn * M_PI / 180),
                                         sn = std::sin(turn * M_PI / 180);
                            const double mirror = k % 2 == 1 ? -1 : 1;
                            const double noise = k % 3 == 0 ? 0 : k % 3 == 1 ? 1e-4 : 1e-3;
                            const auto place = [&](PlanePoint p) {
                                return PlanePoint{cs * p.a - sn * mirror * p.b + 12.5, sn * p.a + cs * mirror * p.b - 40};
                            };
                            PlanePoints list;
                            for (const PlanePoint& p : exact) {
                                PlanePoint q = place(p);
                                q.a += noise * unit(gen), q.b += noise * unit(gen);
                                list.push_back({std::round(q.a * 1e5) / 1e5, std::round(q.b * 1e5) / 1e5});
                            }
                            std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() * k / 48),
                                        list.end());
                            if (k % 4 >= 2)
                                std::reverse(list.begin(), list.end());
                            std::ostringstream name;
                            name << "chord " << chord << ", wedge " << wedge << ", r " << r << " of " << onArc
                                 << " points, sides of " << perSide << ", placing " << k << ", scatter " << noise;
                            SCOPED_TRACE(name.str());
                            const airfoil::EdgeRadius e = airfoil::SearchEdgeRadius(list, place({r, 0}), 120);
                            ++cases;
                            const bool resolved = r >= airfoil::kEdgeRadiusStep;
                            const bool right = !e.sharp && !e.flat && (e.measured || (!resolved && e.smallRound));
                            EXPECT_TRUE(right) << "sharp " << e.sharp << ", flat " << e.flat << ", small "
                                               << e.smallRound << ", measured " << e.measured;
                            if (!right) {
                                ++wrong;
                                continue;
                            }
                            if (e.measured) {
                                const double off = std::abs(e.radius - want);
                                EXPECT_LT(off, airfoil::kEdgeRadiusStep / 2) << "radius " << e.radius;
                                if (off > worst)
                                    worst = off, worstCase = name.str();
                            }
                            if (R <= 2 && k % 6 == 0) {
                                const airfoil::EdgeRadius le = airfoil::SearchEdgeRadius(list, place({-c - R, 0}), 120);
                                EXPECT_FALSE(le.sharp || le.flat) << "leading edge R " << R;
                                EXPECT_TRUE(le.measured || (R < airfoil::kEdgeRadiusStep && le.smallRound))
                                    << "leading edge R " << R;
                                if (le.measured) {
                                    EXPECT_NEAR(le.radius, R, std::max(airfoil::kEdgeRadiusStep / 2, 0.02 * R))
                                        << "leading edge";
                                }
                            }
                        }
                    }
    std::printf("%d tangent round edges, %d read wrong; worst radius %.3g (%s)\n", cases, wrong, worst,
                worstCase.c_str());
}
