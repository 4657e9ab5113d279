#include "curve/geometry/RaisedSamples.h"

#include "curve/ParallelChunks.h"
#include "curve/geometry/FewMedian.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace curve {

namespace {
constexpr double kBeside = 2; // the samples beyond the feet lie this near the run's line (spacings)
constexpr int kMarksPerPiece = 4096; // chords marked by one thread at a time (whole words of marks)
} // namespace

RaisedSamples::RaisedSamples(const Spline& curve) : curve_(curve)
{
    const int n = curve_.pointCount();
    if (tooShort())
        return;
    marks_.assign((static_cast<size_t>(n) + 63) / 64, 0);
    forEachPiece(static_cast<size_t>(n), kMarksPerPiece, [this](size_t, size_t begin, size_t end) {
        mark(static_cast<int>(begin), static_cast<int>(end));
    });
}

int RaisedSamples::sample(int k) const
{
    const int n = curve_.pointCount();
    if (k >= 0 && k < n)
        return k;
    return curve_.isClosed() ? ((k % n) + n) % n : -1;
}

double RaisedSamples::chord(int k) const
{
    const int i = sample(k), j = sample(k + 1);
    if (i < 0 || j < 0)
        return -1;
    return pointDistance(curve_.pointAt(i), curve_.pointAt(j));
}

