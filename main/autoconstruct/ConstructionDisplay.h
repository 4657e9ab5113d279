#pragma once
// The display flags the automatic constructions give their elements.
#include <QString>

namespace plotwerk {
class ElementStore;
struct Point;
struct PlaneAxes;
}

namespace autoconstruct {

// A hidden "CRV" of segment points: connected, deviations shown and connected, general
// tolerances +0.02 / -0.02, amplification 20, every 5th point numbered when numbering is on.
void SetSegmentCurveDisplay(plotwerk::ElementStore& store);
// A visible construction element: connected, general tolerances, amplification 20, no
// deviations shown (the type is set by the caller).
void SetConstructionDisplay(plotwerk::ElementStore& store);
// The display of a new point, circle or pattern line: visible, points shown, every 5th point
// numbered when numbering is on, amplification 20, general tolerances +0.02 / -0.02; every
// other flag off.
void SetNewElementDisplay(plotwerk::ElementStore& store);
// "X", "Y", "Z" and "U", "V", "W" of the current element from a position and direction.
void SetElementPosition(plotwerk::ElementStore& store, const plotwerk::Point& at);
// The axes of the current work plane; nullptr (reported, abort flag under a macro run) for an
// unknown plane word.
const plotwerk::PlaneAxes* CurrentPlaneAxes();
// The normal of the work plane, as circles carry it: "XY" (0, 0, 1), "YZ" (1, 0, 0), "ZX" (0, 1, 0).
void WorkPlaneNormal(const QString& plane, double& u, double& v, double& w);

} // namespace autoconstruct
