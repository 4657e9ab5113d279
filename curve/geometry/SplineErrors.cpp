#include "curve/geometry/SplineErrors.h"

#include "curve/geometry/Line2D.h"
#include "curve/geometry/ParamCurve.h"

#include <algorithm>
#include <cmath>

namespace curve {

namespace {

// The spline through every `step`-th point (an open curve's last point kept); false when it
// cannot be made (too few points, or two of them at one place).
bool coarseSpline(const PointList& points, bool closed, size_t step, ParamCurve& spline)
{
    const size_t m = points.size();
    PointList coarse;
    for (size_t j = 0; j < m; j += step)
        coarse.push_back(points[j]);
    if (!closed && (m - 1) % step != 0)
        coarse.push_back(points[m - 1]);
    if (coarse.size() < 4)
        return false;
    for (size_t j = 1; j <= coarse.size(); ++j) {
        if (j == coarse.size() && !closed)
            break;
        const Point2D& a = coarse[j - 1];
        const Point2D& b = coarse[j % coarse.size()];
        if (a.x == b.x && a.y == b.y)
            return false;
    }
    return spline.init(coarse, closed);
}

// How far the spline passes by the points halfway between the `step`-th ones, by index; -1
// elsewhere (and past the last `step`-th point of an open curve).
std::vector<double> missesHalfway(const PointList& points, bool closed, size_t step, ParamCurve& spline)
{
    const size_t m = points.size();
    std::vector<double> miss(m, -1);
    for (size_t j = step / 2; j < m; j += step) {
        if (!closed && j > (m - 1) / step * step)
            break;
        double d = 0;
        spline.nearestParameter(points[j].x, points[j].y, 0, 0, d);
        miss[j] = std::fabs(d);
    }
    return miss;
}

// The error of the full spline next to each point, from the splines through every other and
// every fourth point counted from the first: -1 where none was measured.
void errorsFromCoarse(const PointList& points, bool closed, std::vector<double>& local)
{
    const size_t m = points.size();
    local.assign(m, -1);
    ParamCurve full, half, quarter;
    if (!full.init(points, closed) || !coarseSpline(points, closed, 2, half))
        return;
    const std::vector<double> halfMiss = missesHalfway(points, closed, 2, half);
    std::vector<double> quarterMiss;
    if (coarseSpline(points, closed, 4, quarter))
        quarterMiss = missesHalfway(points, closed, 4, quarter);
    // The ratio of the two coarser splines' errors about point j (odd).
    auto ratioAt = [&](size_t j) {
        // Within a few intervals of the spline's ends, or of where a closed one closes, its end
        // conditions leave an error that falls with the square of the spacing.
        const bool nearEnd = j <= 3 || j + 4 >= m;
        const size_t beside = j % 4 == 1 ? j + 1 : j - 1; // the neighbour halfway in the coarser spline
        if (quarterMiss.empty() || beside >= m || quarterMiss[beside] < 0)
            return 4.0;
        return halfMiss[j] > 0 ? std::clamp(quarterMiss[beside] / halfMiss[j], 2.0, nearEnd ? 4.0 : 16.0) : 16.0;
    };
    const size_t intervals = closed ? m : m - 1;
    for (size_t k = 0; k < intervals; ++k) {
        // Both splines at the middle of each interval: there the full one cuts a corner the
        // coarser one cuts the more, by the ratio.
        const size_t j = k % 2 == 1 ? k : k + 1;
        if (j >= m || halfMiss[j] < 0)
            continue;
        const double ratio = ratioAt(j);
        Vec2 p;
        double d = 0;
        if (!full.evalPoint(static_cast<double>(k) + 0.5, p) || !half.nearestParameter(p.x, p.y, 0, 0, d))
            continue;
        const double e = std::max(halfMiss[j], std::fabs(d) * ratio / (ratio - 1)) / ratio;
        local[k] = std::max(local[k], e);
        local[(k + 1) % m] = std::max(local[(k + 1) % m], e);
    }
}

} // namespace

std::vector<double> splineErrors(const PointList& points, bool closed)
{
    const size_t m = points.size();
    std::vector<double> errors(m, 0);
    if (m < 3)
        return errors;
    // The error of each knot interval of the full spline (interval k runs from point k to k + 1,
    // the last of a closed curve back to point 0).
    const size_t intervals = closed ? m : m - 1;
    std::vector<double> interval(intervals, 0);
    // The spline's error falls with a power of the spacing: the fourth where the curve is
    // smooth, the second where its curvature jumps (a line meeting an arc) or next to the
    // spline's ends, the first at a corner. The splines through every other and every fourth
    // point show the power where they are: the full spline strays less than the one through
    // every other point by the same ratio. Those splines are taken through the even and through
    // the odd points (where the curvature jumps, what one of them misses depends on where its
    // points fall), an open curve's seen from both ends, so that its last interval is measured
    // as its first is.
    std::vector<double> local(m, -1), part;
    const auto take = [&](size_t from, size_t count, bool reversed) {
        PointList sub;
        for (size_t i = 0; i < count; ++i)
            sub.push_back(points[(from + i) % m]);
        if (reversed)
            std::reverse(sub.begin(), sub.end());
        errorsFromCoarse(sub, closed, part);
        for (size_t i = 0; i < count; ++i) {
            const size_t j = (from + (reversed ? count - 1 - i : i)) % m;
            local[j] = std::max(local[j], part[i]);
        }
    };
    if (closed) {
        take(0, m, false);
        take(1, m, false);
    } else {
        take(0, m, false);
        take(0, m, true);
        take(1, m - 1, false);
        take(0, m - 1, true);
    }
    bool measured = false;
    for (size_t j = 0; j < m; ++j) {
        if (local[j] < 0)
            continue;
        measured = true;
        if (j > 0 || closed)
            interval[(j + intervals - 1) % intervals] = std::max(interval[(j + intervals - 1) % intervals], local[j]);
        if (j < intervals)
            interval[j] = std::max(interval[j], local[j]);
    }
    if (!measured) {
        // Too few points for a second spline: how far each point lies off the chord of its
        // neighbours, more than the spline can stray.
        for (size_t j = 0; j < m; ++j) {
            if (!closed && (j == 0 || j + 1 == m))
                continue;
            const Point2D& a = points[(j + m - 1) % m];
            const Point2D& c = points[(j + 1) % m];
            const Line2D chord = Line2D::fromPoints({a.x, a.y}, {c.x, c.y});
            const double e = chord.a == 0 && chord.b == 0 ? pointDistance(a, points[j])
                                                          : std::fabs(chord.signedDistance(points[j].x, points[j].y));
            interval[(j + m - 1) % m] = std::max(interval[(j + m - 1) % m], e);
            if (j < intervals)
                interval[j] = std::max(interval[j], e);
        }
    }
    if (closed && m >= 8) {
        // Where a closed spline closes, its wrapped ends leave an error of their own: the spline
        // through the same points started half-way round passes there as through any other
        // part, and the two part by that error.
        PointList turned(points.begin() + static_cast<long>(m / 2), points.end());
        turned.insert(turned.end(), points.begin(), points.begin() + static_cast<long>(m / 2));
        ParamCurve full, other;
        if (full.init(points, true) && other.init(turned, true)) {
            for (long k = -4; k < 4; ++k) {
                const size_t i = static_cast<size_t>((k + static_cast<long>(m)) % static_cast<long>(m));
                for (double f : {0.25, 0.5, 0.75}) {
                    Vec2 p;
                    double d = 0;
                    if (full.evalPoint(static_cast<double>(i) + f, p) && other.nearestParameter(p.x, p.y, 0, 0, d))
                        interval[i] = std::max(interval[i], std::fabs(d));
                }
            }
        }
    }
    // Each interval's error is held over its neighbours: the estimates are taken at single points.
    for (size_t j = 0; j < m; ++j) {
        double e = 0;
        for (long k = static_cast<long>(j) - 3; k <= static_cast<long>(j) + 2; ++k) {
            if (closed)
                e = std::max(e, interval[static_cast<size_t>((k % static_cast<long>(intervals) + static_cast<long>(intervals)) % static_cast<long>(intervals))]);
            else if (k >= 0 && k < static_cast<long>(intervals))
                e = std::max(e, interval[static_cast<size_t>(k)]);
        }
        errors[j] = e;
    }
    return errors;
}

} // namespace curve
