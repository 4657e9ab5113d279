// The plane geometry of the airfoil parameters against closed forms: the inclination fold, the
// three chords, the thickness cut at a distance from an edge and the bounded edge-radius search.
#include "NacaSection.h"

#include "airfoil/AirfoilGeometry.h"
#include "core/BladeRadius.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using airfoil::PlanePoint;
using airfoil::PlanePoints;

PlanePoints geometryNaca(int digits, double chord, double degrees, int perSide = 400)
{
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    PlanePoints out;
    for (const curve::Point2D& p : NacaSection::fromDigits(digits, chord).points(perSide))
        out.push_back({c * p.x - s * p.y, s * p.x + c * p.y});
    return out;
}

// Two circular edges, radius R about (0, 0) and r about (L, 0), joined by their outer tangents,
// counter-clockwise from the middle of the upper tangent (so no edge sits at the seam). The
// tangent points lie at the angle theta = acos((R - r) / L) on both circles.
PlanePoints geometryTwoEdges(double R, double r, double L, int perArc = 720, int perLine = 400)
{
    const double theta = std::acos((R - r) / L);
    auto at = [](double cx, double rad, double ang) { return PlanePoint{cx + rad * std::cos(ang), rad * std::sin(ang)}; };
    PlanePoints out;
    auto line = [&](PlanePoint p, PlanePoint q, int n) {
        for (int k = 0; k < n; ++k)
            out.push_back({p.a + (q.a - p.a) * k / n, p.b + (q.b - p.b) * k / n});
    };
    const PlanePoint bigUp = at(0, R, theta), smallUp = at(L, r, theta);
    const PlanePoint mid{(bigUp.a + smallUp.a) / 2, (bigUp.b + smallUp.b) / 2};
    line(mid, bigUp, perLine / 2);
    for (int k = 0; k < perArc; ++k)   // the big edge, over the left
        out.push_back(at(0, R, theta + (2 * M_PI - 2 * theta) * k / perArc));
    line(at(0, R, -theta), at(L, r, -theta), perLine);
    for (int k = 0; k < perArc; ++k)   // the small edge, over the right
        out.push_back(at(L, r, -theta + 2 * theta * k / perArc));
    line(smallUp, mid, perLine / 2);
    return out;
}

