#pragma once
// The parameters of each engine function, as the main program asks for them. Each builder
// returns the run's parameter file; engine::CallEngine (EngineCall.h) writes it with the
// input elements, runs the engine and reads the result:
//
//   const auto run = engine::CallEngine(
//       modCurveIFC::CurveRadiusCorrection(core::CurrentWorkPlane, "Y", "Y", "L", 0.5, "N"), {"CRV_1"});
//
// Texts are passed on as given (plane "XY"/"YZ"/"ZX", flags "Y"/"N", words such as "L",
// "curve", "density"); reals are written with "." whatever the locale.
#include "common/geometry/DegMath.h"
#include "engine/CurveParameters.h"

namespace modCurveIFC {

using engine::CurveParameters;

// 1: normal vectors.
CurveParameters CurveCalcVectors(const QString& plane, const QString& closed, const QString& external,
                                 const QString& material, double threshold, int intermediate, const QString& sort,
                                 double minline);
// 2: inverted sequence and/or direction.
CurveParameters CurveInvert(const QString& plane, bool invertDirection, bool invertSequence);
// 3: probe-radius correction along the normals.
CurveParameters CurveRadiusCorrection(const QString& plane, const QString& closed, const QString& external,
                                      const QString& material, double radius, const QString& sort);
// 4: comparison; input 1 the nominal, input 2 the measured curve.
CurveParameters CurveCompare(const QString& plane, const QString& closed, const QString& external,
                             const QString& material, int evaluationPlace, int evaluationDirection, double nomtol);
// 6: best fit of input 1 onto input 2; method 0 "curve", 1 "point", any other: no method line.
CurveParameters CurveBestFit(const QString& plane, const QString& closed, const QString& xshift,
                             const QString& yshift, const QString& rotation, int method);
// 7, 8: crossings with a line (point and angle) or a circle (centre and diameter).
CurveParameters CurveIntersectLine(const QString& plane, const QString& closed, double x, double y, double z,
                                   double angle);
CurveParameters CurveIntersectCircle(const QString& plane, const QString& closed, double x, double y, double z,
                                     double diameter);
// 10: circle of a diameter resting near a start point.
CurveParameters CurveCircleCenter(const QString& plane, double x, double y, double z, double diameter,
                                  double angle, int centerType);
// 11: line fit, material left or right.
CurveParameters CurveLineFit(const QString& plane, bool materialLeft);
// 12: circle fit; a fixed centre coordinate or radius of exactly -999999 is not given.
inline constexpr double kNotGiven = -999999;
CurveParameters CurveFitCircle(const QString& plane, const QString& algorithm, double x, double y, double z,
                               double radius, bool notExternal);
// 13: harmonic filter (all texts passed on).
CurveParameters CurveFilter(const QString& plane, const QString& closed, const QString& filter,
                            const QString& filterType, const QString& filterFactor);
// 14: crossings of two curves.
CurveParameters CurveIntersectCurve(const QString& plane, const QString& closed1, const QString& closed2);
// 16: automatic segmentation into lines and arcs.
CurveParameters CurveAutoSegment(const QString& plane, int algorithm, double maxFormError, double maxCircleRadius);
// 17: profile shift of two elements (no plane).
CurveParameters CurveProfileShiftParameters(double diameter, const QString& sortZ);
// The whole profile shift: the two elements as inputs, the engine run, block 1 stored as a
// visible, connected "CRV" under `resultName` (current and active). No appearance snapshot.
// False (user told, document unchanged) on failure.
bool CurveProfileShift(const QString& firstElement, const QString& secondElement, const QString& resultName,
                       double diameter, const QString& sortZ);
// 18: blade section (mean line, edges).
CurveParameters CurveMeanLine(const QString& plane, int leDir, double lePerc, double tePerc);
// 19: uniform points by "density" or "number".
CurveParameters CurveUniformPoints(const QString& plane, const QString& closed, const QString& external,
                                   const QString& material, const QString& mode, double value);

// Degrees to radians with pi written 3.1415926536.
using geom::DegToRad;

} // namespace modCurveIFC
