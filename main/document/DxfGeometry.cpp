#include "document/DxfGeometry.h"

#include "drawcontrol/ElementStore.h"

#include <cmath>

namespace document {
namespace {

Vec3 cross(Vec3 u, Vec3 v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }

Vec3 unit(Vec3 v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : v;
}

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

Vec2 inPlane(Vec3 p, const QString& plane)
{
    if (plane == QLatin1String("YZ"))
        return {p.y, p.z};
    if (plane == QLatin1String("ZX"))
        return {p.z, p.x};
    return {p.x, p.y};
}

void mirrorFirstCoordinate(plotwerk::ElementStore& store, const QString& plane, double centre)
{
    // Through the line members: the store's index by name stays valid.
    const int axis = plane == QLatin1String("YZ") ? 1 : plane == QLatin1String("ZX") ? 2 : 0;
    for (int i = 1; i <= store.CountLines(); ++i) {
        double v[9];
        store.GetLine(i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        v[axis] = 2 * centre - v[axis];
        v[axis + 3] = -v[axis + 3];
        store.SetLine(i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    }
}

} // namespace document
