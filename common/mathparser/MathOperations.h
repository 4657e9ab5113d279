#pragma once
// The operations of the expression parser: operators, one-argument and two-argument functions.
// A name is looked up without letter case; an operation gets its argument values and the
// angle factor (1 for radians) and gives a finite double or fails.
#include <QStringView>

namespace mathparser {

enum class FunCode : unsigned char {
    None, // text that names no operation: evaluating it fails
    // operators
    Add, Sub, Mul, Div, IntDiv, Pow, Percent, Factorial,
    Eq, Lt, Gt, Le, Ge, Ne,
    // one argument
    Abs, Atn, Cos, Exp, Fix, Int, Ln, Log, Rnd, Sgn, Sin, Sqr, Cbr, Tan, Acos, Asin,
    Cosh, Sinh, Tanh, Acosh, Asinh, Atanh, Fact, Not, Erf, Gamma, Gammaln, Digamma, Zeta, Ei,
    Csc, Sec, Cot, Acsc, Asec, Acot, Csch, Sech, Coth, Acsch, Asech, Acoth,
    Dec, Rad, Deg, Grad, Neg,
    // two arguments
    Comb, Max, Min, Lcm, Gcd, Mod, And, Or, Xor, Beta, Root, Round, Nand, Nor, NXor,
};

// The operation of an operator or function name as written ("+", "<=", "Sin", "GCD", ...).
FunCode LookupFunCode(QStringView name);
// Names that take one argument in brackets ("sin(x)"), and those written name(a;b).
bool IsOneArgFunction(QStringView name);
bool IsTwoArgFunction(QStringView name);
// A comparison operator as written: "=", "<", ">", "<=", ">=", "<>", "=<", "=>".
bool IsComparison(QStringView fun);

// The operators whose left operand a percent scales by, when written before its operand: + - * /.
inline bool ScalesPercent(FunCode before)
{
    return before == FunCode::Add || before == FunCode::Sub || before == FunCode::Mul || before == FunCode::Div;
}

// Computes the operation. `f` is the angle factor. For Percent, `b` is the base: the left
// operand of the operator before the percent's operand (1 when there is none). False on any
// failure.
bool ApplyOperation(FunCode code, double a, double b, double f, double& out);

} // namespace mathparser
