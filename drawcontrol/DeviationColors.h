#pragma once
// Where a deviation lies in its tolerance band, and the colours of the deviation line and of
// the link between deviation ends that show it, by colour schema: 0 graded green to red (above
// the middle) or blue (below), 1 green inside the band, 2 graded at half strength inside the band,
// 3 like 0 with red and blue exchanged. Colours are red + 256 * green + 65536 * blue.
#include "PlotwerkExport.h"

#include <QtGlobal>

namespace plotwerk {

struct BandPosition {
    double t = 0;       // 0 in the middle of the band, 1 at the upper limit, -1 at the lower, clamped
    int wU = 0, wL = 0; // weights of the upper and the lower colour: 1 above (below) the middle
    int inside = 0;     // 1 strictly inside the band
};

class PLOTWERK_EXPORT DeviationColors {
public:
    DeviationColors(int schema, bool highlightOut) : schema_(schema), highlightOut_(highlightOut) {}

    // The band position of deviation d in the band LT..UT, with the schema's changes made. Near
    // the middle (a tenth of the half band) counts as the middle. `withInside` false leaves the
    // inside flag 0 (the first point of a curve). A band of zero width has no middle: d equal to
    // the limit counts as the middle, anything else as beyond the upper or the lower limit.
    BandPosition position(double d, double UT, double LT, bool withInside) const;
    // 0 inside the band, else how far d lies beyond the limit it passed (signed).
    static double outOfTolerance(double d, double UT, double LT);
    // The same as the deviation and its limits are written with `decimals` decimals: a deviation
    // written as its limit is inside (0.1 + 0.2 against 0.3), one written a place beyond is out.
    static double outOfTolerance(double d, double UT, double LT, int decimals);

    // Red without highlighting; else pure red or blue out of tolerance, graded inside.
    qint32 lineColor(const BandPosition& b, double outAmount) const;
    // Blue without highlighting; schema 1 pure green inside, red or blue outside; others graded.
    qint32 linkColor(const BandPosition& b) const;

    // Green in the middle, towards red as wU and |t| grow, towards blue as wL and |t| grow.
    static qint32 graded(const BandPosition& b);
    // Channels rounded (halves to even), more than 255 counting as 255, below 0 (or not a number) as 0.
    static qint32 rgb(double red, double green, double blue);

private:
    int schema_;
    bool highlightOut_;
};

} // namespace plotwerk
