#include "core/MacroRun.h"

#include "core/ProgramValues.h"

namespace core {
namespace {
std::function<bool(clsMacro&)>& runner()
{
    static std::function<bool(clsMacro&)> r;
    return r;
}
} // namespace

bool RunMacro(clsMacro& macro)
{
    if (!runner())
        return false;
    return runner()(macro);
}

void setMacroRunner(std::function<bool(clsMacro&)> r) { runner() = std::move(r); }

MacroRecordingPause::MacroRecordingPause() : kept_(MacroRecordingFlag) { MacroRecordingFlag = false; }
MacroRecordingPause::~MacroRecordingPause() { MacroRecordingFlag = kept_; }

} // namespace core
