#include "autoconstruct/AutoConstructMacroReplay.h"

#include "autoconstruct/GrowingSegmentation.h"
#include "autoconstruct/PatternMacroReplay.h"
#include "autoconstruct/TangentLinesWorker.h"
#include "autoconstruct/frmAutoConstruct.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <memory>

namespace autoconstruct {
namespace {

// A recorded number as a whole number, halves to even ("0.1" gives 0, "2.5" gives 2).
bool replayWholeNumber(const QString& text, int& value)
{
    double v = 0;
    if (!engine::IsNumericText(text.trimmed(), &v) || !std::isfinite(v))
        return false;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(previous);
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(r);
    return true;
}

ReplayOutcome replayAutoConstruct(const std::vector<clsCommand>& block)
{
    core::MainWindowLink* main = core::mainWindow();
    std::unique_ptr<frmAutoConstruct> dialog;
    bool ok = true;
    for (const clsCommand& c : block) {
        const QString keyword = c.Arg1.trimmed();
        if (keyword == QLatin1String("Start")) {
            if (!main->Draw2D1().LoadPseqName(c.Arg2)) {
                engine::ReportFailure(engine::MissingElementText(c.Arg2));
                ok = false;
                break;
            }
            dialog = std::make_unique<frmAutoConstruct>();
            if (core::AppSettings.MacroRunIsVisible == 1)
                dialog->show();
            int calcType = 0, initPoints = 0;
            double maxForm = 0, maxRad = 0;
            if (!replayWholeNumber(c.Arg3, calcType) || !replayWholeNumber(c.Arg4, initPoints) ||
                !engine::IsNumericText(c.Arg5.trimmed(), &maxForm) || !engine::IsNumericText(c.Arg6.trimmed(), &maxRad)) {
                engine::ReportFailure(QStringLiteral("The macro block \"AutoConstruct\" holds a value that is not a "
                                                     "number: %1, %2, %3, %4.")
                                          .arg(c.Arg3, c.Arg4, c.Arg5, c.Arg6));
                ok = false;
                break;
            }
            if (calcType == 0) {
                frmAutoConstruct* shown = dialog.get();
                ok = AutoSearch(c.Arg2, initPoints, maxForm, maxRad, c.Arg7,
                                [shown](int value, int maximum, int lines, int circles) {
                                    shown->ShowProgress(value, maximum, lines, circles);
                                }) && ok;
            }
        } else if (keyword == QLatin1String("End")) {
            dialog.reset();   // unloads it
        }
    }
    return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
}

} // namespace

ReplayOutcome ReplayAutoConstructBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("TangentCircleCircle")) {
        bool ok = true;
        for (const clsCommand& c : block)
            if (c.Arg1.trimmed() == QLatin1String("Start"))
                ok = TanCirCir(c.Arg2, c.Arg3, c.Arg4) && ok;
        return ok ? ReplayOutcome::Done : ReplayOutcome::Failed;
    }
    if (name == QLatin1String("AutoConstruct"))
        return replayAutoConstruct(block);
    return ReplayPatternBlock(block);
}

} // namespace autoconstruct
