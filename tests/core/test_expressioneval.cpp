// Expressions of input fields with macro and element variables, and angle fields.
#include "ZolvaneTest.h"

#include "MainWindowStub.h"
#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"

#include <QRegularExpression>

#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <random>

using modOthers::EvaluateAngleText;
using modOthers::EvaluateExpression;
using modOthers::ExpressionValue;

namespace {

constexpr double kTol = 1e-12;

struct Case {
    const char* text;
    std::optional<double> value; // empty: "Error"
};

void expectValue(const ExpressionValue& v, const Case& c, const QString& what)
{
    if (!c.value) {
        EXPECT_TRUE(v == "Error") << what.toStdString() << " gave " << v.text().toStdString();
        return;
    }
    ASSERT_FALSE(v.isError()) << what.toStdString();
    EXPECT_NEAR(v.toDouble(), *c.value, kTol) << what.toStdString();
}

class ExpressionEvalTest : public ZolvaneTest {
protected:
    MainWindowStub main;
    plotwerk::Draw2D& store = main.draw;

    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        // Unsorted, with a name that is a prefix of another and one that differs only in case.
        element("C10", {{"X", 10}});
        element("P1", {{"X", 3}, {"Y", 4}, {"Z", -5}, {"U", 0.1}, {"V", 0.2}, {"W", 0.3}, {"A", 7}});
        element("C1", {{"X", 1}});
        element("CIR2", {{"X", 2}, {"A", 8}});
        element("Q", {{"X", 100}, {"Y", 200}});
        element("q", {{"X", -1}, {"Y", -2}});
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    void element(const char* name, std::initializer_list<std::pair<const char*, double>> params)
    {
        store.InitPSeq();
        store.LoadLine(9, 9, 9, 0, 0, 1, 0, 0, 0);
        for (const auto& [prop, value] : params)
            store.SetDoubleProp(QString::fromLatin1(prop), value);
        store.SavePseq(QString::fromLatin1(name));
    }

