#include "curve/geometry/ReferenceSense.h"

#include "curve/geometry/PolygonArea.h"
#include "curve/geometry/ReferenceEnds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace curve {

namespace {

// The chord of the open polyline through `pointOf(0 .. count - 1)` holding the point nearest
// to q, or -1 where that point is an end point.
template <typename PointOf>
int footChord(int count, const PointOf& pointOf, const Vec2& q)
{
    double best = std::numeric_limits<double>::infinity();
    int chord = -1;
    for (int k = 0; k + 1 < count; ++k) {
        const Vec2 a = pointOf(k), b = pointOf(k + 1);
        const Vec2 d {b.x - a.x, b.y - a.y};
        const double length = d.x * d.x + d.y * d.y;
        const double t = length > 0 ? std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / length, 0.0, 1.0) : 0.0;
        const double gap = pointDistance(q, Vec2 {a.x + t * d.x, a.y + t * d.y});
        if (gap < best) {
            best = gap;
            chord = (k == 0 && t <= 0) || (k + 2 == count && t >= 1) ? -1 : k;
        }
    }
    return chord;
}

// The point of the open polyline nearest to q lies inside it, not on an end point.
template <typename PointOf>
bool footInside(int count, const PointOf& pointOf, const Vec2& q)
{
    return footChord(count, pointOf, q) >= 0;
}

// The distance from q to the chord from a to b, and its foot.
double chordDistance(const Vec2& q, const Vec2& a, const Vec2& b, Vec2& foot)
{
    const Vec2 d {b.x - a.x, b.y - a.y};
    const double length = d.x * d.x + d.y * d.y;
    const double t = length > 0 ? std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / length, 0.0, 1.0) : 0.0;
    foot = Vec2 {a.x + t * d.x, a.y + t * d.y};
    return pointDistance(q, foot);
}

// The distance from q to the polyline through `pointOf(0 .. count - 1)` (closed: the last
// joined to the first), on the chords beside its point `k` nearest to q.
template <typename PointOf>
double polylineDistance(int count, bool closed, const PointOf& pointOf, int k, const Vec2& q, Vec2& foot)
{
    foot = pointOf(k);
    double best = pointDistance(q, foot);
    for (const int from : {k - 1, k}) {
        int a = from, b = from + 1;
        if (closed) {
            a = (a + count) % count;
            b = b % count;
        } else if (a < 0 || b >= count) {
            continue;
        }
        Vec2 f;
        const double d = chordDistance(q, pointOf(a), pointOf(b), f);
        if (d < best) {
            best = d;
            foot = f;
        }
    }
    return best;
}

// How the polyline through `pointOf(0 .. count - 1)` bends at `from`, on it at or beside its
// point `at` (closed: round the seam): +1 towards w (a unit direction), -1 away from it, 0 where
// it does not bend clearly. It is taken through a point either way about `reach` from `from`;
// where no point lies that far on one side (an open end lies nearer), through the points about
// half the reach and the reach on the other. The turn between the two chords must be above 2.3
// degrees (its sine above 0.04): rounding of the points and noise stay far below over such a
// reach.
template <typename PointOf>
int bendTowards(int count, bool closed, const PointOf& pointOf, int at, const Vec2& from, double reach, const Vec2& w)
{
    // The point the bend is taken through on one side: of the points walked from half the
    // distance to one and a half times it, the one in the middle by its direction from `from`.
    // A ridge or groove narrower than that stretch, on a run the other curve does not have,
    // lifts only a few of them, while the first point at the distance may stand on its flank.
    // The walk passes over points beyond the stretch (the top of such a ridge, however high)
    // until as many have followed one another as it walked inside it. Where fewer than three
    // lie in the stretch (a sparse list), the first point at the distance.
    std::vector<std::pair<double, int>> stretch;
    const auto reachFrom = [&](int way, double distance) {
        stretch.clear();
        int first = -1, inside = 0, beyond = 0;
        for (int k = at + way, walked = 0; walked < count; k += way, ++walked) {
            if (!closed && (k < 0 || k >= count))
                break;
            const int j = (k % count + count) % count;
            const double apart = pointDistance(pointOf(j), from);
            if (apart >= distance && first < 0)
                first = j;
            if (apart > 1.5 * distance) {
                if (++beyond > inside)
                    break;
                continue;
            }
            beyond = 0;
            ++inside;
            if (apart >= 0.5 * distance)
                stretch.push_back({0.0, j});
        }
        if (first < 0 || stretch.size() < 3)
            return first;
        const Vec2 base {pointOf(stretch.front().second).x - from.x, pointOf(stretch.front().second).y - from.y};
        for (std::pair<double, int>& p : stretch) {
            const Vec2 q {pointOf(p.second).x - from.x, pointOf(p.second).y - from.y};
            p.first = std::atan2(base.x * q.y - base.y * q.x, base.x * q.x + base.y * q.y);
        }
        const auto middle = stretch.begin() + static_cast<std::ptrdiff_t>(stretch.size() / 2);
        std::nth_element(stretch.begin(), middle, stretch.end());
        return middle->second;
    };
    const int before = reachFrom(-1, reach), after = reachFrom(1, reach);
    Vec2 a, b, c;
    if (before >= 0 && after >= 0) {
        a = pointOf(before), b = from, c = pointOf(after);
    } else if (after >= 0) {
        const int half = reachFrom(1, reach / 2);
        if (half < 0)
            return 0;
        a = from, b = pointOf(half), c = pointOf(after);
    } else if (before >= 0) {
        const int half = reachFrom(-1, reach / 2);
        if (half < 0)
            return 0;
        a = pointOf(before), b = pointOf(half), c = from;
    } else {
        return 0;
    }
    const Vec2 u {b.x - a.x, b.y - a.y}, v {c.x - b.x, c.y - b.y};
    const double turn = u.x * v.y - u.y * v.x, lengths = std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
    if (!(std::fabs(turn) > 0.04 * lengths))
        return 0;
    // Turning left, the curve bends towards the left of its way from a to c.
    const double left = -(c.y - a.y) * w.x + (c.x - a.x) * w.y;
    if (left == 0)
        return 0;
    return (turn > 0) == (left > 0) ? 1 : -1;
}

int signOf(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// How far the polyline through `at` turns against its main way in all (radians): the lesser
// of its turns to the left and to the right summed.
double turnAgainstTheBend(const std::vector<Vec2>& at)
{
    double left = 0, right = 0;
    for (size_t k = 2; k < at.size(); ++k) {
        const Vec2 u {at[k - 1].x - at[k - 2].x, at[k - 1].y - at[k - 2].y}, v {at[k].x - at[k - 1].x, at[k].y - at[k - 1].y};
        const double turn = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
        (turn > 0 ? left : right) += std::fabs(turn);
    }
    return std::min(left, right);
}

// The polyline through `pointOf(0 .. count - 1)` bends one way: cut into 16 stretches of equal
// length, each stood for by the median of its points' coordinates (a spike or dent narrower
// than half a stretch moves no median; noise and rounding turn nothing at that scale), it turns
// the other way by 20 degrees at most in all.
template <typename PointOf>
bool bendsOneWay(int count, const PointOf& pointOf, double length)
{
    constexpr int kStretches = 16;
    if (count < 2 || !(length > 0))
        return false;
    std::array<std::vector<double>, kStretches> xs, ys;
    const int stride = std::max(1, count / 4096);
    double walked = 0;
    Vec2 before = pointOf(0);
    for (int k = 0; k < count; ++k) {
        const Vec2 q = pointOf(k);
        walked += pointDistance(before, q);
        before = q;
        if (k % stride != 0)
            continue;
        const int at = std::min(kStretches - 1, static_cast<int>(walked / length * kStretches));
        xs[static_cast<size_t>(at)].push_back(q.x);
        ys[static_cast<size_t>(at)].push_back(q.y);
    }
    std::vector<Vec2> at;
    for (int k = 0; k < kStretches; ++k) {
        std::vector<double>& x = xs[static_cast<size_t>(k)];
        std::vector<double>& y = ys[static_cast<size_t>(k)];
        if (x.empty())
            continue;
        const auto middle = static_cast<std::ptrdiff_t>(x.size() / 2);
        std::nth_element(x.begin(), x.begin() + middle, x.end());
        std::nth_element(y.begin(), y.begin() + middle, y.end());
        at.push_back(Vec2 {x[static_cast<size_t>(middle)], y[static_cast<size_t>(middle)]});
    }
    constexpr double kOtherWay = 20 * 3.141592653589793 / 180;
    return turnAgainstTheBend(at) <= kOtherWay;
}

// The polyline turns the other way by 3 degrees at most in all, taken between its points at
// least a 64th of its length apart (on a part bending one way all round, its chords between
// any points turn one way; rounding turns them by far less). For the evaluated points, free of
// spikes: a cambered section's lower surface aft or a shallow valley between lobes among them
// turns more, and the part then does not bend one way all round.
bool turnsOneWay(const PointList& piece)
{
    if (piece.size() < 3)
        return true;
    double length = 0;
    for (size_t k = 1; k < piece.size(); ++k)
        length += pointDistance(piece[k - 1], piece[k]);
    std::vector<Vec2> at {Vec2 {piece.front().x, piece.front().y}};
    for (const Point2D& q : piece)
        if (pointDistance(q, at.back()) >= length / 64)
            at.push_back(Vec2 {q.x, q.y});
    constexpr double kOtherWay = 3 * 3.141592653589793 / 180;
    return turnAgainstTheBend(at) <= kOtherWay;
}

// Up to about `most` evenly spread points of `piece`, its first among them.
std::vector<Vec2> spread(const PointList& piece, size_t most)
{
    const size_t stride = std::max<size_t>(1, piece.size() / most);
    std::vector<Vec2> sampled;
    for (size_t k = 0; k < piece.size(); k += stride)
        sampled.push_back(Vec2 {piece[k].x, piece[k].y});
    return sampled;
}

// Whether the point of `sampled` nearest to q is neither its first nor its last.
bool nearestInside(const std::vector<Vec2>& sampled, const Point2D& q)
{
    size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < sampled.size(); ++j) {
        const double d = pointDistance(q, sampled[j]);
        if (d < best) {
            best = d;
            nearest = j;
        }
    }
    return nearest != 0 && nearest + 1 != sampled.size();
}

