#include "curve/Dat2dPar.h"

#include "curve/Logger.h"
#include "curve/ParamFile.h"
#include "common/geometry/InputLimits.h"
#include "common/textparser/QuotedHeadBytes.h"

namespace curve {

bool Dat2dPar::parsePlane(const std::string& text, int& code)
{
    if (text.size() >= 2) {
        if (text[0] == 'X' && text[1] == 'Y') {
            code = PlaneXY;
            return true;
        }
        if (text[0] == 'Y' && text[1] == 'Z') {
            code = PlaneYZ;
            return true;
        }
        if (text[0] == 'Z' && text[1] == 'X') {
            code = PlaneZX;
            return true;
        }
    }
    logError("error in import file, unrecognized *plane: %s", textparser::QuotedHeadUtf8(text).c_str());
    return false;
}

bool Dat2dPar::load(const std::string& path)
{
    ParamFile file;
    if (!file.load(path)) {
        logDebug("cannot load Dat2dPar data file: %s", path.c_str());
        return false;
    }
    return loadFrom(file);
}

namespace {

// The keys of one function, read in their fixed order; the first failure stops the load.
class KeyReader {
public:
    explicit KeyReader(const ParamFile& f) : f_(f) {}
    bool ok() const { return ok_; }

    void result(std::string& field)
    {
        if (!f_.getString("result", field))
            field = "INPUTNAME";
    }
    void plane(int& code)
    {
        if (!ok_)
            return;
        std::string text;
        if (!f_.getString("plane", text)) {
            logError("Error, missing plane.");
            ok_ = false;
        } else if (!Dat2dPar::parsePlane(text, code)) {
            ok_ = false;
        }
    }
    void flag(const char* key, bool& field, bool fallback)
    {
        if (!f_.getBool(key, field))
            field = fallback;
    }
    void letter(const char* key, char& field, char fallback)
    {
        if (!f_.getChar(key, field))
            field = fallback;
    }
    void whole(const char* key, int& field, int fallback)
    {
        bool malformed = false;
        if (!f_.getInt(key, field, &malformed))
            field = fallback;
        checkNumber(key, malformed);
    }
    void number(const char* key, double& field, double fallback)
    {
        bool malformed = false;
        if (!f_.getDouble(key, field, &malformed))
            field = fallback;
        checkNumber(key, malformed);
        checkFinite(key, field);
    }
    void text(const char* key, std::string& field, const char* fallback)
    {
        if (!f_.getString(key, field))
            field = fallback;
    }
    void requiredNumber(const char* key, double& field, const char* message, bool asDebug = false)
    {
        bool malformed = false;
        if (ok_ && !f_.getDouble(key, field, &malformed))
            fail(message, asDebug);
        checkNumber(key, malformed);
        checkFinite(key, field);
    }
    void requiredText(const char* key, std::string& field, const char* message)
    {
        if (ok_ && !f_.getString(key, field))
            fail(message, false);
    }
    void optionalNumber(const char* key, double& field, bool& given)
    {
        bool malformed = false;
        given = f_.getDouble(key, field, &malformed);
        checkNumber(key, malformed);
        checkFinite(key, field);
    }
    // A value the getter could not read as a number fails the run with the key named.
    void checkNumber(const char* key, bool malformed)
    {
        std::string value;
        if (ok_ && malformed && f_.getString(key, value)) {
            logError("Invalid number for parameter %s: %s", key, textparser::QuotedHeadUtf8(value).c_str());
            ok_ = false;
        }
    }

    // "nan", "inf" and values that overflow are no parameter a function can work with.
    void checkFinite(const char* key, double value)
    {
        if (ok_ && !geom::IsUsableCoordinate(value)) {
            logError("Invalid number for parameter %s: not finite or beyond %g", key, geom::kLargestCoordinate);
            ok_ = false;
        }
    }

private:
    void fail(const char* message, bool asDebug)
    {
        if (asDebug)
            logDebug("%s", message);
        else
            logError("%s", message);
        ok_ = false;
    }

