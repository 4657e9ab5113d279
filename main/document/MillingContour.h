#pragma once
// The arcs of a milling contour: the first block's end point P0 starts it, every later block is
// an arc from the previous end point to its own, and a closing arc returns to P0 (the first
// block's own arc is never drawn; its data serve the closing arc).
#include "document/MillingPathBlocks.h"

#include <vector>

namespace document {

struct NumberedBlock {
    int line = 0;           // line number in the file, from 1
    MillingBlock block;
};

struct ContourArc {
    double cx = 0, cy = 0;  // centre
    double r = 0;
    double start = 0, end = 0; // direction angles of the ends from the centre, degrees
    int sense = 1;          // 1 counter-clockwise, other clockwise
};

// Radius format. While the radius repeats, an arc keeps the previous arc's centre when that
// centre lies on both its ends and the arc about it is no longer than a half circle (or the
// block ends where it starts: a full circle); before the first arc the origin or the
// contour's middle, the mean of its end points, may serve. Otherwise the centre is one of the
// two centres of radius R through both ends, chosen by the cutter side and the sense: inside
// and counter-clockwise, or outside and clockwise, take the centre nearer to the contour's
// middle, the others the farther one; equally far, counter-clockwise takes the one left of the
// chord, clockwise the right one. The closing arc has the last block's radius and the first
// block's sense; a contour whose last block ends at P0 gets none. False, with the line of the
// arc (1 for the closing arc) in *failedLine, when no circle of that radius joins the two ends.
bool PlanRadiusContour(const MillingBlock& first, const std::vector<NumberedBlock>& blocks, bool cutterInside,
                       std::vector<ContourArc>& arcs, int* failedLine);

// Centre format: each arc about its own (I, J) with its own R; the closing arc with the first
// block's centre, radius and sense (none when the last block ends at P0).
std::vector<ContourArc> PlanCentreContour(const MillingBlock& first, const std::vector<NumberedBlock>& blocks);

} // namespace document
