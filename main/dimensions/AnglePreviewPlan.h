#pragma once
// The readings of the two angle dimensions and the figures of their previews as plain numbers:
// which arcs (degrees, counter-clockwise) and which arrow heads the dialogs draw about the
// origin of a window -100..100, and the value the preview writes. The readings themselves come
// from the dimension kind table (kinds 8 and 11), so the preview, the stored rows and the
// drawing agree.
//
//   const auto plan = dimensions::LineAnglePlan(theta, 2);   // reading 3 of a line at theta
//   for (const auto& arc : plan.arcs) draw.DRAWARC(100, 0, 0, arc.from, arc.to, kGreen);
#include <QString>

#include <array>
#include <vector>

namespace plotwerk {
class PSeq;
}

namespace dimensions {

// Kind 8: the four readings of a line in the work plane, each folded into [-180, 180].
std::array<double, 4> LineReadings(const plotwerk::PSeq& line, const QString& plane);
// Kind 11: the angle between two lines (0..180) and its supplement.
std::array<double, 2> TwoLineReadings(const plotwerk::PSeq& first, const plotwerk::PSeq& second,
                                      const QString& plane);
// The unfolded direction angle of a line in the plane, [0, 360); 0 without an in-plane part.
double PlaneDirection(const plotwerk::PSeq& line, const QString& plane);
// The in-plane pair of a line's direction (U, V), (V, W) or (W, U).
std::array<double, 2> PlanePair(const plotwerk::PSeq& line, const QString& plane);

struct PreviewArc {
    double from = 0, to = 0;             // degrees, drawn counter-clockwise from the smaller
    bool headAtFrom = false, headAtTo = false; // heads of the drawing control's own arc
};
struct PreviewArrow {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // head at the second point
};
struct AnglePreview {
    std::vector<PreviewArc> arcs;        // green, diameter 100 about the origin
    std::vector<PreviewArrow> heads;     // green heads drawn apart from the arcs
    double text = 0;                     // the value written at the top left corner
};

// Reading 0..3 of a line at theta (unfolded, [0, 360)): the arc between the reading's reference
// half-axis and the line, 25 degrees longer at the line when its span is under 5 degrees, one
// head at the half-axis and one at the line, both pointing into the arc at 30 degrees or less.
AnglePreview LineAnglePlan(double theta, int reading);
// The preview's own fold of a line reading into [-180, 180).
double LinePreviewText(double theta, int reading);

// Reading 0 (the angle) or 1 (the supplement) of two lines with the unfolded directions d1, d2:
// one arc with heads at both ends, or two arcs across 0 degrees; nothing for equal end angles.
AnglePreview TwoLinePlan(double d1, double d2, int reading, double shownValue);

} // namespace dimensions
