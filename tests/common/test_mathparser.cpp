// The expression parser's grammar: priorities, signs, implicit multiplication, bars, postfix
// operators, comparisons and piecewise rows, its error texts and its limits.
#include "ZolvaneTest.h"

#include "MathParserCases.h"

#include "tests/fuzz/PercentReference.h"

#include <QLocale>

#include <cmath>
#include <functional>
#include <random>
#include <string>

using mathparser::clsMathParser;

using namespace mathparser_cases;

TEST(MathParser, EdgeCaseTable)
{
    const std::string e390 = "1" + std::string(400, '0') + "e-10";
    const double s1 = std::sin(1.0);
    const std::vector<Case> cases = {
        S("", "missing argument"),
        V("5", 5),
        V("  5  ", 5),
        V("2+3*4", 14),
        V("2^3^2", 64),
        V("8/4/2", 1),
        V("4^0.5^2", 4),
        V("-2^2", 4),
        V("0-2^2", -4),
        V("-x^2", 9, {{"x", 3}}),
        V("2^-1", 0.5),
        V("3!^2", 36),
        V("2^3!", 64),
        // implicit multiplication only after a number and before x, y, z
        V("2x", 6, {{"x", 3}}),
        V("2X", 6, {{"x", 3}}),
        V("2x^2", 18, {{"x", 3}}),
        V("2 x", 6, {{"x", 3}}),
        S("2(x)", "Function <2> unknown at pos 2"),
        S("(2)(3)", "Function <2> unknown at pos 4"),
        V("2xy", 8, {{"xy", 4}}),
        V("2.x", 6, {{"x", 3}}),
        V("1e1x", 30, {{"x", 3}}),
        S("2ex", "variable name must start with a letter: 2ex"),
        V("a1xx", 5, {{"a1xx", 5}}),
        V("sin x", 7, {{"sinx", 7}}),
        V("s in(x)", s1, {{"x", 1}}),
        // signs before functions and brackets
        V("-sin(x)^2", s1 * s1, {{"x", 1}}),
        V("0-sin(x)^2", -s1 * s1, {{"x", 1}}),
        V("-(3+4)", -7),
        S("+(1)", "Function <> unknown at pos 2"),
        V("-max(1;2)", -2),
        V("max(min(1;2);3)", 3),
        V("Max(1;2)", 2),
        V("[1+2]*{3}", 9),
        V("(1+2]", 3),
        // syntax
        S("max(1;2;3)", "syntax error at pos:8"),
        S("1;2", "syntax error at pos:2"),
        S("max(1)", "missing argument"),
        S("2*", "missing argument"),
        S("*2", "missing argument"),
        S("(1+2", "Not enough closing brackets"),
        S("1+2)", "Too many closing brackets at pos 4"),
        S("|x", "abs symbols |.| mismatch"),
        S("foo(1)", "Function <foo> unknown at pos 4"),
        S("2a", "variable name must start with a letter: 2a"),
        S("3.5.1", "variable name must start with a letter: 3.5.1"),
        // a lone sign is a missing operand, never a variable without a name
        S("--2", "missing argument"),
        S("2*-", "missing argument"),
        S("-", "missing argument"),
        // absolute bars
        V("|x|*|y|", 6, {{"x", -2}, {"y", 3}}),
        V("|-3|", 3),
        S("2|x|", "Too many closing brackets at pos 2"),
        // comparisons, chained comparisons, piecewise rows
        V("1<x<3", 1, {{"x", 2}}),
        V("1<x<3", 0, {{"x", 5}}),
        V("3>2>1", 1),
        V("a=<b", 1, {{"a", 1}, {"b", 2}}),
        V("a=>b", 0, {{"a", 1}, {"b", 2}}),
        V("a<>b", 1, {{"a", 1}, {"b", 2}}),
        V("a=b", 0, {{"a", 1}, {"b", 2}}),
        F("a==b", "Evaluation error <1 == 1> at pos:3", {{"a", 1}, {"b", 1}}),
        F("a><b", "Evaluation error <1 >< 2> at pos:3", {{"a", 1}, {"b", 2}}),
        V("(x<0)*(-x)+(x>=0)*sqr(x)", 4, {{"x", -4}}),
        V("(x<0)*(-x)+(x>=0)*sqr(x)", 3, {{"x", 9}}),
        V("(x>0)*ln(x)", 0, {{"x", -1}}),
        V("(2<x<3)*ln(x-2)", 0, {{"x", 1}}),
        V("(2<x<3)*ln(x-2)", std::log(0.5), {{"x", 2.5}}),
        F("5*(x>0)*ln(x)", "Evaluation error <ln(-1)> at pos:11", {{"x", -1}}),
        // evaluation failures
        F("1/0", "Evaluation error <1 / 0> at pos:2"),
        F("sqr(-1)", "Evaluation error <sqr(-1)> at pos:4"),
        F("ln(0)", "Evaluation error <ln(0)> at pos:3"),
        F("max(x;1)/0", "Evaluation error <1.5 / 0> at pos:9", {{"x", 1.5}}),
        F("root(-16;4)", "Evaluation error <root(-16 , 4)> at pos:9"),
        F("10^400", "Evaluation error <10 ^ 400> at pos:3"),
        // percent
        V("200+10%", 220),
        V("50*10%", 250),
        V("10%", 0.1),
        // numbers
        V("1e-3", 0.001),
        V("1.5E+2", 150),
        V("1e-400", 0), // too small for a double: 0, the nearest one
        V("2*1e-400+1", 1),
        V("0.001e-330", 0),
        F("1e400+1"),   // beyond the double range
        F(e390.c_str()), // beyond the range too, though its exponent has a minus
        V(".5", 0.5),
        S("2e", "variable name must start with a letter: 2e"),
        V("7\\2", 3),
        // constants
        S("Pi", "Constant unknown: Pi"),
        V("pi", 3.14159265358979),
        V("PI", 3.14159265358979),
        V("-pi", -3.14159265358979),
    };
    RunCases(cases);
}

