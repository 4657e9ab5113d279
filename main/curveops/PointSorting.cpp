#include "curveops/PointSorting.h"

#include "common/geometry/DegMath.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "core/ProgramValues.h"
#include "curveops/SortKeys.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

#include <cmath>
#include <functional>

namespace curveops {
namespace {

constexpr int kSortAxisDecimals = 5;
constexpr int kSortToAngleDecimals = 7;

using SortPoint = plotwerk::Point;

// Sorts the current element's points by their keys; stores the curve when asked.
bool sortCurrentByKeys(const std::function<double(const SortPoint&)>& keyOf, int decimals, bool CreateCRV,
                       const QString& ResName, std::vector<SortPoint>* sorted)
{
    if (ResName.isEmpty() && !core::MacroRunningFlag) {
        engine::ReportFailure(QStringLiteral("No result name given!"), 0);
        return false;
    }
    if (CreateCRV && !engine::AcceptNewName(ResName))
        return false;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const std::vector<SortPoint>& pts = d.GetPSeq()->points();
    std::vector<double> keys(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        keys[i] = keyOf(pts[i]);
    std::vector<SortPoint> table;
    table.reserve(pts.size());
    for (int n : OrderByRoundedKeys(keys, decimals))
        table.push_back(pts[static_cast<size_t>(n - 1)]);
    if (CreateCRV)
        StoreDerivedCurve(ResName, table);
    if (sorted)
        *sorted = std::move(table);
    return true;
}

} // namespace

double AngleSortKey(double p, double q, double startAngle, int decimals)
{
    return AngleKeyFrom(geom::VectorAngleDeg(p, q), startAngle, decimals);
}

void ApplyDerivedCurveDisplay(plotwerk::ElementStore& s)
{
    modOthers::SetNewElementDefaults(s);
    s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    s.SetBoolProp(QStringLiteral("ShowPoints"), false);
    s.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    s.SetBoolProp(QStringLiteral("ShowDev"), true);
    s.SetBoolProp(QStringLiteral("ConnectDev"), true);
    s.SetBoolProp(QStringLiteral("HighlightOut"), false);
}

void StoreDerivedCurve(const QString& ResName, const std::vector<SortPoint>& points)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.DeletePseqName(ResName);
    d.InitPSeq();
    for (const SortPoint& p : points)
        d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
    ApplyDerivedCurveDisplay(d);
    d.SavePseq(ResName);
    core::mainWindow()->ActiveName() = ResName;
    core::mainWindow()->List_UpDate();
}

bool SortAng(double StartAng, bool CreateCRV, const QString& ResName, std::vector<SortPoint>* sorted)
{
    if (!std::isfinite(StartAng)) {
        engine::ReportFailure(QStringLiteral("The start angle is not a number."), 48);
        return false;
    }
    const plotwerk::PlaneAxes* found = plotwerk::planeAxes(core::CurrentWorkPlane);
    const plotwerk::PlaneAxes& ax = found ? *found : plotwerk::kPlaneXY;
    const auto key = [&](const SortPoint& p) { return AngleSortKey(p.*(ax.p), p.*(ax.q), StartAng, kSortAngDecimals); };
    return sortCurrentByKeys(key, kSortAngDecimals, CreateCRV, ResName, sorted);
}

bool SortAxis(const QString& axis, bool CreateCRV, const QString& ResName, std::vector<SortPoint>* sorted)
{
    double SortPoint::*field = &SortPoint::x;
    if (axis == QLatin1String("Y"))
        field = &SortPoint::y;
    else if (axis == QLatin1String("Z"))
        field = &SortPoint::z;
    return sortCurrentByKeys([field](const SortPoint& p) { return p.*field; }, kSortAxisDecimals, CreateCRV, ResName,
                             sorted);
}

bool SortToAngle(const QString& wpl, const QString& sRot, const QString& sX, const QString& sY, const QString& SName)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.HasPseqName(SName)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(SName), 48);
        return false;
    }
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wpl.trimmed().toUpper());
    if (!ax) {
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\".").arg(wpl), 48);
        return false;
    }
    double values[3] = {0, 0, 0};
    const QString* texts[3] = {&sX, &sY, &sRot};
    for (int k = 0; k < 3; ++k) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(*texts[k]);
        if (v.isError()) {
            engine::ReportFailure(QStringLiteral("The value \"%1\" cannot be evaluated.").arg(*texts[k]), 48);
            return false;
        }
        values[k] = v.toDouble();
    }
    return SortToAngleAt(wpl, values[2], values[0], values[1], SName);
}

bool SortToAngleAt(const QString& wpl, double rot, double cx, double cy, const QString& SName)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wpl.trimmed().toUpper());
    if (!ax || !d.LoadPseqName(SName)) {
        engine::ReportFailure(ax ? engine::MissingElementText(SName) : QStringLiteral("Unknown work plane \"%1\".").arg(wpl), 48);
        return false;
    }
    if (!std::isfinite(rot) || !std::isfinite(cx) || !std::isfinite(cy)) {
        engine::ReportFailure(QStringLiteral("The start angle or the centre of the sort is not a number."), 48);
        return false;
    }
    core::mainWindow()->ActiveName() = SName;
    std::vector<SortPoint>& pts = d.GetPSeq()->points();
    std::vector<double> keys(pts.size());
    for (size_t i = 0; i < pts.size(); ++i)
        keys[i] = AngleSortKey(pts[i].*(ax->p) - cx, pts[i].*(ax->q) - cy, rot, kSortToAngleDecimals);
    const std::vector<int> order = OrderByRoundedKeys(keys, kSortToAngleDecimals);
    const std::vector<SortPoint> before = pts;
    for (size_t k = 0; k < pts.size(); ++k) {
        const double spare = pts[k].a;  // the spare value stays with the place in the sequence
        pts[k] = before[static_cast<size_t>(order[k] - 1)];
        pts[k].a = spare;
    }
    core::mainWindow()->List_UpDate();
    return true;
}

} // namespace curveops
