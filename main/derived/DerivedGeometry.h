#pragma once
// The plane geometry of the derived constructions, in the two coordinates of the work plane
// (first h, second v) and free of the document: the caller reads the elements, maps them into
// the plane and writes the result back. Every routine says when its input has no answer, and
// then leaves its outputs alone.
//
//   derived::PlanePoint foot = derived::ProjectOnLine({3, 4}, {0, 0, 1, 1});   // (3.5, 3.5)

namespace derived {

struct PlanePoint {
    double h = 0, v = 0;
};

// A line of the plane: a point (h, v) and a direction (a, b) of any length.
struct PlaneLine {
    double h = 0, v = 0, a = 0, b = 0;
};

// The foot of the perpendicular from p on the line; a line without direction gives p itself.
PlanePoint ProjectOnLine(const PlanePoint& p, const PlaneLine& line);

// The point `distance` away from the line's point along the unit normal (-b, a) / |(a, b)|: a
// positive distance lies on the left looking along the direction. False for a null direction.
bool OffsetAlongNormal(const PlaneLine& line, double distance, PlanePoint& moved);

// The two tangent directions (unit vectors) from p to a circle, turned by +alpha ("first") and
// by -alpha ("second") from the direction p -> centre, alpha = asin(radius / distance) in
// degrees. A point on the circle gives the tangent at p, in both senses; so does a point off it
// by no more than the scatter of measured or read places (geom::kSamePlace), in every placing.
enum class TangentProblem {
    None,
    NoDiameter,   // the circle's diameter is 0 or less
    AtCentre,     // p is the centre (within geom::kSamePlace)
    Inside,       // p lies inside the circle
};
struct TangentDirections {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
};
TangentProblem TangentsFromPoint(const PlanePoint& p, const PlanePoint& centre, double diameter,
                                 TangentDirections& out);

// The line midway between two lines. Each direction whose first component is exactly 0 takes
// 1e-12 instead, so that both have a slope. Lines less than 1e-4 rad apart in direction (either
// way along them, in any placing) count as parallel: the result passes through the middle of
// the two line points with the first line's direction. Crossing lines give the bisector through
// their intersection along the normalised sum of the directions, turned a quarter turn
// clockwise when the lines have opposite directions. False when crossing lines have no
// intersection (the slopes are equal).
bool MedianLine(const PlaneLine& first, const PlaneLine& second, bool oppositeDirections, PlaneLine& out);

// The unit direction across (a, b): (b, -a) / |(a, b)|. False for a null direction.
bool PerpendicularDirection(double a, double b, double& across_a, double& across_b);

} // namespace derived
