#include "curve/functions/F16AutoCurveSplit.h"

#include "curve/Logger.h"
#include "curve/geometry/PointListGeometry.h"

#include <cmath>
#include <string>

namespace curve {

namespace {

// Solves the 3x3 system m v = b by elimination with partial pivoting; false when singular.
bool solve3(double m[3][3], double b[3], double v[3])
{
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c]))
                pivot = r;
        if (!(std::fabs(m[pivot][c]) > 0))
            return false;
        if (pivot != c) {
            for (int k = 0; k < 3; ++k)
                std::swap(m[c][k], m[pivot][k]);
            std::swap(b[c], b[pivot]);
        }
        for (int r = c + 1; r < 3; ++r) {
            const double f = m[r][c] / m[c][c];
            for (int k = c; k < 3; ++k)
                m[r][k] -= f * m[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int r = 2; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < 3; ++k)
            s -= m[r][k] * v[k];
        v[r] = s / m[r][r];
    }
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

double geometricCost(const PointList& pts, double cx, double cy, double r)
{
    double cost = 0;
    for (const Point2D& p : pts) {
        const double e = std::sqrt((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy)) - r;
        cost += e * e;
    }
    return cost;
}

// r minus the distance from the centre into a, the unit vector towards the centre into u, v.
void circleDeviations(PointList& pts, const F16AutoCurveSplit::Circle& circle)
{
    for (Point2D& p : pts) {
        const double e = std::sqrt((p.x - circle.x) * (p.x - circle.x) + (p.y - circle.y) * (p.y - circle.y));
        p.a = circle.r - e;
        if (e > 0) {
            p.u = (circle.x - p.x) / e;
            p.v = (circle.y - p.y) / e;
        }
    }
}

// The least-squares (Gauss) circle: the smallest sum of squared radial distances. A circle fit
// of its own until the engine's shared fit of function 12 joins it: the algebraic fit as the
// start (or the circle of the same points less the newest one), then Levenberg-Marquardt steps
// on the geometric distances. Writes into each point its deviation r minus its distance from
// the centre and the unit vector towards the centre.
bool fitCircleGauss(PointList& pts, F16AutoCurveSplit::Circle& circle, const F16AutoCurveSplit::Circle* start = nullptr)
{
    const size_t n = pts.size();
    if (n < 3)
        return false;
    // The algebraic fit x^2 + y^2 + D x + E y + F = 0, about the mean point for conditioning.
    double mx = 0, my = 0;
    for (const Point2D& p : pts) {
        mx += p.x;
        my += p.y;
    }
    mx /= n;
    my /= n;
    double cx = 0, cy = 0, r = 0;
    if (start) {
        cx = start->x - mx;
        cy = start->y - my;
        r = start->r;
    } else {
        double m[3][3] = {}, b[3] = {}, v[3] = {};
        for (const Point2D& p : pts) {
            const double x = p.x - mx, y = p.y - my, z = x * x + y * y;
            const double row[3] = {x, y, 1};
            for (int i = 0; i < 3; ++i) {
                for (int k = 0; k < 3; ++k)
                    m[i][k] += row[i] * row[k];
                b[i] -= row[i] * z;
            }
        }
        if (!solve3(m, b, v))
            return false; // the points lie on a line
        cx = -v[0] / 2;
        cy = -v[1] / 2;
        const double r2 = cx * cx + cy * cy - v[2];
        if (!(r2 > 0))
            return false;
        r = std::sqrt(r2);
    }

    // Levenberg-Marquardt: a step that lowers the cost is taken and the damping eased; one
    // that does not raises the damping. A step too small to matter ends the fit.
    double cost = geometricCost(pts, mx + cx, my + cy, r);
    double lambda = 1e-3;
    double jtj[3][3] = {}, jte[3] = {};
    bool rebuild = true;
    for (int iteration = 0; iteration < 100; ++iteration) {
        if (rebuild) {
            jtj[0][0] = jtj[0][1] = jtj[0][2] = jtj[1][0] = jtj[1][1] = jtj[1][2] = jtj[2][0] = jtj[2][1] = jtj[2][2] = 0;
            jte[0] = jte[1] = jte[2] = 0;
            for (const Point2D& p : pts) {
                const double dx = p.x - mx - cx, dy = p.y - my - cy;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d == 0)
                    continue;
                const double j[3] = {-dx / d, -dy / d, -1};
                const double e = d - r;
                for (int i = 0; i < 3; ++i) {
                    for (int k = 0; k < 3; ++k)
                        jtj[i][k] += j[i] * j[k];
                    jte[i] -= j[i] * e;
                }
            }
        }
        double a[3][3], g[3] = {jte[0], jte[1], jte[2]}, step[3] = {};
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                a[i][k] = jtj[i][k] * (i == k ? 1 + lambda : 1);
        if (!solve3(a, g, step) || std::fabs(step[0]) + std::fabs(step[1]) + std::fabs(step[2]) < 1e-12 * (1 + std::fabs(r)))
            break;
        const double trial = geometricCost(pts, mx + cx + step[0], my + cy + step[1], r + step[2]);
        rebuild = trial < cost;
        if (rebuild) {
            cx += step[0];
            cy += step[1];
            r += step[2];
            cost = trial;
            lambda = std::max(lambda / 10, 1e-12);
        } else if ((lambda *= 10) > 1e12) {
            break;
        }
    }
    circle = {mx + cx, my + cy, std::fabs(r)};
    circleDeviations(pts, circle);
    return std::isfinite(circle.x) && std::isfinite(circle.y) && std::isfinite(circle.r);
}

