#pragma once
// One row of a dimension element: a characteristic with its show flag, nominal and actual value
// and the tolerances relative to the nominal. They sit in the fields x, y, w, UT and LT of the
// row's point; z, U, V and d are carried along unchanged. The row also holds the rules every
// page, table, drawing and export reads and judges it by: how the stored value reads (its sign,
// an angle's side of the wrap) and whether that reading lies inside its band as it is written.
#include "PlotwerkExport.h"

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

// The signed reading of a row:
//   - a quantity that cannot be negative: ReadingWithoutSign;
//   - everything else, a distance with radius factors (kinds 6, 7, 10 measured to a circle's
//     edge: a gap that is negative where the circles overlap) among them: the stored signed
//     value, whatever the nominal's sign.
inline double DimReading(double kind, int row, double actual, double nominal, bool radiusFactors = false)
{
    if (ReadingHasNoSign(kind, row, radiusFactors))
        return ReadingWithoutSign(actual, nominal);
    return actual;
}

// Whether the row is an angle that means the same a full turn on: the polar angle of a position
// (kind 1, row 5), a line's angle to the axes (4, 5 and every row of 8), the angle between two
// lines (11) and the turn of a best fit (19, row 3).
inline bool ReadingIsAngle(double kind, int row)
{
    if (kind == 1)
        return row == 5;
    if (kind == 19)
        return row == 3;
    return kind == 4 || kind == 5 || kind == 8 || kind == 11;
}

// An angle taken whole turns on or back onto the nominal's side of the wrap, so that it lies
// less than half a turn from the nominal (its deviation in (-180, 180], the shortest way
// round): 359.99 against 0 reads -0.01, -179.99 against 180 reads 180.01. An angle already
// there is returned as it is.
inline double AngleNearNominal(double angle, double nominal)
{
    const double turns = std::ceil((angle - nominal - 180) / 360);
    if (!std::isfinite(turns) || turns == 0)
        return angle;
    return angle - 360 * turns;
}

// How a reading is written where it is shown and judged: with `decimals` decimals, or in
// degrees, minutes and whole seconds of arc.
struct ReadingPrecision {
    int decimals = 3;
    bool arcSeconds = false;
};

// The value as it is written at that precision, by the rules of the texts themselves: decimals
// to 15 significant digits, then to the last place written, halves away from zero (numtext);
// seconds as every degrees-minutes-seconds text writes them (angles::SplitDMS, halves to the
// even second). A value that is not finite is returned as it is.
PLOTWERK_EXPORT double WrittenValue(double value, const ReadingPrecision& precision);

struct DimRow {
    bool exists = false;   // the element has this row; a missing row is never drawn
    double ShowFlag = 0, Nominal = 0, z = 0, u = 0, v = 0, Actual = 0, d = 0, UpperTol = 0, LowerTol = 0;
    double Kind = 0;       // the element's kind (its parameter A)
    int Row = 0;           // the row's place in the element, 1-based
    bool RadiusFactors = false; // the element measures to a circle's edge (its D or E not 0)
    ReadingPrecision Shown;     // how the output at hand writes the reading

    // Drawn only when the flag is exactly 1.
    bool shown() const { return exists && ShowFlag == 1.0; }
    // The row has a band to be judged against: a nominal or a tolerance is given.
    bool hasBand() const { return Nominal != 0 || UpperTol != 0 || LowerTol != 0; }

    // The reading as it is judged: DimReading, an angle on its nominal's side of the wrap.
    double judgedReading() const
    {
        const double r = DimReading(Kind, Row, Actual, Nominal, RadiusFactors);
        return ReadingIsAngle(Kind, Row) ? AngleNearNominal(r, Nominal) : r;
    }
    // The reading as every output shows and exports it: as judged where the row has a band;
    // where nothing is judged an angle keeps the range its kind gives it.
    double reading() const
    {
        return hasBand() ? judgedReading() : DimReading(Kind, Row, Actual, Nominal, RadiusFactors);
    }
    // How far the reading lies outside its band, as written: the written reading less the
    // written limit it passes, 0 when it does not pass either. So a reading written as its limit
    // is inside (0.4 - 0.1 against 0.3 + 0, a form range of 0.012 - 0.002 against 0.010) and
    // one written a last place beyond it is out by that place. Both limits belong to the band.
    double outside() const
    {
        const double value = WrittenValue(judgedReading(), Shown);
        if (!std::isfinite(value))
            return value;
        const double upper = WrittenValue(Nominal + UpperTol, Shown);
        const double lower = WrittenValue(Nominal + LowerTol, Shown);
        if (value > upper)
            return value - upper;
        if (value < lower)
            return value - lower;
        return 0;
    }
    // The deviation as written: the written reading less the written nominal, so that a table
    // printing 0.301 against 0.300 shows 0.001 and not the 0.000 of 0.3005 - 0.3 in doubles.
    double deviation() const { return WrittenValue(judgedReading(), Shown) - WrittenValue(Nominal, Shown); }
    // The verdict, the same on every output that writes the reading at this precision.
    bool inTolerance() const { return outside() == 0; }

    // A row of a dimension of kind `kind` read from its stored fields.
    static DimRow Of(double kind, int row, double show, double nominal, double actual, double upperTol,
                     double lowerTol, bool radiusFactors, const ReadingPrecision& shown)
    {
        DimRow r;
        r.exists = true;
        r.ShowFlag = show;
        r.Nominal = nominal;
        r.Actual = actual;
        r.UpperTol = upperTol;
        r.LowerTol = lowerTol;
        r.Kind = kind;
        r.Row = row;
        r.RadiusFactors = radiusFactors;
        r.Shown = shown;
        return r;
    }
};

} // namespace plotwerk
