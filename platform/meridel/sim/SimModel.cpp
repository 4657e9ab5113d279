#include "platform/meridel/sim/SimModel.h"

#include <cmath>

namespace meridel::sim {

static SimVec simTurnZ(const SimVec& v, double deg)
{
    const double a = deg * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    return {c * v[0] - s * v[1], s * v[0] + c * v[1], v[2]};
}

SimVec SimUnit(const SimVec& v)
{
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n == 0)
        return v;
    return {v[0] / n, v[1] / n, v[2] / n};
}

SimVec SimCross(const SimVec& a, const SimVec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

void SimAcross(const SimVec& axis, SimVec& u, SimVec& v)
{
    const SimVec a = SimUnit(axis);
    const SimVec helper = std::fabs(a[2]) < 0.9 ? SimVec{0, 0, 1} : SimVec{1, 0, 0};
    u = SimUnit(SimCross(helper, a));
    v = SimCross(a, u);
}

void SimPart::setModel(const SimModel& model)
{
    model_ = model;
    random_.seed(model.seed);
}

SimVec SimPart::place(const SimVec& nominal) const
{
    const SimVec t = simTurnZ(nominal, model_.a0 + model_.k * nominal[2]);
    return {t[0] + model_.dx, t[1] + model_.dy, t[2] + model_.dz};
}

// The flanks' twist in radians per mm: the nominal helix and the part's own turn with z.
static double simTwist(const SimModel& m) { return 2 * M_PI / m.lead + m.k * M_PI / 180.0; }

bool SimPart::helicalNormal(const SimVec& surface, const SimVec& normal, SimVec& out) const
{
    if (model_.lead == 0)
        return false;
    const double across = std::hypot(normal[0], normal[1]);
    if (across == 0)
        return false;
    const double nx = normal[0] / across, ny = normal[1] / across;
    // The normal is square to the section's tangent and to the helix through the point,
    // (-t y, t x, 1) about the axis.
    const double x = surface[0] - model_.dx, y = surface[1] - model_.dy;
    const double nz = simTwist(model_) * (y * nx - x * ny);
    if (nz == 0 || !std::isfinite(nz))
        return false;
    out = SimUnit({nx, ny, nz});
    return true;
}

SimVec SimPart::ballCentre(const SimVec& surface, const SimVec& normal) const
{
    const double r = model_.tipRadius;
    SimVec n;
    if (!helicalNormal(surface, normal, n))
        return {surface[0] + r * normal[0], surface[1] + r * normal[1], surface[2] + r * normal[2]};
    // The ball touching along the flank's normal, carried along the helix (the flank slides
    // into itself) until its centre is back at the section's height.
    const double rise = -r * n[2];
    const double a = simTwist(model_) * rise;
    const double c = std::cos(a), s = std::sin(a);
    const double x = surface[0] + r * n[0] - model_.dx, y = surface[1] + r * n[1] - model_.dy;
    return {c * x - s * y + model_.dx, s * x + c * y + model_.dy, surface[2]};
}

SimVec SimPart::probeReport(const SimVec& surface, const SimVec& normal, bool compensated) const
{
    SimVec n;
    if (!helicalNormal(surface, normal, n)) {
        if (compensated)
            return surface;
        return ballCentre(surface, normal);
    }
    const SimVec centre = ballCentre(surface, normal);
    if (!compensated)
        return centre;
    const double r = model_.tipRadius;
    return {centre[0] - r * normal[0], centre[1] - r * normal[1], centre[2] - r * normal[2]};
}

SimVec SimPart::measure(const SimVec& nominal, const SimVec& normal, SimVec* normalOut)
{
    const double angle = model_.a0 + model_.k * nominal[2];
    const SimVec n = SimUnit(simTurnZ(normal, angle));
    double along = model_.delta;
    if (model_.noise > 0) {
        std::normal_distribution<double> spread(0.0, model_.noise);
        along += spread(random_);
    }
    const SimVec p = place(nominal);
    if (normalOut)
        *normalOut = n;
    return {p[0] + along * n[0], p[1] + along * n[1], p[2] + along * n[2]};
}

} // namespace meridel::sim
