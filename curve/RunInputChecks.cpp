#include "curve/RunInputChecks.h"

#include "curve/Logger.h"
#include "common/memory/MemoryRoom.h"
#include "curve/geometry/PlaneMapping.h"
#include "common/geometry/InputLimits.h"

#include <cmath>

namespace curve {

namespace {

// What a run that generates points holds at its peak per point made: the working list, the
// rows of the result and the lists being built (function 1 and function 19 alike measured
// about 175 bytes).
constexpr double kPeakBytesPerPoint = 200;

// The fewest points each input of a function needs to mean anything; functions not listed
// check their input themselves.
struct InputNeed {
    int function;
    size_t first;
    size_t second; // 0: the function does not read a second input
};

constexpr InputNeed kRunInputNeeds[] = {
    {2, 1, 0},  // turning a sequence of no point round is no result
    {6, 1, 1},  // a best fit of or onto nothing would report the transform 0, 0, 0
    {14, 1, 1}, // crossings with no second curve
    {16, 4, 0}, // splitting into elements needs four points at least
    {17, 1, 1}, // shifting no profile points
};

double planeDistance(const Row& a, const Row& b, int plane)
{
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    planeCoordinates(a.x, a.y, a.z, plane, a1, a2);
    planeCoordinates(b.x, b.y, b.z, plane, b1, b2);
    return std::hypot(a1 - b1, a2 - b2);
}

double polylineLength(const std::vector<Row>& rows, int plane, bool closed)
{
    double length = 0;
    for (size_t i = 1; i < rows.size(); ++i)
        length += planeDistance(rows[i - 1], rows[i], plane);
    if (closed && rows.size() > 2)
        length += planeDistance(rows.back(), rows.front(), plane);
    return length;
}

bool checkInputSizes(const Dat2dPar& run)
{
    for (const InputNeed& need : kRunInputNeeds) {
        if (need.function != run.functionNumber)
            continue;
        const ElementList& in = run.inp.elements;
        const size_t wanted[2] = {need.first, need.second};
        for (size_t k = 0; k < 2; ++k) {
            if (wanted[k] == 0)
                continue;
            const size_t held = k < in.size() ? in[k].rows.size() : 0;
            if (held < wanted[k]) {
                logError("Function %d needs %d points at least in input element %d, which holds %d",
                         run.functionNumber, static_cast<int>(wanted[k]), static_cast<int>(k) + 1,
                         static_cast<int>(held));
                return false;
            }
        }
    }
    return true;
}

// How many points the function would generate for its first input; 0 when it generates none.
double generatedPoints(const Dat2dPar& run)
{
    if (run.inp.elements.empty())
        return 0;
    const std::vector<Row>& rows = run.inp.elements.front().rows;
    switch (run.functionNumber) {
    case 1:
        return calcCurvePointCount(run, rows);
    case 19:
        if (run.mode == "number")
            return run.value + 1;
        if (run.mode == "density")
            return polylineLength(rows, run.plane, run.closed) * run.value + 1;
        return 0;
    default:
        return 0;
    }
}

} // namespace

double calcCurvePointCount(const Dat2dPar& run, const std::vector<Row>& rows)
{
    const double n = static_cast<double>(rows.size());
    if (rows.size() < 2)
        return n;
    const bool closed = run.closed;
    double points = n;
    if (run.minline > 0) {
        // Each gap longer than minline gets trunc(gap / minline) points more.
        const size_t gaps = closed ? rows.size() : rows.size() - 1;
        for (size_t i = 0; i < gaps; ++i) {
            const double d = planeDistance(rows[i], rows[(i + 1) % rows.size()], run.plane);
            if (d > run.minline)
                points += std::trunc(d / run.minline);
        }
    }
    if (run.intermediate > 0) {
        const double gaps = closed ? points : points - 1;
        points = gaps * (static_cast<double>(run.intermediate) + 1) + (closed ? 0 : 1);
    }
    return points;
}

bool checkRunInput(const Dat2dPar& run)
{
    if (!checkInputSizes(run))
        return false;
    const double limit = static_cast<double>(run.maxPoints > 0 ? run.maxPoints : geom::kDefaultMaxPointsPerElement);
    const double wanted = generatedPoints(run);
    if (!(wanted <= limit)) {
        logError("Function %d would make %.0f points of one element, more than the limit of %.0f (maxpoints)",
                 run.functionNumber, wanted, limit);
        return false;
    }
    // The result must also fit in the memory there is, checked before anything is allocated.
    const double bytes = wanted * kPeakBytesPerPoint;
    if (bytes > (1 << 26)) {
        const double room = sysmem::memoryRoomBytes();
        if (!(bytes <= room)) {
            logError("Function %d would make %.0f points of one element, which need about %.0f MB of memory, more "
                     "than the %.0f MB available",
                     run.functionNumber, wanted, bytes / (1 << 20), room / (1 << 20));
            return false;
        }
    }
    return true;
}

} // namespace curve
