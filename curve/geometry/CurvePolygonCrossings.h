#pragma once
// Every crossing of a smooth curve with the polygon through the points of a second curve. The
// first curve is cut into chords of 0.025 of its index parameter (from its first point to its
// last, or back to the first when closed); each chord is tested against every polygon segment
// whose box it overlaps (the closing segment too when the second curve is closed), found
// through a box tree over the segments. Unlike a test of only the segments beside the nearest
// polygon point, a long segment far from its ends is not missed.
#include "curve/geometry/ParamCurve.h"

namespace curve {

// Appends the crossings with the polygon through `corners` (closed: the last joined to the
// first) in the order found, chord by chord; a segment's ends count up to rounding, so a
// crossing on a chord end or a polygon corner is found, and may come twice.
void curvePolygonCrossings(Spline& c1, const PointList& corners, bool closed, PointList& found);

} // namespace curve
