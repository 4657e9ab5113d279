#include "curve/Dat2dInp.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/TextFile.h"
#include "curve/Tokenizer.h"
#include "common/geometry/InputLimits.h"
#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/QuotedHeadBytes.h"
#include "common/textparser/TextEncoding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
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

// How a line reads as a row.
enum class RowRead {
    Ok,
    SkippedEmptyField, // read, but an empty field between two commas moved the later values forward
    TooFewValues,
    TooManyValues,
    NotOneNumber,      // a field holds no number, or more than a number
    NotUsable,         // a value is not finite or beyond the largest coordinate
};

static bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Up to nine comma-separated numbers, each alone in its field (blanks around it allowed);
// missing trailing ones stay 0, and an empty field between two commas is skipped, so the values
// after it move forward (the format's reading; the caller notes it). A row holds at least as
// many numbers as the header has fields.
static RowRead parseRow(std::string_view line, size_t required, Row& row)
{
    double values[9] = {};
    size_t found = 0;
    bool skipped = false;
    const char* p = line.data();
    const char* const end = p + line.size();
    for (;;) {
        // After a value p stands on its separator: one comma is the normal step, any more are
        // empty fields (so is any comma before the first value).
        const char* const commas = p;
        while (p < end && *p == ',')
            ++p;
        if (p == end)
            break;
        if (p - commas > (found == 0 ? 0 : 1))
            skipped = true;
        if (found == 9)
            return RowRead::TooManyValues;
        while (p < end && isFieldBlank(*p))
            ++p;
        // A line end of another system (a lone CR) is no blank before a number.
        if (p < end && *p >= '\n' && *p <= '\r')
            return RowRead::NotOneNumber;
        size_t used = 0;
        const double v = num::parseDouble(std::string_view(p, static_cast<size_t>(end - p)), &used);
        if (used == 0)
            return RowRead::NotOneNumber;
        p += used;
        while (p < end && isFieldBlank(*p))
            ++p;
        if (p < end && *p != ',')
            return RowRead::NotOneNumber;
        if (!geom::IsUsableCoordinate(v))
            return RowRead::NotUsable;
        values[found++] = v;
    }
    if (found < required)
        return RowRead::TooFewValues;
    row = Row {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]};
    return skipped ? RowRead::SkippedEmptyField : RowRead::Ok;
}

// Why a line is no row, for the message that names it.
static std::string rowFault(RowRead read, size_t required)
{
    switch (read) {
    case RowRead::TooFewValues:
        return "it holds fewer than the " + std::to_string(required) + " values its header's fields name";
    case RowRead::TooManyValues:
        return "it holds more than the nine values of a row";
    case RowRead::NotOneNumber:
        return "a field holds no number or more than one number";
    case RowRead::NotUsable: {
        char text[96];
        std::snprintf(text, sizeof text, "a value is not a finite number within +-%g", geom::kLargestCoordinate);
        return text;
    }
    case RowRead::Ok:
    case RowRead::SkippedEmptyField:
        break;
    }
    return std::string();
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
        std::vector<PartOutcome> outcome(parts);
        forEachPiece(parts, 1, [&](size_t k, size_t, size_t) {
            outcome[k] = readPart(starts_[k], starts_[k + 1], rows.data() + firstRow[k], consumed);
        });
        for (const PartOutcome& o : outcome) {
            if (!firstSkipping_)
                firstSkipping_ = o.firstSkipping;
            skipping_ += o.skipping;
            if (o.failed) {
                failedLine_ = o.failed;
                return false;
            }
        }
        return true;
    }

    const char* failedLine() const { return failedLine_; }
    // The rows read with an empty field skipped: how many, and the first of them (nullptr: none).
    size_t skippingRows() const { return skipping_; }
    const char* firstSkippingRow() const { return firstSkipping_; }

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

    struct PartOutcome {
        const char* failed = nullptr;        // the first line that is not a row
        const char* firstSkipping = nullptr; // the first row read with an empty field skipped
        size_t skipping = 0;
    };

    PartOutcome readPart(size_t begin, size_t end, Row* out,
                         const std::function<void(const char*, const char*)>& consumed) const
    {
        PartOutcome outcome;
        size_t pos = begin, released = begin, count = 0;
        const std::string_view part = text_.substr(0, end);
        while (pos < end) {
            size_t next = 0;
            const std::string_view line = inputLineAt(part, pos, next);
            const RowRead read = parseRow(line, required_, *out++);
            if (read == RowRead::SkippedEmptyField) {
                if (outcome.skipping++ == 0)
                    outcome.firstSkipping = line.data();
            } else if (read != RowRead::Ok) {
                outcome.failed = line.data();
                return outcome;
            }
            pos = next;
            if (consumed && (++count & 0xffff) == 0) {
                consumed(text_.data() + released, text_.data() + pos);
                released = pos;
            }
        }
        if (consumed)
            consumed(text_.data() + released, text_.data() + end);
        return outcome;
    }

    std::string_view text_;
    size_t required_;
    std::vector<size_t> starts_;
    const char* failedLine_ = nullptr;
    const char* firstSkipping_ = nullptr;
    size_t skipping_ = 0;
};

