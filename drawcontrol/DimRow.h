#pragma once
// One row of a dimension element: a characteristic with its show flag, nominal and actual value
// and the tolerances relative to the nominal. They sit in the fields x, y, w, UT and LT of the
// row's point; z, U, V and d are carried along unchanged.
#include <cmath>

namespace plotwerk {

// A reading that counts without its sign (a distance along an axis, an angle between lines ...)
// takes the sign of its nominal: its absolute value against a nominal of 0 or above, minus that
// against a negative one. A value stored on its nominal is then never outside its band,
// whichever sign it was stored with.
inline double ReadingWithoutSign(double actual, double nominal)
{
    return nominal < 0 ? -std::abs(actual) : std::abs(actual);
}

struct DimRow {
    bool exists = false;   // the element has this row; a missing row is never drawn
    double ShowFlag = 0, Nominal = 0, z = 0, u = 0, v = 0, Actual = 0, d = 0, UpperTol = 0, LowerTol = 0;

    // Drawn only when the flag is exactly 1.
    bool shown() const { return exists && ShowFlag == 1.0; }
    // Nominal + LowerTol <= value <= Nominal + UpperTol, both limits inside the band.
    bool inTolerance(double value) const
    {
        const double upper = Nominal + UpperTol, lower = Nominal + LowerTol;
        return lower <= value && value <= upper;
    }
    bool inTolerance() const { return inTolerance(Actual); }
    double readingWithoutSign() const { return ReadingWithoutSign(Actual, Nominal); }
};

} // namespace plotwerk
