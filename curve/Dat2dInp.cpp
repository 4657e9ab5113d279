#include "curve/Dat2dInp.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/TextFile.h"
#include "curve/Tokenizer.h"
#include "common/geometry/InputLimits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace curve {

void Dat2dInp::load(const std::string& path)
{
    path_ = path;
    MappedFile file;
    if (!mapInputFile(path, file))
        return;
    if (!parseText(file.text(), [&file](const char* from, const char* to) { file.release(from, to); }))
        logError("parseFile() returned an error"); // no element taken: the run fails
    logDebug("file %s successfully loaded", path.c_str());
}

// The header's fields by the tokens of "$ELE (NAM=name, TYP=type, FLD=(fields))"; a missing
// token gives an empty text and nothing is trimmed, so an empty name shifts the fields.
static Element parseHeader(std::string_view line)
{
    Element e;
    Tokenizer t(line);
    auto text = [](std::optional<std::string_view> token) {
        return token ? std::string(*token) : std::string();
    };
    t.next("=");
    e.nam = text(t.next(","));
    t.next("=");
    e.typ = text(t.next(","));
    t.next("(");
    e.fld = text(t.next(")"));
    return e;
}

// Up to nine comma-separated numbers; empty fields vanish (",," is one separator) and missing
// ones stay 0. False when a field holds no number, a value is not finite or beyond the
// largest coordinate, or the row holds fewer numbers than the header has fields.
static bool parseRow(std::string_view line, size_t required, Row& row)
{
    double values[9] = {};
    size_t found = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int i = 0; i < 9; ++i) {
        while (p < end && *p == ',')
            ++p;
        if (p == end)
            break;
        // A number holds no comma, so it reads the same up to the line's end as up to its field's.
        size_t used = 0;
        values[i] = num::parseDouble(std::string_view(p, static_cast<size_t>(end - p)), &used);
        if (used == 0 || !geom::IsUsableCoordinate(values[i]))
            return false;
        ++found;
        p += used;
        while (p < end && *p != ',')
            ++p;
    }
    if (found < required)
        return false;
    row = Row {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]};
    return true;
}

// The names in the header's field list "X,Y,Z": at least one, at most the nine a row holds.
static size_t fieldCount(const std::string& fld)
{
    return std::min<size_t>(static_cast<size_t>(std::count(fld.begin(), fld.end(), ',')) + 1, 9);
}

namespace {

// The line starting at `pos`, without its line end (carriage returns at a line end dropped),
// and where the next one starts.
std::string_view inputLineAt(std::string_view text, size_t pos, size_t& next)
{
    const void* found = std::memchr(text.data() + pos, '\n', text.size() - pos);
    const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    size_t stop = end;
    while (stop > pos && text[stop - 1] == '\r')
        --stop;
    next = found ? end + 1 : end;
    return text.substr(pos, stop - pos);
}

// The first place p in [lo, hi) (lo at least 1) where a line starts with "$", or npos. A "$" is
// rare in a block, so one look for it passes over the rows at the speed of memchr, not line by
// line.
size_t firstHeaderLineIn(std::string_view text, size_t lo, size_t hi)
{
    for (size_t pos = lo; pos < hi; ++pos) {
        const void* found = std::memchr(text.data() + pos, '$', hi - pos);
        if (!found)
            return std::string_view::npos;
        pos = static_cast<size_t>(static_cast<const char*>(found) - text.data());
        if (text[pos - 1] == '\n')
            return pos;
    }
    return std::string_view::npos;
}

// Where the first line after `from` that starts with "$" starts, or npos. A long stretch is
// looked through in windows of some megabytes, each in pieces side by side: the look ends
// within a window of the line, so the pages of the text further on stay untouched until read.
size_t nextHeaderLine(std::string_view text, size_t from)
{
    constexpr size_t kBytesPerPiece = size_t {1} << 20;
    constexpr size_t kBytesPerWindow = 16 * kBytesPerPiece;
    for (size_t start = from + 1; start < text.size(); start += kBytesPerWindow) {
        const size_t window = std::min(text.size() - start, kBytesPerWindow);
        std::vector<size_t> found(pieceCount(window, kBytesPerPiece), std::string_view::npos);
        forEachPiece(window, kBytesPerPiece, [&](size_t piece, size_t begin, size_t end) {
            found[piece] = firstHeaderLineIn(text, start + begin, start + end);
        });
        for (const size_t pos : found)
            if (pos != std::string_view::npos)
                return pos;
    }
    return std::string_view::npos;
}

// The rows of one block: the lines of text[begin, end), cut into parts at line starts that are
// read side by side, each into its own place in the rows.
class BlockRowsReader {
public:
    BlockRowsReader(std::string_view text, size_t begin, size_t end, size_t required, size_t bytesPerPart)
        : text_(text), required_(required)
    {
        const size_t parts = pieceCount(end - begin, bytesPerPart);
        starts_.push_back(begin);
        for (size_t k = 1; k < parts; ++k) {
            size_t pos = begin + (end - begin) * k / parts;
            pos = std::max(pos, starts_.back());
            const void* nl = std::memchr(text.data() + pos, '\n', end - pos);
            starts_.push_back(nl ? static_cast<size_t>(static_cast<const char*>(nl) - text.data()) + 1 : end);
        }
        starts_.push_back(end);
    }

