#include "reports/DeviationGauge.h"

#include "drawcontrol/Draw2D.h"

namespace reports {

namespace {
constexpr qint32 kGaugeBlack = 0;
constexpr qint32 kGaugeGreen = 65280;
constexpr int kGaugeMarkerPen = 6;
constexpr double kGaugeMarkerHalfWidth = 0.3;
} // namespace

double GaugeMarkerX(double upperLimit, double lowerLimit, double value)
{
    const double band = upperLimit - lowerLimit;
    if (band == 0)
        return (kGaugeLeft + kGaugeRight) / 2;
    return kGaugeLeft + (kGaugeRight - kGaugeLeft) * (value - lowerLimit) / band;
}

void DrawDevScale(plotwerk::Draw2D& d, double topY, double upperLimit, double lowerLimit, double value)
{
    double xoff = 0, yoff = 0, xsize = 0, ysize = 0;
    d.GETPDFPos(xoff, yoff, xsize, ysize);
    // 2 mm of the frame's height in window units.
    const double h = ysize != 0 ? 2 * d.GetYScale() / ysize : 0;
    const double yb = topY - h;

    d.DRAWLINE(kGaugeLeft, yb, kGaugeRight, yb, kGaugeBlack, false);
    d.DRAWLINE(kGaugeLeft, topY, kGaugeRight, topY, kGaugeBlack, false);
    d.DRAWLINE(kGaugeLeft, yb, kGaugeLeft, topY, kGaugeBlack, false);
    d.DRAWLINE(kGaugeRight, yb, kGaugeRight, topY, kGaugeBlack, false);
    for (int k = 1; k <= 9; ++k) {
        const double x = kGaugeLeft + (kGaugeRight - kGaugeLeft) * k / 10;
        d.DRAWLINE(x, yb + 0.1 * h, x, yb + 0.4 * h, kGaugeBlack, false);
    }

    const double xm = GaugeMarkerX(upperLimit, lowerLimit, value);
    const double tipY = yb + 0.3 * h, baseY = yb + 0.6 * h;
    d.DrawProp(kGaugeGreen, 1, kGaugeMarkerPen);
    d.DRAWLINE(xm, tipY, xm + kGaugeMarkerHalfWidth, baseY, kGaugeGreen);
    d.DRAWLINE(xm, tipY, xm - kGaugeMarkerHalfWidth, baseY, kGaugeGreen);
    d.DRAWLINE(xm + kGaugeMarkerHalfWidth, baseY, xm - kGaugeMarkerHalfWidth, baseY, kGaugeGreen);
    d.DrawProp();
}

} // namespace reports
