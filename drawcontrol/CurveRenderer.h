#pragma once
// Draws one visible curve element of a drawing control in a work plane: point markers, point
// numbers, normal vectors, the tolerance band (lines or circles), the deviations amplified along
// the normals and coloured by where they lie in the band, the links between deviation ends and
// between points, then the worst-point labels, the per-point values and the tolerance labels.
//
// Each kind of figure is drawn for all points before the next kind, in the order a single point
// draws them, so long curves go to the device as polylines. Only what can show is sent: figures
// are cut to the window, and numbers and per-point values that fall outside the frame or would
// cover one written before thin out. The element is only read.
#include "CurveBlocks.h"
#include "DeviationColors.h"
#include "PixelGrid.h"

#include <QSizeF>
#include <QString>

#include <cstddef>
#include <optional>

namespace plotwerk {

class Draw2D;
class DrawDevice;
class LabelSpace;
class PDF;
class PSeq;
struct PlaneAxes;
struct Point;

class CurveRenderer {
public:
    // The curve must be the control's current element and have points; the current frame must
    // have a device width. `wplane` "XY", "YZ" or "ZX"; another word draws no figure and no label.
    CurveRenderer(Draw2D& control, const PSeq& curve, const QString& wplane);

    // Figures, then labels. `DrawWorst` and `DrawEach` become true when the element asks for
    // the worst-point labels (a = 1) or the per-point values (a = 2).
    void draw(bool& DrawWorst, bool& DrawEach, double DIMFontSize);

private:
    // One point as drawn: plane coordinates of the point, its band points and deviation end,
    // the plane's normal components, and its tolerances and deviation.
    struct View {
        double px, py, uh, uv, lh, lv, dh, dv, nh, nv;
        double UT, LT, d;
    };
    View at(size_t i) const;
    BandPosition band(size_t i, const View& v) const;
    qint32 lineColor(size_t i, const View& v) const;
    qint32 linkColor(size_t i, const View& v) const;
    size_t count() const;

    // f(i) for every point of a run that can touch the window.
    template <typename F>
    void forEachVisible(F f) const
    {
        for (const auto& [from, to] : visible_)
            for (size_t i = from; i < to; ++i)
                f(i);
    }
    // f(previous, point, i) for every segment from point i - 1 to i that can touch the window.
    template <typename F>
    void forEachVisibleSegment(F f) const
    {
        for (const auto& [from, to] : visible_) {
            size_t i = from > 0 ? from : 1;
            if (i >= to)
                continue;
            View prev = at(i - 1);
            for (; i < to; ++i) {
                const View v = at(i);
                f(prev, v, i);
                prev = v;
            }
        }
    }

    void drawMarkers();
    void drawNumbers();
    void drawVectors();
    void drawTolerances();
    void drawToleranceCircles();
    void drawDeviationLines();
    void drawDeviationLinks();
    void drawPointLinks();
    void drawClosing();

    void drawWorstLabels(bool& DrawWorst, double DIMFontSize);
    void drawEachLabels(bool& DrawEach, double DIMFontSize);
    void drawToleranceLabels(double DIMFontSize);
    void drawToleranceLabelsAt(size_t i);
    // A marker circle of 0.005 s about a point inside the window; with a memo of the pass, only
    // when no marker of the pass stood in its pixel.
    void drawMarker(double x, double y, qint32 color, PixelMemo* memo);
    // " value" at the deviation end, placed along the deviation, with a marker circle; with a
    // space, the value only where it covers no value written before.
    void drawDeviationLabel(const View& v, double value, qint32 circleColor, LabelSpace* space, PixelMemo* memo);
    // Where texts can show: the frame's rectangle on the device.
    LabelSpace textSpace() const;

    Draw2D& control_;
    const PSeq& curve_;
    const PlaneAxes* axes_;
    PDF& frame_;
    DrawDevice& device_;
    DeviationColors colors_;
    PixelGrid pixels_;
    double scaleHeight_ = 0;  // the device's drawable height, read once
    double s_ = 0;            // size unit in user units
    double vectorLength_ = 0, barb_ = 0; // normal vectors and their heads, in user units
    std::optional<CurveBlocks> blocks_;
    CurveBlocks::Ranges visible_; // runs of points that can touch the window
    bool equalDeviations_ = false;
    int maxN_ = 1, minN_ = 1; // 1-based points of the largest and the smallest deviation
    double maxDev_ = 0, minDev_ = 0;
    QSizeF probe_;            // the smallest box a per-point value can take
};

} // namespace plotwerk
