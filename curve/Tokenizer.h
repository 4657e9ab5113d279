#pragma once
// Splits a text the way the C library's strtok does, without changing the text: each token
// runs up to the next delimiter character, delimiter characters at the start of a token are
// skipped, so empty fields vanish. The exchange-file formats depend on exactly this.
#include <optional>
#include <string_view>

namespace curve {

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    // The next token up to any character of `delimiters`; nothing when the text is used up.
    std::optional<std::string_view> next(std::string_view delimiters);

private:
    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace curve
