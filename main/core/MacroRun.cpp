#include "core/MacroRun.h"

namespace core {
namespace {
std::function<void(clsMacro&)>& runner()
{
    static std::function<void(clsMacro&)> r;
    return r;
}
} // namespace

bool RunMacro(clsMacro& macro)
{
    if (!runner())
        return false;
    runner()(macro);
    return true;
}

void setMacroRunner(std::function<void(clsMacro&)> r) { runner() = std::move(r); }

} // namespace core
