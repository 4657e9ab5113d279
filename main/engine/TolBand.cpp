#include "engine/TolBand.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

struct Plane2 {
    double first(const plotwerk::Point& p) const { return code == 1 ? p.y : code == 2 ? p.z : p.x; }
    double second(const plotwerk::Point& p) const { return code == 1 ? p.z : code == 2 ? p.x : p.y; }
    int code = 0; // 0 XY, 1 YZ, 2 ZX
};

Plane2 planeOf(const QString& plane)
{
    Plane2 p;
    if (plane == QLatin1String("YZ"))
        p.code = 1;
    else if (plane == QLatin1String("ZX"))
        p.code = 2;
    return p;
}

// Source points bucketed in square cells; a query searches rings of cells outwards until no
// nearer point can lie beyond the ring.
class NearestGrid {
public:
    NearestGrid(const std::vector<plotwerk::Point>& pts, Plane2 plane) : pts_(pts), plane_(plane)
    {
        double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const auto& p : pts) {
            x0 = std::min(x0, plane.first(p));
            x1 = std::max(x1, plane.first(p));
            y0 = std::min(y0, plane.second(p));
            y1 = std::max(y1, plane.second(p));
        }
        x0_ = x0;
        y0_ = y0;
        // About one point per cell; a curve along one axis still gets at most n cells.
        const double n = std::max<double>(1, pts.size());
        cell_ = std::max({std::sqrt((x1 - x0) * (y1 - y0) / n), (x1 - x0) / n, (y1 - y0) / n});
        if (!(cell_ > 0) || !std::isfinite(cell_))
            cell_ = 1;
        iMax_ = cellOf(x1, x0_);
        jMax_ = cellOf(y1, y0_);
        for (size_t i = 0; i < pts.size(); ++i)
            cells_[key(cellOf(plane.first(pts[i]), x0_), cellOf(plane.second(pts[i]), y0_))].push_back(i);
    }

    size_t nearest(double a, double b) const
    {
        if (!std::isfinite(a) || !std::isfinite(b) || std::fabs(a - x0_) / cell_ > 1e15 || std::fabs(b - y0_) / cell_ > 1e15)
            return bruteForce(a, b);
        const long long ca = cellOf(a, x0_), cb = cellOf(b, y0_);
        // Rings beyond this one hold no cell of the grid.
        const long long lastRing = std::max({std::llabs(ca), std::llabs(ca - iMax_), std::llabs(cb), std::llabs(cb - jMax_)});
        size_t best = 0;
        double bestD = std::numeric_limits<double>::infinity();
        auto visit = [&](long long i, long long j) {
            if (i < 0 || j < 0 || i > iMax_ || j > jMax_)
                return;
            const auto it = cells_.find(key(i, j));
            if (it == cells_.end())
                return;
            for (size_t k : it->second) {
                const double d = std::hypot(plane_.first(pts_[k]) - a, plane_.second(pts_[k]) - b);
                if (d < bestD || (d == bestD && k < best)) {
                    bestD = d;
                    best = k;
                }
            }
        };
        // The first ring that reaches the grid.
        const long long firstRing = std::max({0LL, -ca, ca - iMax_, -cb, cb - jMax_});
        for (long long ring = firstRing; ring <= lastRing; ++ring) {
            for (long long i = std::max(ca - ring, 0LL); i <= std::min(ca + ring, iMax_); ++i) {
                if (std::llabs(i - ca) == ring) {
                    for (long long j = std::max(cb - ring, 0LL); j <= std::min(cb + ring, jMax_); ++j)
                        visit(i, j);
                } else {
                    visit(i, cb - ring);
                    visit(i, cb + ring);
                }
            }
            // Every point outside the searched rings is at least ring * cell away.
            if (bestD <= double(ring) * cell_)
                break;
        }
        return best;
    }

private:
    size_t bruteForce(double a, double b) const
    {
        size_t best = 0;
        double bestD = std::numeric_limits<double>::infinity();
        for (size_t k = 0; k < pts_.size(); ++k) {
            const double d = std::hypot(plane_.first(pts_[k]) - a, plane_.second(pts_[k]) - b);
            if (d < bestD) {
                bestD = d;
                best = k;
            }
        }
        return best;
    }
    long long cellOf(double v, double origin) const { return static_cast<long long>(std::floor((v - origin) / cell_)); }
    long long key(long long i, long long j) const { return i * (jMax_ + 1) + j; }

    const std::vector<plotwerk::Point>& pts_;
    Plane2 plane_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    long long iMax_ = 0, jMax_ = 0;
    std::unordered_map<long long, std::vector<size_t>> cells_;
};

} // namespace

void AssignTolBand(const std::vector<plotwerk::Point>& source, std::vector<plotwerk::Point>& target,
                   const QString& plane)
{
    if (source.empty())
        return;
    const Plane2 p = planeOf(plane);
    const NearestGrid grid(source, p);
    for (plotwerk::Point& t : target) {
        const plotwerk::Point& s = source[grid.nearest(p.first(t), p.second(t))];
        t.UT = s.UT;
        t.LT = s.LT;
    }
}

bool AssignTolBand(const QString& Src, const QString& Targ)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString before = d.CountPSeq() > 0 ? d.GetPSeqName() : QString();
    bool done = false;
    if (d.LoadPseqName(Src) && d.CountLines() > 0) {
        const std::vector<plotwerk::Point> source = d.GetPSeq()->points();
        if (d.LoadPseqName(Targ)) {
            AssignTolBand(source, d.GetPSeq()->points(), core::CurrentWorkPlane);
            done = true;
        }
    }
    if (!before.isEmpty())
        d.LoadPseqName(before);
    return done;
}

} // namespace engine
