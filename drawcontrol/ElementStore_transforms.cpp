// Transforms and selections of the current element's points, each in one pass. Every new
// value of a point is computed from the point as it was before the call.
#include "ElementStore.h"

#include "PlaneAxes.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace plotwerk {

void ElementStore::InvertNormals()
{
    for (Point& p : pointsFromFirst()) {
        p.U = -p.U;
        p.V = -p.V;
        p.w = -p.w;
    }
}

void ElementStore::InvertDeviations()
{
    for (Point& p : pointsFromFirst())
        p.d = -p.d;
}

void ElementStore::InvertAxis()
{
    PSeq& e = current();
    e.U = -e.U;
    e.V = -e.V;
    e.w = -e.w;
}

void ElementStore::ConvertDevToPoints(bool InvDir, bool ZeroDev)
{
    const double k = InvDir ? -1.0 : 1.0;
    for (Point& p : pointsFromFirst()) {
        p.x += k * p.U * p.d;
        p.y += k * p.V * p.d;
        p.z += k * p.w * p.d;
        if (ZeroDev)
            p.d = 0.0;
    }
}

void ElementStore::ConvertTolsToPoints(const QString& wplane, bool Upper)
{
    auto& pts = pointsFromFirst();
    const PlaneAxes* ax = planeAxes(wplane);
    if (!ax)
        return;
    for (Point& p : pts) {
        const double t = Upper ? p.UT : p.LT;
        p.*(ax->p) += t * p.*(ax->m);
        p.*(ax->q) += t * p.*(ax->n);
    }
}

void ElementStore::ShiftPoints(double x, double y, double z)
{
    for (Point& p : current()) {
        p.x += x;
        p.y += y;
        p.z += z;
    }
}

void ElementStore::ShiftNor(double ShiftVal)
{
    for (Point& p : current()) {
        p.x += p.U * ShiftVal;
        p.y += p.V * ShiftVal;
        p.z += p.w * ShiftVal;
    }
}

void ElementStore::ShiftNor3D2D(double ShiftVal)
{
    for (Point& p : current()) {
        double un = p.U, vn = p.V, zero = 0.0;
        NormalizeVec(un, vn, zero);
        // In-plane length of a unit normal with that z component.
        const double f = p.w == 0.0 ? 1.0 : geom::CosDeg(90.0 - geom::AcosDeg(std::fabs(p.w)));
        p.x += ShiftVal / f * un;
        p.y += ShiftVal / f * vn;
        p.U = un;
        p.V = vn;
        p.w = 0.0;
    }
}

void ElementStore::ScalePoints(double ScaleFacX, double ScaleFacY, double ScaleFacZ, double RefX,
                               double RefY, double RefZ)
{
    for (Point& p : current()) {
        p.x = RefX + (p.x - RefX) * ScaleFacX;
        p.y = RefY + (p.y - RefY) * ScaleFacY;
        p.z = RefZ + (p.z - RefZ) * ScaleFacZ;
    }
}

void ElementStore::ShiftToDiam(double diaVal)
{
    for (Point& p : current()) {
        const double a = geom::VectorAngleDeg(p.x, p.y);
        p.x = diaVal / 2.0 * geom::CosDeg(a);
        p.y = diaVal / 2.0 * geom::SinDeg(a);
    }
}

void ElementStore::MirrorPoints(const QString& sMirrorAxis)
{
    const auto [pos, nor] = axisFields(sMirrorAxis);
    if (!pos)
        return;
    for (Point& p : current()) {
        p.*pos = -(p.*pos);
        p.*nor = -(p.*nor);
    }
}

void ElementStore::RotatePoints(const QString& sWPlane, double Rot, double XRef, double YRef, double ZRef)
{
    // The turn has always used this value of pi.
    constexpr double kRotatePi = 3.14159265;
    const double a = -(Rot * kRotatePi) / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const PlaneAxes* ax = planeAxes(sWPlane);
    for (Point& p : current()) {
        // Shift to the reference, turn, shift back: the same arithmetic as three passes.
        p.x -= XRef;
        p.y -= YRef;
        p.z -= ZRef;
        if (ax) {
            const double pp = p.*(ax->p), q = p.*(ax->q), m = p.*(ax->m), n = p.*(ax->n);
            p.*(ax->p) = s * q + c * pp;
            p.*(ax->q) = c * q - s * pp;
            p.*(ax->m) = c * m + s * n;
            p.*(ax->n) = c * n - s * m;
        }
        p.x += XRef;
        p.y += YRef;
        p.z += ZRef;
    }
}

void ElementStore::ConvertCoord(const QString& sSourcePlane)
{
    const PlaneAxes* ax = nullptr;
    if (sSourcePlane == QLatin1String("YZ"))
        ax = &kPlaneYZ;
    else if (sSourcePlane == QLatin1String("ZX"))
        ax = &kPlaneZX;
    else
        return;
    for (Point& p : current()) {
        const Point old = p;
        p.x = old.*(ax->p);
        p.y = old.*(ax->q);
        p.z = 0.0;
        p.U = old.*(ax->m);
        p.V = old.*(ax->n);
        p.w = 0.0;
    }
}

int ElementStore::SelectRadial(const QString& wplane, double MinRad, double MaxRad)
{
    const PlaneAxes* ax = planeAxes(wplane);
    current().keepIf([&](const Point& p) {
        // With an unknown plane the value stays 0 for every point.
        const double r = ax ? geom::Hypot2(p.*(ax->p), p.*(ax->q)) : 0.0;
        return !(r < MinRad || r > MaxRad);
    });
    return 0;
}

int ElementStore::SelectCartesian(const QString& wplane, double MinRad, double MaxRad)
{
    const auto field = axisFields(wplane).pos;
    current().keepIf([&](const Point& p) {
        const double v = field ? p.*field : 0.0;
        return !(v < MinRad || v > MaxRad);
    });
    return 0;
}

} // namespace plotwerk
