// Whether an edge of a section comes to a point or ends in a flat face: the rules in
// AirfoilGeometry.h (SharpEdge, FlatEdge).
#include "airfoil/AirfoilGeometry.h"

#include "common/geometry/DegMath.h"
#include "common/geometry/MeasuredTolerance.h"
#include "core/BladeRadius.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace airfoil {

namespace {

// A row is straight while each of its points lies within this of the line through its two ends.
// Each of the three scatters by up to kPointScatter, so a noisy face's points lie up to three
// times that off the line, more in the tails of a normal scatter: ten times keeps a measured face
// whole. A face is straight for its size as well: a row holds its points within a tenth of its
// length (three times the scatter at least), so that the first points of a side leaving a narrow
// face, and the bend of a small arc, stay out of it. An arc stays within that of one line only
// over a turn of 45 degrees, or over sqrt(8 r 0.01) (0.15 at a radius of 0.3); its bend and its
// ends tell it from a face.
constexpr double kFaceStraight = 10 * geom::kPointScatter;
constexpr double kFaceFlatness = 0.1;
double straightWithin(double length)
{
    return std::clamp(kFaceFlatness * length, 3 * geom::kPointScatter, kFaceStraight);
}
// Points within the row's straightness of an end of it, along it, belong to its corner (a dense
// side leaving the face steeply lies that close to the face's line for its first points), and
// dense points at a corner may lie that far past it, in any order along it, as scatter falls.

// A face bends by no more than this many standard errors of the bend a scatter of kPointScatter
// gives the least-squares parabola through its points: a bend beyond it is an arc.
constexpr double kFaceBend = 4;
// A face ends in corners: beyond each end the outline turns away from the face's own way there
// (the tangent of its points' parabola at that end) by this much or more, seen from the end
// towards the first point half the face's length away (kFaceStraight at least, a search step at
// most). Past the end of a straight row of an arc of radius r the outline turns on from the
// arc's tangent by about reach / (2 r): under 30 degrees for r = 0.05 however densely it is
// measured, and by half the angle between two points of a sparse arc (22.5 degrees for five
// points on a half circle), where a corner turns by its whole angle at once.
constexpr double kCornerTurnDeg = 35;

// Points on one circle lie within this of it as measured (rms), where a row with its corners
// lies as far off any circle as its corners are sharp.
constexpr double kArcScatter = geom::kPointScatter;
// The shortest flat face, twenty times the scatter of its points: its edge point lies inside
// it and clear of both corner bands.
constexpr double kFaceShortest = 2 * kFaceStraight;

// Sides that part by less than a right angle seen over the first search radius part by at least
// this much less (degrees): scatter of 0.001 turns a direction over 0.05 by up to 1.6 degrees,
// and the ends of a half circle seen from its middle stand exactly a right angle apart.
constexpr double kNarrowMarginDeg = 2;
// Sides that part so meet at a point when the outline passes this close to the crossing of
// their lines, fitted over a search step of each side: a measured tip lies within its scatter
// of it, and the crossing moves with the lines by as many standard errors as their points
// allow. A round of radius r between sides parting by 2 a keeps r (1 / sin a - 1) from it, 0.4 r
// at least, where the sides stand square to each other.
constexpr double kVertexGap = geom::kSamePlace;
constexpr double kVertexSigmas = 4;

double distanceOf(PlanePoint p, PlanePoint q) { return geom::Hypot2(p.a - q.a, p.b - q.b); }

double segmentDistance(PlanePoint p, PlanePoint a, PlanePoint b)
{
    const double dx = b.a - a.a, dy = b.b - a.b, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.a - a.a) * dx + (p.b - a.b) * dy) / len2, 0.0, 1.0) : 0.0;
    return distanceOf(p, {a.a + t * dx, a.b + t * dy});
}

// The frame of the line from a to b: distances along it from a and across it.
struct RowFrame {
    PlanePoint a;
    double ux = 0, uy = 0, len = 0;

    RowFrame(PlanePoint from, PlanePoint to) : a(from), len(distanceOf(from, to))
    {
        if (len > 0)
            ux = (to.a - from.a) / len, uy = (to.b - from.b) / len;
    }
    double along(PlanePoint p) const { return (p.a - a.a) * ux + (p.b - a.b) * uy; }
    double across(PlanePoint p) const { return (p.b - a.b) * ux - (p.a - a.a) * uy; }
};

