// Airfoil and profile evaluation commands: "Airfoil" puts the airfoil window's controls and the
// parameter table back from its block and runs the evaluation at "End". Each "Print" line of
// the block counts one print job of the macro (whether or not it turns printing on) and waits
// a second with the window system running, before the run. The text boxes get the recorded
// texts as they stand: they are read as expressions, whose decimal sign is "." in every locale.
#include "macro/ProgramCommands.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "core/clsMacro.h"
#include "core/modMath.h"
#include "macro/MacroPlayer.h"

namespace macro {
namespace {

engine::ReplayOutcome replayAirfoilEvaluation(const std::vector<clsCommand>& block)
{
    for (const clsCommand& line : block) {
        if (line.Arg1.trimmed() != QLatin1String("Print"))
            continue;
        if (clsMacro* playing = PlayingMacro())
            ++playing->PrintJobCount;
        modMath::WaitSeconds(1);
    }
    return airfoil::ReplayAirfoilBlock(block);
}

} // namespace

void RegisterAirfoilCommands() { Serve({"Airfoil"}, replayAirfoilEvaluation); }

} // namespace macro
