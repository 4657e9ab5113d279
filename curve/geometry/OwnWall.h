#pragma once
// Whether a point's counterpart on the other curve of a comparison (the reference) lies on the
// point's own wall. The evaluated points carry unit normals pointing away from their material.
// A counterpart c of point p (where p's normal meets the reference, or the reference's point
// closest to p) lies on another wall of the part when either
//   - another part of the evaluated curve lies nearer to c than to p, and no farther from c
//     than p is, where it crosses the line from p through c or at its point nearest to c: c
//     faces that part (the far side of a polygon, the other wall of a slot or a thin wall, the
//     other leg of a corner, a wall the line runs along at a glancing angle), whatever its
//     shape; or
//   - the reference at c faces the other way: its side away from the material is turned from
//     p's normal by more than 95 degrees (kFacingAway). Which side of the reference is its
//     material comes from where the reference lies along the evaluated curve (referenceSense),
//     never from the order its points are listed in.
// The first needs the other part among the evaluated points; the second holds with any part of
// them listed, as long as some of them lie along the reference.
//
//   const OwnWall wall(points, closed, reference);
//   OwnWall::Scratch scratch;   // one per thread
//   if (!wall.holds(p, n, c, along, scratch)) ... // no counterpart
#include "curve/geometry/PlaneRadiusIndex.h"
#include "curve/geometry/Point2D.h"
#include "curve/geometry/PolylineCrossings.h"
#include "curve/geometry/Spline.h"

#include <vector>

namespace curve {

class OwnWall {
public:
    // The points (with their normals) must outlive this object; only x and y are read after
    // the constructor.
    OwnWall(const PointList& evaluated, bool closed, const Spline& reference);

    // A wall's material side is told apart from the other one when the normals differ by more
    // than 95 degrees: a turn of 5 degrees past square is far above what rounding of the points
    // to 5 decimals does to a direction taken over several of them (below 1 degree), and keeps
    // the corners of 90 degrees and more on one side of the decision.
    static constexpr double kFacingAway = 0.0872; // the sine of 5 degrees

    // +1 when the evaluated normals match the reference's normals on the right of its direction
    // of travel (its material on the left), -1 when they match those on its left, 0 when the
    // reference does not lie along the evaluated points clearly enough to tell.
    int referenceSense() const { return sense_; }

    struct Scratch {
        PolylineCrossings::Scratch polyline;
    };
    // p's counterpart c lies on p's own wall; n is p's unit normal, `along` the reference's
    // direction at c in the order of its points (any length; zero when unknown).
    bool holds(const Vec2& p, const Vec2& n, const Vec2& c, const Vec2& along, Scratch& scratch) const
    {
        return !facesTheOtherWay(n, along) && !facesAnotherPart(p, c, scratch);
    }
    bool facesAnotherPart(const Vec2& p, const Vec2& c, Scratch& scratch) const;
    bool facesTheOtherWay(const Vec2& n, const Vec2& along) const;

private:
    // The evaluated points the nearest-point index holds: all up to 65,536 of them, evenly
    // spread ones of more (and both ends); their positions in the list.
    static std::vector<size_t> indexed(const PointList& evaluated);
    // The vote of the reference's points on referenceSense (see the .cpp).
    int senseFrom(const Spline& reference) const;

    const PointList& evaluated_;
    PolylineCrossings own_;
    std::vector<size_t> ids_;
    PlaneRadiusIndex index_;
    int sense_ = 0;
};

} // namespace curve
