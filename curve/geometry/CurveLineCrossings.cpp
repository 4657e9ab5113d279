#include "curve/geometry/CurveLineCrossings.h"

#include "curve/ParallelChunks.h"
#include "curve/geometry/CrossingBisection.h"
#include "curve/geometry/CurveIntersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curve {

namespace {
constexpr double kOnLine = CurveLineCrossings::kOnLine;
// An end point this near the line (or within a thousandth of its chord) lies almost on it:
// rounding to 5 decimals moves a point by up to 1e-5.
constexpr double kAlmostOnLine = 1e-5;
// The box of an interval that every line may cross.
constexpr double kHuge = std::numeric_limits<double>::infinity();

// The line passes between the interval's end points, or through one of them: the distances
// of its first and last control points (the curve points at its ends) are not of one sign.
bool passesBetweenEnds(const CurveLineCrossings::Candidate& c)
{
    return (c.f[0] <= kOnLine && c.f[3] >= -kOnLine) || (c.f[0] >= -kOnLine && c.f[3] <= kOnLine);
}

// q lies on the given side of p along the line (0: either side).
bool onSide(const Line2D& line, const Vec2& p, const Point2D& q, int side)
{
    if (side == 0)
        return true;
    // The line's direction is (-b, a) for a x + b y + c = 0 built from p and p + u.
    const double along = (q.y - p.y) * line.a - (q.x - p.x) * line.b;
    return side > 0 ? along > 0 : along < 0;
}

double boxDistance(const Box2& b, double x, double y)
{
    const double dx = std::max({b.xmin - x, 0.0, x - b.xmax});
    const double dy = std::max({b.ymin - y, 0.0, y - b.ymax});
    // Only compared, never reported: the plain root does (hypot guards against overflow that
    // coordinates of a curve cannot reach, at several times the cost).
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

CurveLineCrossings::CurveLineCrossings(Spline& curve) : curve_(curve), closed_(curve.isClosed())
{
    const int last = curve.pointCount() - 1 + (curve.isClosed() ? 1 : 0);
    if (last < 1)
        return;
    // Interval i runs from point i - 1 to point i; its box needs the tangents and knots of both
    // ends. Pieces of intervals are boxed side by side, each evaluating its first start again.
    const size_t intervals = static_cast<size_t>(last);
    constexpr size_t kIntervalsPerPiece = 8192;
    std::vector<Box2> boxes;
    boxes.reserve(intervals);
    touchRoom(boxes.data(), boxes.capacity() * sizeof(Box2));
    boxes.resize(intervals);
    std::vector<double> pieceLength(pieceCount(intervals, kIntervalsPerPiece), 0);
    std::vector<char> pieceTangentsOk(pieceLength.size(), 1);
    forEachPiece(intervals, kIntervalsPerPiece, [&](size_t piece, size_t begin, size_t end) {
        SplineCursor cursor;
        Vec2 tangentBefore, tangent, before, point;
        bool ok = curve.evalTangent(static_cast<double>(begin), tangentBefore, cursor);
        double knotBefore = curve.paramToKnot(static_cast<double>(begin));
        curve.evalPoint(static_cast<double>(begin), before, cursor);
        double length = 0;
        for (size_t i = begin + 1; i <= end; ++i) {
            curve.evalPoint(static_cast<double>(i), point, cursor);
            ok = curve.evalTangent(static_cast<double>(i), tangent, cursor) && ok;
            const double knot = curve.paramToKnot(static_cast<double>(i));
            length += pointDistance(point, before);
            boxes[i - 1] = hullBox(controlsFrom(before, point, tangentBefore, tangent, knot - knotBefore));
            tangentBefore = tangent;
            knotBefore = knot;
            before = point;
        }
        pieceLength[piece] = length;
        pieceTangentsOk[piece] = ok ? 1 : 0;
    });
    double length = 0;
    for (size_t k = 0; k < pieceLength.size(); ++k) {
        length += pieceLength[k];
        tangentsOk_ = tangentsOk_ && pieceTangentsOk[k] != 0;
    }
    // A tangent that failed anywhere leaves no hull to trust: every interval may cross.
    if (!tangentsOk_)
        for (Box2& box : boxes)
            box = Box2 {-kHuge, -kHuge, kHuge, kHuge};
    index_.buildAlongOrder(std::move(boxes));
    typicalChord_ = length / static_cast<double>(last);
}

CurveLineCrossings::Controls CurveLineCrossings::controlsFrom(const Vec2& a, const Vec2& b, const Vec2& ta,
                                                              const Vec2& tb, double knotStep)
{
    // The cubic of the interval as a Bezier curve: its control points are the ends and the
    // ends moved a third of the interval along their tangents.
    const double h = knotStep / 3;
    return Controls {a, Vec2 {a.x + h * ta.x, a.y + h * ta.y}, Vec2 {b.x - h * tb.x, b.y - h * tb.y}, b};
}

CurveLineCrossings::Controls CurveLineCrossings::controls(size_t i, const Vec2& a, const Vec2& b,
                                                           SplineCursor& cursor) const
{
    // Evaluated again as the constructor evaluated them (the same bits): keeping them for every
    // interval would cost more memory than the curve itself. The end's tangent first: it lies
    // in the interval of b, which was evaluated last.
    Vec2 ta, tb;
    curve_.evalTangent(static_cast<double>(i), tb, cursor);
    curve_.evalTangent(static_cast<double>(i) - 1, ta, cursor);
    return controlsFrom(a, b, ta, tb,
                        curve_.paramToKnot(static_cast<double>(i)) - curve_.paramToKnot(static_cast<double>(i) - 1));
}

Box2 CurveLineCrossings::Controls::box() const
{
    Box2 box = Box2::around(p[0], p[3]);
    box.extend(Box2::around(p[1], p[2]));
    return box;
}

double CurveLineCrossings::margin(const Box2& box) const
{
    const double size = std::max({std::fabs(box.xmin), std::fabs(box.xmax), std::fabs(box.ymin), std::fabs(box.ymax)});
    const double span = (box.xmax - box.xmin) + (box.ymax - box.ymin);
    // Far more than rounding of the fit and of evaluation can move a point.
    const double margin = 1e-9 * (1 + size) + 1e-6 * span;
    if (!tangentsOk_ || !std::isfinite(margin))
        return std::numeric_limits<double>::infinity();
    return margin;
}

Box2 CurveLineCrossings::hullBox(const Controls& c) const
{
    // A sample within kOnLine of the line counts, so the box reaches that far out too.
    const Box2 box = c.box();
    const double out = margin(box) + kOnLine;
    return Box2 {box.xmin - out, box.ymin - out, box.xmax + out, box.ymax + out};
}

bool CurveLineCrossings::mayCross(size_t i, const Line2D& line, SplineCursor& cursor, Candidate& candidate) const
{
    Vec2& a = candidate.a;
    Vec2& b = candidate.b;
    curve_.evalPoint(static_cast<double>(i) - 1, a, cursor);
    curve_.evalPoint(static_cast<double>(i), b, cursor);
    if (!(std::fabs(line.signedDistance(b.x, b.y)) < 4 * pointDistance(b, a)))
        return false;
    const Controls c = controls(i, a, b, cursor);
    double* f = candidate.f;
    for (int k = 0; k < 4; ++k)
        f[k] = line.signedDistance(c.p[k].x, c.p[k].y);
    const double m = margin(c.box());
    const double slack = kOnLine + m;
    candidate.item = static_cast<int>(i) - 1;
    // The cubic of the control points and the evaluated curve differ by rounding alone, far
    // less than the margin.
    candidate.tolerance = 2 * m;
    return *std::min_element(f, f + 4) <= slack && *std::max_element(f, f + 4) >= -slack;
}

bool CurveLineCrossings::scan(const Candidate& c, const Line2D& line, PointList& found, SplineCursor& cursor) const
{
    const double s0 = c.item, s1 = c.item + 1.0;
    const size_t before = found.size();
    // Anything unusual (a point that cannot be evaluated, a halving that does not end) is left
    // to the full scan, which reports it as it always did.
    auto fullScan = [&] {
        found.resize(before);
        return scanLineSegment(s0, s1, line, found, curve_, cursor);
    };
    if (!(c.tolerance < kHuge))
        return fullScan();
    // The distance along the interval as a cubic in its local parameter (s - s0).
    const double g1 = 3 * (c.f[1] - c.f[0]);
    const double g2 = 3 * (c.f[0] - 2 * c.f[1] + c.f[2]);
    const double g3 = c.f[3] - c.f[0] + 3 * (c.f[1] - c.f[2]);
    // Beyond this the cubic's sign is the curve's, and the curve's distance is not below
    // kOnLine: only the sign and that test decide anything in the scan and in the halving.
    const double sure = kOnLine + c.tolerance;
    Vec2 p;                // the curve point of the last exact value
    bool exact = false;    // the last value is the curve's own
    bool failed = false;
    auto valueAt = [&](double s) {
        const double tau = s - s0;
        const double g = c.f[0] + tau * (g1 + tau * (g2 + tau * g3));
        exact = !(std::fabs(g) > sure);
        if (!exact)
            return g;
        if (!curve_.evalPoint(s, p, cursor)) {
            failed = true;
            return 0.0;
        }
        return line.signedDistance(p.x, p.y);
    };
    auto foundAt = [&](const Vec2& q) {
        Point2D point;
        point.x = q.x;
        point.y = q.y;
        found.push_back(point);
    };
    // The halving of the full scan, on the same values where they matter; the point found is
    // the curve's own.
    auto pointAt = [&](double m, Vec2& q) {
        if (exact)
            q = p;
        else if (!curve_.evalPoint(m, q, cursor))
            failed = true;
    };
    auto halve = [&](double lo, double hi) {
        return bisectCrossing(lo, hi, 1001, nullptr, pointAt, found, valueAt) && !failed;
    };
    // A sample on the line is a crossing, and counts as 0 for the next one's sign; a sign change
    // since the last sample is halved.
    auto sample = [&](double s, double& prev) {
        double f = valueAt(s);
        if (failed)
            return false;
        if (std::fabs(f) < kOnLine) {
            foundAt(p);
            f = 0;
        } else if (f * prev < 0 && !halve(s - 0.1, s)) {
            return false;
        }
        prev = f;
        return true;
    };
    double prev = 0;
    if (!sample(s0, prev))
        return fullScan();
    const long first = std::lround(10 * s0) + 1, last = std::lround(10 * s1);
    for (long k = first; k <= last; ++k)
        if (!sample(k * 0.1, prev))
            return fullScan();
    return true;
}

bool CurveLineCrossings::find(double ux, double uy, double px, double py, PointList& found, Search& search) const
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    index_.itemsMeeting(line, search.candidates);
    const size_t before = found.size();
    Candidate candidate {};
    for (int item : search.candidates) {
        if (mayCross(static_cast<size_t>(item) + 1, line, search.cursor, candidate)
            && !scan(candidate, line, found, search.cursor))
            return false;
    }
    dropRepeatedNodeCrossings(found, before, curve_.isClosed());
    return !found.empty();
}

bool CurveLineCrossings::betweenEnds(const Candidate& c, const Line2D& line, const Vec2& p, Search& search,
                                     Point2D& crossing) const
{
    const double fa = c.f[0], fb = c.f[3];
    const bool aOn = std::fabs(fa) < kOnLine, bOn = std::fabs(fb) < kOnLine;
    const Vec2 ab {c.b.x - c.a.x, c.b.y - c.a.y};
    const double length2 = ab.x * ab.x + ab.y * ab.y;
    const double t = aOn ? 0 : bOn ? 1 : fa / (fa - fb);
    const Vec2 chord = aOn && bOn ? p : Vec2 {c.a.x + t * ab.x, c.a.y + t * ab.y};
    crossing = Point2D {};
    crossing.x = chord.x;
    crossing.y = chord.y;
    // Squared distances from the chord's crossing.
    double nearest = std::numeric_limits<double>::infinity();
    const double toEnd = std::min(t, 1 - t);
    // How far along the chord, in lengths of it, the spline's crossing may lie from the chord's:
    // half of it, and no more than a quarter beyond the end the chord's crossing lies nearer
    // to. A spline crossing a normal where it follows the samples moves along the chord by its
    // bulge times the cotangent of the crossing's angle: under a tenth of the chord wherever the
    // samples resolve the shape and the line is not glancing. Farther off, the spline swings out
    // between a sample on the line's far side and one just beside it (the flank of a spike one
    // sample wide next to a longer chord): a loop, not the samples' crossing.
    const double reach = std::min(0.5, toEnd + 0.25);
    const auto take = [&](const PointList& found) {
        for (const Point2D& q : found) {
            const double along = (q.x - c.a.x) * ab.x + (q.y - c.a.y) * ab.y;
            if (!(aOn && bOn) && !(std::fabs(along - t * length2) < reach * length2))
                continue;
            const double d = (q.x - chord.x) * (q.x - chord.x) + (q.y - chord.y) * (q.y - chord.y);
            if (d < nearest) {
                nearest = d;
                crossing = q;
            }
        }
    };
    take(search.found);
    const double nearEnd = std::min(std::fabs(fa), std::fabs(fb));
    const double chordLength = std::sqrt(length2);
    if (c.beside >= 0 && !aOn && !bOn && nearest > toEnd * toEnd * length2
        && nearEnd <= std::max(kAlmostOnLine, 1e-3 * chordLength)) {
        Candidate beside {};
        if (mayCross(static_cast<size_t>(c.beside) + 1, line, search.cursor, beside)) {
            search.besideFound.clear();
            if (!scan(beside, line, search.besideFound, search.cursor))
                return false;
            take(search.besideFound);
        }
    }
    // At the tip of a dent or spike one sample wide whose flanks run back almost along the
    // line, the spline through the tip can fold: it swings across the line short of the tip
    // and reaches the tip from beyond. Where the line passes that near the tip, the spline
    // crosses it by the tip, nearer to the tip than the chord's crossing (which lies back along
    // a flank); a crossing farther off is the fold, and the chord's crossing is taken.
    const bool atEnd = std::fabs(fb) < std::fabs(fa);
    const Vec2 tip = atEnd ? c.b : c.a;
    const auto fromTip = [&](double x, double y) { return (x - tip.x) * (x - tip.x) + (y - tip.y) * (y - tip.y); };
    if (std::isfinite(nearest) && !aOn && !bOn && nearEnd <= std::max(kAlmostOnLine, 1e-2 * chordLength)
        && fromTip(crossing.x, crossing.y) > fromTip(chord.x, chord.y) && tipAlongLine(c, line, atEnd)) {
        crossing = Point2D {};
        crossing.x = chord.x;
        crossing.y = chord.y;
    }
    return true;
}

bool CurveLineCrossings::tipAlongLine(const Candidate& c, const Line2D& line, bool atEnd) const
{
    const int count = curve_.pointCount();
    const int beyond = atEnd ? c.item + 2 : c.item - 1;
    // An open curve's end sample has the one flank.
    const bool end = !closed_ && (beyond < 0 || beyond > count - 1);
    const Vec2 tip = atEnd ? c.b : c.a;
    const Vec2 flanks[2] = {atEnd ? c.a : c.b, end ? Vec2 {} : curve_.pointAt((beyond + count) % count)};
    // The line's direction is (-b, a).
    const double unit = std::hypot(line.a, line.b);
    double side = 0;
    for (int k = 0; k < (end ? 1 : 2); ++k) {
        const Vec2& q = flanks[k];
        const Vec2 d {q.x - tip.x, q.y - tip.y};
        const double along = -d.x * line.b + d.y * line.a;
        // Each flank runs back from the tip within 60 degrees of the line, both the same way.
        if (!(std::fabs(along) > 0.5 * unit * std::sqrt(d.x * d.x + d.y * d.y)) || along * side < 0)
            return false;
        side = along;
    }
    return true;
}

int CurveLineCrossings::nearestAmongCandidates(const Line2D& line, const Vec2& p, Point2D& nearest,
                                               double& distance, Search& search, bool betweenPoints) const
{
    auto& nearFirst = search.nearFirst;
    nearFirst.clear();
    Candidate candidate {};
    // A passing interval's crossing lies in its own box or, taken from the interval beside
    // it (betweenEnds), in that one's.
    const auto consider = [&](int item, int besideOf) {
        if ((search.skip && search.skip->isBridge(item))
            || !mayCross(static_cast<size_t>(item) + 1, line, search.cursor, candidate))
            return;
        candidate.lowest = boxDistance(index_.box(item), p.x, p.y);
        candidate.beside = -1;
        if (betweenPoints) {
            if (!passesBetweenEnds(candidate))
                return;
            const double fa = std::fabs(candidate.f[0]), fb = std::fabs(candidate.f[3]);
            candidate.beside = besideItem(item, fb < fa);
            if (besideOf >= 0 && candidate.beside != besideOf)
                return;
            if (candidate.beside >= 0)
                candidate.lowest = std::min(candidate.lowest, boxDistance(index_.box(candidate.beside), p.x, p.y));
        }
        nearFirst.push_back(candidate);
    };
    for (int item : search.candidates)
        consider(item, -1);
    // A passing interval not listed whose crossing may lie in a listed neighbour's box (the
    // list is in ascending order: a neighbour in number is listed next to it).
    if (betweenPoints) {
        const std::vector<int>& listed = search.candidates;
        const size_t count = listed.size();
        for (size_t k = 0; k < count; ++k) {
            // Only the ends of a run of consecutive items have a neighbour not listed.
            const bool runStarts = k == 0 || listed[k - 1] != listed[k] - 1;
            const bool runEnds = k + 1 == count || listed[k + 1] != listed[k] + 1;
            for (const bool after : {false, true}) {
                if (!(after ? runEnds : runStarts))
                    continue;
                const int next = besideItem(listed[k], after);
                // Past the seam of a closed curve the neighbour may be listed at the other end.
                if (next < 0 || (next != listed[k] + (after ? 1 : -1) && std::binary_search(listed.begin(), listed.end(), next)))
                    continue;
                if (index_.box(next).meets(line))
                    consider(next, listed[k]);
            }
        }
    }
    std::sort(nearFirst.begin(), nearFirst.end(), [](const Candidate& a, const Candidate& b) {
        return a.lowest < b.lowest || (!(b.lowest < a.lowest) && a.item < b.item);
    });
    double best = std::numeric_limits<double>::infinity();
    int bestItem = -1;
    for (const Candidate& c : nearFirst) {
        const int item = c.item;
        // No crossing of this interval or any after it can be nearer than the best one.
        if (c.lowest > best)
            break;
        search.found.clear();
        if (!scan(c, line, search.found, search.cursor))
            return -1;
        // Between two points the interval gives one crossing.
        if (betweenPoints) {
            Point2D between;
            if (!betweenEnds(c, line, p, search, between))
                return -1;
            search.found.assign(1, between);
        }
        // The earlier interval wins a tie, as it comes first in find()'s order.
        for (const Point2D& q : search.found) {
            if (!onSide(line, p, q, search.side))
                continue;
            const double d = pointDistance(p, q);
            if (!(d > search.beyond) && search.beyond > 0)
                continue;
            if (d < best || (d == best && item < bestItem)) {
                best = d;
                bestItem = item;
                nearest = q;
            }
        }
    }
    if (bestItem < 0)
        return 0;
    distance = best;
    search.lastItem = bestItem;
    search.lastCrossing = Vec2 {nearest.x, nearest.y};
    return 1;
}

Vec2 CurveLineCrossings::chordAtLast(const Search& search) const
{
    if (search.lastItem < 0)
        return Vec2 {};
    const Vec2 a = curve_.pointAt(search.lastItem), b = curve_.pointAt((search.lastItem + 1) % curve_.pointCount());
    const Vec2 chord {b.x - a.x, b.y - a.y};
    // A chord more than twice as long as usual spans a gap or climbs a narrow feature's flank:
    // it does not tell the way the wall runs there.
    if (chord.x * chord.x + chord.y * chord.y > 4 * typicalChord_ * typicalChord_)
        return Vec2 {};
    return chord;
}

std::array<Vec2, 2> CurveLineCrossings::directionsAtLast(Search& search, double reach) const
{
    std::array<Vec2, 2> directions {};
    if (search.lastItem < 0)
        return directions;
    const int count = curve_.pointCount();
    const Vec2 at = search.lastCrossing;
    const Vec2 a = curve_.pointAt(search.lastItem), b = curve_.pointAt((search.lastItem + 1) % count);
    const double chord = pointDistance(a, b);
    // Counted in the curve's usual chords, not this interval's: across a narrow feature sampled
    // by a few points (a dent's steep flank) the chords reach its foot on both sides, and their
    // directions tell the way the wall it stands on runs.
    const int span = spanFor(reach, typicalChord_);
    // The points span back from the interval's end and span on from its start. A node at the
    // crossing's own place (within a thousandth of the chord: a crossing on a sample, give or
    // take rounding) tells no direction: the one beyond it does, or none past an open end.
    // Where an open curve ends first, its end sample stands in once it lies a usual chord or
    // more from the crossing (a dent or spike a few samples from the end has its foot there);
    // nearer, the way to it is a spline's bulge in the end interval, and that side tells none.
    const int nodes[2] = {search.lastItem + 1 - span, search.lastItem + span};
    for (int side = 0; side < 2; ++side) {
        const int step = side == 0 ? -1 : 1;
        for (int node = nodes[side], tries = 0; tries < 2; ++tries, node += step) {
            bool endSample = false;
            if (curve_.isClosed()) {
                node = ((node % count) + count) % count;
            } else if (node < 0 || node > count - 1) {
                if (tries > 0)
                    break;
                node = std::clamp(node, 0, count - 1);
                endSample = true;
            }
            const Vec2 q = curve_.pointAt(node);
            const Vec2 d = side == 0 ? Vec2 {at.x - q.x, at.y - q.y} : Vec2 {q.x - at.x, q.y - at.y};
            const double length = std::sqrt(d.x * d.x + d.y * d.y);
            if (endSample && !(length >= typicalChord_))
                break;
            if (!(length > 1e-3 * chord))
                continue;
            directions[static_cast<size_t>(side)] = Vec2 {d.x / length, d.y / length};
            break;
        }
    }
    return directions;
}

int CurveLineCrossings::sampleAtReach(const Vec2& at, int from, int step, double reach) const
{
    const int count = curve_.pointCount();
    const auto sample = [&](long k) {
        const long node = from + step * k;
        if (curve_.isClosed())
            return static_cast<int>(((node % count) + count) % count);
        return node < 0 || node > count - 1 ? -1 : static_cast<int>(node);
    };
    const auto reaches = [&](int node) { return pointDistance(curve_.pointAt(node), at) >= reach; };
    // Where the samples lie about the usual chord apart, the sample that many chords on lies
    // within half to twice the reach: it stands for the one reaching it.
    const long usual = typicalChord_ > 0 ? static_cast<long>(std::ceil(reach / typicalChord_)) : 0;
    if (usual >= 1 && usual <= count) {
        const int node = sample(usual);
        const double apart = node < 0 ? 0 : pointDistance(curve_.pointAt(node), at);
        if (apart >= 0.5 * reach && apart <= 2 * reach)
            return node;
    }
    // Round a closed curve, at most once.
    long below = 0, k = 1;
    for (;; k *= 2) {
        if (k > count)
            return -1;
        const int node = sample(k);
        if (node < 0) {
            // Past an open end: the end sample, where it reaches.
            const long last = step > 0 ? count - 1 - from : from;
            if (last <= below || !reaches(sample(last)))
                return -1;
            k = last;
            break;
        }
        if (reaches(node))
            break;
        below = k;
    }
    while (k - below > 1) {
        const long middle = below + (k - below) / 2;
        (reaches(sample(middle)) ? k : below) = middle;
    }
    return sample(k);
}

std::array<Vec2, 2> CurveLineCrossings::directionsOverLength(const Search& search, double reach,
                                                             const RaisedSamples& raised) const
{
    std::array<Vec2, 2> directions {};
    if (search.lastItem < 0)
        return directions;
    const Vec2 at = search.lastCrossing;
    for (int side = 0; side < 2; ++side) {
        const int step = side == 0 ? -1 : 1;
        // From the crossing's interval's far end back, from its near end on.
        const int node = sampleAtReach(at, side == 0 ? search.lastItem + 1 : search.lastItem, step, reach);
        if (node < 0)
            continue;
        Vec2 q = curve_.pointAt(node);
        RaisedSamples::Run run;
        if (raised.runAtSample(node, run))
            q = step < 0 ? run.from : Vec2 {run.from.x + run.length * run.along.x, run.from.y + run.length * run.along.y};
        const Vec2 d = side == 0 ? Vec2 {at.x - q.x, at.y - q.y} : Vec2 {q.x - at.x, q.y - at.y};
        const double length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length > 0)
            directions[static_cast<size_t>(side)] = Vec2 {d.x / length, d.y / length};
    }
    return directions;
}

