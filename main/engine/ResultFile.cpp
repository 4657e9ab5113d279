#include "engine/ResultFile.h"

#include "platform/memory/LargePages.h"

#include <QFile>

#include <charconv>

namespace engine {
namespace {

// Rows read between two calls of the progress of a result being read.
constexpr int kResultLinesPerProgress = 1 << 16;

// The next line without its end; false at the end of the text.
bool nextLine(QByteArrayView text, qsizetype& pos, QByteArrayView& line)
{
    if (pos >= text.size())
        return false;
    qsizetype end = text.indexOf('\n', pos);
    if (end < 0)
        end = text.size();
    line = text.sliced(pos, end - pos);
    if (line.endsWith('\r'))
        line.chop(1);
    pos = end + 1;
    return true;
}

// The text between the first `open` after `from` and the next `close`; empty when missing.
QString between(QByteArrayView line, qsizetype& from, char open, char close)
{
    const qsizetype a = line.indexOf(open, from);
    if (a < 0) {
        from = line.size();
        return QString();
    }
    qsizetype b = line.indexOf(close, a + 1);
    if (b < 0)
        b = line.size();
    from = b + 1;
    return QString::fromUtf8(line.sliced(a + 1, b - a - 1));
}

ResultBlock header(QByteArrayView line)
{
    ResultBlock b;
    qsizetype at = 0;
    b.name = between(line, at, '=', ',');
    b.type = between(line, at, '=', ',');
    b.fields = between(line, at, '(', ')');
    return b;
}

// Up to nine numbers cut at ",", each with blanks around it and an optional "+"; a row of fewer
// repeats its last number. Read in one pass: a number ends where the characters of a number
// end, and only blanks may stand between it and its "," (or the end of the line).
bool row(QByteArrayView line, ResultRow& out)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    const auto skipBlanks = [&p, end] {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
    };
    int k = 0;
    while (k < 9) {
        skipBlanks();
        if (p < end && *p == '+')
            ++p;
        const auto res = std::from_chars(p, end, out[static_cast<size_t>(k)]);
        if (res.ec != std::errc())
            return false;
        p = res.ptr;
        ++k;
        skipBlanks();
        if (p == end)
            break;
        if (*p != ',')
            return false;
        ++p;
    }
    for (; k < 9; ++k)
        out[static_cast<size_t>(k)] = out[static_cast<size_t>(k - 1)];
    return true;
}

} // namespace

// Bytes of a result row as the engine writes it: nine numbers of 11 places and their separators.
constexpr qsizetype kLikelyRowBytes = 100;

const char* const ResultFile::kReadCancelled = "reading the result was cancelled";

bool ResultFile::load(const QString& path, QString* error, const std::function<bool(double)>& progress)
{
    blocks.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    // Read in place from the mapped file where it can be mapped (a large result is not copied).
    const qint64 size = file.size();
    if (size > 0) {
        if (const uchar* mapped = file.map(0, size)) {
            const bool ok = parse(QByteArrayView(reinterpret_cast<const char*>(mapped), size), error, progress);
            file.unmap(const_cast<uchar*>(mapped));
            return ok;
        }
    }
    const QByteArray text = file.readAll();
    return parse(text, error, progress);
}

bool ResultFile::parse(QByteArrayView text, QString* error, const std::function<bool(double)>& progress)
{
    blocks.clear();
    std::vector<ResultBlock> found;
    qsizetype pos = 0;
    int lineNumber = 0;
    QByteArrayView line;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    while (nextLine(text, pos, line)) {
        ++lineNumber;
        if (!line.startsWith("$ELE")) {
            if (found.empty() && lineNumber == 1)
                return fail(QStringLiteral("line 1 is not the header of an element"));
            continue; // the empty line after "$END"
        }
        ResultBlock block = header(line);
        // Room for the rows the rest of the text can hold at a likely length (nine fixed numbers
        // a row); a block of longer rows simply uses less of it.
        block.rows.reserve(static_cast<size_t>((text.size() - pos) / kLikelyRowBytes));
        platform::AdviseLargePages(block.rows.data(), block.rows.capacity() * sizeof(ResultRow));
        bool ended = false;
        while (nextLine(text, pos, line)) {
            ++lineNumber;
            if (line.startsWith("$END")) {
                ended = true;
                break;
            }
            if (progress && lineNumber % kResultLinesPerProgress == 0
                && !progress(static_cast<double>(pos) / static_cast<double>(std::max<qsizetype>(text.size(), 1))))
                return fail(QString::fromLatin1(kReadCancelled));
            ResultRow r;
            if (!row(line, r))
                return fail(QStringLiteral("line %1 is not a row of numbers: \"%2\"")
                                .arg(lineNumber)
                                .arg(QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), 80)))));
            block.rows.push_back(r);
        }
        if (!ended)
            return fail(QStringLiteral("the element \"%1\" has no \"$END\" line").arg(block.name));
        found.push_back(std::move(block));
    }
    if (found.empty())
        return fail(QStringLiteral("the file holds no element"));
    blocks = std::move(found);
    return true;
}

} // namespace engine
