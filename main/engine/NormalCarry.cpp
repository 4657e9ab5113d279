#include "engine/NormalCarry.h"

#include <cmath>

namespace engine {
namespace {

// Positions in the engine's files have 5 or 6 decimals.
constexpr double kSamePlace = 1e-4;

double carryDistance(const plotwerk::Point& a, const plotwerk::Point& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

void carrySetNormal(plotwerk::Point& p, const plotwerk::Point& from)
{
    p.U = from.U;
    p.V = from.V;
    p.w = from.w;
}

// The normal of `a` turned towards that of `b` by t along the way, as a unit vector; `a`'s own
// where the two cancel.
void carryBlend(plotwerk::Point& p, const plotwerk::Point& a, const plotwerk::Point& b, double t)
{
    const double u = (1 - t) * a.U + t * b.U, v = (1 - t) * a.V + t * b.V, w = (1 - t) * a.w + t * b.w;
    const double len = std::sqrt(u * u + v * v + w * w);
    if (!(len > 1e-9)) {
        carrySetNormal(p, t < 0.5 ? a : b);
        return;
    }
    p.U = u / len;
    p.V = v / len;
    p.w = w / len;
}

} // namespace

bool CarryNormals(const std::vector<plotwerk::Point>& thinned, std::vector<plotwerk::Point>& every, bool closed)
{
    const size_t n = every.size(), m = thinned.size();
    if (m == 0 || m > n)
        return false;
    // Which point of `every` each kept point is, walking both in order.
    std::vector<long long> keptAt;   // index in `every` of thinned[j]
    keptAt.reserve(m);
    for (size_t i = 0; i < n && keptAt.size() < m; ++i)
        if (carryDistance(every[i], thinned[keptAt.size()]) <= kSamePlace)
            keptAt.push_back(static_cast<long long>(i));
    if (keptAt.size() != m)
        return false;

    std::vector<plotwerk::Point> out = every;
    for (size_t j = 0; j < m; ++j)
        carrySetNormal(out[static_cast<size_t>(keptAt[j])], thinned[j]);
    // The points between two kept ones, by the chord length from the first of them.
    const auto blendRun = [&](size_t ia, size_t ja, size_t ib, size_t jb) {
        std::vector<double> along;
        double total = 0;
        for (size_t k = ia; k != ib;) {
            const size_t next = (k + 1) % n;
            total += carryDistance(every[k], every[next]);
            along.push_back(total);
            k = next;
        }
        size_t step = 0;
        for (size_t k = (ia + 1) % n; k != ib; k = (k + 1) % n, ++step)
            carryBlend(out[k], thinned[ja], thinned[jb], total > 0 ? along[step] / total : 0.5);
    };
    for (size_t j = 0; j + 1 < m; ++j)
        blendRun(static_cast<size_t>(keptAt[j]), j, static_cast<size_t>(keptAt[j + 1]), j + 1);
    const size_t first = static_cast<size_t>(keptAt.front()), last = static_cast<size_t>(keptAt.back());
    if (closed && m > 1) {
        if ((last + 1) % n != first)
            blendRun(last, m - 1, first, 0);
    } else {
        for (size_t k = 0; k < first; ++k)
            carrySetNormal(out[k], thinned.front());
        for (size_t k = last + 1; k < n; ++k)
            carrySetNormal(out[k], thinned.back());
    }
    every.swap(out);
    return true;
}

} // namespace engine
