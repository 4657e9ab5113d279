#pragma once
// The crossings of one curve with many straight lines. Each line finds the same crossings, in
// the same order, as mu::lineIntersections (which looks at every point interval of the curve
// for every line): an interval is scanned when its end point lies within four chord lengths
// of the line. Here only the intervals that can hold a crossing are scanned: each interval's
// cubic lies within the hull of its four control points, so an interval whose hull keeps clear
// of the line finds nothing and is passed over. The boxes round those hulls sit in a box tree,
// so a line visits only the intervals it can reach.
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PolylineCrossings.h"
#include "curve/geometry/RaisedSamples.h"
#include "curve/geometry/ScanGaps.h"
#include "curve/geometry/SegmentIndex.h"

#include <array>

namespace curve {

class CurveLineCrossings {
public:
    // The curve must outlive this object.
    explicit CurveLineCrossings(Spline& curve);
    const Spline& curve() const { return curve_; }
    // The curve's mean chord.
    double typicalChord() const { return typicalChord_; }

    // A scanned sample this near the line counts as a crossing (see scanLineSegment); a point
    // this near its crossing lies on the curve.
    static constexpr double kOnLine = 1e-6;

    // What one search keeps between calls: its scratch lists, the answer of the call before
    // and its own look-up hints into the spline. A thread that searches side by side with
    // others holds its own; the object itself is only read by the searches.
    // An interval that may cross the line, with the line's distances from its control points.
    struct Candidate {
        double lowest; // the distance from the point to the interval's box (findNearest)
        int item;
        double f[4];
        double tolerance; // what rounding may make of f (see scan())
        Vec2 a, b;        // the interval's end points (f[0] and f[3] are their distances)
        int beside;       // the item next to it at the end nearer the chord's crossing, -1 none
    };
    struct Search {
        std::vector<int> candidates;
        std::vector<Candidate> nearFirst;
        PointList found, besideFound;
        double lastDistance = -1; // the answer of the call before, -1 for none
        // Where the last nearest crossing lies: the interval item it lies in (-1 where unknown)
        // and the point; see directionsAtLast.
        int lastItem = -1;
        Vec2 lastCrossing;
        SplineCursor cursor;
        // The side of the point along the line a crossing must lie on: +1 along its direction,
        // -1 against it, 0 either; and how far from the point it must lie at least.
        int side = 0;
        double beyond = 0;
        // Intervals the search passes over (chords bridging gaps); none when null.
        const ScanGaps* skip = nullptr;
    };

    // Appends the crossings with the line through (px, py) with direction (ux, uy); true when
    // the list then holds a point. False also when a crossing cannot be refined.
    bool find(double ux, double uy, double px, double py, PointList& found) { return find(ux, uy, px, py, found, own_); }
    bool find(double ux, double uy, double px, double py, PointList& found, Search& search) const;

    // The crossing of that line nearest to (px, py): the point find() lists first among those
    // at the least distance; directionsAtLast tells the curve's direction there. The search
    // looks within a square round the point first (sized by the answer of the call before, as
    // neighbouring points have near crossings) and widens it until a crossing lies within it;
    // intervals are scanned nearest first and the search stops when no further one can come
    // nearer. False when the line finds no crossing.
    bool findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance)
    {
        return findNearest(ux, uy, px, py, nearest, distance, own_);
    }
    bool findNearest(double ux, double uy, double px, double py, Point2D& nearest, double& distance,
                     Search& search) const;

    // The nearest crossing where the line passes between two neighbouring points of the curve
    // (they lie on its two sides, or one lies on it). Between such points the crossing is the
    // one the points themselves give: of the spline's crossings there, the one nearest to where
    // the chord between them crosses (a point lying on the line is that crossing itself), or the
    // chord's crossing where the spline has none (see betweenEnds). A spline through a sharp,
    // narrow feature sampled by a few points can loop out across the line near either point;
    // that loop is never taken. An end point of an open curve that the line passes a hair
    // outside (endBesideLine) counts as lying on it, as a point inside would with a neighbour
    // beyond it: its foot on the line is its crossing. Where both points lie on one side, a
    // crossing of the spline is only a bulge of it between them and is passed over; only a line
    // that passes between no two neighbouring points and by no end takes the nearest bulge
    // (findNearest), as a tangent touching the curve between two points does, unless that bulge
    // lies in the first or last interval of an open curve: there it swings out beside the end
    // the line passes by (with a spike on the end sample, say), and the line meets nothing.
    bool findNearestBetweenPoints(double ux, double uy, double px, double py, Point2D& nearest, double& distance)
    {
        return findNearestBetweenPoints(ux, uy, px, py, nearest, distance, own_);
    }
    bool findNearestBetweenPoints(double ux, double uy, double px, double py, Point2D& nearest, double& distance,
                                  Search& search) const;