// The segments from a to b and from c to d cross each other (not merely touching).
bool segmentsCross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d)
{
    const auto turn = [](const Vec2& p, const Vec2& q, const Vec2& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double ca = turn(c, d, a), cb = turn(c, d, b), ac = turn(a, b, c), ad = turn(a, b, d);
    return ((ca > 0 && cb < 0) || (ca < 0 && cb > 0)) && ((ac > 0 && ad < 0) || (ac < 0 && ad > 0));
}

// The two open pieces joined into a loop by straight bridges, from `own`'s last point to
// `other`'s first one and from `other`'s last back to `own`'s first (`onward`), or to and from
// `other`'s other ends: no bridge crosses the other bridge or a chord of either piece. Where
// the pieces cross each other, they do so either way.
bool closesSimply(const std::vector<Vec2>& own, const std::vector<Vec2>& other, bool onward)
{
    const Vec2 otherIn = onward ? other.front() : other.back(), otherOut = onward ? other.back() : other.front();
    const std::array<std::array<Vec2, 2>, 2> bridges {std::array<Vec2, 2> {own.back(), otherIn},
                                                      std::array<Vec2, 2> {otherOut, own.front()}};
    if (segmentsCross(bridges[0][0], bridges[0][1], bridges[1][0], bridges[1][1]))
        return false;
    for (const std::array<Vec2, 2>& bridge : bridges)
        for (const std::vector<Vec2>* piece : {&own, &other})
            for (size_t k = 1; k < piece->size(); ++k)
                if (segmentsCross(bridge[0], bridge[1], (*piece)[k - 1], (*piece)[k]))
                    return false;
    return true;
}

// A piece's chord line (from its first point to its last) and how far the piece lies off it
// on either side: `high` on the left of the chord's direction, `low` (negative) on the right.
struct ChordLine {
    Vec2 from, along;
    double length = 0, low = 0, high = 0;
    explicit ChordLine(const PointList& piece)
        : from {piece.front().x, piece.front().y}, length(pointDistance(piece.front(), piece.back()))
    {
        along = length > 0 ? Vec2 {(piece.back().x - from.x) / length, (piece.back().y - from.y) / length} : Vec2 {};
        for (const Point2D& q : piece) {
            low = std::min(low, side(q));
            high = std::max(high, side(q));
        }
    }
    double side(const Point2D& q) const { return along.x * (q.y - from.y) - along.y * (q.x - from.x); }
    // Whether q lies across the line from the chord itself, between its ends.
    bool over(const Point2D& q) const
    {
        const double at = along.x * (q.x - from.x) + along.y * (q.y - from.y);
        return at > 0 && at < length;
    }
    // The arc's height: how far the piece lies off the line at most.
    double bulge() const { return std::max(-low, high); }
};

// On a part bending one way all round, a piece lies on one side of its chord line (its arc) and the
// outline beyond its ends on the other: the other piece lies beyond the chord line from the arc. A
// piece bending the other way (a cambered section's lower surface aft, bending into the part) has
// the rest of the outline on its arc's side; one bending both ways (the whole of that lower
// surface) crosses its chord line by about as much as it bulges. The arc may cross the line by a
// third of its height (a face flattening towards an end, noise, a dent). The other piece's points
// count farther than `apart` from the piece (where the two lie along each other, off each other by
// a deviation, they lie on the arc together; an end of it that near leaves the rest of it counting:
// a section's upper surface ending beside the thin part aft has its thick part on the lower
// surface's arc side); beyond the piece's ends, only those lying off the line by more than `apart`
// too (an offset of the outline may lie on either side of it there; a piece across a lobed part's
// valley, bending into it, has the lobes across the part on its arc's side, far off its line).
// Points within a hundredth of the arc's height of the line (rounding) count for neither side; nine
// in ten of the others must lie beyond it. Where none of them is left, those beyond the piece's
// ends nearer its line than `apart` (not beside the piece) tell the same way: a section's nose,
// beyond the end of a stretch of its lower surface that bends into the part, lies on that
// stretch's arc side; the rest of a round part lies beyond the line of a long arc of it. With
// none of those either (the other piece runs along the piece), it tells nothing against the
// rule. `nearOnly` tells that only the points beyond the ends nearer the line told.
// Up to 512 evenly spread points of either piece are looked at; the nearest of the piece's lies
// up to half their chord farther than the piece.
bool liesBeyondChord(const PointList& piece, const PointList& other, bool& nearOnly)
{
    nearOnly = false;
    if (piece.size() < 3 || other.empty())
        return true;
    const ChordLine line(piece);
    if (!(line.along.x != 0 || line.along.y != 0))
        return true;
    if (std::min(-line.low, line.high) > line.bulge() / 3)
        return false;
    const double apart = 2 * line.bulge();
    constexpr size_t kMost = 512;
    const size_t stride = std::max<size_t>(1, piece.size() / kMost), otherStride = std::max<size_t>(1, other.size() / kMost);
    std::vector<Vec2> sampled;
    double chord = 0;
    for (size_t k = 0; k < piece.size(); k += stride) {
        const Vec2 q {piece[k].x, piece[k].y};
        if (!sampled.empty())
            chord = std::max(chord, pointDistance(sampled.back(), q));
        sampled.push_back(q);
    }
    const double within = apart + chord / 2;
    const auto beside = [&](const Point2D& q) {
        return std::any_of(sampled.begin(), sampled.end(), [&](const Vec2& r) { return pointDistance(q, r) <= within; });
    };
    const double arc = line.high > -line.low ? 1 : -1, near = 0.01 * line.bulge();
    size_t onArcSide = 0, counted = 0, nearOnArcSide = 0, nearCounted = 0;
    for (size_t k = 0; k < other.size(); k += otherStride) {
        const double off = line.side(other[k]) * arc;
        if (std::fabs(off) <= near || beside(other[k]))
            continue;
        if (!line.over(other[k]) && std::fabs(off) <= apart) {
            ++nearCounted;
            if (off > 0)
                ++nearOnArcSide;
            continue;
        }
        ++counted;
        if (off > 0)
            ++onArcSide;
    }
    nearOnly = counted == 0 && nearCounted > 0;
    return counted > 0 ? 10 * onArcSide <= counted : 10 * nearOnArcSide <= nearCounted;
}

// The other piece lies well across the piece's chord line from its arc: of its points over the
// chord (up to 512 evenly spread ones) nearest to the piece between its ends, two in three lie
// beyond the line by more than an eighth of the arc's height (by more than the whole height past a
// half circle), the piece lying on one side of its line (as in liesBeyondChord). A piece's own
// measure, lying off it by a deviation below the arc's height, runs along the arc or through the
// region the arc and its chord close, and lies that far beyond the line only towards its ends,
// where the arc comes within the deviation of it; the other face of the part lies across it (a
// section's lower surface under the upper one's chord, beyond it by less than the upper surface
// bulges).
bool liesFarBeyondChord(const PointList& piece, const PointList& other)
{
    if (piece.size() < 3 || other.empty())
        return false;
    const ChordLine line(piece);
    if (!(line.along.x != 0 || line.along.y != 0) || std::min(-line.low, line.high) > line.bulge() / 3)
        return false;
    constexpr size_t kMost = 512;
    const size_t stride = std::max<size_t>(1, other.size() / kMost);
    const std::vector<Vec2> sampled = spread(piece, kMost);
    if (sampled.size() < 3)
        return false;
    // Past a half circle (a U round a thin part's tip), all the piece has over its chord lies
    // near its ends: there only the whole arc's height tells.
    const double arc = line.high > -line.low ? 1 : -1;
    const double beyond = line.bulge() <= line.length / 2 ? line.bulge() / 8 : line.bulge();
    size_t far = 0, counted = 0;
    for (size_t k = 0; k < other.size(); k += stride) {
        // Nearest to an end of the piece, a point runs on from it (a leg beyond a listed
        // corner's end crosses its chord line), not across it.
        if (!line.over(other[k]) || !nearestInside(sampled, other[k]))
            continue;
        ++counted;
        if (-line.side(other[k]) * arc > beyond)
            ++far;
    }
    return counted > 0 && 3 * far >= 2 * counted;
}

// Most points of `other` (two in three of up to 256 evenly spread ones whose foot on `piece`
// lies inside it) lie beside a stretch of the piece with another stretch of it across: the
// line through such a point and its foot meets the piece again, beyond the foot or beyond the
// point (a U round a thin part's tip or a slot's end, both faces listed, the scan beside one of
// them, outside it or between the two). The point then runs along the face it lies beside; a
// face across the part from a listed one has none of the piece beyond it.
bool besideAFaceWithOneAcross(const PointList& piece, const PointList& other)
{
    const std::vector<Vec2> sampled = spread(piece, 1024);
    const int n = static_cast<int>(sampled.size());
    if (n < 3 || other.empty())
        return false;
    double reach = 0;
    for (int k = 1; k < n; ++k)
        reach += pointDistance(sampled[static_cast<size_t>(k - 1)], sampled[static_cast<size_t>(k)]);
    const auto at = [&sampled](int k) { return sampled[static_cast<size_t>(k)]; };
    const size_t stride = std::max<size_t>(1, other.size() / 256);
    size_t beside = 0, counted = 0;
    for (size_t i = 0; i < other.size(); i += stride) {
        const Vec2 q {other[i].x, other[i].y};
        const int k = footChord(n, at, q);
        if (k < 0)
            continue;
        Vec2 foot;
        const double gap = chordDistance(q, at(k), at(k + 1), foot);
        if (!(gap > 0))
            continue;
        ++counted;
        const Vec2 u {(foot.x - q.x) / gap, (foot.y - q.y) / gap};
        const Vec2 from {q.x - reach * u.x, q.y - reach * u.y}, to {foot.x + reach * u.x, foot.y + reach * u.y};
        for (int j = 0; j + 1 < n; ++j) {
            if (std::abs(j - k) <= 2)
                continue;
            if (segmentsCross(from, to, at(j), at(j + 1))) {
                ++beside;
                break;
            }
        }
    }
    return counted > 0 && 3 * beside >= 2 * counted;
}

// The stretch of `piece` lying across from `other`: of up to 2048 evenly spread points of it,
// those whose nearest point of `other` (of up to 512 evenly spread ones) is none of its ends.
PointList facing(const PointList& piece, const PointList& other)
{
    const size_t pieceStride = std::max<size_t>(1, piece.size() / 2048);
    const std::vector<Vec2> sampled = spread(other, 512);
    PointList across;
    if (sampled.size() < 3)
        return across;
    for (size_t i = 0; i < piece.size(); i += pieceStride)
        if (nearestInside(sampled, piece[i]))
            across.push_back(piece[i]);
    return across;
}

// Closed by its chord, the piece bends clearly one way: +1 or -1 as its area's sign, 0 where its
// ends lie within a twentieth of its length (a whole outline listed open closes on nothing), the
// area is below 1/200 of the squared length (as a 3.5 degree arc: a straight face's area is
// rounding and noise) or it turns both ways (a piece across a slot's mouth or a lobe's valley).
int clearBend(const PointList& piece)
{
    if (piece.size() < 3)
        return 0;
    double length = 0;
    for (size_t k = 1; k < piece.size(); ++k)
        length += pointDistance(piece[k - 1], piece[k]);
    const double area = signedPolygonArea(piece);
    const auto at = [&piece](int k) { return Vec2 {piece[static_cast<size_t>(k)].x, piece[static_cast<size_t>(k)].y}; };
    if (!(pointDistance(piece.front(), piece.back()) > 0.05 * length && std::fabs(area) > 0.005 * length * length
          && bendsOneWay(static_cast<int>(piece.size()), at, length)))
        return 0;
    return signOf(area);
}

} // namespace