bool CurveLineCrossings::findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance,
                                     Search& search) const
{
    return nearestSearch(ux, uy, px, py, nearest, distance, search, false) > 0;
}

bool CurveLineCrossings::findNearestBetweenPoints(double ux, double uy, double px, double py, Point2D& nearest,
                                                  double& distance, Search& search) const
{
    const int result = nearestSearch(ux, uy, px, py, nearest, distance, search, true);
    const Vec2 p {px, py};
    Point2D foot;
    int item = -1;
    const Line2D line = Line2D::fromPoints(p, {px + ux, py + uy});
    if (endBesideLine(line, p, foot, item) && onSide(line, p, foot, search.side)
        && (search.beyond <= 0 || pointDistance(p, foot) > search.beyond)) {
        const double d = pointDistance(p, foot);
        if (result <= 0 || d < distance) {
            nearest = foot;
            distance = d;
            search.lastItem = item;
            search.lastCrossing = Vec2 {foot.x, foot.y};
            search.lastDistance = d;
            return true;
        }
    }
    if (result > 0)
        return true;
    // A bulge in an open curve's first or last interval lies beside the end the line passes
    // by (a spike on the end sample swings the spline out there): not a crossing of the curve.
    if (nearestSearch(ux, uy, px, py, nearest, distance, search, false) <= 0)
        return false;
    const int last = static_cast<int>(index_.size()) - 1;
    return closed_ || search.lastItem < 0 || (search.lastItem > 0 && search.lastItem < last);
}

