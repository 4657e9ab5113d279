// Extreme points and bounding boxes of the current element. Ties keep the earlier point:
// a running extreme is replaced only by a strictly greater (smaller) value.
#include "ElementStore.h"

#include "PlaneAxes.h"
#include "PointBox.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace plotwerk {
namespace {

void writeBox(const PointBox& b, double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax)
{
    xmin = b.lo[0];
    ymin = b.lo[1];
    zmin = b.lo[2];
    xmax = b.hi[0];
    ymax = b.hi[1];
    zmax = b.hi[2];
}

} // namespace

void ElementStore::FGEX2D(const QString& fMode, double& xp, double& yp, double& zp)
{
    const auto& pts = pointsFromFirst();
    PointBox box(pts[0]);
    for (size_t i = 0; i < pts.size(); ++i)
        box.add(pts[i], i);
    static const char* const kModes[6] = {"XMAX", "YMAX", "ZMAX", "XMIN", "YMIN", "ZMIN"};
    const QString mode = fMode.toUpper();
    for (int k = 0; k < 6; ++k) {
        if (mode == QLatin1String(kModes[k])) {
            const Point& p = pts[k < 3 ? box.hiAt[k] : box.loAt[k - 3]];
            xp = p.x;
            yp = p.y;
            zp = p.z;
            return;
        }
    }
    xp = yp = zp = 0.0;
}

void ElementStore::FGEX2D_REF(const QString& fMode, const QString& sWPlane, double xp1, double yp1,
                              double zp1, double& xp, double& yp, double& zp)
{
    const auto& pts = pointsFromFirst();
    size_t nearAt = 0, farAt = 0;
    if (const PlaneAxes* ax = planeAxes(sWPlane)) {
        Point ref;
        ref.x = xp1;
        ref.y = yp1;
        ref.z = zp1;
        const double rp = ref.*(ax->p), rq = ref.*(ax->q);
        auto dist = [&](const Point& p) { return geom::Hypot2(rp - p.*(ax->p), rq - p.*(ax->q)); };
        double nearest = dist(pts[0]), farthest = nearest;
        for (size_t i = 0; i < pts.size(); ++i) {
            const double d = dist(pts[i]);
            if (d > farthest) {
                farthest = d;
                farAt = i;
            }
            if (d < nearest) {
                nearest = d;
                nearAt = i;
            }
        }
    }
    const QString mode = fMode.toUpper();
    if (mode == QLatin1String("MIN") || mode == QLatin1String("MAX")) {
        const Point& p = pts[mode == QLatin1String("MIN") ? nearAt : farAt];
        xp = p.x;
        yp = p.y;
        zp = p.z;
    } else {
        xp = yp = zp = 0.0;
    }
}

double ElementStore::FindExtRad(const QString& sWPlane, const QString& MinOrMax)
{
    const auto& pts = pointsFromFirst();
    double smallest = 0.0, largest = 0.0;
    if (const PlaneAxes* ax = planeAxes(sWPlane)) {
        auto radius = [ax](const Point& p) { return geom::Hypot2(p.*(ax->p), p.*(ax->q)); };
        smallest = largest = radius(pts[0]);
        for (const Point& p : pts) {
            const double r = radius(p);
            if (r > largest)
                largest = r;
            if (r < smallest)
                smallest = r;
        }
    }
    const QString mode = MinOrMax.toUpper();
    if (mode == QLatin1String("MIN"))
        return smallest;
    if (mode == QLatin1String("MAX"))
        return largest;
    return 0.0;
}

void ElementStore::FindExt(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax, double& zmax)
{
    const auto& pts = pointsFromFirst();
    PointBox box(pts[0]);
    for (const Point& p : pts)
        box.add(p);
    writeBox(box, xmin, ymin, zmin, xmax, ymax, zmax);
}

void ElementStore::FindExt1(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax,
                            double& zmax, const QString& wplane)
{
    const auto& pts = pointsFromFirst();
    double wx0 = 0, wx1 = 0, wy0 = 0, wy1 = 0;
    frameWindow(wx0, wx1, wy0, wy1);
    const PlaneAxes* ax = planeAxes(wplane);
    PointBox box(pts[0]);
    for (const Point& p : pts) {
        if (ax) {
            const double a = p.*(ax->p), b = p.*(ax->q);
            if (a < wx0 || a > wx1 || b < wy0 || b > wy1)
                continue;
        }
        box.add(p);
    }
    writeBox(box, xmin, ymin, zmin, xmax, ymax, zmax);
}

} // namespace plotwerk