TEST(MathParser, NamesDifferingOnlyInCaseAreRejectedNotThrown)
{
    clsMathParser p;
    EXPECT_NO_THROW(EXPECT_FALSE(p.StoreExpression(QStringLiteral("x+X"))));
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("variable <X> differs from <x> only in letter case"));
    EXPECT_EQ(p.Eval(), 0.0);
    EXPECT_EQ(p.ErrorNumber(), 1001);
    EXPECT_EQ(p.VarTop(), 0);
    // The same instance takes the next text.
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("x+x")));
    EXPECT_EQ(p.VarTop(), 1);
    p.VarSymb(QStringLiteral("X"), 2);
    EXPECT_EQ(p.Eval(), 4.0);
}

TEST(MathParser, TableLimitsEndInAFailedStore)
{
    const auto sum = [](int terms) {
        QString t = QStringLiteral("1");
        for (int i = 1; i < terms; ++i)
            t += QStringLiteral("+1");
        return t;
    };
    clsMathParser p;
    // 99 operations fit, the 100th does not.
    ASSERT_TRUE(p.StoreExpression(sum(100)));
    EXPECT_EQ(p.Eval(), 100.0);
    EXPECT_FALSE(p.StoreExpression(sum(101)));
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("expression too long: more than 99 operations"));
    EXPECT_EQ(p.Eval(), 0.0);

    // 20 two-argument functions may wait for their ";" at once, not 21.
    const auto nested = [](int depth) {
        QString t;
        for (int i = 0; i < depth; ++i)
            t += QStringLiteral("max(");
        t += QStringLiteral("1");
        for (int i = 0; i < depth; ++i)
            t += QStringLiteral(";2)");
        return t;
    };
    ASSERT_TRUE(p.StoreExpression(nested(20))) << p.ErrorDescription().toStdString();
    EXPECT_EQ(p.Eval(), 2.0);
    EXPECT_FALSE(p.StoreExpression(nested(21)));
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("too many nested functions at pos 84"));

    // 100 distinct variables fit; a 101st needs a 100th operation, which the row limit refuses.
    const auto vars = [](int n) {
        QString t = QStringLiteral("v1");
        for (int i = 2; i <= n; ++i)
            t += QStringLiteral("+v%1").arg(i);
        return t;
    };
    ASSERT_TRUE(p.StoreExpression(vars(99)));
    EXPECT_EQ(p.VarTop(), 99);
    QString hundredOne = QStringLiteral("v1");
    for (int i = 2; i <= 99; ++i)
        hundredOne += QStringLiteral("+v%1").arg(i);
    ASSERT_TRUE(p.StoreExpression(hundredOne + QStringLiteral("*v100")));
    EXPECT_EQ(p.VarTop(), 100);
    EXPECT_FALSE(p.StoreExpression(hundredOne + QStringLiteral("*v100*v101")));
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("expression too long: more than 99 operations"));
}

