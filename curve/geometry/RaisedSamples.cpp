#include "curve/geometry/RaisedSamples.h"

#include "curve/ParallelChunks.h"
#include "curve/geometry/FewMedian.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace curve {

namespace {
constexpr double kBeside = 2; // the samples beyond the feet lie this near the run's line (spacings)
constexpr int kMarksPerPiece = 4096; // chords marked by one thread at a time

// The median of two pairs of chords, each pair given as its shorter and its longer one: the
// greater of the shorter ones and the lesser of the longer ones are the middle two of the
// four, the same two numbers medianOfFew puts in the middle, summed the same.
inline double middleOfPairs(double shortOne, double longOne, double shortOther, double longOther)
{
    return (std::max(shortOne, shortOther) + std::min(longOne, longOther)) / 2;
}
} // namespace

RaisedSamples::RaisedSamples(const Spline& curve) : curve_(curve)
{
    const int n = curve_.pointCount();
    if (tooShort())
        return;
    flanks_.reset(new std::uint8_t[static_cast<size_t>(n)]); // each written by mark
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

bool RaisedSamples::spacingBeside(const double* lengths, int span, double& spacing)
{
    // The median of the chords beside the feet, outside the feature (of two at least).
    const double b0 = lengths[0], b1 = lengths[1], b2 = lengths[span + 2], b3 = lengths[span + 3];
    if (b0 >= 0 && b1 >= 0 && b2 >= 0 && b3 >= 0) {
        spacing = middleOfPairs(std::min(b0, b1), std::max(b0, b1), std::min(b2, b3), std::max(b2, b3));
        return true;
    }
    if ((b0 < 0) + (b1 < 0) + (b2 < 0) + (b3 < 0) > 2)
        return false;
    const auto given = [](double length) { return length < 0 ? std::numeric_limits<double>::infinity() : length; };
    spacing = medianOfFew(given(b0), given(b1), given(b2), given(b3));
    return true;
}

void RaisedSamples::mark(int begin, int end)
{
    // The chords within kReach of these, each measured once: chord k at lengths[k - first]
    // (on the thread's own stack, as the marks below: a piece holds kMarksPerPiece at most).
    const int first = begin - kReach;
    const int measured = end + kReach - first;
    std::array<double, kMarksPerPiece + 2 * kReach> lengths;
    for (int k = first; k < end + kReach; ++k)
        lengths[static_cast<size_t>(k - first)] = chord(k);
    // The shortest and the longest chord of every kChordsNear in a row (as steepAmong takes
    // them, a chord that is none counting for neither), by doubling: of 2, 4, then 8 in a row
    // from each chord, two rows of 8 overlapping by one making the whole.
    std::array<double, kMarksPerPiece + 2 * kReach> shortest, longest;
    for (int k = 0; k < measured; ++k) {
        const double length = lengths[static_cast<size_t>(k)];
        shortest[static_cast<size_t>(k)] = length < 0 ? std::numeric_limits<double>::infinity() : length;
        longest[static_cast<size_t>(k)] = std::max(length, 0.0);
    }
    for (int row = 1; row < 8; row *= 2)
        for (int k = 0; k + 2 * row <= measured; ++k) {
            const size_t at = static_cast<size_t>(k), on = static_cast<size_t>(k + row);
            shortest[at] = std::min(shortest[at], shortest[on]);
            longest[at] = std::max(longest[at], longest[on]);
        }
    static_assert(kChordsNear == 15, "two rows of 8 overlapping by one");
    // The spikes and dents from each sample a on (bit `span` for the one to a + span), for
    // every a a flank here may climb from.
    const int lowest = begin - kWidest;
    std::array<std::uint8_t, kMarksPerPiece + kWidest> raisedFrom {};
    // Chords that are none lie only at an open curve's ends: elsewhere every spacing is the
    // median of four.
    const bool allThere = std::all_of(lengths.begin(), lengths.begin() + measured, [](double l) { return l >= 0; });
    Run run;
    for (int a = lowest; a < end; ++a) {
        const double* from = &lengths[static_cast<size_t>(a - 2 - first)]; // chord a - 2 on
        // The spans whose climb (summed from a on, as fallsShort sums it) passes the first test
        // of fallsShort: most candidates on a noisy run end here, before anything else is
        // measured. Bit `span` for each, taken without a branch for each.
        std::array<double, kWidest + 2> spacings {};
        unsigned far = 0;
        double climbed = from[2];
        if (allThere) {
            const double shortBefore = std::min(from[0], from[1]), longBefore = std::max(from[0], from[1]);
            for (int span = 2; span <= kWidest + 1; ++span) {
                climbed += from[span + 1];
                const double b2 = from[span + 2], b3 = from[span + 3];
                const double spacing = middleOfPairs(shortBefore, longBefore, std::min(b2, b3), std::max(b2, b3));
                spacings[static_cast<size_t>(span)] = spacing;
                far |= static_cast<unsigned>(!(climbed <= 2 * (kFarEnough * spacing))) << span;
            }
        } else {
            for (int span = 2; span <= kWidest + 1; ++span) {
                climbed += from[span + 1];
                double spacing = 0;
                const bool given = spacingBeside(from, span, spacing);
                spacings[static_cast<size_t>(span)] = spacing;
                far |= static_cast<unsigned>(given && !(climbed <= 2 * (kFarEnough * spacing))) << span;
            }
        }
        for (; far != 0; far &= far - 1) {
            const int span = std::countr_zero(far);
            if (raisedBetween(a, span, from, spacings[static_cast<size_t>(span)], run))
                raisedFrom[static_cast<size_t>(a - lowest)] |= static_cast<std::uint8_t>(1u << span);
        }
    }
    // Each steep chord's narrowest spike or dent, the first from the lowest sample among those
    // as narrow (as search finds it). starts[span] holds, for the last six samples up to the
    // item, whether a spike or dent `span` wide starts there: bit 5 - back for the one `back`
    // samples before the item, which holds the item when it spans more than back. Those of
    // every span in a row, narrowest first, make one word: its lowest bit is the one search
    // finds first.
    constexpr int kBacks = kWidest + 1;
    constexpr unsigned kAllBacks = (1u << kBacks) - 1;
    static_assert((kWidest + 1 - 1) * kBacks < 32, "the spans' rows in one word");
    std::array<unsigned, kWidest + 2> starts {};
    const auto pass = [&](int a) {
        const unsigned spans = raisedFrom[static_cast<size_t>(a - lowest)];
        for (int span = 2; span <= kWidest + 1; ++span)
            starts[static_cast<size_t>(span)] =
                starts[static_cast<size_t>(span)] >> 1 | (spans >> span & 1u) << (kBacks - 1);
    };
    for (int a = lowest; a < begin; ++a)
        pass(a);
    for (int item = begin; item < end; ++item) {
        pass(item);
        const size_t at = static_cast<size_t>(item - begin); // chord item - kReach
        unsigned holding = 0;
        for (int span = 2; span <= kWidest + 1; ++span) {
            const unsigned backs = starts[static_cast<size_t>(span)] & (kAllBacks << (kBacks - span)) & kAllBacks;
            holding |= backs << ((span - 2) * kBacks);
        }
        std::uint8_t flank = 0;
        if (holding != 0 && std::max(longest[at], longest[at + 7]) > 1.5 * std::min(shortest[at], shortest[at + 7])) {
            const int lowestBit = std::countr_zero(holding);
            const int span = 2 + lowestBit / kBacks, back = kBacks - 1 - lowestBit % kBacks;
            flank = static_cast<std::uint8_t>(span * 8 + back);
        }
        flanks_[static_cast<size_t>(item)] = flank;
    }
}

bool RaisedSamples::runUnder(int item, Run& run) const
{
    if (item < 0 || tooShort())
        return false;
    if (item >= curve_.pointCount())
        return runUnderUnmarked(item, run);
    const int flank = flanks_[static_cast<size_t>(item)];
    if (flank == 0)
        return false;
    // The one spike or dent mark found holds the item: only its run is taken again.
    const int span = flank / 8, a = item - flank % 8;
    std::array<double, kWidest + 5> lengths {};
    for (int k = 0; k < span + 4; ++k)
        lengths[static_cast<size_t>(k)] = chord(a - 2 + k);
    double spacing = 0;
    return spacingBeside(lengths.data(), span, spacing) && raisedBetween(a, span, lengths.data(), spacing, run);
}

bool RaisedSamples::runAtSample(int k, Run& run) const
{
    const int m = curve_.pointCount();
    const int before = k > 0 ? k - 1 : curve_.isClosed() ? m - 1 : -1;
    return runUnder(k, run) || runUnder(before, run);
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
        for (int a = item - span + 1; a <= item; ++a) {
            const double* from = &lengths[static_cast<size_t>(a - 2 - (item - kReach))];
            double spacing = 0;
            if (spacingBeside(from, span, spacing) && raisedBetween(a, span, from, spacing, run))
                return true;
        }
    return false;
}

inline bool RaisedSamples::fallsShort(const double* climb, int span, double limit)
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
    // Taken for every sample without a branch for each: on a noisy run the answers fall in no
    // order a branch could learn.
    bool far = false;
    for (int k = 1; k < span; ++k)
        far |= !(before[static_cast<size_t>(k)] <= limit) & !(after[static_cast<size_t>(k)] <= limit);
    return !far;
}