bool CurveLineCrossings::endBesideLine(const Line2D& line, const Vec2& p, Point2D& crossing, int& item) const
{
    const int count = curve_.pointCount();
    if (closed_ || count < 2 || (line.a == 0 && line.b == 0))
        return false;
    double best = std::numeric_limits<double>::infinity();
    for (const int end : {0, count - 1}) {
        const Vec2 e = curve_.pointAt(end), next = curve_.pointAt(end == 0 ? 1 : end - 1);
        // Only outside: a line passing between the end and its neighbour crosses there. The
        // distances are worked out only for a line passing that near.
        const double off = line.signedDistance(e.x, e.y);
        const double chordShare = pointDistance(e, next) / 20;
        if (!(std::fabs(off) < std::max(1e-5, chordShare)) || off * line.signedDistance(next.x, next.y) <= 0)
            continue;
        if (!(std::fabs(off) < std::max(1e-5, std::min(chordShare, 2e-3 * pointDistance(p, e)))))
            continue;
        const Vec2 foot {e.x - off * line.a, e.y - off * line.b};
        const double d = pointDistance(p, foot);
        if (d < best) {
            best = d;
            crossing = Point2D {};
            crossing.x = foot.x;
            crossing.y = foot.y;
            item = end == 0 ? 0 : count - 2;
        }
    }
    return best < std::numeric_limits<double>::infinity();
}

