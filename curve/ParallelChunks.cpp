#include "curve/ParallelChunks.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace curve {

size_t chunkCount(size_t count, size_t minChunk)
{
    const size_t cores = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    return std::clamp<size_t>(count / std::max<size_t>(minChunk, 1), 1, cores);
}

void forEachChunk(size_t count, size_t minChunk, const std::function<void(size_t, size_t, size_t)>& work)
{
    const size_t chunks = chunkCount(count, minChunk);
    auto bounds = [&](size_t k) { return count * k / chunks; };
    if (chunks == 1) {
        work(0, 0, count);
        return;
    }
    // The first failure (say, memory running out) is raised again here once all have ended.
    std::exception_ptr failure;
    std::mutex failureLock;
    auto guarded = [&](size_t k, size_t begin, size_t end) {
        try {
            work(k, begin, end);
        } catch (...) {
            std::lock_guard<std::mutex> hold(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(chunks - 1);
    // A thread that cannot start leaves its chunk to this one.
    std::vector<size_t> leftOver;
    for (size_t k = 1; k < chunks; ++k) {
        try {
            threads.emplace_back(guarded, k, bounds(k), bounds(k + 1));
        } catch (const std::system_error&) {
            leftOver.push_back(k);
        }
    }
    guarded(0, 0, bounds(1));
    for (size_t k : leftOver)
        guarded(k, bounds(k), bounds(k + 1));
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace curve
