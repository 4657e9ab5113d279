#include "curve/functions/F8CircleIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/PlaneMapping.h"

namespace curve {

bool F8CircleIntersection::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F8CircleIntersection::calculate");
    logDebug("nam: %s, curveclosed=%c, plane=%d, xcircle=%f, ycircle=%f, zcircle=%f, diameter=%f", p.result.c_str(),
             p.closed ? 'Y' : 'N', p.plane, p.xcircle, p.ycircle, p.zcircle, p.circleDiameter);
    if (!inputTo2D())
        return false;
    double cx = 0, cy = 0;
    if (!planeCoordinates(p.xcircle, p.ycircle, p.zcircle, p.plane, cx, cy)) {
        logError("WRONG plane %d", p.plane);
        return false;
    }
    ParamCurve curve;
    if (!curve.init(points_, p.closed)) {
        logError("The curve cannot carry a spline");
        return false;
    }
    PointList found;
    if (!circleIntersections(curve, p.circleDiameter, cx, cy, found)) {
        logError("Error for F8CircleIntersection::calculate");
        return false;
    }
    outputs().clear();
    addPointsElement(found);
    return true;
}

} // namespace curve
