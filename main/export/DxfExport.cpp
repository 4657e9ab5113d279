#include "export/DxfExport.h"

#include "common/savefile/SaveFileWrite.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PlaneAxes.h"
#include "export/PointExportScope.h"
#include "platform/numtext/NumText.h"

#include <QSaveFile>

#include <cmath>
#include <utility>
#include <vector>

namespace exports {
namespace {

constexpr qsizetype kDxfFlushBytes = qsizetype(1) << 20;

// The section streamed into a save file in pieces of about a megabyte.
class DxfStream {
public:
    explicit DxfStream(const QString& path) : file_(path) { ok_ = savefile::Open(file_); }
    void line(const char* text) { add(QByteArray(text)); }
    void line(const QByteArray& text) { add(text); }
    void pair(const char* code, double value)
    {
        line(code);
        line(DxfNumber(value));
    }
    bool commit(QString* error)
    {
        flush();
        if (ok_ && file_.commit())
            return true;
        *error = QStringLiteral("The file %1 could not be written: %2").arg(file_.fileName(), file_.errorString());
        file_.cancelWriting();
        return false;
    }

private:
    void add(const QByteArray& text)
    {
        buffer_ += text;
        buffer_ += "\r\n";
        if (buffer_.size() >= kDxfFlushBytes)
            flush();
    }
    void flush()
    {
        if (ok_ && !buffer_.isEmpty())
            ok_ = savefile::WriteAll(file_, buffer_);
        buffer_.clear();
    }

    QSaveFile file_;
    QByteArray buffer_;
    bool ok_ = false;
};

QByteArray dxfHandle(qint32* handle)
{
    ++*handle;
    return QByteArray::number(*handle, 16).toUpper();
}

// Writes the current curve's points.
void writeDxfCurve(DxfStream& out, plotwerk::ElementStore& store, const DxfExportChoice& choice,
                   const plotwerk::PlaneAxes& axes, qint32* handle)
{
    const std::shared_ptr<plotwerk::PSeq> curve = store.GetPSeq();
    const std::vector<plotwerk::Point>& pts = std::as_const(*curve).points();
    const bool polyline = choice.plane2D && !choice.points;
    // A closed curve is a closed polyline; a last point that repeats the first is left out, as
    // the closing flag already joins them.
    const bool closed = polyline && curve->Closed;
    size_t count = pts.size();
    if (closed && count > 2 && (pts.back().*axes.p == pts.front().*axes.p) && (pts.back().*axes.q == pts.front().*axes.q))
        --count;
    for (size_t i = 0; i < count; ++i) {
        const plotwerk::Point& p = pts[i];
        QByteArray h = dxfHandle(handle);
        if (!choice.plane2D) {
            for (const char* l : {" 0", "POINT", " 5"})
                out.line(l);
            out.line(h);
            out.line("  8");
            out.line("0");
            out.pair(" 10", p.x);
            out.pair(" 20", p.y);
            out.pair(" 30", p.z);
            continue;
        }
        if (polyline && i == 0) {
            for (const char* l : {" 0", "POLYLINE", " 5"})
                out.line(l);
            out.line(h);
            for (const char* l : {" 8", "0", " 66", "      1"})
                out.line(l);
            if (closed) {
                out.line(" 70");
                out.line("     1");
            }
            for (const char* l : {" 10", "0.00", " 20", " 0.00", " 30", "0.00"})
                out.line(l);
            h = dxfHandle(handle);
        }
        out.line("  0");
        out.line(polyline ? "VERTEX" : "POINT");
        out.line("  5");
        out.line(h);
        out.line("  8");
        out.line("0");
        out.pair(" 10", p.*axes.p);
        out.pair(" 20", p.*axes.q);
        out.pair(" 30", 0);
    }
    if (polyline && !pts.empty()) {
        ++*handle;
        out.line(" 0");
        out.line("SEQEND");
    }
}

// Half the length of a fitted line: half the distance between the first and the last point of
// its "_CRV" curve, 5 without one.
double dxfHalfLength(const plotwerk::ElementStore& store, const QString& line)
{
    const std::shared_ptr<const plotwerk::PSeq> source = store.PeekPseqName(line + QStringLiteral("_CRV"));
    if (!source || source->points().empty())
        return 5;
    const plotwerk::Point& a = source->points().front();
    const plotwerk::Point& b = source->points().back();
    return 0.5 * std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

bool isDxfGeometry(const plotwerk::PSeq& e)
{
    return e.Visible && (e.EleType == QLatin1String("CIR") || e.EleType == QLatin1String("LIN"));
}

void writeDxfGeometry(DxfStream& out, const plotwerk::ElementStore& store, const plotwerk::PlaneAxes& axes,
                      qint32* handle)
{
    const int count = store.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        const std::shared_ptr<const plotwerk::PSeq> e = store.PeekPseq(i);
        if (!e || !isDxfGeometry(*e))
            continue;
        plotwerk::Point at;
        at.x = e->x, at.y = e->y, at.z = e->z, at.U = e->U, at.V = e->V, at.w = e->w;
        const QByteArray h = dxfHandle(handle);
        const bool circle = e->EleType == QLatin1String("CIR");
        out.line("  0");
        out.line(circle ? "CIRCLE" : "LINE");
        out.line("  5");
        out.line(h);
        out.line("  8");
        out.line("0");
        if (circle) {
            out.pair(" 10", at.*axes.p);
            out.pair(" 20", at.*axes.q);
            out.pair(" 30", 0);
            out.pair(" 40", e->a * 0.5);
            continue;
        }
        const double half = dxfHalfLength(store, e->PSeqName);
        out.pair(" 10", at.*axes.p + half * at.*axes.m);
        out.pair(" 20", at.*axes.q + half * at.*axes.n);
        out.pair(" 30", 0);
        out.pair(" 11", at.*axes.p - half * at.*axes.m);
        out.pair(" 21", at.*axes.q - half * at.*axes.n);
        out.pair(" 31", 0);
    }
}

} // namespace

QByteArray DxfNumber(double value) { return numtext::Format(value, u"#####0.000000").toLatin1(); }

bool ExportDxf(plotwerk::ElementStore& store, const QString& path, const DxfExportChoice& choice, qint32* handle,
               DxfExportOutcome* outcome, QString* error)
{
    *outcome = {};
    ScopeCurrentKeeper keeper(store);
    outcome->currentNotCurve = choice.scope == ScopeCurrent
                               && store.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV");
    const std::vector<int> curves = ScopeCurvePositions(store, choice.scope);
    for (int position : curves) {
        LoadScopeCurve(store, position);
        outcome->entities += store.CountLines();
    }
    if (choice.geometry)
        for (int i = 1; i <= store.CountPSeq(); ++i)
            if (const auto e = store.PeekPseq(i); e && isDxfGeometry(*e))
                ++outcome->entities;
    if (outcome->entities == 0)
        return true;

    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(choice.workPlane);
    if (!axes)
        axes = &plotwerk::kPlaneXY;
    DxfStream out(path);
    for (const char* l : {"  0", "SECTION", "  2", "ENTITIES"})
        out.line(l);
    for (int position : curves) {
        LoadScopeCurve(store, position);
        writeDxfCurve(out, store, choice, *axes, handle);
    }
    if (choice.geometry)
        writeDxfGeometry(out, store, *axes, handle);
    for (const char* l : {"  0", "ENDSEC", "  0", "EOF"})
        out.line(l);
    if (!out.commit(error))
        return false;
    outcome->written = true;
    return true;
}

} // namespace exports
