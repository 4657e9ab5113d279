#pragma once
// Reversal of a curve's point order through the engine (function 2), in place: the main
// window's "Invert point sequence" and the evaluations that need a scan in a given direction.
// The curve is replaced only by a whole result (as many points as it had); on failure the user
// is told (ReportFailure) and the curve is as it was. The curve becomes current and the main
// window's ActiveName.
#include <QString>

namespace engine {

bool InvertPointOrder(const QString& name);

} // namespace engine
