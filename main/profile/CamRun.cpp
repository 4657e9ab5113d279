#include "profile/CamRun.h"

#include "airfoil/AirfoilRunViews.h"
#include "core/ExpressionEval.h"
#include "core/MacroRunFlags.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/CamLaws.h"
#include "curveops/CurveFilter.h"
#include "curveops/PointSorting.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/BestFitElement.h"
#include "engine/EngineReport.h"
#include "engine/frmACNO.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "generate/TransformWorkers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace cam {

namespace {

plotwerk::Draw2D& camStore() { return core::mainWindow()->Draw2D1(); }

// A step that failed: its reason, and whether the run still has to tell it (the workers report
// their own failures; a best fit under the raised flag only keeps its reason).
struct CamStop : std::runtime_error {
    CamStop(const QString& reason, bool tell) : std::runtime_error(reason.toStdString()), untold(tell) {}
    bool untold;
};

[[noreturn]] void camStop(const QString& fallback, bool untold = false)
{
    const QString reason = engine::LastFailure();
    throw CamStop(reason.isEmpty() ? fallback : reason, untold);
}

// The evaluated numbers of one run.
struct CamNumbers {
    double D = 0, nomAng = 0, liftZeroVal = 0, amp = 0;
};

QString camNumber(const QString& text, const char* what, double& out)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    if (v.isError())
        return QStringLiteral("Not valid value for %1: \"%2\"!").arg(QLatin1String(what), text);
    out = v.toDouble();
    return QString();
}

QString camInputProblem(const CamRunSettings& s, CamNumbers& v)
{
    const plotwerk::Draw2D& store = camStore();
    if (s.N.isEmpty())
        return QStringLiteral("Select Nominal curve!");
    if (s.M.isEmpty())
        return QStringLiteral("Select Measured curve!");
    for (const QString& name : {s.N, s.M})
        if (!store.HasPseqName(name))
            return QStringLiteral("Element \"%1\" not found!").arg(name);
    if (!plotwerk::planeAxes(s.wpl))
        return QStringLiteral("Unknown work plane \"%1\"!").arg(s.wpl);
    const auto inRange = [](int value, int last) { return value >= 0 && value <= last; };
    if (!inRange(s.camType, 1) || !inRange(s.nomType, 1) || !inRange(s.centreZero, 1) || !inRange(s.liftZero, 5)
        || !inRange(s.angleZero, 2))
        return QStringLiteral("Choose an entry in every list!");
    for (const QString& made : CamRunNames(s.N, s.M))
        if (made == s.N || made == s.M)
            return QStringLiteral("The result \"%1\" would replace a chosen curve: rename it first!").arg(made);
    QString problem = camNumber(s.amp, "the error amplification", v.amp);
    if (problem.isEmpty())
        problem = camNumber(s.nomAng, "the nominal angular position", v.nomAng);
    if (problem.isEmpty() && s.camType == 1)
        problem = camNumber(s.D, "the roller offset D", v.D);
    if (problem.isEmpty() && s.liftZero == 1)
        problem = camNumber(s.liftZeroVal, "the lift value", v.liftZeroVal);
    if (problem.isEmpty() && s.filter) {
        problem = curveops::FilterLimitProblem(QStringLiteral("0"), s.filterCutOff, QStringLiteral("0"));
        if (!problem.isEmpty())
            problem = QStringLiteral("Filter: %1").arg(problem);
    }
    return problem;
}

// A shift of the element along the plane's axes.
void camShift(const QString& name, const QString& wpl, double first, double second)
{
    const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(wpl);
    plotwerk::Point delta;
    delta.*(ax.p) = first;
    delta.*(ax.q) = second;
    if (camStore().LoadPseqName(name))
        camStore().ShiftPoints(delta.x, delta.y, delta.z);
}

// The third coordinate of every point of the element set to 0.
void camFlatten(const QString& name, const QString& wpl)
{
    const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(wpl);
    plotwerk::Point factor;
    factor.x = factor.y = factor.z = 1;
    factor.*(ax.c) = 0;
    if (camStore().LoadPseqName(name))
        camStore().ScalePoints(factor.x, factor.y, factor.z);
}

