#pragma once
// The lines of a text held in memory, written on any system: a line ends at CR LF, at a lone
// CR or at a lone LF, and the line end is not part of the line. A text that ends with a line end
// has no further (empty) line. Lines are views into the text: no copy, a line of a billion
// characters costs nothing more than its bytes. Every reader of the system's text files splits
// its lines here, so CR, LF and CR LF read alike everywhere.
//
//   textparser::LineCursor lines(textparser::SkipByteOrderMark(bytes));
//   for (std::string_view line; lines.next(line);) { ... lines.lineNumber() ... }
#include <cstring>
#include <string_view>

namespace textparser {

class LineCursor {
public:
    LineCursor() = default;
    explicit LineCursor(std::string_view text) { reset(text); }

    void reset(std::string_view text)
    {
        text_ = text;
        pos_ = 0;
        nextLf_ = std::string_view::npos;
        lineNumber_ = 0;
    }

    // The next line; false at the end of the text.
    bool next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        // The next LF is found once and kept, so a text of lone CRs is not searched to its end
        // for every line; a CR before that LF ends the line first.
        if (nextLf_ == std::string_view::npos || nextLf_ < pos_) {
            const void* lf = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
            nextLf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text_.data()) : text_.size();
        }
        size_t end = nextLf_;
        if (const void* cr = std::memchr(text_.data() + pos_, '\r', end - pos_))
            end = static_cast<size_t>(static_cast<const char*>(cr) - text_.data());
        if (end >= text_.size()) {
            line = text_.substr(pos_);
            pos_ = text_.size() + 1;
        } else {
            line = text_.substr(pos_, end - pos_);
            pos_ = end + 1;
            if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
                ++pos_;
        }
        ++lineNumber_;
        return true;
    }

    // Whether no line follows the one returned last.
    bool atEnd() const { return pos_ >= text_.size(); }
    // Number (from 1) of the line returned last; 0 before the first.
    long long lineNumber() const { return lineNumber_; }
    // The whole text and the part not returned yet.
    std::string_view text() const { return text_; }
    std::string_view rest() const { return pos_ < text_.size() ? text_.substr(pos_) : std::string_view(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
    size_t nextLf_ = std::string_view::npos;   // position of the next LF (size when none)
    long long lineNumber_ = 0;
};

// About how many lines the text holds, for reserving storage before a read: the LF count plus
// one, or the CR count plus one in a text without LF.
inline size_t ExpectedLineCount(std::string_view text)
{
    // An empty view may carry no pointer at all, which memchr must not see even for 0 bytes.
    if (text.empty())
        return 1;
    const auto count = [text](char c) {
        size_t n = 0;
        const char* p = text.data();
        const char* const end = p + text.size();
        while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<size_t>(end - p)))) != nullptr) {
            ++n;
            ++p;
        }
        return n;
    };
    const size_t lf = count('\n');
    return 1 + (lf > 0 ? lf : count('\r'));
}

} // namespace textparser
