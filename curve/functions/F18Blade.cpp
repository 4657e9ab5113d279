#include "curve/functions/F18Blade.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/CurveResampling.h"
#include "curve/geometry/DuplicateRemoval.h"
#include "curve/geometry/Polygon2D.h"
#include "curve/geometry/Ray2D.h"

#include <gsl/gsl_multimin.h>

#include <algorithm>
#include <cmath>

namespace curve {

// The local data of one run, in working-plane coordinates. The working list holds the
// profile samples from the resampling on.
struct F18Blade::Section {
    PointList measured; // the section as read, every field kept
    double perimeter = 0;
    ParamCurve profile; // closed, over the profile samples
    Vec2 centroid, e1, e2;
    Vec2 fanCentre;
    std::vector<Line2D> fan;
    ParamCurve s1, s2; // the two sides between the end points
    ParamCurve f1, f2; // the sides resampled finely, for the crossings with the fan lines
    PointList meanLine; // x, y and the inscribed radius in r
    Point2D maxCircle;  // centre x, y and the radius in r
    Vec2 q1, q2;        // pierce points at the first and at the last mean-line point
    Vec2 te, le;
    bool teIsQ1 = true;
    Line2D contact;
    Vec2 c1, c2;        // contact points on the halves nearer q1 and q2
    PointList parts[4]; // trailing edge, leading edge, concave side, convex side
};

namespace {

Vec2 at(const Point2D& p)
{
    return {p.x, p.y};
}

Point2D onlyXY(const Vec2& v)
{
    Point2D p;
    p.x = v.x;
    p.y = v.y;
    return p;
}

double squaredDistanceTo(Spline& curve, double x, double y)
{
    double d2 = 0;
    curve.nearestKnot(x, y, d2);
    return d2;
}

// The point on a line through `start` with direction (ux, uy) at parameter t.
struct EqualDistanceQuery {
    Spline* side1;
    Spline* side2;
    Vec2 start;
    double ux, uy;

