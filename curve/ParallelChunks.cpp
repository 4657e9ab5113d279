#include "curve/ParallelChunks.h"

#include "platform/memory/ParallelParts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace curve {

namespace {

// The run's helper threads: each waits for a job and takes its pieces one at a time until none
// is left. The caller of run() takes pieces too, so a job ends even when no helper gets a core.
class RunThreads {
public:
    static RunThreads& instance()
    {
        // Never destroyed: helpers that wait at the program's end simply end with it.
        static RunThreads* threads = new RunThreads;
        return *threads;
    }

    void run(size_t pieces, const std::function<void(size_t)>& work)
    {
        // A job started while another runs (from one of its pieces, say) stays on its thread.
        bool idle = false;
        if (pieces < 2 || !running_.compare_exchange_strong(idle, true)) {
            for (size_t k = 0; k < pieces; ++k)
                work(k);
            return;
        }
        struct JobEnd {
            std::atomic<bool>& running;
            ~JobEnd() { running.store(false); }
        } jobEnd {running_};
        startHelpers(std::min(pieces, platform::WorkerThreads()) - 1);
        {
            std::lock_guard<std::mutex> hold(lock_);
            work_ = &work;
            pieces_ = pieces;
            next_.store(0);
            failure_ = nullptr;
            open_ = true;
            ++generation_;
        }
        wake_.notify_all();
        takePieces();
        std::unique_lock<std::mutex> hold(lock_);
        open_ = false;
        left_.wait(hold, [&] { return inside_ == 0; });
        work_ = nullptr;
        if (failure_) {
            std::exception_ptr failure = failure_;
            failure_ = nullptr;
            hold.unlock();
            std::rethrow_exception(failure);
        }
    }

private:
    void startHelpers(size_t wanted)
    {
        while (helpers_ < wanted) {
            try {
                std::thread([this] { serve(); }).detach();
            } catch (const std::system_error&) {
                return; // the threads there are do the work
            }
            ++helpers_;
        }
    }

    void takePieces()
    {
        for (size_t k = next_.fetch_add(1); k < pieces_; k = next_.fetch_add(1)) {
            try {
                (*work_)(k);
            } catch (...) {
                std::lock_guard<std::mutex> hold(lock_);
                if (!failure_)
                    failure_ = std::current_exception();
            }
        }
    }

    void serve()
    {
        unsigned long seen = 0;
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            wake_.wait(hold, [&] { return generation_ != seen; });
            seen = generation_;
            if (!open_)
                continue;
            ++inside_;
            hold.unlock();
            takePieces();
            hold.lock();
            if (--inside_ == 0)
                left_.notify_all();
        }
    }

    std::atomic<bool> running_ {false}; // a job runs
    std::mutex lock_;
    std::condition_variable wake_, left_;
    const std::function<void(size_t)>* work_ = nullptr;
    size_t pieces_ = 0;
    std::atomic<size_t> next_ {0};
    std::exception_ptr failure_;
    bool open_ = false;
    unsigned long generation_ = 0;
    size_t inside_ = 0;  // helpers at work on the job
    size_t helpers_ = 0; // started (only the job's caller starts them)
};

} // namespace

size_t chunkCount(size_t count, size_t minChunk)
{
    return std::clamp<size_t>(count / std::max<size_t>(minChunk, 1), 1, platform::WorkerThreads());
}

void forEachChunk(size_t count, size_t minChunk, const std::function<void(size_t, size_t, size_t)>& work)
{
    const size_t chunks = chunkCount(count, minChunk);
    if (chunks == 1) {
        work(0, 0, count);
        return;
    }
    RunThreads::instance().run(chunks, [&](size_t k) { work(k, count * k / chunks, count * (k + 1) / chunks); });
}

size_t pieceCount(size_t count, size_t pieceSize)
{
    pieceSize = std::max<size_t>(pieceSize, 1);
    return std::max<size_t>((count + pieceSize - 1) / pieceSize, 1);
}

void forEachPiece(size_t count, size_t pieceSize, const std::function<void(size_t, size_t, size_t)>& work)
{
    pieceSize = std::max<size_t>(pieceSize, 1);
    const size_t pieces = pieceCount(count, pieceSize);
    if (pieces == 1) {
        work(0, 0, count);
        return;
    }
    RunThreads::instance().run(pieces, [&](size_t k) { work(k, k * pieceSize, std::min(count, (k + 1) * pieceSize)); });
}

void touchRoom(void* data, size_t bytes)
{
    // Small arrays are not worth waking the threads for.
    constexpr size_t kBytesPerPiece = size_t {2} << 20;
    if (bytes < 2 * kBytesPerPiece)
        return;
    auto* raw = static_cast<unsigned char*>(data);
    forEachPiece(bytes, kBytesPerPiece, [raw](size_t, size_t begin, size_t end) { std::memset(raw + begin, 0, end - begin); });
}

} // namespace curve
