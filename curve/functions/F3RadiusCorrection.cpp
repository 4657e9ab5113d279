#include "curve/functions/F3RadiusCorrection.h"

#include "curve/Logger.h"

namespace curve {

bool F3RadiusCorrection::calculate()
{
    logDebug("In F3RadiusCorrection::calculate");
    if (!copyInputToOutput())
        return false;
    logDebug("nam: %s, curveclosed=%c, plane=%d, radius=%f", par().result.c_str(), par().closed ? 'Y' : 'N',
             par().plane, par().radiusCorr);
    if (!loadWorkingCurve())
        return false;
    if (!calcVectors(par().closed)) {
        logError("Error during calcVectors");
        return false;
    }
    orientNormals();
    const double r = par().radiusCorr;
    for (Point2D& p : points_) {
        p.x += r * p.u;
        p.y += r * p.v;
    }
    storeOutput();
    return true;
}

} // namespace curve
