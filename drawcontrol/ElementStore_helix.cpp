// Helix, cylinder and cone developments of the current element's points.
#include "ElementStore.h"

#include "PlaneAxes.h"

#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"

#include <cmath>
#include <stdexcept>

namespace plotwerk {

void ElementStore::IJtoIJK(double NomPitch, const QString& HelixSense, const QString& RotAxis,
                           const QString& SectionType)
{
    auto& pts = pointsFromFirst();
    const PlaneAxes* ax = axisPlane(RotAxis);
    if (!ax)
        return;
    if (SectionType == QLatin1String("TR")) {
        // (p, q) across the axis with the normal (m, n); o is the axial component.
        for (Point& p : pts) {
            double o1 = 0, o2 = 0, o3 = 0;
            vec3D(p.*(ax->p), p.*(ax->q), p.*(ax->m), p.*(ax->n), HelixSense, NomPitch, o1, o2, o3);
            p.*(ax->m) = o1;
            p.*(ax->n) = o2;
            p.*(ax->o) = o3;
        }
    } else if (SectionType == QLatin1String("AX")) {
        // The section plane's first axis is the rotation axis: (axial, radial, tangential)
        // is (o, m, n) of the plane across the axis.
        for (Point& p : pts) {
            double o1 = 0, o2 = 0, o3 = 0;
            vec3D_AX(p.*(ax->p), p.*(ax->o), p.*(ax->m), HelixSense, NomPitch, o1, o2, o3);
            p.*(ax->o) = o1;
            p.*(ax->m) = o2;
            p.*(ax->n) = o3;
        }
    }
}

void ElementStore::SpiCor(double NomPitch, const QString& HelixSense, double ZNom)
{
    auto& pts = pointsFromFirst();
    if (NomPitch == 0.0)
        throw std::invalid_argument("SpiCor: the pitch is 0");
    const bool right = HelixSense == QLatin1String("R");
    for (Point& p : pts) {
        if (!geom::SpiralRotatePoint(p.x, p.y, p.z, p.U, p.V, NomPitch, right, ZNom))
            platform::MsgBox(QStringLiteral("Some Error in Rot2D"), platform::vbOKOnly);
    }
}

void ElementStore::DevelopSpiral(double NomLead)
{
    auto& pts = pointsFromFirst();
    const double a0 = geom::VectorAngleDeg(pts[0].x, pts[0].y);
    const double z0 = pts[0].z;
    // Whole turns travelled: a jump of the angle from about 360 to about 0 is one turn
    // counterclockwise, from about 0 to about 360 one turn clockwise.
    long long turns = 0;
    double prev = a0;
    for (Point& p : pts) {
        const double a = geom::VectorAngleDeg(p.x, p.y);
        if (a - prev < -180.0)
            ++turns;
        else if (a - prev > 180.0)
            --turns;
        prev = a;
        const double m = std::fabs(a + 360.0 * static_cast<double>(turns) - a0);
        const double rise = std::fabs(p.z - z0);
        if (NomLead == 0.0) {
            p.x = m;
            p.y = rise;
            p.z = 0.0;
        } else {
            p.x = m;
            p.y = 0.0;
            p.d = rise - m / 360.0 * NomLead;
            p.U = 0.0;
            p.V = 1.0;
            p.w = 0.0;
        }
    }
}

void ElementStore::DevelopSpiralZ()
{
    double pitch = 0.0;
    DevelopSpiralZ(pitch);
}

void ElementStore::DevelopSpiralZ(double& NomPitch)
{
    auto& pts = pointsFromFirst();
    if (NomPitch == 0.0)
        NomPitch = 999999.0;
    const double a0 = geom::VectorAngleDeg(pts[0].x, pts[0].y);
    const double z0 = pts[0].z;
    RotatePoints(QStringLiteral("XY"), 180.0 - a0, 0.0, 0.0, 0.0);
    for (Point& p : pts) {
        const double theta = 360.0 / NomPitch * (p.z - z0);
        Rot2D(p.x, p.y, p.U, p.V, p.x, p.y, p.U, p.V, 0.0, 0.0, theta);
    }
}

void ElementStore::ADJCON(double& dConeAngle, const QString& ConeDir, double dHeight, double dOriX,
                          double dOriY)
{
    if (ConeDir.startsWith(QLatin1Char('-')))
        dConeAngle = -dConeAngle;
    const PlaneAxes* ax = ConeDir.isEmpty() ? nullptr : axisPlane(ConeDir.right(1));
    if (!ax)
        return;
    const double t = geom::TanDeg(dConeAngle / 2.0);
    for (Point& p : current()) {
        const double dp = p.*(ax->p) - dOriX, dq = p.*(ax->q) - dOriY;
        const double g = std::sqrt(dp * dp + dq * dq);
        const double r = t * (p.*(ax->c) - dHeight);
        // A point on the axis has no radial direction: it keeps its place in the plane.
        if (g != 0.0) {
            p.*(ax->p) += dp * r / g;
            p.*(ax->q) += dq * r / g;
        }
        p.*(ax->c) = dHeight;
    }
}

void ElementStore::ADJCYL(const QString& RotAxis, double HelixPitch, const QString& HelixHand, double PlaneAngle)
{
    // 2 pi as the cylinder development has always written it.
    constexpr double kCylTwoPi = 6.2831852;
    const PlaneAxes* ax = axisPlane(RotAxis);
    if (!ax)
        return;
    const bool left = HelixHand == QLatin1String("L");
    for (Point& p : current()) {
        double rot = PlaneAngle - geom::VectorAngleDeg(p.*(ax->p), p.*(ax->q));
        if (rot > 360.0)
            rot -= 360.0;
        if (rot < 0.0)
            rot += 360.0;
        if (rot > 270.0)
            rot -= 360.0;
        Rot2D(p.*(ax->p), p.*(ax->q), p.*(ax->m), p.*(ax->n), p.*(ax->p), p.*(ax->q), p.*(ax->m),
              p.*(ax->n), 0.0, 0.0, rot);
        if (HelixPitch != 0.0) {
            const double delta = geom::DegToRad(rot) / kCylTwoPi * HelixPitch;
            p.*(ax->c) += left ? -delta : delta;
        }
    }
}

} // namespace plotwerk
