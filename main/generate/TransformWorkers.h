#pragma once
// Shifting, rotating and mirroring elements of the document. The typed workers change one
// element and leave the redraw to the caller, so a command over many elements redraws once;
// the text forms are what a replayed macro line reaches: they evaluate the recorded texts
// (numbers or expressions, evaluated now), act and redraw.
//
// Guarantees: a name that is not in the store, a text that does not evaluate, and (shift) a
// dimension are reported through engine::ReportFailure (under a macro run: abort flag, no box)
// and change nothing.
//
//   if (generate::ShiftCurves1(name, 1, 2, 0)) ...;   // then one DrawP for all of them
#include <QString>

namespace generate {

// Scopes of the commands over several curves.
enum ScopeIndex { ScopeCurrent = 0, ScopeVisibleCurves = 1, ScopeAllCurves = 2 };

// ---- Shift: adds the offsets to x, y, z of every point row; normals, deviations, tolerances,
// parameters and flags stay.
// The named element becomes current and the active element. False (reported) when the name is
// missing or names a dimension, whose rows hold flags and values, not positions.
bool ShiftCurves1(const QString& ObjName, double x, double y, double z);
// Text form: evaluates the three offsets, shifts, redraws without zoom.
bool ShiftCurves1Text(const QString& sX, const QString& sY, const QString& sZ, const QString& ObjName);
// The current element (scope 0, when a curve), every visible curve (1) or every curve (2);
// another scope shifts nothing. Redraws without zoom; the active element stays.
bool ShiftCurves(const QString& sX, const QString& sY, const QString& sZ, int Combo2ListIndex);

// ---- Rotate counter-clockwise by `angle` degrees about (cx, cy, cz) in the plane `wplane`:
// curves turn their point rows (positions and normals); points, lines and circles their X, Y,
// Z and U, V, W; dimensions and texts do not change. The element becomes current and active.
// False (reported) when the name is missing.
bool RotateCurves1(const QString& wplane, double angle, double cx, double cy, double cz, const QString& ObjName);
// Text form: evaluates, rotates, redraws with one zoom.
bool RotateCurves1Text(const QString& wplane, const QString& sRot, const QString& sX, const QString& sY,
                       const QString& sZ, const QString& ObjName);
// The curves of a scope, in the program's work plane; redraws with a zoom.
bool RotateCurves(const QString& sRot, int Combo2ListIndex, const QString& sX, const QString& sY, const QString& sZ);

// ---- By a best fit: the movement held by the best-fit element `ObjNameBF` (engine::
// ReadBestFitElement) read under `wplane`: ShiftCurves2 adds its two shifts on the plane's axes
// to every row of `ObjName`, RotateCurves2 turns it by its angle (taken from both direction
// components, so 120 degrees turn by 120) about the origin. InvertT negates each worker's own
// part. Refresh redraws (the rotation with a zoom). False (reported) when either element is
// missing; another plane word moves by nothing.
bool ShiftCurves2(const QString& wplane, const QString& ObjNameBF, const QString& ObjName, bool InvertT, bool Refresh);
bool RotateCurves2(const QString& wplane, const QString& ObjNameBF, const QString& ObjName, bool InvertT, bool Refresh);
// The angle RotateCurves2 turns by; false when the element is missing or the plane unknown.
bool BestFitAngle(const QString& ObjNameBF, const QString& wplane, double& angle);

// The turn that carries the direction from P1 to P2 into the direction from P1n to P2n (plane
// coordinates): the difference of the two direction angles, each folded into (-180, 180], so
// it lies in (-360, 360). False when either pair lies on one spot.
bool PickedPairsAngle(double p1a, double p1b, double p2a, double p2b, double n1a, double n1b, double n2a, double n2b,
                      double& angle);

// ---- Mirror one point, line, circle or curve by negating the coordinate myMirrorAxis ("X",
// "Y", "Z") and the same direction (normal) component; a circle's diameter stays. KeepValue 1
// mirrors a copy named ObjName + "_" + axis + "_Mirrored" (colour 0; an element of that name
// is replaced), which becomes current and active; otherwise the element itself. Redraws without
// zoom. False (reported) when ObjName is missing. myWPlanle is only recorded.
bool Mirror1(const QString& ObjName, const QString& myWPlanle, const QString& myMirrorAxis, int KeepValue);
// The name of the mirrored copy.
QString MirroredCopyName(const QString& ObjName, const QString& axis);

// ---- Mirror: negates the coordinate "X", "Y" or "Z" (exact) and the same normal component of
// every row of the curves of a scope; any other word changes nothing. Redraws with a zoom.
void MirrorObj(int Cmb2, const QString& Cmb1);

} // namespace generate
