#include "profile/ProfileRun.h"

#include "airfoil/AirfoilRun.h"
#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MacroRunFlags.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/BestFitElement.h"
#include "engine/EngineReport.h"
#include "engine/frmACNO.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmRCOR2D.h"
#include "engine/NominalSide.h"
#include "engine/PartSideNormals.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace profile {

namespace {

plotwerk::Draw2D& profileStore() { return core::mainWindow()->Draw2D1(); }

QString profileYN(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

// One run's working values, handed from step to step.
struct ProfileRunState {
    ProfileRunState(const ProfileRunSettings& settings, bool showLog, airfoil::AirfoilRunView* v)
        : s(settings), ShowLog(showLog), view(v)
    {
    }
    const ProfileRunSettings& s;
    bool ShowLog;
    airfoil::AirfoilRunView* view;
    double ampG = 5, showEach = 5, removeLimit = 0.02, radius = 0;
    QString printFailure;
    ProfileRunResult result;

    void log(const QString& literal) const
    {
        if (ShowLog && view)
            view->AddProgressLine(literal);
    }
    // A line whatever ShowLog: something the user must know about.
    void note(const QString& text) const
    {
        if (view)
            view->AddProgressLine(QLatin1Char(' ') + text);
    }
    QString nominalCopy() const { return QStringLiteral("_") + s.N; }
    QString measuredCopy() const { return QStringLiteral("_") + s.M; }
    QString global() const { return QStringLiteral("Global_") + s.N; }
};

// The names the run makes; none of them may be the user's nominal or measured curve.
QStringList profileResultNames(const QString& N, const QString& M)
{
    return {QStringLiteral("_") + N, QStringLiteral("_") + M, QStringLiteral("_") + M + QStringLiteral("_BF"),
            N + QStringLiteral("_Best-fit_Data"), QStringLiteral("Global_") + N, N + QStringLiteral("_Form"),
            QStringLiteral("GlobalLinear_") + N};
}

// Everything the run reads checked before anything is made: the reason, or an empty text.
QString profileInputProblem(const ProfileRunSettings& s, ProfileRunState& st)
{
    const plotwerk::Draw2D& store = profileStore();
    for (const QString& name : {s.N, s.M})
        if (name.isEmpty() || !store.HasPseqName(name))
            return QStringLiteral("Element \"%1\" not found!").arg(name);
    for (const QString& made : profileResultNames(s.N, s.M))
        if (made == s.N || made == s.M)
            return QStringLiteral("The result \"%1\" would replace a chosen curve: rename it first!").arg(made);
    const auto number = [](const QString& text, const char* what, double& out) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
        if (v.isError())
            return QStringLiteral("Not valid value for %1: \"%2\"!").arg(QLatin1String(what), text);
        out = v.toDouble();
        return QString();
    };
    QString problem = number(s.ampG, "the amplification", st.ampG);
    if (problem.isEmpty() && s.pre && (s.reOrder || s.removeEqual))
        problem = number(s.removeEqualLimit, "the equal-point limit", st.removeLimit);
    if (problem.isEmpty() && s.pre && s.radCor)
        problem = number(s.radCorRadius, "the probe radius", st.radius);
    if (problem.isEmpty() && s.showDevs)
        problem = number(s.showDevsStep, "the deviation label step", st.showEach);
    return problem;
}

// Where the material of an open curve lies along its travel, from the part: the nominal's
// vectors (pointing away from the material), else the side the user chose, read along the
// nominal's travel; the measured curve takes the side the nominal's vectors give along its own
// travel, else the user's side carried over from the nominal running beside it. A closed curve
// keeps the user's inside or outside (external), which no order changes.
engine::MaterialSide profileNominalSide(const ProfileRunState& st)
{
    const auto nominal = profileStore().PeekPseqName(st.nominalCopy());
    const engine::MaterialSide fromVectors = nominal
        ? engine::MaterialFromVectors(nominal->points(), st.s.wpl, false)
        : engine::MaterialSide::Unknown;
    if (fromVectors != engine::MaterialSide::Unknown)
        return fromVectors;
    return st.s.materialLeft ? engine::MaterialSide::Left : engine::MaterialSide::Right;
}

QString profileMaterialLetter(const ProfileRunState& st, const QString& curve)
{
    const QString chosen = st.s.materialLeft ? QStringLiteral("L") : QStringLiteral("R");
    if (st.s.closed)
        return chosen;
    const auto nominal = profileStore().PeekPseqName(st.nominalCopy());
    const auto own = profileStore().PeekPseqName(curve);
    if (!nominal || !own)
        return chosen;
    if (curve == st.nominalCopy())
        return engine::MaterialLetter(profileNominalSide(st), chosen);
    engine::MaterialSide side = engine::MaterialFromVectors(own->points(), st.s.wpl, false, &nominal->points());
    if (side == engine::MaterialSide::Unknown)
        side = engine::SideAlong(own->points(), nominal->points(), profileNominalSide(st), st.s.wpl);
    return engine::MaterialLetter(side, chosen);
}

void profilePrepareMeasured(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    const QString m = st.measuredCopy();
    airfoil::CopyRunElement(s.M, m);
    core::mainWindow()->ActiveName() = m;
    profileStore().LoadPseqName(m);
    if (!s.pre)
        return;
    const QString sort = profileYN(s.reOrder);
    const QString closed = profileYN(s.closed), external = profileYN(s.external);
    const auto material = [&st, &m] { return profileMaterialLetter(st, m); };
    if (s.reOrder || s.removeEqual) {
        if (engine::Calc2DOnPartSide(m, closed, st.removeLimit, sort, external, material))
            profileStore().SetBoolProp(QStringLiteral("ShowVectors"), false);
        else
            st.note(QStringLiteral("Pre-processing (vectors) failed"));
    }
    if (s.radCor) {
        if (frmRCOR2D::RadCor2D(m, m, closed, sort, st.radius, external, material()))
            profileStore().SetBoolProp(QStringLiteral("ShowVectors"), false);
        else
            st.note(QStringLiteral("Pre-processing (radius correction) failed"));
    }
}

QString profileFitText(const ProfileRunSettings& s)
{
    if (s.wholeBF == 0)
        return QStringLiteral("Global Fit : No Fit");
    return QStringLiteral("Global Fit : %1 / %2").arg(s.wholeBFText, s.bfTypeText);
}

void profileBestFit(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    int xshift = 0, yshift = 0, rot = 0;
    if (s.wholeBF != 0) {
        xshift = yshift = s.bfType == 2 ? 0 : 1;
        rot = s.bfType == 1 ? 0 : 1;
    }
    const QString m = st.measuredCopy();
    engine::ResultFile fitResult;
    if (!frmBFIT2D::BestFit(m, st.nominalCopy(), m, s.closed ? 1 : 0, xshift, yshift, rot, 0, nullptr, &fitResult)) {
        st.note(QStringLiteral("Best-fit failed"));
        return;
    }
    if (s.wholeBF == 0)
        return;
    // Both direction components: a turn beyond +-90 degrees comes back as it was.
    engine::BestFitMove move;
    if (!engine::ReadBestFitElement(profileStore(), m + QStringLiteral("_BF"), s.wpl, move))
        return;
    // A turn a round nominal leaves open (the engine fitted by the shift alone) is said, not shown.
    engine::BestFitMove engineMove;
    st.result.rotationDetermined = !engine::BestFitOf(fitResult, engineMove) || engineMove.rotationDetermined;
    st.result.shiftA = move.A;
    st.result.shiftB = move.B;
    st.result.rotation = move.C;
    st.result.reportText2 = ProfileBestFitText(s.wpl, move.A, move.B, move.C, core::AppSettings.Decimals,
                                               st.result.rotationDetermined);
}

void profileFitDimension(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    plotwerk::Draw2D& store = profileStore();
    const QString name = s.N + QStringLiteral("_Best-fit_Data");
    store.DeletePseqName(name);
    if (!s.showFit)
        return;
    airfoil::InsertFitDataDimension(s.wpl, name, s.fitRows, {st.result.shiftA, st.result.shiftB, st.result.rotation},
                                    st.measuredCopy() + QStringLiteral("_BF"), st.measuredCopy());
}

// The comparison and its form dimension; false when the comparison failed (reported).
bool profileCompare(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    // The evaluated curve's side along its own travel: the nominal at place 1, the measured at 2.
    const QString material = profileMaterialLetter(st, s.evaPlaceNominal ? st.nominalCopy() : st.measuredCopy());
    if (!frmACNO::Comp2D(st.nominalCopy(), st.measuredCopy(), st.global(), s.closed ? 1 : 0, s.external ? 1 : 0,
                         material == QLatin1String("L") ? 1 : 0, s.evaPlaceNominal ? 1 : 2,
                         s.evaDirNominal ? 1 : 2, 0)) {
        st.result.failure = engine::LastFailure();
        if (st.result.failure.isEmpty())
            st.result.failure = QStringLiteral("The comparison of \"%1\" with \"%2\" failed.").arg(s.M, s.N);
        return false;
    }
    airfoil::InsertFormDimension(s.wpl, s.N + QStringLiteral("_Form"), st.global(), 9);
    return true;
}

void profileDeviationView(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    plotwerk::Draw2D& store = profileStore();
    core::MainWindowLink& main = *core::mainWindow();
    airfoil::HideAllElements();
    main.ZoomToElement(s.N);
    main.ZoomToElement(s.N);
    main.ActiveName() = st.global();
    store.LoadPseqName(st.global());
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("ShowPoints"), s.showPoints);
    store.SetBoolProp(QStringLiteral("ShowTols"), s.showTols);
    if (s.showMinMax)
        store.SetDoubleProp(QStringLiteral("A"), 1);
    if (s.showDevs) {
        store.SetDoubleProp(QStringLiteral("A"), 2);
        store.SetIntProp(QStringLiteral("NumberingShowEach"), static_cast<int>(st.showEach));
    }
    airfoil::ShowAmplified(store, st.ampG);
    airfoil::SaveRunView(st.global(), airfoil::RunViewAxes(airfoil::RunAxisSettings::Current(), s.wholeA, store.GetXScale(), false),
                         false);
    st.result.reportText1 = QStringLiteral("Section %1 - %2 / Error Amp : %3x").arg(s.N, profileFitText(s), s.ampG);
}