    void expectAll(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            expectValue(EvaluateExpression(QString::fromUtf8(c.text)), c, QString::fromUtf8(c.text));
    }
};

TEST_F(ExpressionEvalTest, BlankRejectedOrFailedTextIsError)
{
    expectAll({
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1+", std::nullopt},
        {"x+X", std::nullopt},         // two spellings of one variable
        {"P1.X+p1.x", std::nullopt},
        {"(2", std::nullopt},
        {"1/0", std::nullopt},         // stored, but the evaluation fails
        {"sqr(-1)+P1.X", std::nullopt},
        {" 2*(3+4) ", 14.0},
    });
}

TEST_F(ExpressionEvalTest, MacroVariablesAreBoundOnlyWhenTheTextNamesOneInExactCase)
{
    for (int k = 0; k < 10; ++k)
        main.vars[static_cast<size_t>(k)] = 0.5 + k; // MacroVar0 = 0.5 ... MacroVar9 = 9.5
    main.vars[1] = 2.5;
    expectAll({
        {"MacroVar1*2", 5.0},
        {"MACROVAR1*2", std::nullopt},           // the text holds no "MacroVar": nothing binds it
        {"MacroVar2+macrovar1", 2.5 + 2.5},      // found once, bound in any case
        {"MacroVar0+MacroVar9", 0.5 + 9.5},
        {"MacroVar1 + macrovar7 - MacroVar3", 2.5 + 7.5 - 3.5},
    });
}

TEST_F(ExpressionEvalTest, ElementVariablesReadTheParametersOfTheNamedElement)
{
    expectAll({
        {"C10.X+1", 11.0},       // C1 is bound too, to no effect
        {"C1.X+C10.X", 11.0},
        {"CIR2.A/2", 4.0},
        {"P1.I+P1.J+P1.K", 0.6},
        {"P1.A", 7.0},
        {"P1.x*P1.y", 12.0},     // suffixes in any case
        {"p1.x", std::nullopt},  // no element is written p1
        {"P1.X+p1.y", 7.0},      // P1 is written, so p1.y reads it
        {"Q.X+q.Y", 100.0 - 2.0}, // both exist: each variable takes its own element
        {"q.X+Q.Y", -1.0 + 200.0},
        {"CIR3.A+1", std::nullopt}, // no such element
        {"P1.B", std::nullopt},  // not an element variable
        {"MacroVar1+P1.X", 3.0},
    });
}

TEST_F(ExpressionEvalTest, PolarValuesFollowTheWorkPlane)
{
    struct PlaneCase {
        const char* plane;
        double pr, pa;
    };
    const double yz = std::atan2(-5.0, 4.0) * 180.0 / M_PI + 360.0;
    const double zx = std::atan2(3.0, -5.0) * 180.0 / M_PI;
    for (const PlaneCase& c : {PlaneCase{"XY", 5.0, std::atan2(4.0, 3.0) * 180.0 / M_PI},
                               PlaneCase{"YZ", std::sqrt(41.0), yz}, PlaneCase{"ZX", std::sqrt(34.0), zx}}) {
        core::CurrentWorkPlane = QString::fromLatin1(c.plane);
        expectValue(EvaluateExpression(QStringLiteral("P1.PR")), {"", c.pr}, QString::fromLatin1(c.plane));
        const ExpressionValue pa = EvaluateExpression(QStringLiteral("p1.pa+0*P1.X"));
        ASSERT_FALSE(pa.isError());
        EXPECT_NEAR(pa.toDouble(), c.pa, 1e-8) << c.plane; // degrees go through pi = 3.1415926536
    }
    // Outside the three planes there are no polar values: the text fails.
    core::CurrentWorkPlane = QStringLiteral("XZ");
    expectAll({{"P1.PR", std::nullopt}, {"p1.pa+0*P1.X", std::nullopt}, {"P1.X", 3.0}});
    core::CurrentWorkPlane = QStringLiteral("XY");
    expectAll({{"C10.PA", 0.0}, {"Q.PR", std::sqrt(50000.0)}});
    element("NEG", {{"X", -2}});
    expectAll({{"NEG.PA", 180.0}});
}

TEST_F(ExpressionEvalTest, TheCurrentElementIsMadeCurrentAgainByName)
{
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("CIR2")));
    for (const char* text : {"P1.X+C10.X", "2*3", "nothere.X", "1+"}) {
        EvaluateExpression(QString::fromLatin1(text));
        EXPECT_EQ(store.GetPSeqName(), QStringLiteral("CIR2")) << text;
        EXPECT_EQ(store.GetDoubleProp(QStringLiteral("A")), 8.0) << text;
    }

    // An element being built and not yet saved stays current while no element is looked up;
    // after a lookup it is gone like any element that is not in the store.
    store.InitPSeq();
    store.LoadLine(1, 2, 3, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(EvaluateExpression(QStringLiteral("MacroVar1+4")).toDouble(), 4.0);
    EXPECT_EQ(store.CountLines(), 1);
    EXPECT_EQ(EvaluateExpression(QStringLiteral("P1.X")).toDouble(), 3.0);
    EXPECT_EQ(store.CountLines(), 0);
    EXPECT_EQ(store.GetPSeqName(), QString());
}

// A text evaluated again is not parsed again: each evaluation must still read the values of
// that moment, and a variable that no longer binds reads 0 again, not its last value.
TEST_F(ExpressionEvalTest, ATextEvaluatedAgainReadsTheValuesOfThatMoment)
{
    const QString text = QStringLiteral("MacroVar1*10+P1.X+CIR2.A");
    main.vars[1] = 1.0;
    EXPECT_EQ(EvaluateExpression(text).toDouble(), 10.0 + 3.0 + 8.0);
    main.vars[1] = 2.0;
    element("P1", {{"X", 30}});
    EXPECT_EQ(EvaluateExpression(text).toDouble(), 20.0 + 30.0 + 8.0);
    ASSERT_TRUE(store.DeletePseqName(QStringLiteral("CIR2")));
    EXPECT_TRUE(EvaluateExpression(text).isError()); // a variable that no longer binds fails the text
    element("CIR2", {{"A", -1}});
    EXPECT_EQ(EvaluateExpression(text).toDouble(), 20.0 + 30.0 - 1.0);

    // Far more texts than are kept, then the first ones again, some rejected.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 2000; ++i) {
            const QString t = QStringLiteral("%1+P1.X*%2").arg(i).arg(round + 1);
            ASSERT_EQ(EvaluateExpression(t).toDouble(), i + 30.0 * (round + 1)) << t.toStdString();
            ASSERT_TRUE(EvaluateExpression(QStringLiteral("%1+").arg(i)) == "Error") << i;
        }
}

