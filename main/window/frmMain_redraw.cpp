// The one redraw of the document's drawing: frames, the view (optionally fitted to the
// elements), the scroll bars, every visible element with the active one emphasised, the axes,
// and the active element made current again.
//
// The walk reads each element directly (no look-up by name), the boxes of curves come from a
// cache, and the scroll bars are set without raising their change events, so a redraw never
// runs a second redraw inside itself.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "window/ViewMath.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

using namespace mainwindow;

namespace {

int clampToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(numtext::RoundHalfEven(v), double(INT_MIN / 2), double(INT_MAX / 2)));
}

// The pen width of an element: its parameter "D" as a whole number (negative ones as 0).
int lineWidth(double d)
{
    if (!std::isfinite(d))
        return 0;
    return static_cast<int>(std::clamp(numtext::RoundHalfEven(d), 0.0, 32767.0));
}

} // namespace

void frmMain::DocumentChanged() { extents_.clear(); }

void frmMain::DrawP(bool AutoZoom)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const core::AppSettingsRecord& s = core::AppSettings;
    d.SetYAmp(core::YAmp);
    if ((core::MacroRunningFlag && s.MacroRunIsVisible == 0) || jd_)
        return;
    if (inRedraw_)
        return;
    inRedraw_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inRedraw_};

    MainStatusUpdate();
    d.SetDev(QStringLiteral("TT"));
    d.CLSDRAW();
    d.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    d.DFNPDF1(QStringLiteral("B"), 0.5, 0.5, 0.95, 0.95);
    d.USEPDF(QStringLiteral("A"));

    const int n = d.CountPSeq();
    if (n == 0) {
        d.SETPSC1(-50.0, 50.0, -50.0, 50.0, 1);
        d.DRAWSTR(0, 0, dl_.GetText(QStringLiteral("G09"), QStringLiteral("Empty document")), QStringLiteral("center"),
                  QStringLiteral("center"));
        return;
    }

    d.USEPDF(QStringLiteral("B"));
    d.SETPSC1(-50.0, 50.0, -50.0, 50.0, core::YAmp);
    const double baseWidth = d.GetXScale(), baseHeight = d.GetYScale();
    const QString plane = core::CurrentWorkPlane;

    // Extents of the elements that count; a fit asks for fresh boxes.
    if (AutoZoom)
        extents_.clear();
    Extents box;
    for (int i = 1; i <= n; ++i) {
        const auto e = d.PeekPseq(i);
        if (s.ZoomExtToVis == 1 && !e->Visible)
            continue;
        box.fold(extents_.box(e));
    }
    if (AutoZoom) {
        const View v = mainwindow::AutoZoom(box, plane, baseWidth, baseHeight);
        scaleFac_ = v.ScaleFac;
        dMovX_ = v.DMovX;
        dMovY_ = v.DMovY;
    }
    // A scale of no size or below it (from a macro or a typed view) would show nothing.
    if (!(scaleFac_ > 0) || !std::isfinite(scaleFac_))
        scaleFac_ = 1;

    d.SCALEPSC(scaleFac_, scaleFac_);
    d.SCALEPSC(1.1, 1.1);
    d.MOVPSC1(dMovX_, dMovY_);
    panBaseX_ = dMovX_;
    panBaseY_ = dMovY_;

    double hmin = 0, hmax = 0, vmin = 0, vmax = 0;
    if (box.counted)
        box.inPlane(plane, hmin, hmax, vmin, vmax);
    if (s.ShowScrollBars == 1)
        setScrollBars(hmin, hmax, vmin, vmax);

    QString dimProblem;  // why the first dimension that could not be drawn whole was not
    for (int i = 1; i <= n; ++i) {
        const auto e = d.PeekPseq(i);
        if (!e->Visible)
            continue;
        d.DrawProp();
        const int D = lineWidth(e->d);
        const bool active = e->PSeqName == activeName_;
        if (active)
            d.DrawProp(0, 0, D + 2);
        else if (e->EleType == QLatin1String("CRV") && D > 0)
            d.DrawProp(0, 0, D);
        d.LoadPseq(i);
        try {
            const QString problem = drawElement(e->EleType, e->a);
            if (dimProblem.isEmpty())
                dimProblem = problem;
        } catch (const std::exception&) {
            // An element that cannot be drawn (a curve without points) leaves the rest drawn.
        }
    }
    d.DrawProp();

    if (core::ShowAxis && box.counted) {
        const double W = d.GetXScale(), Ht = d.GetYScale();
        const double yAmp = core::YAmp > 0 ? core::YAmp : 1.0;
        if (core::AutoAxis) {
            const double step = AxisStep(std::max(W / 10, Ht / 10 * yAmp));
            // Origins below the window put the axes on its left and bottom edges.
            const double ox = std::min(-10000.0, d.GetXmin().toDouble());
            const double oy = std::min(-10000.0, d.GetYmin().toDouble());
            d.DRAWAXIS(ox, oy, step, step / yAmp, 0.01, core::ShowGrid, plane);
        } else {
            d.DRAWAXIS(core::AxisXOri, core::AxisYOri, core::AxisXDiv, core::AxisYDiv, 0.01, core::ShowGrid, plane);
        }
    }

    d.LoadPseqName(activeName_);
    MainStatusUpdate();
    // Said again at every redraw while it lasts, so not kept as a note.
    if (!dimProblem.isEmpty())
        StatusPanel(1)->setText(dimProblem);
}

