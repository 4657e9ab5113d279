// Radius and diameter dimensions of a circle (kinds 2 and 3), with arrows inside the circle or,
// when it is small, from outside; angle dimensions of a line's direction and of its normal
// (kinds 4 and 5), with a small angle symbol and a leader to the fitted curve when there is one.
#include "DimDrawer.h"
#include "DimKinds.h"
#include "Draw2D.h"

#include "common/geometry/DegMath.h"

#include <cmath>

namespace plotwerk {
namespace dimkinds {
namespace {

using namespace dimwords;

// The short label beside the label point, offset by o towards the side of the text. The angle
// kinds write their values as angles with a sign and need DrawValue for every text.
void labelTexts(DimDrawer& dr, const DimRow& r, double o, const QString& word)
{
    DimContext& c = dr.ctx();
    // A row the element does not have has no text.
    if (!r.exists)
        return;
    const bool angle = c.A == 4 || c.A == 5;
    auto fmt = [&](double v) { return angle ? dr.dms(v, true) : dr.num(v); };
    const double tx = c.lx + o * c.LabelSide, ty = c.ly;
    const QString& hmode = c.LabelAlign;
    const bool dv = c.call.DrawValue, shown = r.shown();
    switch (c.style()) {
    case DimStyle::Plain:
        if (dv && (angle || shown))
            dr.text(tx, ty, word + fmt(r.reading()) + QLatin1Char(' '), hmode, center);
        return;
    case DimStyle::Name:
        if (!c.connectPoints) {
            if (angle && dv)
                dr.text(tx, ty, QLatin1Char(' ') + c.name + QLatin1Char(' '), hmode, center);
            else if (!angle && shown && dv)
                dr.text(tx, ty, c.name, hmode, center);
            return;
        }
        dr.judge(r.inTolerance());
        if (angle && dv)
            dr.text(tx, ty, QLatin1Char(' ') + c.name + c.Marker + QLatin1Char(' '), hmode, center);
        else if (!angle && (c.A == 3 || shown))
            dr.text(tx, ty, c.name + c.Marker, hmode, center);
        return;
    case DimStyle::Tolerance: {
        dr.judge(r.inTolerance());
        const bool write = shown && (!angle || dv);
        if (write)
            dr.text(tx, ty, word + fmt(r.reading()) + c.Marker, hmode, up);
        if (shown)
            ++c.LineCount;
        dr.smallFont();
        if (write)
            dr.text(tx, ty, dr.tolerances(r, fmt), hmode, down);
        dr.labelFont();
        return;
    }
    }
}

// The leader from the centre, row 1 with its label and the tick of a radius or diameter. The
// row's value and the leader (label point minus centre, of length d) are what the arrows need;
// false when there is no value or the label stands on the centre.
bool circleLabel(DimDrawer& dr, double computed, const QString& word, DimRow& r, double& ux, double& uy, double& d)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    dr.line(c.px, c.py, c.lx, c.ly);
    r = dr.row(1, computed);
    labelTexts(dr, r, 0.5 * h, word);
    dr.line(c.lx, c.ly, c.lx + 0.5 * h * c.LabelSide, c.ly);
    ux = c.lx - c.px;
    uy = c.ly - c.py;
    d = geom::Hypot2(ux, uy);
    return (r.exists || c.call.AutoAdj) && d != 0;
}

} // namespace

void radius(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    DimRow r;
    double ux, uy, d;
    const bool arrows = circleLabel(dr, c.value(1), QStringLiteral(" R  "), r, ux, uy, d);
    dr.control().DRAWPNT(c.px, c.py, QStringLiteral("+"), 0.01, 0);
    if (!arrows)
        return;
    const double W = r.Actual;
    const double x = c.px + ux * W / d, y = c.py + uy * W / d;
    // Inside when the radius leaves room for the head, else from the label point.
    if (1.5 * h < std::abs(W))
        dr.arrow(c.px, c.py, x, y, 1);
    else
        dr.arrow(c.lx, c.ly, x, y, 1);
}

void diameter(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    DimRow r;
    double ux, uy, d;
    if (!circleLabel(dr, c.value(1), QStringLiteral(" D  "), r, ux, uy, d))
        return;
    const double R = r.Actual / 2;
    const double x1 = c.px + ux * R / d, y1 = c.py + uy * R / d;
    double x2 = c.px - ux * R / d;
    const double y2 = c.py - uy * R / d;
    if (1.5 * h < std::abs(R)) {
        dr.arrow(x1, y1, x2, y2, 2);
        return;
    }
    // A small circle: arrows from outside at both ends of the diameter.
    dr.arrow(c.lx, c.ly, x1, y1, 1);
    dr.line(x1, y1, x2, y2);
    if (x1 == x2)
        x2 = x1 + 1e-08;
    const double a = geom::VectorAngleDeg(x2 - x1, y2 - y1);
    dr.arrow(x2 + geom::CosDeg(a) * h, y2 + geom::SinDeg(a) * h, x2, y2, 1);
}

void lineAngle(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const bool normal = c.A == 5;
    // Without a fitted curve the label always extends to the right.
    if (!c.CurveFound) {
        c.LabelAlign = left;
        c.LabelSide = 1;
    }
    const double h = 0.6 * dr.h();
    const DimRow r = dr.row(1, c.value(1));
    labelTexts(dr, r, 2 * h, QStringLiteral(" A "));
    const double xs = c.LabelSide == -1 ? c.lx - 2 * h : c.lx + h, ys = c.ly;
    if (r.exists || c.call.AutoAdj) {
        const double W = r.Actual;
        double rx, ry, u, v;
        if (!normal) {
            dr.line(xs, ys, xs + 0.8 * h, ys, 0);
            ElementStore::Rot2D(0.8 * h, 0, 0, 0, rx, ry, u, v, 0, 0, W);
            dr.line(xs, ys, xs + rx, ys + ry, 255);
            dr.arc(1.6 * h, xs, ys, 0, W, false, false, 0.05);
        } else {
            dr.line(xs, ys, xs, ys + 0.8 * h, 0);
            ElementStore::Rot2D(0, h, 0, 0, rx, ry, u, v, 0, 0, W);
            dr.line(xs, ys, xs + rx, ys + ry, 255);
            dr.arc(1.6 * h, xs, ys, 90, W + 90, false, false, 0.05);
        }
    }
    if (c.CurveFound) {
        const double lx2 = c.lx + c.LabelSide * h * 0.6;
        dr.line(c.px, c.py, lx2, c.ly);
        dr.line(lx2, c.ly, lx2 + 0.2 * h * c.LabelSide, c.ly);
    }
}

} // namespace dimkinds
} // namespace plotwerk
