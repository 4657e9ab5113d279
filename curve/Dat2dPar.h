#pragma once
// The parameters of one engine run, read from "2dpar.dat", with the run's input and output
// sides. Each function number reads its own keys; a field a function does not read keeps its
// zero state.
#include "curve/Dat2dInp.h"
#include "curve/Dat2dOut.h"
#include "curve/PlaneCode.h"

#include <string>

namespace curve {

class ParamFile;

struct Dat2dPar {
    int functionNumber = 0;
    std::string result;
    int plane = 0;
    bool closed = false;
    bool external = false;
    char material = '\0';
    bool sort = false;
    int intermediate = 0;
    double minline = 0;
    double threshold = 0;
    bool invertsequence = false;
    bool invertdirection = false;
    double radiusCorr = 0;
    int evaluationPlace = 0;
    int evaluationDirection = 0;
    double nomtol = 0;
    double scale = 0;
    double magnification = 0;
    bool xshift = false, yshift = false, rotation = false, minimize = false;
    std::string method;
    double xline = 0, yline = 0, zline = 0, lineAngle = 0;
    double xcircle = 0, ycircle = 0, zcircle = 0, circleDiameter = 0;
    double xstart = 0, ystart = 0, zstart = 0, startDiameter = 0, startAngle = 0;
    int centertype = 0;
    std::string algorithm;
    double xcenter = 0, ycenter = 0, zcenter = 0, radius = 0;
    bool xcenterGiven = false, ycenterGiven = false, zcenterGiven = false, radiusGiven = false;
    std::string filter, filterType, filterFactor;
    bool closed1 = false, closed2 = false;
    int splitAlgorithm = 0;
    double maxFormError = 0, maxCircleRadius = 0;
    char sortz = '\0';
    double shiftDiameter = 0;
    int leDir = 0;
    double lePerc = 0, tePerc = 0;
    std::string mode;
    double value = 0;
    // Limit on the points a function generates for one element ("maxpoints", any function);
    // 0 takes the default of 10^8.
    double maxPoints = 0;

    Dat2dInp inp;
    Dat2dOut out;

    // Reads the file and the keys of the requested function; false (with its log line) when
    // the file cannot be read, the number is no function, a required key is missing or the
    // plane is not recognised.
    bool load(const std::string& path);
    bool loadFrom(const ParamFile& file);

    // "XY" 12, "YZ" 23, "ZX" 31 by the first two characters, upper case only.
    static bool parsePlane(const std::string& text, int& code);
};

} // namespace curve