    // False when a line is not a row; failedLine() then points at the first such line.
    bool read(std::vector<Row>& rows, const std::function<void(const char*, const char*)>& consumed)
    {
        const size_t parts = starts_.size() - 1;
        std::vector<size_t> firstRow(parts + 1, 0);
        forEachPiece(parts, 1, [&](size_t k, size_t, size_t) { firstRow[k + 1] = lineCount(starts_[k], starts_[k + 1]); });
        for (size_t k = 0; k < parts; ++k)
            firstRow[k + 1] += firstRow[k];
        rows.reserve(firstRow[parts]);
        touchRoom(rows.data(), rows.capacity() * sizeof(Row));
        rows.resize(firstRow[parts]);
        std::vector<const char*> failed(parts, nullptr);
        forEachPiece(parts, 1, [&](size_t k, size_t, size_t) {
            failed[k] = readPart(starts_[k], starts_[k + 1], rows.data() + firstRow[k], consumed);
        });
        for (const char* f : failed) {
            if (f) {
                failedLine_ = f;
                return false;
            }
        }
        return true;
    }

    const char* failedLine() const { return failedLine_; }

private:
    size_t lineCount(size_t begin, size_t end) const
    {
        if (begin >= end)
            return 0;
        // Line by line through memchr, which looks at many bytes a step (a plain count does one).
        size_t ends = 0;
        const char* p = text_.data() + begin;
        const char* const stop = text_.data() + end;
        while (p < stop) {
            const void* nl = std::memchr(p, '\n', static_cast<size_t>(stop - p));
            if (!nl)
                break;
            ++ends;
            p = static_cast<const char*>(nl) + 1;
        }
        return ends + (text_[end - 1] == '\n' ? 0 : 1);
    }

    // The first line that is not a row, or nullptr.
    const char* readPart(size_t begin, size_t end, Row* out,
                         const std::function<void(const char*, const char*)>& consumed) const
    {
        size_t pos = begin, released = begin, count = 0;
        const std::string_view part = text_.substr(0, end);
        while (pos < end) {
            size_t next = 0;
            const std::string_view line = inputLineAt(part, pos, next);
            if (!parseRow(line, required_, *out++))
                return line.data();
            pos = next;
            if (consumed && (++count & 0xffff) == 0) {
                consumed(text_.data() + released, text_.data() + pos);
                released = pos;
            }
        }
        if (consumed)
            consumed(text_.data() + released, text_.data() + end);
        return nullptr;
    }

    std::string_view text_;
    size_t required_;
    std::vector<size_t> starts_;
    const char* failedLine_ = nullptr;
};

} // namespace

bool Dat2dInp::parseText(std::string_view text, const std::function<void(const char*, const char*)>& consumed)
{
    ElementList read;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = 0;
        const std::string_view line = inputLineAt(text, pos, next);
        pos = next;
        if (line.empty() || line[0] != '$')
            continue;
        Element e = parseHeader(line);
        // The rows run up to the next line that starts with "$"; that line ("$END", or a header
        // that follows without one) goes with them.
        const size_t bodyStart = pos;
        size_t bodyEnd = text.size();
        if (bodyStart < text.size() && text[bodyStart] == '$') {
            bodyEnd = bodyStart;
        } else if (const size_t k = nextHeaderLine(text, bodyStart); k != std::string_view::npos) {
            bodyEnd = k;
        }
        BlockRowsReader rows(text, bodyStart, bodyEnd, fieldCount(e.fld), bytesPerPart);
        if (!rows.read(e.rows, consumed)) {
            // Nothing of a file with an unusable row is taken: the run must not compute on a guess.
            const char* bad = rows.failedLine();
            const long long number = std::count(text.data(), bad, '\n') + 1;
            size_t after = 0;
            const std::string_view badLine = inputLineAt(text, static_cast<size_t>(bad - text.data()), after);
            logError("Line %lld of %s: not %d finite numbers within +-%g: %.80s", number, path_.c_str(),
                     static_cast<int>(fieldCount(e.fld)), geom::kLargestCoordinate, std::string(badLine).c_str());
            return false;
        }
        pos = bodyEnd;
        if (pos < text.size())
            inputLineAt(text, pos, pos);
        logDebug("Added element with %d points", static_cast<int>(e.rows.size()));
        read.push_back(std::move(e));
    }
    logDebug("Loaded %d 3d elements.", static_cast<int>(read.size()));
    for (Element& e : read)
        elements.push_back(std::move(e));
    return true;
}

} // namespace curve
