#include "curve/functions/F19UniformPoint.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/CurveResampling.h"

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
    ParamCurve curve;
    if (!buildCurve(curve, p.closed))
        return false;
    const double length = curveLength(curve);
    double spacing = density ? 1 / p.value : length / p.value;
    // The whole count of spacings along the curve; "number" 5 must aim at 5, not at the 4 that
    // a quotient a rounding below 5 would give.
    const double wanted = std::floor(length / spacing * (1 + 1e-12));
    PointList found;
    if (!trial(curve, spacing, found) || !corrected(spacing, found.size(), wanted))
        return false;
    if (density && (!trial(curve, spacing, found) || !corrected(spacing, found.size(), wanted)))
        return false;
    if (!trial(curve, spacing, found))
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

bool F19UniformPoint::trial(Spline& curve, double spacing, PointList& found) const
{
    if (!calculate_uniform_points(curve, found, spacing))
        return false;
    if (found.empty()) {
        logError("No point along the curve at the spacing %f", spacing);
        return false;
    }
    return true;
}

bool F19UniformPoint::corrected(double& spacing, size_t obtained, double wanted)
{
    if (!(wanted >= 1)) {
        logError("The curve is shorter than one spacing of %f", spacing);
        return false;
    }
    spacing = spacing * static_cast<double>(obtained) / wanted;
    return true;
}

} // namespace curve
