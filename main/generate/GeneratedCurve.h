#pragma once
// Appending generated rows to a named curve of the document, the one way both generation
// dialogs store their points:
//  1. an element of that name that is not a curve is refused (its rows would be appended to a
//     point, line, circle, dimension or text);
//  2. otherwise a new curve with the generated-curve defaults is made, or the existing curve
//     is taken unchanged;
//  3. `rows` appends the points to the current element (a modMath generator); a count that no
//     32-bit counter holds, or more rows than memory can take, makes the generator throw before
//     any row is added;
//  4. the curve is saved (moving to the end of the store); left without rows it is deleted
//     again with the note "The curve does not contain any point..." (no box and no abort flag
//     under a macro run);
//  5. the curve becomes the active element and the main window rebuilds its tree.
// Refusals and failures are reported through engine::ReportFailure and leave the document as it
// was (false).
//
//   generate::AppendGeneratedRows(name, [&] { modMath::GenerateArcPoints(...); });
#include <QString>

#include <functional>

namespace generate {

inline const QString kEmptyCurveNote = QStringLiteral("The curve does not contain any point...");

bool AppendGeneratedRows(const QString& name, const std::function<void()>& rows);

// The refusal of a count above the setting MaxPointsPerElement.
QString TooManyPointsText(double wanted);

} // namespace generate