int CurveLineCrossings::nearestSearch(double ux, double uy, double px, double py, Point2D& nearest, double& distance,
                                      Search& search, bool betweenPoints) const
{
    const Line2D line = Line2D::fromPoints({px, py}, {px + ux, py + uy});
    const Vec2 p {px, py};
    // Every crossing within `half` of the point lies in an interval whose box overlaps the
    // square, so the nearest one found there, when it lies within `half`, is the nearest of all.
    double half = (search.lastDistance >= 0 ? 2 * search.lastDistance : 0) + 8 * typicalChord_;
    int result = 0;
    for (int round = 0; round < 4 && half > 0 && std::isfinite(half); ++round, half *= 8) {
        index_.itemsMeetingWithin(line, Box2::around(p, half), search.candidates);
        result = nearestAmongCandidates(line, p, nearest, distance, search, betweenPoints);
        if (result < 0 || (result > 0 && distance <= half))
            break;
        result = 0;
    }
    if (result == 0) {
        index_.itemsMeeting(line, search.candidates);
        result = nearestAmongCandidates(line, p, nearest, distance, search, betweenPoints);
    }
    // A crossing that cannot be refined is left to the plain search, which takes the nearest of
    // the full scan.
    if (result < 0 && betweenPoints)
        return -1;
    if (result < 0) {
        // A crossing that cannot be refined ends the full search early: take its answer.
        search.lastItem = -1;
        search.found.clear();
        find(ux, uy, px, py, search.found, search);
        double best = std::numeric_limits<double>::infinity();
        for (const Point2D& q : search.found) {
            const double d = pointDistance(p, q);
            if (d < best && onSide(line, p, q, search.side) && (search.beyond <= 0 || d > search.beyond)) {
                best = d;
                nearest = q;
            }
        }
        result = best < std::numeric_limits<double>::infinity() ? 1 : 0;
        distance = best;
    }
    search.lastDistance = result > 0 ? distance : -1;
    return result;
}

} // namespace curve
