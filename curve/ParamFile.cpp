#include "curve/ParamFile.h"

#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/LineCursor.h"
#include "common/textparser/QuotedHeadBytes.h"
#include "common/textparser/TextEncoding.h"

#include "curve/EngineNumbers.h"
#include "curve/Logger.h"
#include "curve/TextFile.h"
#include "curve/Tokenizer.h"

#include <vector>

namespace curve {

bool ParamFile::load(const std::string& path)
{
    path_ = path;
    std::string text;
    if (!readInputFile(path, text))
        return false;
    if (!parseText(text)) {
        logError("parseFile() returned an error");
        return false;
    }
    logDebug("file %s successfully loaded", path.c_str());
    return true;
}

bool ParamFile::parseText(std::string_view text)
{
    if (const std::string why = textparser::UnreadableTextReason(text); !why.empty()) {
        logError("%s: %s", path_.c_str(), why.c_str());
        return false;
    }
    // A line ends at CR LF, LF or a lone CR; a byte-order mark is no part of the first key.
    std::vector<std::string_view> lines;
    textparser::LineCursor cursor(textparser::SkipByteOrderMark(text));
    for (std::string_view line; cursor.next(line);)
        lines.push_back(line);
    logDebug("Loaded %d lines", static_cast<int>(lines.size()));
    for (std::string_view line : lines) {
        if (!line.empty() && line[0] == '#')
            continue;
        Tokenizer t(line);
        const auto key = t.next("=");
        if (!key)
            continue;
        const auto value = t.next(std::string_view()); // the rest of the line, further "=" kept
        map_[lowerCase(*key)] = value ? std::string(*value) : std::string();
    }
    return true;
}

std::string ParamFile::lowerCase(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

const std::string* ParamFile::find(std::string_view key) const
{
    const auto it = map_.find(lowerCase(key));
    return it == map_.end() ? nullptr : &it->second;
}

static bool onlyBlanks(std::string_view s)
{
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

bool ParamFile::getDouble(std::string_view key, double& out, bool* malformed) const
{
    const std::string* value = find(key);
    if (!value)
        return false;
    size_t used = 0;
    out = num::parseDouble(*value, &used);
    if (malformed)
        *malformed = false;
    if (value->find(',') == std::string::npos) {
        // Only a number is one: "abc", "" or "1.5abc" read by their beginning would hand the
        // function 0 or 1.5 where nobody wrote a number.
        if (malformed)
            *malformed = used == 0 || !onlyBlanks(std::string_view(*value).substr(used));
        return true;
    }
    // An older writer put the locale's "," into some numbers ("0,02"); read it as the decimal
    // sign rather than keeping only the whole part. Any other "," ("1,2,3", "1.234,5") is no
    // number of ours: cutting it would hand the function a value nobody wrote.
    if (used < value->size() && (*value)[used] == ',' && value->find('.') == std::string::npos) {
        std::string dotted = *value;
        dotted[used] = '.';
        size_t dottedUsed = 0;
        const double v = num::parseDouble(dotted, &dottedUsed);
        if (dottedUsed > used + 1 && onlyBlanks(std::string_view(dotted).substr(dottedUsed))) {
            logDebug("%s=%s read with \",\" as decimal sign", std::string(key).c_str(), textparser::QuotedHeadUtf8(*value).c_str());
            out = v;
            return true;
        }
    }
    if (malformed)
        *malformed = true;
    return true;
}

bool ParamFile::getString(std::string_view key, std::string& out) const
{
    const std::string* value = find(key);
    if (!value)
        return false;
    out = *value;
    return true;
}

bool ParamFile::getChar(std::string_view key, char& out) const
{
    const std::string* value = find(key);
    if (!value)
        return false;
    out = value->empty() ? '\0' : (*value)[0];
    return true;
}

bool ParamFile::getBool(std::string_view key, bool& out) const
{
    const std::string* value = find(key);
    if (!value)
        return false;
    out = !value->empty() && ((*value)[0] == 'Y' || (*value)[0] == 'y');
    return true;
}

bool ParamFile::getInt(std::string_view key, int& out, bool* malformed) const
{
    const std::string* value = find(key);
    if (!value)
        return false;
    // Only a whole number in range is one: "1e300", "nan", "2.5" or "1,5" read by their
    // beginning would hand the function a count nobody wrote.
    bool whole = false;
    out = num::parseInt(*value, &whole);
    if (malformed)
        *malformed = !whole;
    return true;
}

} // namespace curve
