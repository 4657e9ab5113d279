#pragma once
// The fits of a run of points of a curve through the engine: a circle (function 12) or a line
// (function 11). Every input is an argument; the segment dialogs gather and check their
// fields and call these, as does their preview and macro replay.
//
// The steps, the same for both:
//   1. check the names and the point numbers (nothing is written before they hold),
//   2. write the chosen points to the engine input from memory and run the engine (EngineCall.h),
//   3. accept the result only with the fit row in block 2, one result row per chosen point, a
//      circle of positive radius or a line of non-zero direction,
//   4. store the fitted-points curve (hidden, blue: the points moved onto the fitted geometry,
//      each keeping its deviation) and then the circle or line; each replaces an element of
//      its name and goes to the end of the store.
// On failure the user is told (engine::ReportFailure: no box under a macro run, which stops)
// and the document is as it was. Afterwards the current element is the circle or line; the
// caller decides what becomes active and redraws.
//
//   fit::CircleFitRequest r;
//   r.curve = "CRV_1"; r.points = {3, 4, 5, 6}; r.circleName = "CIR_1"; r.plane = "XY";
//   if (fit::FitCircleToPoints(r)) ...
#include "drawcontrol/Point.h"
#include "engine/CurveParameters.h"
#include "engine/EngineCall.h"
#include "engine/modCurveIFC_parameters.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace plotwerk {
class PSeq;
}

namespace fit {

inline constexpr double kFree = modCurveIFC::kNotGiven; // a centre coordinate or radius not held

struct CircleFitRequest {
    QString curve;            // the curve whose points are fitted
    std::vector<int> points;  // its 1-based point numbers, in the order they are fitted
    QString circleName;       // the fitted-points curve is circleName + "_CRV"
    QString plane = QStringLiteral("XY");
    QString algorithm = QStringLiteral("Gauss"); // "Gauss", "Inscribed", "Outscribed"
    // Held values in space coordinates; kFree where the fit is free.
    double xcenter = kFree, ycenter = kFree, zcenter = kFree, radius = kFree;
    bool internal = true;     // the points' normals point towards the centre
};

struct LineFitRequest {
    QString curve;
    std::vector<int> points;
    QString lineName;         // the fitted-points curve is lineName + "_CRV"
    QString plane = QStringLiteral("XY");
    bool materialLeft = true;
};

// The fitted-points curve of a result name.
QString PointsCurveName(const QString& resultName);

// The first element of that name in the document's drawing, read without making it current;
// nullptr when there is none.
std::shared_ptr<const plotwerk::PSeq> PeekElement(const QString& name);

// The two in-plane centre values of a plane ("XY": x, y; "YZ": y, z; "ZX": z, x) as space
// coordinates; the third stays free. Another plane holds nothing.
void PlaneCentre(const QString& plane, double first, double second, double& x, double& y, double& z);

// The engine parameters of a circle fit.
engine::CurveParameters CircleFitParameters(const CircleFitRequest& request);

// Why `resultName` cannot name the result of a fit of `curve`'s points: it is empty, or it or
// its fitted-points curve would replace `curve`. Empty when it can.
QString ResultNameProblem(const QString& curve, const QString& resultName);

// Why a request cannot be run (empty: it can): an empty result name, the fitted curve's own
// name as a result (the measured curve would be replaced), a missing curve, too few points or
// a point number outside the curve.
QString CircleRequestProblem(const CircleFitRequest& request);
QString LineRequestProblem(const LineFitRequest& request);

bool FitCircleToPoints(const CircleFitRequest& request);
bool FitLineToPoints(const LineFitRequest& request);

// The same fits of positions gathered by the caller (from chosen elements): `curve` and
// `points` of the request are not read. Refused when the result name is empty or there is no
// position; the engine judges how many it needs.
bool FitCircleToPositions(const std::vector<plotwerk::Point>& positions, const CircleFitRequest& request);
bool FitLineToPositions(const std::vector<plotwerk::Point>& positions, const LineFitRequest& request);

// The engine input block `name` of the points, every value at full precision. The points must
// outlive the writer.
engine::InputWriter PointsInput(const QString& name, const std::vector<plotwerk::Point>& points);

// Whether a result may be stored under `resultName`: an empty name is refused ("G23"), so is a
// name a macro line cannot hold and, when `fittedCurve` is given, the names that would replace
// it; elements that already bear one of `names` are replaced only after the user's yes
// ("REPL01"; no question while a macro plays). A refusal is reported and sets the abort flag.
bool MayUseResultName(const QString& resultName, const QStringList& names, const QString& fittedCurve = QString());

} // namespace fit
