#include "profile/BladeJoinCrossings.h"

#include "common/geometry/MeasuredTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace blade {

namespace {

using airfoil::PlanePoint;
using airfoil::PlanePoints;

double distance(PlanePoint p, PlanePoint q)
{
    return std::hypot(p.a - q.a, p.b - q.b);
}

// Where a crossing lies along a scan.
struct Along {
    std::ptrdiff_t segment = -1; // from point `segment` to the next
    double fraction = 0;         // of that segment, from its start
    double length = 0;           // along the scan from its own first point (below 0 before it)
    bool lengthened = false;     // on a piece an end was lengthened by
    bool tooFar = false;         // and farther out than kFarthestOut end segments
    // The scan's point nearest to the crossing on its segment (the first of two equally near).
    std::ptrdiff_t nearest() const { return fraction <= 0.5 ? segment : segment + 1; }
};

// How far past its own end a scan's lengthened end may cross the other: one of its end
// segments. A scan that stops short by more does not reach the other; its lengthened end would
// join it through a piece nobody measured (a scan lying inside the other, say, whose
// lengthened ends run out across it).
constexpr double kFarthestOut = 1;

// The scan's own length, its end segments from its own ends.
double ownLength(const PlanePoints& scan, const ScanEnds& ends)
{
    double length = 0;
    for (size_t k = 1; k < scan.size(); ++k)
        length += distance(k == 1 ? ends.first : scan[k - 1], k + 1 == scan.size() ? ends.last : scan[k]);
    return length;
}

Along placeAlong(const PlanePoints& scan, PlanePoint c, const ScanEnds& ends)
{
    Along best;
    double nearest = std::numeric_limits<double>::infinity(), length = 0;
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(scan.size()) - 2; // the last segment
    for (std::ptrdiff_t k = 0; k <= last; ++k) {
        const PlanePoint p = scan[static_cast<size_t>(k)], q = scan[static_cast<size_t>(k) + 1];
        const double da = q.a - p.a, db = q.b - p.b, l2 = da * da + db * db;
        const double t = l2 > 0 ? std::clamp(((c.a - p.a) * da + (c.b - p.b) * db) / l2, 0.0, 1.0) : 0.0;
        const PlanePoint foot {p.a + t * da, p.b + t * db};
        // The end segments are measured from the scan's own ends, which they may reach past.
        const PlanePoint from = k == 0 ? ends.first : p;
        const double own = distance(from, k == last ? ends.last : q);
        const double d = distance(c, foot);
        if (d < nearest) {
            nearest = d;
            best.segment = k;
            best.fraction = t;
            best.length = k == 0 ? own - distance(foot, q) : length + distance(from, foot);
        }
        length += own;
    }
    if (best.segment < 0)
        return best;
    const double beyond = std::max(-best.length, best.length - length);
    const double endSegment = best.length < 0 ? distance(ends.first, scan[1]) : distance(ends.last, scan[scan.size() - 2]);
    // A crossing at the scan's own end comes back from the engine a rounding beyond it, and the
    // end itself was measured with scatter: only a crossing farther out lies on the lengthening.
    best.lengthened = beyond > geom::kPointScatter;
    best.tooFar = best.lengthened && beyond > kFarthestOut * endSegment;
    return best;
}

} // namespace

std::optional<JoinPieces> JoinCut(const PlanePoints& scan1, const PlanePoints& scan2, const PlanePoints& crossings,
                                  const ScanEnds& ends1, const ScanEnds& ends2)
{
    if (scan1.size() < 2 || scan2.size() < 2)
        return std::nullopt;
    struct Placed {
        Along on1, on2;
    };
    std::vector<Placed> placed;
    for (const PlanePoint c : crossings) {
        const Placed p {placeAlong(scan1, c, ends1), placeAlong(scan2, c, ends2)};
        if (p.on1.segment >= 0 && p.on2.segment >= 0 && !p.on1.tooFar && !p.on2.tooFar)
            placed.push_back(p);
    }
    const double middle = ownLength(scan1, ends1) / 2;
    // The joint in one half of scan 1: its crossing farthest out along scan 1, of the scans'
    // own crossings when there is one there.
    const auto joint = [&](bool atEnd) -> const Placed* {
        const Placed* best = nullptr;
        bool bestOwn = false;
        for (const Placed& p : placed) {
            if ((p.on1.length >= middle) != atEnd)
                continue;
            const bool own = !p.on1.lengthened && !p.on2.lengthened;
            const bool fartherOut = !best || (atEnd ? p.on1.length > best->on1.length : p.on1.length < best->on1.length);
            if ((own && !bestOwn) || (own == bestOwn && fartherOut)) {
                best = &p;
                bestOwn = own;
            }
        }
        return best;
    };
    const Placed* start = joint(false);
    const Placed* end = joint(true);
    if (!start || !end)
        return std::nullopt;
    const std::ptrdiff_t lo1 = start->on1.nearest(), hi1 = end->on1.nearest();
    const std::ptrdiff_t at2Start = start->on2.nearest(), at2End = end->on2.nearest();
    if (hi1 - lo1 < 2 || std::abs(at2End - at2Start) < 2)
        return std::nullopt;
    JoinPieces pieces;
    pieces.first = {lo1 + 1, hi1 - 1};
    // Scan 2's piece goes on from the joint where scan 1's ends back to the one where it starts.
    pieces.second = at2End < at2Start ? ScanPiece {at2End + 1, at2Start - 1} : ScanPiece {at2End - 1, at2Start + 1};
    return pieces;
}

std::vector<size_t> PieceIndexes(const ScanPiece& piece)
{
    std::vector<size_t> indexes;
    const std::ptrdiff_t step = piece.to >= piece.from ? 1 : -1;
    for (std::ptrdiff_t k = piece.from;; k += step) {
        indexes.push_back(static_cast<size_t>(k));
        if (k == piece.to)
            break;
    }
    return indexes;
}

} // namespace blade
