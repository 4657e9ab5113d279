// Whether an edge of a section comes to a point or ends in a flat face: the rules in
// AirfoilGeometry.h (SharpEdge, FlatEdge).
#include "airfoil/AirfoilGeometry.h"

#include "common/geometry/DegMath.h"
#include "common/geometry/MeasuredTolerance.h"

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
// whole. An arc stays this close to one line only over sqrt(8 r 0.01) (0.15 at a radius of 0.3);
// its bend and its ends tell it from a face.
constexpr double kFaceStraight = 10 * geom::kPointScatter;
// Points within this of an end of the row, along it, belong to its corner: a dense side leaving
// the face steeply lies that close to the face's line for its first points.
constexpr double kFaceEndBand = kFaceStraight;
// A face bends by no more than this many standard errors of the bend a scatter of kPointScatter
// gives the least-squares parabola through its points: a bend beyond it is an arc.
constexpr double kFaceBend = 4;
// A face ends in corners: beyond each end the outline turns away from the face's line by this
// much or more within a search step. Past the end of the longest straight row of an arc of radius
// r the outline turns by about (row + step) / (2 r): under 27 degrees for r = 0.3.
constexpr double kCornerTurnDeg = 35;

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

// Whether the `count` points of the closed section from `from` on lie, in their order, within
// kFaceStraight of the line from the first to the last of them and between those two.
bool onOneLine(const PlanePoints& section, size_t from, size_t count)
{
    const size_t n = section.size();
    const RowFrame f(section[from % n], section[(from + count - 1) % n]);
    if (!(f.len > 0))
        return false;
    for (size_t k = 1; k + 1 < count; ++k) {
        const PlanePoint& p = section[(from + k) % n];
        const double along = f.along(p);
        if (std::abs(f.across(p)) > kFaceStraight || along < 0 || along > f.len)
            return false;
    }
    return true;
}

// The longest row of points on one line that holds the segment from point `i` to the next, grown
// a point at a time on either end, on both at once when both fit alone (the same row whichever
// way the list runs): its first point and its count.
std::pair<size_t, size_t> straightRow(const PlanePoints& section, size_t i)
{
    const size_t n = section.size();
    size_t from = i, count = 2;
    while (count + 1 < n) {
        const size_t back = (from + n - 1) % n;
        const bool before = onOneLine(section, back, count + 1), after = onOneLine(section, from, count + 1);
        if (before && after) {
            if (count + 2 >= n || !onOneLine(section, back, count + 2))
                break;
            from = back;
            count += 2;
        } else if (before) {
            from = back;
            ++count;
        } else if (after) {
            ++count;
        } else {
            break;
        }
    }
    return {from, count};
}

// Whether the outline beyond the row's end `end` (the next points walking by `dir`, +1 or -1,
// at most `left` of them) turns away from the straight way on, (wa, wb), by kCornerTurnDeg or
// more: seen from the end, towards the first point a search step away.
bool cornerBeyond(const PlanePoints& section, size_t end, int dir, size_t left, double wa, double wb)
{
    const size_t n = section.size();
    const PlanePoint& e = section[end];
    for (size_t m = 1; m <= left; ++m) {
        const PlanePoint& p = section[dir > 0 ? (end + m) % n : (end + n - m) % n];
        const double d = distanceOf(p, e);
        if (d < kEdgeRadiusStep)
            continue;
        const double cosTurn = ((p.a - e.a) * wa + (p.b - e.b) * wb) / d;
        return cosTurn <= std::cos(kCornerTurnDeg * M_PI / 180);
    }
    return false;
}

// Whether the points, at `at` along a row of length `len` and `off` across it, bend no more than
// a scatter of kPointScatter makes them bend: the square term of their least-squares parabola in
// t = 2 at / len - 1 against its standard error. Fewer than three places leave no bend to measure.
bool bendsAsAFace(const std::vector<double>& at, const std::vector<double>& off, double len)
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
    // The inverse by cofactors: its last column gives the square term and its variance.
    const double c20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double c21 = m[0][1] * m[2][0] - m[0][0] * m[2][1];
    const double c22 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    const double det = m[0][2] * c20 + m[1][2] * c21 + m[2][2] * c22;
    if (!(det > 1e-9 * m[0][0] * m[1][1] * m[2][2]))
        return true;
    const double square = (c20 * r[0] + c21 * r[1] + c22 * r[2]) / det;
    const double error = geom::kPointScatter * std::sqrt(c22 / det);
    return std::abs(square) <= kFaceBend * error;
}

// Whether the straight row of `count` points from `from` is a flat face holding `edge`.
bool faceHolds(const PlanePoints& section, size_t from, size_t count, PlanePoint edge)
{
    const size_t n = section.size();
    const size_t last = (from + count - 1) % n;
    const RowFrame f(section[from], section[last]);
    if (count < 3 || f.len < kEdgeRadiusStep)
        return false;
    const double edgeAlong = f.along(edge);
    if (!(edgeAlong > kFaceEndBand && edgeAlong < f.len - kFaceEndBand))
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
        if (along <= kFaceEndBand)
            ++nearFirst;
        else if (along >= f.len - kFaceEndBand)
            ++nearLast;
        else
            inner.push_back(along), innerOff.push_back(off.back());
    }
    if (inner.empty())
        return false;   // one segment, or corners only
    const bool cornersAreEnds = nearFirst == 1 && nearLast == 1;
    if (!(cornersAreEnds ? bendsAsAFace(at, off, f.len) : bendsAsAFace(inner, innerOff, f.len)))
        return false;
    const size_t beyond = n - count;
    return cornerBeyond(section, last, +1, beyond, f.ux, f.uy) && cornerBeyond(section, from, -1, beyond, -f.ux, -f.uy);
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

} // namespace

bool SharpEdge(const PlanePoints& section, PlanePoint edge)
{
    const size_t n = section.size();
    if (n < 3)
        return false;
    // The sides part at the stretch of the outline nearest the edge: a point nearest it would be
    // either corner of a face across the edge, or a side's point beside it, as scatter falls.
    std::vector<double> away;
    const size_t i = nearestSegment(section, edge, away);
    // Along each side from that stretch: the first point a search step away from the edge.
    const auto side = [&](bool back) {
        PlanePoint p = section[back ? i : (i + 1) % n];
        for (size_t m = 0; m <= n / 2; ++m) {
            p = section[back ? (i + n - m) % n : (i + 1 + m) % n];
            if (distanceOf(p, edge) >= kEdgeRadiusStep)
                break;
        }
        return PlanePoint{p.a - edge.a, p.b - edge.b};
    };
    const PlanePoint u = side(true), v = side(false);
    return u.a * v.a + u.b * v.b > 0;
}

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