ReferenceSense::ReferenceSense(const PointList& evaluated, bool closed, const std::vector<size_t>& ids,
                               const PlaneRadiusIndex& index, const Spline& reference, const RaisedSamples& raised)
    : evaluated_(evaluated), closed_(closed), ids_(ids), index_(index), raised_(raised)
{
    if (evaluated_.size() < 2 || reference.pointCount() < 2)
        return;
    const bool bothOpen = !closed_ && !reference.isClosed();
    if (closed_ && reference.isClosed())
        sense_ = fromAreas(reference);
    if (sense_ == 0 && bothOpen)
        sense_ = fromSameStretch(reference);
    if (sense_ != 0)
        return;
    bool alongside = false, parallel = false, across = false;
    int along = 0, besideOnly = 0, alongOnly = 0;
    double pairsApart = 0, alongApart = 0;
    const int pairs =
        fromPairs(reference, alongside, parallel, across, along, pairsApart, besideOnly, alongOnly, alongApart);
    // The reference running along the evaluated points, both bending the same way about them,
    // is the direct evidence: it outweighs how the pieces may lie round the outline.
    if (bothOpen)
        sense_ = along;
    // Where the ways round the chords tell one side, one piece lying only beyond the other's
    // ends near its chord line, and the closest pairs, beside the evaluated points, running
    // their way and lying within a twentieth of the longer piece, the other, the input holds
    // both: the reference may be the evaluated points' own wall a deviation off (a section's
    // nose beyond the end of a stretch of its lower surface bending into the part) or another
    // face of a part that thin. The side stays undecided.
    if (sense_ == 0 && bothOpen) {
        bool nearOnly = false;
        sense_ = fromChords(reference, nearOnly);
        if (sense_ != 0 && nearOnly && pairs == -sense_ && alongside && parallel && !across
            && pairsApart < longerPiece(reference) / 20) {
            sense_ = 0;
            return;
        }
    }
    // A continuation whose bridges close the two into a loop that crosses itself, where the
    // other way round closes it simply, pairs ends across the part (an end on one flank of a
    // thin part pointing along it at the other piece's end on the other flank): it tells none.
    if (sense_ == 0 && bothOpen) {
        sense_ = fromContinuation(reference, pairsApart);
        if (sense_ != 0 && fromClosing(reference) == -sense_)
            sense_ = 0;
    }
    if (sense_ != 0)
        return;
    // The evaluated points bending towards a reference that lies well across their chord and
    // runs along none of them: the pairs face each other across the part, and only the way
    // round the outline can tell.
    if (bothOpen && along == 0 && pairs != 0 && acrossTheBend(reference, pairsApart)) {
        sense_ = fromEnds(reference, true);
        return;
    }
    // Pairs lying farther apart than either piece is long (a short list on one flat of a
    // polygon, the scan on a flat across it): their bends cannot show whether the reference
    // runs along the evaluated points, and a deviation larger than both pieces is the part
    // across; only the way round the outline can tell.
    if (bothOpen && along == 0 && pairs != 0 && pairsApart > longerPiece(reference)) {
        sense_ = fromEnds(reference, true);
        return;
    }
    sense_ = pairs;
    // Pairs lying across the part, none along it: the evaluated points run along none of the
    // reference, and only the way round the outline can tell the side.
    if (across) {
        sense_ = bothOpen ? fromEnds(reference, true) : 0;
        return;
    }
    // Where no pair lies beside the evaluated points, or their vote is split, two open pieces
    // of one outline that do not lie along each other follow one another round it. Where the
    // pairs that voted all run at an angle (two flats or legs beside a corner, beside the
    // evaluated points or past an end of them), their vote counts as none: the way round
    // decides, wherever the pieces lie.
    // First, where the pairs running the evaluated points' way, taken alone, tell a side (where
    // the vote is split, none of the pairs runs their way, or those at an angle outvote them)
    // and lie no farther apart than the listed points nearest to the reference do (within a
    // fifth): they pair the reference with the stretch it runs nearest, while the closest pairs,
    // at an angle, lie where it crosses a chord (a scan along one face of a sparse list, crossing
    // the chord that cuts a thin part's tip). A face across the part pairs farther off than the
    // listed points it runs along.
    // Next, the listed points lying nearest to the reference, where listed points facing the
    // other way lie beside it farther off: where the vote is split, lying within a twentieth of
    // the shorter piece; where the pairs tell the other side, lying no nearer than those pairs
    // (within a fifth): a chord across a thin part's tip, running within 20 degrees of its faces
    // (a sparse list of both), crosses the scan of one face, and the pairs closest to it take
    // the normals of the points at its ends, on either face.
    int voted = pairs;
    int listed = 0;
    const bool openBeside = alongside && bothOpen;
    const double listedApart = openBeside ? listedToReference(reference, listed) : 0;
    if ((sense_ == 0 || !parallel || alongOnly == -sense_) && openBeside && alongOnly != 0
        && alongApart <= 1.2 * listedApart) {
        sense_ = voted = alongOnly;
        pairsApart = alongApart;
    } else if (openBeside && listed != 0
               && ((sense_ == 0 && listedApart <= std::min(evaluatedLength(), referenceLength(reference)) / 20)
                   || (listed == -sense_ && pairsApart <= 1.2 * listedApart))) {
        sense_ = voted = listed;
        pairsApart = listedApart;
    } else if ((sense_ == 0 || !alongside || !parallel) && bothOpen) {
        int ends = fromEnds(reference, sense_ == 0 || (alongside && !parallel));
        // Pairs past an end, all at an angle, and the pieces lying alike round the outline
        // both ways, or along each other: a gap as clear as the undecided side needs.
        if (ends == 0 && !alongside && !parallel)
            ends = fromEnds(reference, true);
        // No pair beside the evaluated points, the gaps alike both ways: how the two close.
        if (ends == 0 && !alongside)
            ends = fromClosing(reference);
        if (ends != 0)
            sense_ = ends;
    }
    // A split vote, nothing else telling: the pairs beside the evaluated points.
    if (sense_ == 0)
        sense_ = besideOnly;
    // Still nothing: the pairs running the evaluated points' way alone, however far apart they
    // lie.
    if (sense_ == 0 && alongOnly != 0) {
        sense_ = voted = alongOnly;
        pairsApart = alongApart;
    }
    // The pairs decided, lying too far apart for a small deviation: against the way round the
    // outline, or with nothing else in the input telling either side. Against the way round,
    // the pairs are measured against the shorter piece: a scan running on far past a short list
    // (from a thin wall's tip along its other face) lies along it no farther than the list
    // reaches, whatever length it runs on for. Closer together, an end of the evaluated points
    // reaching the reference, within half the pairs' distance, still leaves the side in
    // doubt: a list running round a thin part's tip by a point onto the face scanned ends on
    // the scan, its other points lying across the part.
    pairsApart_ = pairsApart;
    if (bothOpen && sense_ != 0 && sense_ == voted
        && (pairsApart > std::min(evaluatedLength(), referenceLength(reference)) / 20
            || endToReference(reference) < pairsApart / 2)) {
        bool against = false, with = along == sense_;
        for (const int other : {fromEnds(reference, false), fromEnds(reference, true), fromClosing(reference)}) {
            against = against || other == -sense_;
            with = with || other == sense_;
        }
        doubt_ = against ? Doubt::againstTheWayRound : with ? Doubt::none : Doubt::pairsAlone;
        // With nothing else telling either side, against the longer piece: a short list lying a
        // small deviation off a long scan along it (a short stretch of one face scanned) gives
        // the same pairs.
        if (doubt_ == Doubt::pairsAlone && !(pairsApart > longerPiece(reference) / 20))
            doubt_ = Doubt::none;
    }
}

