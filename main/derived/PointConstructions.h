#pragma once
// Point elements derived from other elements, in the current work plane:
//   CreatePerPnt   the foot of the perpendicular from a point (or a circle's centre) on a line,
//                  exact, with the third coordinate of the line's point;
//   CreateMidPnt   the point halfway between the positions of two elements (all three
//                  coordinates);
//   BuildPointExtracted / BuildPointExtracted1
//                  a point element at point number `ptn` of a curve, or at the curve's point
//                  nearest to a position (expressions allowed), with that point's vector.
// Each worker first checks its inputs: an element the document lacks, an empty result name, a
// curve without points, a point number beyond the curve or coordinates that do not evaluate
// are reported (under a macro run: the abort flag, no box) and nothing is built. The inputs are
// read before the result is stored, so the result may replace one of them. The result replaces
// an element of its name and stands last in the document; the main window's tree is rebuilt.
//
//   if (!derived::CreatePerPnt("P1", "L1", "PNT_1")) return;   // the user was told why
#include <QString>

namespace derived {

// The result is the main window's active element.
bool CreatePerPnt(const QString& L1, const QString& L2, const QString& Res);
bool CreateMidPnt(const QString& L1, const QString& L2, const QString& Res);

// The curve `Oldname` stays the active element, so that the next point can be taken from it.
// A number below 1 takes point 1. `taken` (when given) receives the point number used.
bool BuildPointExtracted(int ptn, const QString& ResName, const QString& Oldname, int* taken = nullptr);
bool BuildPointExtracted1(const QString& ClX, const QString& ClY, const QString& ClZ, const QString& ResName,
                          const QString& Oldname, int* taken = nullptr);

} // namespace derived
