#include "platform/numtext/NumText.h"

#include <QLocale>

#include <charconv>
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

// Decimal digits of |v| rounded half away from zero to `decimals` places, after taking the
// value to 15 significant digits. Returns integer digits and decimal digits.
void decimalDigits(double v, int decimals, std::string& intPart, std::string& decPart)
{
    // to_chars, not printf: the program runs under the user's C locale, whose decimal sign
    // printf would use.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // buf: d.dddddddddddddde[+-]xx
    std::string mant;
    mant += buf[0];
    const char* p = buf + 2;
    while (*p && *p != 'e')
        mant += *p++;
    const int exp10 = std::atoi(p + 1);
    // digits of mant represent mant[0].mant[1..] * 10^exp10
    // position of the point after digit index exp10 (0-based count of integer digits = exp10+1)
    int intDigits = exp10 + 1;
    std::string digits = mant;
    if (intDigits <= 0) {
        digits = std::string(static_cast<size_t>(-intDigits + 1), '0') + digits;
        intDigits = 1;
    }
    // make sure there are enough digits for intDigits + decimals + 1 (the rounding digit)
    const size_t need = static_cast<size_t>(intDigits + decimals + 1);
    if (digits.size() < need)
        digits.append(need - digits.size(), '0');
    const size_t keep = static_cast<size_t>(intDigits + decimals);
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        } else {
            ++digits[static_cast<size_t>(i)];
        }
    }
    intPart = digits.substr(0, static_cast<size_t>(intDigits));
    decPart = digits.substr(static_cast<size_t>(intDigits));
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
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

void AppendFixed(QByteArray& out, double value, int decimals, int width)
{
    if (!std::isfinite(value)) {
        out += PadLeft(FormatFixed(value, decimals), width).toLatin1();
        return;
    }
    std::string ip, dp;
    decimalDigits(value, decimals, ip, dp);
    const bool zero = ip.empty() && dp.find_first_not_of('0') == std::string::npos;
    const bool minus = value < 0 && !zero;
    if (ip.empty())
        ip.push_back('0');
    const int length = static_cast<int>(ip.size() + dp.size()) + (minus ? 1 : 0) + (decimals > 0 ? 1 : 0);
    if (length < width)
        out.append(width - length, ' ');
    if (minus)
        out += '-';
    out.append(ip.data(), static_cast<qsizetype>(ip.size()));
    if (decimals > 0) {
        out += '.';
        out.append(dp.data(), static_cast<qsizetype>(dp.size()));
    }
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

double ParseFileNumber(QStringView text, bool* ok)
{
    static const QLocale c = strict(QLocale::c());
    bool good = false;
    const double v = c.toDouble(text.trimmed(), &good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double ParseUserNumber(QStringView text, bool* ok)
{
    const QString t = text.trimmed().toString();
    bool good = false;
    double v = strict(QLocale()).toDouble(t, &good);
    if (!good)
        v = ParseFileNumber(t, &good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

} // namespace numtext
