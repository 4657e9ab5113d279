#include "curve/functions/F17ProfileShift.h"

#include "curve/Logger.h"
#include "curve/PlaneCode.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/PlaneMapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace curve {

bool F17ProfileShift::calculate()
{
    const int held = static_cast<int>(inputs().size());
    if (held != 2) {
        logError("Not correct number of input lines. Expected 2, but received %d", held);
        return false;
    }
    logDebug("In F17ProfileShift::calculate");
    logDebug("sortz: %c, diameter=%f", par().sortz, par().shiftDiameter);
    if (!curve::inputTo2D(points_, inputs()[0].rows, PlaneXY))
        return false;
    if (!copyVecStruct3D(&output1().rows, &inputs()[1].rows))
        return false;
    // A spline cannot pass one place twice in a row: a repeated point of the profile goes
    // rather than refusing the whole profile.
    deleteLocalDuplicates(points_, false);
    ParamCurve reference;
    if (!reference.init(points_, false)) {
        logError("The reference profile cannot carry a curve (too few points, or two neighbours at one place).");
        return false;
    }

    // Turning the profile about the origin turns its crossings with a circle about the origin
    // the same way, so the crossing with the target circle is found once and then turned for
    // every point instead of rebuilding a turned profile per point.
    std::optional<PointList> onTarget;
    std::vector<Row>& rows = output1().rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const Vec2 p {row.x, row.y};
        const double rho = std::hypot(p.x, p.y);
        PointList found;
        if (!circleIntersections(reference, 2 * rho, 0, 0, found) || found.empty()) {
            logError("intersection between profile and point number: %d does not exist.", static_cast<int>(i));
            return false;
        }
        if (found.size() > 1)
            logDebug("more than one intresections: %d with profile for point number: %d, will use the first",
                     static_cast<int>(found.size()), static_cast<int>(i));
        const double g = angleBetweenDirections(p, Vec2 {found.front().x, found.front().y});
        if (!onTarget) {
            onTarget.emplace();
            if (!circleIntersections(reference, par().shiftDiameter, 0, 0, *onTarget))
                onTarget->clear();
        }
        if (onTarget->empty()) {
            logError("intersection between rotated profile and point number: %d does not exist.", static_cast<int>(i));
            return false;
        }
        if (onTarget->size() > 1)
            logDebug("more than one intresections with rotated profile for point number: %d, will use the first",
                     static_cast<int>(i));
        const Vec2 shifted = Vec2 {onTarget->front().x, onTarget->front().y}.rotate(-g);
        row.x = shifted.x;
        row.y = shifted.y;
    }

    if (par().sortz == 'I')
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z < b.z; });
    else if (par().sortz == 'D')
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z > b.z; });
    return true;
}

} // namespace curve
