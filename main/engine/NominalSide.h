#pragma once
// Which side of a curve its material lies on, learnt from the part and never from the order in
// which the curve's points are listed. Every comparison and probe-radius correction that the
// evaluations and measurements run takes its side from here:
//   - vectors that point away from the material (a nominal's own, the vector points of a
//     measuring program, the engine's normals), the curve's own or those of another curve lying
//     along it (each point takes the vector of the other curve's nearest point);
//   - a closed outline whose inside is the material (an airfoil section for its open sides);
//   - the side of another curve running beside it, the same when both run the same way.
// The answer names the side of the curve's travel (open curves) or its inside and outside
// (closed curves); the flags of the engine's workers follow from it:
//
//   const auto side = engine::MaterialFromVectors(measured, "XY", false, &nominal);
//   frmRCORHelix::RCorHelix(..., engine::MaterialLetter(side, "L"), ...);
#include "drawcontrol/Point.h"

#include <QString>

#include <vector>

namespace engine {

enum class MaterialSide { Unknown, Left, Right, Inside, Outside };

// From vectors pointing away from the material: those of `vectors`, or the curve's own when it
// is null. Open: the side of the travel opposite most vectors (Left or Right); closed: Inside
// when most vectors leave the contour, Outside when most point into it. Unknown when the curve
// has fewer than 2 points, the vectors have no part in the plane's two coordinates ("XY",
// "YZ", "ZX"), or they leave no side (their votes cancel to rounding).
MaterialSide MaterialFromVectors(const std::vector<plotwerk::Point>& curve, const QString& plane, bool closed,
                                 const std::vector<plotwerk::Point>* vectors = nullptr);

// The side of the travel of the open `curve`, lying along the closed `outline` whose inside is
// the material. Unknown when the outline encloses no area or the curve leaves no side.
MaterialSide MaterialInsideOutline(const std::vector<plotwerk::Point>& curve,
                                   const std::vector<plotwerk::Point>& outline, const QString& plane);

// The side of the open `curve` that is `side` of the open `reference` running beside it: the
// same when most of the curve runs the way of the reference's nearest points, the other when it
// runs against them; Unknown when they cross at right angles. Inside, Outside and Unknown come
// back as they are (they do not depend on the travel).
MaterialSide SideAlong(const std::vector<plotwerk::Point>& curve, const std::vector<plotwerk::Point>& reference,
                       MaterialSide side, const QString& plane);

// Left or Right of the travel of the closed `contour` as its Inside or Outside (the left of a
// counter-clockwise contour is its inside); any other side as it is, Unknown for a contour
// without area.
MaterialSide ContourSide(const std::vector<plotwerk::Point>& contour, MaterialSide side, const QString& plane);

// Whether a run of points comes round to its start: its gap from the last point back to the
// first is no longer than twice its longest step (a scan or a point run around a whole feature,
// not a part of it).
bool ComesRound(const std::vector<plotwerk::Point>& run, const QString& plane);

// The material letter of the engine's workers for an open curve ("L": material on the left of
// the travel); `fallback` where the side is not Left or Right.
QString MaterialLetter(MaterialSide side, const QString& fallback);
// The external word of the engine's workers for a closed curve ("Y": the normals leave the
// contour, the material is inside); `fallback` where the side is not Inside or Outside.
QString ExternalWord(MaterialSide side, const QString& fallback);

// The engine's comparison at the nominal's points along its normals whose result is stored as
// the engine gives it (frmACNO::Comp2D turns normals and deviations back; this one does not):
// the engine turns its normals away from the material side it is told, then hands back normals
// and deviations reversed, so it is told the side the nominal's vectors lie on, and a deviation
// along the nominal's vectors comes out positive. A nominal whose vectors give no side keeps
// external "Y" and material "L".
struct CompareSides {
    QString external = QStringLiteral("Y"); // closed nominals
    QString material = QStringLiteral("L"); // open nominals
};
CompareSides NominalCompareSides(const std::vector<plotwerk::Point>& nominal, const QString& plane, bool closed);

} // namespace engine
