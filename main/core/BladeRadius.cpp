#include "core/BladeRadius.h"

#include "common/geometry/DegMath.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PlaneAxes.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <utility>

namespace mainwindow {
namespace {

constexpr int kLastIteration = 32700;
// The search has converged when its step is this small against the points' extent.
constexpr double kFinalStep = 1e-10;
const QString kDummy = QStringLiteral("_Dummy1");

// Whether the points span a plane figure: not all on one spot, not all on one line.
bool admitsCircle(const std::vector<std::pair<double, double>>& pts)
{
    const auto& p0 = pts.front();
    double far = 0;
    size_t k = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        const double r = geom::Hypot2(pts[i].first - p0.first, pts[i].second - p0.second);
        if (r > far)
            far = r, k = i;
    }
    if (!(far > 0))
        return false;
    const double ux = (pts[k].first - p0.first) / far, uy = (pts[k].second - p0.second) / far;
    double off = 0;
    for (const auto& p : pts)
        off = std::max(off, std::abs((p.first - p0.first) * uy - (p.second - p0.second) * ux));
    return off > 1e-9 * far;
}

void storeDummy(plotwerk::ElementStore& store, const std::vector<plotwerk::Point>& selected)
{
    store.InitPSeq();
    for (const plotwerk::Point& p : selected)
        store.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
    // A working curve: hidden, connected, deviations drawn when it is shown.
    modOthers::SetNewElementDefaults(store);
    plotwerk::PSeq& e = *store.GetPSeq();
    e.Visible = false;
    e.ShowPoints = false;
    e.ConnectPoints = true;
    e.ShowDev = true;
    e.ConnectDev = true;
    e.EleType = QStringLiteral("CRV");
    store.SavePseq(kDummy);
    store.LoadPseqName(kDummy);
}

} // namespace

double BladeCircleSpread(const std::vector<std::pair<double, double>>& points, double u, double v, double& R)
{
    const double n = static_cast<double>(points.size());
    std::vector<double> r;
    r.reserve(points.size());
    double sum2 = 0;
    for (const auto& p : points) {
        const double ri = geom::Hypot2(u - p.first, v - p.second);
        r.push_back(ri);
        sum2 += ri * ri;
    }
    R = std::sqrt(sum2 / n);
    double sumD = 0, sumD2 = 0;
    for (double ri : r) {
        const double D = R - ri;
        sumD += D;
        sumD2 += D * D;
    }
    const double mean = sumD / n;
    // The division by n - 1 belongs to the second term alone; the term stays below the first.
    return std::sqrt(std::max(0.0, sumD2 - n * mean * mean / (n - 1)));
}

BladeCircle FitBladeCircle(const std::vector<std::pair<double, double>>& points)
{
    BladeCircle out;
    if (points.empty())
        return out;
    double min1 = points.front().first, max1 = min1, min2 = points.front().second, max2 = min2;
    for (const auto& p : points) {
        min1 = std::min(min1, p.first), max1 = std::max(max1, p.first);
        min2 = std::min(min2, p.second), max2 = std::max(max2, p.second);
    }
    const double w1 = max1 - min1, w2 = max2 - min2;
    double u = min1 + w1 / 2, v = min2 + w2 / 2;
    double h = 0.1 * (w1 + w2) / 2;
    double R = 0;
    double f = BladeCircleSpread(points, u, v, R);
    // The candidate starts at the start centre, so a search without a single lowest probe
    // still answers with a centre it has looked at.
    double candU = u, candV = v, candR = R;

    const double du[4] = {0, -1, 0, 1}, dv[4] = {1, 0, -1, 0}; // up, left, down, right
    const double finalStep = kFinalStep * std::max(w1, w2);
    for (int it = 0; it <= kLastIteration; ++it) {
        f = BladeCircleSpread(points, u, v, R);
        candR = R;
        double s[4], r[4];
        for (int k = 0; k < 4; ++k)
            s[k] = BladeCircleSpread(points, u + du[k] * h, v + dv[k] * h, r[k]);
        for (int k = 0; k < 4; ++k) {
            bool lowest = true;
            for (int j = 0; j < 4; ++j)
                if (j != k && !(s[k] < s[j]))
                    lowest = false;
            if (lowest) {
                candU = u + du[k] * h, candV = v + dv[k] * h, candR = r[k];
            }
        }
        // Every probe lower than the spread so far moves the centre by its offset; the moves add up.
        bool moved = false;
        for (int k = 0; k < 4; ++k) {
            if (s[k] < f) {
                u += du[k] * h;
                v += dv[k] * h;
                f = s[k];
                moved = true;
            }
        }
        // A small gain per move is no sign of the end: along a long, flat valley of a short
        // noisy arc each move gains little while the centre is still far off.
        if (!moved)
            h *= 0.5;
        if (h <= finalStep) {
            out.converged = true;
            break;
        }
    }
    out.xc = candU;
    out.yc = candV;
    out.diameter = 2 * candR;
    return out;
}

