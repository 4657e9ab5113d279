#include "reports/GraphicField.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "platform/numtext/NumText.h"
#include "reports/PrintedText.h"

#include <QRectF>

#include <algorithm>
#include <limits>

namespace reports {

namespace {

const QString kGraphicFrame = QStringLiteral("DrawPDF");

QString graphicScaleText(double v) { return numtext::FileToUser(numtext::Format(v, u"###0.0##")); }

// The window the screen showed for a recalled view, in the plane's coordinates: the base window
// (-50..50 widened to the screen's shape) times 1.1 x ScaleFac, centred on the pan.
QRectF graphicScreenWindow(const GraphicFieldView& v)
{
    double w = 100, h = 100;
    const double k = v.screenFactor * v.yAmp;
    if (k >= 1)
        w = 100 * k;
    else if (k > 0)
        h = 100 / k;
    w *= v.scaleFac * 1.1;
    h *= v.scaleFac * 1.1;
    return QRectF(v.dMovX - w / 2, v.dMovY - h / 2, w, h);
}

// Width over height of what the visible curves show inside `window` (the origin counted when
// inside); `cut` tells whether a curve reaches out of it. 0 when no point is inside.
double graphicShownFactor(plotwerk::Draw2D& d, const QString& plane, const QRectF& window, bool& cut)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    cut = false;
    if (!ax || !window.isValid())
        return 0;
    double h0 = 0, h1 = 0, v0 = 0, v1 = 0;
    bool any = false;
    const auto take = [&](double h, double v) {
        h0 = any ? std::min(h0, h) : h;
        h1 = any ? std::max(h1, h) : h;
        v0 = any ? std::min(v0, v) : v;
        v1 = any ? std::max(v1, v) : v;
        any = true;
    };
    if (window.contains(0, 0))
        take(0, 0);
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e->Visible || e->EleType != QLatin1String("CRV"))
            continue;
        for (const plotwerk::Point& pt : e->points()) {
            const double h = pt.*(ax->p), v = pt.*(ax->q);
            if (window.contains(h, v))
                take(h, v);
            else
                cut = true;
        }
    }
    if (!any || !(h1 > h0) || !(v1 > v0))
        return 0;
    return (h1 - h0) / (v1 - v0);
}

} // namespace

double StandardScaleBase(double m)
{
    static const double bases[] = {1000, 750, 500, 250, 200, 150, 100, 75, 50, 30, 20,
                                   15,   10,  5,   4,   3,   2,   1,   0.5, 0.25, 0.1, 0.075};
    if (m >= 1250)
        return 0;
    for (double base : bases)
        if (m >= base)
            return base;
    return 0;
}

double AxisTickStep(double s)
{
    static const std::pair<double, double> steps[] = {
        {0.0002, 0.0001}, {0.0004, 0.0005}, {0.002, 0.001}, {0.004, 0.005}, {0.02, 0.01}, {0.04, 0.05},
        {0.2, 0.1},       {0.4, 0.5},       {2, 1},         {4, 5},         {20, 10},     {40, 50},
        {200, 100},       {400, 500},       {2000, 1000},   {4000, 5000}};
    for (const auto& [limit, step] : steps)
        if (s < limit)
            return step;
    return s;
}

