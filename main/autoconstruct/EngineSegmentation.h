#pragma once
// Segmentation of a curve into fitted lines and circle arcs in one engine run (function 16):
//   1. the curve is written to the engine and segmented by the maximum form error and the
//      maximum circle radius,
//   2. the whole result is read and checked first: every segment is a block of its points
//      followed by the block of its fitted line or circle,
//   3. only then are the elements stored, per segment: the segment curve
//      Prefix + "Lin_" n + "_CRV" (or "Cir_"), the line Prefix + "Lin_" n or the circle
//      Prefix + "Cir_" n (lines and circles counted apart from 1) and, when PrefixInt is not
//      empty, the interruption point Prefix + PrefixInt + k at the segment's first point.
// A missing curve, a failed run or a result whose blocks do not pair is reported and leaves the
// document as it was.
//
//   QStringList made;
//   if (!autoconstruct::AutoSearchCRV("CRV_1", 0.01, 20, "Auto", "INT_", &made)) return;
#include <QString>
#include <QStringList>

namespace autoconstruct {

// The elements made are listed in `made` in the order stored; the last line or circle is the
// main window's active element afterwards (the source curve when there was no segment).
bool AutoSearchCRV(const QString& source, double MaxForm, double MaxRad, const QString& Prefix,
                   const QString& PrefixInt, QStringList* made = nullptr);

} // namespace autoconstruct
