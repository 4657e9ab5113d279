#pragma once
// A curve as a chain of circular arcs for machining: the points are cut into groups of N that
// start every S-1 points (S <= N, so neighbouring arcs share a point), a circle is fitted to each
// group, and each arc becomes one interpolation word ("G02"/"G03", end point, radius and, when
// asked, the centre) in "<name>_CAM.txt" and one ARC in "<name>_CAM.dxf" beside the chosen file.
//
// Coordinates are the work plane's two (x, y in "XY", y, z in "YZ", z, x in "ZX"). The direction
// and the arc's angles follow the turn of the arc through its points, also beyond 180 degrees.
// Both files are built whole first and written as a pair through temporary files: a failed fit
// or write stops the export at that arc, names it, and leaves both files as they were. The
// document is not touched: the fitter gets the points, not an element.
//
//   exports::CamPathChoice choice{3, 3, false, true, "XY"};
//   if (QString p = exports::CamPathProblem(n, choice); !p.isEmpty()) refuse(p);
//   exports::CamPathOutcome out = exports::ExportCamPath(points, chosen, choice, exports::EngineCircleFit("XY"));
#include "drawcontrol/Point.h"

#include <QString>

#include <functional>
#include <vector>

namespace exports {

struct CamPathChoice {
    int perCircle = 3;          // N: points of one circle
    int step = 3;               // S: the S-th point of a group starts the next one
    bool closed = false;        // the last group wraps over the end to the start
    bool withCentre = true;     // "I" and "J" words
    QString workPlane = QStringLiteral("XY");
};

// A fitted circle: centre in the work plane's two coordinates, radius.
struct CamCircle {
    double p = 0, q = 0, r = 0;
};
// Fits a circle to points; false with the reason.
using CamCircleFit = std::function<bool(const std::vector<plotwerk::Point>&, CamCircle*, QString*)>;
// The engine's Gauss circle fit in the work plane (function 12), from memory.
CamCircleFit EngineCircleFit(const QString& workPlane);

// Why the numbers cannot make a path of `count` points (empty when they can): N below 3, S below
// 2 or above N, a closed path with N above the point count.
QString CamPathProblem(int count, const CamPathChoice& choice);

// The two files beside the chosen path: its file name cut at the first ".", then "_CAM.txt"
// and "_CAM.dxf".
QString CamTextPath(const QString& chosen);
QString CamDxfPath(const QString& chosen);

struct CamPathOutcome {
    bool ok = false;
    bool cancelled = false;
    int arcs = 0;               // arcs written (on failure: the arc that failed)
    QString error;
};
// `progress` (may be empty) hears the number of arcs done before each fit; false cancels, and
// then no file is written.
CamPathOutcome ExportCamPath(const std::vector<plotwerk::Point>& points, const QString& chosen,
                             const CamPathChoice& choice, const CamCircleFit& fit,
                             const std::function<bool(int)>& progress = {});
// About how many arcs a path of `count` points gives.
int CamArcEstimate(int count, const CamPathChoice& choice);

// The signed turn in degrees from the first to the last of the points as seen from (p, q),
// summed point by point (positive counter-clockwise).
double CamTurnDegrees(const std::vector<plotwerk::Point>& points, size_t first, size_t last, double p, double q,
                      const QString& workPlane);

} // namespace exports
