#pragma once
// Function 4: one curve (the evaluated one) gets normals like function 1 and, for each point,
// its signed deviation from the other curve (the reference) in column 8: along the point's
// normal or to the closest point of the reference. Points without a deviation, and on request
// points whose deviation is too large, are dropped. Under the closed flag a list whose last
// point lies far from its first (closingGap: a scan of part of a closed nominal) is compared as
// an open curve, with a note: joined up, its closing piece would stand for a part of the
// contour nobody measured. Likewise a measured reference with gaps (ScanGaps) is compared as
// separate runs, with a note: no point takes a crossing on a chord bridging a gap. A list of
// part of a closed outline takes its side from the outline (turnPartNormals).
#include "curve/geometry/Function.h"
#include "curve/geometry/CurveLineCrossings.h"
#include "curve/geometry/ReferenceEnds.h"
#include "curve/geometry/OwnWall.h"
#include "curve/geometry/ParamCurve.h"
#include "curve/geometry/RaisedSamples.h"
#include "curve/geometry/ScanGaps.h"
#include "curve/geometry/Vec2.h"

#include <string>
#include <vector>

namespace curve {

class F4CompareCurves : public Function {
public:
    bool calculate() override;

    // Why a point has no counterpart (None: it has one).
    enum class Reason { None, Missed, BeyondEnd, BeyondSpan, Facing, ClosestBeyond, Gap, Undecided };
    // What the comparison found no deviation for.
    struct NoCounterpart {
        size_t missed = 0;     // the line along the normal meets the reference nowhere
        size_t beyondEnd = 0;  // the line passes an end of an open reference and meets it only far away
        size_t beyondSpan = 0; // the point lies beyond an end and its counterpart is on another wall
        size_t facing = 0;     // elsewhere, its counterpart lies on another wall (OwnWall)
        size_t closestBeyond = 0; // (to the closest point) it would lie beyond an end of an open reference
        size_t gap = 0;        // its counterpart lies on a chord bridging a gap of a measured reference (ScanGaps)
        size_t undecided = 0;  // the reference's material side is not known (OwnWall::referenceSense 0)
        size_t total() const { return missed + beyondEnd + beyondSpan + facing + closestBeyond + gap + undecided; }
        void count(Reason why);
        // The note's reasons, "" for none.
        std::string reasons() const;
    };

    // Both directions keep a counterpart only where it lies on the point's own wall (OwnWall:
    // the reference there does not face the other way, and no other part of the evaluated
    // curve lies between, whatever the curvature or corners near the point), in either
    // evaluation place; where the input does not tell the reference's material side, none but
    // a point lying on the reference, which is its own counterpart.
    //
    // Direction 1: the nearest crossing of the reference with the line along each point's
    // normal (both sides), taken where the line passes between two neighbouring points of the
    // reference or by an end point of it (CurveLineCrossings::findNearestBetweenPoints). A
    // point has no counterpart, and is counted, when the line misses the reference; when the
    // line passes an end of an open reference (passesAnEnd): it goes through the gap past the
    // end (the seam of an open scan of a closed contour, say) and meets the reference only far
    // away; when its crossing lies on a chord bridging a gap of a measured reference; or when
    // its crossing lies on another wall (those beyond an end, liesBeyondAnEnd, counted apart),
    // unless the nearest crossing on its other side, or past that one on its side, is on its
    // own wall (a thin part moved by more than its thickness). A crossing on the flank of a
    // spike or dent counts only where the run under it is the point's own wall
    // (flankOfRaisedSamples); else the line is followed on, past up to kFlanksPassed flanks.
    // A point past the run's end at an end of an open reference has none on the end samples'
    // chords (pastTheRunAtItsEnd), nor beyond the end at a glance (glancesPastTheRun).
    // Any other point keeps its nearest crossing however far it is (a narrow bump, a steep
    // flank, a normal at a steep angle to the reference).
    // `raised` marks the reference's spikes and dents.
    static NoCounterpart deviationsAlongNormals(PointList& evaluated, Spline& reference, const RaisedSamples& raised,
                                                const OwnWall& wall, const ScanGaps& gaps, std::vector<int>& noResult);