void frmMain::setScrollBars(double hmin, double hmax, double vmin, double vmax)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const double W = d.GetXScale(), Ht = d.GetYScale();
    const QSignalBlocker hb(HS), vb(VS);
    HS->setRange(clampToInt(hmin - W / 2), clampToInt(hmax + W / 2));
    HS->setValue(clampToInt(dMovX_));
    HS->setSingleStep(std::max(1, clampToInt(0.001 * W)));
    HS->setPageStep(std::max(1, clampToInt(d.GetXmax().toDouble() - d.GetXmin().toDouble())));
    VS->setRange(clampToInt(vmin - Ht / 2), clampToInt(vmax + Ht / 2));
    VS->setValue(clampToInt(dMovY_));
    VS->setSingleStep(std::max(1, clampToInt(0.001 * Ht)));
    VS->setPageStep(std::max(1, clampToInt(Ht)));
}

// Draws the store's current element by its type with the control's member for it; returns why a
// dimension was not drawn whole, empty otherwise.
QString frmMain::drawElement(const QString& type, double textSize)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const core::AppSettingsRecord& s = core::AppSettings;
    const QString plane = core::CurrentWorkPlane;
    if (type == QLatin1String("CRV")) {
        d.DrawPSEQ(plane, s.ShowMinMaxDev != 0, false, s.DIMFontSize);
    } else if (type == QLatin1String("PNT")) {
        d.DrawPSEQ_PNT(plane);
    } else if (type == QLatin1String("CIR")) {
        d.DrawPSEQ_CIR(plane);
    } else if (type == QLatin1String("LIN")) {
        d.DrawPSEQ_LIN(plane);
    } else if (type == QLatin1String("TXT")) {
        d.DrawPSEQ_TXT(plane, s.DIMFontName, textSize > 0 ? textSize : s.DIMFontSize, s.DIMFontBold != 0,
                       s.DIMFontItalic != 0);
    } else if (type == QLatin1String("DIM")) {
        const plotwerk::DimStatus st = d.DrawPSEQ_DIM(plane, s.AutoAdjDim != 0, s.DIMFontName, s.DIMFontSize,
                                                      s.DIMFontBold != 0, s.DIMFontItalic != 0);
        using Code = plotwerk::DimStatus::Code;
        if (st.code == Code::MissingReference || st.code == Code::FewerRows || st.code == Code::UnknownKind)
            return st.text;
    }
    return QString();
}

// The current element (a dimension being placed) drawn for the label drag of a pick:
// automatic placement off, Arial 8 italic, value not drawn.
void frmMain::drawDimensionLabel(const QString& plane)
{
    draw2D1_->DrawPSEQ_DIM(plane, false, QStringLiteral("Arial"), 8, false, true, false);
}

float frmMain::SetFontSize(const QString& StringToUse, double AvailableSpace, const QString& DefFontName,
                           float DefFontSize, bool IsBold, bool isItalic)
{
    return modOthers::SetFontSize(Draw2D1(), StringToUse, AvailableSpace, DefFontName, DefFontSize, IsBold, isItalic);
}

QString frmMain::SetFontSize1(QString& StringToUse, double AvailableSpace, const QString& DefFontName,
                              float DefFontSize, bool IsBold, bool isItalic)
{
    return modOthers::SetFontSize1(Draw2D1(), StringToUse, AvailableSpace, DefFontName, DefFontSize, IsBold,
                                   isItalic);
}
