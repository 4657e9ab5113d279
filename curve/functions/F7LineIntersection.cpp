#include "curve/functions/F7LineIntersection.h"

#include "curve/Logger.h"
#include "curve/geometry/CrossingPoints.h"
#include "curve/geometry/CurveIntersections.h"

namespace curve {

bool F7LineIntersection::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F7LineIntersection::calculate");
    logDebug("nam: %s, curveclosed=%c, plane=%d, xline=%f, yline=%f, zline=%f, angle=%f", p.result.c_str(),
             p.closed ? 'Y' : 'N', p.plane, p.xline, p.yline, p.zline, p.lineAngle);
    Vec2 point;
    ParamCurve curve;
    if (!loadPlaneCurve(curve, p.closed, p.xline, p.yline, p.zline, point, "WRONG plane %d"))
        return false;
    PointList found;
    if (!mu::lineIntersections(curve, std::cos(p.lineAngle), std::sin(p.lineAngle), point.x, point.y, found)) {
        logError("Error in mu::lineIntersections");
        return false;
    }
    keepDistinctCrossings(found);
    replaceOutputByPoints(found);
    return true;
}

} // namespace curve
