#pragma once
// A large buffer about to be filled has its fresh pages faulted in by a few threads, each taking
// a share: the system clears every fresh page as it is first written, and for a buffer of a
// hundred megabytes that clearing should not all fall on one thread.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace platform {

inline void TouchPagesInParallel(void* data, std::size_t bytes)
{
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kBytesPerToucher = std::size_t{8} << 20;
    constexpr unsigned kMostTouchers = 8;
    const std::size_t touchers = std::min<std::size_t>(
        {bytes / kBytesPerToucher, std::max(1u, std::thread::hardware_concurrency()), kMostTouchers});
    if (touchers < 2)
        return;
    auto* const begin = static_cast<volatile char*>(data);
    const auto touch = [begin, bytes, touchers](std::size_t part) {
        const std::size_t to = bytes * (part + 1) / touchers;
        for (std::size_t at = bytes * part / touchers; at < to; at += kPage)
            begin[at] = 0;
    };
    std::vector<std::thread> others;
    for (std::size_t part = 1; part < touchers; ++part)
        others.emplace_back(touch, part);
    touch(0);
    for (std::thread& other : others)
        other.join();
}

} // namespace platform
