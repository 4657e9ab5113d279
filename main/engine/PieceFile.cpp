#include "engine/PieceFile.h"

#include "platform/memory/ParallelParts.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace engine {
namespace {

// Writes all of `size` bytes at `offset`; false with the system's error number.
bool writeWholePieceAt(int fd, const char* data, qsizetype size, qint64 offset, int& failure)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

} // namespace

PieceFileOutcome WritePieceFile(const QString& path, const PieceFileJob& job, QString& error)
{
    // The old file is written over and cut to the new length at the end: emptying it first
    // would give its pages back only to ask for them again.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        error = file.errorString();
        return PieceFileOutcome::Failed;
    }
    const int fd = file.handle();
    std::mutex lock;
    std::condition_variable changed;
    // The offset of piece k is known once pieces 0..k-1 are formatted (-1 until then).
    std::vector<qint64> offsets(job.pieces + 1, -1);
    offsets[0] = 0;
    std::vector<char> done(job.pieces, 0);
    size_t next = 0;
    bool stop = false;
    int failure = 0;

    const auto worker = [&] {
        QByteArray text;
        for (;;) {
            size_t k = 0;
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (stop || next >= job.pieces)
                    return;
                k = next++;
            }
            text.resize(0);
            job.format(k, text);
            qint64 at = 0;
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait(hold, [&] { return stop || offsets[k] >= 0; });
                if (stop)
                    return;
                at = offsets[k];
                offsets[k + 1] = at + text.size();
            }
            changed.notify_all();
            int error = 0;
            const bool ok = writeWholePieceAt(fd, text.constData(), text.size(), at, error);
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (ok) {
                    done[k] = 1;
                } else {
                    failure = failure != 0 ? failure : error;
                    stop = true;
                }
            }
            changed.notify_all();
        }
    };
    const size_t threads = std::min(platform::WorkerThreads(), job.pieces);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (size_t t = 0; t < threads; ++t)
        workers.emplace_back(worker);

    // The caller hears of the written pieces in order, on its own thread.
    bool stoppedByCaller = false;
    size_t reported = 0;
    while (reported < job.pieces && !stoppedByCaller) {
        size_t upTo = reported;
        {
            std::unique_lock<std::mutex> hold(lock);
            changed.wait(hold, [&] { return stop || done[reported] != 0; });
            if (stop)
                break;
            while (upTo < job.pieces && done[upTo] != 0)
                ++upTo;
        }
        for (; reported < upTo; ++reported) {
            if (job.written && !job.written(reported)) {
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    stop = true;
                }
                changed.notify_all();
                stoppedByCaller = true;
                break;
            }
        }
    }
    for (std::thread& w : workers)
        w.join();
    if (failure == 0 && !stoppedByCaller && file.resize(offsets[job.pieces]))
        return PieceFileOutcome::Written;
    // A file not written whole holds nothing, so that no one takes what the old file left for
    // the rest of the new one.
    const QString reason = failure != 0 ? qt_error_string(failure) : file.errorString();
    file.resize(0);
    if (stoppedByCaller)
        return PieceFileOutcome::Stopped;
    error = reason;
    return PieceFileOutcome::Failed;
}

} // namespace engine
