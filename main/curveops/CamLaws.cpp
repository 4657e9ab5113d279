#include "curveops/CamLaws.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/PointSorting.h"
#include "curveops/SortKeys.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace curveops {
namespace {

using LawPoint = plotwerk::Point;

const plotwerk::PlaneAxes& lawPlane()
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    return ax ? *ax : plotwerk::kPlaneXY;
}

// The profile's points sorted by angle from StartAng; false (reported) when no saved element is current.
bool lawSortedProfile(double StartAng, std::vector<LawPoint>& sorted)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString name = d.GetPSeqName();
    if (name.isEmpty() || !d.HasPseqName(name)) {
        engine::ReportFailure(QStringLiteral("No profile is current: select a curve first."), 48);
        return false;
    }
    return SortAng(StartAng, false, QStringLiteral("Unnamed"), &sorted);
}

// A law point: h on the first plane axis, `second` on the second, `third` on the third.
LawPoint lawPoint(const LawPoint& from, double h, double second, double third)
{
    const plotwerk::PlaneAxes& ax = lawPlane();
    LawPoint p;
    p.*(ax.p) = h;
    p.*(ax.q) = second;
    p.*(ax.c) = third;
    p.d = from.d;
    p.UT = from.UT;
    p.LT = from.LT;
    return p;
}

} // namespace

bool CreateLow(const QString& ResName, double XExt, double StartAng)
{
    if (!engine::AcceptNewName(ResName))
        return false;
    std::vector<LawPoint> sorted;
    if (!lawSortedProfile(StartAng, sorted))
        return false;
    const plotwerk::PlaneAxes& ax = lawPlane();
    std::vector<LawPoint> law;
    law.reserve(sorted.size());
    for (const LawPoint& s : sorted) {
        const double a = s.*(ax.p), b = s.*(ax.q);
        const double phi = AngleSortKey(a, b, StartAng);
        law.push_back(lawPoint(s, XExt / 360.0 * phi, geom::Hypot2(a, b), s.*(ax.c)));
    }
    StoreDerivedCurve(ResName, law);
    return true;
}

bool CreateLowF(const QString& ResName, double XExt, double StartAng)
{
    if (!engine::AcceptNewName(ResName))
        return false;
    if (StartAng < 0)
        StartAng += 360.0;
    std::vector<LawPoint> sorted;
    if (!lawSortedProfile(StartAng, sorted))
        return false;
    const plotwerk::PlaneAxes& ax = lawPlane();
    std::vector<LawPoint> law;
    std::vector<double> keys;
    law.reserve(sorted.size());
    keys.reserve(sorted.size());
    for (const LawPoint& s : sorted) {
        const double a = s.*(ax.p), b = s.*(ax.q), na = s.*(ax.m), nb = s.*(ax.n);
        const double nn = na * na + nb * nb;
        if (nn == 0) {
            engine::ReportFailure(QStringLiteral("No intersection... Check vectors!"), 48);
            return false;
        }
        // The foot of the perpendicular from the origin onto the face line through (a, b).
        const double t = (a * na + b * nb) / nn;
        const double ai = t * na, bi = t * nb;
        const double h = XExt / 360.0 * AngleSortKey(ai, bi, StartAng);
        law.push_back(lawPoint(s, h, geom::Hypot2(ai, bi), s.*(ax.c)));
        keys.push_back(h);
    }
    std::vector<LawPoint> ordered;
    ordered.reserve(law.size());
    for (int n : OrderByRoundedKeys(keys, 5))
        ordered.push_back(law[static_cast<size_t>(n - 1)]);
    StoreDerivedCurve(ResName, ordered);
    return true;
}

bool CreateCylLow(const QString& ResName, double StartAng)
{
    if (!engine::AcceptNewName(ResName))
        return false;
    std::vector<LawPoint> sorted;
    if (!lawSortedProfile(StartAng, sorted))
        return false;
    if (sorted.empty()) {
        engine::ReportFailure(QStringLiteral("The profile has no points to develop."), 48);
        return false;
    }
    const plotwerk::PlaneAxes& ax = lawPlane();
    const double R1 = geom::Hypot2(sorted.front().*(ax.p), sorted.front().*(ax.q));
    std::vector<LawPoint> law;
    law.reserve(sorted.size());
    for (const LawPoint& s : sorted) {
        const double a = s.*(ax.p), b = s.*(ax.q);
        const double phi = AngleSortKey(a, b, StartAng);
        law.push_back(lawPoint(s, R1 * phi * M_PI / 180.0, s.*(ax.c), geom::Hypot2(a, b)));
    }
    StoreDerivedCurve(ResName, law);
    return true;
}

} // namespace curveops
