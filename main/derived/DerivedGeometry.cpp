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

// Directions closer than this (radians) to parallel, or to square to each other, are so to the
// data: directions read with 5 decimals are good to 1e-5, a line fitted to points scattered by
// 0.001 over 20 mm to about 1e-4. Parallel lines within it give the line midway between them
// through the middle of their points; lines this close to square have no smaller angle to bisect.
constexpr double kMedianParallel = 1e-4;

} // namespace

bool MedianLine(const PlaneLine& first, const PlaneLine& second, bool otherBisector, PlaneLine& out)
{
    const double len1 = geom::Hypot2(first.a, first.b), len2 = geom::Hypot2(second.a, second.b);
    if (!(len1 > 0) || !(len2 > 0) || !std::isfinite(len1) || !std::isfinite(len2))
        return false;
    // Unit directions, the second made to agree with the first before they are combined: the
    // same two lines give the same median whichever way along them either is given.
    const double u1a = first.a / len1, u1b = first.b / len1;
    double u2a = second.a / len2, u2b = second.b / len2;
    const double cosine = u1a * u2a + u1b * u2b, sine = u1a * u2b - u1b * u2a;
    const bool square = std::fabs(cosine) <= kMedianParallel;
    if (square ? sine < 0 : cosine < 0)
        u2a = -u2a, u2b = -u2b;
    // Along the sum of the agreed directions: |sum|^2 = 2 + 2 |cos| is at least 2 - 2e-4.
    double a = u1a + u2a, b = u1b + u2b;
    const double along = geom::Hypot2(a, b);
    a /= along, b /= along;
    if (!(std::fabs(sine) > kMedianParallel)) {
        // The points as far from the one line as from the other, on either side: with the
        // agreed normals n1, n2 (the directions turned a quarter turn counter-clockwise),
        // n1 . (p - p1) + n2 . (p - p2) = 0, a line along (a, b). Its point nearest the middle M
        // of the two line points lies (n1 - n2) . (p2 - p1) / 2 / |n1 + n2| from M, across it.
        const double mh = (first.h + second.h) * 0.5, mv = (first.v + second.v) * 0.5;
        const double dh = second.h - first.h, dv = second.v - first.v;
        const double off = ((-u1b + u2b) * dh + (u1a - u2a) * dv) * 0.5 / along;
        out = PlaneLine{mh + off * b, mv - off * a, a * len1, b * len1};
        return true;
    }
    double h = 0, v = 0;
    if (!geom::IntersectLinesPointDirection(first.h, first.v, u1a, u1b, second.h, second.v, u2a, u2b, h, v))
        return false;
    if (otherBisector) {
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
