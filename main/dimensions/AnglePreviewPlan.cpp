#include "dimensions/AnglePreviewPlan.h"

#include "common/geometry/DegMath.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/PSeq.h"
#include "drawcontrol/PlaneAxes.h"

#include <algorithm>
#include <cmath>

namespace dimensions {
namespace {

constexpr double kAnglePreviewRadius = 50;

// 360 added to a negative angle.
double anglePlanUp(double a) { return a < 0 ? a + 360 : a; }

} // namespace

std::array<double, 2> PlanePair(const plotwerk::PSeq& line, const QString& plane)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax)
        return {0, 0};
    const plotwerk::Point p{line.x, line.y, line.z, line.U, line.V, line.w, 0, 0, 0, 0};
    return {p.*ax->m, p.*ax->n};
}

double PlaneDirection(const plotwerk::PSeq& line, const QString& plane)
{
    const auto ab = PlanePair(line, plane);
    return geom::VectorAngleDeg(ab[0], ab[1]);
}

std::array<double, 4> LineReadings(const plotwerk::PSeq& line, const QString& plane)
{
    const auto v = plotwerk::dimtable::rowValues(8, line, nullptr, plane);
    return {v.at(0), v.at(1), v.at(2), v.at(3)};
}

std::array<double, 2> TwoLineReadings(const plotwerk::PSeq& first, const plotwerk::PSeq& second,
                                      const QString& plane)
{
    const auto v = plotwerk::dimtable::rowValues(11, first, &second, plane);
    return {v.at(0), v.at(1)};
}

double LinePreviewText(double theta, int reading)
{
    double v = 0;
    switch (reading) {
    case 0:
        v = theta;
        break;
    case 1:
        v = anglePlanUp(90 - theta);
        break;
    case 2:
        v = anglePlanUp(180 - theta);
        break;
    default:
        v = theta + 90;
        if (v > 360)
            v -= 360;
        break;
    }
    return v >= 180 ? v - 360 : v;
}

AnglePreview LineAnglePlan(double theta, int reading)
{
    AnglePreview out;
    out.text = LinePreviewText(theta, reading);
    const double ref = 90.0 * reading;
    // phi: from the reference half-axis to the line (reading 1) or from the line to it.
    const double phi = reading == 0 ? theta : anglePlanUp(ref - theta);
    const bool below = phi < 180;
    const double s = below ? phi : 360 - phi;
    const double e = s < 5 ? 25 : 0;
    const bool wide = s > 30;
    // Whether the arc leaves the reference half-axis counter-clockwise.
    const bool ccw = reading == 0 ? below : !below;
    const double sigma = ccw ? 1 : -1;

    auto arc = [&out](double a, double b) { out.arcs.push_back({a, b}); };
    switch (reading) {
    case 0:
        below ? arc(0, theta + e) : arc(theta - e, 360);
        break;
    case 1:
        below ? arc(90 - phi - e, 90) : arc(90, theta + (wide ? 2 : -2) + e);
        break;
    case 2:
        below ? arc(180 - phi - e, 180) : arc(180, theta + e);
        break;
    default:
        if (below)
            arc(270 - phi - e, 270);
        else if (theta > 270 || theta == 0)
            arc(270, (theta == 0 ? 360 : theta) + e);
        else if (theta < 90) {
            arc(270, 360);
            arc(0, theta + e);
        } else
            arc(90, 270);
        break;
    }

    // Head at the half-axis: along the tangent, into the arc for narrow spans, away otherwise.
    const double r = kAnglePreviewRadius;
    const double px = r * geom::CosDeg(ref), py = r * geom::SinDeg(ref);
    const double toward = (wide ? -1 : 1) * sigma * 0.1;
    out.heads.push_back({px, py, px - toward * geom::SinDeg(ref), py + toward * geom::CosDeg(ref)});
    // Head at the line: a short chord from the line's point, out of the arc for wide spans.
    const double chord = (reading == 3 && below) ? 0.001 : 2;
    const double tip = theta + (wide ? 1 : -1) * sigma * chord;
    out.heads.push_back({r * geom::CosDeg(theta), r * geom::SinDeg(theta), r * geom::CosDeg(tip),
                         r * geom::SinDeg(tip)});
    return out;
}

AnglePreview TwoLinePlan(double d1, double d2, int reading, double shownValue)
{
    AnglePreview out;
    out.text = shownValue;
    double p = d1;
    if (reading == 1) {
        p = d1 + 180;
        if (p > 360)
            p -= 360;
    }
    const double q = d2;
    if (p == q)
        return out;
    const double lo = std::min(p, q), hi = std::max(p, q);
    if (hi - lo <= 180) {
        out.arcs.push_back({lo, hi, true, true});
    } else {
        out.arcs.push_back({hi, 360, true, false});
        out.arcs.push_back({0, lo, false, true});
    }
    return out;
}

} // namespace dimensions
