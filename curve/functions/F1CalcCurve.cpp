#include "curve/functions/F1CalcCurve.h"

#include "curve/Logger.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

bool F1CalcCurve::calculate()
{
    logDebug("In F1CalcCurve::calculate");
    if (!copyInputToOutput())
        return false;
    logDebug("nam: %s, curveclosed=%c, plane=%d, threshold=%f", par().result.c_str(), par().closed ? 'Y' : 'N',
             par().plane, par().threshold);
    if (!inputTo2D())
        return false;
    if (par().sort) {
        logDebug("sorting the points");
        sortPoints();
    }
    deleteDuplicates();
    addMinLinePoints();
    if (!addIntermediatePoints())
        return false;
    if (!calcVectors(par().closed))
        return false;
    orientNormals();
    storeOutput();
    return true;
}

// The gaps of the list: n - 1 on an open curve, n on a closed one (the last back to the first).
static size_t gapCount(size_t n, bool closed)
{
    return closed ? n : n - 1;
}

void F1CalcCurve::addMinLinePoints()
{
    const double m = par().minline;
    if (m == 0)
        return;
    logDebug("In MinLine = %f", m);
    const size_t n = points_.size();
    if (n == 1) {
        logError("Number of points is 1, input possibly incorrect");
        return;
    }
    if (n == 0)
        return;
    std::vector<Row>& rows = output1().rows;
    if (rows.size() < n)
        rows.resize(n);
    PointList newPoints;
    std::vector<Row> newRows;
    const bool closed = par().closed;
    for (size_t i = 0; i < gapCount(n, closed); ++i) {
        const Point2D& p = points_[i];
        const Point2D& q = points_[(i + 1) % n];
        newPoints.push_back(p);
        newRows.push_back(rows[i]);
        const double d = pointDistance(p, q);
        if (d > m) {
            const double parts = std::trunc(d / m);
            for (double k = 1; k <= parts; ++k) {
                Point2D extra = p;
                const double f = k / (parts + 1);
                extra.x = p.x + f * (q.x - p.x);
                extra.y = p.y + f * (q.y - p.y);
                newPoints.push_back(extra);
                newRows.push_back(rows[i]);
            }
        }
    }
    if (!closed) {
        newPoints.push_back(points_[n - 1]);
        newRows.push_back(rows[n - 1]);
    }
    points_.swap(newPoints);
    rows.swap(newRows);
}

bool F1CalcCurve::addIntermediatePoints()
{
    const int k = par().intermediate;
    if (k == 0)
        return true;
    logDebug("In intermediate=%d", k);
    const size_t n = points_.size();
    if (n == 1) {
        logError("Number of points is 1, input possibly incorrect");
        return true;
    }
    if (k < 0 || n == 0)
        return true; // no point fits into a gap a negative number of times
    const bool closed = par().closed;
    ParamCurve curve;
    if (!curve.init(points_, closed)) {
        logError("The points cannot carry a spline for intermediate points.");
        return false;
    }
    std::vector<Row>& rows = output1().rows;
    if (rows.size() < n)
        rows.resize(n);
    PointList newPoints;
    std::vector<Row> newRows;
    const size_t total = gapCount(n, closed) * (static_cast<size_t>(k) + 1) + (closed ? 0 : 1);
    newPoints.reserve(total);
    newRows.reserve(total);
    for (size_t i = 0; i < gapCount(n, closed); ++i) {
        for (int j = 0; j <= k; ++j) {
            Point2D extra = points_[i];
            curve.evalByIndex(static_cast<double>(i) + static_cast<double>(j) / (k + 1), extra.x, extra.y);
            newPoints.push_back(extra);
            newRows.push_back(rows[i]);
        }
    }
    if (!closed) {
        newPoints.push_back(points_[n - 1]);
        newRows.push_back(rows[n - 1]);
    }
    points_.swap(newPoints);
    rows.swap(newRows);
    return true;
}

} // namespace curve
