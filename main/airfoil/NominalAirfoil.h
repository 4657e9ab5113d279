#pragma once
// The nominal airfoil parameters of a section: its mean line construction (made or replaced
// under the section's own name) and the parameters measured on it (AirfoilMeasure.h), with macro
// recording off for the duration so the workers called record nothing. The section is never
// turned in the store and no temporary element is made.
//
//   airfoil::AirfoilMeasures m;
//   if (!airfoil::ComputeNominalAirfoil(request, m, log)) return;   // the mean line failed (reported)
//   double v = 0;
//   if (airfoil::AirfoilRowValue(m, 0, 0, 0, v)) row0.Nominal = airfoil::NominalRounded(v, decimals);
#include "airfoil/AirfoilMeasure.h"

#include <QString>

#include <functional>

namespace airfoil {

struct NominalAirfoilRequest {
    QString section;
    QString wpl = QStringLiteral("XY");
    int LEDir = 0;
    QString lePerc = QStringLiteral("5"), tePerc = QStringLiteral("5");   // expressions
    AirfoilMeasureInputs inputs;
};

// Receives each progress literal (it begins with a blank) as the work reaches it.
using AirfoilProgress = std::function<void(const QString& literal)>;

bool ComputeNominalAirfoil(const NominalAirfoilRequest& request, AirfoilMeasures& out, const AirfoilProgress& progress);

// The value as the table keeps a nominal: one decimal more than the "Decimals" setting.
double NominalRounded(double value, int decimals);
// The same as text with "." (what the nominal box receives).
QString NominalText(double value, int decimals);

} // namespace airfoil