void profileLinearGraph(ProfileRunState& st)
{
    const ProfileRunSettings& s = st.s;
    plotwerk::Draw2D& store = profileStore();
    const QString linear = QStringLiteral("GlobalLinear_") + s.N;
    airfoil::HideAllElements();
    store.LoadPseqName(st.global());
    // The amplification read once as an expression, here as for the deviation view.
    const airfoil::RunAxisSettings kept =
        airfoil::DevelopLinearCurve(st.global(), linear, s.wpl, store.Perimeter(true), st.ampG);
    airfoil::SaveRunView(linear, airfoil::RunAxisSettings::Current(), false);
    kept.Apply();
}

void profileReport(ProfileRunState& st)
{
    if (!st.s.print)
        return;
    airfoil::PrintRunReport(st.s.templatePath, ProfileReportFields(st.s.N, st.result.reportText1, st.result.reportText2),
                            st.printFailure, st.view, st.s.printAttended);
}

void profileCleanUp(ProfileRunState& st, bool compared)
{
    st.log(QStringLiteral(" Clean-up..."));
    if (compared) {
        // The drawing ends as the whole-profile view shows it, without the linear graph over it.
        airfoil::HideAllElements();
        core::mainWindow()->RecallView(st.global(), false);
    }
    plotwerk::Draw2D& store = profileStore();
    if (store.LoadPseqName(st.s.N + QStringLiteral("_Form")))
        store.SetDoubleProp(QStringLiteral("C"), 0);
}

} // namespace

