#pragma once
// What the on-screen measure shows for two picked points: their distance in the work plane, the
// two coordinate differences from the first to the second point, and the direction angle of
// that step, counter-clockwise from the plane's first axis in [0, 360) (0 for one spot).
#include "drawcontrol/Point.h"

#include <QString>

namespace mainwindow {

struct MeasureFigures {
    double distance = 0;
    double delta1 = 0;   // along the plane's first axis
    double delta2 = 0;   // along its second axis
    double angle = 0;
};

// The plane is "XY", "YZ" or "ZX"; another word measures in "XY".
MeasureFigures MeasureOnPlane(const QString& plane, const plotwerk::Point& p1, const plotwerk::Point& p2);

// The language keys of the two difference labels for the work plane ("SCRMEA06" DX,
// "SCRMEA07" DY, "SCRMEA08" DZ).
void DifferenceLabelKeys(const QString& plane, QString& first, QString& second);

} // namespace mainwindow
