#pragma once
// Tolerance bands on nominal blade sections: every point of the section gets an upper and a
// lower tolerance, the section is closed and shows its own tolerances (amplification 5,
// deviations connected, points out of tolerance highlighted).
//   - constant: the same band on every point;
//   - edges: the mean-line run splits the section into its leading-edge and trailing-edge
//     zones (LEL, TEL percent; LEL 0: no leading-edge zone of its own, the run uses 5) and its
//     two sides; the zones get the edge band, the sides the main band, and the four pieces,
//     starting with the convex side, become the section's points again.
// The tolerance texts are expressions evaluated once; one that does not evaluate changes
// nothing and says nothing. The section's points are replaced only from this call's successful
// mean-line run whose four pieces hold all its points; otherwise the section stays as it was
// and the user is told (engine::ReportFailure).
//
//   blade::BladeAssignTol1("S1", "0.1", "-0.1", "0.05", "-0.05", 0, "5", "5");
#include <QString>

namespace blade {

bool BladeAssignTol0(const QString& SourceName, const QString& sUT, const QString& sLT);
bool BladeAssignTol1(const QString& SourceName, const QString& sUTT1, const QString& sLTT1, const QString& sUTT2,
                     const QString& sLTT2, int LEDir, const QString& LEL, const QString& TEL);

} // namespace blade
