#include "gear/PitchRunoutCurves.h"

#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PDF.h"
#include "drawcontrol/PlaneAxes.h"
#include "gear/PitchRunoutMath.h"
#include "reports/PrintedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gearpitch {

void ApplyEvaluationLook(plotwerk::PSeq& e, bool closed, double amp, bool showDev)
{
    e.Visible = true;
    e.ShowPoints = false;
    e.ConnectPoints = true;
    e.ShowVectors = false;
    e.Numbering = false;
    e.NumberingShowEach = 5;
    e.Closed = closed;
    e.Amp = amp;
    e.ShowTols = false;
    e.UseGenTols = true;
    e.UT = 0.02;
    e.LT = -0.02;
    e.ShowDev = showDev;
    e.ConnectDev = true;
    e.HighlightOut = false;
    e.EleType = QStringLiteral("CRV");
    e.a = 1;
}

plotwerk::PSeq PolarRunoutCurve(const std::vector<plotwerk::Point>& source, const pitchmath::RunoutOutcome& r,
                                const plotwerk::PlaneAxes& axes)
{
    plotwerk::PSeq e;
    e.ReservePoints(source.size());
    std::vector<plotwerk::Point>& pts = e.points();
    pts.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        plotwerk::Point p = source[i];
        p.U = p.V = p.w = 0;
        p.*axes.m = r.points[i].cosT;
        p.*axes.n = r.points[i].sinT;
        p.d = r.points[i].value;
        p.a = 0;
        pts.push_back(p);
    }
    return e;
}

plotwerk::PSeq StepCurve(std::span<const double> start, std::span<const double> end, std::span<const double> values,
                         double baseline, const plotwerk::PlaneAxes& axes, const std::vector<plotwerk::Point>* tols)
{
    plotwerk::PSeq e;
    e.ReservePoints(2 * values.size());
    std::vector<plotwerk::Point>& pts = e.points();
    pts.reserve(2 * values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        plotwerk::Point p;
        p.*axes.q = baseline;
        p.*axes.n = 1;
        p.d = values[k];
        if (tols) {
            p.UT = (*tols)[k].UT;
            p.LT = (*tols)[k].LT;
        }
        p.*axes.p = start[k];
        pts.push_back(p);
        p.*axes.p = end[k];
        pts.push_back(p);
    }
    return e;
}

double StepDiagramHalfHeight(double hi, double lo, double amp)
{
    const double reach = std::max(std::fabs(hi), std::fabs(lo)) * std::fabs(amp);
    return std::isfinite(reach) ? std::max(10.0, 1.25 * reach) : 10.0;
}

double DrawStepDiagram(plotwerk::Draw2D& d, const QString& name, const QString& caption, bool cumulative,
                       const QString& labelFrame)
{
    if (!d.LoadPseqName(name) || d.CountLines() == 0)
        return std::numeric_limits<double>::quiet_NaN();
    double xmin, ymin, zmin, xmax, ymax, zmax;
    d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    double hi = 0, lo = 0;
    int hiN = 0, loN = 0;
    d.FindMaxErr(hi, lo, hiN, loN);
    const double half = StepDiagramHalfHeight(hi, lo, d.GetDoubleProp(QStringLiteral("Amp")));
    d.SETPSC(xmin - 1, xmax + 1, ymin - half, ymin + half);
    d.DrawProp(0, 1, 2);
    d.DrawPSEQ(QStringLiteral("XY"), false, false);
    const double value = cumulative ? std::max(hi, 0.0) - std::min(lo, 0.0) : std::max(std::fabs(hi), std::fabs(lo));
    d.USEPDF(labelFrame);
    d.SETPSC(-100, 100, -100, 100);
    // In the frame's font, inside the frame's top fifth: shrunk to the readable floor, then cut.
    const plotwerk::PDF& f = d.frame();
    const reports::PrintedFont font{f.FontName.isEmpty() ? QStringLiteral("Arial") : f.FontName, f.FontSize > 0 ? f.FontSize : 10,
                                    f.FontBold, f.FontItalic};
    reports::DrawTextInBox(d, caption + QLatin1Char(' ') + modOthers::ShownNumber(value), {-100, 60, 100, 100}, font,
                           QStringLiteral("left"), QStringLiteral("down"), reports::TextFit::OneLine);
    return value;
}

} // namespace gearpitch
