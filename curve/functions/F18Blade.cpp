#include "curve/functions/F18Blade.h"

#include "curve/Logger.h"
#include "curve/geometry/CornerSamples.h"
#include "curve/geometry/CurveIntersections.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/CurveResampling.h"
#include "curve/geometry/DuplicateRemoval.h"
#include "curve/geometry/Polygon2D.h"

#include <gsl/gsl_multimin.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace curve {

// The local data of one run, in working-plane coordinates. The working list holds the
// profile samples from the resampling on.
struct F18Blade::Section {
    PointList measured; // the section as read, every field kept
    double perimeter = 0;
    ParamCurve profile; // closed, over the profile samples
    Vec2 centroid, e1, e2;
    double e1At = 0, e2At = 0; // the end points' parameters on the profile curve
    // The fan of cutting lines through the centre O of the circle through C, E1 and E2, held
    // without O itself: O = fanMiddle - fanToward / fanBend, where fanMiddle is the middle of
    // E1 E2, fanToward the unit direction from O to it and fanBend the inverse of that distance.
    // A section whose centroid lies on the line through its ends has fanBend 0: O lies at
    // infinity and the fan lines are parallel.
    Vec2 fanMiddle, fanToward;
    double fanBend = 0;
    struct FanLine {
        Vec2 at;        // where the line crosses the straight line through E1 and E2
        double ux, uy;  // unit direction
    };
    std::vector<FanLine> fan;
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

// Distances to a side or to the profile are taken to the polyline of its points: a distance to
// the nearest point alone jumps as the query passes from one point's reach to the next, and the
// equally-far point between two sides, and so the mean line, would jump with it.
double squaredDistanceTo(Spline& curve, double x, double y, Vec2* foot = nullptr)
{
    return curve.squaredChordDistance(x, y, foot);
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

// The top of a peak of values sampled at unit steps k (kMin <= k <= kMax; sample 0 the greatest):
// the vertex of the least-squares parabola through the samples, either side of 0 in one run,
// whose values lie within `band` of the greatest. A broad peak whose values all but tie over many
// samples is placed by all of them, so one noisy sample, or where the samples happen to fall
// (and with it the section's placing), hardly moves it. False for a peak too narrow or too
// lopsided for a parabola (fewer than two samples on a side, or one side under a third of the
// other): the caller then takes the peak where it lies.
bool parabolaTop(const std::function<double(long)>& value, long kMin, long kMax, double band, double& top)
{
    const double greatest = value(0);
    long lo = 0, hi = 0;
    while (hi < kMax && value(hi + 1) >= greatest - band)
        ++hi;
    while (lo > kMin && value(lo - 1) >= greatest - band)
        --lo;
    if (std::min(-lo, hi) < 2 || 3 * std::min(-lo, hi) < std::max(-lo, hi))
        return false;
    double m[3][4] = {}; // normal equations of v - greatest = c0 + c1 k + c2 k^2
    for (long k = lo; k <= hi; ++k) {
        const double x = static_cast<double>(k), v = value(k) - greatest;
        const double row[3] = {1, x, x * x};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += row[i] * row[j];
            m[i][3] += row[i] * v;
        }
    }
    for (int i = 0; i < 3; ++i) // Gauss-Jordan; the matrix is positive definite
        for (int r = 0; r < 3; ++r)
            if (r != i) {
                const double f = m[r][i] / m[i][i];
                for (int j = i; j < 4; ++j)
                    m[r][j] -= f * m[i][j];
            }
    const double c1 = m[1][3] / m[1][1], c2 = m[2][3] / m[2][2];
    if (!(c2 < 0))
        return false;
    top = -c1 / (2 * c2);
    return top >= static_cast<double>(lo) && top <= static_cast<double>(hi);
}

// The parameter of the closed curve near sample `around` (the sample farthest from p) where the
// curve lies farthest from p: the top of the distances of the samples (parabolaTop, within
// `band`) at a blunt end; at a pointed one, where the curve itself peaks between the samples
// beside `around` (a golden-section search).
double farthestNear(Spline& curve, const Vec2& p, size_t around, double band)
{
    const auto far = [&](double t) {
        Vec2 q;
        curve.evalPoint(t, q);
        return pointDistance(p, q);
    };
    const long n = curve.pointCount();
    const double at = static_cast<double>(around);
    double top = 0;
    if (parabolaTop([&](long k) { return far(static_cast<double>((static_cast<long>(around) + n + k) % n)); },
                    -(n / 2) + 1, n / 2 - 1, band, top))
        return std::fmod(at + top + static_cast<double>(n), static_cast<double>(n));
    constexpr double kGolden = 0.6180339887498949;
    double a0 = at - 1, b0 = at + 1;
    double a = b0 - kGolden * (b0 - a0), b = a0 + kGolden * (b0 - a0), fa = far(a), fb = far(b);
    for (int k = 0; k < 100 && b0 - a0 > 1e-12; ++k) {
        if (fa > fb) {
            b0 = b, b = a, fb = fa;
            a = b0 - kGolden * (b0 - a0), fa = far(a);
        } else {
            a0 = a, a = b, fa = fb;
            b = a0 + kGolden * (b0 - a0), fb = far(b);
        }
    }
    const double found = (a0 + b0) / 2;
    return far(found) >= far(at) ? std::fmod(found + static_cast<double>(n), static_cast<double>(n)) : at;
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
    // The largest circle is sought over the whole mean line, pierce points included: the
    // centre of a round end, where the thickest place of a section can lie, is the end of the
    // circles the fan finds, and only the continuation runs over it.
    if (!splitAtEndPoints(s) || !findMeanLinePoints(s) || !findPiercePoints(s) || !findMaxCircle(s))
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
    // A section with corners (a pointed or a cut-off edge) is taken from its sharpest corner,
    // and every corner becomes a sample: a sample that misses a corner cuts it off, and the
    // edge, the end point on it and everything measured from there would move with the samples,
    // that is with the point the list happens to start at.
    std::vector<double> turns;
    std::vector<size_t> corners = polylineCorners(distinct, kCornerTurn, &turns);
    if (!corners.empty()) {
        const size_t sharpest = corners[static_cast<size_t>(std::max_element(turns.begin(), turns.end()) - turns.begin())];
        const size_t n = distinct.size();
        std::rotate(distinct.begin(), distinct.begin() + static_cast<std::ptrdiff_t>(sharpest), distinct.end());
        for (size_t& c : corners)
            c = (c + n - sharpest) % n;
        std::sort(corners.begin(), corners.end());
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
    const double spacing = s.perimeter * kSampleFraction;
    if (!corners.empty()) {
        const std::vector<double> at(corners.begin(), corners.end());
        if (!cornerKeepingSamples(measuredCurve, at, spacing, points_))
            return false;
    } else {
        if (!calculate_uniform_points(measuredCurve, points_, spacing))
            return false;
        // The walk round a closed curve ends where it began, and whether its last sample lands
        // on the start or stops short of it is a matter of rounding. The start is always the
        // first sample and a last one within half a spacing of it goes, so the samples are the
        // same wherever the section lies.
        Vec2 start;
        measuredCurve.evalPoint(0, start);
        if (!points_.empty() && pointDistance(points_.back(), start) < 0.5 * spacing)
            points_.pop_back();
        points_.insert(points_.begin(), onlyXY(start));
    }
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
    Vec2 pa;
    s.profile.evalPoint(farthestNear(s.profile, c, a, kTipBand * s.perimeter), pa);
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
    Vec2 pb;
    s.profile.evalPoint(farthestNear(s.profile, c, b, kTipBand * s.perimeter), pb);
    return refineEndPoint(s, pa, s.e1, s.e1At) && refineEndPoint(s, pb, s.e2, s.e2At);
}

bool F18Blade::refineEndPoint(Section& s, const Vec2& start, Vec2& end, double& endAt) const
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
    size_t tip = 0;
    double best = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Point2D& p = points_[i];
        const double mp = pointDistance(m, p);
        if (mp <= pointDistance(s.centroid, p) && pointDistance(s.centroid, p) >= cm && pointDistance(start, p) <= sm
            && mp > best) {
            best = mp;
            tip = i;
        }
    }
    // The tip itself lies on the curve between the samples beside the best one.
    endAt = farthestNear(s.profile, m, tip, kTipBand * s.perimeter);
    s.profile.evalPoint(endAt, end);
    return true;
}

