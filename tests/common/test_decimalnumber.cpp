// Decimal numbers beyond what a double holds: too small reads as 0, too large fails, and every
// number within the range reads as from_chars reads it. Expected values are the compiler's
// own literals.
#include "ZolvaneTest.h"

#include "common/textparser/DecimalNumber.h"
#include "common/textparser/NumberFields.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

TEST(DecimalNumber, TooSmallReadsAsZeroTooLargeFails)
{
    const std::string zeros400(400, '0');
    const struct {
        std::string text;
        std::optional<double> value; // empty: out of range
    } cases[] = {
        {"1e-400", 0.0},
        {"-1e-400", 0.0},
        {"2e-324", 0.0},                          // below half the smallest subnormal
        {"0.001e-330", 0.0},
        {"123.5e-999", 0.0},
        {"0." + zeros400 + "1", 0.0},             // no exponent at all
        {"1e-99999999999999999999", 0.0},         // an exponent past any integer
        {"1e-310", 1e-310},                       // subnormal, still a number
        {"4.9e-324", 4.9e-324},
        {"0e-999", 0.0},
        {"123.456e-2", 1.23456},
        {"1e308", 1e308},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1" + zeros400 + "e-10", std::nullopt}, // 1e390: a minus in the exponent, still too large
        {"0.0001e313", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        double v = 42;
        const char* first = c.text.data();
        const char* last = first + c.text.size();
        const auto r = textparser::FromChars(first, last, v);
        EXPECT_EQ(r.ptr, last) << c.text;
        if (c.value) {
            EXPECT_EQ(r.ec, std::errc()) << c.text;
            EXPECT_EQ(v, *c.value) << c.text;
        } else {
            EXPECT_EQ(r.ec, std::errc::result_out_of_range) << c.text;
        }
    }
    // What is not a number stays one that is not.
    double v = 42;
    const std::string word = "e-400";
    EXPECT_EQ(textparser::FromChars(word.data(), word.data() + word.size(), v).ec, std::errc::invalid_argument);
}

// A value of a file is one number: one sign at most, then a digit or ".", the whole text (blanks
// and tabs around it). What every reader of numbers takes, row readers included.
TEST(DecimalNumber, AValueIsOneNumber)
{
    const struct {
        const char* text;
        textparser::DecimalRead read;
        double value;
    } cases[] = {
        {"5", textparser::DecimalRead::Ok, 5},       {" +5\t", textparser::DecimalRead::Ok, 5},
        {"-5", textparser::DecimalRead::Ok, -5},     {".5", textparser::DecimalRead::Ok, 0.5},
        {"-.5", textparser::DecimalRead::Ok, -0.5},  {"+.5", textparser::DecimalRead::Ok, 0.5},
        {"5.", textparser::DecimalRead::Ok, 5},      {"1e3", textparser::DecimalRead::Ok, 1000},
        {"1E-3", textparser::DecimalRead::Ok, 1e-3}, {"1e-400", textparser::DecimalRead::Ok, 0},
        {"1e400", textparser::DecimalRead::OutOfRange, 0},
        {"+-5", textparser::DecimalRead::NotANumber, 0}, {"-+5", textparser::DecimalRead::NotANumber, 0},
        {"--5", textparser::DecimalRead::NotANumber, 0}, {"++5", textparser::DecimalRead::NotANumber, 0},
        {"5-3", textparser::DecimalRead::NotANumber, 0}, {"1.2.3", textparser::DecimalRead::NotANumber, 0},
        {"1,5", textparser::DecimalRead::NotANumber, 0}, {"1 5", textparser::DecimalRead::NotANumber, 0},
        {"1e", textparser::DecimalRead::NotANumber, 0},  {"0x10", textparser::DecimalRead::NotANumber, 0},
        {"1_000", textparser::DecimalRead::NotANumber, 0}, {"nan", textparser::DecimalRead::NotANumber, 0},
        {"-inf", textparser::DecimalRead::NotANumber, 0}, {"+", textparser::DecimalRead::NotANumber, 0},
        {".", textparser::DecimalRead::NotANumber, 0},   {"", textparser::DecimalRead::NotANumber, 0},
    };
    for (const auto& c : cases) {
        double v = 42;
        EXPECT_EQ(textparser::ReadDecimal(c.text, v), c.read) << c.text;
        EXPECT_EQ(v, c.read == textparser::DecimalRead::Ok ? c.value : 42) << c.text;
        // The row readers take the same numbers and refuse the same texts.
        double row[2] = {};
        const std::string line = std::string(c.text) + ",1";
        EXPECT_EQ(textparser::ReadExactNumberFields(line, ',', 2, row),
                  c.read == textparser::DecimalRead::Ok && std::string(c.text) != "1,5")
            << c.text;
    }
    EXPECT_TRUE(textparser::WrittenWithDecimalComma("-0,5e3"));
    EXPECT_FALSE(textparser::WrittenWithDecimalComma("1,5,2"));
    EXPECT_FALSE(textparser::WrittenWithDecimalComma("+-1,5"));
}

// A row holds exactly its values: one fewer or more is no row of the count, and "1,5, 2" (a
// decimal comma among ", " separators) is told apart.
TEST(DecimalNumber, ARowOfExactlyItsValues)
{
    double v[3] = {};
    EXPECT_TRUE(textparser::ReadExactNumberFields(" 1, 2.5 ,-3 ", ',', 3, v));
    EXPECT_EQ(v[2], -3);
    EXPECT_FALSE(textparser::ReadExactNumberFields("1, 2", ',', 3, v));
    EXPECT_FALSE(textparser::ReadExactNumberFields("1, 2, 3, 4", ',', 3, v));
    EXPECT_FALSE(textparser::ReadExactNumberFields("1, 2, ", ',', 3, v));
    EXPECT_TRUE(textparser::MixedValueSeparators("1,5, 2, 3"));
    EXPECT_FALSE(textparser::MixedValueSeparators("1, 2, 3"));
    EXPECT_FALSE(textparser::MixedValueSeparators("1,2,3"));
}

} // namespace
