#pragma once
// A table of dimension readings for the tests of every place that shows or exports them (the
// template table, the inspection page, the drawing, the result exports): each kind the system
// makes, a stored value and nominal, and the reading an inspector must see, signed where the
// quantity can be negative, an angle on its nominal's side of the wrap. The bands are those of
// a nominal-0 mean deviation seen one way and the other ([0, +0.02], [-0.02, 0],
// [+0.01, +0.03]), offsets from the nominal, so every reading's verdict turns with its sign.
// The references are worked out here by hand, not by the code under test.
#include <array>
#include <vector>

namespace signedreadings {

struct Case {
    const char* what;
    double kind;
    int row;              // the row that is shown (1-based)
    int rows;             // the kind's number of rows
    bool radiusFactors;   // a distance to a circle's edge (D = -1)
    double nominal, stored;
    double reading;       // what every page shows and judges
    bool angle;           // shown as an angle
};

struct Band {
    double upper, lower;  // offsets from the nominal
};

inline const std::array<Band, 3> kBands{{{0.02, 0}, {0, -0.02}, {0.03, 0.01}}};

inline bool Inside(const Case& c, const Band& b)
{
    return c.nominal + b.lower <= c.reading && c.reading <= c.nominal + b.upper;
}

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"mean below 0", 17, 1, 1, false, 0, -0.012, -0.012, false},
        {"mean above 0", 17, 1, 1, false, 0, 0.012, 0.012, false},
        {"mean above a negative nominal", 17, 1, 1, false, -0.01, 0.012, 0.012, false},
        {"form Min below 0", 13, 1, 1, false, 0, -0.012, -0.012, false},
        {"form Max below 0", 14, 1, 1, false, 0, -0.012, -0.012, false},
        {"Min row of a form table", 20, 3, 7, false, 0, -0.012, -0.012, false},
        {"Max row of a form table", 20, 4, 7, false, 0, 0.012, 0.012, false},
        {"line angle below 0", 8, 1, 4, false, 0, -0.012, -0.012, true},
        {"line angle above a nominal", 8, 2, 4, false, 30, 30.012, 30.012, true},
        {"angle to the main axis below 0", 4, 1, 1, false, 0, -0.012, -0.012, true},
        {"X of a position below 0", 1, 1, 7, false, 0, -0.012, -0.012, false},
        {"best-fit turn below 0", 19, 3, 3, false, 0, -0.012, -0.012, true},
        {"overlap along X to circle edges", 6, 1, 1, true, 0, -0.012, -0.012, false},
        {"overlap along Y to circle edges", 7, 1, 1, true, 0, -0.012, -0.012, false},
        {"overlap in the plane to circle edges", 10, 1, 1, true, 0, -0.012, -0.012, false},
        {"gap in the plane to circle edges", 10, 1, 1, true, 0, 0.012, 0.012, false},
        // A distance to circle edges reads its stored signed value against every nominal.
        {"gap to circle edges against a negative nominal", 7, 1, 1, true, -5, 4.988, 4.988, false},
        {"overlap to circle edges against a negative nominal", 7, 1, 1, true, -5, -5.012, -5.012, false},
        {"overlap along X to circle edges against a positive nominal", 6, 1, 1, true, 5, -4.988, -4.988, false},
        {"touching circle edges against a negative nominal", 10, 1, 1, true, -0.012, 0, 0, false},
        {"distance along X against a negative nominal", 6, 1, 1, false, -5, 4.988, -4.988, false},
        {"distance in the plane stored below 0", 10, 1, 1, false, 0, -0.012, 0.012, false},
        {"radius", 2, 1, 1, false, 0, 0.012, 0.012, false},
        {"diameter against a negative nominal", 3, 1, 1, false, -5, 4.988, -4.988, false},
        {"angle between lines", 11, 1, 2, false, 0, 0.012, 0.012, true},
        {"form range", 12, 1, 1, false, 0, 0.012, 0.012, false},
        {"largest absolute deviation", 15, 1, 1, false, 0, 0.012, 0.012, false},
        {"perimeter stored below 0", 16, 1, 1, false, 0, -0.012, 0.012, false},
        {"six sigma", 18, 1, 1, false, 0, 0.012, 0.012, false},
        // Angles with a nominal read on the nominal's side of the wrap.
        {"polar angle just below 0", 1, 5, 7, false, 0, 359.988, -0.012, false},
        {"polar angle just above 0 against 360", 1, 5, 7, false, 360, 0.012, 360.012, false},
        {"angle to the main axis just past 180", 4, 1, 1, false, 180, -179.988, 180.012, true},
        {"angle to the secondary axis just past -180", 5, 1, 1, false, -180, 179.988, -180.012, true},
        {"third line angle just past 180", 8, 3, 4, false, 180, -179.988, 180.012, true},
        {"angle between lines against 360", 11, 1, 2, false, 360, 0.012, 360.012, true},
        {"best-fit turn just past 180", 19, 3, 3, false, 180, -179.988, 180.012, true},
    };
    return cases;
}

} // namespace signedreadings