// The smallest or largest second-axis coordinate of the element.
double camExtreme(const QString& name, const QString& wpl, bool largest)
{
    const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(wpl);
    plotwerk::Point lo, hi;
    camStore().LoadPseqName(name);
    camStore().FindExt(lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    return largest ? hi.*(ax.q) : lo.*(ax.q);
}

// The law of the profile S (working copy W) for the chosen follower, stored as L.
void camLawFromProfile(const CamRunSettings& s, const CamNumbers& v, const QString& S, const QString& W, const QString& L)
{
    airfoil::CopyRunElement(S, W, false);
    if (!curveops::SortToAngleAt(s.wpl, 0, 0, 0, W))
        camStop(QStringLiteral("The points of \"%1\" could not be sorted.").arg(S));
    if (!frmCalcVectors::Calc2D(W, W, QStringLiteral("Y"), 0.00001, 0, QStringLiteral("Y"), QStringLiteral("Y"),
                                QStringLiteral("L"), 0))
        camStop(QStringLiteral("The normals of \"%1\" could not be computed.").arg(S));
    bool formed = false;
    if (s.camType == 0) {
        camStore().LoadPseqName(W);
        formed = curveops::CreateLowF(L, 360, 0);
    } else {
        // The roller's centre runs outside the cam: the offset goes along the outward normals.
        if (!frmRCOR2D::RadCor2D(W, W, QStringLiteral("Y"), QStringLiteral("Y"), v.D, QStringLiteral("Y"),
                                 QStringLiteral("L")))
            camStop(QStringLiteral("The roller offset of \"%1\" failed.").arg(S));
        camStore().LoadPseqName(W);
        formed = curveops::CreateLow(L, 360, 0);
    }
    camStore().DeletePseqName(W);
    if (!formed)
        camStop(QStringLiteral("The lift law of \"%1\" was not formed.").arg(S));
}

// A best fit with the macro-running flag raised: no box of its own; a failure stops the run.
void camBestFit(const QString& res, const QString& onto, const QString& moved, int xshift, int yshift)
{
    bool fitted = false;
    {
        const core::MacroRunFlagsScope quiet(false);
        fitted = frmBFIT2D::BestFit(res, onto, moved, 1, xshift, yshift, 0, 0);
    }
    if (!fitted)
        camStop(QStringLiteral("The best fit of \"%1\" onto \"%2\" failed.").arg(moved, onto), true);
}

void camLiftFit(const CamRunSettings& s, const CamNumbers& v, CamRunResult& r)
{
    const QString law = s.N + QStringLiteral("_Law"), mlaw = s.N + QStringLiteral("_MLaw");
    switch (s.liftZero) {
    case 1:
        camShift(mlaw, s.wpl, 0, -v.liftZeroVal);
        if (s.nomType == 1)
            camShift(law, s.wpl, 0, -v.liftZeroVal);
        break;
    case 2:
        r.notes << QStringLiteral("Lift fit \"On basic circle\": no shift applied");
        break;
    case 3:
    case 4: {
        const bool highest = s.liftZero == 4;
        camShift(mlaw, s.wpl, 0, -camExtreme(mlaw, s.wpl, highest));
        camShift(law, s.wpl, 0, -camExtreme(law, s.wpl, highest));
        break;
    }
    case 5: {
        camBestFit(QStringLiteral("Temp"), law, mlaw, 1, 1);
        // Only the lift offset of the fit is applied.
        if (camStore().LoadPseqName(QStringLiteral("Temp_BF")))
            camStore().SetDoubleProp(s.wpl.left(1), 0);
        if (!generate::ShiftCurves2(s.wpl, QStringLiteral("Temp_BF"), mlaw, false, false))
            camStop(QStringLiteral("The lift offset could not be applied."));
        break;
    }
    default:
        break;
    }
}

void camAngleFit(const CamRunSettings& s, CamRunResult& r)
{
    if (s.angleZero == 1)
        r.notes << QStringLiteral("Angle fit \"On highest point\": no shift applied");
    if (s.angleZero != 2)
        return;
    const QString law = s.N + QStringLiteral("_Law"), mlaw = s.N + QStringLiteral("_MLaw");
    camFlatten(law, s.wpl);
    camFlatten(mlaw, s.wpl);
    camBestFit(mlaw, law, mlaw, 1, 0);
    engine::BestFitMove move;
    if (engine::ReadBestFitElement(camStore(), mlaw + QStringLiteral("_BF"), s.wpl, move))
        r.angleOffset = move.A;
    r.angleStatus = QStringLiteral("Last Best-fit on angle :") + numtext::Format(r.angleOffset, u"###0.0000");
    camFlatten(mlaw, s.wpl);
    camFlatten(law, s.wpl);
    plotwerk::Draw2D& store = camStore();
    store.DeletePseqName(s.M + QStringLiteral("_BF"));
    if (store.LoadPseqName(mlaw + QStringLiteral("_BF")))
        store.RenamePseq(s.M + QStringLiteral("_BF"));
}

void camCompareAndShow(const CamRunSettings& s, const CamNumbers& v, CamRunResult& r)
{
    plotwerk::Draw2D& store = camStore();
    const QString law = s.N + QStringLiteral("_Law"), result = s.M + QStringLiteral("_Result");
    const auto nominal = store.PeekPseqName(law);
    const int before = nominal ? nominal->Count() : 0;
    if (!frmACNO::Comp2D(law, s.N + QStringLiteral("_MLaw"), result, 0, 0, 0, 1, 1, 10))
        camStop(QStringLiteral("The comparison of the lift laws failed."));
    r.leftOut = before - store.PeekPseqName(result)->Count();
    if (r.leftOut > 0)
        r.notes << QStringLiteral("%1 points of the nominal law left out of the comparison (beyond 10)").arg(r.leftOut);
    // Unrolled onto the angle axis: the lift coordinate 0, the normal along the lift axis.
    const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(s.wpl);
    store.LoadPseqName(result);
    for (plotwerk::Point& p : store.GetPSeq()->points()) {
        p.*(ax.q) = 0;
        p.U = p.V = p.w = 0;
        p.*(ax.n) = 1;
    }
    if (s.filter
        && !curveops::CurveFFilter(result, result, QStringLiteral("Y"), QStringLiteral("polar"), QStringLiteral("0"),
                                   s.filterCutOff, QStringLiteral("0")))
        camStop(QStringLiteral("The filter of the lift error failed."));
    store.LoadPseqName(result);
    store.SetDoubleProp(QStringLiteral("Amp"), v.amp);
    store.SetBoolProp(QStringLiteral("ShowDev"), false);
    core::mainWindow()->ActiveName() = result;
    airfoil::HideAllElements();
    store.LoadPseqName(result);
    store.SetBoolProp(QStringLiteral("Visible"), true);
    core::mainWindow()->ZoomToElement(result);
    airfoil::SaveRunView(s.M, airfoil::RunAxisSettings::Current(), false);
}

} // namespace