QString ProfileBestFitText(const QString& wpl, double shiftA, double shiftB, double rotation, int decimals,
                           bool rotationDetermined)
{
    const QString pattern = modOthers::DecimalsFormat(decimals);
    return QStringLiteral("Bestfit : %1:%2, %3:%4, Rot:%5")
        .arg(wpl.left(1), numtext::Format(shiftA, pattern), wpl.mid(1, 1), numtext::Format(shiftB, pattern),
             rotationDetermined ? numtext::Format(rotation, pattern) : QStringLiteral("not determined"));
}

double ProfileAxisDivision(double width) { return airfoil::RunViewAxes({}, 1, width, false).XDiv; }

reports::TemplateFieldNames ProfileReportFields(const QString& N, const QString& text1, const QString& text2)
{
    const auto named = airfoil::RunReportField;
    return {named(QStringLiteral("GraphGlobal"), QStringLiteral("Global_") + N),
            named(QStringLiteral("GraphGlobalLinear"), QStringLiteral("GlobalLinear_") + N),
            named(QStringLiteral("TextGlobal_1"), text1), named(QStringLiteral("TextGlobal_2"), text2)};
}

ProfileRunResult RunProfileEvaluation(const ProfileRunSettings& settings, bool ShowLog, airfoil::AirfoilRunView* view)
{
    ProfileRunState st{settings, ShowLog, view};
    if (view) {
        view->ShowProgressFrame(true);
        view->ClearProgress();
    }
    const QString problem = profileInputProblem(settings, st);
    if (!problem.isEmpty()) {
        engine::ReportFailure(problem);
        if (view)
            view->ShowProgressFrame(false);
        st.result.failure = problem;
        return st.result;
    }
    const bool abortBefore = core::MacroAbortFlag;
    bool compared = false;
    {
        core::MacroRunFlagsScope playing;
        airfoil::CopyRunElement(settings.N, st.nominalCopy());
        st.log(QStringLiteral(" Measured data pre-processing start"));
        profilePrepareMeasured(st);
        st.log(QStringLiteral(" Best-fit..."));
        profileBestFit(st);
        st.log(QStringLiteral(" Offset/Rotation..."));
        profileFitDimension(st);
        st.log(QStringLiteral(" Prepare for comparison..."));
        st.log(QStringLiteral(" Compare..."));
        compared = profileCompare(st);
        if (compared) {
            st.log(QStringLiteral(" Create view..."));
            profileDeviationView(st);
            st.log(QStringLiteral(" Linear Graph..."));
            profileLinearGraph(st);
            st.log(QStringLiteral(" Printing..."));
            profileReport(st);
        }
        profileCleanUp(st, compared);
        playing.release();
        if (!core::MacroRunningFlag) {
            // Inside the run a failing worker only set the abort flag; outside a macro run the
            // user is told below instead.
            core::MacroAbortFlag = abortBefore;
            core::mainWindow()->List_UpDate();
        }
    }
    st.log(QStringLiteral(" End!"));
    if (view)
        view->ShowProgressFrame(false);
    if (!compared) {
        engine::ReportFailure(st.result.failure);
        return st.result;
    }
    if (!st.printFailure.isEmpty())
        engine::ReportFailure(st.printFailure);
    st.result.completed = true;
    return st.result;
}

} // namespace profile
