#pragma once
// Statistics of one element's points, read only: the extremes of the deviations, the largest
// excesses over the tolerances, means, length and spread. The store's members apply them to the
// current element; the dimension rendering applies them to the elements it refers to.
#include "PlotwerkExport.h"

#include <QString>

namespace plotwerk {

class PSeq;

namespace measures {

// The highest and the lowest deviation and the 1-based numbers of the first points holding
// them. The element must have points.
struct DeviationExtremes {
    double hi = 0, lo = 0;
    int hiN = 1, loN = 1;
};
PLOTWERK_EXPORT DeviationExtremes deviationExtremes(const PSeq& e);

// From the caller's start values: SupUT grows to the largest d - UT above 0, InfLT falls to the
// most negative d - LT below 0; UT and LT are the element's own when UseGenTols is set.
PLOTWERK_EXPORT void supInf(const PSeq& e, double& SupUT, double& InfLT);

// Mean of "X", "Y", "Z", "U", "V", "W", "D", "UT" or "LT"; 0 for another word and unless the
// element is a "CRV" of two or more points.
PLOTWERK_EXPORT double mean(const PSeq& e, const QString& field);

// Length of the polyline through the points in space, closed on request; 0 unless a "CRV" of
// two or more points.
PLOTWERK_EXPORT double perimeter(const PSeq& e, bool closed);

// Sample standard deviation (divisor n - 1) of "X", "Y", "Z" or "D"; 0 for another word and
// unless a "CRV" of two or more points.
PLOTWERK_EXPORT double sigma(const PSeq& e, const QString& field);

} // namespace measures
} // namespace plotwerk
