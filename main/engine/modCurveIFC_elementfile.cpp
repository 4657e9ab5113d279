#include "engine/modCurveIFC_elementfile.h"

#include "common/savefile/SaveFileWrite.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/memory/ParallelParts.h"
#include "platform/numtext/NumText.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <thread>

namespace modCurveIFC {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kElementRowsPerProgress = ElementRowsPerProgress;
constexpr const char* kEngineHeaderRest = ",TYP=APT, FLD=(X,Y,Z))";

struct Values {
    double x, y, z, u, v, w, d, ut, lt;
};

Values pointAt(const plotwerk::Point& q) { return {q.x, q.y, q.z, q.U, q.V, q.w, q.d, q.UT, q.LT}; }

// The decimals form: "####0." and the "Decimals" setting's zeros, with "." or, for the
// spreadsheet table, the user's separator in its place.
void decimalsRow(QByteArray& out, std::initializer_list<double> values, const char* sep, char point = '.')
{
    const QString pattern = modOthers::DecimalsFormat(core::AppSettings.Decimals);
    bool first = true;
    for (double v : values) {
        if (!first)
            out += sep;
        first = false;
        QByteArray text = numtext::Format(v, pattern).toLatin1();
        if (point != '.')
            text.replace('.', point);
        out += text;
    }
}

// Names in the engine's files are UTF-8; the point files for other programs carry Latin-1.
QByteArray nameBytes(const QString& name, int layout)
{
    return layout == LayoutEngineBlock ? name.toUtf8() : name.toLatin1();
}

void header(QByteArray& out, const QString& name, int layout, const char* rest)
{
    out += "$ELE (NAM=" + nameBytes(name, layout) + rest + kCrLf;
}

} // namespace

void AppendFixed5(QByteArray& out, double value) { numtext::AppendFixed(out, value, 5, 11); }

void AppendFixedRow(QByteArray& out, std::initializer_list<double> values)
{
    numtext::AppendFixedFields(out, values, 5, 11, ", ", kCrLf);
}

namespace {

// A file written a megabyte at a time keeps one buffer of that size, not one of the whole
// file: a buffer of the whole file is memory faulted in row by row for nothing.
constexpr qsizetype kElementDrainBytes = 1 << 20;

// A row of the layouts in the fixed form (0, 1 and 5) in the layout's order of the fields.
void appendFixedRowOf(QByteArray& out, int layout, const Values& p)
{
    if (layout == LayoutDocumentRows)
        AppendFixedRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d, p.ut, p.lt});
    else
        AppendFixedRow(out, {p.x, p.y, p.z, p.ut, p.u, p.v, p.w, p.d, p.lt});
}

bool isFixedRowLayout(int layout)
{
    return layout == LayoutDocumentRows || layout == LayoutEngineBlock || layout == LayoutEngineRows;
}

// Elements from this many rows on are put together on several threads.
constexpr int kParallelRowsFrom = 1 << 16;
constexpr size_t kRowsPerPart = 8192;   // about a megabyte of rows

