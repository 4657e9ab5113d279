#pragma once
// A text file of "key=value" lines held in memory. Keys match without case; a later line with
// the same key replaces the earlier value; lines that begin with "#" are comments. Nothing is
// trimmed: blanks around "=" belong to the key or the value. Lines end at CR LF, LF or a lone CR;
// a UTF-8 byte-order mark is skipped; a text in UTF-16 or UTF-32 (or binary) is refused by name.
#include <map>
#include <string>
#include <string_view>

namespace curve {

class ParamFile {
public:
    // Reads and parses the file; false (with a log line) when it cannot be read.
    bool load(const std::string& path);
    bool parseText(std::string_view text);

    // Each getter is false and leaves `out` alone when the key is absent. The number getters set
    // *malformed (when given) for a value that is no number of theirs: getDouble for a "," it
    // cannot read (it reads a single "," as the decimal sign of a number with no "."; any other
    // "," is malformed); getInt for anything but one whole number within 32 bits, blanks around
    // it allowed ("1e300", "2.5", "nan", "1,5" and "" are malformed; `out` then holds what its
    // beginning reads as).
    bool getDouble(std::string_view key, double& out, bool* malformed = nullptr) const;
    bool getString(std::string_view key, std::string& out) const;
    bool getChar(std::string_view key, char& out) const;     // first character, '\0' when empty
    bool getBool(std::string_view key, bool& out) const;     // true when it begins with Y or y
    bool getInt(std::string_view key, int& out, bool* malformed = nullptr) const;

    static std::string lowerCase(std::string_view text);
    const std::string& path() const { return path_; }

private:
    const std::string* find(std::string_view key) const;

    std::string path_;
    std::map<std::string, std::string> map_;
};

} // namespace curve
