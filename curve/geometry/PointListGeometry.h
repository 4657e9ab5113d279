#pragma once
// Averages, line measures and whole-list transforms over Point2D lists.
#include "curve/geometry/Line2D.h"
#include "curve/geometry/Point2D.h"

namespace curve {

// Mean of x and y over the points start to stop - 1; an empty range gives the point at start
// (after an ERROR line).
void avg(const PointList& points, size_t start, size_t stop, double& x, double& y);
// Sum of the squared distances of corresponding points; 0 (and an ERROR line) when the sizes differ.
double calcRelatedPointsDistance(const PointList& first, const PointList& second);
// a of every point = its signed distance from the line, negated for material 'R'.
void setLineDistances(PointList& points, const Line2D& line, char material);
// Sum of the squared distances from the line.
double lineFormError(const PointList& points, const Line2D& line);
// Averages over all points, over the first half 0 .. ceil(n/2) - 1 and over the second half
// floor(n/2) .. n - 1 (the halves share the middle point when n is odd); each output may be absent.
void halfAverages(const PointList& points, Vec2* all, Vec2* firstHalf, Vec2* secondHalf);
// True when every point lies within relativeTolerance x (the points' half extent), or within
// absoluteTolerance where that is larger, of the line through their centroid along their spread;
// also for no points or coincident ones.
bool onOneLine(const PointList& points, double relativeTolerance, double absoluteTolerance = 0);
// The points of a run lie on one line to the precision of the numbers the engine reads (5
// decimals: each point and the line through the others off by up to geom::kPointRounding), or to
// a billionth of their extent where coordinates are so large that doubles round them more.
bool onOneLineToRounding(const PointList& points);
// The line from the first-half average to the second-half average.
void initialLine(const PointList& points, Line2D& line);
// The closing chord of a list taken as closed (from its last point back to its first) is a gap:
// more than 4 times as long as the longer of the chords beside it and as the median chord, or,
// in a list of 3 to 8 points, three quarters as long as all the others together. A scan of part
// of a contour listed as closed shows one; a closed scan's sampling does not change that
// suddenly at its seam.
bool closingGap(const PointList& points);
void translatePoints(PointList& points, double dx, double dy);
// Turns x and y about the origin; the other fields stay.
void rotatePoints(PointList& points, double phi);
// target[i] = source[i] moved by (dx, dy) and turned by phi; only x and y of the target change.
void translateRotate(PointList& target, const PointList& source, double dx, double dy, double phi);
void copyRotated(const PointList& source, PointList& target, double phi);

} // namespace curve