// How far the `count` points of the closed section from `from` on lie from the line from the
// first to the last of them, the farthest; infinite unless they all lie within the row's
// straightness of it and between those two, or no farther past either than a corner band.
double rowOff(const PlanePoints& section, size_t from, size_t count)
{
    const size_t n = section.size();
    const RowFrame f(section[from % n], section[(from + count - 1) % n]);
    const double outside = std::numeric_limits<double>::infinity();
    if (!(f.len > 0))
        return outside;
    const double within = straightWithin(f.len);
    double off = 0;
    for (size_t k = 1; k + 1 < count; ++k) {
        const PlanePoint& p = section[(from + k) % n];
        const double along = f.along(p), across = std::abs(f.across(p));
        if (across > within || along < -within || along > f.len + within)
            return outside;
        off = std::max(off, across);
    }
    return off;
}

// The longest row of points on one line that holds the segment from point `i` to the next, grown
// a point at a time on the end whose point keeps the row the straighter (a face's own points
// before a side's first point, which may lie within the row's straightness of its line as well),
// on both at once when they keep it as straight: the same row whichever way the list runs. Its
// first point and its count.
std::pair<size_t, size_t> straightRow(const PlanePoints& section, size_t i)
{
    const size_t n = section.size();
    const double outside = std::numeric_limits<double>::infinity();
    size_t from = i, count = 2;
    while (count + 1 < n) {
        const size_t back = (from + n - 1) % n;
        const double before = rowOff(section, back, count + 1), after = rowOff(section, from, count + 1);
        if (!(before < outside) && !(after < outside))
            break;
        if (std::abs(before - after) <= geom::kPointRounding) {
            // As straight either way, to the rounding of the points: both ends at once, or none.
            if (count + 2 >= n || !(rowOff(section, back, count + 2) < outside))
                break;
            from = back;
            count += 2;
        } else if (before < after) {
            from = back;
            ++count;
        } else {
            ++count;
        }
    }
    return {from, count};
}

// The first point of the outline beyond the row's end `end` (walking by `dir`, +1 or -1, at
// most `left` points on) that lies `reach` or farther from it; null when none does.
const PlanePoint* pointBeyond(const PlanePoints& section, size_t end, int dir, size_t left, double reach)
{
    const size_t n = section.size();
    const PlanePoint& e = section[end];
    for (size_t m = 1; m <= left; ++m) {
        const PlanePoint& p = section[dir > 0 ? (end + m) % n : (end + n - m) % n];
        if (distanceOf(p, e) >= reach)
            return &p;
    }
    return nullptr;
}

// Whether the outline turns at the end `e` towards `beyond` away from the face's way on there,
// the unit (wa, wb), by kCornerTurnDeg or more.
bool turnsAway(PlanePoint e, const PlanePoint* beyond, PlanePoint way)
{
    if (!beyond)
        return false;
    const double d = distanceOf(*beyond, e);
    const double cosTurn = ((beyond->a - e.a) * way.a + (beyond->b - e.b) * way.b) / d;
    return cosTurn <= std::cos(kCornerTurnDeg * M_PI / 180);
}

// Whether the points lie on one circle within the scatter of measured points: the row with the
// points beyond its ends, where a face turns at its corners and an arc runs on.
bool onOneArc(std::vector<std::pair<double, double>> pts)
{
    const mainwindow::BladeCircle c = mainwindow::FitBladeCircle(pts);
    if (!c.converged || !std::isfinite(c.diameter))
        return false;
    double sum2 = 0;
    for (const auto& [a, b] : pts) {
        const double off = geom::Hypot2(a - c.xc, b - c.yc) - c.diameter / 2;
        sum2 += off * off;
    }
    return std::sqrt(sum2 / static_cast<double>(pts.size())) <= kArcScatter;
}