    // A crossing of evaluated point i's normal line (unit normal n) at `crossing`, on chord
    // `item` of the reference, where the chord is a flank of a spike or dent (`raised`; on
    // the end samples, an end's `raised`), stands for the run the spike or dent stands on: the
    // point measures the wall that run lies along. It has no counterpart there (BeyondSpan at
    // an end, else Facing) when
    //   - p, or where its line meets the run's line, lies past the run's end by more than half
    //     a chord beyond the farthest end sample;
    //   - the crossing lies more than a spacing off the chord (a loop of the spline round the
    //     spike or dent, where nothing was measured);
    //   - its line runs along the run's line, or meets it away from the spike or dent (by more
    //     than a spacing): it sees the flank from aside; or
    //   - the run's line there is not its own wall (OwnWall: the far face of a thin part a dent
    //     went through, another wall across a slot).
    // None otherwise: the point keeps the flank's crossing.
    static Reason flankOfRaisedSamples(size_t i, const Vec2& n, int item, const Vec2& crossing,
                                       const CurveLineCrossings& crossings, const RaisedSamples& raised,
                                       const OwnWall& wall, OwnWall::Scratch& scratch,
                                       const std::vector<ReferenceEnd>& ends, double margin);
    // The crossing of evaluated point i's normal line (unit normal n) with the reference,
    // nearest to it on the given side and farther than `past` (see CurveLineCrossings::Search),
    // and whether it is the point's counterpart (Reason::None) or why not.
    static Reason crossingOf(size_t i, const Vec2& n, int side, double past, const CurveLineCrossings& crossings,
                             const RaisedSamples& raised, CurveLineCrossings::Search& search, const OwnWall& wall,
                             OwnWall::Scratch& scratch, const std::vector<ReferenceEnd>& ends, const ScanGaps& gaps,
                             double margin, Point2D& nearest, double& best, int flankDepth = 0);
    // How many flanks of spikes or dents (flankOfRaisedSamples) a line is followed past.
    static constexpr int kFlanksPassed = 4;
    // The reference at the last crossing of `search`, `best` from the point, faces away from
    // the point's normal n when taken over a quarter of that distance (past spikes and dents,
    // from where it lies that far either way): the crossing lies on a bump or hollow of
    // another wall.
    static bool facesAwayOverReach(const Vec2& n, double best, const CurveLineCrossings& crossings,
                                   const RaisedSamples& raised, const CurveLineCrossings::Search& search,
                                   const OwnWall& wall);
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

    // A point p past the run's end at an end E of an open reference (ReferenceEnd::liesPast),
    // whose crossing lies farther off than E (by more than `margin`) where the reference is
    // turned from p's normal by more than 85 degrees (`facing`, the cosine of that turn, below
    // OwnWall::kFacingAway): the line runs inside the part along the wall the run measured,
    // meeting it at a glance, and p's own wall lies past the end, where nothing was measured (a
    // point round a nose from the end of a scan, one at a thin wall's tip). No counterpart.
    static bool glancesPastTheRun(const std::vector<ReferenceEnd>& ends, const Vec2& p, double crossing,
                                  double margin, double facing);

    // A point p beyond an end E of an open reference, whose crossing lies `crossing` away: p
    // lies past the line through E across the reference (on the side E's outward tangent points
    // to), and the crossing lies farther from p than E does, by more than `margin` (a point
    // beside the end whose line meets the reference at the end itself is not meant).
    static bool liesBeyondAnEnd(const std::vector<ReferenceEnd>& ends, const Vec2& p, double crossing,
                                double margin);

    // Direction 2: the signed distance to the closest point of the reference; points whose
    // closest point would lie beyond an end of an open reference are counted as closestBeyond,
    // those whose closest point lies on another wall as above (judged with each point's normal
    // as oriented, before it turns towards its closest point), and those past the run's end
    // whose closest point lies on the end samples' chords (pastTheRunAtItsEnd) as beyondSpan.
    static NoCounterpart deviationsToClosest(PointList& evaluated, Spline& reference, const RaisedSamples& raised,
                                             const OwnWall& wall, const ScanGaps& gaps, std::vector<int>& noResult);

    // Under the closed flag, a list of part of the outline (open at its gap) takes its side
    // from the outline, whatever part it lists and in whichever order: true when its normals,
    // on the left of its travel, are to be turned to point out of the material (`external`) or
    // into it. `sense` is the own-wall test's side of the reference against those normals.
    static bool turnPartNormals(const PointList& evaluated, const PointList& reference, bool referenceClosed,
                                int sense, bool external);

private:
    // Drops every point whose deviation reaches |nomtol| (nothing when nomtol is 0); returns how
    // many were dropped.
    size_t dropOutOfTolerance();

    PointList reference_;
};

} // namespace curve