bool F18Blade::makeFanLines(Section& s) const
{
    // Worked in the frame of the chord E1 -> E2 (unit u, left normal n), so that neither the
    // section's turn nor its distance from the origin changes a line. With C at (cx, cy) from
    // the chord's middle, the circle through C, E1 and E2 has its centre at h n from the middle,
    // h = den / (2 cy), and the chord subtends the angle 2 phi at it, tan(phi) = L |cy| / |den|.
    const double L = pointDistance(s.e1, s.e2);
    if (!(L > 0)) {
        logError("The two ends of the section are one point.");
        return false;
    }
    const Vec2 u {(s.e2.x - s.e1.x) / L, (s.e2.y - s.e1.y) / L};
    const Vec2 n {-u.y, u.x};
    s.fanMiddle = {(s.e1.x + s.e2.x) / 2, (s.e1.y + s.e2.y) / 2};
    double width = 0;
    for (const Point2D& p : points_)
        width = std::max(width, std::fabs((p.x - s.fanMiddle.x) * n.x + (p.y - s.fanMiddle.y) * n.y));
    if (!(width > kFlatSection * L)) {
        logError("The section has no thickness: its points lie on the line through its two ends.");
        return false;
    }
    const double cx = (s.centroid.x - s.fanMiddle.x) * u.x + (s.centroid.y - s.fanMiddle.y) * u.y;
    const double cy = (s.centroid.x - s.fanMiddle.x) * n.x + (s.centroid.y - s.fanMiddle.y) * n.y;
    const double den = cx * cx + cy * cy - L * L / 4;
    // A centroid on the line through the ends (a symmetric section; the band takes up rounding
    // and scatter) puts O at infinity on the right of E1 -> E2: the fan lines are parallel.
    const bool straight =
        std::fabs(cy) <= std::max(kSymmetricSection * L, std::min(kSymmetricScatter, kSymmetricCamber * L));
    const double phi = straight ? 0.0 : std::atan2(L * std::fabs(cy), std::fabs(den));
    const double towards = straight || (den < 0) != (cy < 0) ? 1.0 : -1.0;   // -sign(h)
    s.fanToward = {towards * n.x, towards * n.y};
    s.fanBend = std::tan(phi) * 2 / L;
    // The fan runs from E2 when E1 lies counter-clockwise of E2, seen from O, by less than a
    // right angle (O on the right of E1 -> E2 and the chord seen under less than 90 degrees),
    // otherwise from E1; the turn of the two ends about O decides, not the angle of the drawing.
    const bool fromE2 = !straight && towards > 0 && phi < kPi / 4;
    const double tanPhi = std::tan(phi);
    s.fan.clear();
    for (int k = 0; k < kFanLines; ++k) {
        const double tau = (fromE2 ? 1.0 : -1.0) * (1 - 2.0 * k / 99); // -1 at E1, +1 at E2
        const double a = phi * tau;
        const double along = L / 2 * (phi > 0 ? std::tan(a) / tanPhi : tau);
        Section::FanLine line;
        line.at = {s.fanMiddle.x + along * u.x, s.fanMiddle.y + along * u.y};
        line.ux = std::sin(a) * u.x + std::cos(a) * s.fanToward.x;
        line.uy = std::sin(a) * u.y + std::cos(a) * s.fanToward.y;
        s.fan.push_back(line);
    }
    return true;
}

