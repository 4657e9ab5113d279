#include "curve/Dat2dOut.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/TextFile.h"

#include <cstdio>

namespace curve {

Dat2dOut::Dat2dOut() : elements(1) {}

void Dat2dOut::setPaths(const std::string& outPath, const std::string& endPath)
{
    outPath_ = outPath;
    endPath_ = endPath;
}

static void appendRow(std::string& out, const Row& row, int columns)
{
    const double all[9] = {row.x, row.y, row.z, row.r, row.u, row.v, row.w, row.a, row.d};
    const int count = (columns >= 1 && columns <= 3) ? columns : 9;
    // The row's text first, then one append.
    char line[9 * (num::kFixed6Room + 1) + 2];
    char* p = line;
    for (int i = 0; i < count; ++i) {
        if (i)
            *p++ = ',';
        p = num::writeFixed6(p, all[i]);
    }
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p);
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
        logDebug("cannot write out data file: %s", outPath_.c_str());
        return false;
    }
    // Written in pieces so a million-point result never needs its whole text in memory.
    constexpr size_t kChunk = 1 << 20;
    std::string buffer;
    buffer.reserve(kChunk + 4096);
    bool ok = true;
    for (const Element& e : elements) {
        appendHeader(buffer, e);
        for (const Row& row : e.rows) {
            appendRow(buffer, row, e.columns);
            if (buffer.size() >= kChunk) {
                ok = ok && file.write(buffer);
                buffer.clear();
            }
        }
        buffer += kElementEnd;
    }
    ok = ok && file.write(buffer) && file.commit();
    if (!ok) {
        logError("Error writing output file.");
        return false;
    }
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
        logError("End file 2dend.dat %s was not written", outPath_.c_str());
        return false;
    }
    logDebug("file %s sucessfully written", outPath_.c_str());
    return true;
}

} // namespace curve
