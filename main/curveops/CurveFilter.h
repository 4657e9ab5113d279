#pragma once
// The harmonic filter of a curve's deviations through the engine: the deviations in point
// order are one period of a signal; the engine keeps the harmonics of the pass band and the
// result (positions, normals and tolerances as before, filtered deviations) is stored under
// the result name with the source's appearance, current and active. The limits are harmonic
// numbers (their whole parts count), texts in the user's notation ("." is read as well).
//
// Checked before anything runs, with the reason reported (abort flag under a macro run): the
// source in the store, a result name that can be stored, a known type, numeric limits, a low
// or high pass limit of 1 or more, a band whose limits are not negative and whose second limit
// is not below the first. A failed run leaves the document as it was, also when the result
// would replace the source. Nothing is recorded, the tree is the caller's.
//
//   if (curveops::CurveFFilter("PROF", "PROF-f", "Y", "polar", "0", "50", "")) main->List_UpDate();
#include <QString>

namespace curveops {

// Type codes: "0" low pass (upper limit), "1" high pass (lower limit), "2" band from the
// upper limit's harmonic (excluded) to the lower limit's (included).
// The reason the limits are refused, or an empty text.
QString FilterLimitProblem(const QString& iFilter_Type, const QString& sUpperLimit, const QString& sLowerLimit);

bool CurveFFilter(const QString& InitCurve, const QString& ResCurve, const QString& sClosed, const QString& SFilter,
                  const QString& iFilter_Type, const QString& sUpperLimit, const QString& sLowerLimit);

} // namespace curveops