// A kept parse gives what a fresh one gives: a percent's base («200-10%-10%» is 180 - 18) is
// this evaluation's, not what the parse or an earlier evaluation left in the table. Values
// worked by hand; each text fresh, kept, after other texts and other variable values.
TEST_F(ExpressionEvalTest, KeptParsesGiveWhatFreshOnesGive)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"200-10%-10%", 162},
        {"100*2-10%", 180},
        {"100-30+3%000", 2170},
        {"10-3%5-3%2", 4.42},
        {"P1.X*100-10%", 270},
        {"MacroVar1*2-10%", 180}, // MacroVar1 = 100
        {"200+10%", 220},
    };
    const auto each = [&](const std::function<void(const QString&, double)>& check) {
        for (const auto& c : cases)
            check(QString::fromLatin1(c.text), c.value);
    };
    main.vars[1] = 100;
    each([](const QString& t, double v) {
        modOthers::ForgetParsedExpressions();
        EXPECT_NEAR(EvaluateExpression(t).toDouble(), v, kTol) << t.toStdString() << ", fresh";
        EXPECT_NEAR(EvaluateExpression(t).toDouble(), v, kTol) << t.toStdString() << ", kept";
    });
    // Other values through the kept parses, then the first values again.
    main.vars[1] = 7;
    element("P1", {{"X", -0.5}});
    each([](const QString& t, double) { EvaluateExpression(t); });
    main.vars[1] = 100;
    element("P1", {{"X", 3}});
    each([](const QString& t, double v) {
        EXPECT_NEAR(EvaluateExpression(t).toDouble(), v, kTol) << t.toStdString() << ", after other values";
    });
    modOthers::ForgetParsedExpressions();
}

// What an evaluation found is kept for the next one only while no name changes: each change
// of the store between two evaluations of one text must show in the second.
TEST_F(ExpressionEvalTest, EveryChangeOfNamesShowsInTheNextEvaluation)
{
    const QString text = QStringLiteral("P1.X");
    const struct {
        const char* change;
        std::function<void()> apply;
        double value;
    } steps[] = {
        {"nothing", [] {}, 3.0},
        {"a value of the element", [&] { ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P1")));
                                         store.SetDoubleProp(QStringLiteral("X"), 4); }, 4.0},
        {"renamed by the store", [&] { ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P1")));
                                       store.RenamePseq(QStringLiteral("P9")); }, 0.0},
        {"another element saved as P1", [&] { element("P1", {{"X", 11}}); }, 11.0},
        {"renamed through its object", [&] { ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P1")));
                                             store.GetPSeq()->PSeqName = QStringLiteral("P8");
                                             store.LoadPseqName(QStringLiteral("C1")); }, 0.0},
        {"another renamed to P1 through its object", [&] { ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P9")));
                                                           store.GetPSeq()->PSeqName = QStringLiteral("P1");
                                                           store.LoadPseqName(QStringLiteral("C1")); }, 4.0},
        {"deleted", [&] { ASSERT_TRUE(store.DeletePseqName(QStringLiteral("P1"))); }, 0.0},
    };
    for (const auto& step : steps) {
        step.apply();
        EXPECT_EQ(EvaluateExpression(text).toDouble(), step.value) << step.change;
    }

    // Evaluated again and again: the current element stays, also where a spelling in other
    // capitals went through it, and an element current but not saved goes as before.
    for (const char* again : {"C10.X+c10.x", "CIR2.A"}) {
        ASSERT_TRUE(store.LoadPseqName(QStringLiteral("CIR2")));
        for (int round = 0; round < 3; ++round) {
            EvaluateExpression(QString::fromLatin1(again));
            EXPECT_EQ(store.GetPSeqName(), QStringLiteral("CIR2")) << again << round;
        }
        store.InitPSeq();
        store.LoadLine(1, 2, 3, 0, 0, 1, 0, 0, 0);
        EvaluateExpression(QString::fromLatin1(again));
        EXPECT_EQ(store.GetPSeqName(), QString()) << again;
    }
}

TEST_F(ExpressionEvalTest, WithoutAMainWindowOnlyThePlainExpressionIsEvaluated)
{
    core::setMainWindow(nullptr);
    expectAll({{"2+3", 5.0}, {"MacroVar1+P1.X", std::nullopt}, {"MacroVar1", std::nullopt}, {" ", std::nullopt}});
    core::setMainWindow(&main);
}

