#include "airfoil/AirfoilGeometry.h"

#include "common/geometry/DegMath.h"
#include "core/BladeRadius.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace airfoil {

namespace {

double airfoilDistance(PlanePoint p, PlanePoint q) { return geom::Hypot2(p.a - q.a, p.b - q.b); }

} // namespace

double FoldInclination(double deg)
{
    if (deg > 180)
        deg -= 360;
    if (deg > 90)
        deg -= 180;
    if (deg < -90)
        deg += 180;
    return deg;
}

double Inclination(double da, double db) { return FoldInclination(geom::VectorAngleDeg(da, db)); }

bool PointsTowardsTrailingEdge(PlanePoint dir, PlanePoint le, PlanePoint te)
{
    return dir.a * (te.a - le.a) + dir.b * (te.b - le.b) >= 0;
}

double RotationAngle(PlanePoint dir, PlanePoint le, PlanePoint te)
{
    const double sign = PointsTowardsTrailingEdge(dir, le, te) ? 1 : -1;
    const double deg = geom::VectorAngleDeg(sign * dir.a, sign * dir.b);
    return deg > 180 ? deg - 360 : deg;
}

PlanePoint FootOnLine(PlanePoint p, PlanePoint on, PlanePoint dir)
{
    const double len2 = dir.a * dir.a + dir.b * dir.b;
    if (!(len2 > 0))
        return on;
    const double t = ((p.a - on.a) * dir.a + (p.b - on.b) * dir.b) / len2;
    return {on.a + t * dir.a, on.b + t * dir.b};
}

double ChordBitangent(PlanePoint L1, PlanePoint L2, PlanePoint linePoint, PlanePoint lineDir)
{
    return airfoilDistance(FootOnLine(L1, linePoint, lineDir), FootOnLine(L2, linePoint, lineDir));
}

double ChordDirect(PlanePoint te, PlanePoint le) { return airfoilDistance(te, le); }

double ChordExtent(const PlanePoints& section, double deg)
{
    if (section.empty())
        return 0;
    const double c = geom::CosDeg(deg), s = geom::SinDeg(deg);
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const PlanePoint& p : section) {
        const double first = p.a * c + p.b * s;   // the first coordinate after turning by -deg
        lo = std::min(lo, first);
        hi = std::max(hi, first);
    }
    return hi - lo;
}

bool ContactLineDetermined(const PlanePoints& section, PlanePoint contact1, PlanePoint contact2)
{
    const double apart = airfoilDistance(contact1, contact2);
    if (!(apart > 0) || section.empty())
        return false;
    return apart >= 0.5 * ChordExtent(section, Inclination(contact2.a - contact1.a, contact2.b - contact1.b));
}

EdgeCut CutThickness(const PlanePoints& section, const PlanePoints& meanLine, bool atLastEnd, double At)
{
    EdgeCut cut;
    if (!(At > 0) || meanLine.size() < 2 || section.size() < 2)
        return cut;
    const size_t n = meanLine.size();
    auto walk = [&](size_t k) -> const PlanePoint& { return atLastEnd ? meanLine[n - 1 - k] : meanLine[k]; };
    cut.end = walk(0);
    // The first crossing of the circle of radius At about the end, walking in from it.
    bool found = false;
    for (size_t k = 0; k + 1 < n && !found; ++k) {
        const PlanePoint A = walk(k), B = walk(k + 1);
        if (!(airfoilDistance(A, cut.end) < At && airfoilDistance(B, cut.end) >= At))
            continue;
        const double dx = B.a - A.a, dy = B.b - A.b, fx = A.a - cut.end.a, fy = A.b - cut.end.b;
        const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - At * At;
        const double disc = std::max(0.0, qb * qb - 4 * qa * qc);
        const double t = std::clamp((-qb + std::sqrt(disc)) / (2 * qa), 0.0, 1.0);
        cut.q = {A.a + t * dx, A.b + t * dy};
        found = true;
    }
    if (!found)
        return cut;
    double da = cut.end.a - cut.q.a, db = cut.end.b - cut.q.b, dz = 0;
    geom::NormalizeVector3(da, db, dz);
    // The cutting line is { X : (X - Q).d = 0 }; along it X - Q = t (d.b, -d.a).
    auto across = [&](const PlanePoint& p) { return (p.a - cut.q.a) * da + (p.b - cut.q.b) * db; };
    double bestPos = std::numeric_limits<double>::infinity(), bestNeg = bestPos;
    bool pos = false, neg = false;
    const size_t m = section.size();
    for (size_t i = 0; i < m; ++i) {   // the outline, closed over its last segment
        const PlanePoint& P0 = section[i];
        const PlanePoint& P1 = section[(i + 1) % m];
        const double s0 = across(P0), s1 = across(P1);
        if (!((s0 <= 0 && s1 > 0) || (s0 >= 0 && s1 < 0)))
            continue;
        const double f = s0 / (s0 - s1);
        const PlanePoint X{P0.a + f * (P1.a - P0.a), P0.b + f * (P1.b - P0.b)};
        const double t = (X.a - cut.q.a) * db - (X.b - cut.q.b) * da;
        if (t > 0 && t < bestPos)
            bestPos = t, cut.side1 = X, pos = true;
        else if (t < 0 && -t < bestNeg)
            bestNeg = -t, cut.side2 = X, neg = true;
    }
    if (!pos || !neg)
        return cut;
    cut.thickness = airfoilDistance(cut.side1, cut.side2);
    cut.measured = true;
    return cut;
}

