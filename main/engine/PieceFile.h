#pragma once
// A large text file written in pieces put together side by side: a few threads each format a
// piece into a buffer of their own (kept for their next piece) and write it at its offset as
// soon as the pieces before it are formatted, so that neither the formatting nor the copy into
// the file waits on one thread. The pieces stand in the file in their order.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>

namespace engine {

struct PieceFileJob {
    size_t pieces = 0;
    // Appends piece k to `out` (handed over empty); runs on a worker thread, so it only reads
    // what no one changes while the file is written.
    std::function<void(size_t k, QByteArray& out)> format;
    // Called on the calling thread once pieces 0..k are all written, for k = 0, 1, ... in order;
    // false stops the writing (the file is then incomplete). May be empty.
    std::function<bool(size_t k)> written;
};

enum class PieceFileOutcome { Written, Stopped, Failed };

// Writes the pieces into `path` (created where it is missing, otherwise written over and cut to
// the new length); on Failed `error` holds the system's reason and the file is left empty, and
// so it is when Stopped.
PieceFileOutcome WritePieceFile(const QString& path, const PieceFileJob& job, QString& error);

} // namespace engine