double GetPointsFactor(plotwerk::Draw2D& d, const QString& plane)
{
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    // Indices of the plane's horizontal and vertical coordinates.
    const int h = plane == QLatin1String("YZ") ? 1 : plane == QLatin1String("ZX") ? 2 : 0;
    const int v = plane == QLatin1String("YZ") ? 2 : plane == QLatin1String("ZX") ? 0 : 1;
    const double xmin = d.GetXmin().toDouble(), xmax = d.GetXmax().toDouble();
    const double ymin = d.GetYmin().toDouble(), ymax = d.GetYmax().toDouble();
    const auto widen = [&](int axis, double value) {
        lo[axis] = std::min(lo[axis], value);
        hi[axis] = std::max(hi[axis], value);
    };
    const int count = d.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        if (!d.GetBoolProp(QStringLiteral("Visible")))
            continue;
        const QString type = d.GetStringProp(QStringLiteral("EleType"));
        if (type == QLatin1String("CRV")) {
            if (d.CountLines() == 0)
                continue;
            double a[3], b[3];
            d.FindExt1(a[0], a[1], a[2], b[0], b[1], b[2], plane);
            for (int k = 0; k < 3; ++k) {
                widen(k, a[k]);
                widen(k, b[k]);
            }
        } else if (type == QLatin1String("PNT") || type == QLatin1String("CIR") || type == QLatin1String("TXT")
                   || type == QLatin1String("DIM")) {
            const double p[3] = {d.GetDoubleProp(QStringLiteral("X")), d.GetDoubleProp(QStringLiteral("Y")),
                                 d.GetDoubleProp(QStringLiteral("Z"))};
            if (p[h] > xmin && p[h] < xmax)
                widen(h, p[h]);
            if (p[v] > ymin && p[v] < ymax)
                widen(v, p[v]);
        }
    }
    for (int k = 0; k < 3; ++k)
        if (hi[k] - lo[k] == 0)
            lo[k] = hi[k] - 0.00001;
    return (hi[h] - lo[h]) / (hi[v] - lo[v]);
}

ElementPassSettings ElementPassSettingsFromProgram()
{
    const core::AppSettingsRecord& a = core::AppSettings;
    ElementPassSettings s;
    s.showMinMaxDev = a.ShowMinMaxDev;
    s.autoAdjDim = a.AutoAdjDim;
    s.dimFontName = a.DIMFontName;
    s.dimFontSize = a.DIMFontSize;
    s.dimFontBold = a.DIMFontBold;
    s.dimFontItalic = a.DIMFontItalic;
    return s;
}

void DrawElementPass(plotwerk::Draw2D& d, const std::function<bool(const QString&)>& checkSel,
                     const QString& plane, const ElementPassSettings& s, bool resetPenPerElement, int widthFactor)
{
    const int count = d.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        const QString name = d.GetPSeqName();
        if (!checkSel(name))
            continue;
        if (resetPenPerElement)
            d.DrawProp();
        qint32 width = 0;
        if (!numtext::RoundToInt32(d.GetDoubleProp(QStringLiteral("D")), &width))
            width = 0;
        const QString type = d.GetStringProp(QStringLiteral("EleType"));
        if (type == QLatin1String("CRV")) {
            if (width > 0)
                d.DrawProp(0, 0, static_cast<int>(std::min<qint64>(qint64(width) * widthFactor, std::numeric_limits<qint32>::max())));
            d.DrawPSEQ(plane, s.showMinMaxDev != 0, false, s.dimFontSize);
            d.DrawProp();
        } else if (type == QLatin1String("PNT")) {
            d.DrawPSEQ_PNT(plane);
        } else if (type == QLatin1String("CIR")) {
            d.DrawPSEQ_CIR(plane);
        } else if (type == QLatin1String("LIN")) {
            d.DrawPSEQ_LIN(plane);
        } else if (type == QLatin1String("DIM")) {
            d.DrawPSEQ_DIM(plane, s.autoAdjDim != 0, s.dimFontName, s.dimFontSize, s.dimFontBold != 0,
                           s.dimFontItalic != 0);
        } else if (type == QLatin1String("TXT")) {
            const double a = d.GetDoubleProp(QStringLiteral("A"));
            d.DrawPSEQ_TXT(plane, s.dimFontName, a > 0 ? a : s.dimFontSize, s.dimFontBold != 0, s.dimFontItalic != 0);
        }
    }
    d.DrawProp();
}

QString ScaleCaption(const QString& f, const QString& g, const QString& plane, double yAmp, double fx, double fy)
{
    QString caption = f + QLatin1Char(' ') + plane + QStringLiteral(" (") + g + QLatin1Char(' ');
    if (yAmp != 1.0)
        caption += plane.left(1) + QLatin1Char(':') + graphicScaleText(fx) + QStringLiteral("x ") + plane.mid(1, 1)
                   + QLatin1Char(':') + graphicScaleText(fy);
    else
        caption += graphicScaleText(fx);
    return caption + QStringLiteral(" x) ");
}

