#include "curve/geometry/PlaneMapping.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/PlaneCode.h"

namespace curve {

bool inputTo2D(PointList& target, const std::vector<Row>& rows, int plane)
{
    PointList().swap(target);
    if (rows.empty())
        return true;
    if (!isKnownPlane(plane)) {
        // Failing the run instead of ending the process keeps the end flag honest.
        logError("unknown plane type %d, the run fails", plane);
        return false;
    }
    target.reserve(rows.size());
    touchRoom(target.data(), target.capacity() * sizeof(Point2D));
    for (const Row& row : rows) {
        Point2D p;
        p.r = row.r;
        p.a = row.a;
        p.d = row.d;
        switch (plane) {
        case PlaneXY:
            p.x = row.x, p.y = row.y, p.u = row.u, p.v = row.v;
            break;
        case PlaneYZ:
            p.x = row.y, p.y = row.z, p.u = row.v, p.v = row.w;
            break;
        default:
            p.x = row.z, p.y = row.x, p.u = row.w, p.v = row.u;
            break;
        }
        target.push_back(p);
    }
    return true;
}

bool to3D(const Point2D& p, Row& row, int plane)
{
    row.r = p.r;
    row.a = p.a;
    row.d = p.d;
    switch (plane) {
    case PlaneXY:
        row.x = p.x, row.y = p.y, row.u = p.u, row.v = p.v;
        return true;
    case PlaneYZ:
        row.y = p.x, row.z = p.y, row.v = p.u, row.w = p.v;
        return true;
    case PlaneZX:
        row.z = p.x, row.x = p.y, row.w = p.u, row.u = p.v;
        return true;
    default:
        logError("Unknown plane type: %d", plane);
        return false;
    }
}

// The member of a row that lies across the plane; nullptr for an unknown plane.
static double Row::*acrossPlane(int plane)
{
    switch (plane) {
    case PlaneXY:
        return &Row::z;
    case PlaneYZ:
        return &Row::x;
    case PlaneZX:
        return &Row::y;
    default:
        return nullptr;
    }
}

Row rowFrom2D(const Point2D& point, int plane, double level)
{
    Row row;
    if (double Row::*across = acrossPlane(plane))
        row.*across = level;
    to3D(point, row, plane);
    return row;
}

double planeLevel(const std::vector<Row>& rows, int plane)
{
    double Row::*across = acrossPlane(plane);
    if (rows.empty() || !across)
        return 0;
    const double base = rows.front().*across;
    // Offsets from the first row, so rows that share one level give it exactly.
    double offsets = 0;
    for (const Row& r : rows)
        offsets += r.*across - base;
    return base + offsets / static_cast<double>(rows.size());
}

bool planeCoordinates(double x, double y, double z, int plane, double& first, double& second)
{
    switch (plane) {
    case PlaneXY:
        first = x, second = y;
        return true;
    case PlaneYZ:
        first = y, second = z;
        return true;
    case PlaneZX:
        first = z, second = x;
        return true;
    default:
        return false;
    }
}

} // namespace curve