// A text of element variables gives to the bit what the same text gives with the values read
// from the store written in as numbers, and it follows every change of the values and of the
// work plane from one evaluation to the next (nothing worked out earlier is read stale).
TEST_F(ExpressionEvalTest, ElementVariablesGiveTheBitsOfTheSameArithmeticWrittenInNumbers)
{
    element("CIR5", {{"X", 7.25}, {"Y", -1.5}, {"Z", 2}, {"A", 33.3}});
    element("P4", {{"X", -6}, {"Y", 2.5}, {"Z", 0.75}});
    // The value a variable reads, from the store's parameters; a polar angle from the
    // evaluation of it alone, checked against the angle of the coordinates.
    const auto referenceOf = [this](const QString& name, const QString& suffix) {
        EXPECT_TRUE(store.LoadPseqName(name)) << name.toStdString();
        const auto prop = [this](const char* p) { return store.GetDoubleProp(QString::fromLatin1(p)); };
        const QString plane = core::CurrentWorkPlane;
        const double p1 = plane == QLatin1String("YZ") ? prop("Y") : plane == QLatin1String("ZX") ? prop("Z") : prop("X");
        const double p2 = plane == QLatin1String("YZ") ? prop("Z") : plane == QLatin1String("ZX") ? prop("X") : prop("Y");
        const QString s = suffix.toUpper();
        if (s == QLatin1String("PR"))
            return std::sqrt(p1 * p1 + p2 * p2);
        if (s == QLatin1String("PA")) {
            const double alone = EvaluateExpression(name + QStringLiteral(".PA")).toDouble();
            const double degrees = std::atan2(p2, p1) * 180.0 / M_PI;
            EXPECT_NEAR(alone, degrees < 0 ? degrees + 360.0 : degrees, 1e-8) << name.toStdString();
            return alone;
        }
        const char* param = s == QLatin1String("I") ? "U" : s == QLatin1String("J") ? "V" : s == QLatin1String("K") ? "W" : nullptr;
        return param ? prop(param) : prop(s.toLatin1().constData());
    };
    const char* const texts[] = {
        "MacroVar1*2+CIR5.A/2-P4.PR+P1.PA/360",
        "P1.X*P1.Y-P1.Z/3+P1.I*P1.J*P1.K",
        "-CIR5.X+CIR5.y*2^2-P4.z",
        "sqr(P4.PR)+P4.PA-CIR5.PA*CIR5.PR/(1+P1.PR)",
        "P1.PA-P4.PA+CIR5.PA",
    };
    const QRegularExpression variable(QStringLiteral("\\b([A-Za-z]\\w*)\\.(PR|PA|X|Y|Z|I|J|K|A)\\b"),
                                      QRegularExpression::CaseInsensitiveOption);
    main.vars[1] = 2.5;
    for (int round = 0; round < 4; ++round) {
        core::CurrentWorkPlane = QString::fromLatin1(std::array{"XY", "YZ", "ZX", "XY"}[round]);
        if (round == 3) { // new values of the same elements
            ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P1")));
            store.SetDoubleProp(QStringLiteral("X"), -3.5);
            store.SetDoubleProp(QStringLiteral("Y"), 0.25);
            ASSERT_TRUE(store.LoadPseqName(QStringLiteral("P4")));
            store.SetDoubleProp(QStringLiteral("Y"), -2.5);
            main.vars[1] = -4.0;
        }
        for (const char* t : texts) {
            const QString text = QString::fromLatin1(t);
            QString numbers;
            qsizetype from = 0;
            for (auto it = variable.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                numbers += text.mid(from, m.capturedStart() - from) + QLatin1Char('(')
                           + QString::number(referenceOf(m.captured(1), m.captured(2)), 'g', 17) + QLatin1Char(')');
                from = m.capturedEnd();
            }
            numbers += text.mid(from);
            numbers.replace(QStringLiteral("MacroVar1"), QString::number(main.vars[1], 'g', 17));
            const ExpressionValue withVariables = EvaluateExpression(text);
            const ExpressionValue withNumbers = EvaluateExpression(numbers);
            ASSERT_FALSE(withNumbers.isError()) << numbers.toStdString();
            ASSERT_FALSE(withVariables.isError()) << t;
            EXPECT_EQ(std::bit_cast<quint64>(withVariables.toDouble()), std::bit_cast<quint64>(withNumbers.toDouble()))
                << t << " in round " << round << ": " << withVariables.toDouble() << " against " << numbers.toStdString();
        }
    }
}