bool SideRunsCounterClockwise(const PlanePoints& side, const PlanePoints& other, PlanePoint te, PlanePoint le)
{
    if (side.empty() || other.empty())
        return false;
    const auto startsAtTrailingEdge = [&](const PlanePoints& s) {
        return airfoilDistance(s.front(), te) + airfoilDistance(s.back(), le)
            <= airfoilDistance(s.front(), le) + airfoilDistance(s.back(), te);
    };
    // The outline: the side from the trailing to the leading edge, the other side back; the sign
    // of its area tells which way it runs.
    PlanePoints ring(side);
    if (!startsAtTrailingEdge(side))
        std::reverse(ring.begin(), ring.end());
    if (startsAtTrailingEdge(other))
        ring.insert(ring.end(), other.rbegin(), other.rend());
    else
        ring.insert(ring.end(), other.begin(), other.end());
    return TwiceSignedArea(ring) > 0;
}

double TwiceSignedArea(const PlanePoints& outline)
{
    if (outline.empty())
        return 0;
    const PlanePoint o = outline.front();
    double area = 0;
    for (size_t k = 0; k < outline.size(); ++k) {
        const PlanePoint& p = outline[k];
        const PlanePoint& q = outline[(k + 1) % outline.size()];
        area += (p.a - o.a) * (q.b - o.b) - (q.a - o.a) * (p.b - o.b);
    }
    return area;
}

double SweptAngle(const PlanePoints& section, const std::vector<size_t>& indexes, PlanePoint centre)
{
    const size_t m = indexes.size(), n = section.size();
    if (m < 2 || n == 0)
        return 0;
    size_t start = 0, widest = 0;
    for (size_t j = 0; j < m; ++j) {
        const size_t gap = (indexes[(j + 1) % m] + n - indexes[j]) % n;
        if (gap > widest)
            widest = gap, start = (j + 1) % m;
    }
    double swept = 0, previous = 0;
    for (size_t j = 0; j < m; ++j) {
        const PlanePoint& p = section[indexes[(start + j) % m]];
        const double a = std::atan2(p.b - centre.b, p.a - centre.a);
        if (j > 0)
            swept += std::remainder(a - previous, 2 * M_PI);
        previous = a;
    }
    return std::abs(swept) * 180 / M_PI;
}

EdgeRadius SearchEdgeRadius(const PlanePoints& section, PlanePoint edge, double arcAngle)
{
    EdgeRadius out;
    if (section.size() < 3)
        return out;
    const EdgeEnd shape = EdgeEndShape(section, edge);
    if (shape == EdgeEnd::Pointed) {
        out.sharp = true;
        return out;
    }
    if (FlatEdge(section, edge)) {
        out.flat = true;
        return out;
    }
    out.smallRound = shape == EdgeEnd::SmallRound;
    std::vector<std::pair<double, double>> plane;
    std::vector<double> sorted;
    plane.reserve(section.size());
    sorted.reserve(section.size());
    for (const PlanePoint& p : section) {
        plane.emplace_back(p.a, p.b);
        sorted.push_back(airfoilDistance(p, edge));
    }
    std::sort(sorted.begin(), sorted.end());
    const double everyPoint = sorted.back();
    // A step whose radius takes in no new point repeats the previous fit: skip its work.
    size_t lastCount = std::numeric_limits<size_t>::max();
    mainwindow::BladeRadiusResult last;
    auto step = [&](double r) {
        const size_t count = static_cast<size_t>(std::upper_bound(sorted.begin(), sorted.end(), r) - sorted.begin());
        if (count != lastCount) {
            std::vector<size_t> picked;
            last = mainwindow::BladeRadiusStep(plane, edge.a, edge.b, r, &picked);
            if (last.fit == mainwindow::BladeFit::Fitted) // the span swept, not first to last
                last.ArcAng = SweptAngle(section, picked, {last.xc, last.yc});
            lastCount = count;
        }
        out.searchRadius = r;
    };
    double r = kEdgeRadiusStep;
    for (;;) {   // until any circle is found
        step(r);
        r += kEdgeRadiusStep;
        if (last.fit == mainwindow::BladeFit::Fitted)
            break;
        if (out.searchRadius >= everyPoint)
            return out;
    }
    // The swept angle stays below 360: a wider arc is out of reach from the start.
    if (arcAngle >= 360)
        return out;
    // A wider step that admits no circle keeps the last circle and its arc, and the search goes on.
    mainwindow::BladeRadiusResult circle = last;
    while (circle.ArcAng < arcAngle) {   // until the arc is long enough
        if (out.searchRadius >= everyPoint)
            return out;
        r += kEdgeRadiusStep;
        step(r);
        if (last.fit == mainwindow::BladeFit::Fitted)
            circle = last;
    }
    out.measured = !out.smallRound;
    out.xc = circle.xc;
    out.yc = circle.yc;
    out.radius = circle.RC;
    out.arcAngle = circle.ArcAng;
    return out;
}

std::ptrdiff_t NearestPointIndex(const PlanePoints& points, PlanePoint p)
{
    std::ptrdiff_t best = -1;
    double bestD = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < points.size(); ++i) {
        const double d = airfoilDistance(points[i], p);
        if (d < bestD)
            bestD = d, best = static_cast<std::ptrdiff_t>(i);
    }
    return best;
}

} // namespace airfoil
