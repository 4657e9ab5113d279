// Point text files: one point per line, read into a new saved element and written from a
// saved element. Both run over whole files in memory, so a million points load in a blink.
#include "ElementStore.h"

#include "common/geometry/InputLimits.h"
#include "common/savefile/SaveFileWrite.h"
#include "common/textparser/ByteOrderMark.h"
#include "common/textparser/DecimalNumber.h"
#include "common/textparser/FieldSplit.h"
#include "common/textparser/LineCursor.h"
#include "common/textparser/NumberFields.h"
#include "common/textparser/QuotedHead.h"
#include "common/textparser/TextEncoding.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace plotwerk {
namespace {

// Columns of a definition word, in the order x, y, z, U, V, w, d, UT, LT; 0 for unknown words.
int definitionColumns(const QString& definition)
{
    if (definition == QLatin1String("XY"))
        return 2;
    if (definition == QLatin1String("XYZ"))
        return 3;
    if (definition == QLatin1String("XYZIJK"))
        return 6;
    if (definition == QLatin1String("XYZIJKD"))
        return 7;
    if (definition == QLatin1String("XYZIJKDUL"))
        return 9;
    return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Reads a field as the user's number conversion would after every "." became `CDS`: the
// result text is read with the locale's decimal separator as the decimal sign.
class FieldReader {
public:
    FieldReader(const QString& cds, QChar localeSeparator)
    {
        const char loc = localeSeparator.toLatin1();
        general_ = cds.size() != 1 || cds.at(0).unicode() > 127 || localeSeparator.unicode() > 127;
        if (general_) {
            cds_ = cds;
            loc_ = localeSeparator;
            return;
        }
        for (int c = 0; c < 256; ++c)
            map_[c] = static_cast<char>(c);
        map_[static_cast<unsigned char>('.')] = cds.at(0).toLatin1();
        for (int c = 0; c < 256; ++c)
            if (map_[c] == loc)
                map_[c] = '.';
        identity_ = true;
        for (int c = 0; c < 256; ++c)
            identity_ = identity_ && map_[c] == static_cast<char>(c);
    }

    // True when fields are read as written (no decimal sign to swap).
    bool readsAsWritten() const { return !general_ && identity_; }

    bool read(std::string_view field, double& value) const
    {
        if (general_)
            return readGeneral(field, value);
        if (identity_)
            return parse(field, value);
        char buf[64];
        std::string big;
        char* out = buf;
        if (field.size() > sizeof buf) {
            big.resize(field.size());
            out = big.data();
        }
        for (size_t i = 0; i < field.size(); ++i)
            out[i] = map_[static_cast<unsigned char>(field[i])];
        return parse(std::string_view(out, field.size()), value);
    }

    static bool parse(std::string_view s, double& value)
    {
        // Only one plain number: no "inf", "nan" or a second sign, none beyond the largest coordinate.
        double v = 0;
        if (textparser::ReadDecimal(s, v) != textparser::DecimalRead::Ok || !geom::IsUsableCoordinate(v))
            return false;
        value = v;
        return true;
    }

private:
    bool readGeneral(std::string_view field, double& value) const
    {
        QString t = QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size()));
        t.replace(QLatin1Char('.'), cds_);
        t.replace(loc_, QLatin1Char('.'));
        const QByteArray bytes = t.toLatin1();
        return parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), value);
    }

    char map_[256] = {};
    bool identity_ = false;
    bool general_ = false;
    QString cds_;
    QChar loc_;
};

// Appends the value with seven decimals and "." right-aligned in `width` characters (a longer
// text is kept whole), as printf("%*.7f") writes it in the C locale.
void appendFixed7(std::string& out, double value, int width)
{
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 7);
    const size_t len = ec == std::errc() ? static_cast<size_t>(end - buf) : 0;
    if (len < static_cast<size_t>(width))
        out.append(static_cast<size_t>(width) - len, ' ');
    out.append(buf, len);
}

} // namespace

