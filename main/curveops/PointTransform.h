#pragma once
// Recomputing one field of every point of the store's current element from an expression, with
// the macro variables 1 to 5 put in as numbers of eight decimals first.
//
// Field codes: 0 X, 1 Y, 2 Z, 3 I, 4 J, 5 K, 6 D, 7 UT, 8 LT; another code writes nothing. The
// expression binds X, Y, Z, I, J, K, D, UT, LT and the point number N (angles in radians). An
// expression that is not taken changes no point: the result is false and `failure` says why
// (rejected, a name nothing binds, such as MacroVar6 or R, or an evaluation that fails at some
// point). Nothing is recorded or redrawn.
//
//   if (!curveops::GenPts(1, "N*2", &why)) engine::ReportFailure(why);
#include <QString>

namespace curveops {

// A macro variable's value as it goes into an expression: eight decimals, ".", no digit before
// the point below 1 in magnitude (2.5 -> "2.50000000", 0.25 -> ".25000000", -0.5 -> "-.50000000").
QString MacroValueText(double value);

// The expression with "MacroVar1" .. "MacroVar5" (exact case) replaced by the main window's values.
QString SubstituteMacroVars(const QString& expression);

bool GenPts(int iCode, const QString& Expression, QString* failure = nullptr);

} // namespace curveops
