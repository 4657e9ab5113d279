#include "curve/geometry/RaisedSamples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace curve {

namespace {
constexpr double kBeside = 2; // the samples beyond the feet lie this near the run's line (spacings)
} // namespace

int RaisedSamples::sample(int k) const
{
    const int n = curve_.pointCount();
    if (curve_.isClosed())
        return ((k % n) + n) % n;
    return k >= 0 && k < n ? k : -1;
}

bool RaisedSamples::runUnder(int item, Run& run) const
{
    const int n = curve_.pointCount();
    if (item < 0 || n < 2 * kWidest + 4)
        return false;
    // A spike or dent climbs more than 4 spacings within 3 chords of a foot: one of its chords
    // is more than 1.5 times as long as the shortest one round it (those beside its feet among
    // them). Where none is, no chord here is a flank, and nothing more is looked at.
    double shortest = std::numeric_limits<double>::infinity(), longest = 0;
    for (int k = item - kWidest - 2; k <= item + kWidest + 2; ++k) {
        const int i = sample(k), j = sample(k + 1);
        if (i < 0 || j < 0)
            continue;
        const double chord = pointDistance(curve_.pointAt(i), curve_.pointAt(j));
        shortest = std::min(shortest, chord);
        longest = std::max(longest, chord);
    }
    if (!(longest > 1.5 * shortest))
        return false;
    for (int span = 2; span <= kWidest + 1; ++span) {
        for (int a = item - span + 1; a <= item; ++a) {
            const int b = a + span;
            const int ia = sample(a), ib = sample(b);
            if (ia < 0 || ib < 0)
                continue;
            // The spacing: the median of the chords beside the feet, outside the feature.
            constexpr double kNone = std::numeric_limits<double>::infinity();
            std::array<double, 4> chords {kNone, kNone, kNone, kNone};
            int count = 0;
            for (const auto& [from, to] : {std::pair {a - 2, a - 1}, std::pair {a - 1, a}, std::pair {b, b + 1},
                                           std::pair {b + 1, b + 2}}) {
                const int i = sample(from), j = sample(to);
                if (i >= 0 && j >= 0)
                    chords[static_cast<size_t>(count++)] = pointDistance(curve_.pointAt(i), curve_.pointAt(j));
            }
            if (count < 2)
                continue;
            std::sort(chords.begin(), chords.end());
            const double spacing =
                (chords[static_cast<size_t>((count - 1) / 2)] + chords[static_cast<size_t>(count / 2)]) / 2;
            const Vec2 A = curve_.pointAt(ia), B = curve_.pointAt(ib);
            const double length = pointDistance(A, B);
            if (!(spacing > 0) || !(length >= 0.5 * span * spacing && length <= 1.5 * span * spacing))
                continue;
            const Vec2 u {(B.x - A.x) / length, (B.y - A.y) / length};
            const auto off = [&](int k) {
                const Vec2 q = curve_.pointAt(k);
                return std::fabs((q.x - A.x) * u.y - (q.y - A.y) * u.x);
            };
            bool straight = true;
            for (const int k : {sample(a - 1), sample(b + 1)})
                if (k < 0 || !(off(k) <= kBeside * spacing))
                    straight = false;
            if (!straight)
                continue;
            double highest = 0;
            for (int k = a + 1; k < b; ++k)
                highest = std::max(highest, off(sample(k)));
            if (highest > kRaised * spacing) {
                run = Run {A, u, length, spacing};
                return true;
            }
        }
    }
    return false;
}

} // namespace curve
