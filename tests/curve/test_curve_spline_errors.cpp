// How far the spline through a curve's points strays from the curve: the bound on each interval
// is compared with the spline's distance from the exact curve (FitReference.h) all along it, for
// smooth curves of few and many points (circles of 3 to 720 points, ellipses, lobed curves with
// five points a lobe and more, NACA sections), curves of lines and arcs with corner radii from
// far below to far above the spacing, sharp corners, open ends, and points rounded to 5 decimals.
// It may not fall short of it anywhere along an interval where the curve is smooth at the
// points' spacing or turns at a point (a polygon's corner), nor lie far above it overall. Where
// a line meets an arc the bound may fall short up to twice, and where a corner is rounded with a
// radius below the spacing (the points do not show it) up to four and a half times: the rows say
// so, and the worst of each is printed.
#include "FitReference.h"
#include "CurveTest.h"
#include "NacaSection.h"

#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/SplineErrors.h"

#include <algorithm>
#include <sstream>

using fitref::ExactCurve;


namespace {

struct Family {
    const char* name;
    ExactCurve curve;
    std::vector<int> counts;
    std::function<std::vector<double>(int)> spacing; // the parameters of n points; even when empty
    double allowance = 1.05;                           // how far the bound may fall short anywhere
};

// Where a line meets an arc, and where a corner is rounded below the points' spacing.
constexpr double kCurvatureJump = 2.1;
constexpr double kUnresolvedCorner = 4.5;

ExactCurve nacaCurve(int digits, double chord)
{
    const NacaSection s = NacaSection::fromDigits(digits, chord).closedEdge();
    // t from 0 to 2 pi: the upper side from the trailing edge to the nose, then the lower side.
    return fitref::exactCurve([s](double t) {
        const curve::Point2D p = s.outline(t / fitref::kPi);
        return fitref::P2 {p.x, p.y};
    });
}

// n points crowding towards the edges of a section, as sections are listed.
std::vector<double> cosineSpread(int n)
{
    std::vector<double> ts;
    for (int i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / n; // 0 to 1 round the section
        ts.push_back(u < 0.5 ? fitref::kPi * (1 - std::cos(2 * fitref::kPi * u)) / 2 : fitref::kPi + fitref::kPi * (1 - std::cos(2 * fitref::kPi * (u - 0.5))) / 2);
    }
    return ts;
}

} // namespace

namespace {

// Exact shapes, the point counts each is listed by, and how far a bound may fall short there.
std::vector<Family> families()
{
    const auto openArc = fitref::exactCurve([](double t) { return fitref::P2 {10 * std::cos(t), 10 * std::sin(t)}; }, false, 0, 2.5);
    return {
        {"circle R25", fitref::circleCurve(25), {4, 5, 8, 12, 17, 24, 36, 100, 720}, {}},
        {"ellipse 40 x 20", fitref::ellipseCurve(40, 20), {12, 24, 60, 200}, {}},
        {"three lobes", fitref::lobedCurve(20, 2, 3), {40, 150, 720}, {}},
        {"five lobes r = 23.65 + 0.419 cos 5t", fitref::lobedCurve(23.65, 0.419, 5), {24, 30, 48, 96}, {}},
        {"rounded hexagon (lines and arcs) R3", fitref::roundedPolygonCurve(6, 20, 3), {60, 200, 1000}, {}, kCurvatureJump},
        {"rounded hexagon R3, the corners between few points", fitref::roundedPolygonCurve(6, 20, 3), {24}, {}, kUnresolvedCorner},
        {"triangle with corners R0.5", fitref::roundedPolygonCurve(3, 15, 0.5), {400}, {}, kCurvatureJump},
        {"triangle with corners R0.5 between the points", fitref::roundedPolygonCurve(3, 15, 0.5), {12, 100}, {}, kUnresolvedCorner},
        {"square with corners R2", fitref::roundedPolygonCurve(4, 10, 2), {40, 120}, {}, kCurvatureJump},
        {"square with corners R2 between the points", fitref::roundedPolygonCurve(4, 10, 2), {16}, {}, kUnresolvedCorner},
        {"square with corners R0.05 between the points", fitref::roundedPolygonCurve(4, 10, 0.05), {16, 40, 120, 1000}, {}, kUnresolvedCorner},
        {"sharp square", fitref::roundedPolygonCurve(4, 10, 1e-9), {12, 40, 100}, {}},
        {"sharp triangle", fitref::roundedPolygonCurve(3, 10, 1e-9), {9, 18, 75, 90}, {}},
        {"sharp octagon", fitref::roundedPolygonCurve(8, 10, 1e-9), {24, 80, 240}, {}},
        {"NACA 0012 chord 40", nacaCurve(12, 40), {12, 24, 72, 150}, cosineSpread},
        {"NACA 4415 chord 60", nacaCurve(4415, 60), {24, 72, 150}, cosineSpread},
        {"open wavy profile", fitref::openProfileCurve(60), {8, 30, 200}, {}},
        {"open arc", openArc, {5, 12, 101}, {}},
    };
}

// The shape's points, rounded to the 5 decimals of the exchange files or not.
curve::PointList pointsOf(const Family& f, int n, bool rounded)
{
    curve::PointList points;
    for (double t : f.spacing ? f.spacing(n) : fitref::spread(n, f.curve.t0, f.curve.t1, f.curve.closed)) {
        const fitref::P2 p = f.curve.at(t);
        curve::Point2D q;
        q.x = rounded ? std::round(p.x * 1e5) / 1e5 : p.x;
        q.y = rounded ? std::round(p.y * 1e5) / 1e5 : p.y;
        points.push_back(q);
    }
    return points;
}

} // namespace

