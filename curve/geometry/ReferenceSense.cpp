#include "curve/geometry/ReferenceSense.h"

#include "curve/geometry/PolygonArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace curve {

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

int signOf(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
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
    double left = 0, right = 0;
    for (size_t k = 2; k < at.size(); ++k) {
        const Vec2 u {at[k - 1].x - at[k - 2].x, at[k - 1].y - at[k - 2].y}, v {at[k].x - at[k - 1].x, at[k].y - at[k - 1].y};
        const double turn = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
        (turn > 0 ? left : right) += std::fabs(turn);
    }
    constexpr double kOtherWay = 20 * 3.141592653589793 / 180;
    return std::min(left, right) <= kOtherWay;
}

} // namespace

ReferenceSense::ReferenceSense(const PointList& evaluated, bool closed, const std::vector<size_t>& ids,
                               const PlaneRadiusIndex& index, const Spline& reference)
    : evaluated_(evaluated), closed_(closed), ids_(ids), index_(index)
{
    if (evaluated_.size() < 2 || reference.pointCount() < 2)
        return;
    const bool bothOpen = !closed_ && !reference.isClosed();
    if (closed_ && reference.isClosed())
        sense_ = fromAreas(reference);
    if (sense_ == 0 && bothOpen)
        sense_ = fromSameStretch(reference);
    if (sense_ == 0 && bothOpen)
        sense_ = fromChords(reference);
    if (sense_ != 0)
        return;
    bool alongside = false;
    sense_ = fromPairs(reference, alongside);
    // Where no pair lies beside the evaluated points, or their vote is split, two open pieces
    // of one outline that do not lie along each other follow one another round it.
    if ((sense_ == 0 || !alongside) && bothOpen)
        if (const int ends = fromEnds(reference, sense_ == 0))
            sense_ = ends;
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
    const int m = reference.pointCount();
    PointList outline(static_cast<size_t>(m));
    for (int k = 0; k < m; ++k) {
        const Vec2 r = reference.pointAt(k);
        outline[static_cast<size_t>(k)].x = r.x;
        outline[static_cast<size_t>(k)].y = r.y;
    }
    return ownSide() * signOf(signedPolygonArea(evaluated_)) * signOf(signedPolygonArea(outline));
}

int ReferenceSense::fromSameStretch(const Spline& reference) const
{
    // Two open pieces over the same stretch of the outline have each end beside an end of the
    // other: the sums of the distances between the ends paired either way differ fourfold, the
    // smaller one is below a twentieth of their length, and their lengths agree within it and
    // a quarter (a piece covering the rest of the outline, between the same two ends, is
    // longer; two faces of a thin part listed alike, end across from end, fail the share).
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
    const double ends = std::min(alike, crossed);
    if (!(ends < 0.25 * std::max(alike, crossed) && ends < 0.05 * (own + other) / 2
          && std::fabs(own - other) < ends + 0.25 * std::min(own, other)))
        return 0;
    return alike < crossed ? ownSide() : -ownSide();
}

int ReferenceSense::fromChords(const Spline& reference) const
{
    // Closed by its chord, an open piece bending one way runs round the region it bends about
    // the way the outline does (on a part bending one way all round, as round parts, sections
    // and thin walls with their tips do, wherever it lies). So the signs of the two areas tell
    // whether the pieces run the same way round, where both pieces are open (their ends apart
    // by a twentieth of their length: a whole outline listed open closes on nothing), bend
    // clearly (the area at least 1/200 of the squared length, as a 3.5 degree arc does: a
    // straight face's area is rounding and noise) and one way (a piece across a slot's mouth
    // or a lobe's valley turns both ways). Each piece is taken without its last few points at
    // either end (up to 5, an eighth of it at most): a spike or dent on the end samples,
    // deeper than the part is thick, would turn the area round.
    const auto trimmed = [](int count, const auto& pointOf) {
        const int cut = std::min(5, count / 8);
        PointList piece;
        piece.reserve(static_cast<size_t>(std::max(0, count - 2 * cut)));
        for (int k = cut; k < count - cut; ++k) {
            const Vec2 q = pointOf(k);
            piece.push_back(Point2D {q.x, q.y});
        }
        return piece;
    };
    const PointList own = trimmed(static_cast<int>(evaluated_.size()), [&](int k) {
        const Point2D& q = evaluated_[static_cast<size_t>(k)];
        return Vec2 {q.x, q.y};
    });
    const PointList other = trimmed(reference.pointCount(), [&](int k) { return reference.pointAt(k); });
    const auto clear = [](const PointList& piece) {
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
    };
    return ownSide() * clear(own) * clear(other);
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

int ReferenceSense::fromPairs(const Spline& reference, bool& alongside) const
{
    // Chords beside one another differing by more than this factor: one of them bridges a gap.
    constexpr double kUneven = 2.5;
    // Up to some 8,000 evenly spread reference points, indexed themselves: a pair's evaluated
    // foot must not lie much nearer to another stretch of the reference. `alongside` learns
    // whether a pair that voted lies beside the evaluated points, not past an end.
    const int m = reference.pointCount();
    constexpr int kPairs = 8192;
    const int step = std::max(1, m / kPairs);
    const bool wraps = reference.isClosed();
    std::vector<int> samples;
    std::vector<double> xs, ys;
    for (int j = 0; j < m; j += step) {
        const Vec2 r = reference.pointAt(j);
        samples.push_back(j);
        xs.push_back(r.x);
        ys.push_back(r.y);
    }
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
        bool past; // the reference point lies past the evaluated end it is paired with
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
        pairs.push_back({apart, chord, vote, past});
        length += chord;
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
    double sum = 0, total = 0, taken = 0;
    for (size_t k = 0; k < pairs.size() && (k < kFewest || taken < 0.1 * length); ++k) {
        sum += pairs[k].chord * pairs[k].vote;
        total += pairs[k].chord * std::fabs(pairs[k].vote);
        taken += pairs[k].chord;
        alongside = alongside || !pairs[k].past;
    }
    // A sense needs most of the weight on one side: three quarters of it at least; and the
    // pairs must face each other or away at all (the cosines weigh a tenth of their chords at
    // least: a reference square to the evaluated normals tells no side).
    if (!(total > 0.1 * taken))
        return 0;
    if (sum > 0.5 * total)
        return 1;
    if (sum < -0.5 * total)
        return -1;
    return 0;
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
    const size_t n = evaluated_.size();
    const int m = reference.pointCount();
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
    // The reference run onward in its own order carries the evaluated curve's sides on.
    return onward < backward ? ownSide() : -ownSide();
}

} // namespace curve
