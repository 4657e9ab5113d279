// Recorded values read the same in every locale; whole numbers are 32-bit with halves to even;
// paths are completed below the program folder.
#include "ZolvaneTest.h"

#include "core/ProgramValues.h"
#include "macro/ReplayValues.h"

#include <QLocale>

#include <optional>

class ReplayValuesTest : public ZolvaneTest {};

TEST_F(ReplayValuesTest, NumbersReadAlikeInEveryLocale)
{
    struct Row {
        const char* text;
        std::optional<double> number;
        std::optional<qint32> whole;
        const char* textBoxDe; // what a text box gets under de_DE
    };
    const Row rows[] = {
        {"2.5", 2.5, 2, "2,5"},              // half to even
        {"3.5", 3.5, 4, "3,5"},
        {"-2.5", -2.5, -2, "-2,5"},
        {" 12 ", 12.0, 12, "12"},
        {"40000", 40000.0, 40000, "40000"}, // past 16 bits
        {"1e3", 1000.0, 1000, "1e3"},
        {"3000000000", 3e9, std::nullopt, "3000000000"}, // does not fit 32 bits
        {"C1.X", std::nullopt, std::nullopt, "C1.X"},    // an expression passes unchanged
        {"1,5", std::nullopt, std::nullopt, "1,5"},      // a comma is no decimal sign in a file
        {"", std::nullopt, std::nullopt, ""},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(locale);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(locale) + " " + r.text);
            EXPECT_EQ(macro::RecordedNumber(r.text), r.number);
            EXPECT_EQ(macro::RecordedInt(r.text), r.whole);
            if (QString(locale) == "de_DE") {
                EXPECT_EQ(macro::TextBoxText(r.text), QString(r.textBoxDe));
            }
        }
    }
}

TEST_F(ReplayValuesTest, TruthValuesAndExpressions)
{
    EXPECT_EQ(macro::RecordedBool("1"), true);
    EXPECT_EQ(macro::RecordedBool("0"), false);
    EXPECT_EQ(macro::RecordedBool("-1"), true);
    EXPECT_EQ(macro::RecordedBool("True"), true);
    EXPECT_EQ(macro::RecordedBool("yes"), std::nullopt);
    EXPECT_EQ(macro::RecordedExpression("2*(3+1)"), 8.0);
    EXPECT_EQ(macro::RecordedExpression("2*("), std::nullopt);
}

TEST_F(ReplayValuesTest, PathsBelowTheProgramFolder)
{
    core::ProgramFolder = "/opt/zl/";
    EXPECT_EQ(macro::RecordedPath("vars.txt"), "/opt/zl/vars.txt");
    EXPECT_EQ(macro::RecordedPath("Data\\vars.txt"), "/opt/zl/Data/vars.txt");
    EXPECT_EQ(macro::RecordedPath("/home/u/Vars.txt"), "/home/u/Vars.txt");
    EXPECT_EQ(macro::RecordedPath(""), "");
}