TEST(MathParser, VariablesAreBoundByNameOrPosition)
{
    clsMathParser p;
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("y+x")));
    EXPECT_EQ(p.VarTop(), 2);
    EXPECT_EQ(p.VarName(1), QStringLiteral("y"));
    EXPECT_EQ(p.VarName(3), QString());
    EXPECT_EQ(p.VarSymb(QStringLiteral("x")), 2.0); // the position, not the value
    EXPECT_EQ(p.VarSymb(QStringLiteral("X")), 2.0);
    EXPECT_EQ(p.VarSymb(QStringLiteral("z")), 0.0);
    EXPECT_EQ(p.Eval(), 0.0); // every variable starts at 0
    EXPECT_EQ(p.ErrorNumber(), 0);
    p.VarSymb(QStringLiteral("X"), 10);
    p.VarSymb(QStringLiteral("nothere"), 99);
    p.VarValue(1, 1);
    p.VarValue(7, 5);
    EXPECT_EQ(p.VarValue(2), 10.0);
    EXPECT_EQ(p.VarValue(7), 0.0);
    EXPECT_EQ(p.Eval(), 11.0);
    // rebinding and evaluating again needs no new store
    p.VarSymb(QStringLiteral("y"), -1);
    EXPECT_EQ(p.Eval(), 9.0);

    // element and macro variable names as the main program writes them
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("MacroVar1*2+CIR2.A/2-P1.PR")));
    p.VarSymb(QStringLiteral("macrovar1"), 2.5);
    p.VarSymb(QStringLiteral("CIR2.A"), 10);
    p.VarSymb(QStringLiteral("p1.pr"), 1);
    EXPECT_EQ(p.Eval(), 9.0);
    // a store starts from scratch: earlier values are gone
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("MacroVar1")));
    EXPECT_EQ(p.Eval(), 0.0);
}

TEST(MathParser, Eval1AndTheErrorRecord)
{
    clsMathParser p;
    EXPECT_EQ(p.Eval(), 0.0); // nothing stored
    EXPECT_EQ(p.ErrorNumber(), 1001);
    EXPECT_EQ(p.ErrorDescription(), QString());
    EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));

    ASSERT_TRUE(p.StoreExpression(QStringLiteral("-x*x+1")));
    EXPECT_EQ(p.Eval1(3), -8.0);
    EXPECT_EQ(p.ErrorNumber(), 0);
    EXPECT_EQ(p.Eval1(0), 1.0);

    ASSERT_TRUE(p.StoreExpression(QStringLiteral("1/x")));
    EXPECT_EQ(p.Eval1(0), 0.0);
    EXPECT_EQ(p.ErrorNumber(), 1002);
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Evaluation error <1 / 0> at pos:2"));
    EXPECT_EQ(p.Eval1(4), 0.25);
    // a successful evaluation keeps the older message
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Evaluation error <1 / 0> at pos:2"));

    ASSERT_TRUE(p.StoreExpression(QStringLiteral("x+y")));
    EXPECT_EQ(p.ErrorDescription(), QString());
    EXPECT_EQ(p.Eval1(1), 0.0);
    EXPECT_EQ(p.ErrorNumber(), 1002);
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("too many variables"));

    // variables given as infinite or not-a-number values fail instead of spreading
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("gcd(x;2)")));
    p.VarSymb(QStringLiteral("x"), std::nan(""));
    EXPECT_EQ(p.Eval(), 0.0);
    EXPECT_EQ(p.ErrorNumber(), 1001);
}