// The least-squares parabola off = c0 + c1 t + c2 t^2 of the points at `at` along a row of
// length `len` and `off` across it, in t = 2 at / len - 1, with the standard error of c2 that a
// scatter of kPointScatter gives it. False when fewer than three places leave no bend to measure.
struct RowParabola {
    double c[3] = {};
    double bendError = 0;
};
bool fitRowParabola(const std::vector<double>& at, const std::vector<double>& off, double len, RowParabola& out)
{
    double m[3][3] = {}, r[3] = {};
    for (size_t i = 0; i < at.size(); ++i) {
        const double t = 2 * at[i] / len - 1, g[3] = {1, t, t * t};
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                m[j][k] += g[j] * g[k];
            r[j] += g[j] * off[i];
        }
    }
    // The inverse by cofactors (the matrix is symmetric): its rows give the coefficients, its
    // last diagonal entry the variance of the square term.
    double inv[3][3];
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3, k1 = (k + 1) % 3, k2 = (k + 2) % 3;
            inv[k][j] = m[j1][k1] * m[j2][k2] - m[j1][k2] * m[j2][k1];
        }
    const double det = m[0][0] * inv[0][0] + m[0][1] * inv[1][0] + m[0][2] * inv[2][0];
    if (!(det > 1e-9 * m[0][0] * m[1][1] * m[2][2]))
        return false;
    for (int j = 0; j < 3; ++j)
        out.c[j] = (inv[j][0] * r[0] + inv[j][1] * r[1] + inv[j][2] * r[2]) / det;
    out.bendError = geom::kPointScatter * std::sqrt(inv[2][2] / det);
    return true;
}

// Whether the straight row of `count` points from `from` is a flat face holding `edge`.
bool faceHolds(const PlanePoints& section, size_t from, size_t count, PlanePoint edge)
{
    const size_t n = section.size();
    const size_t last = (from + count - 1) % n;
    const RowFrame f(section[from], section[last]);
    if (count < 3 || f.len < kFaceShortest)
        return false;
    const double band = straightWithin(f.len);
    const double edgeAlong = f.along(edge);
    if (!(edgeAlong > band && edgeAlong < f.len - band))
        return false;   // at a corner, where a side begins
    // The face's own points lie between its corners; when no point but the ends lies in a corner
    // band, the ends are the face's corners and belong to it as well.
    std::vector<double> at, off, inner, innerOff;
    int nearFirst = 0, nearLast = 0;
    for (size_t k = 0; k < count; ++k) {
        const PlanePoint& p = section[(from + k) % n];
        const double along = f.along(p);
        at.push_back(along);
        off.push_back(f.across(p));
        if (along <= band)
            ++nearFirst;
        else if (along >= f.len - band)
            ++nearLast;
        else
            inner.push_back(along), innerOff.push_back(off.back());
    }
    if (inner.empty())
        return false;   // one segment, or corners only
    // A face bends by no more than a scatter of kPointScatter makes its points bend: a bend
    // beyond kFaceBend standard errors of the square term of their parabola is an arc.
    const bool cornersAreEnds = nearFirst == 1 && nearLast == 1;
    RowParabola bend;
    const bool fitted = cornersAreEnds ? fitRowParabola(at, off, f.len, bend) : fitRowParabola(inner, innerOff, f.len, bend);
    if (fitted && std::abs(bend.c[2]) > kFaceBend * bend.bendError)
        return false;
    // The face's way on at each end, its parabola's tangent there: a row on an arc, however
    // straight within its straightness, turns as the arc does, and its ends with it. Too few points
    // between the corner bands to bend take the whole row's parabola, corners and all.
    const bool turns = fitted || fitRowParabola(at, off, f.len, bend);
    const auto wayOn = [&](double t, double sense) {
        const double slope = turns ? (bend.c[1] + 2 * bend.c[2] * t) * 2 / f.len : 0;
        const double len = geom::Hypot2(1, slope);
        return PlanePoint{sense * (f.ux - slope * f.uy) / len, sense * (f.uy + slope * f.ux) / len};
    };
    const double reach = std::clamp(f.len / 2, kFaceStraight, kEdgeRadiusStep);
    const PlanePoint* afterLast = pointBeyond(section, last, +1, n - count, reach);
    const PlanePoint* beforeFirst = pointBeyond(section, from, -1, n - count, reach);
    if (!turnsAway(section[last], afterLast, wayOn(1, 1)) || !turnsAway(section[from], beforeFirst, wayOn(-1, -1)))
        return false;
    // A sparse arc leaves too few points between the corner bands to bend, and its turn from
    // point to point passes for a corner: the row and the points past its ends on one circle,
    // as closely as measured points lie, are an arc.
    std::vector<std::pair<double, double>> run{{beforeFirst->a, beforeFirst->b}};
    for (size_t k = 0; k < count; ++k)
        run.emplace_back(section[(from + k) % n].a, section[(from + k) % n].b);
    run.emplace_back(afterLast->a, afterLast->b);
    return !onOneArc(std::move(run));
}

