#include "curve/functions/FunctionTable.h"

#include "curve/functions/F1CalcCurve.h"
#include "curve/functions/F2InvertCurve.h"
#include "curve/functions/F3RadiusCorrection.h"
#include "curve/functions/F4CompareCurves.h"
#include "curve/functions/F6BestFit.h"
#include "curve/functions/F7LineIntersection.h"
#include "curve/functions/F8CircleIntersection.h"
#include "curve/functions/F10CircleCenter.h"
#include "curve/functions/F11LineFit.h"
#include "curve/functions/F12CircleFit.h"
#include "curve/functions/F13GaussFilter.h"
#include "curve/functions/F14CurvesIntersection.h"
#include "curve/functions/F15PerimeterSquare.h"
#include "curve/functions/F16AutoCurveSplit.h"
#include "curve/functions/F17ProfileShift.h"
#include "curve/functions/F18Blade.h"
#include "curve/functions/F19UniformPoint.h"

namespace curve {

namespace {

template <class F>
std::unique_ptr<Function> make()
{
    return std::make_unique<F>();
}

struct Entry {
    int number;
    std::unique_ptr<Function> (*create)();
};

// One line per function number.
constexpr Entry kFunctions[] = {
    {1, &make<F1CalcCurve>},
    {2, &make<F2InvertCurve>},
    {3, &make<F3RadiusCorrection>},
    {4, &make<F4CompareCurves>},
    {6, &make<F6BestFit>},
    {7, &make<F7LineIntersection>},
    {8, &make<F8CircleIntersection>},
    {10, &make<F10CircleCenter>},
    {11, &make<F11LineFit>},
    {12, &make<F12CircleFit>},
    {13, &make<F13GaussFilter>},
    {14, &make<F14CurvesIntersection>},
    {15, &make<F15PerimeterSquare>},
    {16, &make<F16AutoCurveSplit>},
    {17, &make<F17ProfileShift>},
    {18, &make<F18Blade>},
    {19, &make<F19UniformPoint>},
};

} // namespace

std::unique_ptr<Function> createFunction(int number)
{
    for (const Entry& e : kFunctions)
        if (e.number == number)
            return e.create();
    return nullptr;
}

} // namespace curve