TEST(MathParser, AngleUnitIsResetByEveryStore)
{
    clsMathParser p;
    p.AngleUnit(QStringLiteral("deg"));
    EXPECT_EQ(p.AngleUnit(), QStringLiteral("DEG"));
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("sin(x)")));
    EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));
    p.AngleUnit(QStringLiteral("Grad"));
    EXPECT_EQ(p.AngleUnit(), QStringLiteral("GRAD"));
    p.VarSymb(QStringLiteral("x"), 100);
    EXPECT_NEAR(p.Eval(), 1.0, 1e-14);
    p.AngleUnit(QStringLiteral("whatever"));
    EXPECT_EQ(p.AngleUnit(), QStringLiteral("RAD"));
}

TEST(MathParser, DumpShowsTheLinkedTable)
{
    clsMathParser p;
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("2+3*4")));
    EXPECT_EQ(p.Eval(), 14.0);
    QList<QVariantList> t;
    p.ET_Dump(t);
    ASSERT_EQ(t.size(), 3);
    const QStringList titles{"Fun", "ArgTop", "A1 Idx", "Arg1 Name", "Arg1 Value", "A2 Idx", "Arg2 Name",
                             "Arg2 Value", "ArgOf", "ArgIdx", "Value", "PriLvl", "PosInExpr", "PriIdx", "Cond"};
    ASSERT_EQ(t[0].size(), 15);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(t[0][c].toString(), titles[c]);
    // row 1: "+" at pos 2, root; row 2: "*" at pos 4 feeding slot 2 of row 1; row 2 goes first
    EXPECT_EQ(t[1][0].toString(), QStringLiteral("+"));
    EXPECT_EQ(t[1][4].toDouble(), 2.0);
    EXPECT_EQ(t[1][7].toDouble(), 12.0);
    EXPECT_EQ(t[1][8].toInt(), 0);
    EXPECT_EQ(t[1][10].toDouble(), 14.0);
    EXPECT_EQ(t[1][12].toInt(), 2);
    EXPECT_EQ(t[1][13].toInt(), 2);
    EXPECT_EQ(t[2][0].toString(), QStringLiteral("*"));
    EXPECT_EQ(t[2][8].toInt(), 1);
    EXPECT_EQ(t[2][9].toInt(), 2);
    EXPECT_EQ(t[2][13].toInt(), 1);

    ASSERT_TRUE(p.StoreExpression(QStringLiteral("(x>0)*ln(x)")));
    p.ET_Dump(t);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[3][0].toString(), QStringLiteral("ln"));
    EXPECT_EQ(t[3][14].toInt(), 1); // ln waits for the condition in row 1
    EXPECT_EQ(t[1][11].toInt(), 111);
}

