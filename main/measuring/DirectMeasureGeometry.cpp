#include "DirectMeasureGeometry.h"

#include <cmath>

namespace directmeasure {

namespace {

// Per plane: the axes of the approach pairs (items 0/1 and 2/3) and the step of the moved
// coordinate. Approach on axis a: item "-A" gives +1 on a, "+A" gives -1; the scan runs on
// the other in-plane axis.
struct PlaneAxesOfScan {
    int firstAxis, secondAxis;
    double step;
    std::array<const char*, 4> items;
};

const PlaneAxesOfScan& planeOfScan(int plane)
{
    static const PlaneAxesOfScan planes[3] = {
        {0, 1, 1.0, {"-X", "+X", "-Y", "+Y"}},
        {1, 2, 0.5, {"-Y", "+Y", "-Z", "+Z"}},
        {2, 0, 0.5, {"-Z", "+Z", "-X", "+X"}},
    };
    return planes[(plane >= 0 && plane <= 2) ? plane : 0];
}

const char* const kDirectAxisPlus[3] = {"+X", "+Y", "+Z"};
const char* const kDirectAxisMinus[3] = {"-X", "-Y", "-Z"};

} // namespace

const std::array<const char*, 4>& ApproachItems(int plane) { return planeOfScan(plane).items; }

std::array<const char*, 2> ScanDirectionItems(int plane, int approach)
{
    const PlaneAxesOfScan& pl = planeOfScan(plane);
    const int moved = approach < 2 ? pl.secondAxis : pl.firstAxis;
    return {kDirectAxisPlus[moved], kDirectAxisMinus[moved]};
}

ScanGeometry ScanStart(int plane, int approach, int scanDirection, const Vec3& lastPos)
{
    const PlaneAxesOfScan& pl = planeOfScan(plane);
    ScanGeometry g;
    const int approachAxis = approach < 2 ? pl.firstAxis : pl.secondAxis;
    const int moved = approach < 2 ? pl.secondAxis : pl.firstAxis;
    g.startVector[std::size_t(approachAxis)] = (approach % 2 == 0) ? 1.0 : -1.0;
    g.directionPoint = lastPos;
    const double sign = scanDirection == 0 ? 1.0 : -1.0;
    g.directionPoint[std::size_t(moved)] += sign * pl.step;
    return g;
}

int ApproachDirection(const Vec3& p, const Vec3& q)
{
    const double dx = p[0] - q[0], dy = p[1] - q[1], dz = p[2] - q[2];
    int axis = 0;
    double d = dx;
    if (std::fabs(dy) > std::fabs(dx)) {
        axis = 1;
        d = dy;
    }
    if (std::fabs(dz) > std::fmax(std::fabs(dx), std::fabs(dy))) {
        axis = 2;
        d = dz;
    }
    return axis * 2 + (d > 0 ? 0 : 1);
}

Vec3 MoveAlong(const Vec3& p, int direction, double r)
{
    Vec3 out = p;
    if (direction < 0 || direction > 5) return out;
    out[std::size_t(direction / 2)] += (direction % 2 == 0) ? r : -r;
    return out;
}

char MaterialLetter(int approach, int scanDirection)
{
    // Approach 0 and 3 with the first scan direction leave the material on the left.
    const bool firstRow = approach == 0 || approach == 3;
    return (firstRow == (scanDirection == 0)) ? 'R' : 'L';
}

} // namespace directmeasure
