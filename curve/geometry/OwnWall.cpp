#include "curve/geometry/OwnWall.h"

#include "curve/ParallelChunks.h"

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

OwnWall::OwnWall(const PointList& evaluated, bool closed, const Spline& reference, const RaisedSamples& raised)
    : evaluated_(evaluated), closed_(closed && evaluated.size() > 2), own_(evaluated, closed), ids_(indexed(evaluated)),
      index_(coordinates(evaluated, ids_, true), coordinates(evaluated, ids_, false))
{
    measureClearance();
    const ReferenceSense sense(evaluated_, closed_, ids_, index_, reference, raised);
    sense_ = sense.sense();
    senseDoubt_ = sense.doubt();
    sensePairsApart_ = sense.pairsApart();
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
    // Each indexed point is measured on its own: pieces of them side by side.
    constexpr size_t kPerPiece = 256;
    forEachPiece(m, kPerPiece, [&](size_t, size_t begin, size_t end) {
        std::vector<int> near;
        for (size_t k = begin; k < end; ++k) {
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
    });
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
    // A wall just beyond c, facing across or away, is the one c measures where the reference
    // there does not clearly face p's way; where it does, c measures p's wall moved past it.
    // Where the reference at c faces p's way clearly, c may measure p's wall moved past a thin
    // part's other face: so when, of the evaluated points facing that way, p's own stretch lies
    // nearest to c.
    if (crossesAnotherPart(i, n, c, !(facing > kClearlyFacing), scratch)
        && !(facing > kClearlyFacing && measuresOwnStretch(i, n, c)))
        return false;
    // A reference facing p's way within 60 degrees at c is not the measure of a part of the
    // evaluated curve facing across p's normal near c.
    if (facing > kClearlyFacing)
        return true;
    return !(facing < kFacingAway && anotherPartNear(p, n, c, pointDistance(p, c) / 4));
}

bool OwnWall::measuresOwnStretch(size_t i, const Vec2& n, const Vec2& c) const
{
    const Point2D& p = evaluated_[i];
    const double apart = pointDistance(p, c);
    std::vector<int> near;
    index_.within(c.x, c.y, apart, near);
    double best = apart;
    size_t at = i;
    for (const int id : near) {
        const Point2D& q = evaluated_[ids_[static_cast<size_t>(id)]];
        const double d = pointDistance(q, c);
        if (d < best && q.u * n.x + q.v * n.y > kClearlyFacing) {
            best = d;
            at = ids_[static_cast<size_t>(id)];
        }
    }
    // The indexed points lie up to a stride apart: one within two strides of i along the list,
    // or within two of their chords of p, is p's own stretch.
    const size_t count = evaluated_.size(), stride = ids_.size() > 1 ? ids_[1] - ids_[0] : 1;
    const size_t steps = at > i ? at - i : i - at;
    return std::min(steps, closed_ ? count - steps : steps) <= 2 * stride
        || pointDistance(evaluated_[at], p) <= 2 * indexChord_;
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

bool OwnWall::crossesAnotherPart(size_t i, const Vec2& n, const Vec2& c, bool beyondToo, Scratch& scratch) const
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
    const Vec2 u {(c.x - p.x) / apart, (c.y - p.y) / apart};
    own_.findNear(line, Box2::around(middle, beyond), graze, scratch.polyline);
    for (const PolylineCrossings::Crossing& q : scratch.polyline.found)
        if (facesFrom(q.at, normalAt(q), p, n, c, apart)
            && (beyondToo || (q.at.x - p.x) * u.x + (q.at.y - p.y) * u.y <= apart))
            return true;
    // Nearer to p: from a few of the chords beside p on (closer, the polyline through noisy
    // points crosses the line about p itself) to the middle. The curve cannot bend back across
    // p's normal there and still be p's own stretch: such a crossing is another wall.
    const Point2D& before = evaluated_[i == 0 ? (closed_ ? count - 1 : 0) : i - 1];
    const Point2D& after = evaluated_[i + 1 == count ? (closed_ ? 0 : i) : i + 1];
    const double skip = 4 * std::max(pointDistance(evaluated_[i], before), pointDistance(evaluated_[i], after));
    if (!(skip < apart / 2))
        return false;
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

} // namespace curve
