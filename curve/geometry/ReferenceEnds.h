#pragma once
// The ends of an open reference of a comparison (a measured run): where each lies, which way
// the curve leaves there, and where the run itself ends a few samples in, past any spike or
// dent raised on the end samples.
#include "curve/geometry/RaisedSamples.h"
#include "curve/geometry/Spline.h"
#include "curve/geometry/Vec2.h"

#include <vector>

namespace curve {

// An end of an open reference: its point and the unit tangent pointing away from the curve.
struct ReferenceEnd {
    Vec2 point, outward;
    // The run's end a few samples in (`items` intervals from the end, the first of them
    // `first`): its point, the run's direction there (outwards), how far along it the end
    // samples reach, and the run's chord there.
    Vec2 base, run;
    double reach = 0, chord = 0;
    int items = 0, first = 0;
    bool raised = false; // an end sample lies off the run's line by more than 4 chords

    // q lies past the run's end: farther out along the run than the end samples reach, by
    // more than half a chord.
    bool liesPast(const Vec2& q) const
    {
        return (q.x - base.x) * run.x + (q.y - base.y) * run.y > reach + 0.5 * chord;
    }
};

// Both ends of an open reference (the first, then the last), none of a closed one; `raised`
// marks its spikes and dents.
std::vector<ReferenceEnd> referenceEnds(const Spline& reference, const RaisedSamples& raised);

// Chord `item` of the reference (from sample `item` to the next) joins end samples of one of
// `ends`, and q (unit normal n) lies past that run's end: its own place lies beyond the last
// sample, and a sample raised or dented there, by less than makes a spike or dent, turns those
// chords towards it. Where n faces the run's way (turned from the run's normal by less than 45
// degrees), q's own place is where its normal line meets the run's line, and that must lie past
// too: a point beside the end, off a run bending there, lies past the run's end along the run
// by its offset times the bend. Where n is turned farther, q's own wall turns away from the run
// round the end (a nose or a tip).
bool pastTheRunAtItsEnd(const std::vector<ReferenceEnd>& ends, int item, const Vec2& q, const Vec2& n);

} // namespace curve