QStringList CamRunNames(const QString& N, const QString& M)
{
    return {N + QStringLiteral("_Dummy"),   N + QStringLiteral("_Law"),      M + QStringLiteral("_Pass1"),
            M + QStringLiteral("_PassN"),   M + QStringLiteral("_Prepared"), M + QStringLiteral("_Dummy"),
            N + QStringLiteral("_MLaw"),    N + QStringLiteral("_MLaw_BF"),  QStringLiteral("Temp"),
            QStringLiteral("Temp_BF"),      M + QStringLiteral("_BF"),       M + QStringLiteral("_Result")};
}

CamRunResult CamEval(const CamRunSettings& s)
{
    CamRunResult r;
    CamNumbers v;
    r.failure = camInputProblem(s, v);
    if (!r.failure.isEmpty()) {
        engine::ReportFailure(r.failure, platform::vbExclamation);
        return r;
    }
    const bool abortBefore = core::MacroAbortFlag;
    engine::ClearLastFailure();
    // The run's working copies go however it ends; a stop half-way used to leave them behind.
    plotwerk::Draw2D& doc = camStore();
    const QStringList working{s.N + QStringLiteral("_Dummy"), s.M + QStringLiteral("_Pass1"),
                              s.M + QStringLiteral("_PassN"), s.M + QStringLiteral("_Dummy")};
    std::vector<std::shared_ptr<const plotwerk::PSeq>> before;
    for (const QString& name : working)
        before.push_back(doc.PeekPseqName(name));
    const auto dropWorkingCopies = [&] {
        for (size_t i = 0; i < before.size(); ++i) {
            const auto now = doc.PeekPseqName(working[int(i)]);
            if (now && now != before[i])
                doc.DeletePseqName(working[int(i)]);
        }
    };
    try {
        core::MainWindowLink& main = *core::mainWindow();
        main.ActiveName() = s.N;
        const QString law = s.N + QStringLiteral("_Law");
        if (s.nomType == 0)
            airfoil::CopyRunElement(s.N, law, false);
        else
            camLawFromProfile(s, v, s.N, s.N + QStringLiteral("_Dummy"), law);

        const QString pass1 = s.M + QStringLiteral("_Pass1"), passN = s.M + QStringLiteral("_PassN");
        const QString prepared = s.M + QStringLiteral("_Prepared");
        airfoil::CopyRunElement(s.M, pass1, true);
        double c1 = 0, c2 = 0;
        plotwerk::Draw2D& store = camStore();
        if (s.centreZero == 1 && !s.centreCircle.isEmpty() && store.LoadPseqName(s.centreCircle)) {
            c1 = store.GetDoubleProp(s.wpl.left(1));
            c2 = store.GetDoubleProp(s.wpl.mid(1, 1));
        } else if (s.centreZero == 1)
            r.notes << QStringLiteral("Centre fit: no circle chosen, no shift applied");
        camShift(pass1, s.wpl, -c1, -c2);
        airfoil::CopyRunElement(pass1, passN, true);
        store.LoadPseqName(passN);
        store.RotatePoints(s.wpl, v.nomAng);
        airfoil::CopyRunElement(passN, prepared, true);
        store.DeletePseqName(pass1);
        store.DeletePseqName(passN);
        main.ActiveName() = prepared;
        camLawFromProfile(s, v, prepared, s.M + QStringLiteral("_Dummy"), s.N + QStringLiteral("_MLaw"));

        camLiftFit(s, v, r);
        camAngleFit(s, r);
        camCompareAndShow(s, v, r);
        r.completed = true;
    } catch (const CamStop& stop) {
        r.failure = QString::fromStdString(stop.what());
        if (stop.untold) {
            // The best fit failed under the raised flag: the user is told here.
            if (!core::MacroRunningFlag)
                core::MacroAbortFlag = abortBefore;
            engine::ReportFailure(r.failure);
        }
    }
    dropWorkingCopies();
    return r;
}

} // namespace cam
