#include "measuring/NominalSide.h"

#include "drawcontrol/PlaneAxes.h"

#include <cmath>

namespace modMRD {

CompareSides NominalCompareSides(const std::vector<plotwerk::Point>& nominal, const QString& plane, bool closed)
{
    CompareSides sides;
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    const size_t n = nominal.size();
    if (!ax || n < 2)
        return sides;
    const auto p = [&](size_t i) { return nominal[i].*ax->p; };
    const auto q = [&](size_t i) { return nominal[i].*ax->q; };
    // Each point's vote: the sine of its vector's angle from the travel, positive on the left.
    double left = 0;
    double area = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t before = i > 0 ? i - 1 : (closed ? n - 1 : 0);
        const size_t after = i + 1 < n ? i + 1 : (closed ? 0 : n - 1);
        const double tp = p(after) - p(before), tq = q(after) - q(before);
        const double vp = nominal[i].*ax->m, vq = nominal[i].*ax->n;
        const double lengths = std::hypot(tp, tq) * std::hypot(vp, vq);
        if (lengths > 0 && std::isfinite(lengths))
            left += (tp * vq - tq * vp) / lengths;
        const size_t next = (i + 1) % n;
        area += p(i) * q(next) - p(next) * q(i);
    }
    // Votes of a thousandth per point tell no side: vectors read with 5 decimals vote to 1e-5,
    // vectors along the travel turned by their rounding vote either way by that much, in
    // whatever placing; vectors that give a side vote by their full sine.
    if (!(std::fabs(left) > 1e-3 * static_cast<double>(n)))
        return sides;
    if (!closed) {
        sides.material = left > 0 ? QStringLiteral("L") : QStringLiteral("R");
        return sides;
    }
    if (!(area != 0) || !std::isfinite(area))
        return sides;
    // Left of a counter-clockwise contour is its inside.
    const bool inward = (left > 0) == (area > 0);
    sides.external = inward ? QStringLiteral("Y") : QStringLiteral("N");
    return sides;
}

} // namespace modMRD
