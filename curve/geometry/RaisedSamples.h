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

namespace curve {

class RaisedSamples {
public:
    // The curve must outlive this object.
    explicit RaisedSamples(const Spline& curve) : curve_(curve) {}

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

private:
    // Sample k round a closed curve; -1 past an open end.
    int sample(int k) const;

    const Spline& curve_;
};

} // namespace curve