// Texts that once came out as 0 and were built on: each gives "Error", with a reason that says
// what failed, and the same texts keep failing when evaluated again from the kept parse.
TEST_F(ExpressionEvalTest, TextsThatDoNotEvaluateAreErrorsWithTheirReason)
{
    element("PNT_1", {{"X", 4}});
    main.vars[1] = 2.0;
    const struct {
        const char* text;
        const char* reason; // a part of the reason
    } cases[] = {
        {"abc", "Unknown name: abc"},
        {"nan", "Unknown name: nan"},
        {"inf", "Unknown name: inf"},
        {"2*abc+P1.X", "Unknown name: abc"},
        {"NOPE.X", "Unknown name: NOPE.X"},
        {"PNT_l.X", "Unknown name: PNT_l.X"},     // a letter l for the digit 1
        {"P1.X+PNT_l.X", "Unknown name: PNT_l.X"},
        {"MacroVar1+MacroVar11", "Unknown name: MacroVar11"},
        {"sqrt(4)", "Function <sqrt> unknown"},   // a function the parser does not know
        {"1e400", ""},                            // no finite number
        {"1e308*10", "Evaluation error"},         // overflow
        {"1/0", "Evaluation error <1 / 0>"},
        {"1/(MacroVar1-2)", "Evaluation error <1 / 0>"},
        {"ln(0)", "Evaluation error <ln(0)>"},
        {"sqr(-1)", "Evaluation error <sqr(-1)>"},
        {"asin(2)", "Evaluation error <asin(2)>"},
        {"171!", "Evaluation error"},
        {"1+", "missing argument"},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const ExpressionValue v = EvaluateExpression(QString::fromUtf8(c.text));
            ASSERT_TRUE(v.isError()) << c.text << " gave " << v.toDouble();
            EXPECT_TRUE(v == "Error") << c.text;
            EXPECT_TRUE(v.reason().contains(QLatin1String(c.reason))) << c.text << ": " << v.reason().toStdString();
        }
    // What is written right beside them still evaluates.
    expectAll({{"PNT_1.X", 4.0}, {"1e300", 1e300}, {"MacroVar1*3", 6.0}, {"170!>1", 1.0}});
    expectValue(EvaluateAngleText(QStringLiteral("1/0")), {"", std::nullopt}, QStringLiteral("angle 1/0"));
    EXPECT_TRUE(EvaluateAngleText(QStringLiteral("nan")).reason().contains(QLatin1String("Unknown name: nan")));
}

