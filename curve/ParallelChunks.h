#pragma once
// Work over many independent items spread on the machine's cores: the range [0, count) is cut
// into consecutive chunks, so a caller that keeps per-chunk results and joins them in chunk
// order keeps the input order. Small ranges stay on the calling thread. The threads are the
// run's own, started once and kept for every later call; a chunk goes to whichever thread is
// free, so a thread that waits for a core on a busy machine delays no more than its chunk.
#include <cstddef>
#include <functional>

namespace curve {

// How many chunks forEachChunk cuts `count` items into (at least `minChunk` items a chunk).
size_t chunkCount(size_t count, size_t minChunk);

// Calls work(chunk, begin, end) for each chunk, in parallel, and returns when all are done.
void forEachChunk(size_t count, size_t minChunk, const std::function<void(size_t, size_t, size_t)>& work);

// How many pieces forEachPiece cuts `count` items into: `pieceSize` items a piece, the last
// one shorter.
size_t pieceCount(size_t count, size_t pieceSize);

// Calls work(piece, begin, end) for each piece, on the run's threads as they come free, and
// returns when all are done. More pieces than threads keep a slow thread from holding the rest.
void forEachPiece(size_t count, size_t pieceSize, const std::function<void(size_t, size_t, size_t)>& work);

// Writes zeros over `bytes` of fresh room at `data` (storage a vector has reserved, say) on the
// run's threads side by side. The system clears a new page where it is first touched: a large
// array's pages are then cleared by all threads, not by the one that goes on to fill it. Room
// of a few megabytes or less is left as it is.
void touchRoom(void* data, size_t bytes);

} // namespace curve
