#include "ZolvaneTest.h"

#include "platform/numtext/NumText.h"

#include <clocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace numtext;

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumText, Patterns)
{
    const PatternCase cases[] = {
        {12.3456, "#####0.000", "12.346"},
        {-12.3456, "#####0.000", "-12.346"},
        {0.0, "#####0.000", "0.000"},
        {-0.0001, "#####0.000", "0.000"},        // no "-0.000"
        {0.0005, "####0.000", "0.001"},          // half away from zero
        {-0.0005, "####0.000", "-0.001"},
        {1.005, "0.00", "1.01"},                 // decimal, not binary, halves
        {2.5, "0", "3"},
        {12.3, "####0.", "12."},                 // the point stays
        {1.0, "####0.0000000", "1.0000000"},
        {-12.5, "####0.0000000", "-12.5000000"},
        {2.5, "#.00000000", "2.50000000"},
        {0.25, "#.00000000", ".25000000"},
        {-0.5, "#.00000000", "-.50000000"},
        {0.0, "#.00000000", ".00000000"},
        {1.5, "###0.0##", "1.5"},
        {1.23456, "###0.0##", "1.235"},
        {3.0, "###0.0##", "3.0"},
        {7.0, "###00.000000000000", "07.000000000000"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "0%", "50%"},
        {-3.0, "0.0;(0.0)", "(3.0)"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {99.9996, "#0.000", "100.000"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
            << c.value << " with " << c.pattern;
}

TEST(NumText, FixedWidthAndZeroPad)
{
    EXPECT_EQ(FormatFixed(1.0, 7, 13), "    1.0000000");
    EXPECT_EQ(FormatFixed(-12.5, 7, 13), "  -12.5000000");
    EXPECT_EQ(FormatFixed(3.14159, 5, 11), "    3.14159");
    EXPECT_EQ(FormatFixed(123456789.5, 5, 11), "123456789.50000"); // never cut
    EXPECT_EQ(FormatIntZeroPad(7, 3), "007");
    EXPECT_EQ(FormatIntZeroPad(1234, 2), "1234");
    EXPECT_EQ(PadLeft("ab", 4), "  ab");
}

TEST(NumText, AppendFixedWritesWhatFormatFixedWrites)
{
    const double values[] = {0.0, -0.0, 1.000005, -0.000004, 12.5, -3, 123456.123456, 0.004, 99999.999995, 1e-20, -7.25};
    for (int decimals : {0, 3, 5}) {
        for (double v : values) {
            QByteArray out = "x";
            AppendFixed(out, v, decimals, 11);
            EXPECT_EQ(QString::fromLatin1(out), "x" + FormatFixed(v, decimals, 11)) << v << " " << decimals;
        }
    }
}

// Rows of large files take a shorter way where it gives the same digits: decimal halves (which
// binary values only come near), values near halves of the last decimal, and every size.
TEST(NumText, AppendFixedKeepsDecimalHalvesAtEverySize)
{
    const struct {
        double value;
        int decimals;
        const char* expected;
    } halves[] = {
        {1.234565, 5, "    1.23457"},   // stored as 1.2345649999...
        {-1.234565, 5, "   -1.23457"},
        {2.675, 2, "       2.68"},      // stored as 2.67499999...
        {0.125, 2, "       0.13"},      // an exact binary half goes away from zero
        {1.000015, 5, "    1.00002"},
        {-0.000005, 5, "   -0.00001"},
        {0.0000049, 5, "    0.00000"},
        {-0.0000049, 5, "    0.00000"},
        {999999999.999995, 5, "1000000000.00000"},
    };
    for (const auto& h : halves) {
        QByteArray out;
        AppendFixed(out, h.value, h.decimals, 11);
        EXPECT_EQ(out, QByteArray(h.expected)) << h.value;
    }

    std::vector<double> values;
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int e = -8; e <= 12; ++e)
        for (int i = 0; i < 400; ++i) {
            const double v = (next() % 100000000) * std::pow(10.0, e - 8);
            values.push_back(i % 2 ? v : -v);
        }
    for (long k : {0L, 1L, 7L, 123456L, 99999999L, 314159265L})
        for (int decimals : {2, 5, 7}) {
            const double half = (k + 0.5) / std::pow(10.0, decimals);
            for (double d : {0.0, 1e-13, -1e-13, 1e-16, -1e-16})
                values.push_back(half + d * std::max(1.0, half));
        }
    for (int decimals : {0, 2, 5, 7}) {
        for (double v : values) {
            QByteArray out;
            AppendFixed(out, v, decimals, 13);
            ASSERT_EQ(QString::fromLatin1(out), FormatFixed(v, decimals, 13)) << v << " " << decimals;
        }
    }
}

// A row put together at once reads as the values appended one by one with their separators,
// whichever way each value takes (decimal halves, non-numbers, widths past the stack row).
TEST(NumText, AppendFixedFieldsJoinsWhatAppendFixedWrites)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::initializer_list<double> values;
        int decimals;
        int width;
    } rows[] = {
        {{0.0, -0.0, 1.234565, -2.675, 1e-20, 123456.123456}, 5, 11},
        {{std::nan(""), inf, -inf, 999999999.999995}, 5, 11},
        {{1e300, -1e22, 0.125}, 2, 0},
        {{3.5, -4.25}, 7, 300},
        {{}, 5, 11},
    };
    for (const auto& r : rows) {
        QByteArray expected = "head", out = "head";
        bool first = true;
        for (double v : r.values) {
            if (!first)
                expected += ", ";
            first = false;
            AppendFixed(expected, v, r.decimals, r.width);
        }
        expected += "\r\n";
        AppendFixedFields(out, r.values, r.decimals, r.width, ", ", "\r\n");
        EXPECT_EQ(out, expected) << r.width;
    }
}

