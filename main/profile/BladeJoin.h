#pragma once
// Joining two scans of one section that cross each other twice: each scan is cut at the two
// crossings (found by the engine's curve intersection), the piece of each strictly between its
// points nearest to the crossings is kept (those two points left out), and the two pieces, scan 1's
// then scan 2's, each in its own order, become one closed curve `ResName` with the properties of
// scan 2. With sorting, both scans are first sorted and cleaned by the engine's normal-vector run
// (closed and external "1", which the engine takes as no) and their end segments lengthened 10
// times (30 times in a second try when the first search found fewer than two crossings); the
// joined curve is sorted likewise.
//
// All of this works on copies: the two scans are deleted only once two distinct crossings were
// found and both pieces kept points. Otherwise, and when the names are missing, equal, or the
// result is named like a scan, nothing changes and the reason is reported
// (engine::ReportFailure: the abort flag under a macro run). On success `ResName` is current and
// the active element; the element tree is not rebuilt.
//
//   if (blade::CleanBlade("SCAN_1", "SCAN_2", "CRV_1", 0, "0.05")) ...
#include <QString>

namespace blade {

bool CleanBlade(const QString& C1, const QString& c2, const QString& ResName, int Sort, const QString& sThreshold);

} // namespace blade
