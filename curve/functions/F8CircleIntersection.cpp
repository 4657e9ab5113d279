#include "curve/functions/F8CircleIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CrossingPoints.h"
#include "curve/geometry/CurveIntersections.h"

namespace curve {

bool F8CircleIntersection::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F8CircleIntersection::calculate");
    logDebug("nam: %s, curveclosed=%c, plane=%d, xcircle=%f, ycircle=%f, zcircle=%f, diameter=%f", p.result.c_str(),
             p.closed ? 'Y' : 'N', p.plane, p.xcircle, p.ycircle, p.zcircle, p.circleDiameter);
    Vec2 centre;
    ParamCurve curve;
    if (!loadPlaneCurve(curve, p.closed, p.xcircle, p.ycircle, p.zcircle, centre, "WRONG plane %d"))
        return false;
    PointList found;
    if (!circleIntersections(curve, p.circleDiameter, centre.x, centre.y, found)) {
        logError("Error for F8CircleIntersection::calculate");
        return false;
    }
    keepDistinctCrossings(found);
    replaceOutputByPoints(found);
    return true;
}

} // namespace curve
