#include "curve/functions/F12CircleFit.h"

#include "curve/Logger.h"
#include "curve/geometry/PointListGeometry.h"

#include <cmath>

namespace curve {

bool F12CircleFit::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F12CircleFit::calculate");
    if (!copyInputToOutput())
        return false;
    logDebug("nam: %s, plane=%d, algorythm=%s ", p.result.c_str(), p.plane, p.algorithm.c_str());
    if (!inputTo2D())
        return false;
    CircleFitKind kind;
    if (!parseCircleFitKind(p.algorithm, kind)) {
        logError("Unsupported algorithm: %s", p.algorithm.c_str());
        return false;
    }
    if (points_.size() < 3) {
        logError("A circle fit needs at least 3 points, the curve has %d", static_cast<int>(points_.size()));
        return false;
    }
    // Points on a line leave the centre anywhere far off along the perpendicular: any circle
    // reported would be arbitrary. Points that lie on one line but for the rounding of their 5
    // decimals are such points in every placing (turned, the rounding bends them into circles of
    // any size on either side). The smallest enclosing circle stays defined.
    if (kind != CircleFitKind::Outscribed && onOneLineToRounding(points_)) {
        logError("The points lie on one line: no circle can be fitted to them");
        return false;
    }
    const CircleConstraint constraint = CircleConstraint::fromParameters(p);
    Circle2D c;
    bool converged = true;
    switch (kind) {
    case CircleFitKind::Gauss:
        c = fitCircleGauss(points_, constraint, p.external, &converged);
        break;
    case CircleFitKind::Outscribed:
        c = fitCircleOutscribed(points_, p.external);
        logDebug("x=%f, y=%f, r=%f, d=%f", c.cx, c.cy, c.r, 2 * c.r);
        break;
    case CircleFitKind::Inscribed: {
        double gaussRadius = 0;
        c = fitCircleInscribed(points_, constraint, p.external, &gaussRadius, &converged);
        logDebug("x=%f, y=%f, r=%f, d=%f, rm=%f", c.cx, c.cy, gaussRadius, 2 * gaussRadius, c.r);
        break;
    }
    }
    if (!converged || !std::isfinite(c.cx) || !std::isfinite(c.cy) || !std::isfinite(c.r)) {
        // With a centre coordinate held, points close to a line can fit better the larger the
        // circle: the sum then falls without end.
        logError("The circle fit found no least-squares minimum: the sum still falls at radius %g", c.r);
        return false;
    }
    storeOutput();
    addCircleFitElement(c);
    return true;
}

void F12CircleFit::addCircleFitElement(const Circle2D& circle)
{
    Point2D centre;
    centre.x = circle.cx;
    centre.y = circle.cy;
    centre.a = circle.r;
    addOutputElement(PointList {centre}, "CIRCLE$FIT", "ACT");
    outputs().back().fld = "X,Y,Z,R";
}

} // namespace curve
