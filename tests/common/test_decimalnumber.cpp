// Decimal numbers beyond what a double holds: too small reads as 0, too large fails, and every
// number within the range reads as from_chars reads it. Expected values are the compiler's
// own literals.
#include "ZolvaneTest.h"

#include "common/textparser/DecimalNumber.h"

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

} // namespace
