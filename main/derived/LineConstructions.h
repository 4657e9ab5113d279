#pragma once
// Line elements derived from other elements, in the current work plane (positions and
// directions by the plane's two axes):
//   MakeParLine     parallel to the line L1: type 0 at the signed distance T1 (a plain number,
//                   "." or the user's decimal sign) along the unit in-plane normal, positive on
//                   the left of the direction; type 1 through the position of L2. The line keeps
//                   the level of L1 (its coordinate across the plane); its direction has no
//                   component across the plane. Points hidden and connected.
//   TanPntCir       the two tangents from the point (or circle centre) List1Text to the circle
//                   List2Text, base + "_1" at the angle of P -> centre plus asin(r / d), base +
//                   "_2" minus it, both through P, their component across the plane 0.
//   CreateMidLine   the median of two lines (DerivedGeometry.h, MedianLine), the same whichever
//                   way along them either line is given; HaveOppDir 1 takes the other bisector.
//   CreatePerpLine  across the line Ele1 (unit direction turned a quarter turn clockwise),
//                   through the position of Ele2.
// The median and the perpendicular take the coordinate across the plane from Ele1, show their
// points and rebuild the tree only when Upd is set. Every result gets the default line colour,
// replaces an element of its name, stands last in the document and becomes the active element.
// Checked first, nothing built on failure (reported; under a macro run the abort flag, no box):
// a missing element, an empty result name, a distance that is no number, an unknown type, a
// reference or median line without direction in the plane, a point inside the circle or at its centre, a
// circle without diameter, lines without intersection.
//
//   if (!derived::MakeParLine(0, "LIN_2", "LIN_1", "2.5", QString())) return;  // told why
#include <QString>

namespace derived {

bool MakeParLine(int C1, const QString& ResName, const QString& L1, const QString& T1, const QString& L2);
bool TanPntCir(const QString& List1Text, const QString& List2Text, const QString& txtResNameText);
bool CreateMidLine(const QString& ResName, const QString& Ele1, const QString& Ele2, int HaveOppDir, bool Upd);
bool CreatePerpLine(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd);

} // namespace derived
