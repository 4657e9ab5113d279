#pragma once
// Numeric input fields and macro arguments are read as expressions over the macro variables
// and the document's elements: «MacroVar1*2», «CIR2.A/2», «P1.PR+0.5».
#include "core/ExpressionValue.h"

#include <QString>

namespace modOthers {

// Evaluates the text with these variables bound:
//  - MacroVar0 .. MacroVar9 of the main window, when the text holds "MacroVar" (exact case);
//  - for an element N of the document: N.X, N.Y, N.Z, N.I, N.J, N.K (its U, V, W), N.A, and in
//    the work plane "XY", "YZ" or "ZX" the polar radius N.PR and angle N.PA (degrees, 0 to 360)
//    of its two plane coordinates. The element is found by its exact name; a variable written
//    in other capitals (p1.y) takes the element whose name the text also writes exactly (P1),
//    «p1.x» alone finds none.
// "Error" (with its reason) for a blank or rejected text, for a variable nothing binds (a name
// that is no macro variable, an element the store lacks, a polar value outside the three work
// planes), for an evaluation that fails (division by zero, a domain error, overflow) and for a
// result that is not finite: such a text is never taken as 0. The store's current element is
// made current again by name. Without a registered main window only a text without variables
// evaluates.
ExpressionValue EvaluateExpression(const QString& text);

// Texts are parsed once and kept for their next evaluation. This drops what is kept, so the
// next evaluation of each text parses it anew (for comparing a kept parse with a fresh one).
void ForgetParsedExpressions();

// An angle field: «30.15.0» (exactly two points) is read as 30°15'0", anything else as an
// expression without variables. The result is the absolute value, negative when the text
// starts with "-": «-30.15.0» gives -30.25, «2-5» gives 3. Rejected text, any variable (an
// angle binds none) and a failed evaluation give "Error".
ExpressionValue EvaluateAngleText(const QString& text);

} // namespace modOthers
