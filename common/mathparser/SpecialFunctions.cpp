#include "SpecialFunctions.h"

#include "OperandReaders.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace mathparser {

namespace {

bool finite(double v, double& out)
{
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

const double kSqrtPi = std::sqrt(kPi);
constexpr double kEuler = 0.577215664901532;

// Lanczos approximation with g = 607/128 and 15 coefficients. Gamma(a) = m * 10^r, split so
// that large arguments do not overflow the intermediate power.
bool lanczos(double a, double& m, double& r)
{
    static const double c[15] = {
        0.999999999999997,     57.1562356658629,      -59.5979603554755,     14.1360979747417,
        -0.49191381609762,     3.39946499848119e-05,  4.65236289270486e-05,  -9.83744753048796e-05,
        1.58088703224912e-04,  -2.10264441724105e-04, 2.17439618115213e-04,  -1.64318106536764e-04,
        8.44182239838528e-05,  -2.61908384015814e-05, 3.68991826595316e-06};
    const double g = 607.0 / 128.0;
    const double z = a - 1.0;
    double s = c[0];
    for (int i = 1; i <= 14; ++i) {
        if (z + i == 0.0)
            return false;
        s += c[i] / (z + i);
    }
    s = s * std::sqrt(6.28318530717959) / std::exp(g);
    const double t = z + g + 0.5;
    if (!(t > 0.0))
        return false;
    const double L = std::log(t / std::exp(1.0)) * (z + 0.5) / std::log(10.0);
    if (!std::isfinite(L) || !std::isfinite(s))
        return false;
    r = std::floor(L);
    m = std::pow(10.0, L - r) * s;
    if (!(m > 0.0))
        return false;
    const double h = std::floor(std::log(m) / std::log(10.0));
    m *= std::pow(10.0, -h);
    r += h;
    return std::fabs(r) <= std::numeric_limits<qint32>::max();
}

} // namespace

bool Erf(double a, double& out)
{
    // The series below loses the tail it needs for large negative a (erf(-15) came out as
    // -0.046): erf is odd, so negative arguments take the value of their mirror.
    if (a < 0.0) {
        if (!Erf(-a, out))
            return false;
        out = -out;
        return true;
    }
    if (a <= 2.0) {
        const double y = 2.0 * a * a;
        double term = 1.0, sum = 1.0;
        for (int i = 3; i <= 400; i += 2) {
            term = term * y / i;
            sum += term;
            if (term < 1e-15)
                break;
        }
        return finite(2.0 * sum * a * std::exp(-a * a) / kSqrtPi, out);
    }
    // Continued fraction for the complement, evaluated forward.
    double p2 = 1.0, p1 = 0.0, q2 = 0.0, q1 = 1.0, previous = 0.0, quotient = 0.0;
    for (int k = 1; k <= 400; ++k) {
        const double t = (k % 2 == 1) ? 1.0 : 2.0;
        const double p = t * a * p1 + k * p2;
        const double q = t * a * q1 + k * q2;
        p2 = p1;
        p1 = p;
        q2 = q1;
        q1 = q;
        quotient = p / q;
        if (std::fabs(quotient - previous) < 1e-15)
            break;
        previous = quotient;
    }
    return finite(1.0 - 2.0 * std::exp(-a * a) / (2.0 * a + quotient) / kSqrtPi, out);
}

bool Gamma(double a, double& out)
{
    double m = 0, r = 0;
    if (!lanczos(a, m, r))
        return false;
    return finite(m * std::pow(10.0, r), out);
}

bool Gammaln(double a, double& out)
{
    double m = 0, r = 0;
    if (!lanczos(a, m, r))
        return false;
    return finite(std::log(m) + r * std::log(10.0), out);
}

bool Digamma(double a, double& out)
{
    // The eight-step recurrence below reaches the asymptotic series only from a >= 0; below,
    // the reflection psi(a) = psi(1 - a) - pi / tan(pi a) keeps negative arguments exact.
    if (a < 0.0) {
        if (a == std::floor(a))
            return false;
        double mirrored = 0.0;
        if (!Digamma(1.0 - a, mirrored))
            return false;
        return finite(mirrored - std::numbers::pi / std::tan(std::numbers::pi * a), out);
    }
    // Bernoulli numbers B(2) .. B(22).
    static const double B[11] = {1.0 / 6,       -1.0 / 30,        1.0 / 42,       -1.0 / 30,
                                 5.0 / 66,      -691.0 / 2730,    7.0 / 6,        -3617.0 / 510,
                                 43867.0 / 798, -174611.0 / 330, 854513.0 / 138};
    const double y = a > 8.0 ? a - 1.0 : a + 7.0;
    if (!(y > 0.0))
        return false;
    double s = 0.0;
    const double y2 = y * y;
    double power = 1.0;
    for (int i = 1; i <= 11; ++i) {
        power *= y2;
        s += (B[i - 1] / i) / power;
    }
    double value = std::log(y) + (1.0 / y - s) * 0.5; // digamma of y + 1
    if (a <= 8.0)
        for (int i = 0; i <= 7; ++i) {
            if (a + i == 0.0)
                return false;
            value -= 1.0 / (a + i);
        }
    return finite(value, out);
}

bool Zeta(double a, double& out)
{
    double sum = 0.0;
    for (int n = 0; n <= 1000; ++n) {
        double inner = 0.0, C = 1.0;
        for (int k = 0; k <= n; ++k) {
            if (k >= 1)
                C = C * (n - k + 1) / k;
            const double term = C / std::pow(k + 1.0, a);
            inner += (k % 2 == 0) ? term : -term;
        }
        const double d = inner / std::pow(2.0, n + 1);
        sum += d;
        if (!std::isfinite(sum))
            return false;
        if (std::fabs(d) < 1e-16)
            break;
    }
    const double den = 1.0 - std::pow(2.0, 1.0 - a);
    if (den == 0.0)
        return false;
    return finite(sum / den, out);
}

bool Ei(double a, double& out)
{
    if (a <= 0.0) {
        out = 0.0;
        return true;
    }
    if (a < 1e-30)
        return finite(std::log(a) + kEuler, out);
    if (a <= -std::log(1e-15)) {
        double term = 1.0, sum = 0.0;
        for (int k = 1; k <= 100; ++k) {
            term = term * a / k;
            sum += term / k;
            if (term / k < sum * 1e-15)
                break;
        }
        return finite(std::log(a) + sum + kEuler, out);
    }
    // Asymptotic series, cut where its terms start to grow.
    double term = 1.0, sum = 0.0;
    for (int k = 1; k <= 100; ++k) {
        const double previous = term;
        term = k * term / a;
        if (term < 1e-15)
            break;
        if (!(term < previous)) {
            sum -= previous;
            break;
        }
        sum += term;
    }
    return finite(std::exp(a) * (sum + 1.0) / a, out);
}

bool Beta(double a, double b, double& out)
{
    double la = 0, lb = 0, lab = 0;
    if (!Gammaln(a, la) || !Gammaln(b, lb) || !Gammaln(a + b, lab))
        return false;
    return finite(std::exp(la + lb - lab), out);
}

} // namespace mathparser
