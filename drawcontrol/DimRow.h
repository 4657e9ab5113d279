#pragma once
// One row of a dimension element: a characteristic with its show flag, nominal and actual value
// and the tolerances relative to the nominal. They sit in the fields x, y, w, UT and LT of the
// row's point; z, U, V and d are carried along unchanged.
#include <cmath>

namespace plotwerk {

// A reading that counts without its sign (a radius, a form range, an angle between lines ...)
// takes the sign of its nominal: its absolute value against a nominal of 0 or above, minus that
// against a negative one. A value stored on its nominal is then never outside its band,
// whichever sign it was stored with.
inline double ReadingWithoutSign(double actual, double nominal)
{
    return nominal < 0 ? -std::abs(actual) : std::abs(actual);
}

// Whether row `row` (1-based) of a dimension of kind `kind` is a quantity that cannot be
// negative: radius and diameter (kinds 2, 3; the polar radius, diameter and radius of a
// position), the angle between two lines (11), form range, largest absolute deviation,
// perimeter and six sigma (12, 15, 16, 18; the range, twice the worst and the largest absolute
// value of kind 20), and a distance (6, 7, 10) without radius factors (its element's D and E
// both 0). Only these are shown without their sign.
inline bool ReadingHasNoSign(double kind, int row, bool radiusFactors = false)
{
    if (kind == 1)
        return row == 4 || row == 6 || row == 7;
    if (kind == 20)
        return row == 1 || row == 2 || row == 5;
    if (kind == 6 || kind == 7 || kind == 10)
        return !radiusFactors;
    return kind == 2 || kind == 3 || kind == 11 || kind == 12 || kind == 15 || kind == 16 || kind == 18;
}

// The reading of a row as every page, table, drawing and export shows and judges it:
//   - a quantity that cannot be negative: ReadingWithoutSign;
//   - everything else, a distance with radius factors (kinds 6, 7, 10 measured to a circle's
//     edge: a gap that is negative where the circles overlap) among them, and coordinates,
//     mean, Min and Max of a form, a line's angle, best-fit offsets ...: the stored signed
//     value, whatever the nominal's sign.
inline double DimReading(double kind, int row, double actual, double nominal, bool radiusFactors = false)
{
    if (ReadingHasNoSign(kind, row, radiusFactors))
        return ReadingWithoutSign(actual, nominal);
    return actual;
}

struct DimRow {
    bool exists = false;   // the element has this row; a missing row is never drawn
    double ShowFlag = 0, Nominal = 0, z = 0, u = 0, v = 0, Actual = 0, d = 0, UpperTol = 0, LowerTol = 0;
    double Kind = 0;       // the element's kind (its parameter A)
    int Row = 0;           // the row's place in the element, 1-based
    bool RadiusFactors = false; // the element measures to a circle's edge (its D or E not 0)

    // Drawn only when the flag is exactly 1.
    bool shown() const { return exists && ShowFlag == 1.0; }
    // Nominal + LowerTol <= value <= Nominal + UpperTol, both limits inside the band.
    bool inTolerance(double value) const
    {
        const double upper = Nominal + UpperTol, lower = Nominal + LowerTol;
        return lower <= value && value <= upper;
    }
    // The verdict on the reading, as shown.
    bool inTolerance() const { return inTolerance(reading()); }
    double reading() const { return DimReading(Kind, Row, Actual, Nominal, RadiusFactors); }
};

} // namespace plotwerk