bool ReferenceSense::overlap(const Spline& reference) const
{
    // The reference covers both ends of the evaluated points, or lies within them: the feet of
    // the ends of either on the other lie inside it. Near an end of the reference, its run
    // ends where its end samples reach along it: an end sample raised or dented, or the run
    // bending round a nose or tip, turns the chords there towards a point lying past the run,
    // whose foot would then fall inside them.
    const int n = static_cast<int>(evaluated_.size()), m = reference.pointCount();
    const std::vector<ReferenceEnd> ends = referenceEnds(reference, raised_);
    const auto referencePoint = [&](int k) { return reference.pointAt(k); };
    const auto evaluatedPoint = [&](int k) {
        const Point2D& q = evaluated_[static_cast<size_t>(k)];
        return Vec2 {q.x, q.y};
    };
    const auto covered = [&](const Vec2& q) {
        const int chord = footChord(m, referencePoint, q);
        if (chord < 0)
            return false;
        for (const ReferenceEnd& end : ends) {
            const bool nearEnd = end.first == 0 ? chord < end.items : chord >= end.first;
            if (nearEnd && end.liesPast(q))
                return false;
        }
        return true;
    };
    return (covered(evaluatedPoint(0)) && covered(evaluatedPoint(n - 1)))
        || (footInside(n, evaluatedPoint, reference.pointAt(0)) && footInside(n, evaluatedPoint, reference.pointAt(m - 1)));
}

bool ReferenceSense::raisedPoint(int j) const
{
    RaisedSamples::Run run;
    return raised_.runAtSample(j, run);
}

int ReferenceSense::ownSide() const
{
    double side = 0;
    for (size_t i = 0; i + 1 < evaluated_.size(); ++i) {
        const Point2D& p = evaluated_[i];
        const Point2D& q = evaluated_[i + 1];
        side += (q.y - p.y) * p.u - (q.x - p.x) * p.v;
    }
    return signOf(side);
}

int ReferenceSense::fromAreas(const Spline& reference) const
{
    // Two whole outlines of one part run the same way round or not: the reference's material
    // lies on the evaluated points' side of its travel when they do.
    const double area = signedPolygonArea(static_cast<size_t>(reference.pointCount()),
                                          [&reference](size_t k) { return reference.pointAt(static_cast<int>(k)); });
    return ownSide() * signOf(signedPolygonArea(evaluated_)) * signOf(area);
}

int ReferenceSense::fromSameStretch(const Spline& reference) const
{
    // Two open pieces over the same stretch of the outline have each end beside an end of the
    // other: the sums of the distances between the ends paired either way differ fourfold, the
    // smaller one is below a twentieth of their length, and their lengths agree within it and
    // a quarter (a piece covering the rest of the outline, between the same two ends, is
    // longer; two faces of a thin part listed alike, end across from end, fail the share),
    // and the evaluated points' middle lies within that share of the reference too.
    const int m = reference.pointCount();
    const Vec2 e0 {evaluated_.front().x, evaluated_.front().y}, e1 {evaluated_.back().x, evaluated_.back().y};
    const Vec2 r0 = reference.pointAt(0), r1 = reference.pointAt(m - 1);
    const double alike = pointDistance(e0, r0) + pointDistance(e1, r1);
    const double crossed = pointDistance(e0, r1) + pointDistance(e1, r0);
    double own = 0, other = 0;
    for (size_t i = 1; i < evaluated_.size(); ++i)
        own += pointDistance(evaluated_[i - 1], evaluated_[i]);
    for (int k = 1; k < m; ++k)
        other += pointDistance(reference.pointAt(k - 1), reference.pointAt(k));
    const double ends = std::min(alike, crossed), share = 0.05 * (own + other) / 2;
    if (!(ends < 0.25 * std::max(alike, crossed) && ends < share
          && std::fabs(own - other) < ends + 0.25 * std::min(own, other)))
        return 0;
    // Between the same two ends, the rest of the outline may be about as long (two halves of
    // a round part): over the same stretch, the evaluated points' middle lies as near the
    // reference as their ends do.
    double along = 0;
    size_t middle = 0;
    while (middle + 1 < evaluated_.size() && along < own / 2) {
        along += pointDistance(evaluated_[middle], evaluated_[middle + 1]);
        ++middle;
    }
    const Vec2 mid {evaluated_[middle].x, evaluated_[middle].y};
    double nearest = std::numeric_limits<double>::infinity();
    for (int k = 1; k < m; ++k) {
        Vec2 foot;
        nearest = std::min(nearest, chordDistance(mid, reference.pointAt(k - 1), reference.pointAt(k), foot));
    }
    if (!(nearest < share))
        return 0;
    // Each evaluated end lies beside the reference's end it pairs with, not beside another
    // stretch of it: the reference's point nearest to it lies within that share of the end
    // along the reference. Two pieces round a thin part, each from one face round its tip to
    // the other and started beside each other, pair their ends across the wall the other way,
    // while each end lies beside the other piece's far end, along its own face.
    const auto besideItsEnd = [&](const Vec2& q, bool fromFirst) {
        double best = std::numeric_limits<double>::infinity(), walked = 0, at = 0;
        for (int k = 1; k < m; ++k) {
            const Vec2 a = reference.pointAt(k - 1), b = reference.pointAt(k);
            Vec2 foot;
            const double d = chordDistance(q, a, b, foot);
            if (d < best) {
                best = d;
                at = walked + pointDistance(a, foot);
            }
            walked += pointDistance(a, b);
        }
        return (fromFirst ? at : walked - at) < share;
    };
    const bool firstWithFirst = alike < crossed;
    if (!besideItsEnd(e0, firstWithFirst) || !besideItsEnd(e1, !firstWithFirst))
        return 0;
    return firstWithFirst ? ownSide() : -ownSide();
}

