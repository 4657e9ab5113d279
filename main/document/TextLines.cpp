#include "document/TextLines.h"

#include "common/geometry/InputLimits.h"
#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/DecimalNumber.h"
#include "common/textparser/TextEncoding.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace document {

bool TextLines::open(const QString& path, QString* error)
{
    reason_.clear();
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    };
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly))
        return fail(file_.errorString());
    std::string_view bytes;
    const qint64 size = file_.size();
    if (const uchar* mapped = size > 0 ? file_.map(0, size) : nullptr) {
        bytes = std::string_view(reinterpret_cast<const char*>(mapped), static_cast<size_t>(size));
    } else {
        data_ = file_.readAll();
        if (file_.error() != QFileDevice::NoError)
            return fail(file_.errorString());
        bytes = std::string_view(data_.constData(), static_cast<size_t>(data_.size()));
    }
    // Looked at before a mark is skipped: the marks of UTF-16 and UTF-32 tell their form.
    reason_ = UnreadableTextReason(bytes);
    if (!reason_.isEmpty())
        return fail(reason_);
    openText(bytes);
    return true;
}

void TextLines::openText(std::string_view text) { cursor_.reset(textparser::SkipByteOrderMark(text)); }

QString UnreadableTextReason(std::string_view bytes)
{
    return QString::fromStdString(textparser::UnreadableTextReason(bytes));
}

QString decodeLine(std::string_view line)
{
    bool ascii = true;
    for (char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

QString decodeLineStart(std::string_view line, size_t maxBytes)
{
    if (line.size() <= maxBytes)
        return decodeLine(line);
    size_t end = maxBytes;
    // A UTF-8 character is at most four bytes: step back over its continuation bytes.
    for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80; ++k)
        --end;
    return decodeLine(line.substr(0, end));
}

QByteArray encodeLine(const QString& text) { return text.toUtf8(); }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool parseNumber(std::string_view text, double& value)
{
    if (textparser::ReadDecimal(text, value) == textparser::DecimalRead::Ok)
        return true;
    // The words of a value that is not finite ("nan", "-inf", "Infinity") read as what they
    // name, for the readers that give such a value its default with a note.
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    const std::string_view word = !t.empty() && t.front() == '-' ? t.substr(1) : t;
    if (word.empty() || !((word.front() | 0x20) == 'i' || (word.front() | 0x20) == 'n'))
        return false;
    double v = 0;
    const auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return false;
    value = v;
    return true;
}

bool parseFiniteNumber(std::string_view text, double& value)
{
    double v = 0;
    if (!parseNumber(text, v) || !geom::IsUsableCoordinate(v))
        return false;
    value = v;
    return true;
}

NumberRefusal whyNotFinite(std::string_view text)
{
    if (textparser::NumeralOutOfRange(text, geom::kLargestCoordinate))
        return NumberRefusal::OutOfRange;
    if (textparser::WrittenWithDecimalComma(text))
        return NumberRefusal::DecimalComma;
    return NumberRefusal::NotANumber;
}

QString refusalWords(std::string_view text)
{
    switch (whyNotFinite(text)) {
    case NumberRefusal::OutOfRange: return QStringLiteral("out of range");
    case NumberRefusal::DecimalComma:
        return QStringLiteral("not a number (written with a decimal comma; numbers are written with \".\")");
    case NumberRefusal::NotANumber: break;
    }
    return QStringLiteral("not a number");
}

} // namespace document
