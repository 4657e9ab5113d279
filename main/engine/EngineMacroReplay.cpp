#include "engine/EngineMacroReplay.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/frmACNO.h"
#include "engine/frmADJCYL.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "engine/frmRCORHelix.h"

namespace engine {
namespace {

double number(const QString& text, double fallback = 0)
{
    double v = fallback;
    return IsNumericText(text.trimmed(), &v) ? v : fallback;
}

int whole(const QString& text, int fallback)
{
    return text.trimmed().isEmpty() ? fallback : static_cast<int>(number(text));
}

ReplayOutcome outcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

} // namespace

const clsCommand* BlockLine(const std::vector<clsCommand>& block, const char* keyword)
{
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String(keyword))
            return &c;
    return nullptr;
}

ReplayOutcome ReplayEngineBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    const clsCommand* s = BlockLine(block, "Start");
    if (!s)
        return ReplayOutcome::NotEngineBlock;
    if (name == QLatin1String("Calc2D"))
        return outcome(frmCalcVectors::Calc2D(s->Arg2, s->Arg3, s->Arg4, number(s->Arg5), whole(s->Arg6, 0), s->Arg7,
                                              s->Arg8, s->Arg9, 0));
    if (name == QLatin1String("RadCor2D"))
        return outcome(frmRCOR2D::RadCor2D(s->Arg2, s->Arg3, s->Arg4, s->Arg5, number(s->Arg6), s->Arg7, s->Arg8));
    if (name == QLatin1String("Comp2D")) {
        double tol = 0;
        if (!EvaluateMacroValue(s->Arg10.trimmed().isEmpty() ? QStringLiteral("0") : s->Arg10, tol))
            return ReplayOutcome::Failed;
        return outcome(frmACNO::Comp2D(s->Arg2, s->Arg3, s->Arg4, whole(s->Arg5, 0), whole(s->Arg6, 1),
                                       whole(s->Arg7, 1), whole(s->Arg8, 1), whole(s->Arg9, 1), tol));
    }
    if (name == QLatin1String("RadCorHelix"))
        return outcome(frmRCORHelix::RCorHelix(s->Arg2, s->Arg3, number(s->Arg4), number(s->Arg5), number(s->Arg6),
                                               s->Arg7, s->Arg8, number(s->Arg9, 0.02)));
    if (name == QLatin1String("BestFit2D")) {
        const clsCommand* names = BlockLine(block, "Names");
        const clsCommand* p = BlockLine(block, "Parameters");
        if (!names || !p) {
            ReportFailure(QStringLiteral("The macro block \"BestFit2D\" lacks its names or parameters."));
            return ReplayOutcome::Failed;
        }
        return outcome(frmBFIT2D::BestFit(names->Arg2, names->Arg3, names->Arg4, whole(p->Arg2, 0), whole(p->Arg3, 0),
                                          whole(p->Arg4, 0), whole(p->Arg5, 0), whole(p->Arg6, 0)));
    }
    if (name == QLatin1String("RotateToPlane")) {
        if (!core::mainWindow()->Draw2D1().HasPseqName(s->Arg2)) {
            ReportFailure(MissingElementText(s->Arg2));
            return ReplayOutcome::Failed;
        }
        double pitch = 0, angle = 0, radius = 0;
        if (!EvaluateMacroValue(s->Arg5, pitch) || !EvaluateMacroValue(s->Arg7, angle)
            || !EvaluateMacroValue(s->Arg9, radius))
            return ReplayOutcome::Failed;
        return outcome(frmADJCYL::RotateToPlane(s->Arg2, s->Arg3, s->Arg4, pitch, s->Arg6, angle, s->Arg8, radius));
    }
    return ReplayOutcome::NotEngineBlock;
}

} // namespace engine
