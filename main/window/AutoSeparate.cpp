#include "window/AutoSeparate.h"

#include "drawcontrol/ElementStore.h"

#include <cmath>
#include <utility>

namespace mainwindow {
namespace {

double step(const std::vector<plotwerk::Point>& p, size_t i)
{
    if (i + 1 >= p.size())
        return 0.0;
    const plotwerk::Point& a = p[i];
    const plotwerk::Point& b = p[i + 1];
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The saved element of that name without changing the current one.
std::shared_ptr<const plotwerk::PSeq> peekByName(const plotwerk::ElementStore& store, const QString& name)
{
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        auto e = store.PeekPseq(i);
        if (e->PSeqName == name)
            return e;
    }
    return nullptr;
}

} // namespace

double SeparationThreshold(const std::vector<plotwerk::Point>& points)
{
    return 5.0 * (step(points, 0) + step(points, 1) + step(points, 2)) / 3.0;
}

std::vector<PointRun> SeparationRuns(const std::vector<plotwerk::Point>& points)
{
    std::vector<PointRun> runs;
    const int n = static_cast<int>(points.size());
    if (n == 0)
        return runs;
    const double T = SeparationThreshold(points);
    PointRun open{1, 0};
    for (int c = 1; c <= n; ++c) {
        open.last = c;
        const int held = c - open.first + 1;
        // From the third point of a piece on, a step of T or more after the point ends the piece.
        if (held >= 3 && c < n && T > 0 && step(points, static_cast<size_t>(c - 1)) >= T) {
            runs.push_back(open);
            open = PointRun{c + 1, 0};
        }
    }
    runs.push_back(open);
    return runs;
}

QStringList PieceNames(const QString& source, int pieces)
{
    QStringList names;
    for (int k = 1; k <= pieces; ++k)
        names << source + QString::number(k);
    return names;
}

QStringList PlannedPieces(plotwerk::ElementStore& store, const QString& source)
{
    const auto element = peekByName(store, source);
    if (!element)
        return {};
    return PieceNames(source, static_cast<int>(SeparationRuns(element->points()).size()));
}

QStringList SeparateCurve(plotwerk::ElementStore& store, const QString& source, bool* found)
{
    const bool exists = store.LoadPseqName(source);
    if (found)
        *found = exists;
    if (!exists)
        return {};
    store.SetBoolProp(QStringLiteral("Visible"), false);
    // A copy: storing the pieces may replace elements, never the points being read.
    const std::vector<plotwerk::Point> points = std::as_const(*store.GetPSeq()).points();
    const std::vector<PointRun> runs = SeparationRuns(points);
    const QStringList names = PieceNames(source, static_cast<int>(runs.size()));
    for (size_t k = 0; k < runs.size(); ++k) {
        store.InitPSeq();
        for (int i = runs[k].first; i <= runs[k].last; ++i) {
            const plotwerk::Point& p = points[static_cast<size_t>(i - 1)];
            store.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
        }
        // Everything else stays as a new element has it: off, 0 or empty.
        plotwerk::PSeq& piece = *store.GetPSeq();
        piece.Visible = true;
        piece.EleType = QStringLiteral("CRV");
        piece.ConnectPoints = true;
        store.SavePseq(names[static_cast<int>(k)]);
    }
    if (!names.isEmpty())
        store.LoadPseqName(names.back());
    return names;
}

} // namespace mainwindow
