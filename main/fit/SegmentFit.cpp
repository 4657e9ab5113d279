#include "fit/SegmentFit.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_readers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <charconv>
#include <cmath>

namespace fit {
namespace {

using plotwerk::Point;

constexpr qint32 kBlue = 16711680;

QString requestProblem(const QString& curve, const std::vector<int>& points, const QString& resultName,
                       size_t minimum)
{
    const QString name = ResultNameProblem(curve, resultName);
    if (!name.isEmpty())
        return name;
    const std::shared_ptr<const plotwerk::PSeq> e = PeekElement(curve);
    if (!e)
        return engine::MissingElementText(curve);
    if (points.size() < minimum)
        return QStringLiteral("Less than %1 points selected!").arg(minimum);
    const int n = static_cast<int>(e->points().size());
    for (int k : points)
        if (k < 1 || k > n)
            return QStringLiteral("The curve \"%1\" has no point %2.").arg(curve).arg(k);
    return QString();
}

std::vector<Point> chosenPoints(const QString& curve, const std::vector<int>& numbers)
{
    const std::shared_ptr<const plotwerk::PSeq> e = PeekElement(curve);
    const std::vector<Point>& all = e->points();
    std::vector<Point> chosen;
    chosen.reserve(numbers.size());
    for (int k : numbers)
        chosen.push_back(all[static_cast<size_t>(k - 1)]);
    return chosen;
}

} // namespace

// Written in full precision so that the fit and the deviations are those of the document's
// points, not of their five-decimal rounding.
engine::InputWriter PointsInput(const QString& name, const std::vector<Point>& points)
{
    return [name, &points](const QString& path, QString& error) {
        QByteArray out;
        out.reserve(qsizetype(points.size()) * 160 + 128);
        out += "$ELE (NAM=" + name.toUtf8() + ",TYP=APT, FLD=(X,Y,Z))\r\n";
        char text[32];
        for (const Point& p : points) {
            const double row[9] = {p.x, p.y, p.z, p.UT, p.U, p.V, p.w, p.d, p.LT};
            for (int i = 0; i < 9; ++i) {
                if (i)
                    out += ", ";
                // The shortest text that reads back as the same double, always with ".".
                const auto end = std::to_chars(text, text + sizeof text, row[i]).ptr;
                out.append(text, end - text);
            }
            out += "\r\n";
        }
        out += "$END\r\n";
        return modCurveIFC::WriteTextFile(path, out, true, &error);
    };
}

namespace {

// The display settings every element made here has (the new-element defaults with connected
// points and no point marks).
void commonLook(plotwerk::ElementStore& d)
{
    modOthers::SetNewElementDefaults(d);
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
}

// Block 1 of the result: per chosen point its normal and deviation from the fit. The points
// keep the document's positions (the engine echoes them rounded), then move onto the fit.
void storePointsCurve(plotwerk::ElementStore& d, const QString& name, const std::vector<Point>& chosen,
                      const engine::ResultBlock& block)
{
    using namespace engine;
    d.InitPSeq();
    for (size_t i = 0; i < chosen.size(); ++i) {
        const ResultRow& r = block.rows[i];
        d.LoadLine(chosen[i].x, chosen[i].y, chosen[i].z, r[ColU], r[ColV], r[ColW], r[ColValue], r[ColUT], r[ColLT]);
    }
    commonLook(d);
    d.SetBoolProp(QStringLiteral("ShowDev"), true);
    d.SetBoolProp(QStringLiteral("ConnectDev"), true);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Visible"), false);
    d.SetLongProp(QStringLiteral("Color"), kBlue);
    d.ConvertDevToPoints(true, false);
    d.SavePseq(name);
}

// The fitted-points curve, then the circle or line: its point or centre, axis or direction,
// diameter ("A", 0 for a line) and 0 in "D", "E", "F". The new element is current afterwards.
void storeResult(const QString& name, const std::vector<Point>& chosen, const engine::ResultFile& result,
                 const QString& type, qint32 colour, const double (&xyz)[3], const double (&uvw)[3], double diameter)
{
    plotwerk::ElementStore& d = core::mainWindow()->Draw2D1();
    storePointsCurve(d, PointsCurveName(name), chosen, result.blocks[0]);
    d.InitPSeq();
    commonLook(d);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ShowDev"), false);
    d.SetBoolProp(QStringLiteral("ConnectDev"), false);
    d.SetStringProp(QStringLiteral("EleType"), type);
    d.SetLongProp(QStringLiteral("Color"), colour);
    const char* const position[3] = {"X", "Y", "Z"};
    const char* const direction[3] = {"U", "V", "W"};
    for (int i = 0; i < 3; ++i) {
        d.SetDoubleProp(QLatin1String(position[i]), xyz[i]);
        d.SetDoubleProp(QLatin1String(direction[i]), uvw[i]);
    }
    d.SetDoubleProp(QStringLiteral("A"), diameter);
    for (const char* p : {"D", "E", "F"})
        d.SetDoubleProp(QLatin1String(p), 0);
    d.SavePseq(name);
    d.LoadPseqName(name);
}

// The checks of a request, then a run of the engine whose result holds one row per chosen point
// and a fit row; false (reported) otherwise.
bool runFit(const QString& problem, const engine::CurveParameters& parameters, const std::vector<Point>& chosen,
            const QString& resultName, engine::ResultFile& result)
{
    if (!problem.isEmpty()) {
        engine::ReportFailure(problem, platform::vbExclamation);
        return false;
    }
    engine::EngineResult run = engine::CallEngine(parameters, PointsInput(PointsCurveName(resultName), chosen));
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return false;
    }
    const auto& blocks = run.result.blocks;
    if (blocks.size() < 2 || blocks[1].rows.empty()) {
        engine::ReportFailure(modCurveIFC::ReadErrorText(QStringLiteral("the result holds no fit row")));
        return false;
    }
    if (blocks[0].rows.size() != chosen.size()) {
        engine::ReportFailure(modCurveIFC::ReadErrorText(
            QStringLiteral("the result holds %1 points for %2 fitted").arg(blocks[0].rows.size()).arg(chosen.size())));
        return false;
    }
    result = std::move(run.result);
    return true;
}

} // namespace

