#include "curve/functions/F11LineFit.h"

#include "curve/Logger.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/PointListGeometry.h"

namespace curve {

bool F11LineFit::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F11LineFit::calculate");
    if (!copyInputToOutput())
        return false;
    logDebug("nam: %s, plane=%d", p.result.c_str(), p.plane);
    if (!inputTo2D())
        return false;
    const size_t n = points_.size();
    if (n < 2) {
        logError("A line needs at least two points, got %d", static_cast<int>(n));
        return false;
    }
    Line2D line;
    initialLine(points_, line);
    if (line.a == 0 && line.b == 0) {
        logError("The two halves of the points have the same centroid; the line is undefined");
        return false;
    }
    double px = 0, py = 0, ux = 0, uy = 0;
    line.toPointDirection(px, py, ux, uy);
    logDebug("x=%f, y=%f, u=%f, v=%f", px, py, ux, uy);

    Vec2 centroid, foot;
    halfAverages(points_, &centroid, nullptr, nullptr);
    line.perpendicularFoot(centroid, &foot);

    const Vec2 normal = Vec2 {ux, uy}.rotate(kHalfPi);
    for (Point2D& q : points_) {
        q.u = normal.x;
        q.v = normal.y;
    }
    correctMaterialSide(points_, p.material, false);
    setLineDistances(points_, line, p.material);
    storeOutput();

    // The direction follows the way from the first point to the second.
    double gx = 0, gy = 0;
    if (unitDirection(Vec2 {points_[0].x, points_[0].y}, Vec2 {points_[1].x, points_[1].y}, gx, gy)
        && pointDistance(gx, gy, -ux, -uy) < pointDistance(gx, gy, ux, uy)) {
        ux = -ux;
        uy = -uy;
    }
    logDebug("u=%f, v=%f", ux, uy);
    addLineFitElement(foot.x, foot.y, ux, uy);
    return true;
}

} // namespace curve
