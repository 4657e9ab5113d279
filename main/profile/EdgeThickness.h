#pragma once
// The thickness of a blade section near one of its edges: on the section's mean line S + "_MCL"
// (trailing edge first, as the mean-line run stores it) the point Q at the straight distance
// `Dist` from the edge's end is found, the section is cut by the line through Q at right angles
// to the direction from Q to the end, and the two crossings nearest Q on either side become the
// points S + K + "_Thck_1" and S + K + "_Thck_2" (K = `LEorTE`; exactly "LE" measures at the
// leading edge, any other text at the trailing edge). With CreateDim 1 a distance dimension
// S + "_" + K + "_Thck" joins them and becomes the active element.
//
// Nothing is made, and the reason is reported (engine::ReportFailure: the abort flag under a
// macro run), when the distance does not evaluate to a number above 0, the section or its mean
// line is not in the store, the mean line does not reach that far, or the cut line does not cross
// the section on both sides of Q. The element tree is not rebuilt.
//
//   const auto cut = blade::CalculateEdgeTchk("S1", "LE", 0, "5", 1);
//   if (cut.ok) ... cut.thickness ...
#include <QString>
#include <QStringList>

namespace blade {

struct EdgeThicknessOutcome {
    bool ok = false;
    double thickness = 0;
    QStringList made;   // the points, then the dimension when made
};

// `LEDir` is accepted for the recorded form and not used: the mean line exists beforehand.
EdgeThicknessOutcome CalculateEdgeTchk(const QString& SourceName, const QString& LEorTE, int LEDir, const QString& Dist,
                                       int CreateDim);

} // namespace blade
