#include "document/AsciiInterpreter.h"

#include "core/modMath.h"
#include "document/TextLines.h"

#include <algorithm>

namespace document {
namespace {

// The absent mark of a radius or an angle.
constexpr double kAbsent = 9999999.0;
constexpr int kRadiusSlot = 9;
constexpr int kAngleSlot = 10;

bool isLineSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// Only blanks are trimmed between values: a tab is a separator and keeps its meaning.
std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool isAscii(const std::string& s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

bool ParseColumnList(const QString& text, QList<int>& columns)
{
    columns.clear();
    QString rest = text;
    while (!rest.isEmpty()) {
        const QString piece = modMath::CutToken(rest, QStringLiteral(","));
        if (piece.trimmed().isEmpty())
            break;
        bool ok = false;
        const int c = piece.trimmed().toInt(&ok);
        if (!ok || columns.size() >= 9)
            return false;
        columns << c;
    }
    return true;
}

QStringList ParseFieldList(const QString& text)
{
    QStringList fields;
    QString rest = text;
    while (!rest.isEmpty() && fields.size() < 9) {
        const QString piece = modMath::CutToken(rest, QStringLiteral(",")).trimmed().toUpper();
        if (piece.isEmpty())
            break;
        fields << piece;
    }
    return fields;
}

QString ValueSeparatorOf(const QString& text)
{
    return text == QLatin1String("Tab") ? QStringLiteral("\t") : text;
}

AsciiLineInterpreter::AsciiLineInterpreter(const AsciiInterpretation& how)
{
    utf8_ = {how.decimalSeparator.toStdString(), how.valueSeparator.toStdString()};
    const auto latin1 = [](const QString& t) {
        for (const QChar c : t)
            if (c.unicode() > 0xFF)
                return std::string();
        return t.toLatin1().toStdString();
    };
    latin1_ = {latin1(how.decimalSeparator), latin1(how.valueSeparator)};
    static const QStringList names = {QStringLiteral("X"),  QStringLiteral("Y"), QStringLiteral("Z"),
                                      QStringLiteral("I"),  QStringLiteral("J"), QStringLiteral("K"),
                                      QStringLiteral("D"),  QStringLiteral("UT"), QStringLiteral("LT")};
    for (qsizetype k = 0; k < how.columns.size(); ++k) {
        columns_.push_back(how.columns.at(k));
        const QString& field = how.fields.value(k);
        const qsizetype slot = names.indexOf(field);
        slots_.push_back(slot >= 0                        ? static_cast<int>(slot)
                         : field == QLatin1String("R") ? kRadiusSlot
                         : field == QLatin1String("A") ? kAngleSlot
                                                       : -1);
    }
    asciiSeparators_ = isAscii(utf8_.decimal) && isAscii(utf8_.value);
}

bool AsciiLineInterpreter::readValue(std::string_view text, const std::string& decimal, double& value)
{
    if (decimal.empty() || decimal == ".")
        return parseFiniteNumber(text, value);
    // One pass: every separator becomes "." without moving the rest of a long value once per
    // separator.
    std::string t;
    t.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t found = text.find(decimal, at);
        t.append(text.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
        if (found == std::string_view::npos)
            break;
        t += '.';
        at = found + decimal.size();
    }
    return parseFiniteNumber(t, value);
}

std::optional<AsciiPoint> AsciiLineInterpreter::operator()(std::string_view line) const
{
    // ASCII separators are the same bytes in either encoding. Others are matched in the
    // encoding the line is read in: UTF-8 when it is valid UTF-8, else Latin-1 (decodeLine).
    const Separators& sep =
        asciiSeparators_ || QByteArrayView(line.data(), static_cast<qsizetype>(line.size())).isValidUtf8() ? utf8_
                                                                                                          : latin1_;
    const std::string& separator = sep.value;
    while (!line.empty() && isLineSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isLineSpace(line.back()))
        line.remove_suffix(1);

    AsciiPoint p{};
    double ra[2] = {kAbsent, kAbsent};
    std::string_view rest = trimBlanks(line);
    size_t k = 0;
    for (int position = 1; position <= 200 && k < columns_.size() && !rest.empty(); ++position) {
        const size_t cut = separator.empty() ? std::string_view::npos : rest.find(separator);
        const std::string_view value = cut == std::string_view::npos ? rest : rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : trimBlanks(rest.substr(cut + separator.size()));
        if (value.empty())
            break;
        double v = 0;
        if (position != columns_[k] || !readValue(value, sep.decimal, v))
            continue;
        const int slot = slots_[k];
        if (slot >= 0 && slot < kRadiusSlot)
            p[static_cast<size_t>(slot)] = v;
        else if (slot >= kRadiusSlot)
            ra[slot - kRadiusSlot] = v;
        ++k;
    }
    if (k < columns_.size() || columns_.empty())
        return std::nullopt;
    if (ra[0] != kAbsent && ra[1] != kAbsent) {
        p[0] = ra[0] * modMath::CosDeg(ra[1]);
        p[1] = ra[0] * modMath::SinDeg(ra[1]);
    }
    return p;
}

size_t AsciiLineInterpreter::valueCount(std::string_view line) const
{
    const Separators& sep =
        asciiSeparators_ || QByteArrayView(line.data(), static_cast<qsizetype>(line.size())).isValidUtf8() ? utf8_
                                                                                                          : latin1_;
    while (!line.empty() && isLineSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isLineSpace(line.back()))
        line.remove_suffix(1);
    size_t count = 0;
    for (std::string_view rest = trimBlanks(line); !rest.empty();) {
        const size_t cut = sep.value.empty() ? std::string_view::npos : rest.find(sep.value);
        if (cut == 0)
            break;   // an empty value ends the line's values, as it ends their reading
        ++count;
        rest = cut == std::string_view::npos ? std::string_view() : trimBlanks(rest.substr(cut + sep.value.size()));
    }
    return count;
}

std::optional<AsciiPoint> InterpretLine(const QString& line, const AsciiInterpretation& how)
{
    const QByteArray bytes = line.toUtf8();
    return AsciiLineInterpreter(how)(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool InterpretAsciiText(std::string_view text, qint64 from, qint64 to, const AsciiInterpretation& how,
                        bool doubledLines, std::vector<AsciiPoint>& points, const std::atomic<bool>& cancel,
                        const std::function<void(double share)>& progress, AsciiSkippedLines* skipped)
{
    if (skipped)
        *skipped = {};
    const AsciiLineInterpreter interpret(how);
    TextLines lines;
    lines.openText(text);
    points.clear();
    const qint64 first = std::max<qint64>(1, from);
    if (to >= first)
        points.reserve(static_cast<size_t>(std::min<qint64>(to - first + 1, static_cast<qint64>(textparser::ExpectedLineCount(text)))));
    int accepted = 0;
    qint64 layoutLine = 0;
    size_t layoutValues = 0;
    std::string_view line;
    while (lines.next(line) && lines.lineNumber() <= to) {
        if ((lines.lineNumber() & 0xFFFF) == 0) {
            if (cancel.load(std::memory_order_relaxed))
                return false;
            if (progress)
                progress(static_cast<double>(text.size() - lines.rest().size()) / static_cast<double>(text.size()));
        }
        if (lines.lineNumber() < first)
            continue;
        const std::optional<AsciiPoint> p = interpret(line);
        if (!p) {
            if (skipped && !trimBlanks(line).empty()) {
                if (skipped->first.size() < AsciiSkippedLines::kListed)
                    skipped->first.push_back(lines.lineNumber());
                ++skipped->count;
            }
            continue;
        }
        // Every point comes from lines of one layout: that of the first line that gave one.
        const size_t values = interpret.valueCount(line);
        if (layoutLine == 0) {
            layoutLine = lines.lineNumber();
            layoutValues = values;
        } else if (values != layoutValues) {
            if (skipped) {
                if (skipped->firstOther.size() < AsciiSkippedLines::kListed)
                    skipped->firstOther.push_back(lines.lineNumber());
                ++skipped->otherCount;
            }
            continue;
        }
        ++accepted;
        if (!doubledLines || accepted == 1)
            points.push_back(*p);
        if (accepted == 2)
            accepted = 0;
    }
    if (skipped) {
        skipped->layoutLine = layoutLine;
        skipped->layoutValues = layoutValues;
    }
    if (progress)
        progress(1.0);
    return !cancel.load();
}

namespace {

// "1, 4, 9" with "..." when more were counted than listed.
QString listedLines(qint64 count, const std::vector<qint64>& first)
{
    QStringList numbers;
    for (qint64 n : first)
        numbers << QString::number(n);
    if (count > static_cast<qint64>(first.size()))
        numbers << QStringLiteral("...");
    return numbers.join(QStringLiteral(", "));
}

} // namespace

QString SkippedLinesText(const AsciiSkippedLines& skipped)
{
    QStringList parts;
    if (skipped.count > 0) {
        const QString listed = listedLines(skipped.count, skipped.first);
        parts << (skipped.count == 1 ? QStringLiteral("1 line skipped (line %1).").arg(listed)
                                     : QStringLiteral("%1 lines skipped (lines %2).").arg(skipped.count).arg(listed));
    }
    if (skipped.otherCount > 0) {
        const QString listed = listedLines(skipped.otherCount, skipped.firstOther);
        parts << QStringLiteral("%1 %2 another number of values than line %3 (%4 values) and %5 skipped (%6 %7).")
                     .arg(skipped.otherCount)
                     .arg(skipped.otherCount == 1 ? QStringLiteral("line holds") : QStringLiteral("lines hold"))
                     .arg(skipped.layoutLine)
                     .arg(skipped.layoutValues)
                     .arg(skipped.otherCount == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                     .arg(skipped.otherCount == 1 ? QStringLiteral("line") : QStringLiteral("lines"))
                     .arg(listed);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace document
