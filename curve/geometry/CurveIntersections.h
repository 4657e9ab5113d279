#pragma once
// Crossings of a smooth curve with a circle, a straight line or another curve. Found points
// carry x and y of the curve point and 0 in r, u, v, a and d.
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/Segment2D.h"

#include <functional>

namespace curve {

// Replaces `found` by the points where the curve crosses the circle, sampled every 0.1: a
// sample on the circle (within 1e-6 of its squared radius) is a point, a touch between samples
// gives none. False when a crossing cannot be refined.
bool circleIntersections(Spline& curve, double diameter, double cx, double cy, PointList& found);
bool circleIntersectionsByRadius(Spline& curve, double cx, double cy, double radius, PointList& found);
// One crossing of the circle between the parameters lo and hi by halving, appended.
bool findIntersection(double lo, double hi, double cx, double cy, double r2, PointList& found, Spline& curve);

namespace mu {
// Appends the crossings with the line through (px, py) with direction (ux, uy); true when the
// list then holds a point (it is not emptied first).
bool lineIntersections(Spline& curve, double ux, double uy, double px, double py, PointList& found);
bool lineIntersections(Spline& curve, const Line2D& line, PointList& found);
} // namespace mu

// A node on the line ends one interval and starts the next, and a closed curve's first node is
// also its last: the crossings from `from` on keep one of each such pair.
void dropRepeatedNodeCrossings(PointList& found, size_t from, bool closed);
// The crossings with the line between the parameters s0 and s1, sampled every 0.1.
bool scanLineSegment(double s0, double s1, const Line2D& line, PointList& found, Spline& curve);
// The same through a thread's own cursor (threads scan one curve side by side).
bool scanLineSegment(double s0, double s1, const Line2D& line, PointList& found, const Spline& curve,
                     SplineCursor& cursor);
bool bisectLine(double lo, double hi, PointList& found, Spline& curve, const Line2D& line);

// Walks curve 1 in chords of `step` of its index parameter, from its first point to its last
// (back to the first when closed), calling chord(p, q) for each; a chord whose end cannot be
// evaluated is skipped with "Unexpected 1" or "Unexpected 2".
void forEachChord(Spline& c1, double step, const std::function<void(const Vec2& p, const Vec2& q)>& chord);

// Appends the crossings of two curves (a crossing at a knot of curve 2 may come twice).
bool curveIntersections(Spline& c1, Spline& c2, PointList& found);
// Tests the chord of curve 1 against the two chords of curve 2 beside its point nearest to p.
bool probeCurveChord(const Vec2& p, Spline& c2, PointList& found, const Segment2D& chord);

} // namespace curve
