#pragma once
// The four common tangent lines of two circles of the document, stored as "LIN" elements
// base + "_1", "_2" (outer pair) and base + "_3", "_4" (inner pair).
//   1. both circles are read by name (a name the store lacks, or an element that is not a
//      circle, is reported, nothing is made),
//   2. one engine line fit through the two centres (a hidden two-point curve under a name no
//      element bears, removed again) gives the direction of the centre line,
//   3. the tangent angles come from the centre distance and the diameters (TangentGeometry.h),
//   4. the lines are stored, replacing elements of the same names; the last one made is the
//      main window's active element.
// The same circle twice, concentric circles and a failed engine run make no line. A pair that
// does not exist is not made and the message says which; the other pair is still made.
//
//   if (!autoconstruct::TanCirCir("C1", "C2", "T")) return;   // user told why
#include <QString>

namespace autoconstruct {

// True when all four lines were made.
bool TanCirCir(const QString& List1Text, const QString& List2Text, const QString& txtResNameText);

} // namespace autoconstruct