// The segment of the closed section (from point i to the next) nearest the edge, and the
// distance of each segment from it.
size_t nearestSegment(const PlanePoints& section, PlanePoint edge, std::vector<double>& away)
{
    const size_t n = section.size();
    away.assign(n, 0);
    size_t best = 0;
    for (size_t i = 0; i < n; ++i) {
        away[i] = segmentDistance(edge, section[i], section[(i + 1) % n]);
        if (away[i] < away[best])
            best = i;
    }
    return best;
}

// One side of the section at an edge, walked from the stretch of the outline nearest the edge:
// the points walked up to the first a search step away from the edge (`far`, the last walked
// when none is), and the side's points from there to two search steps away, which give its
// line: eight at least, so that their scatter about it tells how well they place it.
constexpr size_t kSideLinePoints = 8;
struct EdgeSide {
    PlanePoint far;
    std::vector<PlanePoint> walked, line;
};
EdgeSide walkSide(const PlanePoints& section, size_t i, PlanePoint edge, bool back)
{
    const size_t n = section.size();
    EdgeSide s;
    bool reached = false;
    for (size_t m = 0; m <= n / 2; ++m) {
        const PlanePoint& p = section[back ? (i + n - m) % n : (i + 1 + m) % n];
        const double d = distanceOf(p, edge);
        if (!reached) {
            s.walked.push_back(p);
            s.far = p;
            if (d < kEdgeRadiusStep)
                continue;
            reached = true;
        }
        if (d >= 2 * kEdgeRadiusStep && s.line.size() >= kSideLinePoints)
            break;
        s.line.push_back(p);
    }
    return s;
}

// The least-squares line of a side's points: through their centroid along their main
// direction, with what the points say of its place: the scatter of the points about it (the
// root mean square of their distances, n - 2 degrees of freedom; kPointScatter when two points
// leave none, the rounding of their decimals at least) and the spread of the points along it.
struct SideLine {
    PlanePoint on, dir;
    double scatter = 0, n = 0, spread = 0;

    // The standard error of the line's place across it, `t` along it from the centroid.
    double placeError(double t) const { return scatter * std::sqrt(1 / n + (spread > 0 ? t * t / spread : 0)); }
};
bool sideLine(const std::vector<PlanePoint>& pts, SideLine& out)
{
    if (pts.size() < 2)
        return false;
    const double n = static_cast<double>(pts.size());
    double ma = 0, mb = 0;
    for (const PlanePoint& p : pts)
        ma += p.a, mb += p.b;
    ma /= n, mb /= n;
    double saa = 0, sab = 0, sbb = 0;
    for (const PlanePoint& p : pts)
        saa += (p.a - ma) * (p.a - ma), sab += (p.a - ma) * (p.b - mb), sbb += (p.b - mb) * (p.b - mb);
    if (!(saa + sbb > 0))
        return false;
    const double angle = 0.5 * std::atan2(2 * sab, saa - sbb);
    out.on = {ma, mb};
    out.dir = {std::cos(angle), std::sin(angle)};
    double across2 = 0;
    out.spread = 0;
    for (const PlanePoint& p : pts) {
        const double t = (p.a - ma) * out.dir.a + (p.b - mb) * out.dir.b;
        const double c = (p.b - mb) * out.dir.a - (p.a - ma) * out.dir.b;
        out.spread += t * t;
        across2 += c * c;
    }
    out.n = n;
    out.scatter = pts.size() > 2 ? std::max(std::sqrt(across2 / (n - 2)), geom::kPointRounding) : geom::kPointScatter;
    return true;
}

} // namespace

