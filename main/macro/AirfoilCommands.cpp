// Airfoil and profile evaluation commands: "Airfoil" puts the airfoil window's controls and the
// parameter table back from its block and runs the evaluation at "End". Each "Print" line of
// such a block counts one print job of the macro (whether or not it turns printing on) and
// waits a second with the window system running, before the run. The text boxes get the
// recorded texts as they stand: they are read as expressions, whose decimal sign is "." in
// every locale. The profile evaluation ("Profile2D") is served the same way, through
// WithPrintLinesCounted.
#include "macro/ProgramCommands.h"

#include "airfoil/AirfoilMacroReplay.h"
#include "core/clsMacro.h"
#include "core/modMath.h"
#include "macro/MacroPlayer.h"
#include "profile/ProfileMacroReplay.h"

namespace macro {
namespace {

// An evaluation block's replay, with its "Print" lines counted and waited for first.
ReplayFunction WithPrintLinesCounted(engine::ReplayOutcome (*play)(const std::vector<clsCommand>&))
{
    return [play](const std::vector<clsCommand>& block) {
        for (const clsCommand& line : block) {
            if (line.Arg1.trimmed() != QLatin1String("Print"))
                continue;
            if (clsMacro* playing = PlayingMacro())
                ++playing->PrintJobCount;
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
