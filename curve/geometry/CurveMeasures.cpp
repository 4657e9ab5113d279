#include "curve/geometry/CurveMeasures.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"

#include <limits>
#include <vector>

namespace curve {

namespace {

// What the normal of one point noted for the log: the tangent's dx was 0, the chord fitted
// both perpendiculars alike.
enum CosVectNote : unsigned char { kCosVectFlatDx = 1, kCosVectTie = 2 };

// The normal at point i: the perpendicular of the tangent at the point that lies on the left
// of the chord through the samples 0.1 before and after it. False when the tangent cannot be
// evaluated; `notes` learns what the log must say.
bool cosVectAt(const Spline& curve, int i, int n, Point2D& p, SplineCursor& cursor, unsigned& notes)
{
    const double c90 = std::cos(kHalfPi), s90 = std::sin(kHalfPi);
    Vec2 d;
    if (!curve.evalTangent(i, d, cursor))
        return false;
    if (d.x == 0)
        notes |= kCosVectFlatDx;
    const double slope = d.y / d.x; // a vertical tangent gives an infinite slope, whose arctangent is +-pi/2
    double theta = std::atan(slope);
    if (std::fabs(theta) < 1e-6)
        theta = 0;
    double s1 = i - 0.1, s2 = i + 0.1;
    if (i == 0) {
        s1 = 0;
        s2 = 0.1;
    } else if (i == n - 1) {
        s2 = i;
    }
    // The chord between the two samples tells which of the two perpendiculars is left.
    Vec2 p1, p2;
    if (!curve.evalPoint(s1, p1, cursor))
        logError("Error in evalByIndex for %f", s1);
    if (!curve.evalPoint(s2, p2, cursor))
        logError("Error in evalByIndex for %f", s2);
    const double dx = p2.x - p1.x, dy = p2.y - p1.y;
    const Vec2 left {dx * c90 - dy * s90, dx * s90 + dy * c90};
    const Vec2 a {std::cos(theta + kHalfPi), std::sin(theta + kHalfPi)};
    const Vec2 b {std::cos(theta - kHalfPi), std::sin(theta - kHalfPi)};
    const double toA = pointDistance(left, a), toB = pointDistance(left, b);
    p.u = a.x;
    p.v = a.y;
    if (toA == toB) {
        notes |= kCosVectTie;
    } else if (toB < toA) {
        p.u = b.x;
        p.v = b.y;
    }
    return true;
}

} // namespace

bool calcCosVect(PointList* points, bool closed)
{
    if (!points) {
        logError("Error, invalid input parameter - NULL vector points.");
        return false;
    }
    ParamCurve curve;
    if (!curve.init(*points, closed))
        return false;
    const int n = static_cast<int>(points->size());
    // Each point's normal is its own: pieces of points side by side, each listing the points
    // with something to log, which is logged afterwards in point order.
    constexpr size_t kPointsPerPiece = 8192;
    std::vector<std::vector<unsigned>> noted(pieceCount(points->size(), kPointsPerPiece));
    std::vector<int> failedAt(noted.size(), -1);
    forEachPiece(points->size(), kPointsPerPiece, [&](size_t chunk, size_t begin, size_t end) {
        SplineCursor cursor;
        for (size_t i = begin; i < end; ++i) {
            unsigned notes = 0;
            if (!cosVectAt(curve, static_cast<int>(i), n, (*points)[i], cursor, notes)) {
                failedAt[chunk] = static_cast<int>(i);
                return;
            }
            if (notes)
                noted[chunk].push_back(notes);
        }
    });
    // A vertical tangent and a tie of the two perpendiculars are no failures (the normal is
    // taken all the same): they go to the log as DEBUG lines, an ERROR line meaning a failure.
    for (size_t chunk = 0; chunk < noted.size(); ++chunk) {
        for (const unsigned notes : noted[chunk]) {
            if (notes & kCosVectFlatDx)
                logDebug("dx is 0 in Spline::derivIndex");
            if (notes & kCosVectTie)
                logDebug("Invalid state in calcCosVect");
        }
        if (failedAt[chunk] >= 0) {
            logDebug("derivIndex failed");
            return false;
        }
    }
    return true;
}

double curveLength(Spline& curve)
{
    const int n = curve.pointCount();
    const int last = curve.isClosed() ? n : n - 1;
    double length = 0;
    for (int i = 1; i <= last; ++i) {
        Vec2 p0, pm, p1;
        curve.evalPoint(i - 1, p0);
        curve.evalPoint(i - 0.5, pm);
        curve.evalPoint(i, p1);
        double cx, cy, r;
        if (circleFrom3Points(p0, pm, p1, cx, cy, r))
            length += angleAtVertex(Vec2 {cx, cy}, p0, p1) * r;
        else
            length += pointDistance(p0, p1);
    }
    return length;
}

bool calcCurveDeviations(PointList& points, Spline& curve, std::vector<int>* notFound, std::vector<double>* feet)
{
    if (feet)
        feet->assign(points.size(), std::numeric_limits<double>::quiet_NaN());
    for (size_t i = 0; i < points.size(); ++i) {
        Point2D& p = points[i];
        double s = 0;
        const bool found = curve.nearestParameter(p.x, p.y, p.u, p.v, p.a, &s);
        if (found && feet)
            (*feet)[i] = s;
        if (found) {
            Vec2 c;
            curve.evalPoint(s, c);
            const double e = pointDistance(c, p);
            Vec2 w {0, 0};
            if (e > 1e-20)
                w = {(c.x - p.x) / e, (c.y - p.y) / e};
            const Vec2 n {p.u, p.v};
            if (pointDistance(Vec2 {-w.x, -w.y}, n) > pointDistance(w, n)) {
                p.u = w.x;
                p.v = w.y;
            } else {
                p.u = -w.x;
                p.v = -w.y;
            }
        } else if (notFound) {
            p.a = 0;
            logDebug("point.x %f, point.y %f, point.u %f, point.v %f, point.a %f", p.x, p.y, p.u, p.v, 0.0);
            notFound->push_back(static_cast<int>(i));
        }
    }
    return true;
}

} // namespace curve