bool RaisedSamples::raisedBetween(int a, int span, const double* lengths, double spacing, Run& run) const
{
    // A sample between the feet lies off their line by no more than it lies from either foot,
    // nor that by more than the chords to it. Where those reach too little, nothing more is
    // measured.
    if (fallsShort(lengths + 2, span, kFarEnough * spacing))
        return false;
    const int b = a + span;
    const int ia = sample(a), ib = sample(b), beforeA = sample(a - 1), afterB = sample(b + 1);
    if (ia < 0 || ib < 0 || beforeA < 0 || afterB < 0)
        return false;
    // The tests below are all taken, and their answers joined without a branch for each: on
    // a noisy run they fall in no order a branch could learn (where the feet are too near or
    // too far apart, the direction and the distances from the line are measured in vain).
    const Vec2 A = curve_.pointAt(ia), B = curve_.pointAt(ib);
    const double length = pointDistance(A, B);
    const bool apart = (spacing > 0) & (length >= 0.5 * span * spacing) & (length <= 1.5 * span * spacing);
    const Vec2 u {(B.x - A.x) / length, (B.y - A.y) / length};
    const auto off = [&](int k) {
        const Vec2 q = curve_.pointAt(k);
        return std::fabs((q.x - A.x) * u.y - (q.y - A.y) * u.x);
    };
    const bool beside = (off(beforeA) <= kBeside * spacing) & (off(afterB) <= kBeside * spacing);
    double highest = 0;
    for (int k = a + 1; k < b; ++k)
        highest = std::max(highest, off(sample(k)));
    if (!(apart & beside & (highest > kRaised * spacing)))
        return false;
    run = Run {A, u, length, spacing};
    return true;
}

} // namespace curve
