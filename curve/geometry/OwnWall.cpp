#include "curve/geometry/OwnWall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace curve {

namespace {
std::vector<double> coordinates(const PointList& points, const std::vector<size_t>& ids, bool x)
{
    std::vector<double> c;
    c.reserve(ids.size());
    for (const size_t i : ids)
        c.push_back(x ? points[i].x : points[i].y);
    return c;
}
} // namespace

OwnWall::OwnWall(const PointList& evaluated, bool closed, const Spline& reference)
    : evaluated_(evaluated), closed_(closed && evaluated.size() > 2), own_(evaluated, closed), ids_(indexed(evaluated)),
      index_(coordinates(evaluated, ids_, true), coordinates(evaluated, ids_, false))
{
    measureClearance();
    bool alongside = false;
    sense_ = senseFrom(reference, alongside);
    // Where the vote does not tell, or the reference lies along no part of the evaluated
    // points (every pair that voted holds an end and a reference point past it: the vote then
    // compares directions that may lie far apart round the outline, and past a half turn they
    // disagree), how the two follow one another round the outline tells.
    if ((sense_ == 0 || !alongside) && !closed && !reference.isClosed())
        if (const int ends = senseFromEnds(reference, sense_ == 0))
            sense_ = ends;
}

std::vector<size_t> OwnWall::indexed(const PointList& evaluated)
{
    constexpr size_t kIndexed = 8192;
    const size_t n = evaluated.size();
    std::vector<size_t> ids;
    if (n == 0)
        return ids;
    const size_t stride = (n + kIndexed - 1) / kIndexed;
    for (size_t i = 0; i < n; i += stride)
        ids.push_back(i);
    if (ids.back() != n - 1)
        ids.push_back(n - 1);
    return ids;
}

void OwnWall::measureClearance()
{
    // Along the indexed points (the polyline through them stands for the curve's length), the
    // nearest indexed point of another part within a reach of 64 of their chords: one farther
    // along the curve than 1.2 times its distance (a half circle's far end is 1.57 times its
    // distance away along it, a point of the same smooth stretch barely more than 1 time) and
    // two chords.
    const size_t m = ids_.size();
    clearance_.assign(m, 0);
    if (m < 2)
        return;
    std::vector<double> along(m, 0);
    for (size_t k = 1; k < m; ++k)
        along[k] = along[k - 1] + pointDistance(evaluated_[ids_[k - 1]], evaluated_[ids_[k]]);
    const double total = along.back() + (closed_ ? pointDistance(evaluated_[ids_.back()], evaluated_[ids_.front()]) : 0);
    indexChord_ = total / static_cast<double>(closed_ ? m : m - 1);
    const double reach = 64 * indexChord_;
    std::vector<int> near;
    for (size_t k = 0; k < m; ++k) {
        const Point2D& q = evaluated_[ids_[k]];
        double best = reach;
        index_.within(q.x, q.y, reach, near);
        for (const int id : near) {
            const size_t j = static_cast<size_t>(id);
            const double d = pointDistance(q, evaluated_[ids_[j]]);
            double walk = std::fabs(along[j] - along[k]);
            if (closed_)
                walk = std::min(walk, total - walk);
            if (d < best && walk > 1.2 * d + 2 * indexChord_)
                best = d;
        }
        clearance_[k] = best;
    }
}

double OwnWall::clearanceAt(size_t i) const
{
    // From the indexed points on either side of i in the list, less the way from them to i.
    if (clearance_.empty())
        return 0;
    const size_t stride = ids_.size() > 1 ? ids_[1] - ids_[0] : 1;
    const size_t k = std::min(i / stride, ids_.size() - 1), next = std::min(k + 1, ids_.size() - 1);
    return std::min(clearance_[k], clearance_[next]) - 2 * indexChord_;
}