EdgeEnd EdgeEndShape(const PlanePoints& section, PlanePoint edge)
{
    const size_t n = section.size();
    if (n < 3)
        return EdgeEnd::Open;
    // The sides part at the stretch of the outline nearest the edge: a point nearest it would be
    // either corner of a face across the edge, or a side's point beside it, as scatter falls.
    std::vector<double> away;
    const size_t i = nearestSegment(section, edge, away);
    const EdgeSide back = walkSide(section, i, edge, true), ahead = walkSide(section, i, edge, false);
    const PlanePoint u{back.far.a - edge.a, back.far.b - edge.b}, v{ahead.far.a - edge.a, ahead.far.b - edge.b};
    const double lengths = geom::Hypot2(u.a, u.b) * geom::Hypot2(v.a, v.b);
    if (!(u.a * v.a + u.b * v.b > std::sin(kNarrowMarginDeg * M_PI / 180) * lengths))
        return EdgeEnd::Open;
    // Sides that narrow so come to a point, or are joined by a round too small for the search.
    SideLine s1, s2;
    if (!sideLine(back.line, s1) || !sideLine(ahead.line, s2))
        return EdgeEnd::Pointed;   // too few points to tell
    PlanePoint vertex;
    if (!geom::IntersectLinesPointDirection(s1.on.a, s1.on.b, s1.dir.a, s1.dir.b, s2.on.a, s2.on.b, s2.dir.a, s2.dir.b,
                                            vertex.a, vertex.b))
        return EdgeEnd::SmallRound;
    // How far the crossing may lie from the tip by what the sides' points say of their lines:
    // a line's error across it moves the crossing by that over the sine of the angle between.
    const double e1 = s1.placeError((vertex.a - s1.on.a) * s1.dir.a + (vertex.b - s1.on.b) * s1.dir.b);
    const double e2 = s2.placeError((vertex.a - s2.on.a) * s2.dir.a + (vertex.b - s2.on.b) * s2.dir.b);
    const double sine = std::abs(s1.dir.a * s2.dir.b - s1.dir.b * s2.dir.a);
    const double reach = kVertexGap + kVertexSigmas * geom::Hypot2(e1, e2) / sine;
    // The outline from the one side's far point round the edge to the other's.
    std::vector<PlanePoint> chain(back.walked.rbegin(), back.walked.rend());
    chain.insert(chain.end(), ahead.walked.begin(), ahead.walked.end());
    if (!(reach <= kEdgeRadiusStep)) {
        // Side lines so nearly parallel that their points place the crossing no better than a
        // search step (a thin plate's sides, or sparse sides far from the tip) tell nothing of
        // a point: the outline does. It comes to one where it turns at its point nearest the
        // edge by more than a right angle (the margin aside), seen from there to the first points
        // either way ten times the points' scatter off it; a round of points on its arc turns
        // there by less.
        size_t k = 0;
        for (size_t m = 1; m < chain.size(); ++m)
            if (distanceOf(chain[m], edge) < distanceOf(chain[k], edge))
                k = m;
        const double seen = 10 * geom::kPointScatter;
        size_t before = k, after = k;
        while (before > 0 && distanceOf(chain[before], chain[k]) < seen)
            --before;
        while (after + 1 < chain.size() && distanceOf(chain[after], chain[k]) < seen)
            ++after;
        if (before == k || after == k)
            return EdgeEnd::SmallRound;
        const PlanePoint p{chain[before].a - chain[k].a, chain[before].b - chain[k].b};
        const PlanePoint q{chain[after].a - chain[k].a, chain[after].b - chain[k].b};
        const double spread = geom::Hypot2(p.a, p.b) * geom::Hypot2(q.a, q.b);
        return p.a * q.a + p.b * q.b > std::sin(kNarrowMarginDeg * M_PI / 180) * spread ? EdgeEnd::Pointed
                                                                                       : EdgeEnd::SmallRound;
    }
    double gap = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k + 1 < chain.size(); ++k)
        gap = std::min(gap, segmentDistance(vertex, chain[k], chain[k + 1]));
    return gap <= reach ? EdgeEnd::Pointed : EdgeEnd::SmallRound;
}

bool SharpEdge(const PlanePoints& section, PlanePoint edge) { return EdgeEndShape(section, edge) == EdgeEnd::Pointed; }

bool FlatEdge(const PlanePoints& section, PlanePoint edge)
{
    const size_t n = section.size();
    if (n < 3)
        return false;
    std::vector<double> away;
    const size_t nearest = nearestSegment(section, edge, away);
    const double least = away[nearest];
    // The stretches of the outline as near the edge as its points' scatter allows: an edge point
    // on a corner between two stretches is as near to both, and either may be the face.
    std::vector<bool> inRow(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (away[i] > least + kFaceStraight || inRow[i])
            continue;
        const auto [from, count] = straightRow(section, i);
        for (size_t k = 0; k + 1 < count; ++k)
            inRow[(from + k) % n] = true;
        if (faceHolds(section, from, count, edge))
            return true;
    }
    return false;
}

} // namespace airfoil
