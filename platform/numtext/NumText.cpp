#include "platform/numtext/NumText.h"

#include "common/textparser/DecimalNumber.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>

namespace numtext {
namespace {

struct Section {
    QString prefix, suffix;
    int minInt = 0;        // '0' placeholders before the point
    int maxDec = 0;        // placeholders after the point
    int minDec = 0;        // decimals always shown
    bool point = false;
    bool group = false;
    bool percent = false;
};

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

Section parseSection(QStringView p)
{
    Section s;
    int first = -1, last = -1;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (isPlaceholder(c) || c == QLatin1Char('.')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) { // no placeholders: the pattern is literal text
        s.prefix = p.toString();
        return s;
    }
    bool afterPoint = false;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == QLatin1Char('%'))
            s.percent = true;
        if (i < first) {
            s.prefix += c;
        } else if (i > last) {
            s.suffix += c;
        } else if (c == QLatin1Char('.')) {
            if (!afterPoint) {
                afterPoint = true;
                s.point = true;
            }
        } else if (c == QLatin1Char(',')) {
            if (!afterPoint)
                s.group = true;
        } else if (isPlaceholder(c)) {
            if (afterPoint) {
                ++s.maxDec;
                if (c == QLatin1Char('0'))
                    s.minDec = s.maxDec;
            } else if (c == QLatin1Char('0')) {
                ++s.minInt;
            }
        } else {
            // literal inside the number: keep it out of the digits
            (afterPoint ? s.suffix : s.prefix) += c;
        }
    }
    return s;
}

// Decimal digits of |v| rounded half away from zero to `decimals` places (at most 300), after
// taking the value to 15 significant digits: the integer digits without leading zeros (none
// for a value below 1) in [intBegin, intEnd), the decimals in [intEnd, end). Plain buffers:
// large files are written through here.
struct Digits {
    char buf[720];
    int intBegin = 0, intEnd = 0, end = 0;
};

void decimalDigits(double v, int decimals, Digits& out)
{
    decimals = std::clamp(decimals, 0, kMaxPatternDecimals);
    // to_chars, not printf: the program runs under the user's C locale, whose decimal sign
    // printf would use. sci: d.dddddddddddddde[+-]xx
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci - 1, std::fabs(v), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    const int exp10 = std::atoi(std::strchr(sci, 'e') + 1);
    char* const digits = out.buf + 1; // buf[0] takes a carry into a new leading digit
    int n = 0;
    int intDigits = exp10 + 1;
    if (intDigits <= 0) {
        // Below 1: zeros up to the first significant digit, or only zeros when it lies beyond
        // the rounding digit.
        const int zeros = std::min(-intDigits + 1, decimals + 2);
        std::memset(digits, '0', static_cast<size_t>(zeros));
        n = zeros;
        intDigits = 1;
    }
    if (n < intDigits + decimals + 1) {
        digits[n++] = sci[0];
        for (const char* p = sci + 2; *p != 'e'; ++p)
            digits[n++] = *p;
    }
    const int keep = intDigits + decimals;
    if (n < keep + 1) {
        std::memset(digits + n, '0', static_cast<size_t>(keep + 1 - n));
        n = keep + 1;
    }
    int first = 1;
    if (digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            out.buf[0] = '1';
            first = 0;
            ++intDigits;
        } else {
            ++digits[i];
        }
    }
    out.intEnd = first + intDigits;
    out.end = first + keep + (first == 0 ? 1 : 0);
    out.intBegin = first;
    while (out.intBegin < out.intEnd && out.buf[out.intBegin] == '0')
        ++out.intBegin;
}

void decimalDigits(double v, int decimals, std::string& intPart, std::string& decPart)
{
    Digits d;
    decimalDigits(v, decimals, d);
    intPart.assign(d.buf + d.intBegin, d.buf + d.intEnd);
    decPart.assign(d.buf + d.intEnd, d.buf + d.end);
}

QString formatSection(double v, const Section& s, bool withSign)
{
    const double x = s.percent ? v * 100.0 : v;
    std::string ip, dp;
    decimalDigits(x, s.maxDec, ip, dp);
    const bool zero = ip.empty() && dp.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(dp.size()) > s.minDec && !dp.empty() && dp.back() == '0')
        dp.pop_back();
    if (static_cast<int>(ip.size()) < s.minInt)
        ip.insert(0, static_cast<size_t>(s.minInt) - ip.size(), '0');
    QString intText = QString::fromLatin1(ip.c_str());
    if (s.group && intText.size() > 3) {
        for (int i = intText.size() - 3; i > 0; i -= 3)
            intText.insert(i, QLatin1Char(','));
    }
    QString out;
    if (withSign && x < 0 && !zero)
        out += QLatin1Char('-');
    out += s.prefix + intText;
    if (s.point)
        out += QLatin1Char('.');
    out += QString::fromLatin1(dp.c_str());
    out += s.suffix;
    return out;
}

} // namespace

