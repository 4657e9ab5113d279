#include "curveops/TolBandCopy.h"

#include "core/MainWindowLink.h"
#include "curveops/PlanarNearestIndex.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineReport.h"

#include <utility>

namespace curveops {

std::vector<std::ptrdiff_t> NearestSourcePoints(const std::vector<plotwerk::Point>& source,
                                                const std::vector<plotwerk::Point>& target, const QString& wplane)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wplane);
    if (!ax || source.empty())
        return {};
    std::vector<double> c1(source.size()), c2(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        c1[i] = source[i].*(ax->p);
        c2[i] = source[i].*(ax->q);
    }
    const PlanarNearestIndex index(c1, c2);
    std::vector<std::ptrdiff_t> nearest(target.size());
    for (std::size_t i = 0; i < target.size(); ++i)
        nearest[i] = index.Nearest(target[i].*(ax->p), target[i].*(ax->q));
    return nearest;
}

bool AssignTolBand(const QString& Src, const QString& Targ, const QString& wplane)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const auto source = d.PeekPseqName(Src);
    const auto target = d.PeekPseqName(Targ);
    for (const auto& [element, name] : {std::pair{source, Src}, std::pair{target, Targ}}) {
        if (!element) {
            engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(name));
            return false;
        }
        if (element->points().empty()) {
            engine::ReportFailure(QStringLiteral("The element \"%1\" has no points.").arg(name));
            return false;
        }
    }
    if (!plotwerk::planeAxes(wplane)) {
        engine::ReportFailure(QStringLiteral("The work plane \"%1\" is not XY, YZ or ZX.").arg(wplane));
        return false;
    }
    // Buffered first: source and target may be the same curve.
    const std::vector<std::ptrdiff_t> nearest = NearestSourcePoints(source->points(), target->points(), wplane);
    std::vector<double> ut(nearest.size()), lt(nearest.size());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const plotwerk::Point& s = source->points()[static_cast<std::size_t>(nearest[i])];
        ut[i] = s.UT;
        lt[i] = s.LT;
    }

    const QString before = d.GetPSeqName();
    const bool restore = d.HasPseqName(before);
    d.LoadPseqName(Targ);
    for (std::size_t i = 0; i < ut.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        d.SetValueOfLine(n, QStringLiteral("UT"), ut[i]);
        d.SetValueOfLine(n, QStringLiteral("LT"), lt[i]);
    }
    if (restore)
        d.LoadPseqName(before);
    return true;
}

} // namespace curveops