QString PointsCurveName(const QString& resultName) { return resultName + QStringLiteral("_CRV"); }

QString ResultNameProblem(const QString& curve, const QString& resultName)
{
    if (resultName.trimmed().isEmpty())
        return QStringLiteral("The name of the result is empty.");
    if (resultName == curve || PointsCurveName(resultName) == curve)
        return QStringLiteral("The result \"%1\" would replace the curve \"%2\" whose points are fitted: please choose "
                              "another name.")
            .arg(resultName, curve);
    return QString();
}

std::shared_ptr<const plotwerk::PSeq> PeekElement(const QString& name)
{
    const plotwerk::ElementStore& d = core::mainWindow()->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        std::shared_ptr<const plotwerk::PSeq> e = d.PeekPseq(i);
        if (e && e->PSeqName == name)
            return e;
    }
    return nullptr;
}

void PlaneCentre(const QString& plane, double first, double second, double& x, double& y, double& z)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes)
        return;
    Point p;
    p.x = x, p.y = y, p.z = z;
    p.*(axes->p) = first;
    p.*(axes->q) = second;
    x = p.x, y = p.y, z = p.z;
}

engine::CurveParameters CircleFitParameters(const CircleFitRequest& r)
{
    return modCurveIFC::CurveFitCircle(r.plane, r.algorithm, r.xcenter, r.ycenter, r.zcenter, r.radius, r.internal);
}

QString CircleRequestProblem(const CircleFitRequest& r) { return requestProblem(r.curve, r.points, r.circleName, 3); }
QString LineRequestProblem(const LineFitRequest& r) { return requestProblem(r.curve, r.points, r.lineName, 2); }

