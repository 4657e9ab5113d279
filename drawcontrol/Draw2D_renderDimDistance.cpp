// Distance dimensions between two elements: along the first axis of the work plane (kind 6),
// along its second axis (kind 7) and straight across the plane (kind 10). Each draws two
// extension lines to a dimension line placed by the label point, arrows inside the extension
// lines when the text fits between them and outside otherwise, and one text. A circle can be
// measured to its near or far edge: the dimension's d and e count half diameters of the first
// and the second reference along the measuring direction.
#include "DimDrawer.h"
#include "DimKinds.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace dimkinds {
namespace {

using namespace dimwords;

double sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Where and how the texts of a layout stand. The name, the value and the tolerance name share
// `vmode`; the tolerance value stands on the text point and the tolerance text hangs below it.
struct TextLayout {
    double x, y;
    QString hmode, vmode;
    bool blank;           // name, value and tolerance name end in a blank
    bool valueBlank;      // the tolerance value ends in a blank
};

void distanceTexts(DimDrawer& dr, const DimRow& r, const TextLayout& t)
{
    DimContext& c = dr.ctx();
    if (!r.exists)
        return;
    const bool axial = c.A == 6 || c.A == 7;
    const QString tail = t.blank ? QStringLiteral(" ") : QString();
    const QString F = dr.num(r.reading());
    const bool dv = c.call.DrawValue;
    if (!c.connectPoints) {
        if (dv)
            dr.text(t.x, t.y, (c.showPoints ? c.name : F) + tail, t.hmode, t.vmode);
        return;
    }
    // The verdict is taken on the reading as written.
    dr.judge(r.inTolerance());
    if (c.showPoints) {
        if (dv)
            dr.text(t.x, t.y, c.name + c.Marker + tail, t.hmode, t.vmode);
    } else {
        const bool write = dv && (!axial || r.shown());
        if (write)
            dr.text(t.x, t.y, F + c.Marker + (t.valueBlank ? QStringLiteral(" ") : QString()), t.hmode, up);
        dr.smallFont();
        if (write)
            dr.text(t.x, t.y, dr.tolerances(r, [&](double v) { return dr.num(v); }), t.hmode, down);
    }
    dr.labelFont();
    dr.blackPen();
}

void alongFirstAxis(DimDrawer& dr, const DimRow& r, bool fits)
{
    const DimContext& c = dr.ctx();
    const double h = dr.h(), px = c.px, py = c.py, qx = c.qx, qy = c.qy, ly = c.ly;
    dr.line(px, py, px, ly);
    dr.line(qx, qy, qx, ly);
    if (fits) {
        distanceTexts(dr, r, {(qx + px) / 2, ly, center, up, true, false});
        dr.arrow(px, ly, qx, ly, 2);
        return;
    }
    const double s = px > qx ? 1 : -1;
    dr.arrow(qx - s * h, ly, qx, ly, 1);
    dr.arrow(px + s * h, ly, px, ly, 1);
    distanceTexts(dr, r, {std::max(px, qx) + h, ly, left, center, true, false});
}

void alongSecondAxis(DimDrawer& dr, const DimRow& r, bool fits)
{
    const DimContext& c = dr.ctx();
    const double h = dr.h(), px = c.px, py = c.py, qx = c.qx, qy = c.qy, lx = c.lx;
    dr.line(px, py, lx, py);
    dr.line(qx, qy, lx, qy);
    if (fits) {
        const double mid = (qy + py) / 2;
        distanceTexts(dr, r, {lx, mid, center, center, true, false});
        // A gap of two label heights for the text.
        const double s = py > qy ? 1 : -1;
        dr.arrow(lx, mid + s * h, lx, py, 1);
        dr.arrow(lx, mid - s * h, lx, qy, 1);
        return;
    }
    const double s = py > qy ? 1 : -1;
    dr.arrow(lx, qy - s * h, lx, qy, 1);
    dr.arrow(lx, py + s * h, lx, py, 1);
    distanceTexts(dr, r, {lx, std::max(py, qy) + h, center, up, true, false});
}

// The dimension line parallel to the line between the references, moved through the label point.
void acrossPlane(DimDrawer& dr, const DimRow& r, bool fits)
{
    DimContext& c = dr.ctx();
    const double h = dr.h(), lx = c.lx, ly = c.ly;
    double px = c.px, py = c.py, qx = c.qx, qy = c.qy;
    const double t2 = geom::VectorAngleDeg(qx - px, qy - py);
    double a = geom::Hypot2(qx - px, qy - py), b = geom::Hypot2(lx - px, ly - py);
    const double cc = geom::Hypot2(qx - lx, qy - ly);
    if (a == 0)
        a = 0.0001;
    if (b == 0)
        b = 0.0001;
    double alpha = geom::AcosDeg((b * b + a * a - cc * cc) / (2 * b * a));
    const double off = geom::SinDeg(alpha) * b;
    if (alpha == 0)
        alpha = 0.00001;
    const double s = off / geom::TanDeg(alpha);
    const double fx = px + geom::CosDeg(t2) * s, fy = py + geom::SinDeg(t2) * s;
    const double beta = geom::VectorAngleDeg(lx - fx, ly - fy);
    const double p0x = px, p0y = py, q0x = qx, q0y = qy;
    px += off * geom::CosDeg(beta);
    py += off * geom::SinDeg(beta);
    qx += off * geom::CosDeg(beta);
    qy += off * geom::SinDeg(beta);
    dr.line(p0x, p0y, px, py);
    dr.line(q0x, q0y, qx, qy);

    const double mx = (px + qx) / 2, my = (py + qy) / 2, ux = geom::CosDeg(t2), uy = geom::SinDeg(t2);
    const double tx = mx - geom::SinDeg(t2) * h, ty = my + geom::CosDeg(t2) * h;
    const bool textLeft = tx > mx;
    const TextLayout beside{tx, ty, textLeft ? left : right, center, !textLeft, true};
    if (fits && std::abs(py - qy) > 3 * h) {
        dr.arrow(mx - 1.5 * h * ux, my - 1.5 * h * uy, px, py, 1);
        dr.arrow(mx + 1.5 * h * ux, my + 1.5 * h * uy, qx, qy, 1);
        distanceTexts(dr, r, {mx, my, center, center, false, true});
    } else if (fits) {
        dr.arrow(px, py, qx, qy, 2);
        distanceTexts(dr, r, beside);
        dr.line(mx, my, mx - geom::SinDeg(t2) * h * 0.5, my + geom::CosDeg(t2) * h * 0.5);
    } else {
        dr.arrow(px - 1.5 * h * ux, py - 1.5 * h * uy, px, py, 1);
        dr.arrow(qx + 1.5 * h * ux, qy + 1.5 * h * uy, qx, qy, 1);
        distanceTexts(dr, r, beside);
    }
}

} // namespace

void distance(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    const double theta = geom::VectorAngleDeg(c.qx - c.px, c.qy - c.py);
    double cx, cy;
    if (c.A == 10) {
        cx = geom::CosDeg(theta);
        cy = geom::SinDeg(theta);
    } else {
        const double axis = c.A == 6 ? 0 : 90;
        cx = geom::CosDeg(axis) * sgn(geom::CosDeg(theta));
        cy = geom::SinDeg(axis) * sgn(geom::SinDeg(theta));
    }
    // Positive factors move each point away from the other reference.
    c.qx += cx * c.rif1A * c.E * 0.5;
    c.qy += cy * c.rif1A * c.E * 0.5;
    c.px -= cx * c.rifA * c.D * 0.5;
    c.py -= cy * c.rifA * c.D * 0.5;
    const DimRow r = dr.row(1, c.value(1));
    const bool fits = c.A == 10 ? 6 * h < std::abs(2 * r.Actual) : 3 * h < std::abs(r.Actual);
    if (c.A == 6)
        alongFirstAxis(dr, r, fits);
    else if (c.A == 7)
        alongSecondAxis(dr, r, fits);
    else
        acrossPlane(dr, r, fits);
}

} // namespace dimkinds
} // namespace plotwerk
