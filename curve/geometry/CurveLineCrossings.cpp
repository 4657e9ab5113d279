#include "curve/geometry/CurveLineCrossings.h"

#include "curve/geometry/CurveIntersections.h"

namespace curve {

CurveLineCrossings::CurveLineCrossings(Spline& curve) : curve_(curve)
{
    const int last = curve.pointCount() - 1 + (curve.isClosed() ? 1 : 0);
    if (last < 1)
        return;
    ends_.resize(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i)
        curve.evalPoint(i, ends_[static_cast<size_t>(i)]);
    reach_.assign(ends_.size(), 0.0);
    std::vector<Box2> boxes;
    boxes.reserve(static_cast<size_t>(last));
    for (size_t i = 1; i < ends_.size(); ++i) {
        reach_[i] = 4 * pointDistance(ends_[i], ends_[i - 1]);
        boxes.push_back(Box2::around(ends_[i], reach_[i]));
    }
    index_.build(std::move(boxes));
}

bool CurveLineCrossings::find(double ux, double uy, double px, double py, PointList& found)
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    index_.itemsMeeting(line, candidates_);
    for (int item : candidates_) {
        const size_t i = static_cast<size_t>(item) + 1;
        if (std::fabs(line.signedDistance(ends_[i].x, ends_[i].y)) < reach_[i]
            && !scanLineSegment(static_cast<double>(i) - 1, static_cast<double>(i), line, found, curve_))
            return false;
    }
    return !found.empty();
}

} // namespace curve
