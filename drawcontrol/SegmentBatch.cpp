#include "SegmentBatch.h"

#include "DrawDevice.h"
#include "PDF.h"

#include <cmath>

namespace plotwerk {

SegmentBatch::SegmentBatch(PDF& frame, DrawDevice& device) : frame_(frame), device_(device), pixels_(device)
{
    frame_.widenEmptyWindow();
    scaleHeight_ = device_.ScaleHeight();
    const PDF& f = frame_;
    const double ux = f.xsize / (f.xmax - f.xmin), uy = f.ysize / (f.ymax - f.ymin);
    kx_ = ux * pixels_.perUnitX();
    cx_ = (f.xoff - f.xmin * ux) * pixels_.perUnitX();
    ky_ = -uy * pixels_.perUnitY();
    cy_ = (scaleHeight_ - f.yoff + f.ymin * uy) * pixels_.perUnitY();
    run_.reserve(256);
}

SegmentBatch::Pixel SegmentBatch::pixelOf(double x, double y) const
{
    return PixelGrid::ofPixels(x * kx_ + cx_, y * ky_ + cy_);
}

SegmentBatch::~SegmentBatch() { flush(); }

bool SegmentBatch::mayShow(double X1, double Y1, double x2, double y2) const
{
    const PDF& f = frame_;
    return !((X1 <= f.xmin && x2 <= f.xmin) || (X1 >= f.xmax && x2 >= f.xmax) || (Y1 <= f.ymin && y2 <= f.ymin)
             || (Y1 >= f.ymax && y2 >= f.ymax));
}

bool SegmentBatch::accept(double X1, double Y1, double x2, double y2, Accepted& out)
{
    if (!std::isfinite(X1 + Y1 + x2 + y2))
        return false;
    const PDF& f = frame_;
    // Inside the window a segment needs no cut.
    const bool inside = f.xmin < X1 && X1 < f.xmax && f.xmin < x2 && x2 < f.xmax && f.ymin < Y1 && Y1 < f.ymax
                        && f.ymin < y2 && y2 < f.ymax;
    if (!inside && !frame_.clipToWindow(X1, Y1, x2, y2))
        return false;
    const Pixel pa = pixelOf(X1, Y1), pb = pixelOf(x2, y2);
    out = {X1, Y1, x2, y2, !run_.empty() && X1 == endX_ && Y1 == endY_ && pa == endPixel_};
    endX_ = x2;
    endY_ = y2;
    // Nothing new: within the pixel just painted, or over a line drawn before.
    if ((painted_ && pa == endPixel_ && pb == endPixel_) || drawn_.seen(pa, pb))
        return false;
    endPixel_ = pb;
    painted_ = true;
    return true;
}

void SegmentBatch::send(const Accepted& a, qint32 Color)
{
    const bool continues = a.joins && Color == color_;
    if (!continues || run_.size() >= kMaxRun) {
        // A continuing line starts where the drawn one ended (within the same pixel).
        const QPointF start = continues ? run_.back() : frame_.frameMap(scaleHeight_, a.X1, a.Y1);
        flush();
        color_ = Color;
        run_.push_back(start);
    }
    run_.push_back(frame_.frameMap(scaleHeight_, a.x2, a.y2));
}

void SegmentBatch::flush()
{
    if (run_.size() == 2)
        device_.Line(run_[0].x(), run_[0].y(), run_[1].x(), run_[1].y(), color_);
    else if (run_.size() > 2)
        device_.Polyline(run_.data(), static_cast<int>(run_.size()), color_);
    run_.clear();
}

} // namespace plotwerk