namespace {

// Runs and stores the circle fit of points already gathered; the request is checked.
bool fitCircle(const QString& problem, const std::vector<Point>& chosen, const CircleFitRequest& r)
{
    engine::ResultFile result;
    if (!runFit(problem, CircleFitParameters(r), chosen, r.circleName, result))
        return false;
    double centre[3] = {0, 0, 0}, radius = 0;
    modCurveIFC::CircleFitResult(result, centre[0], centre[1], centre[2], radius);
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(centre[0] + centre[1] + centre[2])) {
        engine::ReportFailure(QStringLiteral("The fit gives no circle (radius %1): the selected points do not lie on one.")
                                  .arg(numtext::NumberText(radius)));
        return false;
    }
    Point normal; // the work plane's normal is the circle's axis
    normal.*(plotwerk::planeAxes(r.plane) ? plotwerk::planeAxes(r.plane) : &plotwerk::kPlaneXY)->o = 1;
    const double axis[3] = {normal.U, normal.V, normal.w};
    storeResult(r.circleName, chosen, result, QStringLiteral("CIR"), core::AppSettings.DefColorCIR, centre, axis,
                2 * radius);
    return true;
}

bool fitLine(const QString& problem, const std::vector<Point>& chosen, const LineFitRequest& r)
{
    engine::ResultFile result;
    if (!runFit(problem, modCurveIFC::CurveLineFit(r.plane, r.materialLeft), chosen, r.lineName, result))
        return false;
    double at[3] = {0, 0, 0}, along[3] = {0, 0, 0};
    modCurveIFC::LineFitResult(result, at[0], at[1], at[2], along[0], along[1], along[2]);
    const double length = std::hypot(along[0], along[1], along[2]);
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(at[0] + at[1] + at[2])) {
        engine::ReportFailure(QStringLiteral("The fit gives no line (direction 0): the selected points lie on one spot."));
        return false;
    }
    storeResult(r.lineName, chosen, result, QStringLiteral("LIN"), core::AppSettings.DefColorLIN, at, along, 0);
    return true;
}

// Why positions cannot be fitted under `resultName`: the name, or no position at all.
QString positionsProblem(const std::vector<Point>& positions, const QString& resultName)
{
    const QString name = ResultNameProblem(QString(), resultName);
    if (!name.isEmpty())
        return name;
    return positions.empty() ? QStringLiteral("There is nothing to fit: no element is chosen.") : QString();
}

} // namespace

bool FitCircleToPoints(const CircleFitRequest& r)
{
    const QString problem = CircleRequestProblem(r);
    return fitCircle(problem, problem.isEmpty() ? chosenPoints(r.curve, r.points) : std::vector<Point>(), r);
}

bool FitLineToPoints(const LineFitRequest& r)
{
    const QString problem = LineRequestProblem(r);
    return fitLine(problem, problem.isEmpty() ? chosenPoints(r.curve, r.points) : std::vector<Point>(), r);
}

bool FitCircleToPositions(const std::vector<Point>& positions, const CircleFitRequest& r)
{
    return fitCircle(positionsProblem(positions, r.circleName), positions, r);
}

bool FitLineToPositions(const std::vector<Point>& positions, const LineFitRequest& r)
{
    return fitLine(positionsProblem(positions, r.lineName), positions, r);
}

bool MayUseResultName(const QString& resultName, const QStringList& names, const QString& fittedCurve)
{
    QString problem;
    if (resultName.trimmed().isEmpty())
        problem = engine::KeyText(QStringLiteral("G23"), QStringLiteral("The name of the result is empty!"));
    else
        problem = ResultNameProblem(fittedCurve, resultName); // before any question
    if (!problem.isEmpty()) {
        engine::ReportFailure(problem, platform::vbExclamation);
        core::MacroAbortFlag = true;
        return false;
    }
    if (!engine::AcceptNewName(resultName)) {
        core::MacroAbortFlag = true;
        return false;
    }
    QStringList existing;
    for (const QString& n : names)
        if (core::mainWindow()->Draw2D1().HasPseqName(n))
            existing << n;
    if (!existing.isEmpty() && !core::mainWindow()->MayReplace(existing)) {
        core::MacroAbortFlag = true;
        return false;
    }
    return true;
}

} // namespace fit
