#pragma once
// The edge radius of a blade section, one step at a time: the points of a section curve within
// a radius of the edge point (in the work plane) are selected, a circle is fitted to them by lowering the spread of their distances from the centre (a damped
// Gauss-Newton search from the algebraic circle, alike in every direction, so a section turned
// or moved gives the same circle), and the angle the points span around the centre is measured
// from the first to the last selected point. The evaluations call it with a growing radius
// until the arc is as large as they ask.
#include <QString>

#include <utility>
#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace mainwindow {

// How a step ended. Callers widen the radius while too few points lie within it, and stop on
// NoFit: the points admit no circle (all on one line or one spot), and a wider radius would
// only bring a meaningless one.
enum class BladeFit { Fitted, TooFewPoints, NoFit, MissingSource };

// The mean radius R (root mean square of the distances from (u, v)) and the spread S of the
// points around it.
double BladeCircleSpread(const std::vector<std::pair<double, double>>& points, double u, double v, double& R);

struct BladeCircle {
    double xc = 0, yc = 0, diameter = 0;
    bool converged = false;   // false: no circle (points on a line) or the search ran to its limit
};
// The centre of least spread: from the centre of the algebraic circle, Levenberg-Marquardt steps
// with a damping equal in all directions, until a step is a 1e-10th of the points' extent plus
// the centre's distance from their centroid, or no step lowers the spread any more.
BladeCircle FitBladeCircle(const std::vector<std::pair<double, double>>& points);

struct BladeRadiusResult {
    BladeFit fit = BladeFit::TooFewPoints;
    double xc = 0, yc = 0, RC = 0;
    double ArcAng = 0;        // degrees in [0, 360), first to last selected point
};

// The same step on plane points, storing nothing: `selectedIndexes` (when given) receives the
// positions of the points within RefRad when a circle was fitted.
BladeRadiusResult BladeRadiusStep(const std::vector<std::pair<double, double>>& plane, double PX, double PY,
                                  double RefRad, std::vector<size_t>* selectedIndexes = nullptr);

// One step on `SourceName` around (PX, PY) in plane coordinates of `plane`, points at most
// RefRad away selected. Nothing is stored (the points are no element of the document, which
// could meet one of the user's); the source is current (none when missing).
BladeRadiusResult CreateBladeR(plotwerk::ElementStore& store, const QString& plane, const QString& SourceName,
                               double PX, double PY, double RefRad);

} // namespace mainwindow
