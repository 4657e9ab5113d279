#include "curve/geometry/CurveResampling.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

void walkParameters(Spline& curve, double from, double to, double spacing, std::vector<double>& found,
                    bool endCounts)
{
    const double direction = to >= from ? 1.0 : -1.0;
    const double span = std::fabs(to - from);
    Vec2 ref;
    curve.evalPoint(from, ref);
    const auto distanceAt = [&](double u) {
        Vec2 q;
        curve.evalPoint(from + direction * u, q);
        return pointDistance(q, ref);
    };
    double step = 0.001;
    double within = 0; // the last scan step not farther than the spacing from ref
    for (double u = std::min(step, span); within < span; u = std::min(u + step, span)) {
        const double dist = distanceAt(u);
        // The end at the spacing counts as reached, whatever the last bit of rounding.
        const bool atEnd = endCounts && u >= span && dist >= spacing * (1 - 1e-9);
        if (dist > spacing || atEnd) {
            // The point where the distance equals the spacing, between the last step within it
            // and this one: a point past it would make every gap, and so the count, wrong.
            double lo = within, hi = u;
            for (int k = 0; k < 200 && dist > spacing && hi - lo > 1e-15 * std::max(1.0, std::fabs(from) + hi); ++k) {
                const double mid = 0.5 * (lo + hi);
                const double d = distanceAt(mid);
                if (std::fabs(d - spacing) <= 1e-13 * spacing) {
                    hi = mid;
                    break;
                }
                (d > spacing ? hi : lo) = mid;
            }
            found.push_back(from + direction * hi);
            curve.evalPoint(from + direction * hi, ref);
            within = u = hi;
            if (dist > 1.1 * spacing)
                step *= 0.5;
        } else {
            within = u;
            if (dist < 0.1 * spacing)
                step *= 2;
        }
    }
}

bool calculate_uniform_points(Spline& curve, PointList& found, double spacing)
{
    if (spacing <= 0) {
        logError("Invalid distance %f in calculate_uniform_points", spacing);
        return false;
    }
    found.clear();
    std::vector<double> at;
    const double end = curve.isClosed() ? curve.pointCount() : curve.pointCount() - 1;
    walkParameters(curve, 0, end, spacing, at, true);
    found.reserve(at.size());
    for (const double s : at) {
        Vec2 q;
        curve.evalPoint(s, q);
        Point2D p;
        p.x = q.x;
        p.y = q.y;
        found.push_back(p);
    }
    return true;
}

bool equalGapPoints(Spline& curve, size_t gaps, PointList& found)
{
    found.clear();
    if (gaps == 0) {
        logError("No gap to spread points by");
        return false;
    }
    const int n = curve.pointCount();
    Vec2 start, end;
    if (n < 2 || !curve.evalPoint(0, start) || !curve.evalPoint(curve.isClosed() ? n : n - 1, end)) {
        logError("The curve cannot carry points spread along it");
        return false;
    }
    const double wanted = static_cast<double>(gaps);
    // The gaps a walk at `gap` makes up to the curve's end, the rest counted as its share of a
    // gap: it falls as the gap grows, about as length / gap, so the gap times (gaps made) /
    // (gaps wanted) comes nearer with each walk. Gaps found too short and too long bound it.
    PointList walk;
    auto gapsMade = [&](double gap) {
        if (!calculate_uniform_points(curve, walk, gap))
            return std::numeric_limits<double>::quiet_NaN();
        const Vec2 last = walk.empty() ? start : Vec2 {walk.back().x, walk.back().y};
        return static_cast<double>(walk.size()) + pointDistance(last, end) / gap;
    };
    // Each point of a walk lies at its gap to about 1e-13 of it, so the gaps made are known to
    // about wanted * 1e-13: the walk is taken when its last gap is within a billionth of the
    // others, or within that reach.
    const double close = 1e-9 + 1e-12 * wanted;
    double gap = curveLength(curve) / wanted;
    double tooShort = 0, tooLong = std::numeric_limits<double>::infinity();
    double bestMiss = std::numeric_limits<double>::infinity();
    PointList best;
    for (int k = 0; k < 100 && std::isfinite(gap) && gap > 0; ++k) {
        const double made = gapsMade(gap);
        if (!std::isfinite(made))
            break;
        const double miss = std::fabs(made - wanted);
        if (miss < bestMiss) {
            bestMiss = miss;
            best.swap(walk);
        }
        if (miss <= close)
            break;
        (made > wanted ? tooShort : tooLong) = gap;
        double next = gap * made / wanted;
        if (!(next > tooShort && next < tooLong))
            next = std::isfinite(tooLong) ? 0.5 * (tooShort + tooLong) : 2 * gap;
        if (next == gap)
            break;
        gap = next;
    }
    if (!(bestMiss <= 1000 * close) || best.size() + 1 < gaps) {
        logError("The curve cannot carry %.0f equal gaps", wanted);
        return false;
    }
    auto point = [](double x, double y) {
        Point2D p;
        p.x = x;
        p.y = y;
        return p;
    };
    found.reserve(gaps + 1);
    found.push_back(point(start.x, start.y));
    // The walk's last point is the end itself, or one that lies a gap short of it.
    found.insert(found.end(), best.begin(), best.begin() + static_cast<std::ptrdiff_t>(gaps - 1));
    if (!curve.isClosed())
        found.push_back(point(end.x, end.y));
    return true;
}

void resampleCurve(Spline& source, ParamCurve& target, int count)
{
    const double span = source.pointCount() - 1 + (source.isClosed() ? 1 : 0);
    PointList samples;
    samples.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        Vec2 q;
        source.evalPoint(static_cast<double>(i) / count * span, q);
        Point2D p;
        p.x = q.x;
        p.y = q.y;
        samples.push_back(p);
    }
    target.init(samples, false);
}

} // namespace curve