int ReferenceSense::fromChords(const Spline& reference, bool& nearOnly) const
{
    // Closed by its chord, an open piece bending one way runs round the region it bends about
    // the way the outline does (on a part bending one way all round, as round parts, sections
    // and thin walls with their tips do, wherever it lies). So the signs of the two areas tell
    // whether the pieces run the same way round, where both pieces are open (their ends apart
    // by a twentieth of their length: a whole outline listed open closes on nothing), bend
    // clearly (the area at least 1/200 of the squared length, as a 3.5 degree arc does: a
    // straight face's area is rounding and noise) and one way (a piece across a slot's mouth
    // or a lobe's valley turns both ways), each lying beyond the other's chord line from the
    // other's arc (liesBeyondChord); the reference without its spikes and dents. Each piece is
    // taken without its last few points at either end (up to 5, an eighth of it at most): a
    // spike or dent on the end samples, deeper than the part is thick, would turn the area
    // round.
    PointList own, other;
    trimmedPieces(reference, own, other);
    nearOnly = false;
    bool ownNear = false, otherNear = false;
    if (!turnsOneWay(own) || !liesBeyondChord(own, other, ownNear) || !liesBeyondChord(other, own, otherNear))
        return 0;
    nearOnly = ownNear || otherNear;
    return ownSide() * clearBend(own) * clearBend(other);
}

void ReferenceSense::trimmedPieces(const Spline& reference, PointList& own, PointList& other) const
{
    const auto trimmed = [](int count, const auto& pointOf, const auto& skip) {
        const int cut = std::min(5, count / 8);
        PointList piece;
        piece.reserve(static_cast<size_t>(std::max(0, count - 2 * cut)));
        for (int k = cut; k < count - cut; ++k) {
            if (skip(k))
                continue;
            const Vec2 q = pointOf(k);
            piece.push_back(Point2D {q.x, q.y});
        }
        return piece;
    };
    own = trimmed(
        static_cast<int>(evaluated_.size()),
        [&](int k) {
            const Point2D& q = evaluated_[static_cast<size_t>(k)];
            return Vec2 {q.x, q.y};
        },
        [](int) { return false; });
    other = trimmed(
        reference.pointCount(), [&](int k) { return reference.pointAt(k); }, [&](int k) { return raisedPoint(k); });
}

bool ReferenceSense::acrossTheArc(const Spline& reference) const
{
    PointList own, other;
    trimmedPieces(reference, own, other);
    if (clearBend(other) == 0 || !turnsOneWay(other) || !(closestApproach(reference) > evaluatedLength()))
        return false;
    // Beyond it by more than a hundredth of the arc's height, as in liesBeyondChord: a point
    // that near the line lies on it within rounding.
    const ChordLine line(other);
    const double arc = line.high > -line.low ? 1 : -1, near = 0.01 * line.bulge();
    return std::all_of(evaluated_.begin(), evaluated_.end(), [&](const Point2D& q) { return line.side(q) * arc < -near; });
}

double ReferenceSense::evaluatedLength() const
{
    double own = 0;
    for (size_t k = 1; k < evaluated_.size(); ++k)
        own += pointDistance(evaluated_[k - 1], evaluated_[k]);
    return own;
}

double ReferenceSense::referenceLength(const Spline& reference) const
{
    double length = 0;
    for (int k = 1; k < reference.pointCount(); ++k)
        length += pointDistance(reference.pointAt(k - 1), reference.pointAt(k));
    return length;
}

double ReferenceSense::longerPiece(const Spline& reference) const
{
    return std::max(evaluatedLength(), referenceLength(reference));
}

bool ReferenceSense::acrossTheBend(const Spline& reference, double pairsApart) const
{
    // The evaluated points bend clearly one way, and the reference lies across their chord
    // line, well beyond it, bending less than half as much (its arc's height against its
    // chord's squared length): the other face of the part, which a pair votes for as if it ran
    // along them a thickness off (section faces, the lower one bending into the part aft). The
    // part's own measure, lying off it by more than its arc's height, bends about as much.
    PointList own, other;
    trimmedPieces(reference, own, other);
    if (!(turnsOneWay(own) && clearBend(own) != 0 && other.size() >= 3 && liesFarBeyondChord(own, other)))
        return false;
    // Both faces listed, round a thin part's tip or a slot's end: the reference runs beside one
    // of them, a deviation off it, however the chord of the two lies. All the evaluated points
    // count: a sparse list's end samples may reach along most of the reference.
    if (besideAFaceWithOneAcross(evaluated_, other))
        return false;
    // Where the pieces reach along each other, the feet of both ends of one inside the other,
    // the reference may run beside part of the evaluated points, a deviation off them: then
    // the closest pairs lie within an eighth of the arc's height, far nearer than the other
    // face of a part the reference lies across (a thin section's lower surface under its
    // upper one, each end's foot on the other inside it).
    if (overlap(reference) && !(pairsApart > ChordLine(own).bulge() / 8))
        return false;
    // Where the reference lies across them, the evaluated points bend too, by a tenth of their
    // mean bend at least (its arc's height against its chord's squared length): a bend at an
    // end of them only (a corner the scan runs on from along a leg) tells nothing there.
    const PointList across = facing(own, other);
    if (across.size() < 3)
        return false;
    const ChordLine ownChord(own), acrossChord(across);
    if (!(acrossChord.bulge() * ownChord.length * ownChord.length
          > 0.1 * ownChord.bulge() * acrossChord.length * acrossChord.length))
        return false;
    // Over the stretch where the two lie across from each other, the reference bends less
    // than half as much as the evaluated points: running along the evaluated points, a
    // deviation off them, it bends as they do there, wherever beyond them it runs on.
    const PointList facingOther = facing(other, own);
    const ChordLine otherChord(facingOther.size() >= 3 ? facingOther : other);
    return 2 * otherChord.bulge() * acrossChord.length * acrossChord.length
        < acrossChord.bulge() * otherChord.length * otherChord.length;
}

