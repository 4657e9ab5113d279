#include "curve/geometry/ScanGaps.h"

#include "curve/ParallelChunks.h"
#include "curve/geometry/FewMedian.h"

#include <algorithm>
#include <array>
#include <limits>

namespace curve {

namespace {
constexpr double kGapShare = 2.5; // a bridge is this many spacings long at least
constexpr int kSide = 4;         // chords on either side that give the spacing (medianOfFew takes 4)
constexpr int kSpikeSamples = 5; // the widest spike or dent (in samples) whose flanks are no bridge
constexpr size_t kChordsPerPiece = 8192; // chords looked at by one thread at a time
} // namespace

ScanGaps::ScanGaps(const PointList& points, bool closed)
{
    const long n = static_cast<long>(points.size());
    if (n < 3)
        return;
    const long chords = closed ? n : n - 1;
    // A point's index m steps away (round a closed list), -1 past an open end.
    const auto point = [&](long k) {
        if (closed)
            return ((k % n) + n) % n;
        return k >= 0 && k < n ? k : -1L;
    };
    // The length of chord k (round a closed list), -1 past an open end.
    const auto chord = [&](long k) {
        if (closed)
            k = ((k % chords) + chords) % chords;
        else if (k < 0 || k >= chords)
            return -1.0;
        return pointDistance(points[static_cast<size_t>(k)], points[static_cast<size_t>((k + 1) % n)]);
    };
    // The chords are looked at in pieces side by side, each piece measuring its chords and the
    // few round them once; the pieces' bridges are joined in order.
    const size_t pieces = pieceCount(static_cast<size_t>(chords), kChordsPerPiece);
    std::vector<std::vector<size_t>> found(pieces);
    forEachPiece(static_cast<size_t>(chords), kChordsPerPiece, [&](size_t piece, size_t from, size_t to) {
        const long begin = static_cast<long>(from), end = static_cast<long>(to);
        std::array<double, kChordsPerPiece + 2 * kSide> lengths; // on the thread's own stack
        for (long k = begin - kSide; k < end + kSide; ++k)
            lengths[static_cast<size_t>(k - begin + kSide)] = chord(k);
        const auto near = [&](long k) { return lengths[static_cast<size_t>(k - begin + kSide)]; };
        for (long k = begin; k < end; ++k) {
            const double c = near(k);
            constexpr double kNone = std::numeric_limits<double>::infinity();
            std::array<double, kSide> before {kNone, kNone, kNone, kNone}, after = before;
            int nb = 0, na = 0;
            for (int j = 1; j <= kSide && (closed ? j < chords / 2 : true); ++j) {
                if (const double b = near(k - j); b >= 0)
                    before[static_cast<size_t>(nb++)] = b;
                if (const double a = near(k + j); a >= 0)
                    after[static_cast<size_t>(na++)] = a;
            }
            const double spacing = std::max(medianOfFew(before[0], before[1], before[2], before[3]),
                                            medianOfFew(after[0], after[1], after[2], after[3]));
            if (!(spacing > 0) || !(c > kGapShare * spacing))
                continue;
            // Every pair is needed: beside an end, a spike or dent on the first samples could not
            // be told from a short run.
            if (2 * kSpikeSamples + 2 > n)
                continue;
            bool apart = true;
            for (int m = 1; m <= kSpikeSamples && apart; ++m) {
                const long a = point(k - m), b = point(k + 1 + m);
                apart = a >= 0 && b >= 0
                        && pointDistance(points[static_cast<size_t>(a)], points[static_cast<size_t>(b)])
                                   - 2 * m * spacing
                               > kGapShare * spacing;
            }
            if (apart)
                found[piece].push_back(static_cast<size_t>(k));
        }
    });
    for (const std::vector<size_t>& bridges : found)
        bridges_.insert(bridges_.end(), bridges.begin(), bridges.end());
}

bool ScanGaps::isBridge(std::ptrdiff_t k) const
{
    return k >= 0 && std::binary_search(bridges_.begin(), bridges_.end(), static_cast<size_t>(k));
}

} // namespace curve
