#include "curve/LargeHeap.h"

#include "platform/memory/LargePages.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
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
    // Only a hint: where the system has no large pages the heap simply stays as it was. The
    // block goes back to the heap and its pages stay advised for the arrays that follow.
    platform::AdviseLargePages(block, bytes);
    std::free(block);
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
