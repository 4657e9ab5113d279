#include "curve/functions/F14CurvesIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CrossingPoints.h"
#include "curve/geometry/CurvePolygonCrossings.h"
#include "curve/geometry/DuplicateRemoval.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PlaneMapping.h"

#include <algorithm>

namespace curve {

bool F14CurvesIntersection::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F14CurvesIntersection::calculate");
    logDebug("nam: %s, curve1closed=%c, curve2closed=%c, plane=%d", p.result.c_str(), p.closed1 ? 'Y' : 'N',
             p.closed2 ? 'Y' : 'N', p.plane);
    const Element* second = requireInput(1);
    PointList curve2;
    if (!second || !inputTo2D() || !curve::inputTo2D(curve2, second->rows, p.plane))
        return false;
    // Repeated neighbours go, and the last points of a closed curve that repeat its first.
    removeDuplicates(points_, nullptr, 0.0, p.closed1, DuplicateLog::LocalPoint);
    removeDuplicates(curve2, nullptr, 0.0, p.closed2, DuplicateLog::LocalPoint);
    // Curve 2 is taken as the polygon through its points, so two points are enough for it.
    ParamCurve c1;
    if (!buildCurve(c1, p.closed1))
        return false;
    PointList found;
    curvePolygonCrossings(c1, curve2, p.closed2, found);
    keepDistinctCrossings(found);
    sortUniquePoints(found);
    replaceOutputByPoints(found);
    return true;
}

bool F14CurvesIntersection::lessXY(const Point2D& p, const Point2D& q)
{
    return p.x < q.x || (p.x == q.x && p.y < q.y);
}

void F14CurvesIntersection::sortUniquePoints(PointList& points, double tolerance)
{
    std::sort(points.begin(), points.end(), &lessXY);
    PointList kept;
    kept.reserve(points.size());
    for (const Point2D& q : points) {
        bool copy = false;
        // Only kept points within the tolerance in x can match; they are the last ones.
        for (auto k = kept.rbegin(); k != kept.rend() && q.x - k->x <= tolerance; ++k) {
            if (std::fabs(q.x - k->x) <= tolerance && std::fabs(q.y - k->y) <= tolerance) {
                copy = true;
                break;
            }
        }
        if (!copy)
            kept.push_back(q);
    }
    points.swap(kept);
}

} // namespace curve
