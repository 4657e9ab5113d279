#pragma once
// Whether a point's counterpart on the other curve of a comparison (the reference) lies on the
// point's own wall. The evaluated points carry unit normals pointing away from their material.
// A counterpart c of point p (where p's normal meets the reference, or the reference's point
// closest to p) lies on another wall of the part when
//   - the reference at c faces the other way: its side away from the material is turned from
//     p's normal by more than 95 degrees (kFacingAway). Which side of the reference is its
//     material comes from where the reference lies along the evaluated curve (referenceSense),
//     never from the order its points are listed in (where it lies along no part of them, from
//     how it and they follow one another round the outline); or
//   - the evaluated curve crosses (or passes within a twentieth of their distance) the line
//     from p through c, between p and c or, where the reference at c does not face p's way
//     clearly, no farther beyond c than p is before it, with its normal there turned from p's
//     by more than 85 degrees (facing across or away: the far side of a polygon, the other wall
//     of a slot or a thin wall, the other leg of a sharp corner), unless the reference at c
//     faces p's way clearly and, of the evaluated points facing that way, p's own stretch lies
//     nearest to c (p's wall moved past a thin part's other face); nearer to p than to c, only
//     beyond a few of the chords beside p and away from them in the list (noise of the points
//     crosses the line about p itself); a part facing p's way is the same wall further along
//     (the foot of a bump whose flank p lies on), not another one; or
//   - the reference at c does not face p's way either (turned by more than 85 degrees: the
//     line meets it at a glancing angle), and a part of the evaluated curve facing across or
//     away lies within a quarter of p's distance of c: the line runs along another wall
//     (along a thin wall from its tip, along the other leg of a square corner).
// The first holds with any part of the evaluated points listed, as long as some of them lie
// along the reference; the others need the other part among them. The third is not looked for
// where the reference at c faces p's way clearly (within 60 degrees, kClearlyFacing).
//
//   const OwnWall wall(points, closed, reference, raised);
//   OwnWall::Scratch scratch;   // one per thread
//   if (!wall.holds(i, n, c, along, scratch)) ... // no counterpart for point i
#include "curve/geometry/PlaneRadiusIndex.h"
#include "curve/geometry/Point2D.h"
#include "curve/geometry/PolylineCrossings.h"
#include "curve/geometry/RaisedSamples.h"
#include "curve/geometry/ReferenceSense.h"
#include "curve/geometry/Spline.h"

#include <vector>

namespace curve {

class OwnWall {
public:
    // The points (with their normals) must outlive this object and keep their normals while
    // it answers.
    // `raised` marks the reference's spikes and dents.
    OwnWall(const PointList& evaluated, bool closed, const Spline& reference, const RaisedSamples& raised);

    // A wall's material side is told apart from the other one when the normals differ by more
    // than 95 degrees, and a wall faces across when they differ by more than 85: 5 degrees past
    // square is far above what rounding of the points to 5 decimals does to a direction taken
    // over several of them (below 1 degree), and keeps the corners of 90 degrees and more on
    // one side of the first decision.
    static constexpr double kFacingAway = 0.0872; // the sine of 5 degrees
    // A reference turned from p's normal by less than 60 degrees faces p's way clearly: the
    // part of the evaluated curve it measures faces that way too (a part facing across would
    // have to be turned by 25 degrees more than any deviation turns a wall).
    static constexpr double kClearlyFacing = 0.5;
    // A part of the evaluated curve passing the line from p to c within this share of their
    // distance counts as crossing it.
    static constexpr double kGrazing = 0.05;

    // +1 when the evaluated normals match the reference's normals on the right of its direction
    // of travel (its material on the left), -1 when they match those on its left, 0 when the
    // reference does not lie along the evaluated points clearly enough to tell.
    int referenceSense() const { return sense_; }
    // How far the side may be doubted (ReferenceSense::doubt), and how far apart the pairs
    // that told it lie.
    ReferenceSense::Doubt senseDoubt() const { return senseDoubt_; }
    double sensePairsApart() const { return sensePairsApart_; }
    const PointList& evaluated() const { return evaluated_; }
    // The evaluated normals were all turned round since: the sense follows them.
    void normalsTurned() { sense_ = -sense_; }

    struct Scratch {
        PolylineCrossings::Scratch polyline, nearP;
    };
    // The counterpart c of evaluated point i (at p) lies on p's own wall; n is p's unit normal,
    // `along` the reference's direction at c in the order of its points (any length; zero when
    // unknown).
    bool holds(size_t i, const Vec2& n, const Vec2& c, const Vec2& along, Scratch& scratch) const;
    // The cosine of the turn from p's normal to the reference's normal at c on the evaluated
    // normals' side; NaN when the sense or the direction is unknown.
    double referenceFacing(const Vec2& n, const Vec2& along) const;
    // The evaluated curve crosses the line from point i (at p) through c as the second test
    // says; beyond c only with `beyondToo`.
    bool crossesAnotherPart(size_t i, const Vec2& n, const Vec2& c, bool beyondToo, Scratch& scratch) const;
    // Of the evaluated points facing p's way (n), point i's own stretch lies nearest to c.
    bool measuresOwnStretch(size_t i, const Vec2& n, const Vec2& c) const;
    // A part of the evaluated curve facing across or away from n lies within `within` of c and
    // nearer to c than to p.
    bool anotherPartNear(const Vec2& p, const Vec2& n, const Vec2& c, double within) const;

private:
    // The evaluated points the nearest-point index holds: all up to 8,192 of them, evenly
    // spread ones of more (and both ends); their positions in the list.
    static std::vector<size_t> indexed(const PointList& evaluated);
    // How near another part of the evaluated curve comes to the indexed points (a part farther
    // along the curve than its distance allows for one smooth stretch), up to a reach of 64
    // of their chords; and, from them, a distance within which none comes to point i.
    void measureClearance();
    double clearanceAt(size_t i) const;
    // Segment k (from point k to the next) lies within a few chords of point i along the list.
    bool besideInList(size_t i, std::ptrdiff_t k) const;

    const PointList& evaluated_;
    bool closed_ = false;
    PolylineCrossings own_;
    std::vector<size_t> ids_;
    PlaneRadiusIndex index_;
    std::vector<double> clearance_; // by indexed point
    double indexChord_ = 0;         // the mean chord between indexed points
    int sense_ = 0;
    ReferenceSense::Doubt senseDoubt_ = ReferenceSense::Doubt::none;
    double sensePairsApart_ = 0;
};

} // namespace curve
