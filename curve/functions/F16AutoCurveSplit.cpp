#include "curve/functions/F16AutoCurveSplit.h"

#include "curve/Logger.h"
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/GrowingBands.h"
#include "curve/geometry/PointListGeometry.h"

#include <cmath>
#include <string>

namespace curve {

namespace {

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
    // The Gauss circle (nothing held, deviations positive inside). A segment that grew by one
    // point as an arc finds it from the arc it had, in a few passes instead of a hundred.
    Circle2D circle;
    double error = 0;
    if (segment.type == 2) {
        // Only the band of the deviations is asked for: the list keeps its values.
        circle = refineCircleGauss(list, segment.circle);
        error = circleDeviationBand(list, circle, false);
    } else {
        circle = fitCircleGauss(list);
        error = formError(list);
    }
    if (!std::isfinite(circle.r) || circle.r > par().maxCircleRadius)
        return false;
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
        logDebug("Circle r=%f x=%f y=%f ", s.circle.r, s.circle.cx, s.circle.cy);
    }
}

bool F16AutoCurveSplit::growSegment(PointList& list, AutoSegment& segment) const
{
    // The verdicts of classify at every length, found from running sums: the line and circle
    // bands prove most passes in constant time, and whatever they leave open is tested on the
    // whole list exactly as classify tests it.
    const size_t n = points_.size();
    const double tolerance = par().maxFormError;
    GrowingLineBand lineBand;
    GrowingCircleBand circleBand;
    lineBand.reset(points_, segment.start, list.size());
    circleFitExact_ = true;
    for (;;) {
        BandVerdict line = lineBand.test(tolerance);
        if (line == BandVerdict::Undecided) {
            AutoSegment probe = segment;
            line = lineTest(list, probe) ? BandVerdict::Pass : BandVerdict::Fail;
        }
        bool passed = true;
        if (line == BandVerdict::Pass) {
            // The line itself is fitted once the segment's length is known.
            segment.type = 1;
            circleBand.invalidate();
        } else {
            Circle2D estimate;
            if (segment.type == 2 && circleBand.valid()
                && circleBand.test(tolerance, par().maxCircleRadius, estimate) == BandVerdict::Pass) {
                segment.circle = estimate;
                circleFitExact_ = false;
            } else {
                const bool refined = segment.type == 2;
                if ((passed = circleTest(list, segment))) {
                    // A circle from the full fit is kept as it is; the bands start from the
                    // least-squares circle it leads to.
                    circleFitExact_ = true;
                    circleBand.reset(points_, segment.start, list.size(),
                                     refined ? segment.circle : refineCircleGauss(list, segment.circle),
                                     segment.circle);
                }
            }
        }
        if (!passed || segment.end >= n)
            return passed;
        list.push_back(points_[segment.end]);
        ++segment.end;
        lineBand.addNext();
        if (circleBand.valid())
            circleBand.addNext();
    }
}

void F16AutoCurveSplit::settleSegmentFit(AutoSegment& segment) const
{
    // The fit the last passing test gave on exactly the segment's points.
    if (segment.type == 0)
        return;
    PointList part(points_.begin() + static_cast<std::ptrdiff_t>(segment.start),
                   points_.begin() + static_cast<std::ptrdiff_t>(segment.end));
    if (segment.type == 1)
        initialLine(part, segment.line);
    else if (!circleFitExact_)
        segment.circle = refineCircleGauss(part, segment.circle);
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
            // One or two points left: they join the segment before them where it still fits
            // them within the form error; else two make a line of their own, and a single one
            // lies in no segment (never a segment fitted across the corner before it).
            AutoSegment& last = segments.back();
            list.assign(points_.begin() + static_cast<std::ptrdiff_t>(last.start), points_.end());
            AutoSegment joined = last;
            if (classify(list, joined)) {
                joined.end = n;
                last = joined;
                circleFitExact_ = true;
                settleSegmentFit(last);
                logSegment(num - 1, last);
            } else if (n - start == 2) {
                AutoSegment pair;
                pair.start = start;
                pair.end = n;
                pair.type = 1;
                settleSegmentFit(pair);
                logSegment(num, pair);
                segments.push_back(pair);
            } else {
                logDebug("point %d lies in no segment: a single point after the last corner", static_cast<int>(start));
            }
            break;
        }
        AutoSegment segment;
        segment.start = start;
        segment.end = start + 3;
        list.assign(points_.begin() + static_cast<std::ptrdiff_t>(start),
                    points_.begin() + static_cast<std::ptrdiff_t>(segment.end));
        const bool passed = growSegment(list, segment);
        // The point that made both tests fail begins the next segment; three points that fit
        // neither make a line of their first two.
        if (!passed) {
            segment.end = segment.type == 0 ? start + 2 : segment.end - 1;
            if (segment.type == 0)
                segment.type = 1;
        }
        settleSegmentFit(segment);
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
        circleDeviations(part, s.circle, false);
        addOutputElement(part, numbered("CIRCLE", k), "ACT");
        Point2D fit;
        fit.x = s.circle.cx;
        fit.y = s.circle.cy;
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
