#pragma once
// Splitting a curve at its gaps: wherever the step from one point to the next is at least five
// times the mean of the curve's first three steps, the curve is cut, and each run of points
// becomes a curve of its own named after the source with the piece number appended (C7 gives
// C71, C72, ...). The source stays in the store, hidden.
//
// The first two steps of every piece are never cut, and the point before a cut ends its piece,
// so the pieces together hold every point of the source once.
#include "drawcontrol/Point.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace mainwindow {

// A run of source points, 1-based and inclusive.
struct PointRun {
    int first = 0;
    int last = 0;
    bool operator==(const PointRun&) const = default;
};

// The gap threshold of a curve: 5 x the mean of the steps 1-2, 2-3 and 3-4 (in space; a step
// whose points do not exist counts 0, the divisor stays 3).
double SeparationThreshold(const std::vector<plotwerk::Point>& points);
// The runs the points fall into. A threshold of 0 (the first points on one spot) measures no
// gap: one run holds everything. No points, no runs.
std::vector<PointRun> SeparationRuns(const std::vector<plotwerk::Point>& points);
// The names the pieces of the runs get.
QStringList PieceNames(const QString& source, int pieces);

// What a separation of `source` would store: the piece names, in order; empty when the
// source has no points or is not in the store. The store's current element does not change.
QStringList PlannedPieces(plotwerk::ElementStore& store, const QString& source);

// Hides the source and stores its pieces (an element of a piece's name is replaced), each a
// visible, connected, open "CRV" with nothing else shown. Returns the names stored, the last
// of them current; false in `found` when the store has no element of that name (nothing
// changes then).
QStringList SeparateCurve(plotwerk::ElementStore& store, const QString& source, bool* found = nullptr);

} // namespace mainwindow
