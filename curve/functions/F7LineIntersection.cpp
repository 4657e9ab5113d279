#include "curve/functions/F7LineIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/PlaneMapping.h"

namespace curve {

bool F7LineIntersection::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F7LineIntersection::calculate");
    logDebug("nam: %s, curveclosed=%c, plane=%d, xline=%f, yline=%f, zline=%f, angle=%f", p.result.c_str(),
             p.closed ? 'Y' : 'N', p.plane, p.xline, p.yline, p.zline, p.lineAngle);
    if (!inputTo2D())
        return false;
    double px = 0, py = 0;
    if (!planeCoordinates(p.xline, p.yline, p.zline, p.plane, px, py)) {
        logError("WRONG plane %d", p.plane);
        return false;
    }
    ParamCurve curve;
    if (!curve.init(points_, p.closed)) {
        logError("The curve cannot carry a spline");
        return false;
    }
    PointList found;
    if (!mu::lineIntersections(curve, std::cos(p.lineAngle), std::sin(p.lineAngle), px, py, found)) {
        logError("Error in mu::lineIntersections");
        return false;
    }
    outputs().clear();
    addPointsElement(found);
    return true;
}

} // namespace curve
