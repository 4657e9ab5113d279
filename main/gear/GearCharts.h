#pragma once
// The deviation charts of evaluated gear measurements and the values column of their print:
// one procedure pair for the profile and one for the helix, drawing on any drawing control
// (the page's chart or the print control) into its current frame. The measurement drawn is
// always the control's element "Dummy" (GearEvaluation.h); the slope and total deviations are
// computed from it and the limits at drawing time.
//
//   gear::GearChartSetup s{gear.Db, external, sap, eap, z1, z2, amp};
//   gear::DrawProfileChart(*Draw2D2, s, true, true, 0, 0);
namespace plotwerk {
class Draw2D;
}

namespace gear {

struct GearChartSetup {
    double db = 0;              // base diameter
    bool external = true;
    double sap = 0;             // start and end diameters of the profile evaluation
    double eap = 0;
    double z1 = 0;              // lower and upper Z of the helix evaluation
    double z2 = 0;
    double amp = 100;           // amplification of the chart (positive)
};

struct GearChartWindow {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The user window of a chart: up from `bottom` - 0.1 to `top` + 0.1 (to the curve's top y0max
// when that reaches higher), across the height over the amplification; a width override other
// than 0 gives the width over the amplification instead. Bottom above top swaps the y limits.
GearChartWindow GearChartWindowFor(double bottom, double top, double y0max, double amp, double widthOverride);

// A start or end diameter below the base circle becomes Db x 1.00001 (the charts' clamp).
double GearClampedDiameter(double d, double db);

// The profile slope deviation of a measurement: E (Le - Ls), reversed on the left flank.
double GearProfileSlope(double e, bool leftFlank, double ls, double le);

// The charts: grid and texts as asked; width or height other than 0 switches the width
// override (the print's frame width) on.
void DrawProfileChart(plotwerk::Draw2D& d, const GearChartSetup& s, bool grid, bool texts, double width,
                      double height);
void DrawHelixChart(plotwerk::Draw2D& d, const GearChartSetup& s, bool grid, bool texts, double width, double height);

// The values column: mode 0 the values and name of "Dummy", 1 the row captions, 2 the legend;
// another mode sets only the window 0..10 by 0..10.
void DrawProfileValues(plotwerk::Draw2D& d, const GearChartSetup& s, int mode);
void DrawHelixValues(plotwerk::Draw2D& d, const GearChartSetup& s, int mode);

} // namespace gear
