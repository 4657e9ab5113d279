#pragma once
// What the document commands and the point imports share: the appearance of an imported
// element, and the message of a file that could not be read.
#include "drawcontrol/Point.h"

#include <QString>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace document {

// The import appearance on the store's current element: visible, points connected and not
// shown, numbering off with the step 5, amplification 20, general tolerances +0.02 / -0.02,
// tolerances, deviations and vectors not shown, not closed, and the type.
void SetImportAppearance(plotwerk::ElementStore& store, const QString& eleType = QStringLiteral("CRV"));

// Appends the point x, y, z, u, v, w, d, ut, lt given in this order.
void AppendPoint(std::vector<plotwerk::Point>& points, const double (&v)[9]);

// The text of key "MERRM06", `separator` and the description in parentheses, with the critical
// icon; the macro error flag is set. While a macro runs no box is shown.
void ReportFileFailure(const QString& description, const QString& separator = QStringLiteral("\n\n"));

// A message of the imports that a macro run must not wait for: shown unless a macro runs.
void ShowNote(const QString& text, int style);

} // namespace document
