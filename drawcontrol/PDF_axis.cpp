// Axes with arrow heads, named ends, labelled ticks and a dotted grid.
#include "PDF.h"

#include "ColorValue.h"
#include "DrawDevice.h"

#include "platform/numtext/NumText.h"

#include <cmath>

namespace plotwerk {
namespace {

// More ticks or grid lines than this on one axis would only blacken the drawing (and a tiny
// step would stall it), so that axis's ticks, or the grid, are left out.
constexpr double kMaxTicks = 10000;

QString labelPattern(double range)
{
    const double d = range / 10;
    if (d < 0.0001)
        return QStringLiteral("#0.00000");
    if (d < 0.001)
        return QStringLiteral("#0.0000");
    if (d < 0.01)
        return QStringLiteral("#0.000");
    if (d < 0.1)
        return QStringLiteral("#0.00");
    if (d < 1)
        return QStringLiteral("#0.0");
    if (d < 10)
        return QStringLiteral("#0");
    return QStringLiteral("###0");
}

QString label(double v, const QString& pattern) { return numtext::FileToUser(numtext::Format(v, pattern)); }

// Multiples k * step from k = first while below `end`; false when there would be too many.
bool countOk(qint32 first, double step, double end)
{
    const double n = (end - first * step) / step;
    return n <= kMaxTicks; // false for NaN as well
}

} // namespace

void PDF::DRAWAXIS(DrawDevice& d, double xOri, double yOri, double xStep, double yStep, double ArrowLen, bool Grid,
                   const QString& LabelXY, bool SuppresAxises)
{
    DrawProp(d, 0, 0, 2);
    QString xName, yName;
    if (LabelXY.size() == 2) {
        xName = LabelXY.left(1);
        yName = LabelXY.right(1);
    }
    applyFont(d);
    d.FontSize = 0.8 * FontSize;

    const double L = ArrowLen * d.ScaleWidth();
    widenEmptyWindow();
    const double H = d.ScaleHeight();
    const double mx = saf * 0.01 * xsize, my = saf * 0.01 * ysize;
    double sx = (xsize - 2 * mx) / (xmax - xmin), sy = (ysize - 2 * my) / (ymax - ymin);

    if (xOri > xmax)
        xOri = xmax;
    if (xOri < xmin)
        xOri = xmin;
    if (yOri > ymax)
        yOri = ymax;
    if (yOri < ymin)
        yOri = ymin;
    const double X0 = xoff + mx + (xOri - xmin) * sx;
    const double Y0 = H - yoff - my - (yOri - ymin) * sy;
    const double left = xoff + mx, right = xoff + xsize - mx;
    const double bottom = H - yoff - my, top = H - yoff - ysize + my;

    if (!SuppresAxises) {
        d.Line(X0, bottom, X0, top, d.ForeColor);
        if (!yName.isEmpty()) {
            d.CurrentX = X0 + d.TextWidth(yName) + L / 2;
            d.CurrentY = top;
            d.Print(yName);
        }
        d.Line(left, Y0, right, Y0, d.ForeColor);
        if (!xName.isEmpty()) {
            d.CurrentX = right - d.TextWidth(QLatin1Char(' ') + xName);
            d.CurrentY = Y0 - d.TextHeight(xName) - L / 2;
            d.Print(xName);
        }
    }

    if (L > 0 && !SuppresAxises) {
        // A frame without extent gets a tiny scale instead, for the heads and the ticks.
        if (sx == 0)
            sx = 0.000001;
        if (sy == 0)
            sy = 0.000001;
        const double c = L * std::cos(0.3926), s = L * std::sin(0.3926);
        if (xmin + L / sx < xOri) {
            d.Line(left, Y0, left + c, Y0 + s, d.ForeColor);
            d.Line(left, Y0, left + c, Y0 - s, d.ForeColor);
        }
        if (xmax - L / sx > xOri) {
            d.Line(right, Y0, right - c, Y0 + s, d.ForeColor);
            d.Line(right, Y0, right - c, Y0 - s, d.ForeColor);
        }
        if (ymin + L / sy < yOri) {
            d.Line(X0, bottom, X0 - s, bottom - c, d.ForeColor);
            d.Line(X0, bottom, X0 + s, bottom - c, d.ForeColor);
        }
        if (ymax - L / sy > yOri) {
            d.Line(X0, top, X0 - s, top + c, d.ForeColor);
            d.Line(X0, top, X0 + s, top + c, d.ForeColor);
        }
    }

    // Ticks at the multiples of the step; an x start that cannot be computed leaves out the
    // ticks of both axes.
    bool ticks = true;
    if (xStep > 0) {
        const qint32 k0 = SafeDiv(xmin, xStep);
        if (k0 == 999999) {
            ticks = false;
        } else {
            const double end = xmax - 3 * L / sx, low = xmin + 5 * L / sx;
            const QString pattern = labelPattern(xmax - xmin);
            if (countOk(k0, xStep, end)) {
                for (qint64 k = k0;; ++k) {
                    const double v = k * xStep;
                    if (!(v < end))
                        break;
                    if (v == xOri || v <= low)
                        continue;
                    const double Xv = xoff + mx + (v - xmin) * sx;
                    d.Line(Xv, Y0 + L / 2, Xv, Y0, d.ForeColor);
                    const QString text = label(v, pattern);
                    d.CurrentX = Xv - d.TextWidth(text) / 2;
                    d.CurrentY = Y0 - L / 2 - d.TextHeight(text);
                    d.Print(text);
                }
            }
        }
    }
    if (ticks && yStep > 0) {
        const qint32 j0 = SafeDiv(ymin, yStep);
        const double end = ymax - 3 * L / sy, low = ymin + 5 * L / sy;
        if (j0 != 999999 && countOk(j0, yStep, end)) {
            const QString pattern = labelPattern(ymax - ymin);
            for (qint64 j = j0;; ++j) {
                const double v = j * yStep;
                if (!(v < end))
                    break;
                if (v == yOri || v <= low)
                    continue;
                const double Yv = H - yoff - my - (v - ymin) * sy;
                d.Line(X0, Yv, X0 - L / 2, Yv, d.ForeColor);
                const QString text = label(v, pattern);
                d.CurrentX = X0 + L / 2;
                d.CurrentY = Yv - d.TextHeight(text) / 2;
                d.Print(text);
            }
        }
    }

    DrawProp(d, rgbValue(200, 200, 200), 2, 1);
    if (Grid && xStep > 0 && yStep > 0) {
        const double gx = xStep / 2, gy = yStep / 2;
        const qint32 c0 = SafeDiv(xmin, gx), r0 = SafeDiv(ymin, gy);
        if (c0 != 999999 && r0 != 999999 && countOk(c0, gx, xmax) && countOk(r0, gy, ymax)) {
            // Last column and row below the window's end; without a row or a column there is no grid.
            qint64 c1 = c0 - 1, r1 = r0 - 1;
            while ((c1 + 1) * gx < xmax)
                ++c1;
            while ((r1 + 1) * gy < ymax)
                ++r1;
            if (c1 >= c0 && r1 >= r0) {
                auto devX = [&](double v) { return xoff + mx + (v - xmin) * sx; };
                auto devY = [&](double v) { return H - yoff - my - (v - ymin) * sy; };
                const double yFirst = devY(r0 * gy), yLast = devY(r1 * gy);
                const double xFirst = devX(c0 * gx), xLast = devX(c1 * gx);
                for (qint64 k = c0; k <= c1; ++k)
                    d.Line(devX(k * gx), yFirst, devX(k * gx), yLast, d.ForeColor);
                for (qint64 j = r0; j <= r1; ++j)
                    d.Line(xFirst, devY(j * gy), xLast, devY(j * gy), d.ForeColor);
            }
        }
    }
    DrawProp(d, 0, 0, 1);
}

} // namespace plotwerk
