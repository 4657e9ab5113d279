#include "measuring/probe/modTipManagment.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/TipSectors.h"

#include <cmath>
#include <vector>

namespace modTipManagment {
namespace {

struct TipPoint {
    double x, y, z, u, v, w, d, ut, lt;
};

// Position and normal components of a point, or a tip centre, in the plane's order.
struct PlaneOf {
    const plotwerk::PlaneAxes& axes;
    probe::TipOffset offset(double x, double y, double z) const
    {
        plotwerk::Point pt;
        pt.x = x;
        pt.y = y;
        pt.z = z;
        return {pt.*axes.p, pt.*axes.q, pt.*axes.c};
    }
};

// The sectors of a loaded configuration in the plane.
std::vector<probe::TipSector> sectorsOf(const clsPRBCFG& cfg, const PlaneOf& plane, double sign, double shift)
{
    std::vector<probe::TipOffset> centres;
    centres.reserve(static_cast<size_t>(cfg.CountTips()));
    for (int i = 1; i <= cfg.CountTips(); ++i)
        centres.push_back(plane.offset(cfg.Tip(i).xc, cfg.Tip(i).yc, cfg.Tip(i).zc));
    return probe::BuildTipSectors(centres, sign, shift);
}

bool loadTipConfiguration(const QString& CfgFile, clsPRBCFG& cfg, QString* why)
{
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (CfgFile.isEmpty())
        return fail(QStringLiteral("No probe configuration is chosen."));
    QString reason;
    if (!cfg.Load(probe::ConfigurationPath(CfgFile), &reason))
        return fail(QStringLiteral("The probe configuration \"%1\" cannot be read (%2).").arg(CfgFile, reason));
    if (cfg.CountTips() == 0)
        return fail(QStringLiteral("The probe configuration \"%1\" has no tips.").arg(CfgFile));
    return true;
}

void setSegmentProperties(plotwerk::ElementStore& s, int tip)
{
    // A new element's defaults, drawn as a connected line without its points.
    modOthers::SetNewElementDefaults(s);
    s.SetBoolProp(QStringLiteral("ShowPoints"), false);
    s.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    s.SetBoolProp(QStringLiteral("HighlightOut"), false);
    s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    s.SetDoubleProp(QStringLiteral("A"), tip);
}

} // namespace

int SeparateCurveOnTips(const QString& CurveName, const QString& CfgFile, int iSideSign, const QString& sDelay,
                        int iOverlap, int iSelMode, QString* why, const QString& plane)
{
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return 0;
    };
    double delay = 0;
    if (!engine::IsNumericText(sDelay.trimmed(), &delay) || !std::isfinite(delay))
        return fail(QStringLiteral("The delay \"%1\" is not a number.").arg(sDelay));
    const bool polar = iSelMode == PolarSelection;
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes)
        return fail(QStringLiteral("The plane \"%1\" is not XY, YZ or ZX.").arg(plane));
    const PlaneOf inPlane{*axes};
    clsPRBCFG cfg;
    if (!loadTipConfiguration(CfgFile, cfg, why))
        return 0;
    core::MainWindowLink* link = core::mainWindow();
    if (!link)
        return fail(QStringLiteral("There is no document."));
    plotwerk::Draw2D& s = link->Draw2D1();
    if (!s.LoadPseqName(CurveName))
        return fail(QStringLiteral("The element \"%1\" is not in the document.").arg(CurveName));
    const int n = s.CountLines();
    if (n == 0)
        return fail(QStringLiteral("The curve \"%1\" has no points.").arg(CurveName));

    // Polar selection touches a point from outside its curve (External) or from inside it
    // (Internal), so the tip faces against or along the point's place; vector selection touches
    // it from where its normal points, so the tip faces against the normal.
    const double sign = polar && iSideSign == 1 ? 1.0 : -1.0;
    const std::vector<probe::TipSector> sectors = sectorsOf(cfg, inPlane, sign, polar ? delay : 0.0);

    // First pass: the tip of every point, kept in its value a once every point has one.
    std::vector<TipPoint> points(static_cast<size_t>(n));
    std::vector<int> tips(static_cast<size_t>(n));
    int previous = 0;
    for (int i = 1; i <= n; ++i) {
        TipPoint& p = points[static_cast<size_t>(i - 1)];
        s.GetLine(i, p.x, p.y, p.z, p.u, p.v, p.w, p.d, p.ut, p.lt);
        const probe::TipOffset at = polar ? inPlane.offset(p.x, p.y, p.z) : inPlane.offset(p.u, p.v, p.w);
        const double t = geom::VectorAngleDeg(at.p, at.q);
        int tip = probe::TipForAngle(sectors, t);
        if (!polar && i > 1 && tip != previous) {
            // Within the delay of the previous tip's sector the previous tip stays, on either
            // side of 0 degrees.
            const probe::TipSector& was = sectors[static_cast<size_t>(previous - 1)];
            const double dist = std::min(probe::AngleApartDeg(t, was.AngTo), probe::AngleApartDeg(t, was.AngFrom));
            if (dist < delay)
                tip = previous;
        }
        if (tip == 0)
            return fail(QStringLiteral("Point %1 of \"%2\" has no direction.").arg(i).arg(CurveName));
        tips[static_cast<size_t>(i - 1)] = tip;
        previous = tip;
    }
    for (int i = 1; i <= n; ++i)
        s.SetValueOfLine(i, QStringLiteral("a"), tips[static_cast<size_t>(i - 1)]);

    // Second pass: one segment per run of equal tips.
    int count = 0;
    QString lastName;
    const auto store = [&](int first, int last, int tip) {
        ++count;
        lastName = CurveName + QStringLiteral("_S") + QString::number(count) + QLatin1Char('&') + cfg.Tip(tip).ID;
        if (s.HasPseqName(lastName))
            s.DeletePseqName(lastName);
        s.InitPSeq();
        for (int k = first; k <= last; ++k) {
            const TipPoint& p = points[static_cast<size_t>(k)];
            s.LoadLine(p.x, p.y, p.z, p.u, p.v, p.w, p.d, p.ut, p.lt);
        }
        setSegmentProperties(s, tip);
        s.SavePseq(lastName);
    };
    int start = 0;
    for (int i = 1; i < n; ++i) {
        if (tips[static_cast<size_t>(i)] != tips[static_cast<size_t>(start)]) {
            store(start == 0 || iOverlap != 1 ? start : start - 1, i - 1, tips[static_cast<size_t>(start)]);
            start = i;
        }
    }
    store(start == 0 || iOverlap != 1 ? start : start - 1, n - 1, tips[static_cast<size_t>(start)]);

    link->ActiveName() = lastName;
    link->List_UpDate();
    s.LoadPseqName(lastName);
    return count;
}

int GetTipForDirection(const QString& CfgFile, double DirX, double DirY)
{
    clsPRBCFG cfg;
    if (!loadTipConfiguration(CfgFile, cfg, nullptr))
        return 0;
    return probe::TipForAngle(sectorsOf(cfg, PlaneOf{plotwerk::kPlaneXY}, -1, 0), geom::VectorAngleDeg(DirX, DirY));
}

} // namespace modTipManagment
