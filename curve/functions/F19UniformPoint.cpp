#include "curve/functions/F19UniformPoint.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/CurveResampling.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/PlaneMapping.h"

#include <cmath>

namespace curve {

bool F19UniformPoint::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F19UniformPoint::calculate");
    logDebug("nam: %s, plane=%d ", p.result.c_str(), p.plane);
    const Element* in = requireInput(0);
    if (!in || !inputTo2D())
        return false;
    if (p.value <= 0) {
        logError("Invalid value for value %f", p.value);
        return false;
    }
    const bool density = p.mode == "density";
    if (!density && p.mode != "number") {
        logError("Unknoun value for mode: %s", p.mode.c_str());
        return false;
    }
    // Repeated neighbours (a closed scan's last point on its first, too) go first, as in the
    // other functions: the spline cannot pass one place twice in a row.
    deleteDuplicates();
    if (points_.size() < 3) {
        refuseTooFewPoints(in->rows);
        return false;
    }
    ParamCurve curve;
    if (!buildCurve(curve, p.closed))
        return false;
    // The count: with "number" the whole part of the value is the number of points, with
    // "density" the whole part of length times value the number of gaps. A closed curve has as
    // many gaps as points (the last one back to the first point), an open one a gap fewer (its
    // first and last point are kept).
    const double length = curveLength(curve);
    const double whole = std::floor((density ? length * p.value : p.value) * (1 + 1e-12));
    const double gaps = density || p.closed ? whole : whole - 1;
    // The normals need a spline, and a spline 3 points.
    const double fewestGaps = p.closed ? 3 : 2;
    if (!(gaps >= fewestGaps)) {
        if (density)
            logError("The curve of length %f is shorter than %.0f spacings of %f", length, fewestGaps, 1 / p.value);
        else
            logError("Resampling a%s curve needs 3 points at least, the value %f gives %.0f",
                     p.closed ? " closed" : "n open", p.value, whole);
        return false;
    }
    PointList found;
    if (!equalGapPoints(curve, static_cast<size_t>(gaps), found))
        return false;

    points_.swap(found);
    if (!calcVectors(p.closed))
        return false;
    orientNormals();
    const std::string nam = in->nam, typ = in->typ;
    outputs().clear();
    addOutputElement(points_, nam, typ);
    logDebug("End of calculate");
    return true;
}

void F19UniformPoint::refuseTooFewPoints(const std::vector<Row>& rows) const
{
    PointList given;
    curve::inputTo2D(given, rows, par().plane);
    if (given.empty()) {
        logError("The curve has no points to resample");
        return;
    }
    // The first point that lies apart from point 1, if any (numbered from 1, as the user sees them).
    size_t other = 1;
    while (other < given.size() && pointDistance(given[other], given[0]) <= par().threshold)
        ++other;
    if (other == given.size()) {
        logError("The curve cannot be resampled: its %d points all lie on point 1 (%f, %f)",
                 static_cast<int>(given.size()), given[0].x, given[0].y);
        return;
    }
    logError("The curve cannot be resampled: it has only two places, point 1 (%f, %f) and point %d (%f, %f), "
             "where a spline needs 3 points that lie apart",
             given[0].x, given[0].y, static_cast<int>(other) + 1, given[other].x, given[other].y);
}

} // namespace curve
