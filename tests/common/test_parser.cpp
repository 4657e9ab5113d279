// The text-line parser: keywords, fields, delimiters and path parts.
#include <gtest/gtest.h>

#include "common/textparser/FieldSplit.h"
#include "common/textparser/NumberFields.h"
#include "common/textparser/Parser.h"

#include <charconv>
#include <cmath>
#include <string_view>

using textparser::Parser;

namespace {

Parser on(const QString& line)
{
    Parser p;
    p.StringToParse = line;
    return p;
}

TEST(Parser, KeywordsOfACommandLine)
{
    const QString d = QStringLiteral("$$$"), s = QStringLiteral("/");
    Parser p = on(QStringLiteral("/P1=PART 7 /MACRO=C:\\M\\X.CRM"));
    EXPECT_EQ(p.GetKeyword(QStringLiteral("P1="), d, s), QStringLiteral("PART 7"));
    EXPECT_EQ(p.GetKeyword(QStringLiteral("MACRO="), d, s), QStringLiteral("C:\\M\\X.CRM"));
    EXPECT_EQ(p.GetKeyword(QStringLiteral("P2="), d, s), d);
    p.StringToParse = QStringLiteral("/P1=AB/P2=CD");
    EXPECT_EQ(p.GetKeyword(QStringLiteral("P1="), d, s), QStringLiteral("AB"));
    EXPECT_EQ(p.GetKeyword(QStringLiteral("P2="), d, s), QStringLiteral("CD"));
    for (const char* line : {"/P1= /P2=CD", "/P2=CD/P1="})
        EXPECT_EQ(on(QLatin1String(line)).GetKeyword(QStringLiteral("P1="), d, s), d) << line;
    EXPECT_EQ(on(QStringLiteral("/p1=AB")).GetKeyword(QStringLiteral("P1="), d, s), d) << "case-sensitive";
    // A delimiter inside the keyword leaves no value rather than failing.
    EXPECT_EQ(on(QStringLiteral("A/B=1")).GetKeyword(QStringLiteral("A/B="), d, s), d);
}

TEST(Parser, BeforeAndAfterADelimiter)
{
    const Parser p = on(QStringLiteral("Closed = 1"));
    EXPECT_EQ(p.GetKeydef(QStringLiteral("=")), QStringLiteral("Closed"));
    EXPECT_EQ(p.GetAfter(QStringLiteral("=")), QStringLiteral("1"));
    const Parser none = on(QStringLiteral("Closed 1"));
    EXPECT_EQ(none.GetKeydef(QStringLiteral("=")), QStringLiteral("Error"));
    EXPECT_EQ(none.GetAfter(QStringLiteral("=")), QStringLiteral("Error"));
    // Only the delimiter's first character is skipped; tabs are not blanks.
    EXPECT_EQ(on(QStringLiteral("a:=\tb ")).GetAfter(QStringLiteral(":=")), QStringLiteral("=\tb"));
}

TEST(Parser, FieldsByNumber)
{
    const Parser p = on(QStringLiteral("1.5,2.5,,4"));
    const QString c = QStringLiteral(",");
    const struct {
        int position;
        const char* field;
    } cases[] = {{1, "1.5"}, {2, "2.5"}, {3, ""}, {4, "4"}, {9, "4"}, {0, ""}, {-3, ""}};
    for (const auto& t : cases)
        EXPECT_EQ(p.GetField(t.position, c), QLatin1String(t.field)) << t.position;
    EXPECT_EQ(on(QStringLiteral("1, 2")).GetField(2, c), QStringLiteral(" 2")) << "not trimmed";
    EXPECT_EQ(on(QStringLiteral("a;;b")).GetField(2, QStringLiteral(";;")), QStringLiteral(";b"));
}

TEST(Parser, SplitFieldsAgreesWithGetFieldOnBytes)
{
    for (const char* line : {"1.5,2.5,,4", "7", "", ",", "a,b,c,d,e,f,g,h,i,j,k"}) {
        std::string_view fields[9];
        textparser::SplitFields(std::string_view(line), std::string_view(","), fields, 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(QString::fromLatin1(fields[i].data(), static_cast<qsizetype>(fields[i].size())),
                      on(QLatin1String(line)).GetField(i + 1, QStringLiteral(",")))
                << line << " field " << i + 1;
    }
}

TEST(Parser, FileAndFolderParts)
{
    Parser p = on(QStringLiteral("C:\\Data\\part.rev.txt"));
    EXPECT_EQ(p.GetFileNameOnly(false), QStringLiteral("part"));
    EXPECT_EQ(p.GetFileNameOnly(true), QStringLiteral("part.rev.txt"));
    EXPECT_EQ(p.GetFolderName(), QStringLiteral("C:\\Data\\"));
    p.StringToParse = QStringLiteral("part.txt");
    EXPECT_EQ(p.GetFileNameOnly(false), QStringLiteral("part"));
    EXPECT_EQ(p.GetFileNameOnly(true), QStringLiteral("part.txt"));
    EXPECT_EQ(p.GetFolderName(), QString());
    p.StringToParse = QStringLiteral("/home/qc/scans\\mixed/blade.v2.dat");
    EXPECT_EQ(p.GetFileNameOnly(false), QStringLiteral("blade"));
    EXPECT_EQ(p.GetFolderName(), QStringLiteral("/home/qc/scans\\mixed/"));
    p.StringToParse = QStringLiteral("folder.d/noext");
    EXPECT_EQ(p.GetFileNameOnly(false), QStringLiteral("noext"));
}

TEST(Parser, CountStringCountsOverlaps)
{
    EXPECT_EQ(on(QStringLiteral("1,2,3")).CountString(QStringLiteral(",")), 2);
    EXPECT_EQ(on(QStringLiteral("aaa")).CountString(QStringLiteral("aa")), 2);
    EXPECT_EQ(on(QStringLiteral("abc")).CountString(QStringLiteral("x")), 0);
    EXPECT_EQ(on(QStringLiteral("abc")).CountString(QString()), 0);
    EXPECT_EQ(on(QString(70000, QLatin1Char(','))).CountString(QStringLiteral(",")), 70000);
}

// Reading a field as the point readers do, field by field: blanks around it, one "+" allowed,
// the whole rest a number std::from_chars takes, finite and within the usable coordinates.
bool readNumberFieldBySplitting(std::string_view field, double& value)
{
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    const auto r = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && r.ec == std::errc() && r.ptr == field.data() + field.size()
           && std::isfinite(value) && std::fabs(value) <= 1e150;
}

// The one-sweep row reader gives what splitting and reading each field gives, or declines the
// line (false) so the caller reads it field by field; it never takes a line that way refuses.
TEST(Parser, NumberFieldsInOneSweepReadAsSplitFieldsRead)
{
    const struct {
        const char* line;
        char separator;
        bool sweeps; // the line is plain enough for the one sweep
    } cases[] = {
        {"1.5, -2, 3e2", ',', true},
        {" \t+4 ,\t.5 , -.25 ", ',', true},
        {"+-5, 6, 7", ',', false},        // two signs: no number
        {"1;2,5;3", ';', false},          // "2,5" is no number
        {"7, 8", ',', false},             // a value missing: nothing is filled
        {"1, 2, 3, 4, 5", ',', false},    // values past the third
        {"1, 2, 3, x", ',', false},
        {"1,, 3", ',', false},
        {"1, 2,", ',', false},
        {"1e, 2, 3", ',', false},
        {"inf, 2, 3", ',', false},
        {"1, nan, 3", ',', false},
        {"1e400, 2, 3", ',', false},
        {"1, 2e150, 3", ',', false},      // beyond the usable coordinates
        {"1, - 5, 3", ',', false},
        {"5 5, 1, 2", ',', false},
        {"", ',', false},
        {"0x10, 1, 2", ',', false},
    };
    for (const auto& c : cases) {
        const std::string_view line(c.line);
        double swept[3] = {0, 0, 0};
        const bool sweeps = textparser::ReadExactNumberFields(line, c.separator, 3, swept);
        EXPECT_EQ(sweeps, c.sweeps) << c.line;
        std::string_view fields[3];
        const char sep[2] = {c.separator, 0};
        textparser::SplitFields(line, std::string_view(sep), fields, 3);
        double split[3] = {0, 0, 0};
        bool splitOk = true;
        for (int k = 0; k < 3; ++k)
            splitOk = readNumberFieldBySplitting(fields[k], split[k]) && splitOk;
        if (!sweeps)
            continue;
        EXPECT_TRUE(splitOk) << c.line;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(swept[k], split[k]) << c.line << " field " << k;
    }
}

} // namespace
