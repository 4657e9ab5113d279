#include "curve/functions/F1CalcCurve.h"

#include "curve/Logger.h"
#include "curve/geometry/ParamCurve.h"

namespace curve {

bool F1CalcCurve::calculate()
{
    logDebug("In F1CalcCurve::calculate");
    if (!takeInputToOutput())
        return false;
    logDebug("nam: %s, curveclosed=%c, plane=%d, threshold=%f", par().result.c_str(), par().closed ? 'Y' : 'N',
             par().plane, par().threshold);
    // The working points are made before output element 1 changes.
    if (!loadWorkingCurve())
        return false;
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

namespace {

// The densified curve being built: every point with a copy of the row of its gap's start.
class Densified {
public:
    Densified(PointList& points, std::vector<Row>& rows) : points_(points), rows_(rows)
    {
        if (rows_.size() < points_.size())
            rows_.resize(points_.size());
    }
    void add(const Point2D& p, size_t rowOfGap)
    {
        newPoints_.push_back(p);
        newRows_.push_back(rows_[rowOfGap]);
    }
    void reserve(size_t n)
    {
        newPoints_.reserve(n);
        newRows_.reserve(n);
    }
    // An open curve ends with its last point; the new lists replace the old ones.
    void finish(bool closed)
    {
        if (!closed)
            add(points_.back(), points_.size() - 1);
        points_.swap(newPoints_);
        rows_.swap(newRows_);
    }

private:
    PointList& points_;
    std::vector<Row>& rows_;
    PointList newPoints_;
    std::vector<Row> newRows_;
};

} // namespace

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
    const bool closed = par().closed;
    Densified out(points_, output1().rows);
    for (size_t i = 0; i < gapCount(n, closed); ++i) {
        const Point2D& p = points_[i];
        const Point2D& q = points_[(i + 1) % n];
        out.add(p, i);
        const double d = pointDistance(p, q);
        if (d > m) {
            const double parts = std::trunc(d / m);
            for (double k = 1; k <= parts; ++k) {
                Point2D extra = p;
                const double f = k / (parts + 1);
                extra.x = p.x + f * (q.x - p.x);
                extra.y = p.y + f * (q.y - p.y);
                out.add(extra, i);
            }
        }
    }
    out.finish(closed);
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
    Densified out(points_, output1().rows);
    out.reserve(gapCount(n, closed) * (static_cast<size_t>(k) + 1) + 1);
    for (size_t i = 0; i < gapCount(n, closed); ++i) {
        for (int j = 0; j <= k; ++j) {
            Point2D extra = points_[i];
            curve.evalByIndex(static_cast<double>(i) + static_cast<double>(j) / (k + 1), extra.x, extra.y);
            out.add(extra, i);
        }
    }
    out.finish(closed);
    return true;
}

} // namespace curve