TEST(AirfoilGeometryTest, FoldGivesTheInclinationOfTheLine)
{
    struct {
        double deg, folded;
    } const cases[] = {{0, 0}, {45, 45}, {90, 90}, {135, -45}, {180, 0}, {225, 45}, {270, -90}, {315, -45}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(airfoil::FoldInclination(c.deg), c.folded) << c.deg;
    // Contact lines given by their direction.
    EXPECT_NEAR(airfoil::Inclination(-1, -1), 45, 1e-9);
    EXPECT_NEAR(airfoil::Inclination(0, -1), -90, 1e-9);
    EXPECT_NEAR(airfoil::Inclination(4, 1), 14.0362435, 1e-6);
    EXPECT_NEAR(airfoil::Inclination(4, -1), -14.0362435, 1e-6);
}

TEST(AirfoilGeometryTest, ChordsAgainstClosedForms)
{
    // Feet of (1, 5) and (9, -3) on the line through (0, 1) along (3, 4): t = (p - on).d / |d|^2.
    const double t1 = (1 * 3 + 4 * 4) / 25.0, t2 = (9 * 3 - 4 * 4) / 25.0;
    EXPECT_NEAR(airfoil::ChordBitangent({1, 5}, {9, -3}, {0, 1}, {3, 4}), std::abs(t1 - t2) * 5, 1e-12);
    EXPECT_NEAR(airfoil::ChordDirect({3, 4}, {0, 0}), 5, 1e-12);
    // A NACA 0012 of chord 100 turned 30 degrees spans exactly its chord along 30 degrees (nose
    // at x = 0, the trailing edge at x = 100), and its thickness across.
    const PlanePoints naca = geometryNaca(12, 100, 30);
    EXPECT_NEAR(airfoil::ChordExtent(naca, 30), 100, 1e-9);
    EXPECT_NEAR(airfoil::ChordExtent(naca, 120), 2 * NacaSection::fromDigits(12, 100).halfThickness(30), 0.05);
}

TEST(AirfoilGeometryTest, CutThicknessAtADistanceFromEachEnd)
{
    const NacaSection s = NacaSection::fromDigits(12, 100);
    const PlanePoints naca = geometryNaca(12, 100, 0);
    PlanePoints chordLine;   // trailing edge first
    for (int k = 0; k <= 100; ++k)
        chordLine.push_back({100.0 - k, 0});
    struct {
        const char* what;
        bool atLastEnd;
        double At, thickness;
    } const cases[] = {
        {"trailing edge", false, 5, 2 * s.halfThickness(95)},
        {"leading edge", true, 5, 2 * s.halfThickness(5)},
        {"leading edge, between mean-line points", true, 12.5, 2 * s.halfThickness(12.5)},
    };
    for (const auto& c : cases) {
        const airfoil::EdgeCut cut = airfoil::CutThickness(naca, chordLine, c.atLastEnd, c.At);
        ASSERT_TRUE(cut.measured) << c.what;
        EXPECT_NEAR(cut.thickness, c.thickness, 2e-3) << c.what;
        EXPECT_NEAR(std::abs(cut.q.a - cut.end.a), c.At, 1e-9) << c.what;
    }
    EXPECT_NEAR(airfoil::CutThickness(naca, chordLine, false, 5).thickness, 1.613, 0.001);
    EXPECT_NEAR(airfoil::CutThickness(naca, chordLine, true, 5).thickness, 7.109, 0.001);
    // Not measured, never a stale value: no distance, a mean line too short, a line that meets
    // the section on one side only (an open half outline).
    EXPECT_FALSE(airfoil::CutThickness(naca, chordLine, false, 0).measured);
    EXPECT_FALSE(airfoil::CutThickness(naca, chordLine, false, 150).measured);
    PlanePoints upperHalf(naca.begin(), naca.begin() + 380);
    upperHalf.push_back({0, 10});   // closing over the top: no crossing below the chord
    EXPECT_FALSE(airfoil::CutThickness(upperHalf, chordLine, true, 50).measured);
}

TEST(AirfoilGeometryTest, EdgeRadiusSearchFindsBothEdgeCircles)
{
    const PlanePoints section = geometryTwoEdges(4, 1, 20);
    const airfoil::EdgeRadius big = airfoil::SearchEdgeRadius(section, {-4, 0}, 120);
    ASSERT_TRUE(big.measured);
    EXPECT_NEAR(big.radius, 4, 1e-6);
    EXPECT_NEAR(big.xc, 0, 1e-6);
    EXPECT_GE(big.arcAngle, 120);
    const airfoil::EdgeRadius small = airfoil::SearchEdgeRadius(section, {21, 0}, 120);
    ASSERT_TRUE(small.measured);
    EXPECT_NEAR(small.radius, 1, 1e-6);
    EXPECT_NEAR(small.xc, 20, 1e-6);
    // An arc angle of 0 takes the first circle found; 400 degrees is out of reach.
    const airfoil::EdgeRadius first = airfoil::SearchEdgeRadius(section, {21, 0}, 0);
    ASSERT_TRUE(first.measured);
    EXPECT_LT(first.searchRadius, small.searchRadius);
    EXPECT_FALSE(airfoil::SearchEdgeRadius(section, {21, 0}, 400).measured);
    // Fewer than three points never give a circle, however far the search goes.
    EXPECT_FALSE(airfoil::SearchEdgeRadius({{0, 0}, {1, 0}}, {0, 0}, 120).measured);
    // Points on one line admit no circle: the bounded search ends unmeasured.
    EXPECT_FALSE(airfoil::SearchEdgeRadius({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 0}, 120).measured);
}

// A section turned by `degrees` about the origin, then moved by (da, db).
PlanePoints geometryPlaced(const PlanePoints& section, double degrees, double da, double db)
{
    const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
    PlanePoints out;
    for (const PlanePoint& p : section)
        out.push_back({c * p.a - s * p.b + da, s * p.a + c * p.b + db});
    return out;
}

// The four placings of a section that every edge radius must survive unchanged.
struct GeometryPlacing {
    double degrees, da, db;
};
constexpr GeometryPlacing kGeometryPlacings[] = {{0, 0, 0}, {7, 12.5, -3.25}, {90, -40, 61}, {213, 1e3, 250}};

TEST(AirfoilGeometryTest, EdgeRadiusIsTheSameHoweverTheSectionIsPlaced)
{
    // Edges that are circular arcs give their own radius and centre in every placing.
    const PlanePoints twoEdges = geometryTwoEdges(4, 1, 20);
    for (const GeometryPlacing& at : kGeometryPlacings) {
        const PlanePoints placed = geometryPlaced(twoEdges, at.degrees, at.da, at.db);
        struct {
            PlanePoint edge, centre;
            double radius;
        } const edges[] = {{{-4, 0}, {0, 0}, 4}, {{21, 0}, {20, 0}, 1}};
        for (const auto& e : edges) {
            const PlanePoint edge = geometryPlaced({e.edge}, at.degrees, at.da, at.db).front();
            const PlanePoint centre = geometryPlaced({e.centre}, at.degrees, at.da, at.db).front();
            const airfoil::EdgeRadius found = airfoil::SearchEdgeRadius(placed, edge, 120);
            ASSERT_TRUE(found.measured) << at.degrees << " radius " << e.radius;
            EXPECT_NEAR(found.radius, e.radius, 1e-6) << at.degrees;
            EXPECT_NEAR(found.xc, centre.a, 1e-6) << at.degrees;
            EXPECT_NEAR(found.yc, centre.b, 1e-6) << at.degrees;
        }
    }

    // A 2,001-point NACA 4412 of chord 80 (the section that gave no radius unmoved and 6.918
    // turned by 7 degrees): both edges alike in every placing, within 1e-4. The edge points are
    // the nose and the upper trailing-edge point, placed with the section.
    const PlanePoints naca = geometryNaca(4412, 80, 0, 1000);
    for (const PlanePoint edge0 : {naca[1000], naca.front()}) {
        double first = -1;
        for (const GeometryPlacing& at : kGeometryPlacings) {
            const PlanePoints placed = geometryPlaced(naca, at.degrees, at.da, at.db);
            const PlanePoint edge = geometryPlaced({edge0}, at.degrees, at.da, at.db).front();
            const airfoil::EdgeRadius found = airfoil::SearchEdgeRadius(placed, edge, 120);
            ASSERT_TRUE(found.measured) << at.degrees;
            if (first < 0)
                first = found.radius;
            EXPECT_NEAR(found.radius, first, 1e-4) << at.degrees << " edge " << edge0.a;
            EXPECT_GE(found.arcAngle, 120) << at.degrees;
            // A second method: no centre on a fine ring about the one found spreads the fitted
            // points less (the points within the last search radius).
            std::vector<std::pair<double, double>> inside;
            for (const PlanePoint& p : placed)
                if (std::hypot(p.a - edge.a, p.b - edge.b) <= found.searchRadius)
                    inside.emplace_back(p.a, p.b);
            double R = 0;
            const double best = mainwindow::BladeCircleSpread(inside, found.xc, found.yc, R);
            EXPECT_NEAR(R, found.radius, 1e-9);
            for (double step : {1e-2, 1e-4})
                for (int k = 0; k < 16; ++k) {
                    const double a = k * M_PI / 8;
                    double r = 0;
                    EXPECT_GE(mainwindow::BladeCircleSpread(inside, found.xc + step * std::cos(a),
                                                            found.yc + step * std::sin(a), r),
                              best * (1 - 1e-9))
                        << at.degrees << " step " << step << " direction " << k;
                }
        }
    }
}

// The arc a neighbourhood spans is swept along the section, so where the point list starts
// and which way it runs do not change the radius: the nose of a NACA 4412 with the list as
// drawn, started at the nose itself, and both run the other way.
TEST(AirfoilGeometryTest, EdgeRadiusIsTheSameWhereverTheListStartsAndWhicheverWayItRuns)
{
    const PlanePoints drawn = geometryNaca(4412, 80, 0, 400);
    const PlanePoint nose = drawn[400];
    PlanePoints atNose(drawn.begin() + 400, drawn.end() - 1);   // the trailing-edge points once
    atNose.insert(atNose.end(), drawn.begin(), drawn.begin() + 400);
    const PlanePoints lists[] = {drawn, atNose, PlanePoints(drawn.rbegin(), drawn.rend()),
                                 PlanePoints(atNose.rbegin(), atNose.rend())};
    const airfoil::EdgeRadius first = airfoil::SearchEdgeRadius(drawn, nose, 120);
    ASSERT_TRUE(first.measured);
    // A circle over 120 degrees of the nose: no smaller than the nose's own radius 1.1019 t^2 c.
    const double noseRadius = 1.1019 * 0.12 * 0.12 * 80;
    EXPECT_GT(first.radius, noseRadius);
    EXPECT_LT(first.radius, 1.3 * noseRadius);
    for (size_t k = 1; k < std::size(lists); ++k) {
        const airfoil::EdgeRadius found = airfoil::SearchEdgeRadius(lists[k], nose, 120);
        ASSERT_TRUE(found.measured) << k;
        EXPECT_NEAR(found.radius, first.radius, 1e-9) << k;
        EXPECT_NEAR(found.arcAngle, first.arcAngle, 1e-9) << k;
        EXPECT_NEAR(found.searchRadius, first.searchRadius, 1e-12) << k;
    }
}

PlanePoints geometryPoints(const curve::PointList& pts)
{
    PlanePoints out;
    for (const curve::Point2D& p : pts)
        out.push_back({p.x, p.y});
    return out;
}

// An edge where the two sides meet at a point, or that ends in a flat face (three points in a
// row or more on one line), has no radius, in every placing, wherever the list starts and
// whichever way it runs; a round edge, an edge cut by one straight step, and a corner where a
// densely measured side begins are neither.
TEST(AirfoilGeometryTest, SharpEdgesAndFlatFacesAreToldApartFromRoundAndCutOnes)
{
    const auto closed = [](int digits, int perSide) { return geometryPoints(NacaSection::fromDigits(digits, 80).closedPoints(perSide)); };
    // A NACA 2412 of chord 80 whose trailing edge is cut 0.5 thick, closed by a face.
    const NacaSection blunt = NacaSection::fromDigits(2412, 80).withEdgeThickness(0.5);
    const auto faced = [&](int segments, bool round) { return geometryPoints(blunt.facedPoints(400, segments, round)); };
    const PlanePoints open = geometryNaca(4412, 80, 0, 400), twoEdges = geometryTwoEdges(4, 1, 20);
    const PlanePoint up = open.front(), lo = open.back();
    // On the face: its middle, and a third of the way from its lower corner.
    const auto onFace = [&](const PlanePoints& s, double share) {
        const PlanePoint a = s[800], b = s[0];
        return PlanePoint{a.a + share * (b.a - a.a), a.b + share * (b.b - a.b)};
    };
    // A pointed edge between two straight flanks, with a flat face of two segments at its
    // other end: the flanks are straight rows, but the edge is where they meet.
    const PlanePoints wedge{{0, 0}, {10, 1}, {20, 2}, {30, 3}, {30, 2.9}, {30, 2.8}, {20, 1.8}, {10, 0.8}};
    enum Kind { Round, Sharp, Flat };
    struct {
        const char* what;
        PlanePoints section;
        PlanePoint edge;
        Kind kind;
    } const cases[] = {
        {"NACA 4412 closed, 1,598 points, at its tip", closed(4412, 799), {80, 0}, Sharp},
        {"NACA 4412 closed, 300 points, at its tip", closed(4412, 150), {80, 0}, Sharp},
        {"NACA 6409 closed, at its tip", closed(6409, 999), {80, 0}, Sharp},
        {"NACA 0012 closed, 398 points, a little off its tip", closed(12, 199), {79.99, 0.0005}, Sharp},
        {"straight flanks, at their point", wedge, {0, 0}, Sharp},
        {"straight flanks, at the middle of their flat face", wedge, {30, 2.85}, Flat},
        {"NACA 4412 closed, at its nose", closed(4412, 799), {0, 0}, Round},
        {"NACA 4412 open, at its upper trailing-edge point", open, up, Round},
        {"NACA 4412 open, the middle of its one-step edge", open, {(up.a + lo.a) / 2, (up.b + lo.b) / 2}, Round},
        {"circular edge of radius 1", twoEdges, {21, 0}, Round},
        {"circular edge of radius 4", twoEdges, {-4, 0}, Round},
        {"flat face of 2 segments, the middle", faced(2, false), onFace(faced(2, false), 0.5), Flat},
        {"flat face of 2 segments, a third up", faced(2, false), onFace(faced(2, false), 1.0 / 3), Flat},
        {"flat face of 3 segments, the middle", faced(3, false), onFace(faced(3, false), 0.5), Flat},
        {"flat face of 4 segments, a third up", faced(4, false), onFace(faced(4, false), 1.0 / 3), Flat},
        {"flat face of 5 segments, the middle", faced(5, false), onFace(faced(5, false), 0.5), Flat},
        {"flat face of 6 segments, at its middle point", faced(6, false), onFace(faced(6, false), 0.5), Flat},
        {"flat face of 4 segments, at its upper corner", faced(4, false), faced(4, false)[0], Round},
        {"half circle of 12 segments across the face", faced(12, true), faced(12, true)[806], Round},
    };
    for (const auto& c : cases) {
        const size_t n = c.section.size();
        for (size_t g = 0; g < std::size(kGeometryPlacings); ++g) {
            const GeometryPlacing& at = kGeometryPlacings[g];
            // Started elsewhere (a share of the list on), and run the other way, placing by placing.
            PlanePoints listed = geometryPlaced(c.section, at.degrees, at.da, at.db);
            std::rotate(listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(g * n / 5), listed.end());
            if (g % 2 == 1)
                std::reverse(listed.begin(), listed.end());
            const PlanePoint edge = geometryPlaced({c.edge}, at.degrees, at.da, at.db).front();
            EXPECT_EQ(airfoil::SharpEdge(listed, edge), c.kind == Sharp) << c.what << " at " << at.degrees;
            const airfoil::EdgeRadius found = airfoil::SearchEdgeRadius(listed, edge, 120);
            EXPECT_EQ(found.sharp, c.kind == Sharp) << c.what << " at " << at.degrees;
            EXPECT_EQ(found.flat, c.kind == Flat) << c.what << " at " << at.degrees;
            if (c.kind != Round) {
                EXPECT_FALSE(found.measured) << c.what << " at " << at.degrees;
            }
        }
    }
}

// Which way a side runs round the section, from the trailing to the leading edge, against the
// closed form: the upper side of a NACA section listed from its trailing edge runs
// counter-clockwise, whatever the camber's sign, in every placing, either way listed.
TEST(AirfoilGeometryTest, SideRunsCounterClockwiseFromTheTrailingEdgeOverTheUpperSide)
{
    for (double camber : {-0.02, -0.001, 0.0, 0.001, 0.06}) {
        NacaSection s = NacaSection::fromDigits(12, 80);
        s.m = camber, s.p = 0.4;
        const PlanePoints all = geometryPoints(s.points(200));
        // The sides without their last 5 % at either edge, as the engine splits them.
        const PlanePoints upper(all.begin() + 10, all.begin() + 190), lower(all.begin() + 211, all.end() - 10);
        for (const GeometryPlacing& at : kGeometryPlacings) {
            const PlanePoints u = geometryPlaced(upper, at.degrees, at.da, at.db);
            const PlanePoints l = geometryPlaced(lower, at.degrees, at.da, at.db);
            const PlanePoint te = geometryPlaced({{80, 0}}, at.degrees, at.da, at.db).front();
            const PlanePoint le = geometryPlaced({{0, 0}}, at.degrees, at.da, at.db).front();
            const PlanePoints uBack(u.rbegin(), u.rend()), lBack(l.rbegin(), l.rend());
            for (const auto& [side, other] : {std::pair{&u, &l}, {&uBack, &l}, {&u, &lBack}}) {
                EXPECT_TRUE(airfoil::SideRunsCounterClockwise(*side, *other, te, le)) << camber << " at " << at.degrees;
                EXPECT_FALSE(airfoil::SideRunsCounterClockwise(*other, *side, te, le)) << camber << " at " << at.degrees;
            }
        }
    }
    EXPECT_FALSE(airfoil::SideRunsCounterClockwise({}, {{0, 0}}, {1, 0}, {0, 0})) << "a side without points";
}

TEST(AirfoilGeometryTest, NearestPoint)
{
    EXPECT_EQ(airfoil::NearestPointIndex({{0, 0}, {5, 5}, {1, 1}}, {1.2, 0.9}), 2);
    EXPECT_EQ(airfoil::NearestPointIndex({}, {0, 0}), -1);
}

} // namespace
