#pragma once
// Function 4: one curve (the evaluated one) gets normals like function 1 and, for each point,
// its signed deviation from the other curve (the reference) in column 8: along the point's
// normal or to the closest point of the reference. Points without a deviation, and on request
// points whose deviation is too large, are dropped.
#include "curve/geometry/Function.h"
#include "curve/geometry/CurveLineCrossings.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/PolylineCrossings.h"
#include "curve/geometry/Vec2.h"

#include <array>
#include <vector>

namespace curve {

class F4CompareCurves : public Function {
public:
    bool calculate() override;

    // What the search along the normals found no deviation for.
    struct NoCounterpart {
        size_t missed = 0;     // the line along the normal meets the reference nowhere
        size_t beyondEnd = 0;  // the line passes an end of an open reference and meets it only far away
        size_t beyondSpan = 0; // the point lies beyond an end and its own curve faces its crossing
        size_t facing = 0;     // elsewhere, its own curve faces its crossing (ownCurveFaces)
        size_t total() const { return missed + beyondEnd + beyondSpan + facing; }
    };

    // Direction 1: the nearest crossing of the reference with the line along each point's
    // normal (both sides), taken where the line passes between two neighbouring points of the
    // reference (CurveLineCrossings::findNearestBetweenPoints). A point has no counterpart, and
    // is listed, when the line misses the reference; when the line passes an end of an open
    // reference (passesAnEnd): it goes through the gap past the end (the seam of an open scan
    // of a closed contour, say) and meets the reference only far away; or when its own curve
    // faces its crossing with an open reference (ownCurveFaces): the reference was measured
    // only over another part of the contour (a partial scan of any shape, a slot or a V with
    // one wall scanned), wherever the point lies; those beyond an end (liesBeyondAnEnd) are
    // counted apart. Any other point keeps its nearest crossing however far it is (a narrow
    // bump, a steep flank, a normal at a steep angle to the reference).
    static NoCounterpart deviationsAlongNormals(PointList& evaluated, Spline& reference, std::vector<int>& noResult);

    // An end of an open reference: its point and the unit tangent pointing away from the curve.
    struct ReferenceEnd {
        Vec2 point, outward;
    };
    // Both ends of an open reference, none of a closed one.
    static std::vector<ReferenceEnd> referenceEnds(const Spline& reference);
    // The line through p along n, whose nearest crossing with the reference lies `crossing`
    // away, passes an end E (outward tangent T) and has no counterpart when
    //   - the crossing is far (isFarCrossing) against the distance from p to E, and
    //   - the line meets the reference's continuation past E before the crossing: it meets the
    //     tangent line E + s T at s > 0, nearer to p than the crossing; or it runs along that
    //     tangent and p lies beyond E.
    // Where the line meets that tangent inside the reference (s <= 0), the reference turns
    // away from the line there (a real feature) and the crossing is its counterpart.
    static bool passesAnEnd(const std::vector<ReferenceEnd>& ends, const Vec2& p, const Vec2& n, double crossing,
                            double margin);

    // A crossing at `crossing` from the point is far when it lies more than 3 times the
    // point's distance from the end (`nearest`) plus `margin` away from it; the margin is a
    // thousandth of the diagonal of the box round the reference's points (farMargin). A
    // crossing within 3 times that distance is one a line tilted by up to 70 degrees from the
    // direction to the end meets near the end.
    static bool isFarCrossing(double crossing, double nearest, double margin) { return crossing > 3 * nearest + margin; }
    static double farMargin(const Spline& reference) { return 1e-3 * reference.pointBoxDiagonal(); }

    // A point p beyond an end E of an open reference, whose crossing lies `crossing` away: p
    // lies past the line through E across the reference (on the side E's outward tangent points
    // to), and the crossing lies farther from p than E does, by more than `margin` (a point
    // beside the end whose line meets the reference at the end itself is not meant).
    static bool liesBeyondAnEnd(const std::vector<ReferenceEnd>& ends, const Vec2& p, double crossing,
                                double margin);
    // The crossing faces another part of p's own curve (`own`, the polyline through the
    // evaluated points, an open one continued straight past its ends): the line through p
    // along n meets that part within half the crossing's distance from p of the crossing (so
    // nearer to it than to p), and there that part runs alongside the reference (runAlongside;
    // the reference's directions on both sides of the crossing, the last one `search` found,
    // come from `reference`); `gap`
    // learns how far the nearest such part lies from the crossing. Against an open reference
    // such a point lies where the reference was not measured (unless the reference passes by
    // the point itself nearer than `gap`) and has no counterpart, at any distance from the
    // reference's ends. A point whose crossing its own curve does not face keeps it: a real
    // deviation, a tilted normal meeting the reference near its end, a point near a sharp
    // corner whose other leg passes its crossing at an angle or where the reference cuts the
    // corner. Two walls closer than the deviation (a thin wall) run alongside each other: a
    // point whose own measured wall lies within half the deviation of the other wall is
    // dropped.
    static bool ownCurveFaces(const PolylineCrossings& own, const Vec2& p, const Vec2& n, const Vec2& crossing,
                              const CurveLineCrossings& reference, CurveLineCrossings::Search& search,
                              PolylineCrossings::Scratch& scratch, double& gap);
    // Two curves run alongside each other where their directions on both sides of a place
    // (chords reaching a quarter of the crossing's distance each way, spanFor) turn from one
    // another by at most 15 degrees, either way round: well above what two samplings of one
    // curve make of its direction, well below the turn of a sharp corner. At a corner each side
    // has to match.
    static bool runAlongside(const std::array<Vec2, 2>& a, const std::array<Vec2, 2>& b);
    static constexpr double kAlongsideAtMost = 0.2588; // the sine of 15 degrees
    // Direction 2: the signed distance to the closest point of the reference; points whose
    // closest point would lie beyond an end of an open reference are listed.
    static void deviationsToClosest(PointList& evaluated, Spline& reference, std::vector<int>& noResult);

private:
    // Drops every point whose deviation reaches |nomtol| (nothing when nomtol is 0); returns how
    // many were dropped.
    size_t dropOutOfTolerance();

    PointList reference_;
};

} // namespace curve
