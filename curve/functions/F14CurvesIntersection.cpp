#include "curve/functions/F14CurvesIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CrossingPoints.h"
#include "curve/geometry/CurvePolygonCrossings.h"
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
    deleteLocalDuplicates(points_, p.closed1);
    deleteLocalDuplicates(curve2, p.closed2);
    // Curve 2 is taken as the polygon through its points, so two points are enough for it.
    ParamCurve c1;
    if (!buildCurve(c1, p.closed1))
        return false;
    PointList found;
    curvePolygonCrossings(c1, curve2, p.closed2, found);
    keepDistinctCrossings(found);
    std::sort(found.begin(), found.end(), &lessXY);
    replaceOutputByPoints(found);
    return true;
}

bool F14CurvesIntersection::lessXY(const Point2D& p, const Point2D& q)
{
    return p.x < q.x || (p.x == q.x && p.y < q.y);
}

} // namespace curve
