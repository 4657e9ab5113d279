#pragma once
// Where two scans of one section are cut and joined, on plane points with no element store:
// which two of the crossings the curve intersection found are the joints, and which points of
// each scan lie between them, in which order. The same scans give the same joints and pieces
// wherever the part lies and whichever way each scan is listed.
//
// Each crossing is placed along both scans (on the segment nearest to it). A scan whose ends
// were lengthened for the search crosses the other on those lengthened pieces too; such
// crossings count only at a joint where the scans themselves do not cross, and only within one
// end segment past the scan's own end (farther out the scan does not reach the other). The crossings in the
// first half of scan 1 (along its length) are the joint at its start, those in the second half
// the joint at its end; at each joint the one farthest out along scan 1 is taken.
//
//   const auto cut = blade::JoinCut(scan1, scan2, crossings, {start1, end1}, {start2, end2});
//   if (cut) keep(scan1, cut->first); keep(scan2, cut->second);
#include "airfoil/AirfoilGeometry.h"

#include <optional>
#include <vector>

namespace blade {

// A scan's end points before its ends were lengthened (the same as its ends when they were not).
struct ScanEnds {
    airfoil::PlanePoint first, last;
};

// The points of one scan kept for the join: from index `from` to index `to`, both kept, in
// that order (`from` > `to` runs the scan backwards).
struct ScanPiece {
    std::ptrdiff_t from = 0, to = 0;
};

// The indexes of a piece's points, in its order.
std::vector<size_t> PieceIndexes(const ScanPiece& piece);

// The pieces of scan 1 and scan 2 between the two joints: each keeps its points strictly
// between its points nearest to the joints (on the segment each joint lies on); scan 1's runs in
// its own order from the joint at its start, scan 2's on from the joint where scan 1's ends.
// None when a joint has no crossing or a piece keeps no point.
struct JoinPieces {
    ScanPiece first, second;
};
std::optional<JoinPieces> JoinCut(const airfoil::PlanePoints& scan1, const airfoil::PlanePoints& scan2,
                                  const airfoil::PlanePoints& crossings, const ScanEnds& ends1, const ScanEnds& ends2);

} // namespace blade
