#pragma once
// Lines of one drawing pass given in user units of a frame, cut to its window like the clipped
// DRAWLINE, and sent to the device in as few calls as possible: a segment that starts where the
// previous one ended, in the same colour, continues its polyline. For long curves, where one
// device call per segment would dominate the drawing time.
#include "PlotwerkExport.h"

#include <QPointF>
#include <QtGlobal>

#include <vector>

namespace plotwerk {

class DrawDevice;
class PDF;

class PLOTWERK_EXPORT SegmentBatch {
public:
    SegmentBatch(PDF& frame, DrawDevice& device);
    ~SegmentBatch();
    SegmentBatch(const SegmentBatch&) = delete;
    SegmentBatch& operator=(const SegmentBatch&) = delete;

    // The segment cut to the window (nothing when it lies wholly outside).
    void add(double X1, double Y1, double x2, double y2, qint32 Color);
    // Sends the open polyline to the device; done by the destructor as well.
    void flush();

private:
    static constexpr size_t kMaxRun = 8192; // points per device call

    PDF& frame_;
    DrawDevice& device_;
    std::vector<QPointF> run_; // device points of the open polyline
    qint32 color_ = 0;
    double endX_ = 0, endY_ = 0; // its last point in user units
};

} // namespace plotwerk
