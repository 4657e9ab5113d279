#include "MathOperations.h"

#include "OperandReaders.h"
#include "SpecialFunctions.h"

#include "platform/numtext/NumText.h"


#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string_view>
#include <unordered_map>

namespace mathparser {

namespace {

enum Kind : unsigned char { Operator, OneArg, TwoArg };

struct Entry {
    FunCode code;
    Kind kind;
};

using Table = std::unordered_map<std::string_view, Entry>;

const Table& table()
{
    static const Table t = [] {
        Table h;
        const auto add = [&h](const char* name, FunCode code, Kind kind) { h.emplace(name, Entry{code, kind}); };
        add("+", FunCode::Add, Operator);
        add("-", FunCode::Sub, Operator);
        add("*", FunCode::Mul, Operator);
        add("/", FunCode::Div, Operator);
        add("\\", FunCode::IntDiv, Operator);
        add("^", FunCode::Pow, Operator);
        add("%", FunCode::Percent, Operator);
        add("!", FunCode::Factorial, Operator);
        add("=", FunCode::Eq, Operator);
        add("<", FunCode::Lt, Operator);
        add(">", FunCode::Gt, Operator);
        add("<=", FunCode::Le, Operator);
        add("=<", FunCode::Le, Operator);
        add(">=", FunCode::Ge, Operator);
        add("=>", FunCode::Ge, Operator);
        add("<>", FunCode::Ne, Operator);

        add("abs", FunCode::Abs, OneArg);
        add("atn", FunCode::Atn, OneArg);
        add("cos", FunCode::Cos, OneArg);
        add("exp", FunCode::Exp, OneArg);
        add("fix", FunCode::Fix, OneArg);
        add("int", FunCode::Int, OneArg);
        add("ln", FunCode::Ln, OneArg);
        add("log", FunCode::Log, OneArg);
        add("rnd", FunCode::Rnd, OneArg);
        add("sgn", FunCode::Sgn, OneArg);
        add("sin", FunCode::Sin, OneArg);
        add("sqr", FunCode::Sqr, OneArg);
        add("cbr", FunCode::Cbr, OneArg);
        add("tan", FunCode::Tan, OneArg);
        add("acos", FunCode::Acos, OneArg);
        add("asin", FunCode::Asin, OneArg);
        add("cosh", FunCode::Cosh, OneArg);
        add("sinh", FunCode::Sinh, OneArg);
        add("tanh", FunCode::Tanh, OneArg);
        add("acosh", FunCode::Acosh, OneArg);
        add("asinh", FunCode::Asinh, OneArg);
        add("atanh", FunCode::Atanh, OneArg);
        add("fact", FunCode::Fact, OneArg);
        add("not", FunCode::Not, OneArg);
        add("erf", FunCode::Erf, OneArg);
        add("gamma", FunCode::Gamma, OneArg);
        add("gammaln", FunCode::Gammaln, OneArg);
        add("digamma", FunCode::Digamma, OneArg);
        add("zeta", FunCode::Zeta, OneArg);
        add("ei", FunCode::Ei, OneArg);
        add("csc", FunCode::Csc, OneArg);
        add("sec", FunCode::Sec, OneArg);
        add("cot", FunCode::Cot, OneArg);
        add("acsc", FunCode::Acsc, OneArg);
        add("asec", FunCode::Asec, OneArg);
        add("acot", FunCode::Acot, OneArg);
        add("csch", FunCode::Csch, OneArg);
        add("sech", FunCode::Sech, OneArg);
        add("coth", FunCode::Coth, OneArg);
        add("acsch", FunCode::Acsch, OneArg);
        add("asech", FunCode::Asech, OneArg);
        add("acoth", FunCode::Acoth, OneArg);
        add("dec", FunCode::Dec, OneArg);
        add("rad", FunCode::Rad, OneArg);
        add("deg", FunCode::Deg, OneArg);
        add("grad", FunCode::Grad, OneArg);
        add("neg", FunCode::Neg, OneArg);

        add("comb", FunCode::Comb, TwoArg);
        add("max", FunCode::Max, TwoArg);
        add("min", FunCode::Min, TwoArg);
        add("mcm", FunCode::Lcm, TwoArg);
        add("lcm", FunCode::Lcm, TwoArg);
        add("mcd", FunCode::Gcd, TwoArg);
        add("gcd", FunCode::Gcd, TwoArg);
        add("mod", FunCode::Mod, TwoArg);
        add("and", FunCode::And, TwoArg);
        add("or", FunCode::Or, TwoArg);
        add("xor", FunCode::Xor, TwoArg);
        add("beta", FunCode::Beta, TwoArg);
        add("root", FunCode::Root, TwoArg);
        add("round", FunCode::Round, TwoArg);
        add("nand", FunCode::Nand, TwoArg);
        add("nor", FunCode::Nor, TwoArg);
        add("nxor", FunCode::NXor, TwoArg);
        return h;
    }();
    return t;
}

// Names are ASCII and at most 7 characters; lower-cased on the stack, as this runs per row.
const Entry* find(QStringView name)
{
    char buf[8];
    const qsizetype n = name.size();
    if (n == 0 || n > 7)
        return nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 128)
            return nullptr;
        buf[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    const auto it = table().find(std::string_view(buf, static_cast<size_t>(n)));
    return it == table().end() ? nullptr : &it->second;
}

bool done(double v, double& out)
{
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

double sgn(double a) { return a > 0 ? 1.0 : (a < 0 ? -1.0 : 0.0); }

bool factorial(double a, double& out)
{
    if (a < 0)
        return false;
    const double n = std::floor(a);
    double p = 1.0;
    for (double i = 2.0; i <= n; i += 1.0) {
        p *= i;
        if (!std::isfinite(p))
            return false;
    }
    out = p;
    return true;
}

bool asinOf(double a, double f, double& out)
{
    if (std::fabs(a) > 1.0)
        return false;
    if (a == 1.0 || a == -1.0)
        return done(sgn(a) * kPi / 2 / f, out);
    return done(std::atan(a / std::sqrt(1.0 - a * a)) / f, out);
}

bool acosOf(double a, double f, double& out)
{
    if (std::fabs(a) > 1.0)
        return false;
    if (a == 1.0) {
        out = 0.0;
        return true;
    }
    if (a == -1.0)
        return done(kPi / f, out);
    return done((std::atan(-a / std::sqrt(1.0 - a * a)) + 2.0 * std::atan(1.0)) / f, out);
}

// 1 / a; an overflowed or zero denominator fails.
bool reciprocal(double a, double& out)
{
    if (!std::isfinite(a) || a == 0.0)
        return false;
    out = 1.0 / a;
    return true;
}

double sinhOf(double a) { return (std::exp(a) - std::exp(-a)) / 2; }
double coshOf(double a) { return (std::exp(a) + std::exp(-a)) / 2; }
double tanhOf(double a) { return (std::exp(a) - std::exp(-a)) / (std::exp(a) + std::exp(-a)); }

bool asinhOf(double a, double& out) { return done(std::log(a + std::sqrt(a * a + 1.0)), out); }
bool acoshOf(double a, double& out)
{
    if (a < 1.0)
        return false;
    return done(std::log(a + std::sqrt(a * a - 1.0)), out);
}
bool atanhOf(double a, double& out)
{
    if (std::fabs(a) >= 1.0)
        return false;
    return done(std::log((1.0 + a) / (1.0 - a)) / 2, out);
}

// Whole-number Euclid; the remainder takes the sign of the dividend, so the result may be negative.
double gcdOf(double a, double b)
{
    double x = numtext::RoundHalfEven(a), y = numtext::RoundHalfEven(b);
    while (y != 0.0) {
        const double r = std::fmod(x, y);
        x = y;
        y = r;
    }
    return x;
}

bool comb(double a, double b, double& out)
{
    const double nf = std::floor(a), kf = std::floor(b);
    constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    if (!(nf >= lo && nf <= hi && kf >= lo && kf <= hi))
        return false;
    const std::int64_t n = static_cast<std::int64_t>(nf);
    std::int64_t k = static_cast<std::int64_t>(kf);
    if (k <= 0 || n < k)
        k = 0;
    if (n == 0 || k == 0 || n - k == 0) {
        out = 1.0;
        return true;
    }
    const std::int64_t m = (n / 2 >= k) ? k : n - k;
    // c runs through comb(n, i), so each product divides exactly; 64-bit products keep a
    // result that fits 32 bits from failing on its last step.
    std::int64_t c = n;
    for (std::int64_t i = 2; i <= m; ++i) {
        c = c * (n - i + 1) / i;
        if (c > hi)
            return false;
    }
    out = static_cast<double>(c);
    return true;
}

bool root(double a, double b, double& out)
{
    const double n = std::floor(b);
    if (n == 0.0)
        return false;
    if (std::fmod(n, 2.0) != 0.0)
        return done(std::pow(std::fabs(a), 1.0 / n) * sgn(a), out);
    if (a < 0)
        return false;
    return done(std::pow(a, 1.0 / n), out);
}

bool roundTo(double a, double b, double& out)
{
    qint32 n = 0;
    if (!numtext::RoundToInt32(b, &n))
        return false;
    const double p = std::pow(10.0, n);
    const double c = a * p;
    const double d = std::floor(c);
    return done(c - d > 0.5 ? (d + 1) / p : d / p, out);
}

bool intDiv(double a, double b, double& out)
{
    qint32 x = 0, y = 0;
    if (!numtext::RoundToInt32(a, &x) || !numtext::RoundToInt32(b, &y) || y == 0)
        return false;
    const std::int64_t q = static_cast<std::int64_t>(x) / y; // truncates toward zero
    if (q > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<double>(q);
    return true;
}

double nextRandom()
{
    thread_local std::minstd_rand generator(1u);
    return std::generate_canonical<double, 32>(generator);
}

} // namespace

FunCode LookupFunCode(QStringView name)
{
    const Entry* e = find(name);
    return e ? e->code : FunCode::None;
}

bool IsOneArgFunction(QStringView name)
{
    const Entry* e = find(name);
    return e && e->kind == OneArg;
}

bool IsTwoArgFunction(QStringView name)
{
    const Entry* e = find(name);
    return e && e->kind == TwoArg;
}

bool IsComparison(QStringView fun)
{
    const Entry* e = find(fun);
    if (!e)
        return false;
    switch (e->code) {
    case FunCode::Eq: case FunCode::Lt: case FunCode::Gt:
    case FunCode::Le: case FunCode::Ge: case FunCode::Ne:
        return true;
    default:
        return false;
    }
}

bool ApplyOperation(FunCode code, double a, double b, double f, double& out)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    double t = 0.0;
    switch (code) {
    case FunCode::None: return false;
    case FunCode::Add: return done(a + b, out);
    case FunCode::Sub: return done(a - b, out);
    case FunCode::Mul: return done(a * b, out);
    case FunCode::Div: return b != 0.0 && done(a / b, out);
    case FunCode::IntDiv: return intDiv(a, b, out);
    case FunCode::Pow: return done(std::pow(a, b), out);
    case FunCode::Percent: return done(a / 100 * b, out);
    case FunCode::Factorial:
    case FunCode::Fact: return factorial(a, out);
    case FunCode::Eq: out = a == b; return true;
    case FunCode::Lt: out = a < b; return true;
    case FunCode::Gt: out = a > b; return true;
    case FunCode::Le: out = a <= b; return true;
    case FunCode::Ge: out = a >= b; return true;
    case FunCode::Ne: out = a != b; return true;

    case FunCode::Abs: return done(std::fabs(a), out);
    case FunCode::Sgn: out = sgn(a); return true;
    case FunCode::Neg: return done(-a, out);
    case FunCode::Fix: return done(std::trunc(a), out);
    case FunCode::Int: return done(std::floor(a), out);
    case FunCode::Dec: return done(a - std::trunc(a), out);
    case FunCode::Sqr: return a >= 0 && done(std::sqrt(a), out);
    case FunCode::Cbr: return done(std::pow(std::fabs(a), 1.0 / 3.0) * sgn(a), out);
    case FunCode::Exp: return done(std::exp(a), out);
    case FunCode::Ln: return a > 0 && done(std::log(a), out);
    case FunCode::Log: return a > 0 && done(std::log(a) / std::log(10.0), out);
    case FunCode::Rnd: return done(a * nextRandom(), out);
    case FunCode::Sin: return done(std::sin(a * f), out);
    case FunCode::Cos: return done(std::cos(a * f), out);
    case FunCode::Tan: return done(std::tan(a * f), out);
    case FunCode::Csc: return reciprocal(std::sin(a * f), out);
    case FunCode::Sec: return reciprocal(std::cos(a * f), out);
    case FunCode::Cot: return reciprocal(std::tan(a * f), out);
    case FunCode::Atn: return done(std::atan(a) / f, out);
    case FunCode::Asin: return asinOf(a, f, out);
    case FunCode::Acos: return acosOf(a, f, out);
    case FunCode::Acsc: return reciprocal(a, t) && asinOf(t, f, out);
    case FunCode::Asec: return reciprocal(a, t) && acosOf(t, f, out);
    case FunCode::Acot: return done((kPi / 2 - std::atan(a)) / f, out);
    case FunCode::Sinh: return done(sinhOf(a), out);
    case FunCode::Cosh: return done(coshOf(a), out);
    case FunCode::Tanh: return done(tanhOf(a), out);
    case FunCode::Csch: return reciprocal(sinhOf(a), out);
    case FunCode::Sech: return reciprocal(coshOf(a), out);
    case FunCode::Coth: return reciprocal(tanhOf(a), out);
    case FunCode::Asinh: return asinhOf(a, out);
    case FunCode::Acosh: return acoshOf(a, out);
    case FunCode::Atanh: return atanhOf(a, out);
    case FunCode::Acsch: return reciprocal(a, t) && asinhOf(t, out);
    case FunCode::Asech: return reciprocal(a, t) && acoshOf(t, out);
    case FunCode::Acoth: return reciprocal(a, t) && atanhOf(t, out);
    case FunCode::Rad: return done(a / f, out);
    case FunCode::Deg: return done(a / f * kPi / 180, out);
    case FunCode::Grad: return done(a / f * kPi / 200, out);
    case FunCode::Not: out = a == 0.0; return true;
    case FunCode::Erf: return Erf(a, out);
    case FunCode::Gamma: return Gamma(a, out);
    case FunCode::Gammaln: return Gammaln(a, out);
    case FunCode::Digamma: return Digamma(a, out);
    case FunCode::Zeta: return Zeta(a, out);
    case FunCode::Ei: return Ei(a, out);

    case FunCode::Max: out = a > b ? a : b; return true;
    case FunCode::Min: out = a >= b ? b : a; return true;
    case FunCode::Mod:
        return b != 0.0 && done(numtext::RoundHalfEven(a - std::floor(a / b) * b), out);
    case FunCode::Gcd: return done(gcdOf(a, b), out);
    case FunCode::Lcm:
        t = gcdOf(a, b);
        return t != 0.0 && done(a * b / t, out);
    case FunCode::Comb: return comb(a, b, out);
    case FunCode::Root: return root(a, b, out);
    case FunCode::Round: return roundTo(a, b, out);
    case FunCode::And: out = (a != 0) && (b != 0); return true;
    case FunCode::Or: out = (a != 0) || (b != 0); return true;
    case FunCode::Xor: out = (a != 0) != (b != 0); return true;
    case FunCode::Nand: out = !((a != 0) && (b != 0)); return true;
    case FunCode::Nor: out = !((a != 0) || (b != 0)); return true;
    case FunCode::NXor: out = (a != 0) == (b != 0); return true;
    case FunCode::Beta: return Beta(a, b, out);
    }
    return false;
}

} // namespace mathparser
