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
