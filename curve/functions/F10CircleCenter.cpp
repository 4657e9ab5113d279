#include "curve/functions/F10CircleCenter.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveResampling.h"

#include <limits>

namespace curve {

namespace {
constexpr int kResampledNodes = 50000;

// Distance from p to its nearest node, and that node.
double nearestNode(Spline& nodes, const Vec2& p, Vec2& node)
{
    double d2 = 0;
    const int k = nodes.nearestKnot(p.x, p.y, d2);
    if (k < 0)
        return std::numeric_limits<double>::infinity();
    nodes.evalPoint(k, node);
    return std::sqrt(d2);
}
} // namespace

bool F10CircleCenter::calculate()
{
    const Dat2dPar& p = par();
    logDebug("In F10CircleCenter::calculate");
    logDebug("nam: %s, plane=%d, xstart=%f ystart=%f zstart=%f diameter=%f angle=%f ", p.result.c_str(), p.plane,
             p.xstart, p.ystart, p.zstart, p.startDiameter, p.startAngle);
    Vec2 start;
    ParamCurve profile;
    if (!loadPlaneCurve(profile, false, p.xstart, p.ystart, p.zstart, start, "unknown plane type %d"))
        return false;
    logDebug("xstart=%f, ystart=%f", start.x, start.y);
    const double theta = p.startAngle * kPi / 180;
    const Vec2 d0 {std::cos(theta), std::sin(theta)};
    const double r = p.startDiameter / 2;
    if (!(r > 0)) {
        logError("Invalid diameter %f", p.startDiameter);
        return false;
    }
    ParamCurve resampled;
    Spline* nodes = &profile;
    if (p.centertype == 1) {
        resampleCurve(profile, resampled, kResampledNodes);
        nodes = &resampled;
    } else if (p.centertype != 0) {
        logError("Unknown centertype %d", p.centertype);
        return false;
    }

    Vec2 centre, contact1, contact2;
    if (!slideCircle(*nodes, start, d0, r, centre, contact1, contact2)) {
        logDebug("solution not found");
        logError("The circle found no rest position on the profile");
        return false;
    }
    logDebug("solution found");
    logDebug("Center x=%f, y=%f\nPoint 1 x=%f, y=%f,  Point 2 x=%f, y=%f", centre.x, centre.y, contact1.x, contact1.y,
             contact2.x, contact2.y);
    PointList rows;
    for (const Vec2& q : {contact1, contact2, centre}) {
        Point2D pt;
        pt.x = q.x;
        pt.y = q.y;
        rows.push_back(pt);
    }
    // The ball rests against the profile, in its section: the profile's level for all three.
    outputs().clear();
    addOutputElement(rows, "RES", "APT");
    Element& res = outputs().back();
    res.fld = "X,Y,Z";
    res.columns = 3;
    return true;
}

bool F10CircleCenter::walkToContact(Spline& nodes, const Vec2& start, const Vec2& d, double r, Vec2& centre, Vec2& node)
{
    Vec2 q;
    const double e = nearestNode(nodes, start, q);
    if (e < r) {
        logDebug("wrong entry");
        return false;
    }
    double step = 0.1 * r, t = 0.1 * r, tPrevious = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vec2 c {start.x + t * d.x, start.y + t * d.y};
        const double o = nearestNode(nodes, c, q);
        if (o < r) {
            // Overlap: back to the last free position and half as far.
            if (t == tPrevious)
                logDebug("fix t == tprev");
            tPrevious = t - step;
            step /= 2;
            t = tPrevious + step;
        } else if (std::fabs(o - r) < 1e-6) {
            centre = c;
            node = q;
            return true;
        } else {
            tPrevious = t;
            t += step;
        }
        if (o > 10 * e) {
            logDebug("no solution");
            return false;
        }
    }
    logDebug("no convergence");
    return false;
}

bool F10CircleCenter::slideCircle(Spline& nodes, const Vec2& start, const Vec2& d0, double r, Vec2& centre,
                                  Vec2& contact1, Vec2& contact2)
{
    Vec2 p = start, d = d0, previous = start;
    for (int slide = 1; slide <= 1000; ++slide) {
        Vec2 t, q;
        if (!walkToContact(nodes, p, d, r, t, q)) {
            logDebug("no solution");
            return false;
        }
        double ux = 0, uy = 0;
        if (!unitDirection(t, q, ux, uy))
            return false;
        // Slide along the tangent at the touch, keeping the sense of the start direction.
        const Vec2 u {ux, uy};
        const Vec2 left = u.rotate(kHalfPi), right = u.rotate(-kHalfPi);
        d = pointDistance(left, d0) < pointDistance(right, d0) ? left : right;
        p = t;
        const double h = pointDistance(previous, t);
        previous = t;
        if (h < 1e-6) {
            centre = t;
            return contactPoints(nodes, d0, t, contact1, contact2);
        }
    }
    logDebug("no min convergence");
    return false;
}

bool F10CircleCenter::contactPoints(Spline& nodes, const Vec2& d0, const Vec2& centre, Vec2& contact1, Vec2& contact2)
{
    double best1 = std::numeric_limits<double>::infinity(), best2 = best1;
    const int n = nodes.pointCount();
    for (int i = 0; i < n; ++i) {
        Vec2 q;
        nodes.evalPoint(i, q);
        const double dist = pointDistance(q, centre);
        const bool left = d0.x * (q.y - centre.y) - d0.y * (q.x - centre.x) > 0;
        if (left && dist < best1) {
            best1 = dist;
            contact1 = q;
        } else if (!left && dist < best2) {
            best2 = dist;
            contact2 = q;
        }
    }
    if (std::isinf(best1) || std::isinf(best2)) {
        logError("No contact point on one side of the start direction");
        return false;
    }
    return true;
}

} // namespace curve
