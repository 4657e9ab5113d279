#include "OperandReaders.h"

#include "common/textparser/DecimalNumber.h"
#include "platform/numtext/NumText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace mathparser {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

const QChar kMicro(0x00B5);
const QChar kDegree(0x00B0);

// Converts an ASCII numeral (already checked) with "." as decimal sign, whatever the locale.
double convertAscii(QStringView text)
{
    bool negative = false;
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    std::string buf;
    buf.reserve(static_cast<size_t>(text.size()));
    for (; i < text.size(); ++i)
        buf.push_back(static_cast<char>(text[i].unicode()));
    double v = 0.0;
    // Too small for a double reads as 0; beyond the double range is infinite (and fails as soon
    // as it is used).
    if (textparser::FromChars(buf.data(), buf.data() + buf.size(), v).ec != std::errc())
        v = std::numeric_limits<double>::infinity();
    return negative ? -v : v;
}

// Length of the longest numeric beginning of the text (sign, digits, one ".", exponent).
qsizetype leadingNumberLength(QStringView t, bool* hasDigit)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool digits = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    while (i < n && isDigit(t[i])) {
        ++i;
        digits = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            digits = true;
        }
    }
    if (digits && i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isDigit(t[j])) {
            while (j < n && isDigit(t[j]))
                ++j;
            i = j;
        }
    }
    if (hasDigit)
        *hasDigit = digits;
    return digits ? i : 0;
}

struct Constant {
    const char* name;
    double value;
};

const Constant* findConstant(QStringView name)
{
    static const Constant table[] = {
        {"pi", kPi},
        {"PI", kPi},
        {"pi2", kPi / 2},
        {"pi3", kPi / 3},
        {"pi4", kPi / 4},
        {"e", 2.71828182845905},
        {"eu", 0.577215664901533},
        {"phi", 1.61803398874989},
        {"g", 9.80665},
        {"G", 6.672 * std::pow(10.0, -11)},
        {"R", 8.31451},
        {"eps", 8.854187817 * std::pow(10.0, -12)},
        {"mu", 12.566370614 * std::pow(10.0, -7)},
        {"c", 2.99792458 * std::pow(10.0, 8)},
        {"q", 1.60217733 * std::pow(10.0, -19)},
        {"me", 9.1093897 * std::pow(10.0, -31)},
        {"mp", 1.6726231 * std::pow(10.0, -27)},
        {"K", 1.380658 * std::pow(10.0, -23)},
        {"h", 6.6260755 * std::pow(10.0, -34)},
    };
    for (const Constant& c : table)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// Power of ten of a decimal prefix; false when the character is none.
bool prefixExponent(QChar c, int& exponent)
{
    switch (c.unicode()) {
    case 'p': exponent = -12; return true;
    case 'n': exponent = -9; return true;
    case 'u': exponent = -6; return true;
    case 0x00B5: exponent = -6; return true;
    case 'm': exponent = -3; return true;
    case 'c': exponent = -2; return true;
    case 'k': exponent = 3; return true;
    case 'M': exponent = 6; return true;
    case 'G': exponent = 9; return true;
    case 'T': exponent = 12; return true;
    default: return false;
    }
}

bool unitFactor(QStringView unit, double& factor)
{
    static const char* const ones[] = {"s", "Hz", "m", "rad", "Rad", "RAD", "S", "V", "A",
                                       "W", "F", "bar", "Pa", "Nm", "Ohm", "ohm"};
    for (const char* u : ones)
        if (unit == QLatin1String(u)) {
            factor = 1.0;
            return true;
        }
    if (unit == QLatin1String("g")) {
        factor = 0.001; // grams give kilograms
        return true;
    }
    return false;
}

// One part of a degrees-minutes-seconds text: a rounded whole number, 0 when it is missing
// or no number. False when it does not fit 32 bits.
bool dmsPart(QStringView text, qsizetype from, qsizetype to, double& part)
{
    part = 0.0;
    if (from < 0 || to < 0 || to <= from)
        return true;
    double v = 0.0;
    if (!ReadNumber(text.mid(from, to - from), v))
        return true;
    qint32 whole = 0;
    if (!numtext::RoundToInt32(v, &whole))
        return false;
    part = whole;
    return true;
}

} // namespace

bool IsLetter(QChar c) { return c == QLatin1Char('_') || isAsciiLetter(c); }

bool IsNumber(QStringView t)
{
    bool hasDigit = false;
    return leadingNumberLength(t, &hasDigit) == t.size() && hasDigit;
}

bool ReadNumber(QStringView text, double& value)
{
    if (!IsNumber(text))
        return false;
    value = convertAscii(text);
    return true;
}

bool EndsWithExponent(QStringView t)
{
    if (t.size() < 2)
        return false;
    const QChar last = t.back();
    if (last != QLatin1Char('e') && last != QLatin1Char('E'))
        return false;
    return IsNumber(t.first(t.size() - 1));
}

ConstantRead GetConstant(QStringView text, double& value, QString& name)
{
    if (text.compare(QLatin1String("pi"), Qt::CaseInsensitive) == 0) {
        name = text.toString();
    } else {
        if (text.isEmpty() || text.back() != QLatin1Char('#'))
            return ConstantRead::NotConstant;
        name = text.first(text.size() - 1).toString();
    }
    const Constant* c = findConstant(name);
    if (!c)
        return ConstantRead::Unknown;
    value = c->value;
    return ConstantRead::Known;
}

bool GetUnitValue(QStringView text, double& value)
{
    const qsizetype n = text.size();
    qsizetype end = n;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            continue;
        if (c == QLatin1Char('e') || c == QLatin1Char('E')) {
            const QChar next = i + 1 < n ? text[i + 1] : QChar();
            if (isDigit(next) || next == QLatin1Char('+') || next == QLatin1Char('-'))
                continue;
            end = i;
            break;
        }
        if (c == QLatin1Char('_') || isAsciiLetter(c) || c == kMicro) {
            end = i;
            break;
        }
        return false;
    }
    if (end == 0 || end == n)
        return false;
    // A beginning without any digit ("e1s") is a name, not a number of a unit.
    const QStringView numberPart = text.first(end);
    bool hasDigit = false;
    const qsizetype len = leadingNumberLength(numberPart, &hasDigit);
    if (!hasDigit)
        return false;
    const double number = convertAscii(numberPart.first(len));
    const QStringView rest = text.sliced(end);

    int exponent = 0;
    QStringView unit = rest;
    if (rest.size() >= 2 && prefixExponent(rest[0], exponent))
        unit = rest.sliced(1);
    else
        exponent = 0;
    double factor = 0.0;
    if (!unitFactor(unit, factor))
        return false;
    value = std::pow(10.0, exponent) * (number * factor);
    return true;
}

bool GetDMSValue(QStringView text, double& value)
{
    const qsizetype deg = text.indexOf(kDegree);
    const qsizetype min = text.indexOf(QLatin1Char('\''));
    const qsizetype sec = text.indexOf(QLatin1Char('"'));
    if (deg < 0 && min < 0 && sec < 0)
        return false;
    double d = 0, m = 0, s = 0;
    if (!dmsPart(text, 0, deg, d))
        return false;
    if (!dmsPart(text, deg < 0 ? 0 : deg + 1, min, m))
        return false;
    if (!dmsPart(text, min < 0 ? 0 : min + 1, sec, s))
        return false;
    if (m > 60 || s > 60)
        return false;
    value = d + (m + s / 60) / 60;
    return true;
}

} // namespace mathparser
