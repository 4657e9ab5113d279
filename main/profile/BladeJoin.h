#pragma once
// Joining two scans of one section that cross each other twice: each scan is cut at the two
// joints (crossings found by the engine's curve intersection, chosen by blade::JoinCut: the
// outermost along scan 1 in each half of it, the scans' own crossings before those of their
// lengthened ends), the piece of each strictly between its points nearest to the joints is kept
// (those two points left out), and the two pieces become one closed curve `ResName` with the
// properties of scan 2: scan 1's piece in its own order, then scan 2's on from the joint where
// scan 1's ends, whichever way scan 2 was listed. With sorting, both scans are first sorted and
// cleaned by the engine's normal-vector run (closed and external "1", which the engine takes as
// no) and their end segments lengthened 10 times (30 times in a second try when the first
// search found no two joints), a crossing on a lengthened end counting only within one end
// segment past the scan's own end: scans that do not cross twice are refused with sorting as
// without; the joined curve runs counter-clockwise in the work plane and is
// sorted likewise. The same scans give the same curve wherever the part lies.
//
// All of this works on copies: the two scans are deleted only once both joints were found and
// both pieces kept points. Otherwise, and when the names are missing, equal, or the
// result is named like a scan, nothing changes and the reason is reported
// (engine::ReportFailure: the abort flag under a macro run). On success `ResName` is current and
// the active element; the element tree is not rebuilt.
//
//   if (blade::CleanBlade("SCAN_1", "SCAN_2", "CRV_1", 0, "0.05")) ...
#include <QString>

namespace blade {

bool CleanBlade(const QString& C1, const QString& c2, const QString& ResName, int Sort, const QString& sThreshold);

} // namespace blade
