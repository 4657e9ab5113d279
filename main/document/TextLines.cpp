#include "document/TextLines.h"

#include "common/geometry/InputLimits.h"
#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/DecimalNumber.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace document {

bool TextLines::open(const QString& path, QString* error)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file_.errorString());
        return false;
    }
    const qint64 size = file_.size();
    if (const uchar* mapped = size > 0 ? file_.map(0, size) : nullptr) {
        openText(std::string_view(reinterpret_cast<const char*>(mapped), static_cast<size_t>(size)));
        return true;
    }
    data_ = file_.readAll();
    if (file_.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file_.errorString());
        return false;
    }
    openText(std::string_view(data_.constData(), static_cast<size_t>(data_.size())));
    return true;
}

void TextLines::openText(std::string_view text)
{
    text_ = textparser::SkipByteOrderMark(text);
    pos_ = 0;
    nextLf_ = std::string_view::npos;
    lineNumber_ = 0;
}

bool TextLines::next(std::string_view& line)
{
    // A file that ends with a line end has no further (empty) line.
    if (pos_ >= text_.size())
        return false;
    // The next LF is found once and kept, so a file of lone CRs is not searched to its end for
    // every line; a CR before that LF ends the line first.
    if (nextLf_ == std::string_view::npos || nextLf_ < pos_) {
        const void* lf = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
        nextLf_ = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text_.data()) : text_.size();
    }
    size_t end = nextLf_;
    if (const void* cr = std::memchr(text_.data() + pos_, '\r', end - pos_))
        end = static_cast<size_t>(static_cast<const char*>(cr) - text_.data());
    if (end >= text_.size()) {
        line = text_.substr(pos_);
        pos_ = text_.size() + 1;
    } else {
        line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    }
    ++lineNumber_;
    return true;
}

namespace {

size_t countByte(std::string_view text, char c)
{
    // An empty view may carry no pointer at all, which memchr must not see even for 0 bytes.
    if (text.empty())
        return 0;
    size_t n = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while ((p = static_cast<const char*>(std::memchr(p, c, static_cast<size_t>(end - p)))) != nullptr) {
        ++n;
        ++p;
    }
    return n;
}

} // namespace

size_t ExpectedLineCount(std::string_view text)
{
    const size_t lf = countByte(text, '\n');
    return 1 + (lf > 0 ? lf : countByte(text, '\r'));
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
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    double v = 0;
    const auto res = textparser::FromChars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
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
    // One comma between digits, the rest a number: "1,25", "-0,5e3" (a value of a few bytes).
    const std::string_view t = trimmed(text);
    const size_t comma = t.find(',');
    if (comma != std::string_view::npos && t.size() <= 64 && t.find(',', comma + 1) == std::string_view::npos &&
        comma > 0 && comma + 1 < t.size() && t[comma - 1] >= '0' && t[comma - 1] <= '9' && t[comma + 1] >= '0' &&
        t[comma + 1] <= '9') {
        std::string dotted(t);
        dotted[comma] = '.';
        double v = 0;
        if (parseFiniteNumber(dotted, v))
            return NumberRefusal::DecimalComma;
    }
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
