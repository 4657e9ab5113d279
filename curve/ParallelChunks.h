#pragma once
// Work over many independent items spread on the machine's cores: the range [0, count) is cut
// into consecutive chunks, one per thread, so a caller that keeps per-chunk results and joins
// them in chunk order keeps the input order. Small ranges stay on the calling thread.
#include <cstddef>
#include <functional>

namespace curve {

// How many chunks forEachChunk cuts `count` items into (at least `minChunk` items a chunk).
size_t chunkCount(size_t count, size_t minChunk);

// Calls work(chunk, begin, end) for each chunk, in parallel, and returns when all are done.
void forEachChunk(size_t count, size_t minChunk, const std::function<void(size_t, size_t, size_t)>& work);

} // namespace curve
