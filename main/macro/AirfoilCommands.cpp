// Airfoil and profile evaluation commands: "Airfoil" puts the airfoil window's controls and the
// parameter table back from its block and runs the evaluation at "End". A "Print" line of such a
// block whose value turns printing on counts the page the run will print (for the macro's PDF
// file, reports::CountPageForPdf) and waits a second with the window system running, before the
// run; a line of 0 prints nothing and counts nothing. The text boxes get the recorded texts as
// they stand: they are read as expressions, whose decimal sign is "." in every locale. The
// profile evaluation ("Profile2D") is served the same way, through WithPrintLinesCounted.
#include "macro/ProgramCommands.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "core/clsMacro.h"
#include "core/modMath.h"
#include "core/ExpressionEval.h"
#include "macro/MacroPlayer.h"
#include "profile/ProfileMacroReplay.h"
#include "reports/ReportMacroReplay.h"

namespace macro {
namespace {

// An evaluation block's replay, with its "Print" lines counted and waited for first.
ReplayFunction WithPrintLinesCounted(engine::ReplayOutcome (*play)(const std::vector<clsCommand>&))
{
    return [play](const std::vector<clsCommand>& block) {
        for (const clsCommand& line : block) {
            if (line.Arg1.trimmed() != QLatin1String("Print"))
                continue;
            // Read as the replay reads it; a value that does not evaluate fails the replay, which
            // says why.
            const modOthers::ExpressionValue print = modOthers::EvaluateExpression(line.Arg2);
            if (print == "Error" || print.toDouble() == 0)
                continue;
            reports::CountPageForPdf(PlayingMacro());
            modMath::WaitSeconds(1);
        }
        return play(block);
    };
}

} // namespace

void RegisterAirfoilCommands()
{
    Serve({"Airfoil"}, WithPrintLinesCounted(airfoil::ReplayAirfoilBlock));
    Serve({"Profile2D"}, WithPrintLinesCounted(profile::ReplayProfileBlock));
}

} // namespace macro
