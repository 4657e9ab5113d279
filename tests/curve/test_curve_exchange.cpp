// The element exchange files: the input reader on hand-written files and the byte layout of
// the output writer and the end flag.
#include "CurveTest.h"
#include "FileSizeLimit.h"

#include "curve/Dat2dInp.h"
#include "curve/Dat2dOut.h"
#include "curve/EngineNumbers.h"

#include <algorithm>
#include <clocale>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace curve;

class ExchangeTest : public CurveTest {
protected:
    static ElementList parse(const std::string& text)
    {
        Dat2dInp inp;
        EXPECT_TRUE(inp.parseText(text));
        return inp.elements;
    }
    static std::vector<double> values(const Row& r) { return {r.x, r.y, r.z, r.r, r.u, r.v, r.w, r.a, r.d}; }
};

TEST_F(ExchangeTest, MainProgramBlocksWithCrlfOrLf)
{
    const std::string block = "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n"
                              "    1.00000,     2.00000,     3.00000,     0.02000,     0.00000,     1.00000,"
                              "     0.00000,    -0.00500,    -0.02000\r\n"
                              "1, 2, 0\r\n"
                              "$END\r\n";
    for (const std::string& text : {block, [&] {
             std::string lf = block;
             lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
             return lf;
         }()}) {
        const ElementList e = parse(text);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].nam, "A");
        EXPECT_EQ(e[0].typ, "APT");
        EXPECT_EQ(e[0].fld, "X,Y,Z");
        EXPECT_EQ(e[0].columns, 9);
        ASSERT_EQ(e[0].rows.size(), 2u);
        EXPECT_EQ(values(e[0].rows[0]), (std::vector<double> {1, 2, 3, 0.02, 0, 1, 0, -0.005, -0.02}));
        EXPECT_EQ(values(e[0].rows[1]), (std::vector<double> {1, 2, 0, 0, 0, 0, 0, 0, 0}));
    }
    EXPECT_EQ(logCount("Added element with 2 points"), 2);
}

TEST_F(ExchangeTest, EdgeCasesOfTheBlockLayout)
{
    // Empty fields vanish and the values after them move forward, which the log notes.
    ElementList e = parse("$ELE (NAM=B,TYP=APT, FLD=(X,Y,Z))\n1,2,3\n1,,3,,5\n,1,2,3\n$END\n");
    ASSERT_EQ(e[0].rows.size(), 3u);
    EXPECT_EQ(e[0].rows[1].x, 1);
    EXPECT_EQ(e[0].rows[1].y, 3);
    EXPECT_EQ(e[0].rows[1].z, 5);
    EXPECT_EQ(logCount("NOTE: Line 3 of"), 1);
    EXPECT_EQ(logCount("(2 rows of element \"B\" read so)"), 1);
    // A blank line, or a row with fewer numbers than the header has fields, is refused with the
    // whole file: no element is taken.
    for (const char* bad : {"1,2,3\n\n", "1,2,3\n1,,3\n", "1,2\n"}) {
        Dat2dInp inp;
        EXPECT_FALSE(inp.parseText("$ELE (NAM=B,TYP=APT, FLD=(X,Y,Z))\n" + std::string(bad) + "$END\n")) << bad;
        EXPECT_TRUE(inp.elements.empty());
    }

    // An empty name shifts the header fields.
    e = parse("$ELE (NAM=,TYP=APT, FLD=(X,Y,Z))\n$END\n");
    EXPECT_EQ(e[0].nam, "TYP=APT");
    EXPECT_EQ(e[0].typ, "(X");
    EXPECT_EQ(e[0].fld, "");

    // A second header without "$END" before it ends the first block and is used up with it.
    e = parse("$ELE (NAM=C,TYP=APT, FLD=(X,Y,Z))\n1,1,1\n$ELE (NAM=D,TYP=APT, FLD=(X,Y,Z))\n2,2,2\n"
              "$ELE (NAM=E,TYP=APT, FLD=(X,Y,Z))\n3,3,3\n");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].nam, "C");
    EXPECT_EQ(e[0].rows.size(), 1u);
    EXPECT_EQ(e[1].nam, "E"); // ends at the end of the file, without "$END"
    EXPECT_EQ(e[1].rows[0].x, 3);
    EXPECT_EQ(logCount("Loaded 2 3d elements."), 1);

    // Lines outside blocks are skipped; a point line longer than any buffer is read whole.
    e = parse("junk\n$ELE (NAM=F,TYP=APT, FLD=(X,Y,Z))\n7," + std::string(5000, ' ') + "8,9\n$END\n\n");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].rows[0].y, 8);
}

