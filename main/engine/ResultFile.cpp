#include "engine/ResultFile.h"

#include "common/textparser/DecimalNumber.h"
#include "common/textparser/QuotedHead.h"
#include "platform/memory/LargePages.h"
#include "platform/memory/ParallelParts.h"
#include "platform/memory/ParallelTouch.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Rows read between two calls of the progress of a result being read.
constexpr int kResultLinesPerProgress = 1 << 16;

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

// Up to nine numbers cut at ",", each with blanks around it and one optional sign; a row of fewer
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
        const auto res = textparser::ScanDecimal(p, end, out[static_cast<size_t>(k)]);
        // "nan" and "inf" read as numbers, but no result of the engine is one.
        if (res.ec != std::errc() || !std::isfinite(out[static_cast<size_t>(k)]))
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

// The work a thread takes at the least: bytes of text when the lines are found, rows when they
// are read.
constexpr qsizetype kBytesPerLineThread = 1 << 20;
constexpr size_t kRowsPerThread = 8192;

// Where each line of the text starts, in order: a large text is searched by a few threads, each
// in a stretch of its own. A last line without its end counts; an empty end after it does not.
std::vector<qsizetype> lineStarts(QByteArrayView text)
{
    const qsizetype size = text.size();
    const size_t parts = std::clamp<size_t>(static_cast<size_t>(size / kBytesPerLineThread), 1, platform::WorkerThreads());
    std::vector<std::vector<qsizetype>> found(parts);
    platform::RunParts(parts, [&](size_t part, size_t all) {
        const qsizetype from = size * static_cast<qsizetype>(part) / static_cast<qsizetype>(all);
        const qsizetype to = size * static_cast<qsizetype>(part + 1) / static_cast<qsizetype>(all);
        std::vector<qsizetype>& starts = found[part];
        starts.reserve(static_cast<size_t>((to - from) / 64 + 1));
        // The lines that start in [from, to): the first at `from` or after the line end before it.
        const char* const data = text.data();
        qsizetype at = from;
        if (from > 0) {
            const void* end = std::memchr(data + from - 1, '\n', static_cast<size_t>(size - from + 1));
            at = end ? static_cast<const char*>(end) - data + 1 : size;
        }
        while (at < to) {
            starts.push_back(at);
            const void* end = std::memchr(data + at, '\n', static_cast<size_t>(size - at));
            if (!end)
                break;
            at = static_cast<const char*>(end) - data + 1;
        }
    });
    if (parts == 1)
        return std::move(found.front());
    size_t total = 0;
    for (const std::vector<qsizetype>& f : found)
        total += f.size();
    std::vector<qsizetype> starts;
    starts.reserve(total);
    for (const std::vector<qsizetype>& f : found)
        starts.insert(starts.end(), f.begin(), f.end());
    return starts;
}

// The lines of a text found once, each without its end.
class ResultLines {
public:
    explicit ResultLines(QByteArrayView text) : text_(text), starts_(lineStarts(text)) {}
    size_t count() const { return starts_.size(); }
    QByteArrayView line(size_t i) const
    {
        QByteArrayView l = text_.sliced(starts_[i], next(i) - starts_[i]);
        if (l.endsWith('\n'))
            l.chop(1);
        if (l.endsWith('\r'))
            l.chop(1);
        return l;
    }
    bool startsWith(size_t i, const char* word) const
    {
        return text_[starts_[i]] == '$' && line(i).startsWith(word);
    }
    // The position after the line and its end, as far as the reading has come with it.
    qsizetype after(size_t i) const
    {
        const qsizetype end = next(i);
        return i + 1 < starts_.size() || text_.endsWith('\n') ? end : end + 1;
    }

private:
    qsizetype next(size_t i) const { return i + 1 < starts_.size() ? starts_[i + 1] : text_.size(); }
    QByteArrayView text_;
    std::vector<qsizetype> starts_;
};

// Reads the row lines [from, to) into rows[first + (i - from)], a large stretch shared among a
// few threads; the first line that is not a row, or -1 when all are.
qsizetype readRowLines(const ResultLines& lines, size_t from, size_t to, ResultRow* rows)
{
    const size_t count = to - from;
    const size_t parts = std::clamp<size_t>(count / kRowsPerThread, 1, platform::WorkerThreads());
    std::vector<qsizetype> refused(parts, -1);
    platform::RunParts(parts, [&](size_t part, size_t all) {
        const size_t a = from + count * part / all, b = from + count * (part + 1) / all;
        for (size_t i = a; i < b; ++i)
            if (!row(lines.line(i), rows[i - from])) {
                refused[part] = static_cast<qsizetype>(i);
                return;
            }
    });
    for (const qsizetype at : refused)
        if (at >= 0)
            return at;
    return -1;
}

} // namespace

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
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const ResultLines lines(text);
    const size_t count = lines.count();
    // Lines are numbered from 1 in what the user reads.
    for (size_t i = 0; i < count; ++i) {
        if (!lines.startsWith(i, "$ELE")) {
            if (found.empty() && i == 0)
                return fail(QStringLiteral("line 1 is not the header of an element"));
            continue; // the empty line after "$END"
        }
        ResultBlock block = header(lines.line(i));
        size_t end = i + 1;
        while (end < count && !lines.startsWith(end, "$END"))
            ++end;
        const size_t first = i + 1;
        // Room for the rows, its pages faulted in by a few threads before the rows are put in.
        block.rows.reserve(end - first);
        platform::AdviseLargePages(block.rows.data(), block.rows.capacity() * sizeof(ResultRow));
        platform::TouchPagesInParallel(block.rows.data(), block.rows.capacity() * sizeof(ResultRow));
        block.rows.resize(end - first);
        // The rows are read a stretch at a time; a stretch ends before each progress report (at
        // every kResultLinesPerProgress-th line), so that a refused row, a report and a cancel
        // come in the order of the lines.
        constexpr size_t every = kResultLinesPerProgress;
        size_t from = first;
        size_t reported = count; // the line reported last
        for (;;) {
            size_t to = end;
            if (progress) {
                // The next line numbered a multiple of `every`, not yet reported.
                size_t next = (from + every) / every * every - 1;
                if (next == reported)
                    next += every;
                to = std::min(end, next);
            }
            const qsizetype bad = readRowLines(lines, from, to, block.rows.data() + (from - first));
            if (bad >= 0) {
                const QByteArrayView l = lines.line(static_cast<size_t>(bad));
                return fail(QStringLiteral("line %1 is not a row of finite numbers: \"%2\"")
                                .arg(bad + 1)
                                .arg(textparser::QuotedHead(std::string_view(l.data(), static_cast<size_t>(l.size())))));
            }
            if (to == end)
                break;
            if (!progress(static_cast<double>(lines.after(to)) / static_cast<double>(std::max<qsizetype>(text.size(), 1))))
                return fail(QString::fromLatin1(kReadCancelled));
            reported = from = to;
        }
        if (end == count)
            return fail(QStringLiteral("the element \"%1\" has no \"$END\" line").arg(textparser::QuotedHead(block.name)));
        found.push_back(std::move(block));
        i = end;
    }
    if (found.empty())
        return fail(QStringLiteral("the file holds no element"));
    blocks = std::move(found);
    return true;
}

} // namespace engine
