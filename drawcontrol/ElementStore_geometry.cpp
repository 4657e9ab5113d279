// Geometry routines of the control: rotation, line intersections, normalisation and the
// normals of helical surfaces. The degree trigonometry is the shared geom library.
#include "ElementStore.h"

#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace plotwerk {
namespace {

// 2 pi as the helix normals have always written it.
constexpr double kHelixTwoPi = 6.2831852;
// Stands in for the tangent of exactly 90 degrees.
constexpr double kTan90 = 999999999.0;

double sgn(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// In-plane coordinates (first, second) and direction components of a line in a work plane.
bool lineInPlane(const QString& wplane, double x, double y, double z, double u, double v, double w,
                 double& p, double& q, double& a, double& b)
{
    if (wplane == QLatin1String("XY")) {
        p = x, q = y, a = u, b = v;
    } else if (wplane == QLatin1String("YZ")) {
        p = y, q = z, a = v, b = w;
    } else if (wplane == QLatin1String("ZX")) {
        p = z, q = x, a = w, b = u;
    } else {
        return false;
    }
    return true;
}

} // namespace

QChar ElementStore::GetDecimalSeparator() { return numtext::DecimalSeparator(); }

void ElementStore::Rot2D(double X1, double Y1, double U1, double V1, double& x2, double& y2, double& U2,
                         double& V2, double transx, double transy, double Rot)
{
    if (!geom::Rot2D(X1, Y1, U1, V1, x2, y2, U2, V2, transx, transy, Rot))
        platform::MsgBox(QStringLiteral("Some Error in Rot2D"), platform::vbOKOnly);
}

bool ElementStore::intlinlin(double A1, double b1, double A2, double b2, double& XInt, double& YInt)
{
    return geom::IntersectLines(A1, b1, A2, b2, XInt, YInt);
}

QVariant ElementStore::intlinlin1(const QString& wplane, double X1, double Y1, double Z1, double U1,
                                  double V1, double W1, double x2, double y2, double Z2, double U2,
                                  double V2, double W2, double& XI1, double& YI1)
{
    double p1 = 0, q1 = 0, a1 = 0, b1 = 0, p2 = 0, q2 = 0, a2 = 0, b2 = 0;
    if (!lineInPlane(wplane, X1, Y1, Z1, U1, V1, W1, p1, q1, a1, b1)
        || !lineInPlane(wplane, x2, y2, Z2, U2, V2, W2, p2, q2, a2, b2))
        return QVariant();
    // The shared crossing: lines parallel within its tolerance leave the outputs as they are.
    geom::IntersectLinesPointDirection(p1, q1, a1, b1, p2, q2, a2, b2, XI1, YI1);
    return QVariant();
}

int ElementStore::NormalizeVec(double& V1, double& V2, double& v3)
{
    geom::NormalizeVector3(V1, V2, v3);
    return 0;
}

void ElementStore::vec3D(double p1, double p2, double u, double v, const QString& hand, double pitch,
                         double& o1, double& o2, double& o3)
{
    if (pitch == 0.0) {
        o1 = u;
        o2 = v;
        return;
    }
    // Turn the point onto the positive second axis: m1 is then the tangential and m2 the
    // radial component of the normal.
    const double rho = 90.0 - geom::VectorAngleDeg(p1, p2);
    double q1 = 0, q2 = 0, m1 = 0, m2 = 0;
    Rot2D(p1, p2, u, v, q1, q2, m1, m2, 0.0, 0.0, rho);
    const double alpha = geom::AcosDeg(m1);
    const double A = alpha == 90.0 ? kTan90 : geom::TanDeg(alpha);
    const double r = geom::Hypot2(p1, p2);
    const double beta = geom::AtnDeg(r * kHelixTwoPi / std::fabs(pitch));
    const double T = geom::TanDeg(90.0 - beta);
    const double k = std::sqrt(1.0 / (A * A * T * T + T * T + 1.0));
    const double c1 = std::fabs(T * k) * sgn(m1);
    const double c2 = std::fabs(A * k * T) * sgn(m2);
    if (!std::isfinite(k) || !std::isfinite(c1) || !std::isfinite(c2)) {
        platform::MsgBox(QStringLiteral("Some Error in vec3D"), platform::vbOKOnly);
        return;
    }
    const bool left = hand == QLatin1String("L");
    const double E = ((left && sgn(m1) > 0.0) || (!left && sgn(m1) <= 0.0)) ? -1.0 : 1.0;
    o3 = E * k;
    double t1 = 0, t2 = 0;
    Rot2D(q1, q2, c1, c2, t1, t2, o1, o2, 0.0, 0.0, -rho);
}

void ElementStore::vec3D_AX(double s, double u, double v, const QString& hand, double pitch, double& o1,
                            double& o2, double& o3)
{
    if (pitch == 0.0) {
        o1 = u;
        o2 = v;
        return;
    }
    const double alpha = geom::AcosDeg(u);
    const double A = alpha == 90.0 ? kTan90 : geom::TanDeg(alpha);
    const double beta = geom::AtnDeg(s * kHelixTwoPi / std::fabs(pitch));
    const double T = geom::TanDeg(beta);
    const double k = std::sqrt(1.0 / (A * A * T * T + T * T + 1.0));
    const double n1 = std::fabs(T * k) * sgn(u);
    const double n2 = std::fabs(A * k * T) * sgn(v);
    if (!std::isfinite(k) || !std::isfinite(n1) || !std::isfinite(n2)) {
        platform::MsgBox(QStringLiteral("Some Error in vec3D_AX"), platform::vbOKOnly);
        return;
    }
    const bool right = hand == QLatin1String("R");
    const double E = ((right && sgn(u) > 0.0) || (!right && sgn(u) <= 0.0)) ? -1.0 : 1.0;
    o3 = E * k;
    o1 = n1;
    o2 = n2;
}

} // namespace plotwerk
