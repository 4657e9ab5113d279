#include "curve/Tokenizer.h"

namespace curve {

std::optional<std::string_view> Tokenizer::next(std::string_view delimiters)
{
    if (pos_ >= text_.size())
        return std::nullopt;
    const size_t start = text_.find_first_not_of(delimiters, pos_);
    if (start == std::string_view::npos) {
        pos_ = text_.size();
        return std::nullopt;
    }
    size_t end = text_.find_first_of(delimiters, start);
    if (end == std::string_view::npos) {
        pos_ = text_.size();
        return text_.substr(start);
    }
    pos_ = end + 1; // the delimiter that ended the token is used up with it
    return text_.substr(start, end - start);
}

} // namespace curve
