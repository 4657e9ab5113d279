#pragma once
// The small gauge of a dimension-table row whose value lies inside its tolerance band: a box
// from x 62 to 70 of the table's 72-unit-wide window, ticks at the tenths of the band and a
// green marker where the value lies. Drawn into the control's current frame; 2 mm high on paper
// whatever the frame's height.
//
//     d.USEPDF("ReportPDF");
//     reports::DrawDevScale(d, rowY + 1, nominal + upTol, nominal + lowTol, value);
namespace plotwerk {
class Draw2D;
}

namespace reports {

// Window x of the gauge's box edges in a table window 72 units wide.
inline constexpr double kGaugeLeft = 62.0;
inline constexpr double kGaugeRight = 70.0;

// Window x of the marker's point: the value's place between the limits, not clamped; the box's
// middle for a band of zero width (no place to compute).
double GaugeMarkerX(double upperLimit, double lowerLimit, double value);

// Box and ticks in black, unclipped, with the caller's pen; then the marker in green, width 6,
// clipped to the window; the pen is black, solid, width 1 afterwards. topY is the window y of
// the box's top edge.
void DrawDevScale(plotwerk::Draw2D& d, double topY, double upperLimit, double lowerLimit, double value);

} // namespace reports