GraphicFieldHost GraphicFieldHostFromProgram(core::MainWindowLink& link)
{
    GraphicFieldHost host;
    host.recallView = [&link](const QString& name) { link.RecallView(name, true); };
    host.view = [&link]() {
        GraphicFieldView v;
        v.plane = core::CurrentWorkPlane;
        v.yAmp = core::YAmp;
        v.showAxis = core::ShowAxis;
        v.autoAxis = core::AutoAxis;
        v.showGrid = core::ShowGrid;
        v.axisXOri = core::AxisXOri;
        v.axisYOri = core::AxisYOri;
        v.axisXDiv = core::AxisXDiv;
        v.axisYDiv = core::AxisYDiv;
        v.scaleFac = link.ScaleFac();
        v.dMovX = link.DMovX();
        v.dMovY = link.DMovY();
        v.screenFactor = link.ScreenFactor();
        v.scaleFree = core::AppSettings.ScaleFree;
        return v;
    };
    host.checkSel = [&link](const QString& name) { return link.CheckSel(name); };
    host.text = [&link](const QString& key) { return link.GetText(key); };
    host.pass = ElementPassSettingsFromProgram();
    return host;
}

GraphicFieldResult DrawGraphicField(plotwerk::Draw2D& d, const GraphicFieldHost& host, const QString& ViewName,
                                    double Xoff, double Yoff, double xsize, double ysize, int LabelStyle,
                                    bool AutoSize, const CaptionRoom& room)
{
    GraphicFieldResult out;
    d.DELPDF(kGraphicFrame);
    d.DFNPDF(kGraphicFrame, Xoff, Yoff, xsize, ysize, 0);
    d.USEPDF(kGraphicFrame);
    d.SETPSC1(-50.0, 50.0, -50.0, 50.0, host.view ? host.view().yAmp : 1.0);
    if (host.recallView)
        host.recallView(ViewName);
    const GraphicFieldView v = host.view ? host.view() : GraphicFieldView{};
    d.SETPSC1(-50.0, 50.0, -50.0, 50.0, v.yAmp);

    out.pointsFactor = GetPointsFactor(d, v.plane);
    out.drawFactor = d.GetXScale() / (d.GetYScale() * v.yAmp);

    // S1: the screen's zoom, corrected for the aspects of paper and screen.
    if (out.drawFactor >= v.screenFactor)
        d.SCALEPSC(v.scaleFac, v.scaleFac);
    else if (out.drawFactor >= 1)
        d.SCALEPSC(v.screenFactor / out.drawFactor * v.scaleFac, v.screenFactor / out.drawFactor * v.scaleFac);
    else
        d.SCALEPSC(v.screenFactor * v.scaleFac, v.screenFactor * v.scaleFac);
    // S2: enlarge when paper and elements are both wider than the screen.
    if (AutoSize) {
        // A view zoomed on a part of its curves (the edge of a section) counts the part the
        // screen showed: the whole curves' shape made the field zoom in past the view and cut
        // the edge off.
        double elements = out.pointsFactor;
        bool cut = false;
        const double shown = graphicShownFactor(d, v.plane, graphicScreenWindow(v), cut);
        if (cut && shown > 0)
            elements = shown;
        const double q = std::max(v.screenFactor / out.drawFactor, v.screenFactor / elements);
        if (q < 1)
            d.SCALEPSC(q, q);
    }
    d.SCALEPSC(1.1, 1.1);
    if (v.scaleFree == 0) {
        const double m = xsize / d.GetXScale();
        if (const double base = StandardScaleBase(m))
            d.SCALEPSC(m / base, m / base);
    }
    d.MOVPSC1(v.dMovX, v.dMovY);
    const double W = d.GetXScale(), H = d.GetYScale();

    if (host.checkSel)
        DrawElementPass(d, host.checkSel, v.plane, host.pass);

    if (!v.showAxis) {
        d.USEPDF(kGraphicFrame);
        d.DRAWBORDER(0);
    } else {
        const double step = AxisTickStep(std::max(d.GetXScale() / 10, d.GetYScale() / 10 * v.yAmp));
        if (v.autoAxis)
            d.DRAWAXIS(-10000, -10000, step, step / v.yAmp, 0.003, v.showGrid, v.plane);
        else
            d.DRAWAXIS(v.axisXOri, v.axisYOri, v.axisXDiv, v.axisYDiv, 0.003, v.showGrid, v.plane);
    }

    const QString view = ViewName == QLatin1String("Error") ? QString() : ViewName;
    const bool amplified = v.yAmp != 1.0;
    const QString L = v.plane.left(1), R = v.plane.mid(1, 1);
    const double mx = xsize / W, my = ysize / H;
    const auto text = [&](const char* key) { return host.text ? host.text(QLatin1String(key)) : QString(); };
    const QString right = QStringLiteral("right");
    // Captions keep to their share of the field's width: shrunk to the readable floor, then cut
    // with a mark.
    const double xmin = d.GetXmin().toDouble(), xmax = d.GetXmax().toDouble(), ymin = d.GetYmin().toDouble(),
                 ymax = d.GetYmax().toDouble();
    const double mm = (ymax - ymin) / ysize; // a millimetre in the window's units
    const double line = 5 * mm;
    // The captions stand outside the field, each inside the room the page leaves it there.
    const double above = std::clamp(room.above, 0.0, 10.0) * mm, below = std::clamp(room.below, 0.0, 10.0) * mm;
    const auto said = [&](const FittedText& t, const QString& caption) {
        if (!t.placed)
            out.captionsNotPrinted << caption.trimmed();
    };
    if (LabelStyle == 0) {
        const QString caption = ScaleCaption(text("DRLAB10"), text("DRLAB09"), v.plane, v.yAmp, mx, my) + view;
        const double half = 0.45 * (xmax - xmin);
        said(DrawTextInBox(d, caption,
                           {(xmin + xmax) / 2 - half, ymax, (xmin + xmax) / 2 + half, ymax + std::min(line, above)},
                           {QStringLiteral("Arial"), 8, false, true}, QStringLiteral("center"), QStringLiteral("up"),
                           TextFit::OneLine),
             caption);
    } else if (LabelStyle == 1 || LabelStyle == 2) {
        const QString caption = amplified ? L + QStringLiteral(": ") + graphicScaleText(mx) + QStringLiteral("x ") + R
                                                + QStringLiteral(": ") + graphicScaleText(my) + QLatin1Char('x')
                                          : v.plane + QStringLiteral(" (") + graphicScaleText(mx) + QStringLiteral(" x) ");
        const PrintedFont font{QStringLiteral("Arial"), 10, false, true};
        const TextBox compact{xmax - 0.5 * (xmax - xmin), ymax, xmax, ymax + std::min(2 * line, above)};
        const FittedText fitted = FitTextInBox(d, caption, compact, font, TextFit::OneLine);
        if (LabelStyle == 1 && !v.showAxis)
            said(DrawTextInBox(d, caption, compact, font, right, QStringLiteral("up"), TextFit::OneLine), caption);
        // The view's name below the field, in the caption's size.
        said(DrawTextInBox(d, view + QLatin1Char(' '), {xmin, ymin - std::min(2 * line, below), xmax, ymin},
                           {QStringLiteral("Arial"), fitted.size, false, true}, right, QStringLiteral("down"),
                           TextFit::OneLine),
             view);
    }
    d.CharProp();
    return out;
}

GraphicFieldResult DrawGraphicFieldOfProgram(core::MainWindowLink& link, const QString& ViewName, double Xoff,
                                             double Yoff, double xsize, double ysize, int LabelStyle, bool AutoSize,
                                             const CaptionRoom& room)
{
    const GraphicFieldResult r = DrawGraphicField(link.Draw2D1(), GraphicFieldHostFromProgram(link), ViewName, Xoff,
                                                  Yoff, xsize, ysize, LabelStyle, AutoSize, room);
    link.DrawFactor() = r.drawFactor;
    link.PointsFactor() = r.pointsFactor;
    return r;
}

} // namespace reports