int ReferenceSense::fromContinuation(const Spline& reference, double pairsApart) const
{
    // One open piece runs on from an end of the other: the direction at the end of either,
    // taken away from the piece, points at the other one's end within 45 degrees, 60 in both
    // (a gap of up to some 60 degrees of a round part; two faces of a thin part side by side,
    // or pieces lying along each other, do not point at each other's ends). A gap bending
    // round evenly turns both directions alike from the line between the ends; where they
    // differ, the way one end misses the other's line (the gap times the difference of their
    // sines) must stay below the distance the two pieces keep from each other everywhere,
    // else the pieces lie nearer beside each other than they continue one another (a scan
    // along one face of a thin part, the listed points turning round its tip and back along
    // the other face). Where they turn opposite ways, a step sideways, neither may turn by 30
    // degrees or more: an end turning that sharply is a step across the part (the end of a
    // stretch round a thin part's tip on the face the scan does not run along, pointing at
    // the scan from across the part, the two lying nowhere nearer than there), where a
    // measured deviation off the listed face turns each end by less than that over a gap of
    // three times it, and an end still bending round a part's end, the gap running straight
    // on, turns both the same way. The evaluated end's direction is the chord to its
    // neighbour. Where the two ends meet (a listed stretch round a tip or nose, the scan
    // starting where it ends), the line between them tells no way: the reference's end lies
    // within twice the evaluated end chord's length of its end along that chord, either way
    // (the scan may start beside the last listed point but one), and off its line by less than
    // a quarter of the distance the pairs lie apart (the measured deviation; two faces side by
    // side lie a thickness apart). There the pieces must run on from the ends opposite ways,
    // their directions more than 120 degrees apart (two pieces side by side leave together).
    // Where both evaluated ends run on so into one reference end, telling opposite orders, the
    // one lying nearer the other's line (by less than half as far) tells. Every end pair found
    // so must tell the same order; one of the reference's ends running on into the evaluated
    // points' first point, or their last one into the reference's first, carries the sides on
    // as in fromEnds.
    const size_t n = evaluated_.size();
    const int m = reference.pointCount();
    if (n < 2 || m < 3)
        return 0;
    const double pi = 3.141592653589793;
    const double within = std::cos(45 * pi / 180), both = 60 * pi / 180;
    const int in = std::max(1, std::min(5, (m - 1) / 4));
    double apart = -1; // measured once, where an end pair asks for it
    int found = 0;
    for (const bool referenceLast : {false, true}) {
        // The reference's end and its direction are taken a few samples in, from as many
        // before them, and again at the scale of the gap to the nearer evaluated end (from the
        // first sample a sixteenth of the gap in and the first one as far again before it): a
        // spike or dent on the end samples, however many they are, turns the second one only
        // where the reference bends away before the gap; either one running on tells.
        const int end = referenceLast ? m - 1 : 0, way = referenceLast ? -1 : 1;
        const Vec2 tip = reference.pointAt(end);
        const double fine = pointDistance(tip, reference.pointAt(end + way * in));
        const double coarse = std::min(pointDistance(tip, evaluated_.front()), pointDistance(tip, evaluated_.back())) / 16;
        int order = 0;
        for (const double reach : {fine, std::max(fine, coarse)}) {
            int at = end + way * in;
            while (at + way >= 0 && at + way < m && pointDistance(tip, reference.pointAt(at)) < reach)
                at += way;
            // The direction is taken no farther back than a corner: a short run past a corner
            // (a scan ending a little way along a leg) points its own way, not the other leg's.
            int back = at;
            while (back + way >= 0 && back + way < m && pointDistance(reference.pointAt(at), reference.pointAt(back)) < reach
                   && !turnsAway(reference, at, back, way))
                back += way;
            const Vec2 e = reference.pointAt(at), behind = reference.pointAt(back);
            const Vec2 te {e.x - behind.x, e.y - behind.y};
            // Each evaluated end the reference's end runs on into: the order it tells, and how
            // far the two lie off each other's lines (the lesser of the two distances).
            std::array<std::pair<int, double>, 2> runsOn {};
            for (const bool evaluatedLast : {false, true}) {
                const Point2D& f = evaluated_[evaluatedLast ? n - 1 : 0];
                const Point2D& inner = evaluated_[evaluatedLast ? n - 2 : 1];
                const Vec2 tf {f.x - inner.x, f.y - inner.y}, v {f.x - e.x, f.y - e.y};
                const double gap = std::hypot(v.x, v.y), lengthE = std::hypot(te.x, te.y), lengthF = std::hypot(tf.x, tf.y);
                if (!(lengthE > 0 && lengthF > 0))
                    continue;
                const Vec2 w {tip.x - f.x, tip.y - f.y};
                const double offLine = std::fabs(w.x * tf.y - w.y * tf.x) / lengthF;
                if (std::fabs(w.x * tf.x + w.y * tf.y) <= 2 * lengthF * lengthF && offLine <= pairsApart / 4) {
                    if (!(te.x * tf.x + te.y * tf.y < -0.5 * lengthE * lengthF))
                        continue;
                    // The reference's end short of the evaluated one, beside the points before it:
                    // it runs on past that end, beside it, no farther off than twice the pairs
                    // (not along the face across from it, its end meeting the end chord's line
                    // where that chord turns across the part).
                    if (w.x * tf.x + w.y * tf.y < 0 && !(toReference(Vec2 {f.x, f.y}, reference) <= 2 * pairsApart))
                        continue;
                    runsOn[evaluatedLast] = {referenceLast != evaluatedLast ? 1 : -1, offLine};
                    continue;
                }
                if (!(gap > 0))
                    continue;
                const double cosE = (te.x * v.x + te.y * v.y) / (lengthE * gap);
                const double cosF = -(tf.x * v.x + tf.y * v.y) / (lengthF * gap);
                if (!(cosE > within && cosF > within))
                    continue;
                const double turnE = std::acos(std::min(1.0, cosE)), turnF = std::acos(std::min(1.0, cosF));
                if (!(turnE + turnF <= both))
                    continue;
                if (apart < 0)
                    apart = closestApproach(reference);
                // Signed, both from the line between the ends: an even bend turns them alike, a
                // step sideways (the two faces of a thin part, one end on each, the line between
                // them across the part) turns them opposite ways.
                const double sinE = (v.x * te.y - v.y * te.x) / (gap * lengthE);
                const double sinF = (v.x * tf.y - v.y * tf.x) / (gap * lengthF);
                const bool stepSideways = sinE * sinF < 0;
                if (!(gap * std::fabs(sinE - sinF) < apart)
                    || (stepSideways && !(std::max(std::fabs(sinE), std::fabs(sinF)) < 0.5)))
                    continue;
                runsOn[evaluatedLast] = {referenceLast != evaluatedLast ? 1 : -1, gap * std::min(std::fabs(sinE), std::fabs(sinF))};
            }
            // Both evaluated ends telling opposite orders (a stretch round a thin part's tip, the
            // reference running on from the end on one face, the end on the other face a
            // thickness aside): the one lying off the reference's line by less than half as much
            // as the other tells; else neither.
            int onward = runsOn[0].first;
            if (onward != 0 && runsOn[1].first != 0 && runsOn[1].first != onward) {
                if (runsOn[1].second < 0.5 * runsOn[0].second)
                    onward = runsOn[1].first;
                else if (!(runsOn[0].second < 0.5 * runsOn[1].second))
                    return 0;
            } else if (onward == 0) {
                onward = runsOn[1].first;
            }
            if (onward == 0)
                continue;
            if (order != 0 && order != onward)
                return 0;
            order = onward;
        }
        if (order != 0 && found != 0 && found != order)
            return 0;
        if (order != 0)
            found = order;
    }
    return found * ownSide();
}

bool ReferenceSense::turnsAway(const Spline& reference, int at, int back, int way) const
{
    // The chord from sample `back` on turns from the first one behind `at` by more than 45
    // degrees (a corner; sampling and rounding turn chords by far less), neither of them on a
    // spike or dent.
    if (back == at || raisedPoint(at) || raisedPoint(at + way) || raisedPoint(back) || raisedPoint(back + way))
        return false;
    const Vec2 a = reference.pointAt(at), a1 = reference.pointAt(at + way);
    const Vec2 b = reference.pointAt(back), b1 = reference.pointAt(back + way);
    const Vec2 first {a1.x - a.x, a1.y - a.y}, next {b1.x - b.x, b1.y - b.y};
    const double lengths = std::hypot(first.x, first.y) * std::hypot(next.x, next.y);
    return lengths > 0 && first.x * next.x + first.y * next.y < std::cos(3.141592653589793 / 4) * lengths;
}

double ReferenceSense::closestApproach(const Spline& reference) const
{
    // Over up to some 4,000 evenly spread reference points, each one's distance to the
    // polyline through the indexed evaluated points beside its nearest one (not the points of
    // a spike reaching towards them).
    const int m = reference.pointCount();
    const int step = std::max(1, m / 4096);
    const int indexed = static_cast<int>(ids_.size());
    const auto evaluatedAt = [&](int k) {
        const Point2D& q = evaluated_[ids_[static_cast<size_t>(k)]];
        return Vec2 {q.x, q.y};
    };
    double best = std::numeric_limits<double>::infinity();
    for (int j = 0; j < m; j += step) {
        if (raisedPoint(j))
            continue;
        const Vec2 r = reference.pointAt(j);
        double squared = 0;
        const int id = index_.nearest(r.x, r.y, squared);
        if (id < 0)
            continue;
        Vec2 foot;
        best = std::min(best, polylineDistance(indexed, closed_, evaluatedAt, id, r, foot));
    }
    return best;
}

void ReferenceSense::spreadReference(const Spline& reference, std::vector<int>& samples, std::vector<double>& xs,
                                     std::vector<double>& ys) const
{
    const int m = reference.pointCount();
    const int step = std::max(1, m / 8192);
    for (int j = 0; j < m; j += step) {
        if (raisedPoint(j))
            continue;
        const Vec2 r = reference.pointAt(j);
        samples.push_back(j);
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
}

double ReferenceSense::listedToReference(const Spline& reference, int& vote) const
{
    // Over the reference points the pairs take.
    std::vector<int> samples;
    std::vector<double> xs, ys;
    spreadReference(reference, samples, xs, ys);
    const PlaneRadiusIndex sampled(xs, ys);
    const int count = static_cast<int>(xs.size());
    const bool wraps = reference.isClosed();
    const auto sampleAt = [&](int k) { return Vec2 {xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)]}; };
    struct Near {
        double distance, cosine;
        bool beside; // its foot lies inside the reference, not at an end of it
    };
    std::vector<Near> near;
    double best = std::numeric_limits<double>::infinity();
    const size_t n = evaluated_.size();
    for (const size_t id : ids_) {
        const Point2D& q = evaluated_[id];
        double squared = 0;
        const int k = sampled.nearest(q.x, q.y, squared);
        if (k < 0)
            continue;
        Vec2 foot;
        const double d = polylineDistance(count, wraps, sampleAt, k, Vec2 {q.x, q.y}, foot);
        // Where the list turns back on itself (its chords either side more than 90 degrees
        // apart: a sparse list round a thin part's tip), the point's normal faces no wall.
        bool turnsBack = false;
        if (closed_ || (id > 0 && id + 1 < n)) {
            const Point2D& before = evaluated_[(id + n - 1) % n];
            const Point2D& after = evaluated_[(id + 1) % n];
            turnsBack = (q.x - before.x) * (after.x - q.x) + (q.y - before.y) * (after.y - q.y) < 0;
        }
        // The reference's way there, over the samples either side.
        const Vec2 a = sampleAt(wraps ? (k + count - 1) % count : std::max(k - 1, 0));
        const Vec2 b = sampleAt(wraps ? (k + 1) % count : std::min(k + 1, count - 1));
        const double chord = pointDistance(a, b);
        const double cosine = ((b.y - a.y) * q.u - (b.x - a.x) * q.v) / chord;
        // The foot on an end chord clamped to its end (up to rounding of the clamped step).
        const bool atEnd = !wraps && count >= 2
                           && (pointDistance(foot, sampleAt(0)) <= 1e-9 * pointDistance(sampleAt(0), sampleAt(1))
                               || pointDistance(foot, sampleAt(count - 1))
                                      <= 1e-9 * pointDistance(sampleAt(count - 2), sampleAt(count - 1)));
        near.push_back({d, std::isfinite(cosine) && !turnsBack ? cosine : 0, !atEnd});
        best = std::min(best, d);
    }
    // The listed points lying nearest to the reference (within a fifth of the nearest), where it
    // runs their way (within 20 degrees), vote with the cosine between their normals and its
    // right-hand one; three quarters of the weight on one side tell it.
    const double aligned = std::cos(20 * 3.141592653589793 / 180);
    double sum = 0, total = 0;
    for (const Near& p : near) {
        if (!(p.distance <= 1.2 * best) || !(std::fabs(p.cosine) >= aligned))
            continue;
        sum += p.cosine;
        total += std::fabs(p.cosine);
    }
    vote = total > 0 && sum > 0.5 * total ? 1 : total > 0 && sum < -0.5 * total ? -1 : 0;
    // Only where listed points facing the other way (within 60 degrees) lie beside the
    // reference too: one face listed, or the other face's points lying only past its ends, and
    // the face across scanned, a thin part's thickness off, gives the same nearest points.
    const bool otherBeside =
        std::any_of(near.begin(), near.end(), [vote](const Near& p) { return p.beside && p.cosine * vote <= -0.5; });
    if (!otherBeside)
        vote = 0;
    return best;
}

