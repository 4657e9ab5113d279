#pragma once
// The geometry of one scan around one side of a blade section in the work plane "XY": the six
// rows of the scan-definition curve and the approach and retract points.
//
// S and E are the extreme points of the section along the side's search axis (side 0 "Down":
// smallest and largest X; 1 "Right": smallest and largest Y; 2 "Up": largest and smallest X;
// 3 "Left": largest and smallest Y). S is shifted by the overtravel (Down y + o, Right x - o,
// Up y - o, Left x + o); c is the unit chord from the shifted S to E in x and y (zero when they
// coincide), n is c turned clockwise by 90 degrees and points out of the section on the scanned
// side. Rows: 1 S with the outward search vector, edge speed and density; 2 the direction point
// S + one unit along the side's initial direction; 3 to 5 boundaries on the chord at
// le, 1 - 2 te and 1 - te of it, vector c; 6 E with its outward vector. The UT column holds a
// scan speed, the LT column a point density. Approach and retract lie `move` along n from S and E.
//
//   const blade::ScanPath p = blade::BuildScanPath(0, {-50, 0, 0}, {50, 0, 0}, speeds, 2, 50, 0.07, 0.07);
#include <array>

namespace blade {

struct ScanPathPoint {
    double x = 0, y = 0, z = 0;
};

struct ScanPathRow {
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, ut = 0, lt = 0;
};

struct ScanPathSpeeds {
    double edgeSpeed = 0, edgeDensity = 0, sideSpeed = 0, sideDensity = 0;
};

struct ScanPath {
    std::array<ScanPathRow, 6> rows;
    ScanPathPoint approach, retract;
};

// The search of S and E of a side (0 to 3): which plane axis (0 first, 1 second) and whether
// S is the largest value of it (E the smallest) or the smallest.
struct ScanPathSearch {
    int axis = 0;
    bool startAtMax = false;
};
ScanPathSearch ScanPathSearchOfSide(int side);

ScanPath BuildScanPath(int side, ScanPathPoint start, const ScanPathPoint& end, const ScanPathSpeeds& speeds,
                       double overtravel, double move, double lePerc, double tePerc);

} // namespace blade
