// Angle dimensions: the angle of a line against the axes of the work plane, stated one of four
// ways with a small angle symbol (kind 8), and the angle between two lines with arms from their
// intersection and an arc with arrow heads (kind 11).
#include "DimDrawer.h"
#include "DimKinds.h"
#include "Draw2D.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace dimkinds {
namespace {

using namespace dimwords;

// The first shown of rows 1..n into `r`, or n + 1 with the last row there is left in `r`.
int firstShown(DimDrawer& dr, int n, DimRow& r)
{
    for (int i = 1; i <= n; ++i) {
        const DimRow row = dr.control().ReadDimRow(i, false, 0);
        if (row.exists)
            r = row;
        if (row.shown())
            return i;
    }
    return n + 1;
}

void axisAngleTexts(DimDrawer& dr, const DimRow& r, double tx, const QString& hmode)
{
    DimContext& c = dr.ctx();
    if (!r.exists)
        return;
    const double ty = c.ly;
    const bool dv = c.call.DrawValue;
    if (!c.connectPoints) {
        if (!dv)
            return;
        if (c.showPoints)
            dr.text(tx, ty, QLatin1Char(' ') + c.name + QLatin1Char(' '), hmode, center);
        else
            dr.text(tx, ty,
                    (c.CurveFound ? QStringLiteral(" ") : QStringLiteral(" A ")) + dr.dms(r.reading(), true)
                        + QLatin1Char(' '),
                    hmode, center);
        return;
    }
    dr.judge(r.inTolerance());
    if (c.showPoints) {
        if (dv)
            dr.text(tx, ty, QLatin1Char(' ') + c.name + c.Marker + QLatin1Char(' '), hmode, center);
    } else {
        const bool write = dv && r.shown();
        if (write)
            dr.text(tx, ty, QStringLiteral(" A  ") + dr.dms(r.reading(), true) + c.Marker + QLatin1Char(' '), hmode, up);
        dr.smallFont();
        if (write)
            dr.text(tx, ty, dr.tolerances(r, [&](double v) { return dr.dms(v, true); }), hmode, down);
    }
    dr.labelFont();
    // The symbol's arms keep their own widths.
    dr.blackPen();
}

void twoLineTexts(DimDrawer& dr, const DimRow& r, double vx, double vy)
{
    DimContext& c = dr.ctx();
    if (!r.exists || !c.call.DrawValue)
        return;
    const double lx = c.lx, ly = c.ly;
    QString hmode = lx > vx ? left : right;
    if (std::abs(lx - vx) < std::abs((ly - vy) / 5))
        hmode = center;
    QString vmode = ly > vy ? up : down;
    if (std::abs(ly - vy) < std::abs((lx - vx) / 5))
        vmode = center;
    if (!c.connectPoints) {
        if (c.showPoints)
            dr.text(lx, ly, QLatin1Char(' ') + c.name + QLatin1Char(' '), hmode, vmode);
        else
            dr.text(lx, ly, QStringLiteral(" A ") + dr.dms(r.reading(), false) + QLatin1Char(' '), hmode, vmode);
        return;
    }
    dr.judge(r.inTolerance());
    if (c.showPoints) {
        dr.text(lx, ly, QLatin1Char(' ') + c.name + c.Marker + QLatin1Char(' '), hmode, vmode);
    } else {
        if (r.shown())
            dr.text(lx, ly, QStringLiteral(" A ") + dr.dms(r.reading(), false) + QLatin1Char(' ') + c.Marker, hmode, up);
        dr.smallFont();
        if (r.shown())
            dr.text(lx, ly, dr.tolerances(r, [&](double v) { return dr.num(v); }), hmode, down);
    }
    dr.labelFont();
    dr.blackPen();
}

} // namespace

