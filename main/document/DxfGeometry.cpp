#include "document/DxfGeometry.h"

#include "common/geometry/DegMath.h"
#include "drawcontrol/ElementStore.h"

#include <cmath>

namespace document {
namespace {

Vec3 cross(Vec3 u, Vec3 v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }

double length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 unit(Vec3 v)
{
    const double l = length(v);
    return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : v;
}

// A plane's coordinates (a, b) of a direction, on the world axes.
Vec3 fromPlane(Vec2 v, const QString& plane)
{
    if (plane == QLatin1String("YZ"))
        return {0, v.a, v.b};
    if (plane == QLatin1String("ZX"))
        return {v.b, 0, v.a};
    return {v.a, v.b, 0};
}

// Within this of 1 in size, a unit vector's part in the plane leaves an entity's shape in the
// plane within 1e-9 of its size (1 - cos t for the tilt t).
constexpr double kFlat = 1e-9;

} // namespace

Ocs::Ocs(Vec3 extrusion)
{
    n_ = unit(extrusion);
    if (n_.x == 0 && n_.y == 0 && n_.z == 0)
        n_ = {0, 0, 1};
    // The format's rule: near the Z axis the X axis is world Y x N, otherwise world Z x N.
    constexpr double kLimit = 1.0 / 64.0;
    ax_ = unit(std::fabs(n_.x) < kLimit && std::fabs(n_.y) < kLimit ? cross({0, 1, 0}, n_) : cross({0, 0, 1}, n_));
    ay_ = unit(cross(n_, ax_));
}

Vec3 Ocs::toWorld(Vec3 p) const
{
    if (n_.x == 0 && n_.y == 0 && n_.z == 1)
        return p;
    return {p.x * ax_.x + p.y * ay_.x + p.z * n_.x, p.x * ax_.y + p.y * ay_.y + p.z * n_.y,
            p.x * ax_.z + p.y * ay_.z + p.z * n_.z};
}

bool Ocs::inPlane(const QString& plane, PlaneFrame& frame) const
{
    const Vec2 normalInPlane = document::inPlane(n_, plane);
    if (std::hypot(normalInPlane.a, normalInPlane.b) > std::sqrt(2 * kFlat))
        return false;
    const Vec2 ex = document::inPlane(ax_, plane), ey = document::inPlane(ay_, plane);
    frame.turn = geom::VectorAngleDeg(ex.a, ex.b);
    frame.sense = ex.a * ey.b - ex.b * ey.a > 0 ? 1 : -1;
    return true;
}

Vec2 inPlane(Vec3 p, const QString& plane)
{
    if (plane == QLatin1String("YZ"))
        return {p.y, p.z};
    if (plane == QLatin1String("ZX"))
        return {p.z, p.x};
    return {p.x, p.y};
}

bool parallelToPlane(Vec3 a, Vec3 b, const QString& plane)
{
    const Vec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
    const Vec2 seen = inPlane(d, plane);
    return length(d) - std::hypot(seen.a, seen.b) <= kFlat * length(d);
}

void appendArcInSpace(plotwerk::ElementStore& store, const Ocs& ocs, Vec3 centre, double radius, double from,
                      double sweep, qint64 intervals)
{
    const double step = intervals > 0 ? sweep / static_cast<double>(intervals) : 0.0;
    for (qint64 k = 0; k <= intervals; ++k) {
        const double angle = from + static_cast<double>(k) * step;
        const double c = geom::CosDeg(angle), s = geom::SinDeg(angle);
        const Vec3 p = ocs.toWorld({centre.x + radius * c, centre.y + radius * s, centre.z});
        const Vec3 n = ocs.toWorld({c, s, 0});
        store.LoadLine(p.x, p.y, p.z, n.x, n.y, n.z, 0, 0, 0);
    }
}

void appendSegmentInSpace(plotwerk::ElementStore& store, Vec3 a, Vec3 b, qint64 intervals, const QString& plane)
{
    const Vec2 seen = inPlane({b.x - a.x, b.y - a.y, b.z - a.z}, plane);
    const double l = std::hypot(seen.a, seen.b);
    const Vec3 n = l > 0 ? fromPlane({-seen.b / l, seen.a / l}, plane) : Vec3{};
    for (qint64 k = 0; k <= intervals; ++k) {
        const double t = intervals > 0 ? static_cast<double>(k) / static_cast<double>(intervals) : 0.0;
        // The last point is the end point exactly.
        const Vec3 p = k == intervals ? b : Vec3{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
        store.LoadLine(p.x, p.y, p.z, n.x, n.y, n.z, 0, 0, 0);
    }
}

} // namespace document
