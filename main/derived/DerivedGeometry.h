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

// The line midway between two lines, whichever way along them either is given. The second
// direction is made to agree with the first before they are combined: turned round when the two
// point more than a right angle apart, and, for lines within 1e-4 rad of square (where neither
// angle is the smaller to the data), so that it lies a quarter turn counter-clockwise from the
// first. The result runs along the sum of the agreed unit directions, the first line's way.
// Lines less than 1e-4 rad apart as lines count as parallel: the result is the line of points
// as far from the one as from the other, through its point nearest the middle of the two line
// points, its direction as long as the first line's; `otherBisector` plays no part. Crossing
// lines give the bisector through their intersection, a unit direction, turned a quarter turn
// clockwise when `otherBisector` (the bisector of the other pair of angles). False for a line
// without direction.
bool MedianLine(const PlaneLine& first, const PlaneLine& second, bool otherBisector, PlaneLine& out);

// The unit direction across (a, b): (b, -a) / |(a, b)|. False for a null direction.
bool PerpendicularDirection(double a, double b, double& across_a, double& across_b);

} // namespace derived
