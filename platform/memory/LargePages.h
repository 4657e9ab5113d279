#pragma once
// Large buffers filled once from start to end (a million points, the rows of a large result):
// asking the kernel for large pages over the whole 2 MiB stretches of such a buffer saves a
// page fault every 4 KiB as it is first written. Harmless where large pages are not offered.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace platform {

inline void AdviseLargePages(const void* data, std::size_t bytes)
{
    constexpr std::uintptr_t kLargePage = 2u << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + bytes;
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    if (end > first + kLargePage)
        ::madvise(reinterpret_cast<void*>(first), (end - first) & ~(kLargePage - 1), MADV_HUGEPAGE);
}

} // namespace platform
