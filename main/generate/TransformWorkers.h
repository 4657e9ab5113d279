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

// ---- Mirror: negates the coordinate "X", "Y" or "Z" (exact) and the same normal component of
// every row of the curves of a scope; any other word changes nothing. Redraws with a zoom.
void MirrorObj(int Cmb2, const QString& Cmb1);

} // namespace generate
