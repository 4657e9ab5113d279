#include "curve/Dat2dInp.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/TextFile.h"
#include "curve/Tokenizer.h"

namespace curve {

void Dat2dInp::load(const std::string& path)
{
    path_ = path;
    std::string text;
    if (!readInputFile(path, text))
        return;
    if (!parseText(text))
        logError("parseFile() returned an error");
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

static Row parseRow(std::string_view line)
{
    double values[9] = {};
    Tokenizer t(line);
    for (int i = 0; i < 9; ++i) {
        const auto token = t.next(",");
        if (!token)
            break;
        values[i] = num::parseDouble(*token);
    }
    return Row {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]};
}

bool Dat2dInp::parseText(std::string_view text)
{
    const std::vector<std::string_view> lines = splitLines(text);
    size_t i = 0;
    size_t loaded = 0;
    while (i < lines.size()) {
        if (lines[i].empty() || lines[i][0] != '$') {
            ++i;
            continue;
        }
        Element e = parseHeader(lines[i]);
        for (++i; i < lines.size() && (lines[i].empty() || lines[i][0] != '$'); ++i)
            e.addRow(parseRow(lines[i]));
        logDebug("Added element with %d points", static_cast<int>(e.rows.size()));
        elements.push_back(std::move(e));
        ++loaded;
        ++i; // the line that ended the rows ("$END", or a header that follows without one)
    }
    logDebug("Loaded %d 3d elements.", static_cast<int>(loaded));
    return true;
}

} // namespace curve
