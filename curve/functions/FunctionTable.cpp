#include "curve/functions/FunctionTable.h"

#include "curve/functions/F1CalcCurve.h"
#include "curve/functions/F2InvertCurve.h"
#include "curve/functions/F3RadiusCorrection.h"
#include "curve/functions/F15PerimeterSquare.h"
#include "curve/functions/F16AutoCurveSplit.h"
#include "curve/functions/F17ProfileShift.h"
#include "curve/functions/F18Blade.h"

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
    {15, &make<F15PerimeterSquare>},
    {16, &make<F16AutoCurveSplit>},
    {17, &make<F17ProfileShift>},
    {18, &make<F18Blade>},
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
