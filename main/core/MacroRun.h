#pragma once
// How a subsystem plays a macro of its own (the polygon generator records its blocks into a
// macro object and plays it): through the player, which installs itself here at start-up.
#include <functional>

class clsMacro;

namespace core {

// Plays the macro to its end, a stop or a failure. True when it played to its end; false when
// it stopped or no player is installed.
bool RunMacro(clsMacro& macro);
// The runner returns whether the macro played to its end.
void setMacroRunner(std::function<bool(clsMacro&)> runner);

// Holds the user's macro recording off while a subsystem works or plays a macro on its own, so
// none of its inner blocks lands in the user's macro; puts it back as it was on every way out.
class MacroRecordingPause {
public:
    MacroRecordingPause();
    ~MacroRecordingPause();
    MacroRecordingPause(const MacroRecordingPause&) = delete;
    MacroRecordingPause& operator=(const MacroRecordingPause&) = delete;

private:
    bool kept_;
};

} // namespace core
