#pragma once
// A large buffer about to be filled has its fresh pages faulted in by a few threads, each taking
// a share: the system clears every fresh page as it is first written, and for a buffer of a
// hundred megabytes that clearing should not all fall on one thread.
#include "platform/memory/ParallelParts.h"

#include <algorithm>
#include <cstddef>

namespace platform {

inline void TouchPagesInParallel(void* data, std::size_t bytes)
{
    constexpr std::size_t kPage = 4096;
    constexpr std::size_t kBytesPerToucher = std::size_t{8} << 20;
    const std::size_t touchers = std::min(bytes / kBytesPerToucher, WorkerThreads());
    if (touchers < 2)
        return;
    auto* const begin = static_cast<volatile char*>(data);
    RunParts(touchers, [begin, bytes](std::size_t part, std::size_t all) {
        const std::size_t to = bytes * (part + 1) / all;
        for (std::size_t at = bytes * part / all; at < to; at += kPage)
            begin[at] = 0;
    });
}

} // namespace platform
