#pragma once
// Lines of one drawing pass given in user units of a frame, cut to its window like the clipped
// DRAWLINE, and sent to the device in as few calls as possible: a segment that starts where the
// previous one ended, in the same colour, continues its polyline. For long curves, where one
// device call per segment would dominate the drawing time.
//
// Where lines lie closer than a device pixel the picture cannot tell them apart, so a segment
// that would paint nothing new is left out: one lying within the pixel where the last line
// ended, and one whose ends fall in the same pixels as a line drawn before. Lines at least a
// pixel apart are all drawn as given.
#include "PixelGrid.h"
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

    // False when the segment lies wholly on the far side of one window edge, so nothing of it
    // can be drawn: a cheap test before working out its colour.
    bool mayShow(double X1, double Y1, double x2, double y2) const;
    // The segment cut to the window (nothing when it lies wholly outside).
    void add(double X1, double Y1, double x2, double y2, qint32 Color)
    {
        Accepted a;
        if (accept(X1, Y1, x2, y2, a))
            send(a, Color);
    }
    // The same with the colour worked out only for a segment that is drawn.
    template <typename ColorOf>
    void addLazy(double X1, double Y1, double x2, double y2, ColorOf colorOf)
    {
        Accepted a;
        if (accept(X1, Y1, x2, y2, a))
            send(a, colorOf());
    }
    // Sends the open polyline to the device; done by the destructor as well.
    void flush();

private:
    using Pixel = PixelGrid::Pixel;
    static constexpr size_t kMaxRun = 8192; // points per device call

    // A segment cut to the window that paints something new.
    struct Accepted {
        double X1, Y1, x2, y2;
        bool joins; // starts in the pixel where the open polyline ends, at the end of the last segment
    };
    bool accept(double X1, double Y1, double x2, double y2, Accepted& out);
    void send(const Accepted& a, qint32 Color);

    // The pixel of a user point; at pixel edges it may differ from the exact mapping's, which
    // only matters to the test whether a line adds anything.
    Pixel pixelOf(double x, double y) const;

    PDF& frame_;
    DrawDevice& device_;
    double scaleHeight_ = 0;
    // Pixel = user * k + c, for the pixel test.
    double kx_ = 0, ky_ = 0, cx_ = 0, cy_ = 0;
    PixelGrid pixels_;
    std::vector<QPointF> run_; // device points of the open polyline
    qint32 color_ = 0;
    double endX_ = 0, endY_ = 0; // end of the last segment given, in user units
    Pixel endPixel_;             // pixel of the last point sent or queued
    bool painted_ = false;       // endPixel_ is valid
    PixelMemo drawn_;
};

} // namespace plotwerk
