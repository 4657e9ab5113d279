#include "curve/functions/F4CompareCurves.h"

#include "curve/Logger.h"
#include "curve/ParallelChunks.h"
#include "curve/geometry/CurveLineCrossings.h"
#include "curve/geometry/CurveMeasures.h"
#include "curve/geometry/NormalOrientation.h"
#include "curve/geometry/PlaneMapping.h"

#include <cmath>

namespace curve {

bool F4CompareCurves::calculate()
{
    const Dat2dPar& p = par();
    logDebug("in F4CompareCurves nam: %s, curveclosed=%c, plane=%d\nmaterial=%c, external=%d\n"
             "EvaluationPlace=%d, EvaluationDirection=%d",
             p.result.c_str(), p.closed ? 'Y' : 'N', p.plane, p.material, p.external ? 1 : 0, p.evaluationPlace,
             p.evaluationDirection);
    if (p.evaluationPlace != 1 && p.evaluationPlace != 2) {
        logError("EvaluationPlace unknown");
        return false;
    }
    const bool firstEvaluated = p.evaluationPlace == 1;
    const Element* evaluated = requireInput(firstEvaluated ? 0 : 1);
    const Element* reference = requireInput(firstEvaluated ? 1 : 0);
    if (!evaluated || !reference)
        return false;
    int direction = p.evaluationDirection == 2 ? 2 : 1;
    if (!firstEvaluated) {
        if (p.evaluationDirection != 1 && p.evaluationDirection != 2) {
            logError("EvaluationDirection unknown");
            return false;
        }
        direction = p.evaluationDirection == 1 ? 2 : 1;
    }
    // The reference's rows are given back before the evaluated points are made, which then
    // take their place instead of fresh memory.
    if (!curve::inputTo2D(reference_, reference->rows, p.plane))
        return false;
    releaseInputRows(firstEvaluated ? 1 : 0);
    if (!curve::inputTo2D(points_, evaluated->rows, p.plane))
        return false;
    // Output element 1 carries the evaluated rows; the inputs' rows are not read again.
    takeInputRows(firstEvaluated ? 0 : 1, output1().rows);
    if (p.sort) {
        logDebug("sorting the points");
        sortPoints();
        sortPoints(reference_);
    }
    deleteDuplicates();
    deleteLocalDuplicates(reference_);
    if (!calcVectors(p.closed))
        return false;
    orientNormals();

    ParamCurve curve;
    if (!curve.init(reference_, p.closed)) {
        logError("The reference curve cannot carry a spline");
        return false;
    }
    // The spline holds the reference from here on.
    PointList().swap(reference_);
    std::vector<int> noResult;
    const size_t compared = points_.size();
    size_t far = 0;
    if (direction == 2)
        deviationsToClosest(points_, curve, noResult);
    else
        far = deviationsAlongNormals(points_, curve, noResult);
    if (far > 0)
        logNote("%d of %d points were dropped: no counterpart on the reference curve (%d of them crossed it only far "
                "beyond their distance from it)",
                static_cast<int>(noResult.size()), static_cast<int>(compared), static_cast<int>(far));
    else if (!noResult.empty())
        logNote("%d of %d points were dropped: no counterpart on the reference curve",
                static_cast<int>(noResult.size()), static_cast<int>(compared));
    removePoints(noResult);
    dropOutOfTolerance();
    flipNormals(points_);
    if (firstEvaluated)
        negateValues();
    storeOutput();
    return true;
}

size_t F4CompareCurves::deviationsAlongNormals(PointList& evaluated, Spline& reference, std::vector<int>& noResult)
{
    const CurveLineCrossings crossings(reference);
    const double margin = farMargin(reference);
    // Each point's search is its own: the points are cut into pieces searched side by side,
    // each piece listing its points without a crossing and those whose crossing is far, joined
    // in order afterwards.
    constexpr size_t kPointsPerPiece = 4096;
    const size_t pieces = pieceCount(evaluated.size(), kPointsPerPiece);
    std::vector<std::vector<int>> missing(pieces), far(pieces);
    std::vector<size_t> farCount(pieces, 0);
    forEachPiece(evaluated.size(), kPointsPerPiece, [&](size_t chunk, size_t begin, size_t end) {
        CurveLineCrossings::Search search;
        for (size_t i = begin; i < end; ++i) {
            Point2D& p = evaluated[i];
            Point2D nearest;
            double best = 0;
            if (!crossings.findNearest(p.u, p.v, p.x, p.y, nearest, best, search)) {
                missing[chunk].push_back(static_cast<int>(i));
                continue;
            }
            // Far when a point of the reference lies nearer than (best - margin) / 3: one found
            // that near is proof, so a point is dropped only for a reference that is there.
            double distance = 0;
            if (best > margin && crossings.pointWithin(p.x, p.y, (best - margin) / 3, distance, search)
                && isFarCrossing(best, distance, margin)) {
                missing[chunk].push_back(static_cast<int>(i));
                ++farCount[chunk];
                continue;
            }
            p.a = best;
            const Vec2 ahead {p.x + 0.001 * p.u, p.y + 0.001 * p.v};
            const Vec2 behind {p.x - 0.001 * p.u, p.y - 0.001 * p.v};
            if (pointDistance(behind, nearest) < pointDistance(ahead, nearest))
                p.a = -p.a;
        }
    });
    size_t farTotal = 0;
    for (size_t k = 0; k < pieces; ++k) {
        noResult.insert(noResult.end(), missing[k].begin(), missing[k].end());
        farTotal += farCount[k];
    }
    return farTotal;
}

void F4CompareCurves::deviationsToClosest(PointList& evaluated, Spline& reference, std::vector<int>& noResult)
{
    calcCurveDeviations(evaluated, reference, &noResult);
    logDebug("Deleted points= %d", static_cast<int>(noResult.size()));
}

void F4CompareCurves::dropOutOfTolerance()
{
    const double limit = std::fabs(par().nomtol);
    if (limit == 0)
        return;
    std::vector<int> out;
    for (size_t i = 0; i < points_.size(); ++i)
        if (std::fabs(points_[i].a) >= limit)
            out.push_back(static_cast<int>(i));
    removePoints(out);
}

} // namespace curve