QString Format(double value, QStringView pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QList<QStringView> sections;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= pattern.size(); ++i) {
        if (i == pattern.size() || pattern[i] == QLatin1Char(';')) {
            sections.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    if (sections.size() >= 3 && value == 0.0 && !sections[2].isEmpty())
        return formatSection(0.0, parseSection(sections[2]), false);
    if (sections.size() >= 2 && value < 0 && !sections[1].isEmpty())
        return formatSection(-value, parseSection(sections[1]), false);
    return formatSection(value, parseSection(sections[0]), true);
}

QString DecimalsPattern(QStringView head, int decimals)
{
    return head.toString() + QString(std::clamp(decimals, 0, kMaxPatternDecimals), QLatin1Char('0'));
}

QString PadLeft(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString FormatFixed(double value, int decimals, int width)
{
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return PadLeft(Format(value, pattern), width);
}

namespace {

// Widths the direct path pads on the stack; wider ones take the general path.
constexpr int kFixedDirectWidest = 64;

// AppendFixed without the detour through 15 significant digits, where it cannot matter: the
// value is small enough that those digits reach past the last decimal kept, and it lies clearly
// off a half of that decimal, so rounding the binary value once gives the same digits as
// rounding it to 15 digits and then half away from zero. False (nothing written) otherwise.
// Writes at `dest` (room for `width` + 40 characters); the length written, or -1 (nothing).
int writeFixedDirect(char* dest, double value, int decimals, int width)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};
    if (decimals < 0 || decimals > 9)
        return -1;
    const double a = std::fabs(value);
    if (!(a < kPowers[14 - decimals]))
        return -1;
    const double scaled = a * kPowers[decimals];
    // The 15-digit rounding moves the value by at most 5e-15 of it; the product errs by far less.
    const double whole = std::floor(scaled);
    if (std::fabs(scaled - whole - 0.5) <= scaled * 1e-14 + 1e-12)
        return -1;
    // Clear of the half, the scaled value rounds to the same whole number as the exact binary
    // value would: its digits are those of a whole number below 1e14, written as integers.
    const auto units = static_cast<std::uint64_t>(whole) + (scaled - whole > 0.5 ? 1u : 0u);
    const auto scale = static_cast<std::uint64_t>(kPowers[decimals]);
    char buf[40];
    char* const intEnd = std::to_chars(buf, buf + 20, units / scale).ptr;
    int len = static_cast<int>(intEnd - buf);
    if (decimals > 0) {
        buf[len++] = '.';
        std::uint64_t rest = units % scale;
        for (int i = decimals; i > 0; --i, rest /= 10)
            buf[len + i - 1] = static_cast<char>('0' + rest % 10);
        len += decimals;
    }
    const bool minus = value < 0 && units != 0;
    const int length = len + (minus ? 1 : 0);
    char* at = dest;
    if (length < width) {
        std::memset(at, ' ', static_cast<size_t>(width - length));
        at += width - length;
    }
    if (minus)
        *at++ = '-';
    std::memcpy(at, buf, static_cast<size_t>(len));
    return static_cast<int>(at + len - dest);
}

bool appendFixedDirect(QByteArray& out, double value, int decimals, int width)
{
    if (width > kFixedDirectWidest)
        return false;
    char buf[kFixedDirectWidest + 40];
    const int len = writeFixedDirect(buf, value, decimals, width);
    if (len < 0)
        return false;
    out.append(buf, len);
    return true;
}

} // namespace

void AppendFixed(QByteArray& out, double value, int decimals, int width)
{
    if (appendFixedDirect(out, value, decimals, width))
        return;
    if (!std::isfinite(value)) {
        out += PadLeft(FormatFixed(value, decimals), width).toLatin1();
        return;
    }
    Digits d;
    decimalDigits(value, decimals, d);
    const int intLen = d.intEnd - d.intBegin;
    const int decLen = d.end - d.intEnd;
    bool zero = intLen == 0;
    for (int i = d.intEnd; zero && i < d.end; ++i)
        zero = d.buf[i] == '0';
    const bool minus = value < 0 && !zero;
    const int length = std::max(intLen, 1) + decLen + (minus ? 1 : 0) + (decimals > 0 ? 1 : 0);
    if (length < width)
        out.append(width - length, ' ');
    if (minus)
        out += '-';
    if (intLen == 0)
        out += '0';
    else
        out.append(d.buf + d.intBegin, intLen);
    if (decimals > 0) {
        out += '.';
        out.append(d.buf + d.intEnd, decLen);
    }
}

