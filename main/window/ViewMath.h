#pragma once
// The arithmetic of the main drawing's view: the extents of the document, the automatic zoom,
// zooming to a box or a dragged window, the axis step, the magnification and the automatic
// choice of the work plane. The view is the drawing window centred on (DMovX, DMovY), 1.1 x
// ScaleFac times the base window that frame "B" gets for -50..50.
#include <QString>

namespace mainwindow {

struct View {
    double ScaleFac = 1.0;
    double DMovX = 0.0;
    double DMovY = 0.0;
    bool operator==(const View&) const = default;
};

// A box in model coordinates, grown element by element.
struct Extents {
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    bool counted = false;   // no element has added to it yet

    void fold(double x0, double y0, double z0, double x1, double y1, double z1);
    void fold(const Extents& other);
    // The box in the two coordinates of the work plane "XY", "YZ" or "ZX".
    void inPlane(const QString& plane, double& hmin, double& hmax, double& vmin, double& vmax) const;
};

// The base window's size for frame "B" of fw x fh device units and the amplification of the
// second coordinate: -50..50 widened to the frame's shape.
void BaseWindow(double frameWidth, double frameHeight, double yAmp, double& width, double& height);

// The view that shows the box with 5 % to spare in the tighter direction. An empty box (nothing
// counted) gives the start view; a box of no size in both directions keeps ScaleFac 1 around
// its point, so a zoom never yields a window of no size or a negative one.
View AutoZoom(const Extents& box, const QString& plane, double baseWidth, double baseHeight);

// Step of the automatic axes for a raw step s: below 2 x 10^k the step is 10^k, below 4 x 10^k
// it is 5 x 10^k; from 4000 on s itself.
double AxisStep(double s);

// The view after framing the box x0..x1, y0..y1 (plane coordinates) from the present window
// xmin..xmax, ymin..ymax: centred on the box, which fills the deciding direction with 5 % to
// spare. A box thinner than 1e-7 is widened to 1e-7 first.
View ZoomToBox(const View& v, double x0, double x1, double y0, double y1, double xmin, double xmax, double ymin,
               double ymax);

// The view after a zoom window dragged from (x1, y1) to (x2, y2); false (view unchanged) for a
// window narrower or lower than 1e-7.
bool ZoomWindow(View& v, double x1, double y1, double x2, double y2, double xmin, double xmax, double ymin,
                double ymax);

// Screen millimetres per user unit along the first plane coordinate.
double Magnification(double drawWidthTwips, double twipsPerMM, double windowWidth);

// ScaleFac that makes one user unit `millimetres` long on the screen; `scaleFac` unchanged for
// a non-positive or non-finite answer.
double ScaleForMagnification(double scaleFac, double drawWidthTwips, double twipsPerMM, double windowWidth,
                             double millimetres);

// The values a view may take: a zoom factor from 1e-12 (a window of about 1e-10 units, below the
// 1e-7 to which a zoom widens a box) to 1e150, offsets within ±1e150 (as far as the readers take
// coordinates), all finite; anything else would leave no drawing or overflow in the redraw.
inline constexpr double kMinScaleFac = 1e-12;
inline constexpr double kMaxScaleFac = 1e150;
inline constexpr double kMaxViewOffset = 1e150;
bool ScaleFacInRange(double scaleFac);
bool ViewOffsetInRange(double offset);
// The refusal of a zoom factor or offset outside these ranges, naming the value as written.
QString ViewValueRefusal(const QString& value);
// An axis division step: finite and above 0.
bool AxisDivisionValid(double step);

// The plane across the smallest of the three ranges: "XY" for dz, "YZ" for dx, "ZX" for dy;
// ties go to "XY" before "YZ" and to either before "ZX".
QString ChooseWorkPlane(double dx, double dy, double dz);

} // namespace mainwindow
