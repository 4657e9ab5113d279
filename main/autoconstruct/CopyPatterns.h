#pragma once
// Copies of one element on a polar or a rectangular pattern in the current work plane, made
// with the main window's CopyObject (every point and property, colour 0), replacing elements
// of the copies' names. The source element is never changed.
//   polar:       copy o_i (i = 1..Num) turned by i * Step degrees about the plane's origin, its
//                position, vector and (for a curve) every point and normal;
//   rectangular: copy o_i_j (i = 1..NumX outer, j = 1..NumY inner) moved by (i-1) StepX along
//                the plane's first axis and (j-1) StepY along its second; o_1_1 lies on o.
// A name the store lacks is reported (abort flag under a macro run) and nothing is made.
// No tree rebuild and no redraw: the caller runs List_UpDate. ActiveName ends as the last copy.
//
//   if (autoconstruct::RotatePattern("P", 3, 90)) main->List_UpDate();
#include <QString>

namespace autoconstruct {

bool RotatePattern(const QString& OriName, int Num, double Step);
bool RectPattern(const QString& OriName, int NumX, double StepX, int NumY, double StepY);

// The copy's vector in the plane's two components (first, second) after a turn by `deg`:
// "XY" turns the vector as it is; "YZ" and "ZX" take the unit vector at the turned direction
// (a null vector becomes the unit vector at `deg`), as the stored patterns always did.
void TurnPatternVector(const QString& plane, double m, double n, double deg, double& mo, double& no);

} // namespace autoconstruct
