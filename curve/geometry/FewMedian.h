#pragma once
// The median of up to four numbers (the chords beside a sample, say), put in order by a fixed
// network of exchanges instead of a general sort: as cheap whatever order they come in.
#include <algorithm>
#include <array>
#include <limits>

namespace curve {

// The median of values[0] to values[count - 1] (count from 0 to 4), 0 for none.
inline double medianOfFew(std::array<double, 4> values, int count)
{
    if (count <= 0)
        return 0;
    for (int k = count; k < 4; ++k)
        values[static_cast<size_t>(k)] = std::numeric_limits<double>::infinity();
    const auto order = [&values](size_t i, size_t j) {
        const double low = std::min(values[i], values[j]), high = std::max(values[i], values[j]);
        values[i] = low;
        values[j] = high;
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    const size_t middle = static_cast<size_t>(count / 2);
    return count % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace curve
