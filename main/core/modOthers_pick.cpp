#include "core/modOthers_pick.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "common/geometry/DegMath.h"
#include "core/modMath.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace modOthers {
namespace {

// Nearly axis-parallel directions count as parallel: six decimals are kept.
double sixDecimals(double v) { return numtext::ParseFileNumber(numtext::Format(v, u"####0.000000")); }

void highlightLine(plotwerk::Draw2D& d, const core::WorkPlaneProps& wp, qint32 color)
{
    const double h = d.GetDoubleProp(wp.first), v = d.GetDoubleProp(wp.second);
    const double dh = sixDecimals(d.GetDoubleProp(wp.dirFirst)), dv = sixDecimals(d.GetDoubleProp(wp.dirSecond));
    const double xmin = d.GetXmin().toDouble(), xmax = d.GetXmax().toDouble();
    const double ymin = d.GetYmin().toDouble(), ymax = d.GetYmax().toDouble();
    double x1, y1, x2, y2;
    geom::LineAcrossWindow(h, v, dh, dv, xmin, xmax, ymin, ymax, x1, y1, x2, y2);
    d.DRAWLINE(x1, y1, x2, y2, color, true);
}

} // namespace

void MarkPointsRed(const std::vector<plotwerk::Point>& points, const std::vector<int>& numbers)
{
    constexpr qint32 kMarkRed = 255;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!axes)
        axes = &plotwerk::kPlaneXY;
    d.DrawProp(kMarkRed, 0, 10);
    for (int k : numbers) {
        if (k < 1 || k > static_cast<int>(points.size()))
            continue;
        const plotwerk::Point& p = points[static_cast<size_t>(k - 1)];
        d.DRAWLINE(p.*(axes->p), p.*(axes->q), p.*(axes->p), p.*(axes->q), kMarkRed);
    }
    d.DrawProp();
}

void DrawElementHighlight(qint32 color)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const core::WorkPlaneProps* wp = core::workPlaneProps(core::CurrentWorkPlane);
    if (!wp)
        return;
    const QString type = d.GetStringProp(QStringLiteral("EleType"));
    const double p1 = d.GetDoubleProp(wp->first), p2 = d.GetDoubleProp(wp->second);
    if (type == QLatin1String("CIR")) {
        d.DRAWCIR(d.GetDoubleProp(QStringLiteral("A")), p1, p2, color);
    } else if (type == QLatin1String("PNT")) {
        d.DrawProp(255, 1, 12);
        d.DRAWLINE(p1, p2, p1, p2, color);
        d.DrawProp();
    } else if (type == QLatin1String("LIN")) {
        highlightLine(d, *wp, color);
    }
}

int FindNearestElement(double x, double y, bool curves, bool lines, bool circles, bool points, bool dimensions,
                       double& distance, const QString& skipName)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const core::WorkPlaneProps* wp = core::workPlaneProps(core::CurrentWorkPlane);
    if (!wp)
        return 0;
    double best = 1000000;
    int result = 0;
    const int count = d.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        d.LoadPseq(i);
        double candidate = best + 1;
        const QString type = d.GetStringProp(QStringLiteral("EleType"));
        if (d.GetBoolProp(QStringLiteral("Visible"))) {
            const double p1 = d.GetDoubleProp(wp->first), p2 = d.GetDoubleProp(wp->second);
            if (type == QLatin1String("CRV") && curves) {
                const double c = d.FindMinDistTo(x, y, core::CurrentWorkPlane);
                if (c < best)
                    candidate = c;
            } else if (type == QLatin1String("LIN") && lines) {
                candidate = modMath::DistancePointToLine(x, y, p1, p2, d.GetDoubleProp(wp->dirFirst),
                                                         d.GetDoubleProp(wp->dirSecond));
            } else if ((type == QLatin1String("PNT") && points) || (type == QLatin1String("DIM") && dimensions)) {
                candidate = modMath::Hypot2(x - p1, y - p2);
            } else if (type == QLatin1String("CIR") && circles) {
                candidate = std::fabs(modMath::Hypot2(x - p1, y - p2) - d.GetDoubleProp(QStringLiteral("A")) / 2);
            }
        }
        if (candidate < best && d.GetPSeqName() != skipName) {
            best = candidate;
            distance = candidate;
            result = i;
        }
    }
    return result;
}

bool PickWindowCorners(QWidget* dialog, core::PickResult (&corner)[2])
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    d.DrawProp();
    const char* keys[2] = {"G15", "G16"};
    const char* texts[2] = {"Click the first point on the drawing (Esc cancels)",
                            "Click the second point on the drawing (Esc cancels)"};
    for (int k = 0; k < 2; ++k) {
        core::PickRequest request;
        const QString text = main.GetText(QLatin1String(keys[k]));
        request.prompt = text.isEmpty() ? QLatin1String(texts[k]) : text;
        request.cursor = core::PickCursor::Target;
        request.dialog = dialog;
        corner[k] = main.PickService().PickPosition(request);
        if (!corner[k].picked)
            return false;
        d.DRAWSTR(corner[k].planeX, corner[k].planeY, QStringLiteral("1"), QStringLiteral("left"), QStringLiteral("up"));
        d.DRAWPNT(corner[k].planeX, corner[k].planeY, QStringLiteral("o"), 0.01, plotwerk::colorcode::kRed);
    }
    return true;
}

} // namespace modOthers
