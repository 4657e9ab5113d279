// What a file's bytes are to the readers of text files, and how their lines split: text they
// take, or UTF-16, UTF-32 and binary content, told by a byte-order mark or by where the NUL
// bytes stand; lines ending at CR LF, LF or a lone CR alike.
#include "ZolvaneTest.h"

#include "common/textparser/LineCursor.h"
#include "common/textparser/TextEncoding.h"

#include <string>
#include <vector>

namespace {

std::string utf16(const std::string& text, bool little)
{
    std::string out;
    for (const char c : text)
        out += little ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

std::string utf32(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += std::string{c, '\0', '\0', '\0'};
    return out;
}

TEST(TextForm, EveryFormTheReadersDoNotTakeIsNamed)
{
    using textparser::TextForm;
    const std::string text = "X 1.5 Y 2\r\nX 3 Y 4\r\n";
    const struct {
        const char* what;
        std::string bytes;
        TextForm form;
    } cases[] = {
        {"ASCII", text, TextForm::Text},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + text + "\xC3\xBC", TextForm::Text},
        {"Latin-1", text + "M\xFCller", TextForm::Text},
        {"empty", "", TextForm::Text},
        {"UTF-16 LE with its mark", "\xFF\xFE" + utf16(text, true), TextForm::Utf16LittleEndian},
        {"UTF-16 BE with its mark", "\xFE\xFF" + utf16(text, false), TextForm::Utf16BigEndian},
        {"UTF-16 LE without a mark", utf16(text, true), TextForm::Utf16LittleEndian},
        {"UTF-16 BE without a mark", utf16(text, false), TextForm::Utf16BigEndian},
        {"UTF-32 LE with its mark", std::string("\xFF\xFE\0\0", 4) + std::string("X\0\0\0", 4), TextForm::Utf32LittleEndian},
        {"UTF-32 BE with its mark", std::string("\0\0\xFE\xFF", 4) + std::string("\0\0\0X", 4), TextForm::Utf32BigEndian},
        {"UTF-32 LE without a mark", utf32("X 1\r"), TextForm::Utf32LittleEndian},
        {"zeros", std::string(64, '\0'), TextForm::Binary},
        {"an image", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), TextForm::Binary},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textparser::RecognizeTextForm(c.bytes), c.form) << c.what;
        EXPECT_EQ(textparser::UnreadableTextReason(c.bytes).empty(), c.form == TextForm::Text) << c.what;
    }
    EXPECT_NE(textparser::UnreadableTextReason(utf16(text, true)).find("UTF-16 (little-endian)"), std::string::npos);
    EXPECT_NE(textparser::UnreadableTextReason(std::string(8, '\0')).find("binary"), std::string::npos);
}

TEST(TextForm, LinesEndAtCrLfLfOrCrAndALastEndAddsNoLine)
{
    for (const char* text : {"a\r\n\r\nb c\r\n", "a\n\nb c\n", "a\r\rb c\r", "a\r\n\nb c", "a\r\n\rb c\n"}) {
        textparser::LineCursor lines(text);
        std::vector<std::string> read;
        for (std::string_view line; lines.next(line);)
            read.emplace_back(line);
        EXPECT_EQ(read, (std::vector<std::string>{"a", "", "b c"})) << text;
        EXPECT_EQ(lines.lineNumber(), 3) << text;
        EXPECT_TRUE(lines.atEnd());
    }
    textparser::LineCursor none;
    std::string_view line;
    EXPECT_FALSE(none.next(line));
}

} // namespace