bool F18Blade::splitAtEndPoints(Section& s) const
{
    // Each side runs from one end point to the other and holds both: a side that stopped a
    // sample short of the far end would leave the tip nearer to the other side, and pull the
    // inscribed circles of a round end off its axis.
    const size_t n = points_.size();
    const double close = 1e-3 * s.perimeter * kSampleFraction;
    const auto side = [&](const Vec2& from, double fromAt, const Vec2& to, double toAt, PointList& out) {
        const double span = std::fmod(toAt - fromAt + 2.0 * n, static_cast<double>(n));
        out.push_back(onlyXY(from));
        const double first = std::floor(fromAt);
        for (size_t k = 1; k <= n; ++k) {
            if (first + static_cast<double>(k) - fromAt >= span)
                break;
            const Point2D& p = points_[(static_cast<size_t>(first) + k) % n];
            if (pointDistance(p, from) > close && pointDistance(p, to) > close)
                out.push_back(p);
        }
        out.push_back(onlyXY(to));
    };
    PointList side1, side2;
    side(s.e1, s.e1At, s.e2, s.e2At, side1);
    side(s.e2, s.e2At, s.e1, s.e1At, side2);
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
        const Section::FanLine& line = s.fan[static_cast<size_t>(k)];
        // The last fan line runs through the end point itself, where the two sides meet: a
        // side that ends there may or may not count as met, by rounding. A line that misses a
        // side gives no mean-line point and the run goes on; a mean line too short for the rest
        // of the run is the failure, reported below.
        PointList hits1, hits2;
        mu::lineIntersections(s.f1, line.ux, line.uy, line.at.x, line.at.y, hits1);
        if (hits1.empty()) {
            logDebug("Fan line %d meets side 1 nowhere; no mean-line point on it", k);
            continue;
        }
        mu::lineIntersections(s.f2, line.ux, line.uy, line.at.x, line.at.y, hits2);
        if (hits2.empty()) {
            logDebug("Fan line %d meets side 2 nowhere; no mean-line point on it", k);
            continue;
        }
        const Vec2 m {(hits1[0].x + hits2[0].x) / 2, (hits1[0].y + hits2[0].y) / 2};
        Vec2 centre;
        double radius = 0;
        // One attempt per line: the same work repeated would fail the same way.
        if (!equalDistancePoint(s, m, line.ux, line.uy, centre, radius)) {
            logDebug("No point equally far from both sides on fan line %d; left out", k);
            continue;
        }
        // An inscribed circle touches the two sides on opposite hands. Past the centre of a
        // round end (and on the line through a pointed tip) the nearest points of both sides
        // run together at the tip: such a point is no centre of an inscribed circle, only an
        // accident of where the samples fall round the tip, and the mean line is continued
        // over it to the profile instead (the pierce points).
        Vec2 foot1, foot2;
        squaredDistanceTo(s.s1, centre.x, centre.y, &foot1);
        squaredDistanceTo(s.s2, centre.x, centre.y, &foot2);
        if (!((foot1.x - centre.x) * (foot2.x - centre.x) + (foot1.y - centre.y) * (foot2.y - centre.y) < 0)) {
            logDebug("Fan line %d meets the section past the end of its mean line; left out", k);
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
    const long last = 100 * (static_cast<long>(s.meanLine.size()) - 1);
    std::vector<double> radius(static_cast<size_t>(last) + 1);
    long winner = 0;
    double best = 0;
    for (long j = 0; j <= last; ++j) {
        Vec2 p;
        mean.evalPoint(j * 0.01, p);
        radius[static_cast<size_t>(j)] = std::sqrt(squaredDistanceTo(s.profile, p.x, p.y));
        if (radius[static_cast<size_t>(j)] > best) {
            best = radius[static_cast<size_t>(j)];
            winner = j;
        }
    }
    // The thickest place of a section is a broad peak: it is placed by the parabola through the
    // radii near the greatest, not by the one sample that noise lets win.
    double at = static_cast<double>(winner), top = 0;
    if (parabolaTop([&](long k) { return radius[static_cast<size_t>(winner + k)]; }, -winner, last - winner,
                    kTipBand * s.perimeter, top))
        at += top;
    Vec2 centre;
    mean.evalPoint(at * 0.01, centre);
    const double r = std::sqrt(squaredDistanceTo(s.profile, centre.x, centre.y));
    s.maxCircle = onlyXY(centre);
    s.maxCircle.r = r;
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
        double ux = 0, uy = 0;
        if (unitDirection(pc, pa, ux, uy))
            mu::lineIntersections(s.profile, ux, uy, pa.x, pa.y, hits);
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
        // The side of O: the sign of line(O) times the fan's bend, which stays finite when O
        // lies at infinity.
        const double side = s.fanBend * line.signedDistance(s.fanMiddle.x, s.fanMiddle.y)
            - (line.a * s.fanToward.x + line.b * s.fanToward.y);
        const bool negativeSide = side < 0;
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
    // The polygon closes over O; an O at (or near) infinity is taken a thousand chords away,
    // where the two closing edges run as good as parallel across the section.
    const double reach = 1000 * pointDistance(s.e1, s.e2);
    const double away = s.fanBend > 1 / reach ? 1 / s.fanBend : reach;
    PointList polygon = s.meanLine;
    polygon.push_back(onlyXY({s.fanMiddle.x - away * s.fanToward.x, s.fanMiddle.y - away * s.fanToward.y}));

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
