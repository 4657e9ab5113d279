#include "curve/geometry/ReferenceEnds.h"

#include <algorithm>
#include <cmath>

namespace curve {

std::vector<ReferenceEnd> referenceEnds(const Spline& reference, const RaisedSamples& raised)
{
    std::vector<ReferenceEnd> ends;
    const int last = reference.pointCount() - 1;
    if (reference.isClosed() || last < 1)
        return ends;
    SplineCursor cursor;
    for (const int at : {0, last}) {
        ReferenceEnd end;
        Vec2 inner, tangent;
        reference.evalPoint(at, end.point, cursor);
        reference.evalPoint(at == 0 ? 1 : last - 1, inner, cursor);
        // The spline's own tangent, turned to point away from the curve; the chord to the
        // neighbouring point where there is none.
        if (!reference.evalTangent(at, tangent, cursor) || !(std::hypot(tangent.x, tangent.y) > 0))
            tangent = {end.point.x - inner.x, end.point.y - inner.y};
        else if (at == 0)
            tangent = {-tangent.x, -tangent.y};
        const double length = std::hypot(tangent.x, tangent.y);
        if (!(length > 0))
            continue;
        end.outward = {tangent.x / length, tangent.y / length};
        // The run's own end: a few samples in, the direction of the samples before them, how
        // far along it the end samples reach (one raised or dented to a depth beyond the local
        // radius turns the spline's tangent at the end, not this).
        const int in = std::max(1, std::min(5, last / 4)), step = at == 0 ? 1 : -1;
        // A spike or dent on the samples the direction is taken back to would turn it: the
        // nearest sample short of one stands instead.
        int farther = std::min(2 * in, last);
        RaisedSamples::Run spike;
        while (farther > in + 1 && raised.runAtSample(at + step * farther, spike))
            --farther;
        const Vec2 base = reference.pointAt(at + step * in), back = reference.pointAt(at + step * farther);
        Vec2 run {base.x - back.x, base.y - back.y};
        const double runLength = std::hypot(run.x, run.y);
        run = runLength > 0 ? Vec2 {run.x / runLength, run.y / runLength} : end.outward;
        end.base = base;
        end.run = run;
        end.chord = pointDistance(base, back) / std::max(1, farther - in);
        // How far an end sample lies off the run continued: off the circle through the run's
        // end, a sample midway and the one the direction was taken back to (a sparse curve
        // bends round it), or off the line where those lie on one.
        const Vec2 mid = reference.pointAt(at + step * (in + (farther - in) / 2));
        const double bx = mid.x - base.x, by = mid.y - base.y, cx = back.x - base.x, cy = back.y - base.y;
        const double turn = 2 * (bx * cy - by * cx);
        const bool onCircle = in > 1 && std::fabs(turn) > 1e-9 * (bx * bx + by * by + cx * cx + cy * cy);
        const Vec2 centre = onCircle ? Vec2 {base.x + (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / turn,
                                             base.y + (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / turn}
                                     : base;
        const double radius = pointDistance(centre, base);
        const auto offTheRun = [&](const Vec2& q) {
            return onCircle ? std::fabs(pointDistance(centre, q) - radius)
                            : std::fabs((q.y - base.y) * run.x - (q.x - base.x) * run.y);
        };
        // A sample raised or dented along a normal turned from the run's (round a tip) leans
        // along the run: its place along it is that of its count of chords from the run's end.
        end.reach = 0;
        double off = 0, longest = 0;
        for (int k = 0; k < in; ++k) {
            const Vec2 q = reference.pointAt(at + step * k);
            longest = std::max(longest, pointDistance(q, reference.pointAt(at + step * (k + 1))));
            const double aside = offTheRun(q);
            const double ahead = (q.x - base.x) * run.x + (q.y - base.y) * run.y;
            end.reach = std::max(end.reach, aside > 4 * end.chord ? std::min(ahead, (in - k) * end.chord) : ahead);
            off = std::max(off, aside);
        }
        // Only end samples raised or dented off the run continued by more than a few chords (a
        // curve bending on at the end keeps within them) make a flank, climbing to them over a
        // chord longer than the run's (the samples round a sharp corner keep its spacing).
        end.raised = off > 4 * end.chord && longest > 1.25 * end.chord;
        end.items = in;
        end.first = at == 0 ? 0 : last - in;
        ends.push_back(end);
    }
    return ends;
}

bool pastTheRunAtItsEnd(const std::vector<ReferenceEnd>& ends, int item, const Vec2& q, const Vec2& n)
{
    const double facesTheRun = std::sqrt(0.5); // the cosine of 45 degrees
    for (const ReferenceEnd& e : ends) {
        if (!(item >= e.first && item < e.first + e.items && e.liesPast(q)))
            continue;
        // Where q + t n meets the run's line, base + s run: |across| is the cosine of the turn
        // from n to the run's normal.
        const double across = n.x * e.run.y - n.y * e.run.x;
        if (!(std::fabs(across) > facesTheRun))
            return true;
        const double t = ((e.base.x - q.x) * e.run.y - (e.base.y - q.y) * e.run.x) / across;
        if (e.liesPast(Vec2 {q.x + t * n.x, q.y + t * n.y}))
            return true;
    }
    return false;
}

} // namespace curve