std::string numbered(const char* base, int k)
{
    return base + std::to_string(k);
}

} // namespace

double F16AutoCurveSplit::formError(const PointList& points)
{
    double highest = 0, lowest = 0;
    for (const Point2D& p : points) {
        highest = std::max(highest, p.a);
        lowest = std::min(lowest, p.a);
    }
    return highest - lowest;
}

bool F16AutoCurveSplit::lineTest(PointList& list, AutoSegment& segment) const
{
    Line2D line;
    initialLine(list, line);
    // The deviations as setLineDistances gives them (material 'L'), given up as soon as the
    // band they span is wider than allowed: on a long arc that comes after a few points.
    double highest = 0, lowest = 0;
    for (Point2D& p : list) {
        p.a = line.signedDistance(p.x, p.y);
        highest = std::max(highest, p.a);
        lowest = std::min(lowest, p.a);
        if (highest - lowest > par().maxFormError)
            return false;
    }
    segment.type = 1;
    segment.line = line;
    return true;
}

bool F16AutoCurveSplit::circleTest(PointList& list, AutoSegment& segment) const
{
    // A segment that grew by one point as an arc starts its fit from the arc it had.
    Circle circle;
    if (!fitCircleGauss(list, circle, segment.type == 2 ? &segment.circle : nullptr) || circle.r > par().maxCircleRadius)
        return false;
    const double error = formError(list);
    if (error > par().maxFormError) {
        logDebug("dcirc out = %f", error);
        return false;
    }
    segment.type = 2;
    segment.circle = circle;
    return true;
}

bool F16AutoCurveSplit::classify(PointList& list, AutoSegment& segment) const
{
    return lineTest(list, segment) || circleTest(list, segment);
}

void F16AutoCurveSplit::logSegment(int num, const AutoSegment& s) const
{
    logDebug("element num=%d with type=%d from %d to %d, len=%d", num, s.type, static_cast<int>(s.start),
             static_cast<int>(s.end), static_cast<int>(s.end - s.start));
    if (s.type == 1) {
        double px, py, dx, dy, length, angle;
        s.line.toPointDirection(px, py, dx, dy);
        toPolar(dx, dy, length, angle);
        logDebug("Line %f %f %f %f %f %f %f", px, py, dx, dy, length, angle, radToDeg(angle));
    } else if (s.type == 2) {
        logDebug("Circle r=%f x=%f y=%f ", s.circle.r, s.circle.x, s.circle.y);
    }
}