double ReferenceSense::toReference(const Vec2& q, const Spline& reference) const
{
    double best = std::numeric_limits<double>::infinity();
    const int m = reference.pointCount();
    for (int j = 0; j + 1 < m; ++j) {
        if (raisedPoint(j) || raisedPoint(j + 1))
            continue;
        Vec2 foot;
        best = std::min(best, chordDistance(q, reference.pointAt(j), reference.pointAt(j + 1), foot));
    }
    return best;
}

double ReferenceSense::endToReference(const Spline& reference) const
{
    const Point2D &first = evaluated_.front(), &last = evaluated_.back();
    return std::min(toReference(Vec2 {first.x, first.y}, reference), toReference(Vec2 {last.x, last.y}, reference));
}

bool ReferenceSense::pastAnEnd(size_t i, const Vec2& r) const
{
    // r lies past the end point i when it lies beyond the end's square to the end segment by
    // more than a tenth of its distance from it (about 6 degrees, far above rounding): a
    // reference point beside the end is not past it.
    const size_t n = evaluated_.size();
    if (closed_ || n < 2 || (i != 0 && i + 1 != n))
        return false;
    const Point2D& end = evaluated_[i];
    const Point2D& inner = evaluated_[i == 0 ? 1 : n - 2];
    const Vec2 in {inner.x - end.x, inner.y - end.y}, out {r.x - end.x, r.y - end.y};
    return in.x * out.x + in.y * out.y < -0.1 * std::hypot(in.x, in.y) * std::hypot(out.x, out.y);
}

