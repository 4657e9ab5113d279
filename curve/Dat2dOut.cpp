#include "curve/Dat2dOut.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace curve {

Dat2dOut::Dat2dOut() : elements(1) {}

void Dat2dOut::setPaths(const std::string& outPath, const std::string& endPath)
{
    outPath_ = outPath;
    endPath_ = endPath;
}

// The most text a row takes, line end included.
static constexpr size_t kRowRoom = 9 * (num::kFixed6Room + 1) + 2;

// Writes the row's text at `p`; gives where it ends.
static char* formatRow(char* p, const Row& row, int columns)
{
    const double all[9] = {row.x, row.y, row.z, row.r, row.u, row.v, row.w, row.a, row.d};
    const int count = (columns >= 1 && columns <= 4) ? columns : 9;
    for (int i = 0; i < count; ++i) {
        if (i)
            *p++ = ',';
        p = num::writeFixed6(p, all[i]);
    }
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

static void appendRow(std::string& out, const Row& row, int columns)
{
    // The row's text first, then one append.
    char line[kRowRoom];
    out.append(line, formatRow(line, row, columns));
}

static void appendHeader(std::string& out, const Element& e)
{
    out += "$ELE (NAM=";
    out += e.nam;
    out += ", TYP=";
    out += e.typ;
    out += ", FLD=(";
    out += e.fld;
    out += "))\r\n";
    logDebug("Write element with %d rows", static_cast<int>(e.rows.size()));
}

static constexpr const char* kElementEnd = "$END\r\n\r\n";

std::string Dat2dOut::format() const
{
    std::string out;
    for (const Element& e : elements) {
        appendHeader(out, e);
        for (const Row& row : e.rows)
            appendRow(out, row, e.columns);
        out += kElementEnd;
    }
    return out;
}

bool Dat2dOut::write()
{
    AtomicFileWriter file(outPath_);
    if (!file.open()) {
        logError("cannot write out data file %s: %s", outPath_.c_str(), file.error().c_str());
        return false;
    }
    // Rows are turned into text in pieces side by side, a few pieces a round, each round written
    // in order before the next: a million-point result never needs its whole text in memory.
    constexpr size_t kRowsPerPiece = 8192;
    constexpr size_t kPiecesPerRound = 8;
    // Each piece's text, grown as needed, and how much of it the round filled.
    std::vector<std::string> pieces(kPiecesPerRound);
    std::vector<size_t> used(kPiecesPerRound, 0);
    std::string buffer;
    bool ok = true;
    // A failed write ends the formatting too: nothing after it reaches the file.
    for (size_t el = 0; ok && el < elements.size(); ++el) {
        const Element& e = elements[el];
        appendHeader(buffer, e);
        for (size_t start = 0; ok && start < e.rows.size(); start += kRowsPerPiece * kPiecesPerRound) {
            const size_t rows = std::min(e.rows.size() - start, kRowsPerPiece * kPiecesPerRound);
            // Room for the usual rows is taken here, on this thread: its heap has the run's pages
            // at hand, where a helper thread's own heap would fault in fresh ones.
            for (size_t k = 0; k < pieceCount(rows, kRowsPerPiece); ++k)
                pieces[k].reserve(std::min(kRowsPerPiece, rows - k * kRowsPerPiece) * 128);
            forEachPiece(rows, kRowsPerPiece, [&](size_t piece, size_t begin, size_t end) {
                std::string& text = pieces[piece];
                size_t size = 0;
                for (size_t i = start + begin; i < start + end; ++i) {
                    if (text.size() - size < kRowRoom)
                        text.resize(std::max({text.capacity(), 2 * text.size(), size + kRowRoom}));
                    size = static_cast<size_t>(formatRow(text.data() + size, e.rows[i], e.columns) - text.data());
                }
                used[piece] = size;
            });
            ok = ok && file.write(buffer);
            buffer.clear();
            for (size_t k = 0; k < pieceCount(rows, kRowsPerPiece); ++k)
                ok = ok && file.write(std::string_view(pieces[k].data(), used[k]));
        }
        buffer += kElementEnd;
    }
    ok = ok && file.write(buffer) && file.commit();
    if (!ok) {
        logError("Error writing output file %s: %s", outPath_.c_str(), file.error().c_str());
        return false;
    }
    logDebug("file %s successfully written", outPath_.c_str());
    return writeEnd(true);
}

std::string Dat2dOut::endFlagText(bool ok, const std::tm& local)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s\r\n%02d:%02d:%02d\r\n%02d/%02d/%02d", ok ? "OK" : "ERROR",
                  local.tm_hour, local.tm_min, local.tm_sec, local.tm_mon + 1, local.tm_mday,
                  local.tm_year % 100);
    return text;
}

bool Dat2dOut::writeEnd(bool ok)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // Through a rename, so a caller polling for the flag never reads it half written.
    AtomicFileWriter file(endPath_);
    if (!file.open() || !file.write(endFlagText(ok, local)) || !file.commit()) {
        logError("End file %s was not written: %s", endPath_.c_str(), file.error().c_str());
        return false;
    }
    logDebug("file %s successfully written", endPath_.c_str());
    return true;
}

} // namespace curve