TEST(SplineErrors, NeverShortOfTheSplinesDistanceFromTheCurveNorFarAboveIt)
{
    const std::vector<Family> shapes = families();
    double worstShort = 0, worstOver = 0;
    std::string whereShort, whereOver;
    for (const Family& f : shapes) {
        for (int n : f.counts) {
            for (bool rounded : {false, true}) {
                std::ostringstream name;
                name << f.name << " by " << n << " points" << (rounded ? ", rounded to 5 decimals" : "");
                SCOPED_TRACE(name.str());
                const bool closed = f.curve.closed;
                const curve::PointList points = pointsOf(f, n, rounded);
                const curve::SplineErrorBounds estimate = curve::splineErrors(points, closed);
                const int intervals = closed ? n : n - 1;
                ASSERT_EQ(estimate.error.size(), static_cast<size_t>(intervals));
                curve::ParamCurve spline;
                ASSERT_TRUE(spline.init(points, closed));
                // 5 decimals move a point by up to 7e-6 of their own.
                const double floor = rounded ? 7e-6 : 1e-9;
                double shortBy = 0, largest = 0, sumActual = 0, sumEstimate = 0;
                for (int k = 0; k < intervals; ++k) {
                    double actual = 0;
                    for (int j = 1; j < 16; ++j) {
                        curve::Vec2 p;
                        ASSERT_TRUE(spline.evalPoint(k + j / 16.0, p));
                        const double d = f.curve.distance({p.x, p.y});
                        actual = std::max(actual, d);
                        // Falling to 0 at the points, the bound still holds along the interval.
                        shortBy = std::max(shortBy, d / (curve::splineErrorAt(estimate, k + j / 16.0, closed) + floor));
                    }
                    largest = std::max(largest, actual);
                    sumActual += actual * actual;
                    sumEstimate += std::pow(estimate.error[static_cast<size_t>(k)] + floor, 2);
                }
                const double over = std::sqrt(sumEstimate / std::max(sumActual, 1e-300));
                EXPECT_LE(shortBy, f.allowance) << "largest distance " << largest;
                if (largest > 1e-3) {
                    EXPECT_LE(over, 20.0) << "largest distance " << largest;
                }
                if (f.allowance < kCurvatureJump && shortBy > worstShort) {
                    worstShort = shortBy;
                    whereShort = name.str();
                }
                if (largest > 1e-3 && over > worstOver) {
                    worstOver = over;
                    whereOver = name.str();
                }
                std::printf("%-70s strays %.3g; at most %.2f of the bound, the bound %.2f times it overall\n", name.str().c_str(),
                            largest, shortBy, over);
            }
        }
    }
    std::printf("where smooth or turning at a point, closest to the bound %.2f (%s); farthest above %.2f (%s)\n", worstShort,
                whereShort.c_str(), worstOver, whereOver.c_str());
}

TEST(SplineErrors, TheChordsBoundIsNeverShortOfTheirDistanceFromTheCurve)
{
    // The same shapes: each chord's distance from the exact curve along it against its bound.
    // On a sharp polygon whose corners lie on points the chords are the outline.
    for (const Family& f : families()) {
        for (int n : f.counts) {
            for (bool rounded : {false, true}) {
                SCOPED_TRACE(testing::Message() << f.name << " by " << n << " points" << (rounded ? ", rounded" : ""));
                const bool closed = f.curve.closed;
                const curve::PointList points = pointsOf(f, n, rounded);
                const std::vector<double> bound = curve::chordErrors(points, closed);
                const size_t intervals = closed ? points.size() : points.size() - 1;
                ASSERT_EQ(bound.size(), intervals);
                // Four points within 1e-5 of a line are taken for a flat (as rounded to 5
                // decimals), and their chords for the curve.
                const double floor = 1e-5;
                double shortBy = 0;
                for (size_t k = 0; k < intervals; ++k) {
                    const curve::Point2D &a = points[k], &b = points[(k + 1) % points.size()];
                    for (int j = 1; j < 16; ++j) {
                        const double d = f.curve.distance({a.x + (b.x - a.x) * j / 16, a.y + (b.y - a.y) * j / 16});
                        shortBy = std::max(shortBy, d / (bound[k] + floor));
                    }
                }
                EXPECT_LE(shortBy, f.allowance);
            }
        }
    }
    // A sharp square of 5 points a side from its corners: every chord lies on the outline.
    curve::PointList square;
    const double corners[4][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 5; ++i) {
            curve::Point2D p;
            p.x = corners[c][0] + (corners[(c + 1) % 4][0] - corners[c][0]) * i / 5;
            p.y = corners[c][1] + (corners[(c + 1) % 4][1] - corners[c][1]) * i / 5;
            square.push_back(p);
        }
    for (double e : curve::chordErrors(square, true))
        EXPECT_LT(e, 1e-9);
}