// A percent scales by the left operand of the operator written before its operand, whatever
// computes that left operand: «200-10%-10%» is 200 - 20 = 180, then 180 - 18. An operand in
// brackets, a function call or |...| counts as one operand: the operator before the bracket
// gives the base («100+(2+3)%» is 100 + 5% of 100). A branch reads its condition, also when it
// is nested deeper than ten brackets. Each text must give its value on the first evaluation,
// again, after other texts and after other variable values, never what an earlier evaluation
// left behind. Values worked by hand from those rules.
TEST(MathParser, EachEvaluationReadsOnlyItsOwnValues)
{
    const struct {
        const char* text;
        double value;
        double x = 0; // x, and a second x with its value, where the text uses x
        double x2 = 0;
        double value2 = 0;
    } cases[] = {
        {"200+10%", 220},
        {"200-10%", 180},
        {"50*10%", 250},          // 50 * (10% of 50)
        {"50/10%", 10},           // 50 / (10% of 50)
        {"10%", 0.1},             // no operator before: a plain hundredth
        {"0+10%", 0.1},           // a base of 0 is not used
        {"200-10%-10%", 162},     // 180 - 10% of 180
        {"100*2-10%", 180},       // the base is the product, 200
        {"2*3+5%", 6.3},          // 6 + 5% of 6
        {"2^3+50%", 12},          // 8 + 50% of 8
        {"max(100;50)-10%", 90},  // the base is the function's value
        {"100-30+3%000", 2170},   // the operand after % runs on: 70 + 3000% of 70
        {"10-3%5-3%2", 4.42},     // 10 - 35% of 10 = 6.5; 6.5 - 32% of 6.5
        {"200+10%^2", 600},       // 200 + (10% of 200)^2
        {"x*2-10%", 180, 100, 50, 90},
        {"2*x-10%+x", 280, 100, 10, 28},
        // the operand in brackets, a function or bars: the operator before it gives the base
        {"100+(2+3)%", 105},
        {"100+(3+2)%", 105},
        {"(100+7)%", 1.07},                // no operator before the bracket
        {"200*(1+1)%", 800},               // 200 * (2% of 200)
        {"100-(15-5)%", 90},
        {"100+sqr(4)%", 102},
        {"100+|2-7|%", 105},
        {"100+max(2;3)%", 103},
        {"100+-(2+3)%", 95},               // the minus belongs to the operand
        {"100+((2+3))%", 105},             // nested brackets: the outer one is the operand
        {"100+(1+(2+3)%)%", 101.05},       // inner: 1 + 5% of 1; outer: 1.05% of 100
        {"100+(2+3)%+(1+1)%", 107.1},      // 105 + 2% of 105
        {"2*(10)%", 0.4},                  // a bracket without operations: 2 * (10% of 2)
        {"(2+3)%*100", 5},
        {"10+(5)%*4", 12},                 // 10 + (5% of 10) * 4, as 10+5%*4
        {"2^(1+1)%", 1.0139594797900291},  // after ^ a plain hundredth: 2^0.02
        {"50-(x+5)%", 45, 5, 15, 40},      // 50 - 10% of 50; with x 15, 50 - 20% of 50
        {"x+(x*2)%", 300, 100, 10, 12},    // x + 2x% of x
        {"(x>0)*((((((((((((ln(x)))))))))))))", std::log(2.0), 2, -1, 0},
    };
    const auto evaluate = [](clsMathParser& p, double x) {
        p.VarSymb(QStringLiteral("x"), x);
        const double v = p.Eval();
        EXPECT_EQ(p.ErrorNumber(), 0) << p.ErrorDescription().toStdString();
        return v;
    };
    clsMathParser other;
    ASSERT_TRUE(other.StoreExpression(QStringLiteral("7*3-50%")));
    for (const auto& c : cases) {
        const std::string label = c.text;
        clsMathParser p;
        ASSERT_TRUE(p.StoreExpression(QString::fromLatin1(c.text))) << label;
        EXPECT_NEAR(evaluate(p, c.x), c.value, 1e-12) << label << ", first";
        EXPECT_NEAR(evaluate(p, c.x), c.value, 1e-12) << label << ", again";
        EXPECT_NEAR(other.Eval(), 10.5, 1e-12);
        if (c.x2 != 0) {
            EXPECT_NEAR(evaluate(p, c.x2), c.value2, 1e-12) << label << ", other x";
            EXPECT_NEAR(evaluate(p, c.x), c.value, 1e-12) << label << ", first x again";
        }
        ASSERT_TRUE(p.StoreExpression(QStringLiteral("1+2%")));
        ASSERT_TRUE(p.StoreExpression(QString::fromLatin1(c.text))) << label;
        EXPECT_NEAR(evaluate(p, c.x), c.value, 1e-12) << label << ", stored again";
    }
}

