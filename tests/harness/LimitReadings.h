#pragma once
// Dimension readings on and just past the limits of their bands, for the tests of every place
// that judges them (the drawing's colours, the template table, the inspection page): each
// stored value is computed in doubles from decimal values as the creators compute it, so it
// lands a hair above or below its limit, while its decimal value lies exactly on the limit or
// a last written place (3 decimals) beyond it. The verdicts are worked out by hand on the
// decimals: on the limit inside, a place beyond out by that place.
#include <vector>

namespace limitreadings {

struct Case {
    const char* what;
    double kind;
    int row;
    int rows;
    bool radiusFactors;   // a distance to a circle's edge (D = -1)
    double nominal, stored, upper, lower;
    double reading;       // what is shown
    const char* outside;  // the amount outside as written with 3 decimals; empty inside
    const char* deviation; // the written reading less the written nominal, 3 decimals
};

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases{
        {"X distance 0.4 - 0.1 on its upper limit 0.3 + 0", 6, 1, 1, false, 0.3, 0.4 - 0.1, 0, -0.02, 0.3, "", "0.000"},
        {"X distance 0.7 - 0.4 on its upper limit 0.3 + 0", 6, 1, 1, false, 0.3, 0.7 - 0.4, 0, -0.02, 0.3, "", "0.000"},
        {"Y distance 0.4 - 0.1 on its lower limit 0.32 - 0.02", 7, 1, 1, false, 0.32, 0.4 - 0.1, 0.02, -0.02, 0.3, "", "-0.020"},
        {"form range 0.012 - 0.002 on its lower limit 0.010", 12, 1, 1, false, 0, 0.012 - 0.002, 0.03, 0.01, 0.01, "", "0.010"},
        {"form table range 0.012 - 0.002 on its lower limit", 20, 1, 7, false, 0, 0.012 - 0.002, 0.03, 0.01, 0.01, "", "0.010"},
        {"mean (0.1 + 0.2) / 2 on its upper limit 0.1 + 0.05", 17, 1, 1, false, 0.1, (0.1 + 0.2) / 2, 0.05, 0, 0.15, "", "0.050"},
        {"position X 0.1 + 0.2 on its lower limit 0.35 - 0.05", 1, 1, 7, false, 0.35, 0.1 + 0.2, 0.05, -0.05, 0.3, "", "-0.050"},
        {"polar angle 0.02 below the axis on its lower limit", 1, 5, 7, false, 0, 359.98, 0.02, -0.02, -0.02, "", "-0.020"},
        {"overlap to circle edges 0 + 5 - 10 on its nominal -5", 7, 1, 1, true, -5, 0 + 5.0 - 10.0, 0.01, -0.01, -5, "", "0.000"},
        {"X distance 0.4 - 0.099 a place above 0.3 + 0", 6, 1, 1, false, 0.3, 0.4 - 0.099, 0, -0.02, 0.301, "0.001", "0.001"},
        {"form Min -0.031 a place below -0.03", 13, 1, 1, false, 0, -0.031, 0.03, -0.03, -0.031, "-0.001", "-0.031"},
        // Half a place above the limit in decimals, a hair below the half in doubles: written a
        // place beyond, and so is the deviation (1.0005 - 1 is 0.000499999999999945).
        {"X distance 1.4 - 0.3995 half a place above 1 + 0", 6, 1, 1, false, 1, 1.4 - 0.3995, 0, -0.02, 1.001, "0.001",
         "0.001"},
        {"polar angle 0.021 below the axis a place below its band", 1, 5, 7, false, 0, 359.979, 0.02, -0.02, -0.021,
         "-0.001", "-0.021"},
    };
    return cases;
}

} // namespace limitreadings
