#pragma once
// Segmentation of a curve into fitted lines and circles by growing point ranges: a range of
// consecutive points starts at a start point and grows by one point at a time; after each
// growth a line and a circle are fitted to it through the engine (functions 11 and 12). Growth
// goes on while the line, or the circle within the maximum radius, stays within the maximum
// form error. When both fail, the range of the step before is retained, as a line when its
// line passed there, else as a circle, and the next range begins at the point after it.
// Retained elements: Prefix + "Lin_" n with Prefix + "Lin_" n + "_CRV" (the range's points
// moved onto the line, deviations kept), Prefix + "Cir_" n and its "_CRV"; numbers from 0.
// Both counts advance when both fits passed (the circle's number then skips one). Every point
// lies in exactly one retained range: a range that reaches the last point and still fits is the
// last segment; where no range grows (a pass's first range fails, or fewer points than a first
// range are left at the end) the longest run from its start that fits is kept, two points
// making a line; a single point left at the end is named in a note instead.
// Ranges the engine cannot determine are decided without a run: one point passes the line test
// with form error 0; fewer than three or collinear points fail the circle test, and so does a
// range the engine refuses a circle (points on a line within their scatter). A run that does not
// happen stops the search with a message; what was retained stays. Nothing else is left behind.
//
//   autoconstruct::AutoSearch("CRV_1", 0, 0.01, 20, "Auto");   // as a replayed block does
#include <QString>

#include <functional>

namespace autoconstruct {

// Progress after each fit: the end of the current range (0 .. maximum) and the counts.
using GrowingProgress = std::function<void(int value, int maximum, int lines, int circles)>;

// False (user told; the macro error flag set under a run) when the source is missing, the
// values would never end (MaxForm 0 or below, InitPoints below 0), the curve has fewer than
// InitPoints + 1 points, or an engine run failed.
bool AutoSearch(const QString& source, int InitPoints, double MaxForm, double MaxRad, const QString& Prefix,
                const GrowingProgress& progress = {});

} // namespace autoconstruct