std::vector<F16AutoCurveSplit::AutoSegment> F16AutoCurveSplit::splitIntoSegments()
{
    std::vector<AutoSegment> segments;
    const size_t n = points_.size();
    PointList list;
    size_t start = 0;
    int num = 0;
    while (start < n) {
        if (n - start < 3) {
            if (segments.empty()) {
                logDebug("%d points are too few for a segment", static_cast<int>(n));
                break;
            }
            // One or two points left: they join the segment before them, fitted again on all.
            AutoSegment& last = segments.back();
            last.end = n;
            list.assign(points_.begin() + static_cast<std::ptrdiff_t>(last.start), points_.end());
            const int type = last.type;
            if (!classify(list, last) && type != 0) {
                if (type == 1) {
                    initialLine(list, last.line);
                    setLineDistances(list, last.line, 'L');
                } else {
                    fitCircleGauss(list, last.circle);
                }
                last.type = type;
                logDebug("segment %d takes the last points with a form error of %f", static_cast<int>(segments.size()),
                         formError(list));
            }
            logSegment(num - 1, last);
            break;
        }
        AutoSegment segment;
        segment.start = start;
        segment.end = start + 3;
        list.assign(points_.begin() + static_cast<std::ptrdiff_t>(start),
                    points_.begin() + static_cast<std::ptrdiff_t>(segment.end));
        bool passed = false;
        while ((passed = classify(list, segment)) && segment.end < n) {
            list.push_back(points_[segment.end]);
            ++segment.end;
        }
        // The point that made both tests fail begins the next segment; a segment that fits
        // neither with its first three points covers two.
        if (!passed)
            segment.end = segment.type == 0 ? start + 2 : segment.end - 1;
        logSegment(num, segment);
        ++num;
        segments.push_back(segment);
        start = segment.end;
    }
    return segments;
}

void F16AutoCurveSplit::addSegmentElements(const AutoSegment& s, int k)
{
    PointList part(points_.begin() + static_cast<std::ptrdiff_t>(s.start),
                   points_.begin() + static_cast<std::ptrdiff_t>(s.end));
    if (s.type == 1) {
        setLineDistances(part, s.line, 'L');
        addOutputElement(part, numbered("LINE", k), "ACT");
        Point2D fit;
        Vec2 foot;
        if (s.line.perpendicularFoot(Vec2 {0, 0}, &foot)) {
            fit.x = foot.x;
            fit.y = foot.y;
        }
        double px, py;
        s.line.toPointDirection(px, py, fit.u, fit.v);
        addOutputElement(PointList {fit}, numbered("LINE$FIT", k), "ACT");
        outputs().back().fld = "X,Y,Z,U,V,W";
    } else {
        circleDeviations(part, s.circle);
        addOutputElement(part, numbered("CIRCLE", k), "ACT");
        Point2D fit;
        fit.x = s.circle.x;
        fit.y = s.circle.y;
        fit.a = s.circle.r;
        addOutputElement(PointList {fit}, numbered("CIRCLE$FIT", k), "ACT");
        outputs().back().fld = "X,Y,Z,R";
    }
}

bool F16AutoCurveSplit::calculate()
{
    logDebug("In F16AutoCurveSplit::calculate");
    logDebug("nam: %s, plane=%d, Algorythm=%d MaxFormError=%f MaxCircleRadius=%f", par().result.c_str(), par().plane,
             par().splitAlgorithm, par().maxFormError, par().maxCircleRadius);
    if (!inputTo2D())
        return false;
    const std::vector<AutoSegment> segments = splitIntoSegments();
    outputs().clear();
    for (size_t i = 0; i < segments.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (segments[i].type == 0)
            logDebug("not classified element %d", k - 1);
        else
            addSegmentElements(segments[i], k);
    }
    return true;
}

} // namespace curve
