#include "curve/geometry/ScanGaps.h"

#include <algorithm>
#include <array>

namespace curve {

namespace {
constexpr double kGapShare = 2.5; // a bridge is this many spacings long at least
constexpr int kSide = 4;         // chords on either side that give the spacing
constexpr int kSpikeSamples = 5; // the widest spike or dent (in samples) whose flanks are no bridge

// The median of up to kSide chords, 0 for none.
double medianOf(std::array<double, kSide>& chords, int count)
{
    if (count == 0)
        return 0;
    std::sort(chords.begin(), chords.begin() + count);
    return count % 2 ? chords[static_cast<size_t>(count / 2)]
                     : (chords[static_cast<size_t>(count / 2 - 1)] + chords[static_cast<size_t>(count / 2)]) / 2;
}
} // namespace

ScanGaps::ScanGaps(const PointList& points, bool closed)
{
    const long n = static_cast<long>(points.size());
    if (n < 3)
        return;
    const long chords = closed ? n : n - 1;
    std::vector<double> length(static_cast<size_t>(chords));
    for (long k = 0; k < chords; ++k)
        length[static_cast<size_t>(k)] = pointDistance(points[static_cast<size_t>(k)], points[static_cast<size_t>((k + 1) % n)]);
    // A point's index m steps away (round a closed list), -1 past an open end.
    const auto point = [&](long k) {
        if (closed)
            return ((k % n) + n) % n;
        return k >= 0 && k < n ? k : -1L;
    };
    const auto chord = [&](long k) {
        if (closed)
            return length[static_cast<size_t>(((k % chords) + chords) % chords)];
        return k >= 0 && k < chords ? length[static_cast<size_t>(k)] : -1.0;
    };
    for (long k = 0; k < chords; ++k) {
        const double c = length[static_cast<size_t>(k)];
        std::array<double, kSide> before {}, after {};
        int nb = 0, na = 0;
        for (int j = 1; j <= kSide && (closed ? j < chords / 2 : true); ++j) {
            if (const double b = chord(k - j); b >= 0)
                before[static_cast<size_t>(nb++)] = b;
            if (const double a = chord(k + j); a >= 0)
                after[static_cast<size_t>(na++)] = a;
        }
        const double spacing = std::max(medianOf(before, nb), medianOf(after, na));
        if (!(spacing > 0) || !(c > kGapShare * spacing))
            continue;
        // Every pair is needed: beside an end, a spike or dent on the first samples could not be
        // told from a short run.
        if (2 * kSpikeSamples + 2 > n)
            continue;
        bool apart = true;
        for (int m = 1; m <= kSpikeSamples && apart; ++m) {
            const long a = point(k - m), b = point(k + 1 + m);
            apart = a >= 0 && b >= 0
                    && pointDistance(points[static_cast<size_t>(a)], points[static_cast<size_t>(b)]) - 2 * m * spacing
                           > kGapShare * spacing;
        }
        if (apart)
            bridges_.push_back(static_cast<size_t>(k));
    }
}

bool ScanGaps::isBridge(std::ptrdiff_t k) const
{
    return k >= 0 && std::binary_search(bridges_.begin(), bridges_.end(), static_cast<size_t>(k));
}

} // namespace curve