    Vec2 pointAt(double t) const { return {start.x + t * ux, start.y + t * uy}; }
};

double equalDistanceCost(const gsl_vector* v, void* params)
{
    const auto* q = static_cast<const EqualDistanceQuery*>(params);
    const Vec2 p = q->pointAt(gsl_vector_get(v, 0));
    const double diff = squaredDistanceTo(*q->side1, p.x, p.y) - squaredDistanceTo(*q->side2, p.x, p.y);
    return diff * diff;
}

// Angle of p seen from o, in [0, 2 pi).
double angleFrom(const Vec2& o, const Vec2& p)
{
    double ux = 0, uy = 0;
    if (!unitDirection(o, p, ux, uy))
        return 0;
    const double alpha = std::acos(std::clamp(ux, -1.0, 1.0));
    return uy < 0 ? kTwoPi - alpha : alpha;
}

} // namespace

bool F18Blade::calculate()
{
    logDebug("In F18Blade::calculate");
    logDebug("nam: %s, plane=%d ", par().result.c_str(), par().plane);
    if (!inputTo2D())
        return false;
    Section s;
    s.measured = points_;
    if (!resample(s) || !findEndPoints(s))
        return false;
    logDebug("Point %f,%f  - %s", s.e1.x, s.e1.y, "end point 1");
    logDebug("Point %f,%f  - %s", s.e2.x, s.e2.y, "end point 2");
    if (!makeFanLines(s)) {
        logError("Can't make lines");
        return false;
    }
    if (!splitAtEndPoints(s) || !findMeanLinePoints(s) || !findMaxCircle(s) || !findPiercePoints(s))
        return false;
    logDebug("pct x=%f, y=%f", s.centroid.x, s.centroid.y);
    logDebug("p1 x=%f, y=%f", s.e1.x, s.e1.y);
    logDebug("p2 x=%f, y=%f", s.e2.x, s.e2.y);

    outputs().clear();
    if (!orderEdges(s))
        return false;
    writeMeanLine(s);
    findContactLine(s);
    double px, py, ux, uy;
    s.contact.toPointDirection(px, py, ux, uy);
    addLineFitElement(px, py, ux, uy);
    logDebug("before make_contact_points");
    make_contact_points(s);
    splitParts(s);
    orientParts(s);
    addOutputElement(s.parts[0], "PART$CURVE_TE", "ACT");
    addOutputElement(s.parts[1], "PART$CURVE_LE", "ACT");
    addOutputElement(s.parts[2], "PART$CURVE_LO", "ACT");
    addOutputElement(s.parts[3], "PART$CURVE_HI", "ACT");
    findChordEnds(s);
    logDebug("End of calculate");
    return true;
}

bool F18Blade::resample(Section& s)
{
    // A curve cannot pass twice through one place in a row; a closing point that repeats the
    // first is the closure itself.
    PointList distinct = points_;
    removeDuplicates(distinct, nullptr, 0.0, true, DuplicateLog::LocalPoint);
    if (distinct.size() < 4) {
        logError("A blade section needs at least 4 distinct points, this one has %d.", static_cast<int>(distinct.size()));
        return false;
    }
    ParamCurve measuredCurve;
    if (!measuredCurve.init(distinct, true)) {
        logError("The points of the section cannot carry a closed curve.");
        return false;
    }
    s.perimeter = curveLength(measuredCurve);
    if (!std::isfinite(s.perimeter) || s.perimeter <= 0) {
        logError("The section has no length.");
        return false;
    }
    if (!calculate_uniform_points(measuredCurve, points_, s.perimeter * kSampleFraction))
        return false;
    removeDuplicates(points_, nullptr, 0.0, true, DuplicateLog::LocalPoint);
    if (points_.size() < 4 || !s.profile.init(points_, true)) {
        logError("The resampled section cannot carry a closed curve.");
        return false;
    }
    return true;
}

bool F18Blade::findEndPoints(Section& s)
{
    const size_t n = points_.size();
    double sx = 0, sy = 0;
    for (const Point2D& p : points_) {
        sx += p.x;
        sy += p.y;
    }
    s.centroid = {sx / n, sy / n};
    const Vec2& c = s.centroid;

    size_t a = 0;
    double best = pointDistance(points_[0], c);
    for (size_t i = 1; i < n; ++i) {
        const double d = pointDistance(points_[i], c);
        if (d > best) {
            best = d;
            a = i;
        }
    }
    const Vec2 pa = at(points_[a]);
    const double ca = pointDistance(c, pa);
    size_t b = 0;
    best = 0;
    for (size_t i = 0; i < n; ++i) {
        if (pointDistance(points_[i], pa) < ca)
            continue;
        const double d = pointDistance(points_[i], c);
        if (d > best) {
            best = d;
            b = i;
        }
    }
    return refineEndPoint(s, pa, s.e1) && refineEndPoint(s, at(points_[b]), s.e2);
}

bool F18Blade::refineEndPoint(Section& s, const Vec2& start, Vec2& end) const
{
    const double r = 0.25 * pointDistance(s.centroid, start);
    PointList found;
    if (!circleIntersections(s.profile, 2 * r, start.x, start.y, found) || found.size() < 2) {
        logError("The profile does not cross the circle of radius %f about %f,%f twice: the section is degenerate.", r,
                 start.x, start.y);
        return false;
    }
    // M lies inside the section on the axis of this end; the end point is the tip seen from
    // the centroid through M.
    const Vec2 m {(found[0].x + found[1].x) / 2, (found[0].y + found[1].y) / 2};
    const double cm = pointDistance(s.centroid, m), sm = pointDistance(start, m);
    end = at(points_[0]);
    double best = 0;
    for (const Point2D& p : points_) {
        const double mp = pointDistance(m, p);
        if (mp <= pointDistance(s.centroid, p) && pointDistance(s.centroid, p) >= cm && pointDistance(start, p) <= sm
            && mp > best) {
            best = mp;
            end = at(p);
        }
    }
    return true;
}

bool F18Blade::makeFanLines(Section& s) const
{
    double ox, oy, radius;
    if (!circleFrom3Points(s.centroid, s.e1, s.e2, ox, oy, radius))
        return false;
    s.fanCentre = {ox, oy};
    const double a1 = angleFrom(s.fanCentre, s.e1), a2 = angleFrom(s.fanCentre, s.e2);
    double start = a1, end = a2;
    if (a2 < a1) {
        if (a1 - a2 < kHalfPi) {
            start = a2;
            end = a1;
        } else {
            end = a2 + kTwoPi;
        }
    }
    double delta = end - start;
    if (delta > kPi)
        delta -= kTwoPi;
    const double step = delta / 99;
    s.fan.clear();
    for (int k = 0; k < kFanLines; ++k)
        s.fan.push_back(Line2D::fromPointAngle(s.fanCentre, start + k * step));
    return true;
}

bool F18Blade::splitAtEndPoints(Section& s) const
{
    const size_t n = points_.size();
    size_t i1 = n, i2 = n;
    for (size_t i = 0; i < n && (i1 == n || i2 == n); ++i) {
        if (i1 == n && at(points_[i]).equals(s.e1))
            i1 = i;
        else if (i2 == n && at(points_[i]).equals(s.e2))
            i2 = i;
    }
    if (i1 == n || i2 == n) {
        logError("The end points are not among the profile samples.");
        return false;
    }
    PointList side1, side2;
    for (size_t i = i1; i != i2; i = (i + 1) % n)
        side1.push_back(points_[i]);
    for (size_t i = i2; i != i1; i = (i + 1) % n)
        side2.push_back(points_[i]);
    const double spacing = s.perimeter * kSideFraction;
    PointList fine1, fine2;
    if (side1.size() < 3 || side2.size() < 3 || !s.s1.init(side1, false) || !s.s2.init(side2, false)
        || !calculate_uniform_points(s.s1, fine1, spacing) || !calculate_uniform_points(s.s2, fine2, spacing)
        || fine1.size() < 3 || fine2.size() < 3 || !s.f1.init(fine1, false) || !s.f2.init(fine2, false)) {
        logError("The end points leave too little of the section on one side (%d and %d samples).",
                 static_cast<int>(side1.size()), static_cast<int>(side2.size()));
        return false;
    }
    return true;
}

bool F18Blade::findMeanLinePoints(Section& s) const
{
    s.meanLine.clear();
    for (int k = 1; k <= 99; ++k) {
        const Line2D& line = s.fan[static_cast<size_t>(k)];
        PointList hits1, hits2;
        mu::lineIntersections(s.f1, line, hits1);
        if (hits1.empty()) {
            logError("no lineIntersections, should not happen");
            continue;
        }
        mu::lineIntersections(s.f2, line, hits2);
        if (hits2.empty()) {
            logError("no lineIntersections 2, should not happen");
            continue;
        }
        const Vec2 m {(hits1[0].x + hits2[0].x) / 2, (hits1[0].y + hits2[0].y) / 2};
        const Ray2D ray = line.toRay();
        Vec2 centre;
        double radius = 0;
        // One attempt per line: the same work repeated would fail the same way.
        if (!equalDistancePoint(s, m, ray.ux, ray.uy, centre, radius)) {
            logError("No point equally far from both sides on fan line %d.", k);
            continue;
        }
        Point2D p = onlyXY(centre);
        p.r = radius;
        s.meanLine.push_back(p);
    }
    if (s.meanLine.size() < 5) {
        logError("Only %d mean-line points were found; at least 5 are needed.", static_cast<int>(s.meanLine.size()));
        return false;
    }
    return true;
}

bool F18Blade::equalDistancePoint(Section& s, const Vec2& start, double ux, double uy, Vec2& found,
                                  double& radius) const
{
    // The line is walked from the middle between the two sides (t = 0 there), so the parameter
    // keeps its precision however far the section lies from the origin. The first step is a
    // tenth of the nearer side's distance: a length, whatever the size of the section.
    EqualDistanceQuery query {&s.s1, &s.s2, start, ux, uy};
    const double d1 = std::sqrt(squaredDistanceTo(s.s1, start.x, start.y));
    const double d2 = std::sqrt(squaredDistanceTo(s.s2, start.x, start.y));
    double step = 0.1 * std::min(d1, d2);
    if (!(step > 0))
        step = s.perimeter * kSampleFraction;

    gsl_multimin_function cost {&equalDistanceCost, 1, &query};
    gsl_vector* x = gsl_vector_alloc(1);
    gsl_vector* steps = gsl_vector_alloc(1);
    gsl_multimin_fminimizer* minimizer = gsl_multimin_fminimizer_alloc(gsl_multimin_fminimizer_nmsimplex, 1);
    bool ok = x && steps && minimizer;
    if (ok) {
        gsl_vector_set(x, 0, 0.0);
        gsl_vector_set(steps, 0, step);
        ok = gsl_multimin_fminimizer_set(minimizer, &cost, x, steps) == GSL_SUCCESS;
    }
    double t = 0;
    if (ok) {
        constexpr int kMaxIterations = 360;
        double previousSize = 1;
        int iteration = 0;
        for (; iteration < kMaxIterations; ++iteration) {
            if (gsl_multimin_fminimizer_iterate(minimizer) != GSL_SUCCESS)
                break;
            const double size = gsl_multimin_fminimizer_size(minimizer);
            if (size < 1e-6 && previousSize < 1e-6)
                break;
            previousSize = size;
        }
        if (iteration == kMaxIterations)
            logDebug("reached %d iterations without minimum, break", kMaxIterations);
        t = gsl_vector_get(gsl_multimin_fminimizer_x(minimizer), 0);
    }
    if (minimizer)
        gsl_multimin_fminimizer_free(minimizer);
    if (steps)
        gsl_vector_free(steps);
    if (x)
        gsl_vector_free(x);
    if (!ok)
        return false;
    found = query.pointAt(t);
    radius = (std::sqrt(squaredDistanceTo(s.s1, found.x, found.y)) + std::sqrt(squaredDistanceTo(s.s2, found.x, found.y)))
        / 2;
    return std::isfinite(found.x) && std::isfinite(found.y) && std::isfinite(radius);
}

bool F18Blade::findMaxCircle(Section& s) const
{
    ParamCurve mean;
    if (!mean.init(s.meanLine, false)) {
        logError("The mean-line points cannot carry a curve.");
        return false;
    }
    const int n = static_cast<int>(s.meanLine.size());
    Vec2 winner;
    mean.evalPoint(0, winner);
    double best = 0;
    for (int j = 0; j <= 100 * (n - 1); ++j) {
        Vec2 p;
        mean.evalPoint(j * 0.01, p);
        const double d2 = squaredDistanceTo(s.profile, p.x, p.y);
        if (d2 > best) {
            best = d2;
            winner = p;
        }
    }
    s.maxCircle = onlyXY(winner);
    s.maxCircle.r = std::sqrt(best);
    return true;
}

bool F18Blade::findPiercePoints(Section& s) const
{
    const size_t stride = static_cast<size_t>(std::max(1, static_cast<int>(100 * 0.06) / 3));
    const size_t n = s.meanLine.size();
    if (!piercePoint(s, 0, stride, 2 * stride, s.q1) || !piercePoint(s, n - 1, n - 1 - stride, n - 1 - 2 * stride, s.q2))
        return false;
    s.meanLine.insert(s.meanLine.begin(), onlyXY(s.q1));
    s.meanLine.push_back(onlyXY(s.q2));
    return true;
}

bool F18Blade::piercePoint(Section& s, size_t a, size_t b, size_t c, Vec2& found) const
{
    const Vec2 pa = at(s.meanLine[a]), pb = at(s.meanLine[b]), pc = at(s.meanLine[c]);
    PointList hits;
    double cx, cy, r;
    if (circleFrom3Points(pa, pb, pc, cx, cy, r)) {
        circleIntersections(s.profile, 2 * r, cx, cy, hits);
    } else {
        // A mean line that ends straight runs on along that straight line.
        logDebug("The mean line ends straight at point %d; it is continued by a line", static_cast<int>(a));
        mu::lineIntersections(s.profile, Line2D::fromPoints(pc, pa), hits);
    }
    if (hits.empty()) {
        logError("The mean line continued from point %d does not meet the profile.", static_cast<int>(a));
        return false;
    }
    found = at(hits[0]);
    double best = pointDistance(found, pa);
    for (const Point2D& h : hits) {
        const double d = pointDistance(h, pa);
        if (d < best) {
            best = d;
            found = at(h);
        }
    }
    return true;
}

bool F18Blade::orderEdges(Section& s) const
{
    const Vec2& q1 = s.q1;
    const Vec2& q2 = s.q2;
    const Vec2 centre = at(s.maxCircle);
    switch (par().leDir) {
    case 0: // the leading edge lies nearer the thickest place
        s.teIsQ1 = !(pointDistance(q2, centre) > pointDistance(q1, centre));
        break;
    case 1: // leading edge towards the positive first axis
        s.teIsQ1 = !(q2.x < q1.x);
        break;
    case 2: // towards the positive second axis
        s.teIsQ1 = !(q2.y < q1.y);
        break;
    case 3: // towards the negative first axis
        s.teIsQ1 = !(q2.x > q1.x);
        break;
    case 4: // towards the negative second axis
        s.teIsQ1 = !(q2.y > q1.y);
        break;
    default:
        logError("invalid entry, should not happen");
        logError("le_dir must be 0 to 4, not %d.", par().leDir);
        return false;
    }
    s.te = s.teIsQ1 ? q1 : q2;
    s.le = s.teIsQ1 ? q2 : q1;
    return true;
}

void F18Blade::writeMeanLine(Section& s)
{
    if (!at(s.meanLine.front()).equals(s.te))
        std::reverse(s.meanLine.begin(), s.meanLine.end());
    PointList mcl;
    mcl.reserve(s.meanLine.size());
    for (const Point2D& p : s.meanLine)
        mcl.push_back(onlyXY(at(p)));
    addOutputElement(mcl, "MCL", "PTS");
    addOutputElement(PointList {onlyXY(s.te), onlyXY(s.le)}, "TE_LE", "PTS");
    Point2D circle = onlyXY(at(s.maxCircle));
    circle.a = s.maxCircle.r;
    addOutputElement(PointList {circle}, "CIRCLE$MAX", "ACT");
    outputs().back().fld = "X,Y,Z,R";
}

void F18Blade::findContactLine(Section& s) const
{
    Vec2 u = s.q1, v = s.q2;
    for (int pass = 0; pass < 4; ++pass) {
        const Line2D line = Line2D::fromPoints(u, v);
        const bool negativeSide = line.signedDistance(s.fanCentre.x, s.fanCentre.y) < 0;
        bool haveU = false, haveV = false;
        double bestU = 0, bestV = 0;
        Vec2 nextU = u, nextV = v;
        for (const Point2D& p : points_) {
            const double d = line.signedDistance(p.x, p.y);
            if (negativeSide ? !(d < 0) : !(d >= 0))
                continue;
            const double far = std::fabs(d);
            if (pointDistance(p, u) < pointDistance(p, v)) {
                if (!haveU || far > bestU) {
                    haveU = true;
                    bestU = far;
                    nextU = at(p);
                }
            } else if (!haveV || far > bestV) {
                haveV = true;
                bestV = far;
                nextV = at(p);
            }
        }
        u = nextU;
        v = nextV;
    }
    s.contact = Line2D::fromPoints(u, v);
    s.c1 = u;
    s.c2 = v;
}

void F18Blade::make_contact_points(Section& s)
{
    // C1 was found on the half of the section at q1: it touches at q1's edge.
    const Vec2& atTe = s.teIsQ1 ? s.c1 : s.c2;
    const Vec2& atLe = s.teIsQ1 ? s.c2 : s.c1;
    addOutputElement(PointList {onlyXY(atTe), onlyXY(atLe)}, "CONTACT$TE_LE", "PTS");
}

void F18Blade::splitParts(Section& s) const
{
    ParamCurve mean;
    double length = 0;
    if (mean.init(s.meanLine, false)) {
        length = curveLength(mean);
    } else {
        for (size_t i = 1; i < s.meanLine.size(); ++i)
            length += pointDistance(s.meanLine[i - 1], s.meanLine[i]);
    }
    const double dTe = par().tePerc * 0.01 * length;
    const double dLe = par().lePerc * 0.01 * length;
    PointList polygon = s.meanLine;
    polygon.push_back(onlyXY(s.fanCentre));

    const PointList& measured = s.measured;
    std::vector<int> kind(measured.size());
    for (size_t i = 0; i < measured.size(); ++i) {
        const Point2D& p = measured[i];
        if (pointDistance(p, s.te) < dTe)
            kind[i] = 0;
        else if (pointDistance(p, s.le) < dLe)
            kind[i] = 1;
        else if (pointInPolygon(polygon, p.x, p.y))
            kind[i] = 2;
        else
            kind[i] = 3;
    }
    // A part that runs across the start of the closed list comes out in one piece.
    size_t k = 0;
    while (k < measured.size() && kind[k] == kind[0])
        ++k;
    for (size_t i = k; i < measured.size(); ++i)
        s.parts[kind[i]].push_back(measured[i]);
    for (size_t i = 0; i < k; ++i)
        s.parts[kind[i]].push_back(measured[i]);
}

void F18Blade::orientParts(Section& s) const
{
    const PointList& concave = s.parts[2];
    if (concave.empty())
        return;
    const Vec2 p0 = at(concave.front()), pn = at(concave.back());
    const Vec2 turned = p0.rotateAbout(at(s.maxCircle), degToRad(1));
    if (pointDistance(turned, pn) > pointDistance(p0, pn))
        for (PointList& part : s.parts)
            std::reverse(part.begin(), part.end());
}

void F18Blade::findChordEnds(Section& s)
{
    double px, py, dx, dy;
    s.contact.toPointDirection(px, py, dx, dy);
    double theta = std::acos(std::clamp(dx, -1.0, 1.0));
    if (dy < 0)
        theta = kTwoPi - theta;
    const PointList& measured = s.measured;
    auto along = [&](const Point2D& p) { return at(p).rotate(-theta).x; };
    size_t iMin = 0, iMax = 0;
    double sMin = along(measured[0]), sMax = sMin;
    for (size_t i = 1; i < measured.size(); ++i) {
        const double v = along(measured[i]);
        if (v < sMin) {
            sMin = v;
            iMin = i;
        }
        if (v > sMax) {
            sMax = v;
            iMax = i;
        }
    }
    const Vec2 pMin = at(measured[iMin]), pMax = at(measured[iMax]);
    const bool minFirst = pointDistance(pMin, s.te) < pointDistance(pMax, s.te);
    Point2D extent;
    extent.a = std::fabs(sMax - sMin);
    addOutputElement(PointList {onlyXY(minFirst ? pMin : pMax), onlyXY(minFirst ? pMax : pMin), extent},
                     "CONTACT$ENDPOINTS", "PTS");
}

} // namespace curve
