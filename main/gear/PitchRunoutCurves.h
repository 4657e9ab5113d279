#pragma once
// The curves of the runout and pitch evaluations, built the same way for a dialog's preview and
// for the document: the polar runout curve, step diagrams (two points per value, one bar per
// pitch or point), their display settings, and drawing a step diagram with its label.
#include "drawcontrol/PSeq.h"

#include <QString>

#include <span>
#include <vector>

namespace plotwerk {
class Draw2D;
struct PlaneAxes;
} // namespace plotwerk

namespace pitchmath {
struct RunoutOutcome;
}

namespace gearpitch {

// Visible, points hidden and connected, every 5th numbered, general tolerances 0.02 / -0.02,
// deviations connected, not highlighted, parameter A 1 (its worst deviations are labelled).
void ApplyEvaluationLook(plotwerk::PSeq& e, bool closed, double amp, bool showDev);

// The polar runout curve: the source points with their radial directions as normals and their
// runout values as deviations.
plotwerk::PSeq PolarRunoutCurve(const std::vector<plotwerk::Point>& source, const pitchmath::RunoutOutcome& r,
                                const plotwerk::PlaneAxes& axes);

// Bar k from start[k] to end[k] on the plane's first axis at `baseline` on its second, the
// normal along the second axis, deviation values[k]; tolerances of the points from `tols`
// (UT, LT of the matching source point) when given, else 0.
plotwerk::PSeq StepCurve(std::span<const double> start, std::span<const double> end, std::span<const double> values,
                         double baseline, const plotwerk::PlaneAxes& axes,
                         const std::vector<plotwerk::Point>* tols = nullptr);

// Half the height of a step diagram's window: 10, or more when the largest deviation drawn at
// the amplification `amp` reaches past 10 / 1.25 (the trace then stays inside with a margin).
double StepDiagramHalfHeight(double hi, double lo, double amp);

// Draws the element `name` of the control in its current frame, the window 1 wider than the
// element on each side in x and StepDiagramHalfHeight above and below its lowest y, black, style 1, width 2, then
// writes `caption` and the value at the top left corner of the frame `labelFrame` (window
// -100..100). The value: the largest deviation in size, or (cumulative) the largest less the
// smallest deviation with 0 counted. The value is returned; NaN when the element is missing.
double DrawStepDiagram(plotwerk::Draw2D& d, const QString& name, const QString& caption, bool cumulative,
                       const QString& labelFrame);

// "fp", "Fp", "Runout", "Runout_L": the names of the preview curves in a dialog's control.
inline const QString kSinglePitchCurve = QStringLiteral("fp");
inline const QString kCumulativePitchCurve = QStringLiteral("Fp");

} // namespace gearpitch
