// The parser's vocabulary: constants, units with prefixes, angles in degrees-minutes-seconds,
// operators and functions with their domains, and the special functions against GSL.
#include "MathParserCases.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf.h>

#include <cmath>
#include <functional>

using namespace mathparser_cases;
using mathparser::clsMathParser;

namespace {

constexpr double kParserPi = 3.14159265358979;

} // namespace

TEST(MathParserFunctions, ConstantsUnitsAndAngles)
{
    RunCases({
        V("pi", kParserPi, {}, 0),
        V("pi4#", kParserPi / 4, {}, 0),
        V("pi2#+pi3#", kParserPi / 2 + kParserPi / 3),
        V("PI#", kParserPi, {}, 0),
        S("Pi", "Constant unknown: Pi"),
        S("x#", "Constant unknown: x"),
        S("#", "Constant unknown: "),
        V("e", 7, {{"e", 7}}), // without "#" a variable
        V("e#", 2.71828182845905, {}, 0),
        V("2*g#", 19.6133),
        V("-c#", -2.99792458e8),
        V("h#/q#", 6.6260755e-34 / 1.60217733e-19),
        // values with units and decimal prefixes
        V("5mm", 0.005),
        V("5m", 5),
        V("5Mm", 5000000),
        V("5kg", 5),
        V("5km", 5000),
        V("5ms", 0.005),
        V("2kHz", 2000),
        V("3kg", 3),
        V("5g", 0.005),
        V("1e-3m", 0.001),
        V("5µs", 0.000005),
        V("5us", 0.000005),
        V("5Pa", 5),
        V("5mPa", 0.005),
        V("2.5mrad*2", 0.005),
        V("-5mm", -0.005),
        S("5k", "variable name must start with a letter: 5k"),
        S("5cd", "variable name must start with a letter: 5cd"),
        S("2pi", "variable name must start with a letter: 2pi"),
        V("e1s", 3, {{"e1s", 3}}), // a name, not a number of seconds
        // degrees, minutes and seconds stay in degrees
        V("12°30'", 12.5),
        V("30'", 0.5),
        V("-12°30'", -12.5),
        V("30°15'0\"", 30.25),
        V("1°0'36\"", 1.01),
        V("12°60'", 13),
        S("12°61'", "variable name must start with a letter: 12°61'"),
        V("sin(30°)", std::sin(30.0)),
        V("sin(deg(30))", 0.5, {}, 1e-14),
        V("deg(180)", kParserPi, {}, 0),
    });
}

TEST(MathParserFunctions, AngleUnitDegrees)
{
    RunCases({V("sin(30)", 0.5, {}, 1e-14), V("atn(1)", 45, {}, 1e-14), V("acot(1)", 45, {}, 1e-14),
              V("rad(pi)", 180, {}, 1e-14), V("deg(90)", 90, {}, 1e-14), V("asin(1)", 90, {}, 1e-14),
              V("acos(-1)", 180, {}, 1e-14), V("acos(0.5)", 60, {}, 1e-13), V("grad(100)", 90, {}, 1e-14)},
             "DEG");
    RunCases({V("sin(100)", 1, {}, 1e-14), V("acos(1)", 0)}, "GRAD");
}

TEST(MathParserFunctions, OperatorsAndWholeNumberFunctions)
{
    RunCases({
        V("fact(5)", 120), V("5!", 120), V("fact(5.7)", 120), V("0!", 1), V("fact(0.5)", 1),
        F("fact(-1)", "Evaluation error <fact(-1)> at pos:5"),
        V("170!", 7.257415615307994e306, {}, 1e-13),
        F("171!", "Evaluation error <!(171)> at pos:4"),
        V("comb(5;2)", 10), V("comb(5;5)", 1), V("comb(5;0)", 1), V("comb(3;5)", 1), V("comb(5;-1)", 1),
        V("comb(5.9;2.9)", 10), V("comb(33;16)", 1166803110), F("comb(34;17)"),
        V("root(-8;3)", -2, {}, 1e-15), V("cbr(-27)", -3, {}, 1e-15), V("root(16;4)", 2, {}, 1e-15),
        V("root(8;-3)", 0.5, {}, 1e-15),
        F("root(-16;4)", "Evaluation error <root(-16 , 4)> at pos:9"),
        F("root(5;0)", "Evaluation error <root(5 , 0)> at pos:7"),
        V("round(1.26;1)", 1.3), V("round(1250;-2)", 1200), V("round(2.5;0)", 2), V("round(-2.5;0)", -3),
        V("mod(-7;3)", 2), V("mod(7.5;2)", 2), F("mod(1;0)"),
        V("7\\2", 3), V("7.5\\2", 4), V("-7\\2", -3), F("7\\0.4"), F("3000000000\\2"),
        V("gcd(12;18)", 6), V("mcd(4;-6)", -2), V("gcd(0;0)", 0), V("lcm(4;6)", 12), V("mcm(2.5;2)", 2.5),
        F("lcm(0;0)"),
        V("and(1;0)", 0), V("or(1;0)", 1), V("xor(1;1)", 0), V("nand(1;1)", 0), V("nor(0;0)", 1),
        V("nxor(0;0)", 1), V("not(0)", 1), V("not(3)", 0),
        V("max(3;-1)", 3), V("min(3;-1)", -1), V("abs(-2)", 2), V("sgn(-2)", -1), V("sgn(0)", 0),
        V("fix(-2.7)", -2), V("int(-2.7)", -3), V("dec(-2.75)", -0.75), V("neg(2)", -2),
        V("exp(1)", std::exp(1.0)), V("log(1000)", 3, {}, 1e-15), F("log(0)"), F("ln(-1)"),
        F("exp(710)"), V("0^0", 1), F("0^-1"), F("(-8)^(1/3)"),
        // trigonometric and hyperbolic families in radians
        V("csc(1)+sec(1)+cot(1)", 1 / std::sin(1.0) + 1 / std::cos(1.0) + 1 / std::tan(1.0)),
        F("csc(0)"), F("cot(0)"),
        V("asin(0.5)", std::asin(0.5)), V("acos(-0.5)", std::acos(-0.5)), F("asin(1.1)"), F("acos(-2)"),
        V("acsc(2)", std::asin(0.5)), V("asec(2)", std::acos(0.5)), F("acsc(0)"),
        V("sinh(1)", std::sinh(1.0)), V("cosh(1)", std::cosh(1.0)), V("tanh(0.5)", std::tanh(0.5)),
        V("csch(1)", 1 / std::sinh(1.0)), V("sech(1)", 1 / std::cosh(1.0)), V("coth(1)", 1 / std::tanh(1.0)),
        F("csch(0)"), F("sinh(800)"),
        V("asinh(2)", std::asinh(2.0)), V("acosh(2)", std::acosh(2.0)), V("atanh(0.5)", std::atanh(0.5)),
        F("acosh(0.5)"), F("atanh(1)"),
        V("acsch(2)", std::asinh(0.5)), V("asech(0.5)", std::acosh(2.0)), V("acoth(2)", std::atanh(0.5)),
        V("beta(2;3)", 1.0 / 12, {}, 1e-12),
    });
}

