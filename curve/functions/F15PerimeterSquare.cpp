#include "curve/functions/F15PerimeterSquare.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/PointListGeometry.h"
#include "curve/geometry/PolygonArea.h"

#include <cmath>

namespace curve {

namespace {

bool samePlace(const Point2D& p, const Point2D& q)
{
    return p.x == q.x && p.y == q.y;
}

// The signed circular segment between the piece of the curve from point a - 1 to point a and
// its chord: positive where the curve bulges out of a polygon that runs with `orientation`.
double segmentArea(ParamCurve& curve, int a, double orientation)
{
    Vec2 p0, pm, p1;
    curve.evalPoint(a - 1, p0);
    curve.evalPoint(a - 0.5, pm);
    curve.evalPoint(a, p1);
    double cx, cy, r;
    if (!circleFrom3Points(p0, pm, p1, cx, cy, r))
        return 0;
    const double theta = angleAtVertex(Vec2 {cx, cy}, p0, p1);
    const double area = std::fabs((theta - std::sin(theta)) * r * r / 2);
    // Seen along the chord, the inside of the polygon lies on the left of a counter-clockwise
    // run: a middle point there means the curve bends inwards.
    const double side = (p1.x - p0.x) * (pm.y - p0.y) - (p1.y - p0.y) * (pm.x - p0.x);
    return side * orientation > 0 ? -area : area;
}

} // namespace

bool F15PerimeterSquare::enclosedArea(const PointList& contour, double& area)
{
    area = 0;
    PointList ring = contour;
    // The area always closes the profile; a last point that repeats the first is that closure.
    while (ring.size() > 1 && samePlace(ring.back(), ring.front()))
        ring.pop_back();
    const double polygon = signedPolygonArea(ring);
    // Points on one line enclose nothing; points on it but for their rounding neither, in every
    // placing (turned, the rounding zigzags them into a contour that crosses itself).
    if (ring.size() < 3 || onOneLineToRounding(ring))
        return true;
    size_t e1 = 0, e2 = 0;
    if (polygonCrossesItself(ring, &e1, &e2)) {
        logError("The contour crosses itself (pieces from point %d and from point %d): it encloses no single area.",
                 static_cast<int>(e1), static_cast<int>(e2));
        return false;
    }
    ParamCurve closedCurve;
    if (!closedCurve.init(ring, true)) {
        logError("The points cannot carry a closed curve for the area.");
        return false;
    }
    const double orientation = polygon > 0 ? 1 : -1;
    double segments = 0;
    const int n = static_cast<int>(ring.size());
    for (int a = 1; a <= n; ++a)
        segments += segmentArea(closedCurve, a, orientation);
    area = std::fabs(polygon) + segments;
    return true;
}

bool F15PerimeterSquare::calculate()
{
    logDebug("In F15PerimeterSquare::calculate");
    logDebug("nam: %s, plane=%d, Closed=%d", par().result.c_str(), par().plane, par().closed ? 1 : 0);
    if (!inputTo2D())
        return false;
    deleteLocalDuplicates(points_);
    if (points_.size() < 3) {
        logError("A perimeter needs at least 3 distinct points, the profile has %d.", static_cast<int>(points_.size()));
        return false;
    }
    ParamCurve curve;
    if (!curve.init(points_, par().closed)) {
        logError("The points cannot carry a curve for the perimeter.");
        return false;
    }
    const double perimeter = curveLength(curve);
    double area = 0;
    if (!enclosedArea(points_, area))
        return false;
    logDebug("Perimeter=%.8f  Area=%.8f", perimeter, area);

    outputs().clear();
    Element e;
    e.nam = "PERIMETER_AREA";
    e.typ = "ACT";
    e.fld = "L,S";
    e.columns = 2;
    Row row;
    row.x = perimeter;
    row.y = area;
    e.addRow(row);
    outputs().push_back(std::move(e));
    return true;
}

} // namespace curve