bool OwnWall::holds(size_t i, const Vec2& n, const Vec2& c, const Vec2& along, Scratch& scratch) const
{
    const Vec2 p {evaluated_[i].x, evaluated_[i].y};
    const double facing = referenceFacing(n, along);
    if (facing < -kFacingAway)
        return false;
    // Another wall between p and c, facing across or away, is looked for whatever way the
    // reference faces at c: a wall beyond it may face p's way (the far wall of a slot, a
    // parallel face across the part).
    if (crossesAnotherPart(i, n, c, scratch))
        return false;
    // A reference facing p's way within 60 degrees at c is not the measure of a part of the
    // evaluated curve facing across p's normal near c.
    if (facing > kClearlyFacing)
        return true;
    return !(facing < kFacingAway && anotherPartNear(p, n, c, pointDistance(p, c) / 4));
}

double OwnWall::referenceFacing(const Vec2& n, const Vec2& along) const
{
    const double length = std::sqrt(along.x * along.x + along.y * along.y);
    if (sense_ == 0 || !(length > 0))
        return std::numeric_limits<double>::quiet_NaN();
    // The reference's normal on the evaluated normals' side: its right-hand one times the sense.
    return sense_ * (along.y * n.x - along.x * n.y) / length;
}

namespace {
// q, whose normal is nq, lies nearer to c than to p and within `within` of c, facing across n
// or away from it.
bool facesFrom(const Vec2& q, const Vec2& nq, const Vec2& p, const Vec2& n, const Vec2& c, double within)
{
    const double toC = pointDistance(q, c);
    return toC < pointDistance(q, p) && toC <= within && nq.x * n.x + nq.y * n.y < OwnWall::kFacingAway;
}
} // namespace

bool OwnWall::crossesAnotherPart(size_t i, const Vec2& n, const Vec2& c, Scratch& scratch) const
{
    const Vec2 p {evaluated_[i].x, evaluated_[i].y};
    const double apart = pointDistance(p, c);
    if (!(apart > 0))
        return false;
    // No other part lies within twice the distance (and the grazing margin) of p: nothing to
    // look for.
    if ((2 + kGrazing) * apart < clearanceAt(i))
        return false;
    const size_t count = evaluated_.size();
    const auto normalAt = [&](const PolylineCrossings::Crossing& q) {
        const Point2D& a = evaluated_[static_cast<size_t>(q.segment)];
        const Point2D& b = evaluated_[(static_cast<size_t>(q.segment) + 1) % count];
        const Point2D& near = pointDistance(q.at, a) <= pointDistance(q.at, b) ? a : b;
        return Vec2 {near.u, near.v};
    };
    const Line2D line = Line2D::fromPoints(p, c);
    // A part passing the line within a twentieth of the distance counts as crossing it: the line
    // grazes a wall there (a normal passing a round slot bottom by a hair to the measured one
    // below it).
    const double graze = kGrazing * apart;
    // Nearer to c than to p, from the middle of p and c to as far beyond c as p lies before
    // it. The normal there is that of the segment's nearer end.
    const Vec2 middle {(p.x + c.x) / 2, (p.y + c.y) / 2};
    const Vec2 beyond {2 * c.x - p.x, 2 * c.y - p.y};
    own_.findNear(line, Box2::around(middle, beyond), graze, scratch.polyline);
    for (const PolylineCrossings::Crossing& q : scratch.polyline.found)
        if (facesFrom(q.at, normalAt(q), p, n, c, apart))
            return true;
    // Nearer to p: from a few of the chords beside p on (closer, the polyline through noisy
    // points crosses the line about p itself) to the middle. The curve cannot bend back across
    // p's normal there and still be p's own stretch: such a crossing is another wall.
    const Point2D& before = evaluated_[i == 0 ? (closed_ ? count - 1 : 0) : i - 1];
    const Point2D& after = evaluated_[i + 1 == count ? (closed_ ? 0 : i) : i + 1];
    const double skip = 4 * std::max(pointDistance(evaluated_[i], before), pointDistance(evaluated_[i], after));
    if (!(skip < apart / 2))
        return false;
    const Vec2 u {(c.x - p.x) / apart, (c.y - p.y) / apart};
    const Vec2 from {p.x + skip * u.x, p.y + skip * u.y};
    own_.findNear(line, Box2::around(from, middle), graze, scratch.nearP);
    for (const PolylineCrossings::Crossing& q : scratch.nearP.found) {
        const double ahead = (q.at.x - p.x) * u.x + (q.at.y - p.y) * u.y;
        const Vec2 nq = normalAt(q);
        if (ahead > skip && ahead <= apart / 2 && nq.x * n.x + nq.y * n.y < kFacingAway && !besideInList(i, q.segment))
            return true;
    }
    return false;
}