TEST(MathParserFunctions, SpecialFunctionValues)
{
    RunCases({
        V("erf(0)", 0, {}, 0), V("erf(3)", 0.999977909503001, {}, 1e-14), V("erf(-15)", -1, {}, 1e-15),
        V("gamma(0.5)", 1.77245385090551, {}, 1e-14), V("gamma(5)", 24, {}, 1e-14), F("gamma(180)"),
        F("gamma(0)"), V("gammaln(171)", 706.573062245787, {}, 1e-14),
        V("digamma(1)", -0.577215664901533, {}, 1e-14), F("digamma(0)"), F("digamma(-2)"),
        V("zeta(2)", 1.64493406684823, {}, 1e-14), F("zeta(1)", "Evaluation error <zeta(1)> at pos:5"),
        V("ei(1)", 1.89511781635594, {}, 1e-14), V("ei(-1)", 0, {}, 0), V("ei(0)", 0, {}, 0),
    });
}

TEST(MathParserFunctions, RandomNumbersStayBelowTheArgument)
{
    clsMathParser p;
    ASSERT_TRUE(p.StoreExpression(QStringLiteral("rnd(10)")));
    double lo = 10, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        const double v = p.Eval();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0);
    EXPECT_LT(hi, 10.0);
    EXPECT_GT(hi - lo, 5.0);
}

// The parser's numeric methods against GSL over each function's domain.
TEST(MathParserFunctions, SpecialFunctionsMatchGsl)
{
    gsl_set_error_handler_off();
    struct Family {
        const char* expr;
        std::function<double(double)> reference;
        std::vector<double> args;
        double tol;
    };
    const std::vector<Family> families = {
        {"erf(x)", gsl_sf_erf, {-30, -8, -4, -2.5, -2, -1, -0.3, 1e-3, 0.5, 1, 1.5, 1.99, 2, 2.01, 3, 4, 6, 30}, 1e-14},
        {"gamma(x)", gsl_sf_gamma, {0.1, 0.5, 1, 1.5, 2, 3.3, 5, 10, 20.5, 50, 100, 150, 170.5}, 1e-12},
        {"gammaln(x)", gsl_sf_lngamma, {0.1, 0.5, 3, 5, 10, 100, 171, 1000, 1e5, 1e7}, 1e-13},
        {"digamma(x)", gsl_sf_psi, {0.1, 0.5, 1, 2, 3, 5, 7.9, 8, 8.5, 10, 100, 1e4, -0.5, -1.5, -3.5, -6.5, -20.25}, 1e-13},
        {"zeta(x)", gsl_sf_zeta, {-1, -0.5, 0, 0.5, 0.9, 1.1, 1.5, 2, 3, 4, 10, 20, 50}, 1e-13},
        {"ei(x)", gsl_sf_expint_Ei, {1e-40, 1e-5, 0.1, 0.5, 1, 2, 5, 10, 20, 30, 34, 34.6, 35, 40, 50, 100, 500, 700}, 1e-13},
    };
    for (const Family& f : families) {
        clsMathParser p;
        ASSERT_TRUE(p.StoreExpression(QString::fromLatin1(f.expr)));
        for (double x : f.args) {
            p.VarSymb(QStringLiteral("x"), x);
            const double got = p.Eval();
            ASSERT_EQ(p.ErrorNumber(), 0) << f.expr << " x=" << x << ": " << p.ErrorDescription().toStdString();
            const double want = f.reference(x);
            EXPECT_NEAR(got, want, f.tol * std::fabs(want)) << f.expr << " x=" << x;
        }
    }

    clsMathParser comb;
    ASSERT_TRUE(comb.StoreExpression(QStringLiteral("comb(n;k)")));
    for (unsigned n = 0; n <= 33; ++n)
        for (unsigned k = 0; k <= n; ++k) {
            comb.VarSymb(QStringLiteral("n"), n);
            comb.VarSymb(QStringLiteral("k"), k);
            const double want = gsl_sf_choose(n, k); // GSL's value is within rounding of the whole number
            EXPECT_NEAR(comb.Eval(), want, 1e-12 * want) << "comb(" << n << ";" << k << ")";
        }
}
