#include "curve/Dat2dInp.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/TextFile.h"
#include "curve/Tokenizer.h"
#include "common/geometry/InputLimits.h"

#include <algorithm>
#include <cstring>

namespace curve {

void Dat2dInp::load(const std::string& path)
{
    path_ = path;
    MappedFile file;
    if (!mapInputFile(path, file))
        return;
    if (!parseText(file.text(), [&file](const char* position) { file.release(position); }))
        logError("parseFile() returned an error"); // no element taken: the run fails
    logDebug("file %s sucessfully loaded", path.c_str());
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
        const void* comma = std::memchr(p, ',', static_cast<size_t>(end - p));
        const char* stop = comma ? static_cast<const char*>(comma) : end;
        size_t used = 0;
        values[i] = num::parseDouble(std::string_view(p, static_cast<size_t>(stop - p)), &used);
        if (used == 0 || !geom::IsUsableCoordinate(values[i]))
            return false;
        ++found;
        p = stop;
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

// The lines of a text one after another, without their line ends (carriage returns at a line
// end dropped), read in place.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    bool next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        const void* found = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
        const size_t end = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
        size_t stop = end;
        while (stop > pos_ && text_[stop - 1] == '\r')
            --stop;
        line = text_.substr(pos_, stop - pos_);
        pos_ = found ? end + 1 : end;
        ++lineNumber_;
        return true;
    }

    // At most this many lines come before the next line that starts with "$".
    size_t linesBeforeNextBlock() const
    {
        const size_t stop = std::min(text_.find("\n$", pos_), text_.size());
        return static_cast<size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                              text_.begin() + static_cast<std::ptrdiff_t>(stop), '\n'))
               + 1;
    }

    // Number (from 1) of the line returned last.
    long long lineNumber() const { return lineNumber_; }

private:
    std::string_view text_;
    size_t pos_ = 0;
    long long lineNumber_ = 0;
};

bool startsBlock(std::string_view line)
{
    return !line.empty() && line[0] == '$';
}

} // namespace

bool Dat2dInp::parseText(std::string_view text, const std::function<void(const char*)>& consumed)
{
    LineReader reader(text);
    std::string_view line;
    ElementList read;
    while (reader.next(line)) {
        if (!startsBlock(line))
            continue;
        Element e = parseHeader(line);
        const size_t required = fieldCount(e.fld);
        e.rows.reserve(reader.linesBeforeNextBlock());
        // The line that ends the rows ("$END", or a header that follows without one) goes with them.
        Row row;
        while (reader.next(line) && !startsBlock(line)) {
            if (!parseRow(line, required, row)) {
                // Nothing of a file with an unusable row is taken: the run must not compute on a guess.
                logError("Line %lld of %s: not %d finite numbers within +-%g: %.80s", reader.lineNumber(),
                         path_.c_str(), static_cast<int>(required), geom::kLargestCoordinate,
                         std::string(line).c_str());
                return false;
            }
            e.rows.push_back(row);
            if (consumed && (e.rows.size() & 0xffff) == 0)
                consumed(line.data());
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
