#pragma once
// Putting the points of an element into a new order: by polar angle about the work plane's
// origin from a start angle (SortAng), by one coordinate (SortAxis), and in place by polar angle
// about a centre (SortToAngle). Keys are compared rounded to 6, 5 and 7 decimals; points whose
// keys agree keep their stored order.
//
// SortAng and SortAxis read the store's current element and hand back the sorted points; with
// the create flag they also store them as a curve under the result name (an element of that
// name is replaced; the curve gets the derived-curve display set and the last place in the
// store), make it active and ask the main window to rebuild its tree. SortToAngle rewrites the
// named curve in place (each point's nine values move, its spare value stays), makes it current
// and active and rebuilds the tree. Failures are reported (abort flag under a macro run) and
// leave the document as it was. None of them records a macro block.
//
//   std::vector<plotwerk::Point> sorted;
//   if (curveops::SortAng(0.0, false, QString(), &sorted)) { /* use sorted */ }
#include "drawcontrol/Point.h"

#include <QString>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace curveops {

// The sort key of (p, q) about the origin: its direction in degrees minus the start angle (any
// angle, folded into [0, 360) first), plus 360 once when negative at the key's rounding to
// `decimals` (AngleKeyFrom: a direction within that rounding of the start is the start). The default
// is the rounding of SortAng, whose order the cam laws follow.
inline constexpr int kSortAngDecimals = 6;
double AngleSortKey(double p, double q, double startAngle, int decimals = kSortAngDecimals);

// Sets the display of a curve built from a sorted copy on the store's current element: a
// connected line of points, deviations shown and connected, general tolerances 0.02 / -0.02.
void ApplyDerivedCurveDisplay(plotwerk::ElementStore& store);
// Stores the points as such a curve under ResName (an element of that name goes first, the
// curve takes the last place), makes it active and asks the main window to rebuild its tree.
void StoreDerivedCurve(const QString& ResName, const std::vector<plotwerk::Point>& points);

// By angle in the current work plane from StartAng (any finite angle: -30 starts at 330). An
// empty result name outside a macro run is refused with "No result name given!". False when
// refused; `sorted` (when given) receives the points.
bool SortAng(double StartAng, bool CreateCRV, const QString& ResName, std::vector<plotwerk::Point>* sorted = nullptr);
// By the coordinate "X", "Y" or "Z", whatever the work plane.
bool SortAxis(const QString& axis, bool CreateCRV, const QString& ResName,
              std::vector<plotwerk::Point>* sorted = nullptr);

// Orders the points of the curve SName by their angle about (sX, sY) in the plane wpl ("XY",
// "YZ", "ZX"), counted from sRot (any angle, folded into [0, 360)). Texts are expressions.
bool SortToAngle(const QString& wpl, const QString& sRot, const QString& sX, const QString& sY, const QString& SName);
// The same with the start angle and the centre as numbers (a centre computed by the caller).
bool SortToAngleAt(const QString& wpl, double rot, double cx, double cy, const QString& SName);

} // namespace curveops
