#pragma once
// Function 10: a circle of given diameter moved from a start centre along a start direction
// until it touches the nodes of a profile (its points, or 50000 points along its spline),
// then slid along the profile, always tangentially, until it can move no further. The result
// "RES" holds the two contact points and the centre. A circle that finds no rest position is
// a failure.
#include "curve/geometry/Function.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

class F10CircleCenter : public Function {
public:
    bool calculate() override;

    // Moves the centre from `start` along the unit direction `d` until the circle of radius r
    // touches the nearest node: the centre and the touched node; false when it cannot.
    static bool walkToContact(Spline& nodes, const Vec2& start, const Vec2& d, double r, Vec2& centre, Vec2& node);
    // Walks and slides until the circle rests: its centre and the contact points.
    static bool slideCircle(Spline& nodes, const Vec2& start, const Vec2& d0, double r, Vec2& centre, Vec2& contact1,
                            Vec2& contact2);
    // The nodes nearest the centre on the left of d0 (contact 1) and on its right or on the
    // line (contact 2); false when one side has no node.
    static bool contactPoints(Spline& nodes, const Vec2& d0, const Vec2& centre, Vec2& contact1, Vec2& contact2);
};

} // namespace curve