// Texts far longer than a field give what their names say, as short ones do: where a text writes
// a name in other capitals at too many places to list them, the store's names in other capitals
// are looked for in the text instead, with the same answer.
TEST_F(ExpressionEvalTest, LongTextsGiveWhatTheirNamesSay)
{
    // Spellings of "aaaa" in the store, the last one in store order not written below.
    element("AAAA", {{"X", 1}});
    element("aAaA", {{"X", 2}});
    element("AaaA", {{"X", 3}, {"Z", 0.25}});
    QString mixed;
    while (mixed.size() < 3000)
        mixed += QStringLiteral("AAAAaAaA");
    ASSERT_FALSE(mixed.contains(QLatin1String("AaaA")));
    ASSERT_FALSE(mixed.contains(QLatin1String("aaaa")));
    element(mixed.toLatin1().constData(), {{"Y", 0.5}});
    const QString longName(200000, QLatin1Char('R'));
    element(longName.toLatin1().constData(), {{"X", 21}});

    // An element name of m letters, ".X+" and 3m letters in mixed capitals: once seconds and
    // hundreds of megabytes for a field of 16 KiB.
    const int m = 4096;
    QString capitals;
    std::mt19937 random(7);
    for (int i = 0; i < 3 * m; ++i)
        capitals += random() % 2 ? QLatin1Char('A') : QLatin1Char('a');
    const QString squareShape = QString(m, QLatin1Char('a')) + QStringLiteral(".X+") + capitals;
    // With ".Y" after it the text names two elements: the capitals, and the name of m letters
    // in one of the spellings the capitals write.
    element(capitals.toLatin1().constData(), {{"Y", 0.5}});
    element(capitals.mid(17, m).toLatin1().constData(), {{"X", 5}});

    const struct {
        const char* what;
        QString text;
        std::optional<double> value; // empty: "Error" with the reason below
        QString reason;
    } cases[] = {
        {"a name, .X+ and mixed capitals", squareShape, std::nullopt, QStringLiteral("Unknown name: ") + capitals},
        {"the same naming two elements", squareShape + QStringLiteral(".Y"), 5.0 + 0.5, {}},
        {"spellings listed", QStringLiteral("aaaa.X+aAaA.Y*0+AAAA.Z*0"), 2.0, {}},
        {"spellings listed, the last one written", QStringLiteral("aaaa.X+AaaA.Y*0"), 3.0, {}},
        {"spellings too many to list", QStringLiteral("aaaa.X+") + mixed + QStringLiteral(".Y"), 2.0 + 0.5, {}},
        {"too many to list, the last one written",
         QStringLiteral("aaaa.X+") + mixed + QStringLiteral(".Y+AaaA.Z"), 3.0 + 0.5 + 0.25, {}},
        {"too many to list, none in the store",
         QStringLiteral("bbbb.X+") + QString(mixed).replace('a', 'b').replace('A', 'B') + QStringLiteral(".Y"),
         std::nullopt, QStringLiteral("Unknown name: bbbb.X")},
        {"a name of 200000 letters", longName + QStringLiteral(".X*2"), 42.0, {}},
        {"300000 blanks", QStringLiteral("P1.X") + QString(300000, QLatin1Char(' ')) + QStringLiteral("+1"), 4.0, {}},
        {"300000 brackets", QString(300000, QLatin1Char('(')) + QStringLiteral("P1.X"), std::nullopt,
         QStringLiteral("Not enough closing brackets")},
    };
    // Twice, and the second time after other texts: parses too large to keep are made again.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const ExpressionValue v = EvaluateExpression(c.text);
            if (c.value) {
                ASSERT_FALSE(v.isError()) << c.what << ": " << v.reason().left(200).toStdString();
                EXPECT_EQ(v.toDouble(), *c.value) << c.what;
            } else {
                ASSERT_TRUE(v.isError()) << c.what;
                EXPECT_EQ(v.reason(), c.reason) << c.what;
            }
            EXPECT_EQ(EvaluateExpression(QStringLiteral("P1.X+p1.y")).toDouble(), 7.0) << c.what;
        }
}

TEST_F(ExpressionEvalTest, ValueComparesWithErrorText)
{
    const ExpressionValue error = EvaluateExpression(QStringLiteral("*"));
    EXPECT_TRUE(error == "Error");
    EXPECT_TRUE(error == QStringLiteral("Error"));
    EXPECT_EQ(error.toDouble(), 0.0);
    const ExpressionValue five = EvaluateExpression(QStringLiteral("2.5*2"));
    EXPECT_FALSE(five == "Error");
    EXPECT_TRUE(five == "5");
    EXPECT_EQ(EvaluateExpression(QStringLiteral("-1/8")).text(), QStringLiteral("-0.125"));
}

TEST_F(ExpressionEvalTest, AngleTextReadsDegreesMinutesSecondsAndTakesTheSignOfALeadingMinus)
{
    main.vars[1] = 2.5;
    const Case cases[] = {
        {"30.15.0", 30.25},
        {"-30.15.0", -30.25},
        {" 30.15.30 ", 30.0 + 15.5 / 60.0},
        {"12.5", 12.5},
        {"30.15", 30.15},   // one point: a decimal number
        {"-12.5", -12.5},
        {"-(2-5)", -3.0},
        {"2-5", 3.0},
        {"MacroVar1", std::nullopt}, // no variables are bound
        {"P1.X", std::nullopt},
        {"1/0", std::nullopt},
        {"30.75.0", std::nullopt}, // minutes above 60
        {"1.2.3.4", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"*", std::nullopt},
    };
    for (const Case& c : cases)
        expectValue(EvaluateAngleText(QString::fromUtf8(c.text)), c, QString::fromUtf8(c.text));
}

} // namespace