bool OwnWall::besideInList(size_t i, std::ptrdiff_t k) const
{
    // Segment k runs from point k to the next; round a closed curve either way.
    const size_t count = evaluated_.size();
    const size_t seg = static_cast<size_t>(k);
    const size_t onward = seg >= i ? seg - i : (closed_ ? count - i + seg : count);
    const size_t back = i >= seg + 1 ? i - seg - 1 : (closed_ ? i + count - seg - 1 : count);
    constexpr size_t kFewChords = 4;
    return std::min(onward, back) < kFewChords;
}

bool OwnWall::anotherPartNear(const Vec2& p, const Vec2& n, const Vec2& c, double within) const
{
    // The evaluated point nearest to c, of the indexed ones (evenly spread ones of a long list:
    // the nearest of them lies farther than the nearest point by up to half their spacing,
    // which only keeps a crossing the test would drop).
    double squared = 0;
    const int id = index_.nearest(c.x, c.y, squared);
    if (id < 0)
        return false;
    const Point2D& q = evaluated_[ids_[static_cast<size_t>(id)]];
    return facesFrom(Vec2 {q.x, q.y}, Vec2 {q.u, q.v}, p, n, c, within);
}

namespace {
// The point of the open polyline nearest to q lies inside it, not on an end point.
template <typename PointOf>
bool footInside(int count, const PointOf& pointOf, const Vec2& q)
{
    double best = std::numeric_limits<double>::infinity();
    bool inside = false;
    for (int k = 0; k + 1 < count; ++k) {
        const Vec2 a = pointOf(k), b = pointOf(k + 1);
        const Vec2 d {b.x - a.x, b.y - a.y};
        const double length = d.x * d.x + d.y * d.y;
        const double t = length > 0 ? std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / length, 0.0, 1.0) : 0.0;
        const double gap = pointDistance(q, Vec2 {a.x + t * d.x, a.y + t * d.y});
        if (gap < best) {
            best = gap;
            inside = !((k == 0 && t <= 0) || (k + 2 == count && t >= 1));
        }
    }
    return inside;
}
} // namespace

bool OwnWall::pastAnEnd(size_t i, const Vec2& r) const
{
    // r lies past the end point i when it lies beyond the end's square to the end segment by
    // more than a tenth of its distance from it (about 6 degrees, far above rounding): a
    // reference point beside the end is not past it.
    const size_t n = evaluated_.size();
    if (n < 2 || (i != 0 && i + 1 != n))
        return false;
    const Point2D& end = evaluated_[i];
    const Point2D& inner = evaluated_[i == 0 ? 1 : n - 2];
    const Vec2 in {inner.x - end.x, inner.y - end.y}, out {r.x - end.x, r.y - end.y};
    return in.x * out.x + in.y * out.y < -0.1 * std::hypot(in.x, in.y) * std::hypot(out.x, out.y);
}

int OwnWall::senseFromEnds(const Spline& reference, bool undecided) const
{
    // Two open pieces of one outline that do not lie along each other follow one another
    // round it: the evaluated points from their first to their last, across a gap to one end
    // of the reference, along it and across a gap back to the first. Of the two ways round,
    // the one with the shorter gaps is the outline's. Where the vote gave the reference no
    // side, it needs them a quarter shorter than the other's, far above what rounding or a
    // deviation of the ends does to them. Where the vote gave one from the ends alone, it
    // needs them a tenth shorter (pieces lying alike on both sides of the part leave the vote
    // standing), and neither piece may run beside the other at both its ends (the reference
    // covering the evaluated points or lying within them: they lie along each other).
    const size_t n = evaluated_.size();
    const int m = reference.pointCount();
    if (n < 2 || m < 2)
        return 0;
    const Vec2 a {evaluated_.front().x, evaluated_.front().y}, b {evaluated_.back().x, evaluated_.back().y};
    const Vec2 first = reference.pointAt(0), last = reference.pointAt(m - 1);
    const auto referencePoint = [&](int k) { return reference.pointAt(k); };
    const auto evaluatedPoint = [&](int k) {
        const Point2D& q = evaluated_[static_cast<size_t>(k)];
        return Vec2 {q.x, q.y};
    };
    const int count = static_cast<int>(n);
    if (!undecided
        && ((footInside(m, referencePoint, a) && footInside(m, referencePoint, b))
            || (footInside(count, evaluatedPoint, first) && footInside(count, evaluatedPoint, last))))
        return 0;
    const double onward = pointDistance(b, first) + pointDistance(last, a);
    const double backward = pointDistance(b, last) + pointDistance(first, a);
    if (!(std::min(onward, backward) < (undecided ? 0.75 : 0.9) * std::max(onward, backward)))
        return 0;
    // Which side of the evaluated curve's direction of travel its normals lie on: +1 right.
    double side = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Point2D& p = evaluated_[i];
        const Point2D& q = evaluated_[i + 1];
        side += (q.y - p.y) * p.u - (q.x - p.x) * p.v;
    }
    if (!(std::fabs(side) > 0))
        return 0;
    const int own = side > 0 ? 1 : -1;
    // The reference run onward in its own order carries the evaluated curve's sides on.
    return onward < backward ? own : -own;
}

