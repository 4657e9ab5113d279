#pragma once
// Large work shared among a few threads: how many to use, and a run of `parts` parts with the
// calling thread taking the first.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace platform {

// The threads a large piece of work is shared among at the most: the machine's cores, 1 to 8.
inline std::size_t WorkerThreads()
{
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// Runs work(part, parts) for part = 0..parts-1, on the calling thread and parts-1 others, and
// returns when all are done.
template <typename Work>
void RunParts(std::size_t parts, const Work& work)
{
    std::vector<std::thread> others;
    others.reserve(parts > 0 ? parts - 1 : 0);
    for (std::size_t part = 1; part < parts; ++part)
        others.emplace_back([&work, part, parts] { work(part, parts); });
    if (parts > 0)
        work(std::size_t {0}, parts);
    for (std::thread& other : others)
        other.join();
}

} // namespace platform