// The lines of a fixed-form layout written to `file`: the rows are put together a batch of parts
// at a time, side by side, while the calling thread writes the batch before in order (two sets
// of buffers, kept from batch to batch).
bool writeFixedRowsParallel(QFileDevice& file, plotwerk::ElementStore& store, int layout, const QString& name)
{
    QByteArray edge;
    if (layout == LayoutEngineBlock)
        header(edge, name, layout, kEngineHeaderRest);
    if (!savefile::WriteAll(file, edge))
        return false;
    const std::vector<plotwerk::Point>& rows = store.CurrentObject()->points();
    const size_t partsPerBatch = platform::WorkerThreads();
    const size_t rowsPerBatch = kRowsPerPart * partsPerBatch;
    std::vector<QByteArray> ready(partsPerBatch), next(partsPerBatch);
    const auto format = [&](std::vector<QByteArray>& parts, size_t from) {
        platform::RunParts(partsPerBatch, [&](size_t part, size_t) {
            QByteArray& out = parts[part];
            out.resize(0);
            const size_t begin = std::min(rows.size(), from + part * kRowsPerPart);
            const size_t end = std::min(rows.size(), begin + kRowsPerPart);
            out.reserve(static_cast<qsizetype>(kRowsPerPart) * 128);
            for (size_t i = begin; i < end; ++i)
                appendFixedRowOf(out, layout, pointAt(rows[i]));
        });
    };
    format(ready, 0);
    bool ok = true;
    for (size_t from = 0; from < rows.size(); from += rowsPerBatch) {
        std::thread ahead;
        if (from + rowsPerBatch < rows.size())
            ahead = std::thread([&, from] { format(next, from + rowsPerBatch); });
        for (const QByteArray& out : ready)
            ok = ok && savefile::WriteAll(file, out);
        if (ahead.joinable())
            ahead.join();
        if (!ok)
            return false;
        ready.swap(next);
    }
    edge.resize(0);
    if (layout == LayoutEngineBlock)
        edge += QByteArray("$END") + kCrLf;
    return savefile::WriteAll(file, edge);
}

// The lines of AppendElementLines. With `drain`, `out` is handed to it whenever it holds
// kElementDrainBytes or more (it empties the buffer and keeps its room); false from it stops
// the writing like a false progress.
bool appendElement(QByteArray& out, plotwerk::ElementStore& store, int layout, const QString& name,
                   const std::function<bool(double)>& progress, const std::function<bool(QByteArray&)>& drain)
{
    if (layout < LayoutDocumentRows || layout > LayoutEngineRows)
        return true;
    const int n = store.CountLines();
    const QChar userPoint = numtext::DecimalSeparator();
    const char tablePoint = userPoint.unicode() < 0x80 ? char(userPoint.unicode()) : '.';
    switch (layout) {
    case LayoutEngineBlock:
        header(out, name, layout, kEngineHeaderRest);
        break;
    case LayoutTravexApt:
        header(out, name, layout, ",TYP=APT, FLD=(X,Y,Z,U,V,W,A))");
        break;
    case LayoutTravexNpt:
        header(out, name, layout, ",TYP=NPT, FLD=(X,Y,Z,U,V,W,T))");
        break;
    case LayoutTable:
        out += "Name:;" + nameBytes(name, layout) + ";Points:;" + QByteArray::number(n) + kCrLf;
        out += QByteArray("X Value;Y Value;Z Value;I Value;J Value;K Value;Deviation;UT;LT") + kCrLf;
        break;
    default:
        break;
    }
    // The table gives the tolerances in force: the element's general ones when it uses them.
    const bool generalTols = layout == LayoutTable && store.GetBoolProp(QStringLiteral("UseGenTols"));
    const double generalUt = generalTols ? store.GetDoubleProp(QStringLiteral("UT")) : 0.0;
    const double generalLt = generalTols ? store.GetDoubleProp(QStringLiteral("LT")) : 0.0;
    if (drain)
        out.reserve(std::max(out.capacity(), kElementDrainBytes + 4096));
    else
        out.reserve(out.size() + qsizetype(n) * 128 + 256); // 117 bytes a row in the fixed form
    // The rows read in place: n > 0 means there is a current element.
    const std::vector<plotwerk::Point>* rows = n > 0 ? &store.CurrentObject()->points() : nullptr;
    for (int i = 1; i <= n; ++i) {
        if (progress && i % kElementRowsPerProgress == 0 && !progress(static_cast<double>(i) / n))
            return false;
        if (drain && out.size() >= kElementDrainBytes && !drain(out))
            return false;
        const Values p = pointAt((*rows)[static_cast<size_t>(i - 1)]);
        switch (layout) {
        case LayoutDocumentRows:
        case LayoutEngineBlock:
        case LayoutEngineRows:
            appendFixedRowOf(out, layout, p);
            break;
        case LayoutTravexApt:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d}, ", ");
            out += kCrLf;
            break;
        case LayoutTravexNpt:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w}, ", ");
            out += QByteArray(", PRB") + kCrLf;
            break;
        case LayoutTable:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d, generalTols ? generalUt : p.ut,
                              generalTols ? generalLt : p.lt}, ";", tablePoint);
            out += kCrLf;
            break;
        default:
            break;
        }
    }
    if (layout >= LayoutEngineBlock && layout <= LayoutTravexNpt)
        out += QByteArray("$END") + kCrLf;
    return true;
}

} // namespace