BladeRadiusResult BladeRadiusStep(const std::vector<std::pair<double, double>>& plane, double PX, double PY,
                                  double RefRad, std::vector<size_t>* selectedIndexes)
{
    BladeRadiusResult result;
    std::vector<std::pair<double, double>> plane2D;
    std::vector<size_t> picked;
    for (size_t i = 0; i < plane.size(); ++i) {
        if (geom::Hypot2(PX - plane[i].first, PY - plane[i].second) <= RefRad) {
            plane2D.push_back(plane[i]);
            picked.push_back(i);
        }
    }
    if (plane2D.size() < 3) {
        result.fit = BladeFit::TooFewPoints;
        return result;
    }
    if (!admitsCircle(plane2D)) {
        result.fit = BladeFit::NoFit;
        return result;
    }
    const BladeCircle c = FitBladeCircle(plane2D);
    if (!c.converged || !std::isfinite(c.xc) || !std::isfinite(c.yc) || !std::isfinite(c.diameter)) {
        result.fit = BladeFit::NoFit;
        return result;
    }
    result.fit = BladeFit::Fitted;
    result.xc = c.xc;
    result.yc = c.yc;
    result.RC = c.diameter / 2;
    const double a1 = geom::VectorAngleDeg(plane2D.front().first - c.xc, plane2D.front().second - c.yc);
    const double a2 = geom::VectorAngleDeg(plane2D.back().first - c.xc, plane2D.back().second - c.yc);
    result.ArcAng = a2 - a1 < 0 ? a2 - a1 + 360 : a2 - a1;
    if (selectedIndexes)
        *selectedIndexes = std::move(picked);
    return result;
}

BladeRadiusResult CreateBladeR(plotwerk::ElementStore& store, const QString& plane, const QString& SourceName,
                               double PX, double PY, double RefRad)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes || !store.LoadPseqName(SourceName)) {
        BladeRadiusResult missing;
        missing.fit = BladeFit::MissingSource;
        return missing;
    }
    const std::shared_ptr<const plotwerk::PSeq> source = store.GetPSeq();
    const std::vector<plotwerk::Point>& all = source->points();
    std::vector<std::pair<double, double>> plane2D;
    plane2D.reserve(all.size());
    for (const plotwerk::Point& p : all)
        plane2D.emplace_back(p.*(axes->p), p.*(axes->q));
    std::vector<size_t> picked;
    const BladeRadiusResult result = BladeRadiusStep(plane2D, PX, PY, RefRad, &picked);
    if (result.fit == BladeFit::Fitted) {
        std::vector<plotwerk::Point> selected;
        selected.reserve(picked.size());
        for (size_t i : picked)
            selected.push_back(all[i]);
        storeDummy(store, selected);
    }
    return result;
}

} // namespace mainwindow
