#pragma once
// Which side of the reference of a comparison is its material, told against the normals of the
// evaluated points (which point away from their material): +1 when those normals match the
// reference's normals on the right of its direction of travel, -1 when they match those on its
// left, 0 when the input does not tell. Never from the order either list is given in, nor from
// the spikes and dents of the reference (the pairs and bends below read the run under them);
// in turn:
//   - two whole outlines: from their ways round (the signs of their areas);
//   - two open pieces running over the same stretch, end beside end (the edge segments of a
//     section against the measured ones): from which end lies beside which;
//   - two open pieces where the reference runs along the evaluated points, the closest pairs
//     (as below) bending clearly the same way about them, lying close compared to the reach the
//     bend is seen over: from those pairs' vote (the direct evidence; pairs across a part bend
//     towards each other or lie a thickness apart);
//   - two open pieces that bend clearly: from the ways round their chords close them (on a
//     part that bends one way all round, wherever each piece lies, the outline's way; not
//     where the evaluated points turn both ways, as over a cambered section or lobes, nor
//     where either piece has the other on its arc's side, as a section's lower surface aft,
//     bending into the part, has the upper one); where one piece tells where it lies only by
//     its points beyond the other's ends, near its chord line, and the closest pairs (as
//     below), beside the evaluated points, running their way and lying within a twentieth of
//     the longer piece, vote the other way, the side stays undecided;
//   - two open pieces, one running on from an end of the other (each end's direction points
//     at the other end, the two missing each other's line by less than the pieces lie apart
//     anywhere, and, where they turn opposite ways from the line between them (a step
//     sideways), each by less than 30 degrees; or the two ends meet, within two listed
//     spacings and far nearer each other than the pairs lie apart, the pieces running on from
//     them opposite ways, a reference ending short of the evaluated end passing beside it;
//     not where the bridges between the ends would close the two into a loop crossing itself
//     while the other way round closes it simply, an end on one flank of a thin part pointing
//     along it at the other piece's end on the other flank): from the order they follow one
//     another in (both evaluated ends pointing at the reference's end, as round a thin part's
//     tip, the one lying off its line by less than half as much as the other tells); pairs
//     facing each other across the part, where the evaluated points run along none of the
//     reference, do not outvote it;
//   - two open pieces, the evaluated points bending clearly one way, the reference lying well
//     across their chord (where their ends reach along each other, as across a thin part each
//     end's foot on the other face falls inside it, the pairs lying well apart too) and the
//     pairs bending alike nowhere: the pairs face each other across the part, and the way
//     round the outline tells (not where the evaluated points hold two faces, round a thin
//     part's tip or a slot's end, and the reference lies beside one of them, the other
//     beyond: it runs along that one);
//   - two open pieces whose pairs lie farther apart than either piece is long, bending alike
//     nowhere: the way round the outline;
//   - pairs of points lying alongside: each (evenly spread) reference point and the foot on the
//     evaluated points nearest to it, where the reference comes no nearer to that foot than
//     seven tenths of their distance (a pair facing across a thin part or a diameter, while the
//     evaluated points there run along another stretch of the reference, is no pair); of them
//     the closest ones, standing for a tenth of the reference (each for its chords, up to twice
//     their median: a groove's long flank is one pair among the others), vote with the cosine
//     between the evaluated normal and the reference's right-hand one (a reference lying only
//     beyond the ends of an open evaluated curve is its continuation: its points nearest to an
//     end pair with it);
//   - where the pairs that voted lie beside the evaluated points but none of them runs their
//     way, the vote is split, or those at an angle outvote those running their way: the
//     closest of the pairs running their way alone, where they tell a side and lie no farther
//     apart than the listed points nearest to the reference do (within a fifth; a scan along
//     one face of a sparse list, crossing the chord that cuts a thin part's tip, has its
//     closest pairs on that chord, at its angle);
//   - failing that, where listed points facing the other way lie beside the reference too,
//     the listed points lying nearest to it (within a fifth), where it runs their way, not
//     where the list turns back on itself: where the vote is split, lying within a twentieth
//     of the shorter piece; where the pairs tell the other side, lying no nearer than they do
//     (within a fifth; that chord, within 20 degrees of the faces, crossing the scan of one of
//     them, pairs it with the normals of its ends, on either face);
//   - where none of the pairs that voted lies beside the evaluated points, or none of them
//     runs their way (directions within 20 degrees; the ends of two flats or legs
//     beside a corner meet at its angle, their normals more than 90 degrees apart past a
//     square one), or the vote is split, how two open pieces follow one another round the
//     outline, where that tells; where none lies beside them and the gaps are alike both
//     ways, the way round that closes the two into a loop without crossing it;
//   - where nothing above tells and the vote was split with some pairs beside the evaluated
//     points, the closest of those alone (a scan round a corner the evaluated points end at
//     pairs with their end point from every side); failing that, the closest of the pairs
//     running the evaluated points' way alone (a scan along one face of a sparse list, crossing
//     the chord that cuts a thin part's tip, pairs with that chord at its angle), their distance
//     measured for the doubt below as the pairs' is.
#include "curve/geometry/PlaneRadiusIndex.h"
#include "curve/geometry/Point2D.h"
#include "curve/geometry/RaisedSamples.h"
#include "curve/geometry/Spline.h"

#include <vector>

