#pragma once
// Copies of one element on a polar or a rectangular pattern in the current work plane, made
// with the main window's CopyObject (every point and property, colour 0), replacing elements
// of the copies' names. The source element is never changed.
//   polar:       copy o_i (i = 1..Num) turned by i * Step degrees about the plane's origin, its
//                position, vector and (for a curve) every point and normal;
//   rectangular: copy o_i_j (i = 1..NumX outer, j = 1..NumY inner) moved by (i-1) StepX along
//                the plane's first axis and (j-1) StepY along its second; o_1_1 lies on o.
// A count of 0 or less (either count of the rectangular pattern) makes no copy.
// A name the store lacks is reported (abort flag under a macro run) and nothing is made; so is a
// pattern too large (CheckPatternCopies), checked before the first copy.
// No tree rebuild and no redraw: the caller runs List_UpDate. ActiveName ends as the last copy.
//
//   if (autoconstruct::RotatePattern("P", 3, 90)) main->List_UpDate();
#include <QString>

namespace autoconstruct {

// Whether the worker checks the count itself, or its caller (a dialog that asks before it
// records its block) has done so just before.
enum class PatternCount { Check, Checked };

bool RotatePattern(const QString& OriName, int Num, double Step, PatternCount count = PatternCount::Check);
bool RectPattern(const QString& OriName, int NumX, double StepX, int NumY, double StepY,
                 PatternCount count = PatternCount::Check);

// The copies each pattern makes, as a double so that no product overflows.
double PolarPatternCopies(int Num);
double RectPatternCopies(int NumX, int NumY);

// Whether `copies` copies of the element OriName may be made, counted before any is made as the
// imports count their points (document::CheckImportPointCount): the points of all copies (a
// copy without points counted as one) beyond the setting MaxPointsPerElement, or more than the
// memory at hand holds, are refused; above the count an import makes unasked the user is asked,
// and a macro run is refused. A refusal is reported with the counts (engine::ReportFailure: the
// macro error flag under a macro run); a No says nothing more. False leaves the document as it
// was. A name the store lacks is reported as the workers report it.
bool CheckPatternCopies(const QString& OriName, double copies);

// The copy's vector in the plane's two components (first, second) after a turn by `deg`:
// "XY" turns the vector as it is; "YZ" and "ZX" take the unit vector at the turned direction
// (a null vector becomes the unit vector at `deg`), as the stored patterns always did.
void TurnPatternVector(const QString& plane, double m, double n, double deg, double& mo, double& no);

} // namespace autoconstruct
