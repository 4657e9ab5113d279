// How far the spline through a curve's points strays from the curve: the estimate next to each
// point is compared with the spline's distance from the exact curve (FitReference.h) all along
// each interval, for smooth curves of few and many points, curves of lines and arcs, corners,
// open ends and points rounded to 5 decimals. It may not fall short of it (at a sharp corner,
// taken over the whole curve: there the spline's overshoot lies between the points), nor lie
// far above.
#include "FitReference.h"
#include "CurveTest.h"

#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/SplineErrors.h"

#include <algorithm>
#include <sstream>

using fitref::ExactCurve;
using fitref::kPi;

namespace {

struct Family {
    const char* name;
    ExactCurve curve;
    std::vector<int> counts;
    bool corners = false;
};

} // namespace

TEST(SplineErrors, NeverShortOfTheSplinesDistanceFromTheCurveNorFarAboveIt)
{
    const Family families[] = {
        {"circle R25", fitref::circleCurve(25), {8, 12, 17, 24, 36, 100, 720}},
        {"ellipse 40 x 20", fitref::ellipseCurve(40, 20), {24, 60, 200}},
        {"three lobes", fitref::lobedCurve(20, 2, 3), {40, 150, 720}},
        {"rounded hexagon (lines and arcs)", fitref::roundedPolygonCurve(6, 20, 3), {60, 200, 1000}},
        {"triangle with corners R0.5", fitref::roundedPolygonCurve(3, 15, 0.5), {100, 400}},
        {"sharp square", fitref::roundedPolygonCurve(4, 10, 1e-9), {40, 101}, true},
        {"open wavy profile", fitref::openProfileCurve(60), {30, 200}},
        {"open arc", fitref::exactCurve([](double t) { return fitref::P2 {10 * std::cos(t), 10 * std::sin(t)}; }, false, 0, 2.5), {12, 101}},
    };
    for (const Family& f : families) {
        for (int n : f.counts) {
            for (bool rounded : {false, true}) {
                std::ostringstream name;
                name << f.name << " by " << n << " points" << (rounded ? ", rounded to 5 decimals" : "");
                SCOPED_TRACE(name.str());
                const bool closed = f.curve.closed;
                curve::PointList points;
                for (double t : fitref::spread(n, f.curve.t0, f.curve.t1, closed)) {
                    const fitref::P2 p = f.curve.at(t);
                    curve::Point2D q;
                    q.x = rounded ? std::round(p.x * 1e5) / 1e5 : p.x;
                    q.y = rounded ? std::round(p.y * 1e5) / 1e5 : p.y;
                    points.push_back(q);
                }
                const std::vector<double> estimate = curve::splineErrors(points, closed);
                ASSERT_EQ(estimate.size(), points.size());
                curve::ParamCurve spline;
                ASSERT_TRUE(spline.init(points, closed));
                // The estimate beside each interval against the spline's largest distance from the
                // curve in it; 5 decimals add up to 7e-6 of their own.
                const int intervals = closed ? n : n - 1;
                double worst = 0, largest = 0, sumActual = 0, sumEstimate = 0;
                for (int k = 0; k < intervals; ++k) {
                    double actual = 0;
                    for (int j = 1; j < 8; ++j) {
                        curve::Vec2 p;
                        ASSERT_TRUE(spline.evalPoint(k + j / 8.0, p));
                        actual = std::max(actual, f.curve.distance({p.x, p.y}));
                    }
                    // 5 decimals move a point by up to 7e-6 of their own.
                    const double e = std::max(estimate[static_cast<size_t>(k)], estimate[static_cast<size_t>((k + 1) % n)])
                                     + (rounded ? 7e-6 : 1e-9);
                    worst = std::max(worst, actual / e);
                    largest = std::max(largest, actual);
                    sumActual += actual * actual;
                    sumEstimate += e * e;
                }
                const double overall = std::sqrt(sumEstimate / sumActual);
                if (!f.corners) {
                    EXPECT_LE(worst, 1.15) << "largest distance " << largest;
                }
                EXPECT_GE(overall, 1.0);
                EXPECT_LE(overall, 20.0);
                std::printf("%-65s strays %.3g; short by %.2f at worst, over by %.2f overall\n", name.str().c_str(), largest, worst, overall);
            }
        }
    }
}