namespace curve {

class ReferenceSense {
public:
    // `ids` are the positions of the evaluated points `index` holds (evenly spread ones of a
    // long list, both ends among them).
    // `raised` marks the spikes and dents of the reference.
    ReferenceSense(const PointList& evaluated, bool closed, const std::vector<size_t>& ids, const PlaneRadiusIndex& index,
                   const Spline& reference, const RaisedSamples& raised);

    int sense() const { return sense_; }
    // How far the side may be doubted. Where the pairs gave the side of two open pieces, with
    // no run of the reference along the evaluated points to show it: lying apart by more than a
    // twentieth of the shorter piece, or with an end of the evaluated points reaching the
    // reference within half their distance, the way the pieces lie round the outline
    // tells the other side (the gaps between their ends, or how they close into a loop); or,
    // lying apart by more than a twentieth of the longer one, it tells none.
    // Two faces of a thin part, staggered along each other, and one face measured that far
    // off it give the same input: where they are two faces, the deviations read across the
    // part.
    enum class Doubt { none, againstTheWayRound, pairsAlone };
    Doubt doubt() const { return doubt_; }
    // How far apart the pairs that voted lie (their median distance).
    double pairsApart() const { return pairsApart_; }

private:
    int fromAreas(const Spline& reference) const;
    int fromSameStretch(const Spline& reference) const;
    // `nearOnly`: one piece told where it lies against the other's chord line only by its
    // points beyond the other's ends, near that line.
    int fromChords(const Spline& reference, bool& nearOnly) const;
    // `pairsApart`: how far apart the pairs that voted lie (their median distance).
    int fromContinuation(const Spline& reference, double pairsApart) const;
    // Both pieces without their last few points at either end (a spike or dent on the end
    // samples), the reference without its spikes and dents.
    void trimmedPieces(const Spline& reference, PointList& own, PointList& other) const;
    // The evaluated points bend clearly one way and the reference lies well across their chord,
    // not beside one of two faces they hold; `pairsApart`: how far apart the pairs that voted
    // lie (their median distance).
    bool acrossTheBend(const Spline& reference, double pairsApart) const;
    // Walking the reference from sample `back` one further `way`, its chord turns away from
    // the one from sample `at` round a corner.
    bool turnsAway(const Spline& reference, int at, int back, int way) const;
    // The length of the longer piece, along its points; of the evaluated points; of the
    // reference.
    double longerPiece(const Spline& reference) const;
    double evaluatedLength() const;
    double referenceLength(const Spline& reference) const;
    // The least distance between the reference and the evaluated points.
    double closestApproach(const Spline& reference) const;
    // The least distance from an end of the open evaluated points to the reference (not to its
    // spikes and dents).
    double endToReference(const Spline& reference) const;
    // The least distance from q to the reference (not to its spikes and dents).
    double toReference(const Vec2& q, const Spline& reference) const;
    // The least distance from an indexed evaluated point to the reference; `vote`: the side the
    // indexed points lying nearest to it tell, where it runs their way (0 where they are split).
    double listedToReference(const Spline& reference, int& vote) const;
    // Up to some 8,000 evenly spread reference points (their positions and coordinates), its
    // spikes and dents left out.
    void spreadReference(const Spline& reference, std::vector<int>& samples, std::vector<double>& xs,
                         std::vector<double>& ys) const;
    // The vote of the pairs; `alongside` tells whether any pair that voted lies beside the
    // evaluated points (not past an end of them).
    // `across` tells that most of the closest pairs lie across the part (the two curves bending
    // towards each other): the vote is then 0.
    // `along` is the vote of the pairs where the reference runs along the evaluated points,
    // both bending the same way about them (0 where they are too few or split).
    // `parallel` tells whether any pair that voted runs the evaluated points' way (within 20
    // degrees). `pairsApart` is the median distance of the pairs taken. Where the vote is split
    // and some pairs lie beside the evaluated points, `besideOnly` is the vote of the pairs
    // beside them alone; where it is split, none of the pairs runs their way or some of them run
    // at an angle, `alongOnly` is that of the pairs running their way alone, lying `alongApart`
    // apart (0 otherwise).
    int fromPairs(const Spline& reference, bool& alongside, bool& parallel, bool& across, int& along,
                  double& pairsApart, int& besideOnly, int& alongOnly, double& alongApart) const;
    int fromEnds(const Spline& reference, bool undecided) const;
    // How two open pieces not lying along each other close into a loop without crossing it.
    int fromClosing(const Spline& reference) const;
    // The reference bends clearly one way, and the evaluated points lie beyond its chord line
    // from its arc, farther from it than they reach: across the part from it.
    bool acrossTheArc(const Spline& reference) const;
    // The two open pieces lie along each other: the feet of both ends of one on the other lie
    // inside it (near an end of the reference, no farther along it than its run's end samples
    // reach, ReferenceEnd).
    bool overlap(const Spline& reference) const;
    // r, whose nearest indexed evaluated point is point i, lies past the evaluated curve's end
    // there (false where point i is no end).
    bool pastAnEnd(size_t i, const Vec2& r) const;
    // Which side of their travel the evaluated normals lie on: +1 right, -1 left, 0 unknown.
    int ownSide() const;
    // Reference point j lies on a spike or dent (a chord beside it is a flank of one).
    bool raisedPoint(int j) const;

    const PointList& evaluated_;
    bool closed_;
    const std::vector<size_t>& ids_;
    const PlaneRadiusIndex& index_;
    const RaisedSamples& raised_;
    int sense_ = 0;
    Doubt doubt_ = Doubt::none;
    double pairsApart_ = 0;
};

} // namespace curve