// The number (from 1) of the line that starts at `at`.
long long lineNumberAt(std::string_view text, const char* at)
{
    return std::count(text.data(), at, '\n') + 1;
}

// Whether the line (without its line end) holds a carriage return: one that ends a line on its
// own, as files of some systems have them.
bool holdsCarriageReturn(std::string_view line)
{
    return std::memchr(line.data(), '\r', line.size()) != nullptr;
}

// The text with every lone carriage return made a line feed; a CR LF (or CRs before an LF) stays,
// so line numbers count as the reader counts them.
std::string withLineFeeds(std::string_view text)
{
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const void* cr = std::memchr(out.data() + i, '\r', out.size() - i);
        if (!cr)
            break;
        i = static_cast<size_t>(static_cast<const char*>(cr) - out.data());
        size_t j = i;
        while (j < out.size() && out[j] == '\r')
            ++j;
        if (j == out.size() || out[j] != '\n')
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(j), '\n');
        i = j;
    }
    return out;
}

} // namespace

bool Dat2dInp::parseText(std::string_view text, const std::function<void(const char*, const char*)>& consumed)
{
    if (const std::string why = textparser::UnreadableTextReason(text); !why.empty()) {
        logError("%s: %s", path_.c_str(), why.c_str());
        return false;
    }
    text = textparser::SkipByteOrderMark(text);
    bool loneCarriageReturn = false;
    bool ok = parseBlocks(text, consumed, loneCarriageReturn);
    // Lines that end in a lone CR are split at an LF-only look first (which keeps the common
    // files at memchr speed); met anywhere, the text is read again with those ends made LFs.
    if (loneCarriageReturn) {
        const std::string lines = withLineFeeds(text);
        ok = parseBlocks(lines, {}, loneCarriageReturn) && !loneCarriageReturn;
    }
    return ok;
}

bool Dat2dInp::parseBlocks(std::string_view text, const std::function<void(const char*, const char*)>& consumed,
                           bool& loneCarriageReturn)
{
    loneCarriageReturn = false;
    ElementList read;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = 0;
        const std::string_view line = inputLineAt(text, pos, next);
        pos = next;
        if (holdsCarriageReturn(line)) {
            loneCarriageReturn = true;
            return false;
        }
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
        const size_t required = fieldCount(e.fld);
        BlockRowsReader rows(text, bodyStart, bodyEnd, required, bytesPerPart);
        if (!rows.read(e.rows, consumed)) {
            size_t after = 0;
            const char* bad = rows.failedLine();
            const std::string_view badLine = inputLineAt(text, static_cast<size_t>(bad - text.data()), after);
            if (holdsCarriageReturn(badLine)) {
                loneCarriageReturn = true;
                return false;
            }
            // Nothing of a file with an unusable row is taken: the run must not compute on a guess.
            Row unused;
            logError("Line %lld of %s is no row of element \"%s\": %s: \"%s\"", lineNumberAt(text, bad), path_.c_str(),
                     textparser::QuotedHeadUtf8(e.nam).c_str(), rowFault(parseRow(badLine, required, unused), required).c_str(),
                     textparser::QuotedHeadUtf8(badLine).c_str());
            return false;
        }
        if (rows.skippingRows() > 0)
            logNote("Line %lld of %s holds an empty field between two commas: it is skipped and the values after it "
                    "move forward (%zu rows of element \"%s\" read so)",
                    lineNumberAt(text, rows.firstSkippingRow()), path_.c_str(), rows.skippingRows(),
                    textparser::QuotedHeadUtf8(e.nam).c_str());
        pos = bodyEnd;
        if (pos < text.size()) {
            const std::string_view end = inputLineAt(text, pos, pos);
            if (holdsCarriageReturn(end)) {
                loneCarriageReturn = true;
                return false;
            }
        }
        logDebug("Added element with %d points", static_cast<int>(e.rows.size()));
        read.push_back(std::move(e));
    }
    logDebug("Loaded %d 3d elements.", static_cast<int>(read.size()));
    for (Element& e : read)
        elements.push_back(std::move(e));
    return true;
}

} // namespace curve