bool AppendElementLines(QByteArray& out, plotwerk::ElementStore& store, int layout, const QString& name,
                        const std::function<bool(double)>& progress)
{
    return appendElement(out, store, layout, name, progress, {});
}

void AppendEngineBlockPiece(QByteArray& out, const QString& name, const std::vector<plotwerk::Point>& points,
                            size_t from, size_t to)
{
    if (from == 0)
        header(out, name, LayoutEngineBlock, kEngineHeaderRest);
    out.reserve(out.size() + static_cast<qsizetype>(to - from) * 128 + 16);
    for (size_t i = from; i < to; ++i) {
        const plotwerk::Point& p = points[i];
        AppendFixedRow(out, {p.x, p.y, p.z, p.UT, p.U, p.V, p.w, p.d, p.LT});
    }
    if (to == points.size())
        out += QByteArray("$END") + kCrLf;
}

bool WriteTextFile(const QString& path, const QByteArray& text, bool overwrite, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written: %2").arg(path, why);
        return false;
    };
    if (overwrite) {
        QSaveFile file(path);
        if (!savefile::Open(file) || !savefile::WriteAll(file, text) || !file.commit())
            return fail(file.errorString());
        return true;
    }
    // Appending adds a block to a file its caller has just begun; there is nothing to begin here.
    if (!QFile::exists(path))
        return fail(QStringLiteral("there is no file to append to"));
    QFile file(path);
    if (!savefile::Open(file, QIODevice::WriteOnly | QIODevice::Append))
        return fail(file.errorString());
    // A block that does not go in whole is taken out again: the file keeps its earlier blocks.
    const qint64 before = file.size();
    if (!savefile::WriteAll(file, text)) {
        const QString why = file.errorString();
        file.resize(before);
        return fail(why);
    }
    return true;
}

bool WriteElementFile(plotwerk::ElementStore& store, const QString& path, int layout, const QString& name,
                      bool overwrite, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written: %2").arg(path, why);
        return false;
    };
    // As WriteTextFile, the lines going to the file a megabyte at a time.
    if (!overwrite && !QFile::exists(path))
        return fail(QStringLiteral("there is no file to append to"));
    QSaveFile whole(path);
    QFile end(path);
    QFileDevice& file = overwrite ? static_cast<QFileDevice&>(whole) : static_cast<QFileDevice&>(end);
    if (!savefile::Open(file, overwrite ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::Append))
        return fail(file.errorString());
    const auto drain = [&file](QByteArray& text) {
        const bool ok = savefile::WriteAll(file, text);
        text.resize(0); // keeps the room for the next rows
        return ok;
    };
    QByteArray text;
    const qint64 before = overwrite ? 0 : end.size();
    const bool written = isFixedRowLayout(layout) && store.CountLines() >= kParallelRowsFrom
                             ? writeFixedRowsParallel(file, store, layout, name)
                             : appendElement(text, store, layout, name, {}, drain) && drain(text);
    if (!written || (overwrite && !whole.commit())) {
        const QString why = file.errorString();
        // An appended block that does not go in whole is taken out again.
        if (!overwrite)
            end.resize(before);
        return fail(why);
    }
    return true;
}

bool WriteElementFile(const QString& path, int layout, const QString& name, bool overwrite, QString* error)
{
    return WriteElementFile(core::mainWindow()->Draw2D1(), path, layout, name, overwrite, error);
}

} // namespace modCurveIFC
