#pragma once
// How a subsystem plays a macro of its own (the polygon generator records its blocks into a
// macro object and plays it): through the player, which installs itself here at start-up.
#include <functional>

class clsMacro;

namespace core {

// Plays the macro to its end, a stop or a failure. False when no player is installed.
bool RunMacro(clsMacro& macro);
void setMacroRunner(std::function<void(clsMacro&)> runner);

} // namespace core
