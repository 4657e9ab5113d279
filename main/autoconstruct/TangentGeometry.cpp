#include "autoconstruct/TangentGeometry.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

namespace autoconstruct {
namespace {


TangentLine tangentAt(const TangentCircle& S, double angleDeg, int side)
{
    // side +1: S's centre moved by Rs along the direction turned by +90 degrees; -1: by -90.
    const double rs = S.diameter * 0.5;
    TangentLine t;
    t.a = geom::CosDeg(angleDeg);
    t.b = geom::SinDeg(angleDeg);
    t.p = S.p - side * rs * t.b;
    t.q = S.q + side * rs * t.a;
    return t;
}

double centreDistance(const TangentCircle& S, const TangentCircle& L)
{
    return geom::Hypot2(S.p - L.p, S.q - L.q);
}

} // namespace

bool TangentHalfAngle(double reach, double distance, double& degrees)
{
    if (!std::isfinite(reach) || !std::isfinite(distance) || !(distance > 0)
        || std::fabs(reach) > distance + kTouchingCircles)
        return false;
    degrees = geom::AsinDeg(std::clamp(reach / distance, -1.0, 1.0));
    return true;
}

TangentPair OuterTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg)
{
    TangentPair pair;
    const double d = centreDistance(S, L);
    double alpha = 0;
    if (!TangentHalfAngle((L.diameter - S.diameter) / 2, d, alpha))
        return pair;
    pair.exists = true;
    pair.first = tangentAt(S, thetaDeg + alpha, +1);
    pair.second = tangentAt(S, thetaDeg - alpha, -1);
    return pair;
}

TangentPair InnerTangents(const TangentCircle& S, const TangentCircle& L, double thetaDeg)
{
    TangentPair pair;
    const double d = centreDistance(S, L);
    double beta = 0;
    if (!TangentHalfAngle((S.diameter + L.diameter) / 2, d, beta))
        return pair;
    pair.exists = true;
    pair.first = tangentAt(S, thetaDeg + beta, -1);
    pair.second = tangentAt(S, thetaDeg - beta, +1);
    return pair;
}

} // namespace autoconstruct