    // The curve's directions on both sides of the last nearest crossing of the search (both
    // sides of a corner there): the unit chords to it from a point some `reach` back and from
    // it to a point some `reach` on, counted in the curve's mean chords, 1 to 8 of them (fewer
    // at an open end), a sample at the crossing itself passed by; (0, 0) where unknown (past
    // an open end).
    std::array<Vec2, 2> directionsAtLast(Search& search, double reach) const;
    // The same over a length: the unit chords to the crossing from a sample back about `reach`
    // from it, and from it to such a sample on (sampleAtReach), spike and dent samples standing
    // for their run's foot; (0, 0) on a side where the curve ends first.
    std::array<Vec2, 2> directionsOverLength(const Search& search, double reach, const RaisedSamples& raised) const;
    // The chord of the interval the last nearest crossing lies in, in the curve's order; (0, 0)
    // where unknown or more than twice as long as the curve's mean chord.
    Vec2 chordAtLast(const Search& search) const;

private:
    // Sample `from` + `step` k about `reach` from `at`: the one the usual count of chords on
    // where it lies within half to twice the reach, else the one for the least k that lies
    // `reach` away or farther, found by doubling k and halving back (the samples' distance
    // grows along a stretch of curve, give or take); -1 where the curve ends first.
    int sampleAtReach(const Vec2& at, int from, int step, double reach) const;
    // The four control points of an interval's cubic as a Bezier curve: its ends and the ends
    // moved a third of the interval along their tangents.
    struct Controls {
        Vec2 p[4];
        Box2 box() const;
    };
    static Controls controlsFrom(const Vec2& a, const Vec2& b, const Vec2& ta, const Vec2& tb, double knotStep);
    // Those of interval i (from point i - 1 to point i), whose ends are a and b.
    Controls controls(size_t i, const Vec2& a, const Vec2& b, SplineCursor& cursor) const;
    // Interval i may hold a crossing with the line; `c` then learns the line's distances from
    // the interval's control points.
    bool mayCross(size_t i, const Line2D& line, SplineCursor& cursor, Candidate& c) const;
    // scanLineSegment over interval c.item + 1 with the same crossings, bit for bit: the sign
    // of the line's distance at a sample is taken from the cubic of the control points where
    // it is far from every threshold, and the curve is evaluated only near them.
    bool scan(const Candidate& c, const Line2D& line, PointList& found, SplineCursor& cursor) const;
    // What rounding may put a computed curve point outside the control points' box, and the
    // box the index holds for an interval.
    double margin(const Box2& controlBox) const;
    Box2 hullBox(const Controls& c) const;
    // Where interval c, whose end points a and b the line passes between, crosses it (the
    // spline's crossings there are in search.found): the chord from a to b crosses at the
    // fraction t = fa / (fa - fb) of its length (at a or b when that end lies on the line). Of
    // the spline's crossings that lie, along the chord, less than half its length from the
    // chord's crossing, and no more than a quarter of it beyond the nearer end's distance from
    // it (one farther along is a loop of the spline, near the other end or swung out beside a
    // one-sample spike), the one nearest to the chord's crossing is taken. Where the end nearer the chord's crossing lies
    // almost on the line (within 1e-5, or a thousandth of the chord), the spline may cross just
    // beyond it, in the interval next to it: that interval's crossings count too when none here
    // comes nearer than that end. An end farther off is not passed: the next interval's
    // crossings there are a loop of the spline round a sample (a narrow dent's). With
    // none, the chord's crossing itself. Where that end is the tip of a feature one sample
    // wide (tipAlongLine) the line passes within a hundredth of the chord, a crossing lying
    // farther from the tip than the chord's crossing is a fold of the spline round the tip:
    // the chord's crossing is taken. With both ends on the line the chord runs along it:
    // the spline's crossing nearest to p. False when a crossing cannot be refined.
    bool betweenEnds(const Candidate& c, const Line2D& line, const Vec2& p, Search& search, Point2D& crossing) const;
    // The samples turn back at the end of interval c the line passes nearer to (its last
    // point with `atEnd`, else its first): both chords from it run back the same way along the
    // line, each within 60 degrees of it, as the flanks of a dent or spike one sample wide do
    // when the line runs through its tip; at an open curve's end sample, its one chord.
    bool tipAlongLine(const Candidate& c, const Line2D& line, bool atEnd) const;
    // An open end point lies beside the line when the line passes it outside (the end and its
    // neighbour on one side) by no more than rounding explains: 1e-5 (what rounding to 5
    // decimals moves a point by), or the turn of 2e-3 radians of a normal taken from rounded
    // points, seen from p, but never a twentieth of the chord to the neighbour: the normal
    // through a sample at the end of a scan, not one past the end. `crossing` learns its foot on the line, `item` its interval. False for a closed
    // curve, or no end that near; the nearer end when both are.
    bool endBesideLine(const Line2D& line, const Vec2& p, Point2D& crossing, int& item) const;
    // The neighbour of interval item `item` (0-based) before or after it, -1 past an open end.
    int besideItem(int item, bool after) const
    {
        const int count = static_cast<int>(index_.size());
        const int next = after ? item + 1 : item - 1;
        if (next >= 0 && next < count)
            return next;
        return closed_ && count > 1 ? (next + count) % count : -1;
    }

    // findNearest over the intervals in search.candidates (with `betweenPoints`, only those
    // whose end points the line passes between, and those next to a listed one): 1 found, 0
    // none, -1 a crossing could not be refined.
    int nearestAmongCandidates(const Line2D& line, const Vec2& p, Point2D& nearest, double& distance,
                               Search& search, bool betweenPoints) const;
    // The search of findNearest and, with `betweenPoints`, of findNearestBetweenPoints.
    int nearestSearch(double ux, double uy, double px, double py, Point2D& nearest, double& distance, Search& search,
                      bool betweenPoints) const;

    const Spline& curve_;
    bool closed_ = false;        // the curve's closed flag
    bool tangentsOk_ = true;     // false when a tangent could not be evaluated
    SegmentIndex index_;         // item k is interval k + 1, boxed round its hull
    Search own_;                 // the search of the calls without one
    double typicalChord_ = 0;
};

} // namespace curve
