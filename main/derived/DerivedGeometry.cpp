#include "derived/DerivedGeometry.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace derived {

PlanePoint ProjectOnLine(const PlanePoint& p, const PlaneLine& line)
{
    const double len2 = line.a * line.a + line.b * line.b;
    if (len2 == 0)
        return p;
    const double t = ((p.h - line.h) * line.a + (p.v - line.v) * line.b) / len2;
    return PlanePoint{line.h + t * line.a, line.v + t * line.b};
}

bool OffsetAlongNormal(const PlaneLine& line, double distance, PlanePoint& moved)
{
    const double len = geom::Hypot2(line.a, line.b);
    if (len == 0)
        return false;
    moved.h = line.h - distance * line.b / len;
    moved.v = line.v + distance * line.a / len;
    return true;
}

TangentProblem TangentsFromPoint(const PlanePoint& p, const PlanePoint& centre, double diameter,
                                 TangentDirections& out)
{
    if (!(diameter > 0))
        return TangentProblem::NoDiameter;
    const double dist = geom::Hypot2(centre.h - p.h, centre.v - p.v);
    if (dist == 0)
        return TangentProblem::AtCentre;
    const double ratio = (diameter / 2) / dist;
    if (ratio > 1)
        return TangentProblem::Inside;
    const double alpha = geom::AsinDeg(ratio);
    const double towards = geom::VectorAngleDeg(centre.h - p.h, centre.v - p.v);
    out.a1 = geom::CosDeg(towards + alpha);
    out.b1 = geom::SinDeg(towards + alpha);
    out.a2 = geom::CosDeg(towards - alpha);
    out.b2 = geom::SinDeg(towards - alpha);
    return TangentProblem::None;
}

namespace {

constexpr double kMedianZeroSubstitute = 1e-12;
constexpr double kMedianParallelSlopes = 0.00001;
constexpr double kMedianSteepSlope = 100000;

} // namespace

bool MedianLine(const PlaneLine& first, const PlaneLine& second, bool oppositeDirections, PlaneLine& out)
{
    PlaneLine l1 = first, l2 = second;
    for (PlaneLine* l : {&l1, &l2})
        if (l->a == 0)
            l->a = kMedianZeroSubstitute;
    const double m1 = l1.b / l1.a, m2 = l2.b / l2.a;
    const double q1 = l1.v - m1 * l1.h, q2 = l2.v - m2 * l2.h;
    if (std::fabs(m1 - m2) < kMedianParallelSlopes ||
        (std::fabs(m1) > kMedianSteepSlope && std::fabs(m2) > kMedianSteepSlope)) {
        out = PlaneLine{(l1.h + l2.h) * 0.5, (l1.v + l2.v) * 0.5, l1.a, l1.b};
        return true;
    }
    double h = 0, v = 0;
    if (!geom::IntersectLines(q1, m1, q2, m2, h, v))
        return false;
    double a = l1.a + l2.a, b = l1.b + l2.b, c = 0;
    geom::NormalizeVector3(a, b, c);
    if (oppositeDirections) {
        const double turned = a;
        a = b;
        b = -turned;
    }
    out = PlaneLine{h, v, a, b};
    return true;
}

bool PerpendicularDirection(double a, double b, double& across_a, double& across_b)
{
    const double len = geom::Hypot2(a, b);
    if (len == 0)
        return false;
    across_a = b / len;
    across_b = -a / len;
    return true;
}

} // namespace derived
