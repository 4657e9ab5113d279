#include "engine/ResultFile.h"

#include "platform/memory/LargePages.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <future>
#include <vector>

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

// A row line waiting in a batch, with its number in the file.
struct PendingRow {
    QByteArrayView line;
    int lineNumber = 0;
};

// Rows a thread reads at the least, and the threads a batch is shared among at the most.
constexpr size_t kRowsPerThread = 8192;
constexpr size_t kMostRowThreads = 4;

// Reads the batch's rows onto the end of `rows`, a large batch shared among a few threads; the
// index in the batch of the first line that is not a row, -1 when all are.
qsizetype readRowBatch(const std::vector<PendingRow>& batch, std::vector<ResultRow>& rows)
{
    const size_t first = rows.size();
    rows.resize(first + batch.size());
    const size_t parts = std::clamp<size_t>(batch.size() / kRowsPerThread, 1, kMostRowThreads);
    std::vector<qsizetype> refused(parts, -1);
    const auto readPart = [&](size_t part) {
        const size_t from = batch.size() * part / parts, to = batch.size() * (part + 1) / parts;
        for (size_t i = from; i < to; ++i)
            if (!row(batch[i].line, rows[first + i])) {
                refused[part] = static_cast<qsizetype>(i);
                return;
            }
    };
    std::vector<std::future<void>> others;
    for (size_t part = 1; part < parts; ++part)
        others.push_back(std::async(std::launch::async, readPart, part));
    readPart(0);
    for (std::future<void>& other : others)
        other.get();
    for (const qsizetype at : refused)
        if (at >= 0)
            return at;
    return -1;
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
        // Rows are read a batch at a time; a batch ends before each progress report, so that a
        // refused row, a report and a cancel come in the order of the lines.
        std::vector<PendingRow> batch;
        const auto readBatch = [&] {
            const qsizetype bad = readRowBatch(batch, block.rows);
            if (bad >= 0) {
                const PendingRow& r = batch[static_cast<size_t>(bad)];
                return fail(QStringLiteral("line %1 is not a row of numbers: \"%2\"")
                                .arg(r.lineNumber)
                                .arg(QString::fromUtf8(r.line.first(std::min<qsizetype>(r.line.size(), 80)))));
            }
            batch.clear();
            return true;
        };
        bool ended = false;
        while (nextLine(text, pos, line)) {
            ++lineNumber;
            if (line.startsWith("$END")) {
                ended = true;
                break;
            }
            if (progress && lineNumber % kResultLinesPerProgress == 0) {
                if (!readBatch())
                    return false;
                if (!progress(static_cast<double>(pos) / static_cast<double>(std::max<qsizetype>(text.size(), 1))))
                    return fail(QString::fromLatin1(kReadCancelled));
            }
            batch.push_back({line, lineNumber});
            if (batch.size() >= static_cast<size_t>(kResultLinesPerProgress) && !readBatch())
                return false;
        }
        if (!readBatch())
            return false;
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
