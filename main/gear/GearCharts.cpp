#include "gear/GearCharts.h"

#include "core/modOthers_text.h"
#include "drawcontrol/ColorValue.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawDevice.h"
#include "gear/GearTraceFit.h"
#include "reports/PrintedText.h"

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace gear {
namespace {

const QString kGearChartDummy = QStringLiteral("Dummy");
const QString kGearChartLeft = QStringLiteral("left");
const QString kGearChartRight = QStringLiteral("right");
const QString kGearChartCenter = QStringLiteral("center");
const QString kGearChartUp = QStringLiteral("up");
const QString kGearChartDown = QStringLiteral("down");

QString gearChartNumber(double v) { return modOthers::ShownNumber(v); }

// The range drawn: the slope limits and the window's bottom and top values.
struct GearChartRange {
    double bottom, top;     // where the window starts and ends (before the 0.1 margins)
    double lower, upper;    // the marked limits (Ls, Le or Z1, Z2)
};

GearChartRange gearProfileRange(const GearChartSetup& s)
{
    const double start = s.external ? s.sap : s.eap;
    const double end = s.external ? s.eap : s.sap;
    return {RollLengthOfDiameter(start, s.db), RollLengthOfDiameter(end, s.db), RollLengthOfDiameter(s.sap, s.db),
            RollLengthOfDiameter(s.eap, s.db)};
}

GearChartRange gearHelixRange(const GearChartSetup& s) { return {s.z1, s.z2, s.z1, s.z2}; }

// The grid of a chart: light dotted lines at a tenth of the width and a twentieth of the
// height, on multiples of those steps (the column width is the scale the chart writes).
void gearDrawGrid(plotwerk::Draw2D& d, const GearChartWindow& w)
{
    const double x0 = std::min(w.xmin, w.xmax), x1 = std::max(w.xmin, w.xmax);
    const double y0 = std::min(w.ymin, w.ymax), y1 = std::max(w.ymin, w.ymax);
    const double gx = (x1 - x0) / 10, gy = (y1 - y0) / 20;
    if (!(gx > 0) || !(gy > 0))
        return;
    const qint32 grey = plotwerk::rgbValue(200, 200, 200);
    d.DrawProp(grey, 2, 1);
    for (long long k = std::llround(std::ceil(x0 / gx - 1e-9)); k * gx <= x1 + 1e-9 * gx; ++k)
        d.DRAWLINE(k * gx, y0, k * gx, y1, grey);
    for (long long k = std::llround(std::ceil(y0 / gy - 1e-9)); k * gy <= y1 + 1e-9 * gy; ++k)
        d.DRAWLINE(x0, k * gy, x1, k * gy, grey);
    d.DrawProp();
}

// The texts of one chart, kept apart: a text whose box would cover one written before, or
// reach out of the chart's frame, moves by its own height (up or down as asked) until it is
// free; after a few tries it is written where it fits least badly.
class GearChartTexts {
public:
    explicit GearChartTexts(plotwerk::Draw2D& d) : d_(d)
    {
        const plotwerk::PDF& f = d.frame();
        double xoff = 0, yoff = 0, xsize = 0, ysize = 0;
        d.GETPDFPos(xoff, yoff, xsize, ysize);
        const double H = d.currentDevice().ScaleHeight();
        area_ = QRectF(xoff, H - yoff - ysize, xsize, ysize);
        unitsPerDevice_ = ysize > 0 ? (f.ymax - f.ymin) / ysize : 0;
    }

    // `away` +1 moves the text up on a clash, -1 down.
    void write(double x, double y, const QString& text, const QString& h, const QString& v, int away)
    {
        plotwerk::PDF& f = d_.frame();
        plotwerk::DrawDevice& dev = d_.currentDevice();
        const double height = f.GetStringSize(dev, text, true), width = f.GetStringSize(dev, text, false);
        double at = y;
        for (int tries = 0; tries < 12; ++tries) {
            const QPointF c = f.textCorner(dev, x, at, text, h, v);
            const QRectF box(c.x(), c.y(), width, height);
            if (isFree(box) || tries == 11) {
                taken_.push_back(box);
                d_.DRAWSTR(x, at, text, h, v, false);
                return;
            }
            // A twip more than the text's height: moved by the height alone it could land a
            // rounding inside the box it left and take one line more.
            at += away * (height + 1) * unitsPerDevice_;
        }
    }

private:
    bool isFree(const QRectF& box) const
    {
        if (!area_.isEmpty() && !area_.adjusted(-1, -1, 1, 1).contains(box))
            return false;
        for (const QRectF& t : taken_)
            if (t.intersects(box))
                return false;
        return true;
    }

    plotwerk::Draw2D& d_;
    QRectF area_;
    double unitsPerDevice_ = 0;
    std::vector<QRectF> taken_;
};

// The chart of both kinds; `profile` switches the differences of the helix chart.
void gearDrawChart(plotwerk::Draw2D& d, const GearChartSetup& s, bool grid, bool texts, double width, double height,
                   bool profile)
{
    bool left = false;
    if (profile) {
        left = d.LoadPseqName(kGearChartDummy) && d.GetStringProp(QStringLiteral("Rif1")) == QLatin1String("Left");
    } else if (!d.LoadPseqName(kGearChartDummy)) {
        return; // the helix chart leaves the old picture
    }
    d.CLSDRAW();
    if (!d.LoadPseqName(kGearChartDummy) || d.CountLines() < 1)
        return;
    d.SetBoolProp(QStringLiteral("ShowDev"), false);
    d.SetBoolProp(QStringLiteral("ConnectDev"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetLongProp(QStringLiteral("Color"), 255);
    double x0min, y0min, z0min, x0max, y0max, z0max;
    d.FindExt(x0min, y0min, z0min, x0max, y0max, z0max);

    const GearChartRange r = profile ? gearProfileRange(s) : gearHelixRange(s);
    const GearChartWindow w =
        GearChartWindowFor(r.bottom, r.top, y0max, s.amp, (width != 0 || height != 0) ? width : 0);
    d.SETPSC(w.xmin, w.xmax, w.ymin, w.ymax);
    d.CharProp();
    if (grid)
        gearDrawGrid(d, w);
    d.LoadPseqName(kGearChartDummy);
    d.DrawPSEQ(QStringLiteral("XY"), false);

    // The limits: a short line across the chart's middle at each, and the line between them.
    // Their texts stand beside the lines; the values stack from the top left corner down and
    // the scale sits in the bottom left corner, none over another.
    GearChartTexts placed(d);
    const double ytop = std::max(w.ymin, w.ymax), ybottom = std::min(w.ymin, w.ymax);
    const double xleft = std::min(w.xmin, w.xmax);
    const auto marker = [&](double at, double diameter, const QString& what, int away) {
        d.DRAWLINE(0.15 * w.xmin, at, 0.15 * w.xmax, at, 0);
        if (!texts)
            return;
        if (profile) {
            placed.write(0.15 * w.xmax, at, QStringLiteral(" D:") + gearChartNumber(diameter), kGearChartLeft,
                         kGearChartCenter, away);
            placed.write(0.15 * w.xmin, at, QStringLiteral(" L:") + gearChartNumber(at), kGearChartRight,
                         kGearChartCenter, away);
        } else {
            placed.write(0.15 * w.xmax, at, what + gearChartNumber(at), kGearChartLeft, kGearChartCenter, away);
        }
    };
    d.DRAWLINE(0, r.lower, 0, r.upper, 0);
    if (!texts) {
        marker(r.lower, s.sap, QString(), 0);
        marker(r.upper, s.eap, QString(), 0);
        return;
    }
    d.LoadPseqName(kGearChartDummy);
    const double e = d.GetDoubleProp(QStringLiteral("E"));
    const double slope = profile ? GearProfileSlope(e, left, r.lower, r.upper) : e * (r.upper - r.lower);
    const QString kind = profile ? QStringLiteral("Alpha=") : QStringLiteral("Beta=");
    double x1min, y1min, z1min, x1max, y1max, z1max;
    d.FindExt(x1min, y1min, z1min, x1max, y1max, z1max);
    const double form = d.GetDoubleProp(QStringLiteral("F"));
    placed.write(xleft, ytop, QStringLiteral("fh ") + kind + gearChartNumber(slope), kGearChartLeft, kGearChartDown, -1);
    placed.write(xleft, ytop, QStringLiteral("F ") + kind + gearChartNumber(x1max - x1min), kGearChartLeft,
                 kGearChartDown, -1);
    placed.write(xleft, ytop, QStringLiteral("ff ") + kind + gearChartNumber(form), kGearChartLeft, kGearChartDown, -1);
    placed.write(xleft, ybottom, gearChartNumber(0.1 * (w.xmax - w.xmin)), kGearChartLeft, kGearChartUp, 1);
    const bool upward = r.upper >= r.lower;
    marker(r.upper, s.eap, QStringLiteral(" Z:"), upward ? -1 : 1);
    marker(r.lower, s.sap, QStringLiteral(" Z:"), upward ? 1 : -1);
}

// The values column's texts, each in its own box of the frame's window 0..10 (the row of a
// value 2.6 high above its baseline): shrunk to the readable floor, then cut with a mark, in
// the column's own font whatever an earlier text left set.
void gearDrawValues(plotwerk::Draw2D& d, const GearChartSetup& s, int mode, bool profile)
{
    d.SETPSC(0, 10, 0, 10);
    const bool left = d.GetStringProp(QStringLiteral("Rif1")) == QLatin1String("Left");
    const GearChartRange r = profile ? gearProfileRange(s) : gearHelixRange(s);
    const QString kind = profile ? QStringLiteral("alpha") : QStringLiteral("beta");
    reports::PrintedFont font{QStringLiteral("Arial"), 10};
    // `v` "up" stands the text on y, "down" hangs it from y, "center" centres it on y.
    const auto text = [&](double y, const QString& t, const QString& v = kGearChartUp, double high = 2.6) {
        const double bottom = v == kGearChartUp ? y : v == kGearChartDown ? y - high : y - high / 2;
        reports::DrawTextInBox(d, t, {0.2, bottom, 9.8, bottom + high}, font, kGearChartCenter, v,
                               reports::TextFit::OneLine);
    };
    // The three rows of a column in one size: the largest at which each of them fits.
    const auto rows = [&](const QString& fh, const QString& F, const QString& ff) {
        const reports::PrintedFont start = font;
        for (const QString& t : {fh, F, ff})
            font.size = std::min(font.size, reports::SizeFittingWidth(d, t, 9.6, start));
        text(6, fh);
        text(3, F);
        text(0, ff);
        font = start;
    };
    if (mode == 0) {
        if (!d.LoadPseqName(kGearChartDummy) || d.CountLines() < 1)
            return;
        const double e = d.GetDoubleProp(QStringLiteral("E"));
        double xmin, ymin, zmin, xmax, ymax, zmax;
        d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
        rows(gearChartNumber(profile ? GearProfileSlope(e, left, r.lower, r.upper) : e * (r.upper - r.lower)),
             gearChartNumber(xmax - xmin), gearChartNumber(d.GetDoubleProp(QStringLiteral("F"))));
        // The name over the values, wrapped in its column.
        reports::DrawTextInBox(d, d.GetStringProp(QStringLiteral("Rif")), {0.2, 8.65, 9.8, 10.3},
                               {QStringLiteral("Arial"), 8, true, true}, kGearChartCenter, kGearChartUp);
    } else if (mode == 1) {
        rows(QStringLiteral("fh ") + kind, QStringLiteral("F ") + kind, QStringLiteral("ff ") + kind);
    } else if (mode == 2) {
        // The legend column is 95 mm high: half a unit is a row.
        if (profile) {
            text(10, QStringLiteral("D=") + gearChartNumber(s.eap), kGearChartCenter, 0.5);
            text(9.5, QStringLiteral("L=") + gearChartNumber(r.upper), kGearChartCenter, 0.5);
            text(0.5, QStringLiteral("D=") + gearChartNumber(s.sap), kGearChartCenter, 0.5);
            text(0, QStringLiteral("L=") + gearChartNumber(r.lower), kGearChartCenter, 0.5);
        } else {
            text(10, QStringLiteral("Z1=") + gearChartNumber(s.z2), kGearChartCenter, 0.5);
            text(0.5, QStringLiteral("Z2=") + gearChartNumber(s.z1), kGearChartCenter, 0.5);
        }
        text(5.1, QStringLiteral("x") + QString::number(std::llround(s.amp)), kGearChartUp, 0.5);
        text(4.9, gearChartNumber(10 / s.amp), kGearChartDown, 0.5);
        d.DRAWARROW(3.3333, 5, 6.666, 5, 2, 0, 0.05, 20);
        // The flanks' heads over the charts, from the main frame's left edge to 15 mm short of
        // the legend and from 15 mm past it to the main frame's right edge.
        const reports::PrintedFont head{QStringLiteral("Arial"), 10};
        reports::DrawTextInBox(d, QStringLiteral("Fianco sinistro"), {-38, 10.5, -15, 11}, head, kGearChartRight,
                               kGearChartUp, reports::TextFit::OneLine);
        reports::DrawTextInBox(d, QStringLiteral("Fianco destro"), {25, 10.5, 48, 11}, head, kGearChartLeft,
                               kGearChartUp, reports::TextFit::OneLine);
    }
}

} // namespace

GearChartWindow GearChartWindowFor(double bottom, double top, double y0max, double amp, double widthOverride)
{
    GearChartWindow w;
    // A curve that ends on the top limit (a helix trace cut at Z2) still leaves the margin, so
    // the limit's marker stands inside the chart rather than on its edge.
    w.ymin = bottom - 0.1;
    w.ymax = y0max < top + 0.1 ? top + 0.1 : y0max;
    const double h = w.ymax - w.ymin;
    w.xmin = -h * 0.5 / amp;
    w.xmax = h * 0.5 / amp;
    if (w.ymin > w.ymax)
        std::swap(w.ymin, w.ymax);
    if (widthOverride != 0) {
        w.xmin = -widthOverride / amp / 2;
        w.xmax = widthOverride / amp / 2;
    }
    return w;
}

double GearClampedDiameter(double d, double db) { return d < db ? db * 1.00001 : d; }

double GearProfileSlope(double e, bool leftFlank, double ls, double le)
{
    const double v = e * (le - ls);
    return leftFlank ? -v : v;
}

void DrawProfileChart(plotwerk::Draw2D& d, const GearChartSetup& s, bool grid, bool texts, double width,
                      double height)
{
    gearDrawChart(d, s, grid, texts, width, height, true);
}

void DrawHelixChart(plotwerk::Draw2D& d, const GearChartSetup& s, bool grid, bool texts, double width, double height)
{
    gearDrawChart(d, s, grid, texts, width, height, false);
}

void DrawProfileValues(plotwerk::Draw2D& d, const GearChartSetup& s, int mode) { gearDrawValues(d, s, mode, true); }

void DrawHelixValues(plotwerk::Draw2D& d, const GearChartSetup& s, int mode) { gearDrawValues(d, s, mode, false); }

} // namespace gear