TEST(NumText, RoundHalfEvenAndInt32)
{
    const double in[] = {2.5, 3.5, -2.5, -3.5, 0.5, 1.4999, 1.5000001, 32767.5, 40000.0};
    const double out[] = {2, 4, -2, -4, 0, 1, 2, 32768, 40000};
    for (size_t i = 0; i < std::size(in); ++i)
        EXPECT_EQ(RoundHalfEven(in[i]), out[i]) << in[i];
    qint32 v = 0;
    EXPECT_TRUE(RoundToInt32(1e6 + 0.5, &v));
    EXPECT_EQ(v, 1000000);
    EXPECT_FALSE(RoundToInt32(3e9, &v));
    EXPECT_FALSE(RoundToInt32(NAN, &v));
}

TEST(NumText, NumberText)
{
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(NumberText(-0.125), "-0.125");
    EXPECT_EQ(NumberText(0.0), "0");
    EXPECT_EQ(NumberText(100.0), "100");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(1e-16), "1E-16");
}

class NumTextLocale : public ZolvaneTest {};

// The program runs under the user's C locale (the application sets it from the environment);
// number text must not take the decimal sign from there.
TEST(NumText, IndependentOfTheCLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(NumberText(1e-5), "1E-05");
    EXPECT_EQ(Format(12.3456, u"#####0.000"), "12.346");
    EXPECT_EQ(FormatFixed(-3, 5, 11), "   -3.00000");
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST_F(NumTextLocale, FilesUseThePointUnderACommaLocale)
{
    useLocale("de_DE");
    EXPECT_EQ(DecimalSeparator(), QChar(','));
    EXPECT_EQ(Format(1234.5, u"####0.000"), "1234.500");
    EXPECT_EQ(FileToUser("1.5"), "1,5");
    EXPECT_EQ(UserToFile("1,5"), "1.5");
    bool ok = false;
    EXPECT_EQ(ParseFileNumber(u" -1.25 ", &ok), -1.25);
    EXPECT_TRUE(ok);
    ParseFileNumber(u"1,25", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ParseUserNumber(u"1,25", &ok), 1.25);
    EXPECT_TRUE(ok);
    EXPECT_EQ(ParseUserNumber(u"1.500", &ok), 1.5); // never a thousands separator
    EXPECT_TRUE(ok);
    ParseUserNumber(u"abc", &ok);
    EXPECT_FALSE(ok);
    for (const char16_t* notFinite : {u"nan", u"NaN", u"inf", u"-Infinity", u"1e400"}) {
        ParseFileNumber(notFinite, &ok);
        EXPECT_FALSE(ok) << QString::fromUtf16(notFinite).toStdString();
        ParseUserNumber(notFinite, &ok);
        EXPECT_FALSE(ok) << QString::fromUtf16(notFinite).toStdString();
    }
}

// A number too small for a double is finite: every reader takes it as 0, the nearest double,
// under either decimal sign; a text that is no number and one beyond the range still fail.
TEST_F(NumTextLocale, ANumberTooSmallForADoubleReadsAsZero)
{
    const struct {
        const char16_t* text;
        bool file;   // ParseFileNumber takes it
        bool user;   // ParseUserNumber takes it
        double value;
    } cases[] = {
        {u"1e-400", true, true, 0},
        {u" -1.5E-400 ", true, true, 0},
        {u"+2e-324", true, true, 0},
        {u"1e-310", true, true, 1e-310},
        {u"1,5e-400", false, true, 0}, // the user's decimal sign
        {u"1e400", false, false, 0},
        {u"1e-400x", false, false, 0},
        {u"e-400", false, false, 0},
        {u"1.000,5e-400", false, false, 0},
    };
    for (const char* locale : {"de_DE", "en_US"}) {
        useLocale(QString::fromLatin1(locale));
        const bool comma = DecimalSeparator() == QLatin1Char(',');
        for (const auto& c : cases) {
            const std::string label = QString::fromUtf16(c.text).toStdString() + " in " + locale;
            bool ok = !c.file;
            EXPECT_EQ(ParseFileNumber(c.text, &ok), c.value) << label;
            EXPECT_EQ(ok, c.file) << label;
            const bool user = c.user && (comma || c.file);
            ok = !user;
            EXPECT_EQ(ParseUserNumber(c.text, &ok), user ? c.value : 0.0) << label;
            EXPECT_EQ(ok, user) << label;
        }
    }
}

TEST_F(NumTextLocale, PointLocale)
{
    useLocale("en_US");
    EXPECT_EQ(DecimalSeparator(), QChar('.'));
    EXPECT_EQ(FileToUser("1.5"), "1.5");
}
