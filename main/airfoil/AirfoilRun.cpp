#include "airfoil/AirfoilRun.h"

#include "airfoil/AirfoilRunStages.h"
#include "airfoil/AirfoilRunViews.h"
#include "core/AppSettings.h"
#include "core/MacroRunFlags.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

namespace airfoil {

namespace {

bool airfoilRowOn(const AirfoilRunContext& c, int row) { return c.s.rows[static_cast<size_t>(row)].Enabled; }

} // namespace

void AirfoilRunContext::log(const QString& literal) const
{
    if (ShowLog && view)
        view->AddProgressLine(literal);
}

bool AirfoilRunContext::inputsPresent(const QStringList& names, const QString& stage) const
{
    const plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    for (const QString& name : names) {
        if (!store.HasPseqName(name)) {
            if (view)
                view->AddProgressLine(QStringLiteral(" %1 skipped: \"%2\" is missing").arg(stage, name));
            return false;
        }
    }
    return true;
}

const std::vector<AirfoilStage>& AirfoilStages()
{
    using C = const AirfoilRunContext&;
    static const std::vector<AirfoilStage> stages{
        {QStringLiteral("nominal section"), [](C) { return true; }, PrepareNominalSection},
        {QStringLiteral("measured pre-processing"), [](C) { return true; }, PrepareMeasuredData},
        {QStringLiteral("measured section"), [](C) { return true; }, PrepareMeasuredSection},
        {QStringLiteral("dimension 0"), [](C c) { return airfoilRowOn(c, 0); }, CreateMaxDiameterDim},
        {QStringLiteral("dimension 1"), [](C c) { return airfoilRowOn(c, 1); },
         [](AirfoilRunContext& c) { CreateCentreDim(c, 1); }},
        {QStringLiteral("dimension 2"), [](C c) { return airfoilRowOn(c, 2); },
         [](AirfoilRunContext& c) { CreateCentreDim(c, 2); }},
        {QStringLiteral("dimension 3/4"), [](C c) { return airfoilRowOn(c, 3) || airfoilRowOn(c, 4); },
         CreateGravityPointDims},
        {QStringLiteral("dimension 5"), [](C c) { return airfoilRowOn(c, 5); }, CreateRotationDim},
        {QStringLiteral("dimension 6"), [](C c) { return airfoilRowOn(c, 6); }, CreateChordDim},
        {QStringLiteral("dimension 7"), [](C c) { return airfoilRowOn(c, 7); },
         [](AirfoilRunContext& c) { CreateEdgeThicknessDim(c, true); }},
        {QStringLiteral("dimension 8"), [](C c) { return airfoilRowOn(c, 8); },
         [](AirfoilRunContext& c) { CreateEdgeThicknessDim(c, false); }},
        {QStringLiteral("dimension 9"), [](C c) { return airfoilRowOn(c, 9); },
         [](AirfoilRunContext& c) { CreateEdgeRadiusDim(c, true); }},
        {QStringLiteral("dimension 10"), [](C c) { return airfoilRowOn(c, 10); },
         [](AirfoilRunContext& c) { CreateEdgeRadiusDim(c, false); }},
        {QStringLiteral("best-fit curves"), [](C) { return true; }, PrepareBestFitCurves},
        {QStringLiteral("best-fit"), [](C) { return true; }, FitMeasuredSection},
        {QStringLiteral("stack and twist"), [](C) { return true; }, CreateStackTwistDim},
        {QStringLiteral("comparison preparation"), [](C) { return true; }, PrepareComparison},
        {QStringLiteral("comparison"), [](C) { return true; }, CompareSections},
        {QStringLiteral("views"), [](C) { return true; }, CreateEvaluationViews},
        {QStringLiteral("LE form"), [](C c) { return c.s.leForm; }, [](AirfoilRunContext& c) { EvaluateEdgeForm(c, true); }},
        {QStringLiteral("TE form"), [](C c) { return c.s.teForm; }, [](AirfoilRunContext& c) { EvaluateEdgeForm(c, false); }},
        {QStringLiteral("linear graph"), [](C) { return true; }, BuildLinearGraph},
        {QStringLiteral("report"), [](C) { return true; }, PrintAirfoilReport},
    };
    return stages;
}

AirfoilRunResult RunAirfoilStages(const AirfoilRunSettings& settings, bool ShowLog, AirfoilRunView* view)
{
    AirfoilRunContext ctx{settings};
    ctx.ShowLog = ShowLog;
    ctx.view = view;
    if (view) {
        view->ShowProgressFrame(true);
        view->ClearProgress();
    }
    const bool abortBefore = core::MacroAbortFlag;
    core::MacroRunFlagsScope playing; // given back on every way out
    try {
        for (const AirfoilStage& stage : AirfoilStages()) {
            if (stage.gate(ctx))
                stage.work(ctx);
            if (ctx.stopped)
                break;
        }
    } catch (const std::exception& e) {
        ctx.stopped = true;
        ctx.failure = QString::fromLocal8Bit(e.what());
    }
    CleanUpAirfoilRun(ctx);
    playing.release();
    if (!core::MacroRunningFlag)
        core::mainWindow()->List_UpDate();
    ctx.log(QStringLiteral(" End!"));
    if (view)
        view->ShowProgressFrame(false);
    if (!ctx.printFailure.isEmpty() && !ctx.stopped)
        engine::ReportFailure(ctx.printFailure);
    if (ctx.stopped) {
        if (ctx.failure.isEmpty())
            ctx.failure = engine::LastFailure();
        // Inside the run the failure only set the abort flag; outside a macro run the user is told.
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        else {
            core::MacroAbortFlag = abortBefore;
            platform::MsgBox(ctx.failure, platform::vbCritical);
        }
    }
    return {!ctx.stopped, ctx.failure, ctx.bestFitValues, ctx.wholeProfileTitle, ctx.leCaption, ctx.teCaption,
            ctx.leftOut};
}

QStringList AirfoilFamilyDimensions(const QString& N)
{
    QStringList out;
    for (const char* suffix : {" Maximum Diameter", " XD", " YD", " XS", " YS", "_Rotation-AM", "_Chord", "_LE_Thck",
                               "_TE_Thck", "_Best-fit_Data", "_LERad-R", "_TERad-R", "_TE_Form", "_LE_Form",
                               "_Concav_Form", "_Convex_Form"})
        out << N + QLatin1String(suffix);
    return out;
}

QStringList AirfoilCleanupDeletions(const QString& N, const QString& M)
{
    const QString m = QStringLiteral("_") + M;
    return {m + "_Segm_LE", m + "_Segm_TE", m + "_Segm_CC", m + "_Segm_CV", N + "_Segm_LE", N + "_Segm_TE",
            N + "_Segm_CC", N + "_Segm_CV", m + "_forBF", "_" + N + "_forBF", "LE_LIN", "TE_LIN", "LE_TXT",
            "TE_TXT", "CV_TXT", "CC_TXT"};
}

void CleanUpAirfoilRun(AirfoilRunContext& ctx)
{
    ctx.log(QStringLiteral(" Clean-up..."));
    // The drawing ends as the whole-profile view shows it: what the later stages made (the
    // linear graph, the edge forms) is not laid over it.
    HideAllElements();
    core::mainWindow()->RecallView(QStringLiteral("Global_") + ctx.s.N, false);
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    for (const QString& name : AirfoilFamilyDimensions(ctx.s.N))
        if (store.LoadPseqName(name))
            store.SetDoubleProp(QStringLiteral("C"), 0);
    for (const QString& name : AirfoilCleanupDeletions(ctx.s.N, ctx.s.M))
        store.DeletePseqName(name);
}

} // namespace airfoil
