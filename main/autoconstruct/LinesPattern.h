#pragma once
// A family of construction lines ("LIN", no points) in the work plane, with their crossings
// with one chosen element as points:
//   polar:  lines through one centre at start, start + step, ... up to the end angle; line k
//           is at start + k step, counted from (end - start) / step so that an end angle a
//           whole number of steps away is made even when the steps do not add up exactly
//           (0 to 0.3 by 0.1 gives 0, 0.1, 0.2, 0.3; geom::StepCount);
//   linear: `num` parallel lines at one angle through the origin moved by (n-1) (stepX, stepY).
// Line n is prefix_LIN_n, crossing k of it prefix_PNT(n)_k; elements of these names are
// replaced. The fields are the dialog's texts; every one is checked before anything is made
// (numbers, a polar step above 0, counts within 32 bits, a chosen element that exists, is a
// circle, line or curve and has points). The chosen element is written to the engine input once; each line is one run of
// engine function 7. Lines the engine finds no crossing for are named in one note (none under
// a macro run). The tree is rebuilt once at the end.
//
//   autoconstruct::LinesPatternFields f;   // the dialog's values at opening
//   f.intersect = true; f.intersectName = "CRV_1";
//   autoconstruct::BuildLinesPattern(f);
#include <QString>

#include <functional>

namespace autoconstruct {

struct LinesPatternFields {
    int type = 1;   // 0 linear, 1 polar
    QString startAng = QStringLiteral("0"), endAng = QStringLiteral("179"), stepAng = QStringLiteral("1");
    QString x1 = QStringLiteral("0"), y1 = QStringLiteral("0");   // polar centre in the plane
    QString x2 = QStringLiteral("0"), y2 = QStringLiteral("0");   // linear origin in the plane
    QString ang = QStringLiteral("90"), stepX = QStringLiteral("0"), stepY = QStringLiteral("0");
    QString num = QStringLiteral("10");
    bool visible = true;
    bool intersect = false;
    QString intersectName;   // empty: none chosen, no engine run
    QString prefix = QStringLiteral("PAT");
};

// False (reported, document unchanged) when a field is refused or the engine input cannot be
// written. `progress` (may be empty) hears the number of each line made.
bool BuildLinesPattern(const LinesPatternFields& f, const std::function<void(int)>& progress = {});

// Whether an element may be chosen as a centre ("PNT", "CIR") or to intersect with ("CIR",
// "LIN", "CRV").
bool IsPatternCentreType(const QString& eleType);
bool IsPatternIntersectType(const QString& eleType);

} // namespace autoconstruct
