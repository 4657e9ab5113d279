#include "core/BladeRadius.h"

#include "common/geometry/DegMath.h"
#include "common/geometry/MeasuredTolerance.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PlaneAxes.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <utility>

namespace mainwindow {
namespace {

constexpr int kFitIterations = 500;
// The fit has converged when its step is this small against the points' extent and the
// centre's distance from them.
constexpr double kFinalStep = 1e-10;

// Whether the points span a plane figure: not all on one spot, not all on one line, farther from
// it than the rounding of their 5 decimals can put points that lie on it (each point and the two
// that give the line, kPointRounding each), or a billionth of their extent where that is larger.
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
    return off > std::max(3 * geom::kPointRounding, 1e-9 * far);
}

// The spread squared, S^2 = sum (r_i - mean r)^2 + w (R - mean r)^2 with w = n (n - 2) / (n - 1),
// which is the spread of BladeCircleSpread written without its cancellation, with its gradient
// and the Gauss-Newton approximation of its Hessian in the centre (u, v).
struct SpreadTerms {
    double f = 0, g1 = 0, g2 = 0, h11 = 0, h12 = 0, h22 = 0;
};

SpreadTerms spreadTerms(const std::vector<std::pair<double, double>>& q, double u, double v, double w)
{
    const double n = static_cast<double>(q.size());
    std::vector<double> r(q.size()), ax(q.size()), ay(q.size());
    double sumR = 0, sumR2 = 0, mx = 0, my = 0, qx = 0, qy = 0;
    for (size_t i = 0; i < q.size(); ++i) {
        const double dx = u - q[i].first, dy = v - q[i].second;
        r[i] = geom::Hypot2(dx, dy);
        ax[i] = r[i] > 0 ? dx / r[i] : 0;
        ay[i] = r[i] > 0 ? dy / r[i] : 0;
        sumR += r[i];
        sumR2 += r[i] * r[i];
        mx += ax[i], my += ay[i];
        qx += q[i].first, qy += q[i].second;
    }
    const double mean = sumR / n, R = std::sqrt(sumR2 / n);
    mx /= n, my /= n;
    SpreadTerms t;
    double sumE2 = 0;
    for (size_t i = 0; i < q.size(); ++i) {
        const double e = r[i] - mean, jx = ax[i] - mx, jy = ay[i] - my;
        sumE2 += e * e;
        t.g1 += jx * e, t.g2 += jy * e;
        t.h11 += jx * jx, t.h12 += jx * jy, t.h22 += jy * jy;
    }
    // R - mean r = mean (r - mean r)^2 / (R + mean r), free of cancellation.
    const double m = R + mean > 0 ? sumE2 / n / (R + mean) : 0;
    const double kx = R > 0 ? (u - qx / n) / R - mx : 0, ky = R > 0 ? (v - qy / n) / R - my : 0;
    t.f = sumE2 + w * m * m;
    t.g1 += w * kx * m, t.g2 += w * ky * m;
    t.h11 += w * kx * kx, t.h12 += w * kx * ky, t.h22 += w * ky * ky;
    return t;
}

// The centre of the algebraic circle x^2 + y^2 + D x + E y + F = 0 nearest the points in the
// least-squares sense: a start that every orientation of the points shares.
bool algebraicCentre(const std::vector<std::pair<double, double>>& q, double& u, double& v)
{
    double A[3][4] = {};
    for (const auto& [x, y] : q) {
        const double row[3] = {x, y, 1}, rhs = -(x * x + y * y);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                A[i][j] += row[i] * row[j];
            A[i][3] += row[i] * rhs;
        }
    }
    for (int i = 0; i < 3; ++i) {   // Gauss with partial pivoting
        int pivot = i;
        for (int k = i + 1; k < 3; ++k)
            if (std::abs(A[k][i]) > std::abs(A[pivot][i]))
                pivot = k;
        if (!(std::abs(A[pivot][i]) > 0))
            return false;
        std::swap(A[i], A[pivot]);
        for (int k = i + 1; k < 3; ++k) {
            const double f = A[k][i] / A[i][i];
            for (int j = i; j < 4; ++j)
                A[k][j] -= f * A[i][j];
        }
    }
    double s[3];
    for (int i = 2; i >= 0; --i) {
        s[i] = A[i][3];
        for (int j = i + 1; j < 3; ++j)
            s[i] -= A[i][j] * s[j];
        s[i] /= A[i][i];
    }
    u = -s[0] / 2, v = -s[1] / 2;
    return std::isfinite(u) && std::isfinite(v);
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
    const size_t count = points.size();
    if (count < 3)
        return out;
    const double n = static_cast<double>(count);
    // Everything is worked out about the centroid, so neither where the points lie nor how they
    // are turned changes the digits that matter.
    double ga = 0, gb = 0;
    for (const auto& p : points)
        ga += p.first, gb += p.second;
    ga /= n, gb /= n;
    std::vector<std::pair<double, double>> q;
    q.reserve(count);
    double extent = 0;
    for (const auto& p : points) {
        q.emplace_back(p.first - ga, p.second - gb);
        extent = std::max(extent, geom::Hypot2(q.back().first, q.back().second));
    }
    if (!(extent > 0))
        return out;
    double u = 0, v = 0;
    if (!algebraicCentre(q, u, v))
        return out;
    const double w = n * (n - 2) / (n - 1);
    SpreadTerms t = spreadTerms(q, u, v, w);
    double lambda = 0;
    for (int it = 0; it < kFitIterations; ++it) {
        // Levenberg-Marquardt with a damping the same in every direction, so that the path,
        // and with it the answer, does not depend on the axes.
        bool stepped = false;
        for (int tries = 0; tries < 60 && !stepped; ++tries) {
            const double a11 = t.h11 + lambda, a22 = t.h22 + lambda, a12 = t.h12;
            const double det = a11 * a22 - a12 * a12;
            if (!(det > 0) || !std::isfinite(det)) {
                lambda = std::max(2 * lambda, 1e-12 * (t.h11 + t.h22) + 1e-300);
                continue;
            }
            const double du = -(a22 * t.g1 - a12 * t.g2) / det, dv = -(a11 * t.g2 - a12 * t.g1) / det;
            const double stepLength = geom::Hypot2(du, dv);
            if (!std::isfinite(stepLength))
                return out;
            const SpreadTerms next = spreadTerms(q, u + du, v + dv, w);
            if (next.f <= t.f) {
                const bool tiny = stepLength <= kFinalStep * (extent + geom::Hypot2(u, v));
                u += du, v += dv;
                t = next;
                lambda *= 0.25;
                stepped = true;
                if (tiny) {
                    out.converged = true;
                    break;
                }
            } else {
                lambda = std::max(4 * lambda, 1e-9 * (t.h11 + t.h22));
            }
        }
        // No step lowers the spread any more: the centre is as good as the arithmetic allows.
        if (!stepped)
            out.converged = true;
        if (out.converged)
            break;
    }
    double R = 0;
    BladeCircleSpread(q, u, v, R);
    out.xc = u + ga;
    out.yc = v + gb;
    out.diameter = 2 * R;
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
    return BladeRadiusStep(plane2D, PX, PY, RefRad);
}

} // namespace mainwindow
