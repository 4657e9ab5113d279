#include "curve/functions/F6BestFit.h"

#include "curve/Logger.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/PlaneMapping.h"
#include "curve/geometry/PointListGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <strings.h>

namespace curve {

bool F6BestFit::calculate()
{
    const Dat2dPar& p = par();
    const Element* reference = requireInput(1);
    if (!reference || !copyInputToOutput() || !inputTo2D() || !curve::inputTo2D(reference_, reference->rows, p.plane))
        return false;
    const bool same = sameCurve(points_, reference_);
    curveMethod_ = strcasecmp(p.method.c_str(), "curve") == 0;
    deleteDuplicates();
    deleteLocalDuplicates(reference_);
    // Pairs by index need as many points on both sides once both are cleaned alike; otherwise
    // every transform would cost the same and the result would mean nothing.
    if (!curveMethod_ && points_.size() != reference_.size()) {
        logError("The point method needs curves of equal point counts after coincident points are removed: %d %d",
                 static_cast<int>(points_.size()), static_cast<int>(reference_.size()));
        return false;
    }
    calcVectors(p.closed);
    period_ = curveMethod_ && p.closed ? lawPeriod(reference_) : 0;
    if (period_ != 0) {
        logDebug("The closed reference runs along the first axis: taken to repeat every %f", period_);
        oneRevolution(reference_, period_);
    }

    if (p.minimize) {
        if (!prepareSamples() || !findTransform())
            return false;
    } else {
        fitByCentroids();
    }
    if (!p.xshift)
        xShift_ = 0;
    if (!p.yshift)
        yShift_ = 0;
    if (!p.rotation)
        rotation_ = 0;
    translatePoints(points_, xShift_, yShift_);
    rotatePoints(points_, rotation_);

    if (!curveMethod_) {
        pointDeviations();
    } else if (same) {
        for (Point2D& q : points_) {
            q.u = 0;
            q.v = 1;
            q.a = 0;
        }
    } else if (!closestDeviations()) {
        return false;
    }
    storeOutput();

    const double degrees = rotation_ * 180 / kPi;
    Element fit;
    fit.nam = "B$FIT";
    fit.typ = "ACT";
    fit.fld = "A,B,C";
    fit.columns = 3;
    fit.rows.push_back(Row {xShift_, yShift_, degrees});
    if (!rotationDetermined_) {
        fit.fld = "A,B,C,D";
        fit.columns = 4;
        fit.rows.back().r = 0;
    }
    outputs().push_back(std::move(fit));
    logDebug("x=%f, y=%f, a=%f", xShift_, yShift_, degrees);
    return true;
}

bool F6BestFit::sameCurve(const PointList& a, const PointList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

void F6BestFit::subsample(const PointList& source, PointList& target, size_t max)
{
    const size_t n = source.size();
    const double step = n > max ? static_cast<double>(n) / static_cast<double>(max) : 1.0;
    for (double f = 0; f < static_cast<double>(n); f += step)
        target.push_back(source[static_cast<size_t>(f)]);
}

double F6BestFit::lawPeriod(const PointList& reference)
{
    const size_t n = reference.size();
    if (n < 3)
        return 0;
    const double first = reference[1].x - reference[0].x;
    for (size_t i = 1; i < n; ++i)
        if (!((reference[i].x - reference[i - 1].x) * first > 0))
            return 0;
    // A revolution of the law's angle, however its points are spaced.
    return 360;
}

void F6BestFit::oneRevolution(PointList& law, double period)
{
    if (law.size() < 2 || period == 0)
        return;
    // A point a revolution past the first (the law listed to 360 and from 0) repeats it; within
    // a millionth of a degree counts as repeating.
    const double sense = law[1].x > law[0].x ? 1 : -1;
    const double end = law.front().x + sense * (period - 1e-6);
    while (law.size() > 2 && (law.back().x - end) * sense >= 0)
        law.pop_back();
}

PointList F6BestFit::repeated(const PointList& list) const
{
    PointList out;
    out.reserve(3 * list.size());
    for (int turn = -1; turn <= 1; ++turn)
        for (Point2D p : list) {
            p.x += turn * period_;
            out.push_back(p);
        }
    return out;
}

bool F6BestFit::prepareSamples()
{
    const size_t m = curveMethod_ ? 500 : 100000;
    // The point method pairs the cleaned lists point by point; the curve method samples the
    // moving curve as read.
    if (curveMethod_)
        curve::inputTo2D(source_, input(0)->rows, par().plane);
    else
        source_ = points_;
    referenceSamples_.clear();
    samples_.clear();
    subsample(source_, samples_, m);
    // The point method pairs samples by index, so both sides take the same indices.
    subsample(reference_, referenceSamples_, curveMethod_ ? 3 * m : m);
    if (curveMethod_) {
        sampleCurve_ = std::make_unique<ParamCurve>();
        const PointList carried = period_ != 0 ? repeated(referenceSamples_) : referenceSamples_;
        const bool closed = period_ == 0 && par().closed;
        if (!sampleCurve_->init(carried, closed)) {
            logError("The reference curve cannot carry a spline");
            return false;
        }
        sampleCurve_->searchLoops(true);
        estimateFacets(carried, closed);
    }
    // A few samples spread over the curve: the search round the circle looks with these first.
    coarseSamples_.clear();
    subsample(samples_, coarseSamples_, 100);
    Vec2 c;
    halfAverages(referenceSamples_, &c, nullptr, nullptr);
    double spread = 0;
    for (const Point2D& q : referenceSamples_)
        spread += (q.x - c.x) * (q.x - c.x) + (q.y - c.y) * (q.y - c.y);
    scale_ = referenceSamples_.empty() ? 1 : std::sqrt(spread / static_cast<double>(referenceSamples_.size()));
    if (!(scale_ > 0))
        scale_ = 1;
    return true;
}

void F6BestFit::fitByCentroids()
{
    Vec2 cm, h1m, h2m, cr, h1r, h2r;
    halfAverages(points_, &cm, &h1m, &h2m);
    halfAverages(reference_, &cr, &h1r, &h2r);
    double rm = 0, phiM = 0, rr = 0, phiR = 0;
    toPolar(h2m.x - h1m.x, h2m.y - h1m.y, rm, phiM);
    toPolar(h2r.x - h1r.x, h2r.y - h1r.y, rr, phiR);
    rotation_ = phiR - phiM;
    const Vec2 back = cr.rotate(-rotation_);
    xShift_ = back.x - cm.x;
    yShift_ = back.y - cm.y;
    logDebug("x = %f, y = %f, r = %f", xShift_, yShift_, rotation_ * 180 / kPi);
}

void F6BestFit::pointDeviations()
{
    for (size_t i = 0; i < points_.size() && i < reference_.size(); ++i) {
        Point2D& q = points_[i];
        const Point2D& target = reference_[i];
        const double d = pointDistance(q, target);
        q.a = d;
        if (d > 0) {
            q.u = (target.x - q.x) / d;
            q.v = (target.y - q.y) / d;
        } else {
            q.u = 0;
            q.v = 1;
        }
    }
}

bool F6BestFit::closestDeviations()
{
    ParamCurve curve;
    if (!(period_ != 0 ? curve.init(repeated(reference_), false) : curve.init(reference_, par().closed))) {
        logError("The reference curve cannot carry a spline");
        return false;
    }
    curve.searchLoops(true);
    std::vector<int> noResult;
    calcCurveDeviations(points_, curve, &noResult);
    // The foot search gives up on a point at an open reference's very end; such a point lies in
    // the reference's span and keeps its distance from the end. Only points past it go.
    std::vector<int> past;
    for (int i : noResult)
        if (!endDeviation(curve, points_[static_cast<size_t>(i)]))
            past.push_back(i);
    logDebug("deleting: %d points", static_cast<int>(past.size()));
    if (!past.empty())
        logNote("%d of %d points were dropped: they lie past an end of the reference curve", static_cast<int>(past.size()),
                static_cast<int>(points_.size()));
    removePoints(past);
    return true;
}

bool F6BestFit::endDeviation(Spline& curve, Point2D& p)
{
    const int n = curve.pointCount();
    if (curve.isClosed() || n < 2)
        return false;
    const Vec2 first = curve.pointAt(0), last = curve.pointAt(n - 1);
    const bool atFirst = std::hypot(p.x - first.x, p.y - first.y) <= std::hypot(p.x - last.x, p.y - last.y);
    const double s = atFirst ? 0 : n - 1;
    Vec2 end, along;
    if (!curve.evalPoint(s, end) || !curve.evalTangent(s, along))
        return false;
    const double l = std::hypot(along.x, along.y), out = atFirst ? -1 : 1;
    // How far past the end along the curve's way out of it; within the precision of the data
    // the point lies at the end.
    if (!(l > 0) || out * ((p.x - end.x) * along.x + (p.y - end.y) * along.y) / l > kPrecision)
        return false;
    // As the other points: the distance, negative where the point's normal leads away from the
    // end, and the normal turned towards the end or away from it, whichever lies nearer.
    const double d = std::hypot(end.x - p.x, end.y - p.y);
    Vec2 w {0, 0};
    if (d > 1e-20)
        w = {(end.x - p.x) / d, (end.y - p.y) / d};
    p.a = std::hypot(end.x - (p.x + 1e-5 * p.u), end.y - (p.y + 1e-5 * p.v)) > d ? -d : d;
    const Vec2 n0 {p.u, p.v};
    const double toward = pointDistance(Vec2 {-w.x, -w.y}, n0) > pointDistance(w, n0) ? 1 : -1;
    p.u = toward * w.x;
    p.v = toward * w.y;
    return true;
}

} // namespace curve