int OwnWall::senseFrom(const Spline& reference, bool& alongside) const
{
    // Each of (up to some 8,000 evenly spread) reference points is paired with the evaluated
    // point nearest to it and tells how far the evaluated normal there agrees with the
    // reference's normal on the right of its direction of travel (a cosine). The pairs lying
    // closest together vote, those standing for a tenth of the reference's length: where the
    // reference lies along the evaluated curve, they lie on their own part, while pairs farther
    // apart may pair a wall with another one (a thin wall, a slot, the far side of a part
    // scanned in part). A reference lying only beyond the ends of an open evaluated curve (part
    // of a contour listed, the scan elsewhere) is taken as its continuation: its points nearest
    // to an end pair with it.
    const int m = reference.pointCount();
    if (evaluated_.size() < 2 || m < 2)
        return 0;
    struct Pair {
        double squared, chord, vote;
        bool pastAnEnd; // the reference point lies past the evaluated end it is paired with
    };
    std::vector<Pair> pairs;
    constexpr int kPairs = 8192;
    const int step = std::max(1, m / kPairs);
    const bool wraps = reference.isClosed();
    SplineCursor cursor;
    double length = 0;
    for (int j = 0; j < m; j += step) {
        const int before = wraps ? (j + m - 1) % m : std::max(j - 1, 0);
        const int after = wraps ? (j + 1) % m : std::min(j + 1, m - 1);
        Vec2 at, a, b;
        if (!reference.evalPoint(j, at, cursor) || !reference.evalPoint(before, a, cursor)
            || !reference.evalPoint(after, b, cursor))
            continue;
        const Vec2 t {b.x - a.x, b.y - a.y};
        const double chord = std::hypot(t.x, t.y);
        double squared = 0;
        const int id = index_.nearest(at.x, at.y, squared);
        if (!(chord > 0) || id < 0)
            continue;
        const Point2D& q = evaluated_[ids_[static_cast<size_t>(id)]];
        const double vote = (t.y * q.u - t.x * q.v) / chord;
        if (!std::isfinite(vote) || !std::isfinite(chord * squared))
            continue;
        pairs.push_back({squared, chord, vote, pastAnEnd(ids_[static_cast<size_t>(id)], at)});
        length += chord;
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.squared < y.squared; });
    // A few pairs at least, so that a single stray point (a spike reaching towards another
    // wall) does not decide alone.
    constexpr size_t kFewest = 16;
    double sum = 0, total = 0, taken = 0;
    for (size_t k = 0; k < pairs.size() && (k < kFewest || taken < 0.1 * length); ++k) {
        sum += pairs[k].chord * pairs[k].vote;
        total += pairs[k].chord * std::fabs(pairs[k].vote);
        taken += pairs[k].chord;
        alongside = alongside || !pairs[k].pastAnEnd;
    }
    // A sense needs most of the weight on one side: three quarters of it at least.
    if (!(total > 0))
        return 0;
    if (sum > 0.5 * total)
        return 1;
    if (sum < -0.5 * total)
        return -1;
    return 0;
}

} // namespace curve