bool RaisedSamples::steepAmong(const double* lengths)
{
    double shortest = std::numeric_limits<double>::infinity(), longest = 0;
    for (int k = 0; k < kChordsNear; ++k) {
        const double length = lengths[k];
        if (length < 0)
            continue;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    return longest > 1.5 * shortest;
}

bool RaisedSamples::steepNear(int item) const
{
    std::array<double, kChordsNear> lengths {};
    for (int k = 0; k < kChordsNear; ++k)
        lengths[static_cast<size_t>(k)] = chord(item - kReach + k);
    return steepAmong(lengths.data());
}

void RaisedSamples::mark(int begin, int end)
{
    // The chords within kReach of these, each measured once: chord k at lengths[k - first]
    // (on the thread's own stack, as the marks below: a piece holds kMarksPerPiece at most).
    const int first = begin - kReach;
    std::array<double, kMarksPerPiece + 2 * kReach> lengths;
    for (int k = first; k < end + kReach; ++k)
        lengths[static_cast<size_t>(k - first)] = chord(k);
    // The spikes and dents from each sample a on (bit `span` for the one to a + span), for
    // every a a flank here may climb from.
    const int lowest = begin - kWidest;
    std::array<std::uint8_t, kMarksPerPiece + kWidest> raisedFrom {};
    Run run;
    for (int a = lowest; a < end; ++a) {
        const double* from = &lengths[static_cast<size_t>(a - 2 - first)]; // chord a - 2 on
        // Every spacing from a lies no lower than the shortest chord beside any of its feet: a
        // climb short of that one's reach is passed over at once (see raisedBetween).
        double least = std::numeric_limits<double>::infinity();
        for (const int k : {0, 1, 4, 5, 6, 7, 8, 9})
            least = std::min(least, from[k]);
        double climbed = from[2];
        for (int span = 2; span <= kWidest + 1; ++span) {
            climbed += from[span + 1];
            if (least >= 0 && climbed <= 2 * (kFarEnough * least))
                continue;
            if (raisedBetween(a, span, from, run))
                raisedFrom[static_cast<size_t>(a - lowest)] |= static_cast<std::uint8_t>(1u << span);
        }
    }
    for (int item = begin; item < end; ++item) {
        if (!steepAmong(&lengths[static_cast<size_t>(item - kReach - first)]))
            continue;
        // A spike or dent from `back` samples before the item holds it when it spans more.
        bool flank = false;
        for (int back = 0; back <= kWidest && !flank; ++back)
            flank = raisedFrom[static_cast<size_t>(item - back - lowest)] >> std::max(2, back + 1) != 0;
        if (flank)
            marks_[static_cast<size_t>(item) / 64] |= std::uint64_t {1} << (item % 64);
    }
}

bool RaisedSamples::runUnder(int item, Run& run) const
{
    if (item < 0 || tooShort())
        return false;
    if (item >= curve_.pointCount())
        return runUnderUnmarked(item, run);
    return (marks_[static_cast<size_t>(item) / 64] >> (item % 64) & 1) != 0 && search(item, run);
}

bool RaisedSamples::runUnderUnmarked(int item, Run& run) const
{
    if (item < 0 || tooShort())
        return false;
    return steepNear(item) && search(item, run);
}

bool RaisedSamples::search(int item, Run& run) const
{
    // The chords from item - kReach to item + kReach: those of each spike or dent over the
    // item and the two on either side of it.
    std::array<double, kChordsNear> lengths {};
    for (int k = 0; k < kChordsNear; ++k)
        lengths[static_cast<size_t>(k)] = chord(item - kReach + k);
    for (int span = 2; span <= kWidest + 1; ++span)
        for (int a = item - span + 1; a <= item; ++a)
            if (raisedBetween(a, span, &lengths[static_cast<size_t>(a - 2 - (item - kReach))], run))
                return true;
    return false;
}

bool RaisedSamples::fallsShort(const double* climb, int span, double limit)
{
    // Every sample lies within half the whole climb of one foot or the other.
    double whole = 0;
    for (int k = 0; k < span; ++k)
        whole += climb[k];
    if (whole <= 2 * limit)
        return true;
    // Sample a + k lies within before[k] of foot a and within after[k] of foot a + span.
    std::array<double, kWidest + 2> before {}, after {};
    for (int k = 1; k < span; ++k)
        before[static_cast<size_t>(k)] = before[static_cast<size_t>(k - 1)] + climb[k - 1];
    for (int k = span - 1; k >= 1; --k)
        after[static_cast<size_t>(k)] = after[static_cast<size_t>(k + 1)] + climb[k];
    for (int k = 1; k < span; ++k)
        if (!(before[static_cast<size_t>(k)] <= limit) && !(after[static_cast<size_t>(k)] <= limit))
            return false;
    return true;
}

bool RaisedSamples::raisedBetween(int a, int span, const double* lengths, Run& run) const
{
    // The spacing: the median of the chords beside the feet, outside the feature (of two at
    // least).
    const double b0 = lengths[0], b1 = lengths[1], b2 = lengths[span + 2], b3 = lengths[span + 3];
    if ((b0 < 0) + (b1 < 0) + (b2 < 0) + (b3 < 0) > 2)
        return false;
    const auto given = [](double length) { return length < 0 ? std::numeric_limits<double>::infinity() : length; };
    const double spacing = medianOfFew(given(b0), given(b1), given(b2), given(b3));
    // A sample between the feet lies off their line by no more than it lies from either foot,
    // nor that by more than the chords to it. Where those reach too little, nothing more is
    // measured.
    if (fallsShort(lengths + 2, span, kFarEnough * spacing))
        return false;
    const int b = a + span;
    const int ia = sample(a), ib = sample(b);
    if (ia < 0 || ib < 0)
        return false;
    const Vec2 A = curve_.pointAt(ia), B = curve_.pointAt(ib);
    const double length = pointDistance(A, B);
    if (!(spacing > 0) || !(length >= 0.5 * span * spacing && length <= 1.5 * span * spacing))
        return false;
    const Vec2 u {(B.x - A.x) / length, (B.y - A.y) / length};
    const auto off = [&](int k) {
        const Vec2 q = curve_.pointAt(k);
        return std::fabs((q.x - A.x) * u.y - (q.y - A.y) * u.x);
    };
    for (const int k : {sample(a - 1), sample(b + 1)})
        if (k < 0 || !(off(k) <= kBeside * spacing))
            return false;
    double highest = 0;
    for (int k = a + 1; k < b; ++k)
        highest = std::max(highest, off(sample(k)));
    if (!(highest > kRaised * spacing))
        return false;
    run = Run {A, u, length, spacing};
    return true;
}

} // namespace curve
