#include "fit/SegmentFit.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "drawcontrol/PlaneAxes.h"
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
    if (resultName.trimmed().isEmpty())
        return QStringLiteral("The name of the result is empty.");
    if (resultName == curve || PointsCurveName(resultName) == curve)
        return QStringLiteral("The result \"%1\" would replace the curve \"%2\" whose points are fitted: please choose "
                              "another name.")
            .arg(resultName, curve);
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

// The engine block of the chosen points, written in full precision so that the fit and the
// deviations are those of the document's points, not of their five-decimal rounding.
engine::InputWriter pointsInput(const QString& name, const std::vector<Point>& points)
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

// The display settings every element made here has.
void commonLook(plotwerk::ElementStore& d)
{
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetBoolProp(QStringLiteral("ShowVectors"), false);
    d.SetBoolProp(QStringLiteral("Numbering"), false);
    d.SetIntProp(QStringLiteral("NumberingShowEach"), 5);
    d.SetBoolProp(QStringLiteral("Closed"), false);
    d.SetDoubleProp(QStringLiteral("Amp"), 20);
    d.SetBoolProp(QStringLiteral("ShowTols"), false);
    d.SetBoolProp(QStringLiteral("UseGenTols"), true);
    d.SetDoubleProp(QStringLiteral("UT"), 0.02);
    d.SetDoubleProp(QStringLiteral("LT"), -0.02);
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

void geometryLook(plotwerk::ElementStore& d, const QString& type, qint32 colour)
{
    d.InitPSeq();
    d.SetBoolProp(QStringLiteral("Visible"), true);
    commonLook(d);
    d.SetBoolProp(QStringLiteral("ShowDev"), false);
    d.SetBoolProp(QStringLiteral("ConnectDev"), false);
    d.SetStringProp(QStringLiteral("EleType"), type);
    d.SetLongProp(QStringLiteral("Color"), colour);
    for (const char* p : {"D", "E", "F"})
        d.SetDoubleProp(QLatin1String(p), 0);
}

// A run of the engine whose result holds one row per chosen point and a fit row; false
// (reported) otherwise.
bool runFit(const engine::CurveParameters& parameters, const QString& inputName, const std::vector<Point>& chosen,
            engine::ResultFile& result)
{
    engine::EngineResult run = engine::CallEngine(parameters, pointsInput(inputName, chosen));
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

bool FitCircleToPoints(const CircleFitRequest& r)
{
    const QString why = CircleRequestProblem(r);
    if (!why.isEmpty()) {
        engine::ReportFailure(why, platform::vbExclamation);
        return false;
    }
    const std::vector<Point> chosen = chosenPoints(r.curve, r.points);
    const QString pointsName = PointsCurveName(r.circleName);
    engine::ResultFile result;
    if (!runFit(CircleFitParameters(r), pointsName, chosen, result))
        return false;
    double x = 0, y = 0, z = 0, radius = 0;
    modCurveIFC::CircleFitResult(result, x, y, z, radius);
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(x + y + z)) {
        engine::ReportFailure(QStringLiteral("The fit gives no circle (radius %1): the selected points do not lie on one.")
                                  .arg(numtext::NumberText(radius)));
        return false;
    }

    plotwerk::ElementStore& d = core::mainWindow()->Draw2D1();
    storePointsCurve(d, pointsName, chosen, result.blocks[0]);
    geometryLook(d, QStringLiteral("CIR"), core::AppSettings.DefColorCIR);
    d.SetDoubleProp(QStringLiteral("X"), x);
    d.SetDoubleProp(QStringLiteral("Y"), y);
    d.SetDoubleProp(QStringLiteral("Z"), z);
    d.SetDoubleProp(QStringLiteral("A"), 2 * radius);
    Point normal; // the work plane's normal is the circle's axis
    normal.*(plotwerk::planeAxes(r.plane) ? plotwerk::planeAxes(r.plane) : &plotwerk::kPlaneXY)->o = 1;
    d.SetDoubleProp(QStringLiteral("U"), normal.U);
    d.SetDoubleProp(QStringLiteral("V"), normal.V);
    d.SetDoubleProp(QStringLiteral("W"), normal.w);
    d.SavePseq(r.circleName);
    d.LoadPseqName(r.circleName);
    return true;
}

bool FitLineToPoints(const LineFitRequest& r)
{
    const QString why = LineRequestProblem(r);
    if (!why.isEmpty()) {
        engine::ReportFailure(why, platform::vbExclamation);
        return false;
    }
    const std::vector<Point> chosen = chosenPoints(r.curve, r.points);
    const QString pointsName = PointsCurveName(r.lineName);
    engine::ResultFile result;
    if (!runFit(modCurveIFC::CurveLineFit(r.plane, r.materialLeft), pointsName, chosen, result))
        return false;
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0;
    modCurveIFC::LineFitResult(result, x, y, z, u, v, w);
    const double length = std::sqrt(u * u + v * v + w * w);
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(x + y + z)) {
        engine::ReportFailure(QStringLiteral("The fit gives no line (direction 0): the selected points lie on one spot."));
        return false;
    }

    plotwerk::ElementStore& d = core::mainWindow()->Draw2D1();
    storePointsCurve(d, pointsName, chosen, result.blocks[0]);
    geometryLook(d, QStringLiteral("LIN"), core::AppSettings.DefColorLIN);
    d.SetDoubleProp(QStringLiteral("X"), x);
    d.SetDoubleProp(QStringLiteral("Y"), y);
    d.SetDoubleProp(QStringLiteral("Z"), z);
    d.SetDoubleProp(QStringLiteral("U"), u);
    d.SetDoubleProp(QStringLiteral("V"), v);
    d.SetDoubleProp(QStringLiteral("W"), w);
    d.SavePseq(r.lineName);
    d.LoadPseqName(r.lineName);
    return true;
}

} // namespace fit