void axisAngle(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    const double h = dr.h();
    DimRow r;
    const int i = firstShown(dr, 4, r);
    if (i <= 4 && c.call.AutoAdj)
        r = dr.row(i, c.ElementAngles[i]);
    if (c.CurveFound)
        axisAngleTexts(dr, r, c.lx + c.LabelSide * h, c.LabelAlign);
    else
        axisAngleTexts(dr, r, c.lx + h, left);

    double lx = c.lx;
    const double ly = c.ly;
    if (c.CurveFound) {
        dr.line(c.px, c.py, lx, ly);
        dr.line(lx, ly, lx + c.LabelSide * h * 0.2, ly);
        lx += c.LabelSide * h * 0.6;
    }
    // The symbol: an axis arm, the line's arm in red, and the arc between them.
    const double s = 0.6 * h, ea1 = c.ElementAngles[1], ea2 = c.ElementAngles[2];
    auto lineArm = [&](double ax, double ay, double turn) {
        double x2, y2, u2, v2;
        ElementStore::Rot2D(ax, ay, 0, 1, x2, y2, u2, v2, 0, 0, turn);
        dr.line(lx, ly, lx + x2, ly + y2, 255);
    };
    auto arc = [&](double a, double b) { dr.arc(1.8 * s, lx, ly, a, b, false, false, 0.05); };
    if (i == 1) {
        const double turn = r.Actual > 90 && ea2 > 90 ? -r.Actual : r.Actual;
        dr.line(lx, ly, lx + s, ly);
        lineArm(s, 0, turn);
        arc(0, turn);
    } else if (i == 2) {
        const double turn = -r.Actual;
        dr.line(lx, ly, lx, ly + s);
        lineArm(0, s, turn);
        arc(90, turn + 90);
    } else if (i == 3) {
        const double turn = ea1 > 90 && ea2 > 90 ? -ea1 : ea1;
        dr.line(lx, ly, lx - s, ly);
        lineArm(s, 0, turn);
        if (ea1 > 0)
            arc(180, ea1);
        else
            arc(180, ea1 + 360);
    } else if (i == 4) {
        dr.line(lx, ly, lx, ly - s);
        lineArm(0, s, -ea2);
    }
}

void twoLineAngle(DimDrawer& dr)
{
    DimContext& c = dr.ctx();
    DimRow r;
    const int i = firstShown(dr, 2, r);
    // The vertex where the lines meet; the first line's position when they are parallel.
    double vx = c.px, vy = c.py;
    ElementStore::intlinlin1(c.call.wplane, c.rif.x, c.rif.y, c.rif.z, c.rif.U, c.rif.V, c.rif.w, c.rif1.x,
                             c.rif1.y, c.rif1.z, c.rif1.U, c.rif1.V, c.rif1.w, vx, vy);
    const double R = geom::Hypot2(c.lx - vx, c.ly - vy);
    auto arm = [&](double g) { dr.line(vx, vy, vx + R * geom::CosDeg(g), vy + R * geom::SinDeg(g)); };
    auto arc = [&](double a, double b, bool head1, bool head2) { dr.arc(2 * R, vx, vy, a, b, head1, head2, 0.01); };
    const double a0 = c.RifDirAngle360, a1 = c.Rif1DirAngle;
    if (i <= 2) {
        double first = a0, second = a1;
        if (i == 1) {
            arm(a0);
            arm(a1);
        } else {
            arm(a0 + 180);
            arm(a1);
            double b0 = a0 + 180;
            if (b0 > 360)
                b0 -= 360;
            first = a1;
            second = b0;
        }
        // The arc spans the angle of at most 180 degrees, across 0 when it must.
        const double lo = std::min(first, second), hi = std::max(first, second);
        if (hi - lo <= 180) {
            arc(lo, hi, true, true);
        } else {
            arc(hi, 360, true, false);
            arc(0, lo, false, true);
        }
    }
    twoLineTexts(dr, r, vx, vy);
}

} // namespace dimkinds
} // namespace plotwerk
