#include "derived/DerivedGeometry.h"

#include "common/geometry/DegMath.h"
#include "common/geometry/MeasuredTolerance.h"

#include <algorithm>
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
    // A point on the circle as measured or read lies up to geom::kSamePlace inside or outside
    // it: its one tangent, in every placing; a point that near the centre has no direction to it.
    const double dist = geom::Hypot2(centre.h - p.h, centre.v - p.v);
    if (!(dist > geom::kSamePlace))
        return TangentProblem::AtCentre;
    if (diameter / 2 > dist + geom::kSamePlace)
        return TangentProblem::Inside;
    const double alpha = geom::AsinDeg(std::min(1.0, (diameter / 2) / dist));
    const double towards = geom::VectorAngleDeg(centre.h - p.h, centre.v - p.v);
    out.a1 = geom::CosDeg(towards + alpha);
    out.b1 = geom::SinDeg(towards + alpha);
    out.a2 = geom::CosDeg(towards - alpha);
    out.b2 = geom::SinDeg(towards - alpha);
    return TangentProblem::None;
}

namespace {

constexpr double kMedianZeroSubstitute = 1e-12;
// Lines closer in direction than this (radians, as lines: either way along them) are parallel.
// Directions read with 5 decimals are good to 1e-5, a line fitted to points scattered by 0.001
// over 20 mm to about 1e-4; the bisector of lines closer than that runs within 1e-4 of their
// distance apart of the line midway between them over a length 1000 times that distance.
constexpr double kMedianParallel = 1e-4;

} // namespace

bool MedianLine(const PlaneLine& first, const PlaneLine& second, bool oppositeDirections, PlaneLine& out)
{
    // The angle between the lines, whichever way the work plane is turned: their slopes would
    // tell it near the first axis only (slopes 1e-5 apart are 1e-9 rad apart near the second).
    const double lengths = geom::Hypot2(first.a, first.b) * geom::Hypot2(second.a, second.b);
    const bool parallel = !(std::fabs(first.a * second.b - first.b * second.a) > kMedianParallel * lengths);
    PlaneLine l1 = first, l2 = second;
    for (PlaneLine* l : {&l1, &l2})
        if (l->a == 0)
            l->a = kMedianZeroSubstitute;
    if (parallel) {
        out = PlaneLine{(l1.h + l2.h) * 0.5, (l1.v + l2.v) * 0.5, l1.a, l1.b};
        return true;
    }
    const double m1 = l1.b / l1.a, m2 = l2.b / l2.a;
    const double q1 = l1.v - m1 * l1.h, q2 = l2.v - m2 * l2.h;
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
