#include "curve/LargeHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace curve {

void prepareHeapFor(size_t bytes)
{
    constexpr size_t kLargePage = size_t {2} << 20;
    if (bytes < 4 * kLargePage)
        return;
    // Large arrays come from the heap as well, and what is freed stays for the next ones.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(2 * bytes + (size_t {1} << 30), INT32_MAX)));
    void* block = std::malloc(bytes);
    if (!block) {
        mallopt(M_MMAP_MAX, 65536);
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t stop = (start + bytes) / kLargePage * kLargePage;
    std::free(block);
    // Only a hint: where the system has no large pages the heap simply stays as it was.
    if (stop > first)
        ::madvise(reinterpret_cast<void*>(first), stop - first, MADV_HUGEPAGE);
}

void prepareHeapForInput(const std::string& inputPath)
{
    struct stat info {};
    if (::stat(inputPath.c_str(), &info) != 0 || info.st_size <= 0)
        return;
    // A small run touches too little for large pages to pay.
    const size_t size = static_cast<size_t>(info.st_size);
    if (size < (size_t {1} << 20))
        return;
    prepareHeapFor(3 * size + (size_t {64} << 20));
}

} // namespace curve