TEST_F(ExchangeTest, EachRowIsOneNumberAFieldOrTheFileIsRefused)
{
    // One line under the header FLD=(X,Y,Z): the values it reads, or none when the file is refused
    // for it (with the line named).
    struct Case {
        const char* line;
        std::vector<double> want;
    };
    const std::vector<double> refused;
    const Case cases[] = {
        {"1,2,3", {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"    1.00000,    -2.00000,     3.00000", {1, -2, 3, 0, 0, 0, 0, 0, 0}},
        {" 1.5 ,\t2\t, 3 ", {1.5, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"1e3,+5,.5,5.", {1000, 5, 0.5, 5, 0, 0, 0, 0, 0}},
        {"1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1,2,3,", {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {"1,,2,3", {1, 2, 3, 0, 0, 0, 0, 0, 0}}, // the empty field skipped, as the format reads it
        // Text after a number in its field.
        {"1.5x,2,3", refused},
        {"1 7,2,3", refused},
        {"1e,2,3", refused},
        {"0x10,2,3", refused},
        {"5-3,2,3", refused},
        {"1,2,3 junk", refused},
        {"1,2,3;4", refused},
        {"1,2,3\v", refused},
        {"1,5 2,3", refused},
        // No number, or a number that is none of ours.
        {"+-5,2,3", refused},
        {"1, ,3", refused},
        {"1,x,3", refused},
        {"1,2,nan", refused},
        {"1,2,inf", refused},
        {"1,2,1e400", refused},
        {"1,2,1e200", refused},
        // Too many or too few values.
        {"1,2,3,4,5,6,7,8,9,10", refused},
        {"1,2,3,4,5,6,7,8,9,", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1,2", refused},
        {"", refused},
    };
    for (const Case& c : cases) {
        Dat2dInp inp;
        const bool read = inp.parseText("$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n4,5,6\r\n" + std::string(c.line) + "\r\n$END\r\n");
        EXPECT_EQ(read, !c.want.empty()) << c.line;
        if (c.want.empty()) {
            EXPECT_TRUE(inp.elements.empty()) << c.line;
        } else {
            ASSERT_EQ(inp.elements.size(), 1u) << c.line;
            ASSERT_EQ(inp.elements[0].rows.size(), 2u) << c.line;
            EXPECT_EQ(values(inp.elements[0].rows[1]), c.want) << c.line;
        }
    }
    EXPECT_EQ(logCount("ERROR: Line 3 of"), static_cast<int>(std::count_if(std::begin(cases), std::end(cases),
                                                                            [](const Case& c) { return c.want.empty(); })));
    EXPECT_EQ(logCount("more than the nine values"), 1);
    EXPECT_EQ(logCount("fewer than the 3 values"), 2);
}

TEST_F(ExchangeTest, AnyLineEndAndAByteOrderMarkReadAlikeOtherEncodingsAreNamed)
{
    const std::string lf = "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\n1,2,3\n4,5,6\n$END\n\n"
                           "$ELE (NAM=B,TYP=APT, FLD=(X,Y,Z))\n7,8,9\n$END\n";
    const auto ends = [&lf](const std::string& end) {
        std::string text;
        for (const char c : lf)
            text += c == '\n' ? end : std::string(1, c);
        return text;
    };
    std::string mixed = ends("\r");
    mixed.replace(mixed.find("$END\r\r"), 6, "$END\r\n\r\n");
    for (const std::string& text : {lf, ends("\r\n"), ends("\r"), "\xEF\xBB\xBF" + ends("\r"), "\xEF\xBB\xBF" + lf, mixed,
                                    lf.substr(0, lf.size() - 1), ends("\r").substr(0, lf.size() - 1)}) {
        const ElementList e = parse(text);
        ASSERT_EQ(e.size(), 2u) << text;
        EXPECT_EQ(e[0].nam, "A");
        ASSERT_EQ(e[0].rows.size(), 2u);
        EXPECT_EQ(values(e[0].rows[1]), (std::vector<double> {4, 5, 6, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(e[1].nam, "B");
        ASSERT_EQ(e[1].rows.size(), 1u);
        EXPECT_EQ(e[1].rows[0].z, 9);
    }
    // A bad row of a file with CR line ends is named by its line.
    Dat2dInp cr;
    EXPECT_FALSE(cr.parseText("$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r1,2,3\r4,5\r$END\r"));
    EXPECT_EQ(logCount("ERROR: Line 3 of"), 1);

    // UTF-16 and UTF-32, with or without their mark, are refused by name, as is a file whose
    // mark is followed by plain bytes.
    const auto wide = [&lf](int width, bool big, bool mark) {
        std::string text;
        if (mark)
            text = width == 2 ? (big ? "\xFE\xFF" : "\xFF\xFE") : (big ? std::string("\0\0\xFE\xFF", 4) : std::string("\xFF\xFE\0\0", 4));
        for (const char c : lf) {
            std::string unit(static_cast<size_t>(width), '\0');
            unit[big ? unit.size() - 1 : 0] = c;
            text += unit;
        }
        return text;
    };
    for (const std::string& text : {wide(2, false, true), wide(2, true, true), wide(2, false, false), wide(4, false, true),
                                    wide(4, true, false), "\xFF\xFE" + lf}) {
        Dat2dInp inp;
        EXPECT_FALSE(inp.parseText(text));
        EXPECT_TRUE(inp.elements.empty());
    }
    EXPECT_EQ(logCount("it is written in UTF-16"), 4);
    EXPECT_EQ(logCount("it is written in UTF-32"), 2);
}

TEST_F(ExchangeTest, MissingFileLeavesNoElement)
{
    Dat2dInp inp;
    inp.load((workDir() + "/none.dat").toStdString());
    EXPECT_TRUE(inp.elements.empty());
    EXPECT_EQ(logCount("cannot open input data file: "), 1);
}

TEST_F(ExchangeTest, LoadedFileGivesWhatItsTextGives)
{
    // Files larger than any read block, with mixed line ends and no line end at the very end,
    // and an empty file.
    std::string big = "$ELE (NAM=G,TYP=APT, FLD=(X,Y,Z))\r\n";
    // Long enough that the reader gives the pages it has read back on the way.
    for (int i = 0; i < 140000; ++i)
        big += std::to_string(i) + ".25, " + std::to_string(-i) + ".5, 1" + (i % 3 ? "\r\n" : "\n");
    big += "$END\r\n$ELE (NAM=H,TYP=APT, FLD=(X,Y,Z))\n9,8,7";
    for (const std::string& text : {big, std::string()}) {
        const std::string path = (workDir() + "/2dinp.dat").toStdString();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        Dat2dInp loaded;
        loaded.bytesPerPart = 256 << 10;
        loaded.load(path);
        const ElementList want = parse(text);
        ASSERT_EQ(loaded.elements.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(loaded.elements[k].nam, want[k].nam);
            ASSERT_EQ(loaded.elements[k].rows.size(), want[k].rows.size());
            for (size_t i = 0; i < want[k].rows.size(); ++i)
                ASSERT_EQ(values(loaded.elements[k].rows[i]), values(want[k].rows[i])) << i;
        }
        if (!text.empty()) {
            ASSERT_EQ(loaded.elements.size(), 2u);
            // Every row where its text put it, though the block is read in parts side by side.
            for (size_t i = 0; i < 140000; ++i) {
                const Row& r = loaded.elements[0].rows[i];
                const double whole = static_cast<double>(i);
                ASSERT_EQ(r.x, whole + 0.25) << i;
                ASSERT_EQ(r.y, i == 0 ? 0.5 : -(whole + 0.5)) << i;
            }
            EXPECT_EQ(values(loaded.elements[0].rows[139999]), (std::vector<double> {139999.25, -139999.5, 1, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(values(loaded.elements[1].rows.at(0)), (std::vector<double> {9, 8, 7, 0, 0, 0, 0, 0, 0}));
        }
    }
    EXPECT_EQ(logCount("Added element with 140000 points"), 2);
    EXPECT_EQ(logCount("ERROR"), 0);
}

TEST_F(ExchangeTest, BlockEndFoundAtEveryPlaceOfTheLookForIt)
{
    // The line after a block is looked for in pieces of a megabyte and windows of sixteen: a
    // "$END" just before, on and just after such a border ends the block there.
    const std::string header = "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n";
    const std::string row = "1.5,2.5,3.5\r\n";
    const size_t mega = size_t {1} << 20;
    for (const size_t border : {mega, 16 * mega}) {
        for (const long shift : {-1L, 0L, 1L}) {
            // The look starts one byte into the rows.
            const size_t endAt = header.size() + 1 + border + static_cast<size_t>(shift);
            const size_t rows = (endAt - header.size()) / row.size() - 1;
            std::string text = header;
            text.reserve(endAt + 100);
            for (size_t i = 0; i < rows; ++i)
                text += row;
            // The last row padded with blanks so the block ends exactly where wanted.
            const size_t gap = endAt - text.size();
            text += "1.5,2.5," + std::string(gap - 13, ' ') + "3.5\r\n";
            ASSERT_EQ(text.size(), endAt);
            text += "$END\r\n$ELE (NAM=B,TYP=APT, FLD=(X,Y,Z))\r\n4,5,6\r\n$END\r\n";
            Dat2dInp inp;
            ASSERT_TRUE(inp.parseText(text)) << border << " " << shift;
            ASSERT_EQ(inp.elements.size(), 2u) << border << " " << shift;
            EXPECT_EQ(inp.elements[0].rows.size(), rows + 1) << border << " " << shift;
            EXPECT_EQ(values(inp.elements[0].rows.back()), (std::vector<double> {1.5, 2.5, 3.5, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(inp.elements[1].nam, "B");
            ASSERT_EQ(inp.elements[1].rows.size(), 1u);
            EXPECT_EQ(inp.elements[1].rows[0].z, 6);
        }
    }
    EXPECT_EQ(logCount("ERROR"), 0);
}

TEST_F(ExchangeTest, BadRowLateInALargeBlockNamesItsLine)
{
    // The block is read in parts side by side; the first bad line of the file is the one named,
    // whichever part holds it, and nothing of the file is taken.
    std::string text = "junk\n$ELE (NAM=G,TYP=APT, FLD=(X,Y,Z))\r\n";
    for (int i = 0; i < 140000; ++i) {
        const bool bad = i == 120000 || i == 130000;
        text += bad ? std::string("1, x, 3\r\n") : std::to_string(i) + ".25, 2, 1\r\n";
    }
    text += "$END\r\n";
    Dat2dInp inp;
    inp.bytesPerPart = 256 << 10;
    EXPECT_FALSE(inp.parseText(text));
    EXPECT_TRUE(inp.elements.empty());
    EXPECT_EQ(logCount("Line 120003 of"), 1);
    EXPECT_EQ(logCount("Line 130003 of"), 0);
}

TEST_F(ExchangeTest, OutputBytesByColumnCount)
{
    Dat2dOut out;
    ASSERT_EQ(out.elements.size(), 1u);
    out.elements[0] = {"R1", "APT", "X,Y,Z", {Row {1, 2, 3, 4, 5, 6, 7, -0.5, 9}}, 9};
    Element three {"", "", "", {Row {1, 2, 3, 4, 5, 6, 7, 8, 9}, Row {-0.5, 1e-7, -1e-7}}, 3};
    Element one {"P", "T", "F", {Row {123456789.125}}, 1};
    Element two {"Q", "T", "F", {Row {0.1234566, 2}}, 2};
    out.elements.push_back(three);
    out.elements.push_back(one);
    out.elements.push_back(two);
    EXPECT_EQ(out.format(), "$ELE (NAM=R1, TYP=APT, FLD=(X,Y,Z))\r\n"
                            "1.000000,2.000000,3.000000,4.000000,5.000000,6.000000,7.000000,-0.500000,9.000000\r\n"
                            "$END\r\n\r\n"
                            "$ELE (NAM=, TYP=, FLD=())\r\n"
                            "1.000000,2.000000,3.000000\r\n"
                            "-0.500000,0.000000,-0.000000\r\n"
                            "$END\r\n\r\n"
                            "$ELE (NAM=P, TYP=T, FLD=(F))\r\n"
                            "123456789.125000\r\n"
                            "$END\r\n\r\n"
                            "$ELE (NAM=Q, TYP=T, FLD=(F))\r\n"
                            "0.123457,2.000000\r\n"
                            "$END\r\n\r\n");
    EXPECT_EQ(logCount("Write element with 2 rows"), 1);
}

TEST_F(ExchangeTest, NumbersAsTheStandardFixedNotation)
{
    setlocale(LC_NUMERIC, "C");
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    // Random values, then ones at or next to a half of the sixth decimal (exact halves round to
    // even), near the largest values with every decimal exact, zeros and huge values.
    std::vector<double> cases;
    for (int i = 0; i < 2000; ++i)
        cases.push_back(mantissa(gen) * std::pow(10.0, exponent(gen)));
    for (double v : {0.0078125, 0.0234375, 1.0000005, 0.0000005, 2.5e-6, 123456.9999995, 4.5e9, 4.5036e9, 9.1e9,
                     1e15, 1e300, 0.0, 5e-7, 1.5e-6}) {
        for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e308)}) {
            cases.push_back(w);
            cases.push_back(-w);
        }
    }
    for (const double v : cases) {
        Dat2dOut out;
        out.elements[0] = {"N", "", "", {Row {v}}, 1};
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", v);
        const std::string text = out.format();
        const size_t start = text.find("\r\n") + 2;
        EXPECT_EQ(text.substr(start, text.find("\r\n", start) - start), expected);
    }
}

TEST_F(ExchangeTest, NumbersReadAsTheCLibraryReadsThem)
{
    setlocale(LC_NUMERIC, "C");
    std::vector<std::string> texts = {"1.5", "  -0.00000", "5.", ".5", "-.25,", "1e5", "1.5E-3", "2.5e", "1.5x",
                                      "1.2.3", "-", "+.e1", ".", "inf", "-nan", "12345678901234567890",
                                      "0.1234567890123456789012345", "9007199254740993", "9007199254740992.5",
                                      "000000000000000000000001.5", "0.000000000000000000000000000123",
                                      "123456789012345678.5", "   100.01000,  -0.00200", "123456789012345678",
                                      "1234567890123456789", "0.0000000000000000000001", "0.00000000000000000000001",
                                      "0000.000000000000000000000000001", "10.000000000000000000001", "0000.5e1"};
    std::mt19937 gen(9);
    std::uniform_real_distribution<double> value(-1, 1);
    std::uniform_int_distribution<int> exponent(-8, 10);
    char text[64];
    for (int i = 0; i < 3000; ++i) {
        const double v = value(gen) * std::pow(10.0, exponent(gen));
        std::snprintf(text, sizeof text, i % 3 == 0 ? "%11.5f" : i % 3 == 1 ? "%.17g" : "%.9f", v);
        texts.emplace_back(text);
    }
    for (const std::string& t : texts) {
        char* end = nullptr;
        const double expected = std::strtod(t.c_str(), &end);
        size_t used = 0;
        const double got = num::parseDouble(t, &used);
        EXPECT_EQ(used, static_cast<size_t>(end - t.c_str())) << t;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << t;
        else
            EXPECT_EQ(std::signbit(got) ? -got : got, std::signbit(expected) ? -expected : expected) << t;
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << t;
    }
}

TEST_F(ExchangeTest, OutputReadsBackToTheSameElements)
{
    Dat2dOut out;
    out.elements[0] = {"BACK", "APT", "X,Y,Z", {Row {1.5, -2, 3, 0.02, 0.6, 0.8, 0, 0.125, -0.02}}, 9};
    const ElementList e = parse(out.format());
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].nam, "BACK");
    EXPECT_EQ(e[0].typ, "APT");
    EXPECT_EQ(e[0].fld, "X,Y,Z");
    EXPECT_EQ(values(e[0].rows[0]), (std::vector<double> {1.5, -2, 3, 0.02, 0.6, 0.8, 0, 0.125, -0.02}));
}

TEST_F(ExchangeTest, WriteLeavesResultThenFlag)
{
    const std::string outPath = (exchangeDir() + "2dout.dat").toStdString();
    const std::string endPath = (exchangeDir() + "2dend.dat").toStdString();
    Dat2dOut out;
    out.setPaths(outPath, endPath);
    out.elements[0] = {"W", "APT", "X,Y,Z", {Row {1, 2, 3}}, 9};
    // A long element is written in rounds of pieces (its rows far longer where they hold huge
    // values), then a short one: the file holds the same bytes as the text in one piece.
    Element many {"M", "APT", "X,Y,Z", {}, 9};
    for (int i = 0; i < 140000; ++i) {
        const double big = i % 9973 == 0 ? 1e300 : 0.5;
        many.rows.push_back(Row {i * 0.001, -i * 0.002, big, 0, 0, 0, 0, big * i, -1});
    }
    out.elements.push_back(std::move(many));
    out.elements.push_back({"S", "APT", "X,Y", {Row {4, 5, 6}, Row {7, 8, 9}}, 3});
    ASSERT_TRUE(out.write());
    EXPECT_EQ(readFile(QString::fromStdString(outPath)).toStdString(), out.format());
    const std::string flag = readFile(QString::fromStdString(endPath)).toStdString();
    ASSERT_EQ(flag.size(), 2u + 2 + 8 + 2 + 8);
    EXPECT_EQ(flag.substr(0, 4), "OK\r\n");
    EXPECT_EQ(flag[6], ':');
    EXPECT_EQ(flag[16], '/');
    EXPECT_NE(flag.back(), '\n');
    EXPECT_EQ(logCount("file " + outPath + " successfully written"), 1);
    EXPECT_EQ(logCount("file " + endPath + " successfully written"), 1);
    EXPECT_EQ(QDir(exchangeDir()).entryList(QDir::Files).size(), 2); // no temporary file left

    // A folder that cannot take the file: the old result stays whole and no flag is written.
    Dat2dOut bad;
    bad.setPaths((workDir() + "/missing/2dout.dat").toStdString(), (workDir() + "/missing/2dend.dat").toStdString());
    EXPECT_FALSE(bad.write());
    // Each failure names its file and the system's reason.
    EXPECT_EQ(logCount("ERROR: cannot write out data file " + workDir().toStdString() +
                       "/missing/2dout.dat: No such file or directory"), 1);
    EXPECT_FALSE(bad.writeEnd(false));
    EXPECT_EQ(logCount("ERROR: End file " + workDir().toStdString() + "/missing/2dend.dat was not written: "
                       "No such file or directory"), 1);
}

// A disk that fills up while the result is written: the log names the file and the system's
// reason, the older result stays whole, no flag is written and no temporary file is left.
TEST_F(ExchangeTest, AFullDiskIsNamedInTheLog)
{
    const std::string outPath = (exchangeDir() + "2dout.dat").toStdString();
    const std::string endPath = (exchangeDir() + "2dend.dat").toStdString();
    {
        QFile older(QString::fromStdString(outPath));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("the older result");
    }
    Dat2dOut out;
    out.setPaths(outPath, endPath);
    for (int i = 0; i < 2000; ++i)
        out.elements[0].rows.push_back(Row {i * 0.5, 1, 2});
    bool written = true;
    {
        const FileSizeLimit full(4096);
        written = out.write();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(logCount("ERROR: Error writing output file " + outPath + ": " + std::strerror(EFBIG)), 1);
    EXPECT_EQ(readFile(QString::fromStdString(outPath)), "the older result");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(endPath)));
    EXPECT_EQ(QDir(exchangeDir()).entryList(QDir::Files), QStringList {"2dout.dat"});
}

TEST_F(ExchangeTest, EndFlagLayout)
{
    std::tm t {};
    t.tm_year = 103;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 5;
    t.tm_min = 6;
    t.tm_sec = 7;
    EXPECT_EQ(Dat2dOut::endFlagText(true, t), "OK\r\n05:06:07\r\n01/02/03");
    t.tm_year = 126;
    t.tm_hour = 23;
    EXPECT_EQ(Dat2dOut::endFlagText(false, t), "ERROR\r\n23:06:07\r\n01/02/26");
}
