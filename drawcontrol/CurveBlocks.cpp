#include "CurveBlocks.h"

#include "PSeq.h"
#include "PlaneAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plotwerk {

CurveBlocks::CurveBlocks(const PSeq& curve, const PlaneAxes& axes, double vectorLength, double head)
{
    const std::vector<Point>& pts = curve.points();
    count_ = pts.size();
    const double inf = std::numeric_limits<double>::infinity();
    const double amp = std::abs(curve.Amp), length = std::abs(vectorLength), barb = std::abs(head);
    boxes_.reserve((count_ + kRun - 1) / kRun);
    const bool general = curve.UseGenTols;
    double Point::*const px = axes.p;
    double Point::*const py = axes.q;
    double Point::*const nh = axes.m;
    double Point::*const nv = axes.n;
    for (size_t first = 0; first < count_; first += kRun) {
        double xlo = inf, xhi = -inf, ylo = inf, yhi = -inf, value = 0, normal = 0;
        const size_t from = first > 0 ? first - 1 : 0, to = std::min(count_, first + kRun);
        for (size_t i = from; i < to; ++i) {
            const Point& p = pts[i];
            const double x = p.*px, y = p.*py;
            xlo = std::min(xlo, x);
            xhi = std::max(xhi, x);
            ylo = std::min(ylo, y);
            yhi = std::max(yhi, y);
            value = std::max(value, std::max(std::abs(general ? curve.UT : p.UT), std::abs(general ? curve.LT : p.LT)));
            value = std::max(value, std::abs(p.d));
            normal = std::max(normal, std::max(std::abs(p.*nh), std::abs(p.*nv)));
        }
        // Band and deviation ends lie along the normal; tolerance circles have the band's radius
        // whatever the normal. A box that cannot be placed (not a number) is always visited.
        const double r = value * amp * std::max(normal, 1.0) + length * normal + barb;
        Box b{xlo - r, xhi + r, ylo - r, yhi + r};
        if (!std::isfinite(b.xlo + b.xhi + b.ylo + b.yhi))
            b = Box{-inf, inf, -inf, inf};
        boxes_.push_back(b);
    }
}

CurveBlocks::Ranges CurveBlocks::visible(double xmin, double xmax, double ymin, double ymax, double mx, double my) const
{
    Ranges out;
    for (size_t k = 0; k < boxes_.size(); ++k) {
        const Box& b = boxes_[k];
        if (b.xhi < xmin - mx || b.xlo > xmax + mx || b.yhi < ymin - my || b.ylo > ymax + my)
            continue;
        const size_t first = k * kRun, last = std::min(count_, first + kRun);
        if (!out.empty() && out.back().second == first)
            out.back().second = last;
        else
            out.emplace_back(first, last);
    }
    return out;
}

} // namespace plotwerk
