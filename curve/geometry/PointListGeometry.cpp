#include "curve/geometry/PointListGeometry.h"

#include "common/geometry/MeasuredTolerance.h"
#include "curve/Logger.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace curve {

void avg(const PointList& points, size_t start, size_t stop, double& x, double& y)
{
    if (stop <= start) {
        logError("start == stop in avg");
        if (start < points.size()) {
            x = points[start].x;
            y = points[start].y;
        }
        return;
    }
    double sx = 0, sy = 0;
    for (size_t i = start; i < stop; ++i) {
        sx += points[i].x;
        sy += points[i].y;
    }
    const double f = 1.0 / static_cast<double>(stop - start);
    x = sx * f;
    y = sy * f;
}

double calcRelatedPointsDistance(const PointList& first, const PointList& second)
{
    if (first.size() != second.size()) {
        logError("calcRelatedPointsDistance: Sizes ot input vectors are not equal: %d %d.",
                 static_cast<int>(first.size()), static_cast<int>(second.size()));
        return 0;
    }
    double sum = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        const double dx = first[i].x - second[i].x, dy = first[i].y - second[i].y;
        sum += dx * dx + dy * dy;
    }
    return sum;
}

void setLineDistances(PointList& points, const Line2D& line, char material)
{
    for (Point2D& p : points) {
        p.a = line.signedDistance(p.x, p.y);
        if (material == 'R')
            p.a = -p.a;
    }
}

double lineFormError(const PointList& points, const Line2D& line)
{
    double sum = 0;
    for (const Point2D& p : points) {
        const double e = line.signedDistance(p.x, p.y);
        sum += e * e;
    }
    return sum;
}

void halfAverages(const PointList& points, Vec2* all, Vec2* firstHalf, Vec2* secondHalf)
{
    const size_t n = points.size();
    if (all)
        avg(points, 0, n, all->x, all->y);
    if (firstHalf)
        avg(points, 0, (n + 1) / 2, firstHalf->x, firstHalf->y);
    if (secondHalf)
        avg(points, n / 2, n, secondHalf->x, secondHalf->y);
}

bool onOneLine(const PointList& points, double relativeTolerance, double absoluteTolerance)
{
    if (points.empty())
        return true;
    Vec2 c;
    halfAverages(points, &c, nullptr, nullptr);
    double sxx = 0, syy = 0, sxy = 0;
    for (const Point2D& p : points) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    // The principal direction of the spread; the distances across it are measured directly,
    // which keeps their precision where a smallest eigenvalue would lose it.
    const double theta = 0.5 * std::atan2(2 * sxy, sxx - syy);
    const double ux = std::cos(theta), uy = std::sin(theta);
    double along = 0, across = 0;
    for (const Point2D& p : points) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        along = std::max(along, std::fabs(dx * ux + dy * uy));
        across = std::max(across, std::fabs(dy * ux - dx * uy));
    }
    return across <= std::max(relativeTolerance * along, absoluteTolerance);
}

bool onOneLineToRounding(const PointList& points)
{
    return onOneLine(points, 1e-9, 3 * geom::kPointRounding);
}

void initialLine(const PointList& points, Line2D& line)
{
    Vec2 first, second;
    halfAverages(points, nullptr, &first, &second);
    line = Line2D::fromPoints(first, second);
}

bool closingGap(const PointList& points)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    const double closing = pointDistance(points[n - 1], points[0]);
    // A few points running on from the first to the last (along a flat or a short arc): the
    // closing chord is about as long as all the others together, while a polygon's side is
    // shorter than the rest of it.
    if (n <= 8) {
        double others = 0;
        for (size_t k = 0; k + 1 < n; ++k)
            others += pointDistance(points[k], points[k + 1]);
        if (closing >= 0.75 * others)
            return true;
    }
    if (n < 4)
        return false;
    // The median of (up to some 100,000 evenly spread) chords.
    const size_t stride = std::max<size_t>(1, n / 100000);
    std::vector<double> chords;
    for (size_t k = 0; k + 1 < n; k += stride)
        chords.push_back(pointDistance(points[k], points[k + 1]));
    const auto middle = chords.begin() + static_cast<std::ptrdiff_t>(chords.size() / 2);
    std::nth_element(chords.begin(), middle, chords.end());
    const double usual = std::max({*middle, pointDistance(points[0], points[1]), pointDistance(points[n - 2], points[n - 1])});
    return closing > 4 * usual;
}

void translatePoints(PointList& points, double dx, double dy)
{
    for (Point2D& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

void rotatePoints(PointList& points, double phi)
{
    const double c = std::cos(phi), s = std::sin(phi);
    for (Point2D& p : points) {
        const double x = p.x * c - p.y * s;
        p.y = p.x * s + p.y * c;
        p.x = x;
    }
}

void translateRotate(PointList& target, const PointList& source, double dx, double dy, double phi)
{
    const double c = std::cos(phi), s = std::sin(phi);
    const size_t n = std::min(target.size(), source.size());
    for (size_t i = 0; i < n; ++i) {
        const double x = source[i].x + dx, y = source[i].y + dy;
        target[i].x = x * c - y * s;
        target[i].y = x * s + y * c;
    }
}

void copyRotated(const PointList& source, PointList& target, double phi)
{
    target = source;
    rotatePoints(target, phi);
}

} // namespace curve