int ReferenceSense::fromPairs(const Spline& reference, bool& alongside, bool& parallel, bool& across, int& along,
                              double& pairsApart, int& besideOnly, int& alongOnly, double& alongApart) const
{
    // Chords beside one another differing by more than this factor: one of them bridges a gap.
    constexpr double kUneven = 2.5;
    // Up to some 8,000 evenly spread reference points, indexed themselves: a pair's evaluated
    // foot must not lie much nearer to another stretch of the reference. `alongside` learns
    // whether a pair that voted lies beside the evaluated points, not past an end. The points of
    // the reference's spikes and dents are left out: they neither vote nor bend it, and its
    // bends are those of the run under them.
    const int m = reference.pointCount();
    const bool wraps = reference.isClosed();
    std::vector<int> samples;
    std::vector<double> xs, ys;
    spreadReference(reference, samples, xs, ys);
    const PlaneRadiusIndex sampled(xs, ys);
    const int sampleCount = static_cast<int>(samples.size());
    const int indexed = static_cast<int>(ids_.size());
    const auto evaluatedAt = [&](int k) {
        const Point2D& q = evaluated_[ids_[static_cast<size_t>(k)]];
        return Vec2 {q.x, q.y};
    };
    const auto sampleAt = [&](int k) { return Vec2 {xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)]}; };
    struct Pair {
        double distance, chord, vote;
        double runsWith; // the cosine between the reference's way and the evaluated one at the foot
        bool past; // the reference point lies past the evaluated end it is paired with
        int sample, id; // the reference sample, and the indexed evaluated point nearest to it
        Vec2 foot;
    };
    std::vector<Pair> pairs;
    double length = 0;
    for (int s = 0; s < sampleCount; ++s) {
        const int j = samples[static_cast<size_t>(s)];
        const int before = wraps ? (j + m - 1) % m : std::max(j - 1, 0);
        const int after = wraps ? (j + 1) % m : std::min(j + 1, m - 1);
        const Vec2 at = sampleAt(s), a = reference.pointAt(before), b = reference.pointAt(after);
        // The direction from the chords on either side; where one of them is far longer than
        // the other (it bridges a gap, or the list jumps back along a stretch it holds
        // elsewhere), from the shorter one alone, so that the bridge neither turns the
        // direction nor weighs as much as the stretch it spans.
        Vec2 t {b.x - a.x, b.y - a.y};
        const double toBefore = std::hypot(at.x - a.x, at.y - a.y), toAfter = std::hypot(b.x - at.x, b.y - at.y);
        if (toBefore > kUneven * toAfter && toAfter > 0)
            t = Vec2 {2 * (b.x - at.x), 2 * (b.y - at.y)};
        else if (toAfter > kUneven * toBefore && toBefore > 0)
            t = Vec2 {2 * (at.x - a.x), 2 * (at.y - a.y)};
        const double chord = std::hypot(t.x, t.y);
        double squared = 0;
        const int id = index_.nearest(at.x, at.y, squared);
        if (!(chord > 0) || id < 0)
            continue;
        const bool past = pastAnEnd(ids_[static_cast<size_t>(id)], at);
        Vec2 foot;
        const double apart = polylineDistance(indexed, closed_, evaluatedAt, id, at, foot);
        const int near = sampled.nearest(foot.x, foot.y, squared);
        Vec2 back;
        const double reach = polylineDistance(sampleCount, wraps, sampleAt, near, foot, back);
        if (!(reach >= 0.7 * apart))
            continue;
        const Point2D& q = evaluated_[ids_[static_cast<size_t>(id)]];
        const double vote = (t.y * q.u - t.x * q.v) / chord;
        if (!std::isfinite(vote) || !std::isfinite(apart))
            continue;
        // The way the evaluated points run at the foot: the chord it lies on, not the normal of
        // the point nearest to it, which a sparse list turns at a corner between its points; or
        // that point's own way where it runs the reference's way: a chord over a stretch the
        // list leaves out (a corner or bend skipped) runs along no wall, and a scan of the leg
        // beyond it, crossing it, has its closest pairs there.
        double runsWith = 0, nearest = std::numeric_limits<double>::infinity();
        for (const int from : {id - 1, id}) {
            int k0 = from, k1 = from + 1;
            if (closed_) {
                k0 = (k0 + indexed) % indexed;
                k1 %= indexed;
            } else if (k0 < 0 || k1 >= indexed) {
                continue;
            }
            const Vec2 e0 = evaluatedAt(k0), e1 = evaluatedAt(k1);
            Vec2 onChord;
            const double gap = chordDistance(at, e0, e1, onChord);
            const double cosine =
                std::fabs((e1.x - e0.x) * t.x + (e1.y - e0.y) * t.y) / (pointDistance(e0, e1) * chord);
            if (!std::isfinite(cosine))
                continue;
            if (gap < nearest - 1e-12 * (1 + gap))
                runsWith = cosine;
            else if (!(gap > nearest + 1e-12 * (1 + gap)))
                runsWith = std::max(runsWith, cosine);
            nearest = std::min(nearest, gap);
        }
        runsWith = std::max(runsWith, std::fabs(vote));
        pairs.push_back({apart, chord, vote, runsWith, past, s, id, foot});
    }
    // Each pair stands for the reference its chords span, up to twice their median. A scan's
    // spacing changes gradually (closer round a tip sampled by angle), while the flanks of a
    // groove or ridge too wide for a spike or dent span chords a hundred times it; deeper than
    // a thin part is thick, such a flank reaches across the evaluated points and pairs nearest
    // to them. Weighed by its chords, that one pair would outweigh all the others that vote
    // with it, and its cosine, across the part's way, would leave the side undecided.
    if (!pairs.empty()) {
        std::vector<double> chords;
        chords.reserve(pairs.size());
        for (const Pair& pair : pairs)
            chords.push_back(pair.chord);
        const auto middle = chords.begin() + static_cast<std::ptrdiff_t>(chords.size() / 2);
        std::nth_element(chords.begin(), middle, chords.end());
        const double most = 2 * *middle;
        for (Pair& pair : pairs) {
            pair.chord = std::min(pair.chord, most);
            length += pair.chord;
        }
    }
    // The pairs lying closest together vote: where the reference lies along the evaluated
    // curve, they lie on their own part, while pairs farther apart may pair a wall with another
    // one. A reference lying only beyond the ends of an open evaluated curve (part of a contour
    // listed, the scan elsewhere) is taken as its continuation: its points nearest to an end
    // pair with it.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    // A few pairs at least, so that a single stray point (a spike reaching towards another
    // wall) does not decide alone.
    constexpr size_t kFewest = 16;
    // A pair lies across the part, not along it, where the two curves bend clearly towards
    // each other about it (two faces of a round part, a section, a thin ellipse):
    // a wall and its own measure, lying off it, bend the same way (about one centre). Such
    // pairs do not vote; where they weigh more than the others, the evaluated points run along
    // none of the reference and the pairs tell nothing.
    // The bends are taken over twice the pair's distance, up to half the shorter curve.
    double shortest = 0, other = 0;
    for (int k = 1; k < indexed; ++k)
        shortest += pointDistance(evaluatedAt(k - 1), evaluatedAt(k));
    for (int k = 1; k < sampleCount; ++k)
        other += pointDistance(sampleAt(k - 1), sampleAt(k));
    shortest = std::min(shortest, other);
    // A pair lies alongside only where the two curves run the same way there, their directions
    // within 20 degrees (far above what turning the part, rounding or a sparse list does to
    // them, and below the 30 degrees of the sharpest corner whose legs face each other): the
    // ends of two flats beside a corner, or of a V's two legs, meet at the flats' angle, and
    // their normals, more than 90 degrees apart past a square corner, vote the other way. They
    // still vote (a measured line tilted against its nominal one is measured), but where none
    // of the pairs that voted runs their way (`parallel`), how the pieces follow one another
    // round the outline tells first. The evaluated way is the chord the foot lies on: the
    // normal of a point a few tenths from a sharp corner, in a sparse list, is turned half-way
    // to the other leg, and the pairs closest together may all lie beside that one point.
    const double aligned = std::cos(20 * 3.141592653589793 / 180);
    // Of the pairs that vote, those where both curves bend clearly the same way, lying close
    // to each other compared to the reach the bends are taken over (a sixteenth of the shorter
    // curve, or a quarter where they bend too little for that, and four times their distance
    // at least), running the same way within 4 degrees (twice what the part's turn and a
    // sparse list do to them), are the reference running along the evaluated points: two faces
    // of a part bend towards each other, or lie farther apart; the faces of a sharp edge, a few
    // degrees apart, bend alike over a reach round the edge.
    const double runsAlong = std::cos(4 * 3.141592653589793 / 180);
    // The closest pairs, standing for a tenth of the reference, vote; `beside` leaves out those
    // past an end of the evaluated points, `runningTheirWay` those that do not run their way.
    bool angled = false;
    const auto vote = [&](bool beside, bool runningTheirWay) {
        alongside = parallel = across = angled = false;
        along = 0;
        double sum = 0, total = 0, taken = 0, crossing = 0, closeSum = 0, closeTotal = 0, closeTaken = 0;
        std::vector<double> apart;
        for (size_t k = 0; k < pairs.size() && (apart.size() < kFewest || taken < 0.1 * length); ++k) {
            const Pair& pair = pairs[k];
            if ((beside && pair.past) || (runningTheirWay && !(pair.runsWith >= aligned)))
                continue;
            apart.push_back(pair.distance);
            taken += pair.chord;
            const Vec2 at = sampleAt(pair.sample);
            const Vec2 w {(at.x - pair.foot.x) / pair.distance, (at.y - pair.foot.y) / pair.distance};
            if (pair.distance > 0 && std::isfinite(w.x) && std::isfinite(w.y)) {
                const double reach = std::min(2 * pair.distance, shortest / 2);
                const int own = bendTowards(indexed, closed_, evaluatedAt, pair.id, pair.foot, reach, w);
                const int other = own == 0 ? 0 : bendTowards(sampleCount, wraps, sampleAt, pair.sample, at, reach, w);
                if (own != 0 && other == -own) {
                    crossing += pair.chord;
                    continue;
                }
                for (const double part : {16.0, 4.0}) {
                    const double wide = std::min(shortest / 2, std::max(shortest / part, 4 * pair.distance));
                    if (pair.past || !(std::fabs(pair.vote) >= runsAlong) || !(pair.distance <= wide / 4))
                        break;
                    const int ownWide = bendTowards(indexed, closed_, evaluatedAt, pair.id, pair.foot, wide, w);
                    if (ownWide == 0)
                        continue;
                    if (bendTowards(sampleCount, wraps, sampleAt, pair.sample, at, wide, w) == ownWide) {
                        closeSum += pair.chord * pair.vote;
                        closeTotal += pair.chord * std::fabs(pair.vote);
                        closeTaken += pair.chord;
                    }
                    break;
                }
            }
            sum += pair.chord * pair.vote;
            total += pair.chord * std::fabs(pair.vote);
            alongside = alongside || !pair.past;
            parallel = parallel || pair.runsWith >= aligned;
            angled = angled || !(pair.runsWith >= aligned);
        }
        pairsApart = apart.empty() ? 0 : apart[apart.size() / 2];
        // The close pairs weigh a quarter of all at least, and three quarters of them agree.
        if (closeTaken >= 0.25 * taken && closeTotal > 0)
            along = closeSum > 0.5 * closeTotal ? 1 : closeSum < -0.5 * closeTotal ? -1 : 0;
        across = crossing > 0.5 * taken;
        if (across)
            return 0;
        taken -= crossing;
        // A sense needs most of the weight on one side: three quarters of it at least; and the
        // pairs must face each other or away at all (the cosines weigh a tenth of their chords
        // at least: a reference square to the evaluated normals tells no side).
        if (!(total > 0.1 * taken))
            return 0;
        return sum > 0.5 * total ? 1 : sum < -0.5 * total ? -1 : 0;
    };
    besideOnly = alongOnly = 0;
    alongApart = 0;
    const int all = vote(false, false);
    if (across || !alongside || (all != 0 && parallel && !angled))
        return all;
    // A split vote where the reference also runs beside the evaluated points: those past an end
    // (round a corner the evaluated points end at, pairing with their end point from every
    // side) may be no continuation there; the vote of the pairs beside them alone is kept for
    // where nothing else tells.
    const bool wasParallel = parallel;
    const int wasAlong = along;
    const double wasApart = pairsApart;
    besideOnly = all != 0 ? 0 : vote(true, false);
    alongOnly = vote(false, true);
    alongApart = pairsApart;
    alongside = true;
    parallel = wasParallel;
    across = false;
    along = wasAlong;
    pairsApart = wasApart;
    return all;
}

int ReferenceSense::fromEnds(const Spline& reference, bool undecided) const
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
    const int m = reference.pointCount();
    const Vec2 a {evaluated_.front().x, evaluated_.front().y}, b {evaluated_.back().x, evaluated_.back().y};
    const Vec2 first = reference.pointAt(0), last = reference.pointAt(m - 1);
    if (!undecided && overlap(reference))
        return 0;
    const double onward = pointDistance(b, first) + pointDistance(last, a);
    const double backward = pointDistance(b, last) + pointDistance(first, a);
    if (!(std::min(onward, backward) < (undecided ? 0.75 : 0.9) * std::max(onward, backward)))
        return 0;
    // The reference run onward in its own order carries the evaluated curve's sides on.
    return onward < backward ? ownSide() : -ownSide();
}

int ReferenceSense::fromClosing(const Spline& reference) const
{
    // The outline crosses itself nowhere: joined into a loop by straight bridges between their
    // ends, two open pieces of it that do not lie along each other close one way round without
    // crossing, where the other way's bridges cross each other or a piece; that way is the
    // outline's (a listed stretch round a tip, the scan along a face some way beyond it: both
    // listed ends lie about as far from the scan, and the nearer one may be the wrong one).
    // Where both ways or neither close so, it tells nothing. Up to 1,024 evenly spread points
    // of either piece (with its last), the reference's spikes and dents left out. Pieces lying
    // along each other close either way alike; not so a few points across a round part from a
    // scan of its other side, covering them: there the reference bends clearly one way, all
    // the evaluated points lie beyond its chord line from its arc, and they lie farther from
    // it than they reach.
    if (overlap(reference) && !acrossTheArc(reference))
        return 0;
    const int m = reference.pointCount();
    std::vector<Vec2> own = spread(evaluated_, 1024), other;
    own.push_back(Vec2 {evaluated_.back().x, evaluated_.back().y});
    const int stride = std::max(1, m / 1024);
    for (int k = 0; k < m; ++k)
        if ((k % stride == 0 || k == m - 1) && !raisedPoint(k))
            other.push_back(reference.pointAt(k));
    if (other.size() < 2)
        return 0;
    const bool ahead = closesSimply(own, other, true), back = closesSimply(own, other, false);
    if (ahead == back)
        return 0;
    // The reference run onward in its own order carries the evaluated curve's sides on.
    return ahead ? ownSide() : -ownSide();
}

} // namespace curve