    const ParamFile& f_;
    bool ok_ = true;
};

} // namespace

bool Dat2dPar::loadFrom(const ParamFile& file)
{
    KeyReader k(file);
    k.whole("function", functionNumber, functionNumber);
    k.number("maxpoints", maxPoints, 0.0);
    if (!k.ok())
        return false;
    switch (functionNumber) {
    case 1:
        k.result(result);
        k.flag("closed", closed, false);
        k.plane(plane);
        k.number("threshold", threshold, 0.0);
        k.flag("external", external, true);
        k.letter("material", material, 'L');
        k.flag("sort", sort, false);
        k.whole("intermediate", intermediate, 0);
        k.number("minline", minline, 0.0);
        break;
    case 2:
        k.result(result);
        k.plane(plane);
        k.flag("invertsequence", invertsequence, false);
        k.flag("invertdirection", invertdirection, false);
        break;
    case 3:
        k.result(result);
        k.flag("closed", closed, false);
        k.plane(plane);
        k.number("radius_corr", radiusCorr, 0.0);
        k.flag("external", external, true);
        k.letter("material", material, 'L');
        k.flag("sort", sort, false);
        break;
    case 4:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        k.flag("external", external, true);
        k.letter("material", material, 'L');
        k.flag("sort", sort, false);
        k.whole("EvaluationPlace", evaluationPlace, 1);
        k.whole("EvaluationDirection", evaluationDirection, 1);
        k.number("nomtol", nomtol, 0.0);
        break;
    case 5:
        k.plane(plane);
        k.flag("closed", closed, false);
        k.requiredNumber("scale", scale, "Error, missing scale.");
        k.requiredNumber("magnification", magnification, "Error, missing magnification.", true);
        break;
    case 6:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        k.flag("xshift", xshift, true);
        k.flag("yshift", yshift, true);
        k.flag("rotation", rotation, true);
        k.flag("minimize", minimize, false);
        k.text("method", method, "curve");
        break;
    case 7:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        k.requiredNumber("xline", xline, "Missing mandatory parameter xline");
        k.requiredNumber("yline", yline, "Missing mandatory parameter yline");
        k.requiredNumber("zline", zline, "Missing mandatory parameter zline");
        k.requiredNumber("angle", lineAngle, "Missing mandatory parameter angle");
        break;
    case 8:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        k.requiredNumber("xcircle", xcircle, "Missing mandatory parameter xcircle");
        k.requiredNumber("ycircle", ycircle, "Missing mandatory parameter ycircle");
        k.requiredNumber("zcircle", zcircle, "Missing mandatory parameter xcizcirclercle");
        k.requiredNumber("diameter", circleDiameter, "Missing mandatory parameter diameter");
        break;
    case 10:
        k.result(result);
        k.plane(plane);
        k.whole("centertype", centertype, 0);
        k.requiredNumber("xstart", xstart, "Missing mandatory parameter xstart");
        k.requiredNumber("ystart", ystart, "Missing mandatory parameter ystart");
        k.requiredNumber("zstart", zstart, "Missing mandatory parameter zstart");
        k.requiredNumber("diameter", startDiameter, "Missing mandatory parameter diameter");
        k.requiredNumber("angle", startAngle, "Missing mandatory parameter angle");
        break;
    case 11:
        k.result(result);
        k.plane(plane);
        k.letter("material", material, 'R');
        break;
    case 12:
        k.result(result);
        k.plane(plane);
        k.text("algorithm", algorithm, "Gauss");
        k.flag("external", external, false);
        k.optionalNumber("xcenter", xcenter, xcenterGiven);
        k.optionalNumber("ycenter", ycenter, ycenterGiven);
        k.optionalNumber("zcenter", zcenter, zcenterGiven);
        k.optionalNumber("radius", radius, radiusGiven);
        break;
    case 13:
        k.result(result);
        k.plane(plane);
        k.requiredText("filter", filter, "Error, missing filter.");
        k.requiredText("filter_type", filterType, "Error, missing filter_type.");
        k.requiredText("filter_factor", filterFactor, "Error, missing filter_factor.");
        break;
    case 14:
        k.result(result);
        k.plane(plane);
        k.flag("closed1", closed1, false);
        k.flag("closed2", closed2, false);
        break;
    case 15:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        break;
    case 16:
        k.result(result);
        k.plane(plane);
        k.whole("Algorithm", splitAlgorithm, 1);
        k.requiredNumber("MaxFormError", maxFormError, "Missing mandatory parameter MaxFormError");
        k.requiredNumber("MaxCircleRadius", maxCircleRadius, "Missing mandatory parameter MaxCircleRadius");
        break;
    case 17:
        k.result(result);
        k.requiredNumber("Diameter", shiftDiameter, "Missing mandatory parameter Diameter");
        k.letter("sortz", sortz, 'N');
        break;
    case 18:
        k.result(result);
        k.plane(plane);
        k.whole("le_dir", leDir, 0);
        k.number("te_perc", tePerc, 5.0);
        k.number("le_perc", lePerc, 5.0);
        break;
    case 19:
        k.result(result);
        k.plane(plane);
        k.flag("closed", closed, false);
        k.flag("external", external, true);
        k.letter("material", material, 'L');
        k.requiredText("mode", mode, "Missing mandatory parameter mode");
        k.requiredNumber("value", value, "Missing mandatory parameter value");
        break;
    default:
        logDebug("Unknown Function: %d", functionNumber);
        return false;
    }
    return k.ok();
}

} // namespace curve