// Random texts of numbers, + - * / ^, brackets, sqr, abs, bars, signs and percents, with and
// without a bracket before the percent, against an evaluator of their own written from the
// language's rules (tests/fuzz/PercentReference.h): the same value, or a failure in both.
TEST(MathParser, PercentsAgreeWithAnEvaluatorOfTheirOwn)
{
    std::mt19937 random(94);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::function<std::string(int)> expression;
    const auto operand = [&](int depth) {
        std::string out;
        const int kind = depth > 2 ? 0 : pick(6);
        const int sign = pick(6); // 0: "-", 1: "+", else none
        if (kind != 4 && sign == 0)
            out += '-';
        if ((kind == 0 || kind == 2 || kind == 3) && sign == 1)
            out += '+';
        switch (kind) {
        case 0: case 5: {
            const int whole = pick(4) == 0 ? 0 : pick(300);
            out += std::to_string(whole);
            if (pick(4) == 0)
                out += '.' + std::to_string(pick(100));
            break;
        }
        case 1: out += '(' + expression(depth + 1) + ')'; break;
        case 2: out += "sqr(" + expression(depth + 1) + ')'; break;
        case 3: out += "abs(" + expression(depth + 1) + ')'; break;
        case 4: out += '|' + expression(depth + 1) + '|'; break;
        }
        for (int k = pick(5) < 2 ? 1 + pick(2) : 0; k > 0; --k)
            out += '%';
        return out;
    };
    expression = [&](int depth) {
        static const char kOperators[] = "+-*/+-*/^";
        std::string out = operand(depth);
        for (int k = pick(depth == 0 ? 5 : 3); k > 0; --k)
            out += kOperators[pick(9)] + operand(depth);
        return out;
    };
    int compared = 0, withBracketBeforePercent = 0;
    while (compared < 6000) {
        const std::string text = expression(0);
        const percentref::Result want = percentref::Evaluate(text);
        ASSERT_NE(want.outcome, percentref::Outcome::OutsideGrammar) << text;
        clsMathParser p;
        if (!p.StoreExpression(QString::fromStdString(text))) {
            // A few texts exceed the table's 99 operations; any other refusal is a fault.
            ASSERT_TRUE(p.ErrorDescription().startsWith(QLatin1String("expression too long")))
                << text << ": " << p.ErrorDescription().toStdString();
            continue;
        }
        const double got = p.Eval();
        ++compared;
        if (text.find(")%") != std::string::npos || text.find("|%") != std::string::npos)
            ++withBracketBeforePercent;
        if (want.outcome == percentref::Outcome::Fails)
            EXPECT_NE(p.ErrorNumber(), 0) << text << " gives " << got;
        else
            EXPECT_TRUE(p.ErrorNumber() == 0 && got == want.value)
                << text << ": " << got << " (" << p.ErrorDescription().toStdString() << "), by hand " << want.value;
    }
    EXPECT_GT(withBracketBeforePercent, 1000) << "the texts must try the bracket before a percent";
}

// Texts as long as a field may hold: blanks and brackets cost nothing, however many.
TEST(MathParser, LongTextsOfBlanksAndBrackets)
{
    const int n = 100000;
    const struct {
        const char* what;
        QString text;
        double value;
    } cases[] = {
        {"40000 blanks", QStringLiteral("1") + QString(40000, QLatin1Char(' ')) + QStringLiteral("+5"), 6},
        {"10^5 brackets", QString(n, QLatin1Char('(')) + QStringLiteral("2") + QString(n, QLatin1Char(')')), 2},
        {"10^5 brackets around a sum",
         QString(n, QLatin1Char('(')) + QStringLiteral("2+3*4") + QString(n, QLatin1Char(')')) + QStringLiteral("-1"), 13},
    };
    for (const auto& c : cases) {
        clsMathParser p;
        ASSERT_TRUE(p.StoreExpression(c.text)) << c.what << ": " << p.ErrorDescription().toStdString();
        EXPECT_EQ(p.Eval(), c.value) << c.what;
    }
    clsMathParser p;
    EXPECT_FALSE(p.StoreExpression(QString(n, QLatin1Char('(')) + QStringLiteral("2") + QString(n - 1, QLatin1Char(')'))));
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Not enough closing brackets"));
}

class MathParserLocale : public ZolvaneTest {};

TEST_F(MathParserLocale, NumbersUseThePointUnderAnyLocale)
{
    useLocale(QStringLiteral("de_DE"));
    clsMathParser p;
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("1.5*2+0.25")));
    EXPECT_EQ(p.Eval(), 3.25);
    EXPECT_FALSE(p.StoreExpression(QStringLiteral("1,5*2")));
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("x/0")));
    p.VarSymb(QStringLiteral("x"), 2.5);
    p.Eval();
    EXPECT_EQ(p.ErrorDescription(), QStringLiteral("Evaluation error <2.5 / 0> at pos:2"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
}
