#pragma once
// Point elements at the extreme points of the curve that is the document's current element:
//   FGEX2D_CSY  by directions: for each wanted direction (flag 1) a point at the first curve
//               point of largest or smallest coordinate, named Res + "_" + the direction's mode
//               word (its caption without blanks: "X Max" gives Res_XMax);
//   FGEX2D_REF  by reference: the first curve point nearest to ("min") and farthest from
//               ("max") the position of the element Ref, measured in the plane sWPlane, named
//               Res + "_R_min" and Res + "_R_max".
// Points are made in the order of the flags; each replaces an element of its name, stands last
// in the document and becomes the active element. Checked first, nothing built on failure
// (reported; under a macro run the abort flag, no box): a current element that is no saved
// element or has no points, a missing Ref, an empty Res, an unknown direction or plane word.
//
//   core::mainWindow()->Draw2D1().LoadPseqName("SCAN");
//   derived::FGEX2D_CSY("PNT_1", 1, 1, 0, 0, "X Max", "X Min", "", "");
#include <QString>

namespace derived {

bool FGEX2D_CSY(const QString& Res, int m1, int m2, int m3, int m4, const QString& sm1, const QString& sm2,
                const QString& sm3, const QString& sm4);
bool FGEX2D_REF(const QString& Res, const QString& Ref, int m1, int m2, const QString& sWPlane);

// The mode word of a direction caption ("Y Min" -> "YMin"); empty when it names no direction.
QString DirectionModeWord(const QString& caption);

} // namespace derived