bool ElementStore::LoadFile(const QString& FName, const QString& PSeqName, const QString& Definition,
                            int Discard, const QString& CDS)
{
    InitPSeq();
    // The message names why: the system's reason, or the line (from 1) with the value it
    // cannot read, quoted by its head only.
    auto fail = [&FName](const QString& why) {
        platform::MsgBox(QStringLiteral("Problems opening and reading ") + FName + QStringLiteral(" (") + why
                             + QStringLiteral("). Please check the file!"),
                         platform::vbCritical);
        return false;
    };
    auto failAt = [&fail](long long line, std::string_view value) {
        return fail(QStringLiteral("line %1: \"%2\" is %3")
                        .arg(line)
                        .arg(textparser::QuotedHead(trimmed(value)))
                        .arg(textparser::NumeralOutOfRange(value, geom::kLargestCoordinate) ? QStringLiteral("out of range")
                                                                                  : QStringLiteral("not a number")));
    };
    QFile file(FName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Mapped when the file allows it (no copy of a large file), read whole otherwise.
    QByteArray data;
    std::string_view text;
    const qint64 size = file.size();
    if (const uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        text = std::string_view(reinterpret_cast<const char*>(mapped), static_cast<size_t>(size));
    } else {
        data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fail(file.errorString());
        text = std::string_view(data.constData(), static_cast<size_t>(data.size()));
    }
    // UTF-16, UTF-32 and binary content are named, not read as lines of odd letters.
    if (const std::string why = textparser::UnreadableTextReason(text); !why.empty())
        return fail(QString::fromStdString(why));
    // An editor's byte-order mark is no part of the first line.
    text = textparser::SkipByteOrderMark(text);
    // Blank lines at the end of the file are no data lines.
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return fail(QStringLiteral("the file holds no line"));

    // Lines end at CR LF, LF or a lone CR.
    textparser::LineCursor lines(text);
    std::string_view firstLine;
    lines.next(firstLine);
    const size_t semicolon = firstLine.find(';');
    const std::string_view separator = semicolon != std::string_view::npos && semicolon >= 1 ? ";" : ",";

    const int columns = definitionColumns(Definition);
    const FieldReader reader(CDS, GetDecimalSeparator());
    PSeq& element = current();
    if (columns > 0)
        element.ReservePoints(textparser::ExpectedLineCount(text));
    const bool plain = reader.readsAsWritten();

    // A line holds the definition's values, or the nine of the layout ExportFile writes, whose
    // columns past the definition are 0. Any other count is a value missing, one that would be
    // lost, or a number written with a decimal comma and split in two: the file is refused.
    const QString takes = QStringLiteral("\"%1\" takes %2 (or the nine of a point file this program writes, those past "
                                         "the first %2 being 0)")
                              .arg(Definition)
                              .arg(columns);
    auto failCount = [&fail, &takes](long long line, size_t count) {
        return fail(QStringLiteral("line %1 holds %2 values; %3").arg(line).arg(count).arg(takes));
    };
    lines.reset(text);
    long long counter = 0;
    for (std::string_view line; lines.next(line); ++counter) {
        if (counter < Discard || columns == 0)
            continue;
        const size_t count = 1 + static_cast<size_t>(std::count(line.begin(), line.end(), separator.front()));
        if (count != static_cast<size_t>(columns) && count != 9)
            return trimmed(line).empty() ? failAt(counter + 1, line) : failCount(counter + 1, count);
        // Every value of the line is read (the nine of a point file too); those past the
        // definition must be 0 and are not kept.
        double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        const int values = static_cast<int>(count);
        const auto extraNotZero = [&](int c) {
            std::string_view fields[9];
            textparser::SplitFields(line, separator, fields, 9);
            return fail(QStringLiteral("line %1: value %2 is \"%3\", not 0; %4")
                            .arg(counter + 1)
                            .arg(c + 1)
                            .arg(textparser::QuotedHead(trimmed(fields[c])))
                            .arg(takes));
        };
        if (plain && textparser::ReadExactNumberFields(line, separator.front(), values, v)) {
            for (int c = columns; c < values; ++c)
                if (v[c] != 0)
                    return extraNotZero(c);
        } else {
            std::string_view fields[9];
            textparser::SplitFields(line, separator, fields, values);
            for (int c = 0; c < values; ++c) {
                if (!reader.read(fields[c], v[c]))
                    return failAt(counter + 1, fields[c]);
                if (c >= columns && v[c] != 0)
                    return extraNotZero(c);
            }
        }
        std::fill(v + columns, v + 9, 0.0);
        // A new element has no point keys: append straight to its points.
        element.points().push_back(Point{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], 0.0});
    }
    // Header lines and no data: no element is made, as from a file that holds no line.
    if (columns > 0 && element.points().empty())
        return fail(QStringLiteral("the file holds no data line after its %1 header lines").arg(counter));

    element.EleType = QStringLiteral("CRV");
    element.Visible = true;
    element.ConnectPoints = true;
    element.a = 0.0;
    SavePseq(PSeqName);
    return true;
}

bool ElementStore::ExportFile(const QString& FName, const QString& PSeqName, const QString& Definition,
                              int /*Discard*/, const QString& /*CDS*/)
{
    auto fail = [&FName](const QString& why) {
        platform::MsgBox(QStringLiteral("Problems saving ") + FName + QStringLiteral(". ") + why,
                         platform::vbCritical);
        return false;
    };
    if (!LoadPseqName(PSeqName))
        return fail(QStringLiteral("There is no element named ") + PSeqName + QStringLiteral("."));

    QSaveFile file(FName);
    // A failure names the system's reason ("No space left on device").
    const auto reason = [&file] { return QStringLiteral("Please check! (%1)").arg(file.errorString()); };
    if (!savefile::Open(file))
        return fail(reason());
    const int columns = definitionColumns(Definition);
    constexpr size_t kChunk = 1 << 20;
    std::string buf;
    buf.reserve(kChunk + 512);
    bool written = true;
    if (columns > 0) {
        for (const Point& p : current()) {
            const double v[9] = {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT};
            for (int c = 0; c < 9; ++c) {
                if (c > 0)
                    buf.append(", ");
                if (c < columns)
                    appendFixed7(buf, v[c], 13);
                else
                    buf.push_back('0');
            }
            buf.append("\r\n");
            if (buf.size() >= kChunk) {
                written = written && savefile::WriteAll(file, buf.data(), static_cast<qint64>(buf.size()));
                buf.clear();
            }
        }
    }
    written = written && savefile::WriteAll(file, buf.data(), static_cast<qint64>(buf.size()));
    if (!written || !file.commit())
        return fail(reason());
    return true;
}

} // namespace plotwerk
