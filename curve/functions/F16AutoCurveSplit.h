#pragma once
// Function 16: the profile of input element 1 cut into consecutive segments, each a straight
// line or a circular arc within `MaxFormError` (an arc no larger than `MaxCircleRadius`). A
// segment starts with three points and grows point by point while its points still fit; each
// segment gives two elements: its points with their deviations ("LINE%d" or "CIRCLE%d") and
// its fitted line or circle ("LINE$FIT%d" or "CIRCLE$FIT%d"), numbered from 1.
#include "curve/geometry/CircleFit.h"
#include "curve/geometry/Function.h"
#include "curve/geometry/Line2D.h"

#include <vector>

namespace curve {

class F16AutoCurveSplit : public Function {
public:
    bool calculate() override;

    // One segment: points start to end - 1 of the profile, fitted on exactly those points.
    struct AutoSegment {
        size_t start = 0;
        size_t end = 0;
        int type = 0; // 0 not classified, 1 line, 2 circle
        Line2D line;
        Circle2D circle;
    };

    // Every point of the profile belongs to one segment within the form error: the last one or
    // two points, too few to open a segment, join the segment before them where it fits them,
    // else two make a line of their own and a single one is left out (logged).
    std::vector<AutoSegment> splitIntoSegments();

    // The form error of a list whose points carry their deviations in a: the width of the band
    // that holds them all.
    static double formError(const PointList& points);

private:
    // Line first, then circle; the passed fit is stored in the segment. False when both fail.
    bool classify(PointList& list, AutoSegment& segment) const;
    bool lineTest(PointList& list, AutoSegment& segment) const;
    bool circleTest(PointList& list, AutoSegment& segment) const;
    // Grows the segment from its first three points in `list` while classify passes; false
    // when it ended on a point that failed both tests.
    bool growSegment(PointList& list, AutoSegment& segment) const;
    // Fits the segment's line or circle on its final points, as the last passing test did.
    void settleSegmentFit(AutoSegment& segment) const;
    void logSegment(int num, const AutoSegment& segment) const;
    void addSegmentElements(const AutoSegment& segment, int k);

    // Whether the segment's circle came from a full test on its points (else an estimate).
    mutable bool circleFitExact_ = true;
};

} // namespace curve
