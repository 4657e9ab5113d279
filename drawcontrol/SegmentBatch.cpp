#include "SegmentBatch.h"

#include "DrawDevice.h"
#include "PDF.h"

namespace plotwerk {

SegmentBatch::SegmentBatch(PDF& frame, DrawDevice& device) : frame_(frame), device_(device)
{
    frame_.widenEmptyWindow();
    run_.reserve(256);
}

SegmentBatch::~SegmentBatch() { flush(); }

void SegmentBatch::add(double X1, double Y1, double x2, double y2, qint32 Color)
{
    if (!frame_.clipToWindow(X1, Y1, x2, y2))
        return;
    const bool continues = !run_.empty() && Color == color_ && X1 == endX_ && Y1 == endY_ && run_.size() < kMaxRun;
    if (!continues) {
        flush();
        color_ = Color;
        run_.push_back(frame_.frameMap(device_, X1, Y1));
    }
    run_.push_back(frame_.frameMap(device_, x2, y2));
    endX_ = x2;
    endY_ = y2;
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
