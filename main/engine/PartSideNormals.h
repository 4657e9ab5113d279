#pragma once
// Normals of a curve in place (frmCalcVectors::Calc2D on itself) whose material side is taken
// from the part and not from the order of its points: `letterOf` tells the material letter
// ("L"/"R") of the curve's points as they stand in the store (engine/NominalSide.h). A sort
// may set the points in a new order; the side is then asked again and, where it turned out the
// other one, the normals are made again on it (sorting sorted points keeps their order).
//
//   engine::Calc2DOnPartSide(P, "N", 0.02, "Y", "Y", [&] { return sideOfP(); });
#include <QString>

#include <functional>

namespace engine {

bool Calc2DOnPartSide(const QString& curve, const QString& closedWord, double threshold, const QString& sortWord,
                      const QString& externalWord, const std::function<QString()>& letterOf);

} // namespace engine