void AppendFixedFields(QByteArray& out, std::initializer_list<double> values, int decimals, int width,
                       std::string_view separator, std::string_view ending)
{
    // The row is put together on the stack and appended once: a large file is written with one
    // append a row instead of a few per number.
    char row[1024];
    int used = 0;
    auto flush = [&]() {
        out.append(row, used);
        used = 0;
    };
    auto put = [&](std::string_view text) {
        if (used + static_cast<int>(text.size()) > static_cast<int>(sizeof row))
            flush();
        if (text.size() > sizeof row) {
            out.append(text.data(), static_cast<qsizetype>(text.size()));
            return;
        }
        if (text.empty())
            return; // an empty view may carry no pointer for memcpy
        std::memcpy(row + used, text.data(), text.size());
        used += static_cast<int>(text.size());
    };
    bool first = true;
    for (double v : values) {
        if (!first)
            put(separator);
        first = false;
        if (width <= kFixedDirectWidest) {
            if (used + width + 40 > static_cast<int>(sizeof row))
                flush();
            const int len = writeFixedDirect(row + used, v, decimals, width);
            if (len >= 0) {
                used += len;
                continue;
            }
        }
        QByteArray text;
        AppendFixed(text, v, decimals, width);
        put(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    }
    put(ending);
    flush();
}

QString FormatIntZeroPad(double value, int width)
{
    return Format(value, QString(qMax(width, 1), QLatin1Char('0')));
}

QString NumberText(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return Format(value, u"0");
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString t = QString::fromLatin1(buf, res.ptr - buf).toUpper();
    const int e = t.indexOf(QLatin1Char('E'));
    QString mant = e >= 0 ? t.left(e) : t;
    QString expo = e >= 0 ? t.mid(e + 1) : QString();
    if (mant.contains(QLatin1Char('.'))) {
        while (mant.endsWith(QLatin1Char('0')))
            mant.chop(1);
        if (mant.endsWith(QLatin1Char('.')))
            mant.chop(1);
    }
    if (expo.isEmpty())
        return mant;
    const int ex = expo.toInt();
    return mant + QStringLiteral("E") + (ex < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        + QString::number(std::abs(ex)).rightJustified(2, QLatin1Char('0'));
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double r = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return r;
}

bool RoundToInt32(double value, qint32* out)
{
    const double r = RoundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return false;
    if (out)
        *out = static_cast<qint32>(r);
    return true;
}

QChar DecimalSeparator()
{
    const QString t = QLocale().toString(1.1);
    return t.size() >= 2 ? t.at(1) : QLatin1Char('.');
}

QString FileToUser(const QString& fileText)
{
    QString t = fileText;
    const QChar sep = DecimalSeparator();
    if (sep != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), sep);
    return t;
}

QString UserToFile(const QString& userText)
{
    QString t = userText;
    const QChar sep = DecimalSeparator();
    if (sep != QLatin1Char('.'))
        t.replace(sep, QLatin1Char('.'));
    return t;
}

// Thousands separators are never part of a number read here: "1,500" is not 1500.
static QLocale strict(QLocale base)
{
    base.setNumberOptions(base.numberOptions() | QLocale::RejectGroupSeparator);
    return base;
}

// True when the text, in the locale's signs, is a decimal number too small for a double: the
// locale's conversion fails on it with 0 as it fails on a text that is no number.
static bool underflows(const QLocale& locale, QStringView text)
{
    QString t = text.trimmed().toString();
    t.replace(locale.decimalPoint(), QStringLiteral("."));
    t.replace(locale.negativeSign(), QStringLiteral("-"));
    t.replace(locale.positiveSign(), QStringLiteral("+"));
    t.replace(locale.exponential(), QStringLiteral("e"), Qt::CaseInsensitive);
    if (t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    for (const QChar c : std::as_const(t))
        if (c.unicode() > 0x7f)
            return false;
    const QByteArray ascii = t.toLatin1();
    double v = 1.0;
    const auto r = textparser::FromChars(ascii.constData(), ascii.constData() + ascii.size(), v);
    return r.ec == std::errc() && r.ptr == ascii.constData() + ascii.size() && v == 0.0;
}

double LocaleToDouble(const QLocale& locale, QStringView text, bool* ok)
{
    bool good = false;
    double v = locale.toDouble(text, &good);
    if (!good && v == 0.0 && underflows(locale, text)) {
        good = true;
        v = 0.0;
    }
    // "nan" and "inf" name no measured value: no number of a file, refused like one out of range.
    good = good && std::isfinite(v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double ParseFileNumber(QStringView text, bool* ok)
{
    // The one reading of the system's numbers (textparser::ReadDecimal): one sign at most, one
    // number, "." as decimal sign. Only ASCII can spell one.
    const QStringView t = text.trimmed();
    char buf[128];
    std::string big;
    char* bytes = buf;
    if (t.size() > static_cast<qsizetype>(sizeof buf)) {
        big.resize(static_cast<size_t>(t.size()));
        bytes = big.data();
    }
    bool good = true;
    for (qsizetype i = 0; i < t.size() && good; ++i) {
        good = t[i].unicode() < 0x80;
        bytes[i] = static_cast<char>(t[i].unicode());
    }
    double v = 0;
    good = good && textparser::ReadDecimal(std::string_view(bytes, static_cast<size_t>(t.size())), v) ==
                       textparser::DecimalRead::Ok && std::isfinite(v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double ParseUserNumber(QStringView text, bool* ok)
{
    const QString t = text.trimmed().toString();
    bool good = false;
    double v = LocaleToDouble(strict(QLocale()), t, &good);
    if (!good)
        v = ParseFileNumber(t, &good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

} // namespace numtext
