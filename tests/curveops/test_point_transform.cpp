// Field expressions on every point, with the macro variables put in as numbers.
#include "CurveOpsTest.h"

#include "curveops/PointTransform.h"

namespace {
class PointTransformTest : public CurveOpsTest {};
} // namespace

TEST_F(PointTransformTest, MacroValuesGoInWithEightDecimals)
{
    const std::pair<double, const char*> rows[] = {
        {2.5, "2.50000000"}, {0.25, ".25000000"}, {-0.5, "-.50000000"}, {0, ".00000000"},
        {1234567.123456789, "1234567.12345679"}, {-12.000000004, "-12.00000000"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(curveops::MacroValueText(value), QString::fromLatin1(text)) << value;
    main.vars[2] = 0.5;
    main.vars[6] = 9;
    EXPECT_EQ(curveops::SubstituteMacroVars(QStringLiteral("Y*MacroVar2+macrovar2+MacroVar6")),
              QStringLiteral("Y*.50000000+macrovar2+MacroVar6"))
        << "only MacroVar1 to MacroVar5, exact case";
}

TEST_F(PointTransformTest, ExpressionsRewriteOneFieldOfEveryPoint)
{
    struct Row {
        int code;
        const char* expr;
        std::vector<std::pair<double, double>> xy;
        const char* what;
    };
    main.vars[2] = 0.5;
    const Row rows[] = {
        {0, "X+1", {{2, 10}, {3, 20}, {4, 30}}, "X+1 on X"},
        {1, "N*2", {{1, 2}, {2, 4}, {3, 6}}, "the point number"},
        {1, "Y*MacroVar2", {{1, 5}, {2, 10}, {3, 15}}, "a macro variable"},
        {-1, "X*100", {{1, 10}, {2, 20}, {3, 30}}, "no field: nothing changes"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        addCurveOps(QStringLiteral("C"), {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}});
        EXPECT_TRUE(curveops::GenPts(r.code, QString::fromLatin1(r.expr)));
        EXPECT_EQ(xyOf(QStringLiteral("C")), r.xy);
    }
    addCurveOps(QStringLiteral("C"), {{1, 10, 0}});
    QString why;
    EXPECT_FALSE(curveops::GenPts(0, QStringLiteral("X*"), &why));
    EXPECT_EQ(xyOf(QStringLiteral("C")), (std::vector<std::pair<double, double>>{{1, 10}}))
        << "an expression that does not parse keeps the points";
}

// A text that cannot evaluate at some point once wrote 0 into every such point (a tolerance
// "0.01+0.03*(N==90)" made every tolerance 0): now it is refused, the point or the name named,
// and no field of any point changes, whichever field it was meant for.
TEST_F(PointTransformTest, ExpressionsThatDoNotEvaluateChangeNoPoint)
{
    const struct {
        const char* expr;
        const char* told;
    } rows[] = {
        {"R*N", "Unknown name: R"},
        {"MacroVar6*N", "Unknown name: MacroVar6"},
        {"0.01+0.03*(N==90)", "at point 1: Evaluation error <1 == 90>"},
        {"1/(N-2)", "at point 2: Evaluation error <1 / 0>"},
        {"ln(4-N)", "at point 4: Evaluation error <ln(0)>"},
        {"10^(N*200)", "at point 2"},
        {"foo(N)", "Function <foo> unknown"},
        {"N+", "missing argument"},
    };
    main.vars[6] = 2;
    const auto everyField = [this] {
        std::vector<double> out;
        d.LoadPseqName(QStringLiteral("C"));
        for (const plotwerk::Point& p : d.GetPSeq()->points())
            out.insert(out.end(), {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT});
        return out;
    };
    for (const auto& r : rows) {
        for (const int code : {0, 1, 6, 7, 8, -1}) {
            SCOPED_TRACE(std::string(r.expr) + " on field " + std::to_string(code));
            addCurveOps(QStringLiteral("C"), {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 0}});
            const std::vector<double> before = everyField();
            QString why;
            EXPECT_FALSE(curveops::GenPts(code, QString::fromLatin1(r.expr), &why));
            EXPECT_TRUE(why.contains(QLatin1String(r.told))) << why.toStdString();
            EXPECT_EQ(everyField(), before);
        }
    }

    // The tolerance meant: 0.04 on the third point, 0.01 on the others.
    addCurveOps(QStringLiteral("C"), {{1, 10, 0}, {2, 20, 0}, {3, 30, 0}, {4, 40, 0}});
    ASSERT_TRUE(curveops::GenPts(7, QStringLiteral("0.01+0.03*(N=3)")));
    std::vector<double> upper;
    for (const plotwerk::Point& p : d.GetPSeq()->points())
        upper.push_back(p.UT);
    EXPECT_EQ(upper, (std::vector<double>{0.01, 0.01, 0.01 + 0.03, 0.01}));
}
