#pragma once
// Spikes and dents in a measured run: 1 to 5 consecutive samples raised or dented off the line
// the run's samples on either side of them lie on. A crossing on the flank of one stands for
// the run it stands on: a point reading it measures the wall that run lies along, and where
// that is another wall of the part (the far face of a thin wall a dent went through) the flank
// is no counterpart of the point. Chord k runs from sample k to sample k + 1 (round a closed
// curve, the last to the first). The samples from a to b (1 < b - a < 7) make one when
//   - the chords beside a and b (up to two on either side) give the run's spacing s;
//   - a and b lie on one straight run: half to one and a half times b - a spacings apart, and
//     the sample before a and the one after b lie within 2 spacings of the line through them;
//     and
//   - a sample between them lies off that line by more than 4 spacings, which no smooth curve
//     sampled at that spacing, nor a sharp corner between legs of 3 samples, does.
// The ends of an open run are told apart elsewhere (a spike on the end sample has no sample
// of the run beyond it).
#include "curve/geometry/Point2D.h"
#include "curve/geometry/Spline.h"

#include <cstdint>
#include <memory>

namespace curve {

class RaisedSamples {
public:
    // Marks the chords that are flanks, once for the whole curve; the object is then only read,
    // by any number of threads. The curve must outlive it.
    explicit RaisedSamples(const Spline& curve);

    // Samples this far off the run's line (in spacings) at least raise a spike or dent.
    static constexpr double kRaised = 4;
    static constexpr int kWidest = 5; // the widest spike or dent, in samples

    // The run under a spike or dent: from the foot before it (`from`) along the unit direction
    // `along` (the curve's order) to the foot after it, `length` on; the run's spacing there.
    struct Run {
        Vec2 from, along;
        double length = 0, spacing = 0;
    };
    // The run under chord `item` where the chord is a flank of a spike or dent (the narrowest
    // one holding it); false where the chord is none.
    bool runUnder(int item, Run& run) const;
    // The run under sample k where one of its chords is a flank (the sample lies on a spike or
    // dent, or is one of its feet); round a closed curve, the chord before the first sample is
    // the last one.
    bool runAtSample(int k, Run& run) const;
    // The same answer without the marks: the samples round `item` searched afresh.
    bool runUnderUnmarked(int item, Run& run) const;

private:
    // The chords within this many of a flank hold the steep one it climbs by.
    static constexpr int kReach = kWidest + 2;
    static constexpr int kChordsNear = 2 * kReach + 1;
    // Samples whose chords climb no farther than this many spacings from either foot raise no
    // spike or dent: an eighth below kRaised, far more than rounding makes of the sums.
    static constexpr double kFarEnough = 0.875 * kRaised;

    // Sample k round a closed curve; -1 past an open end.
    int sample(int k) const;
    // The length of chord k, -1 where it runs past an open end.
    double chord(int k) const;
    // A spike or dent climbs more than 4 spacings within 3 chords of a foot: one of its chords
    // is more than 1.5 times as long as the shortest one within kReach of it (those beside its
    // feet among them). Where none is, no chord there is a flank. steepAmong takes the lengths
    // of the chords from item - kReach to item + kReach (-1 for none).
    bool steepNear(int item) const;
    static bool steepAmong(const double* lengths);
    // The search behind runUnderUnmarked, for a chord steepNear holds: the narrowest spike or
    // dent over it, the first from the lowest sample among those as narrow.
    bool search(int item, Run& run) const;
    // The spacing beside feet `span` samples apart (the median of the chords beside them),
    // `lengths` holding the lengths of chords a - 2 to a + span + 1 (-1 for none); false where
    // fewer than two of those are there.
    static bool spacingBeside(const double* lengths, int span, double& spacing);
    // Whether samples a to a + span make a spike or dent (see above), and the run under it;
    // `lengths` as for spacingBeside, `spacing` the spacing it gives.
    bool raisedBetween(int a, int span, const double* lengths, double spacing, Run& run) const;
    // Whether every sample between two feet `span` samples apart, climbing by the chords
    // `climb` (span of them) from the first, lies within `limit` of one foot along them.
    static bool fallsShort(const double* climb, int span, double limit);
    // Marks the chords from `begin` to `end` that are flanks, measuring every chord round them
    // once.
    void mark(int begin, int end);
    bool tooShort() const { return curve_.pointCount() < 2 * kWidest + 4; }

    const Spline& curve_;
    // The spike or dent chord k is a flank of (the one search finds): its span * 8 plus how
    // many samples before k it starts; 0 where k is no flank.
    std::unique_ptr<std::uint8_t[]> flanks_;
};

} // namespace curve
