// One engine run on a small parsed input: the parameter text and the element text, split at
// the first line "----", computed as the batch run computes (every function but the viewer).
// A run ends in a result or a refusal, never in a crash, and a result holds finite numbers
// only once the run's own check has passed.
#include "EngineFuzzSupport.h"
#include "curve/BatchRun.h"
#include "curve/Dat2dPar.h"
#include "curve/ParamFile.h"
#include "curve/RunInputChecks.h"
#include "curve/functions/FunctionTable.h"

#include <memory>
#include <new>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::quietEngineLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t cut = text.find("\n----");
    if (cut == std::string_view::npos)
        return 0;
    curve::ParamFile file;
    if (!file.parseText(text.substr(0, cut + 1)))
        return 0;
    auto run = std::make_unique<curve::Dat2dPar>();
    if (!run->loadFrom(file) || run->functionNumber == 5)
        return 0;
    // Within the memory a fuzzing process has; the limit itself is checked the same way.
    if (!(run->maxPoints > 0 && run->maxPoints < 1e5))
        run->maxPoints = 1e5;
    const size_t rest = text.find('\n', cut + 1);
    if (rest == std::string_view::npos || !run->inp.parseText(text.substr(rest + 1)) || run->inp.elements.empty())
        return 0;
    if (!curve::checkRunInput(*run))
        return 0;
    std::unique_ptr<curve::Function> function = curve::createFunction(run->functionNumber);
    if (!function)
        return 0;
    try {
        curve::runFunction(run->out.elements, run->inp.elements, *function, *run);
    } catch (const std::bad_alloc&) {
        // Refused by the run as "Not enough memory", never a crash.
    }
    return 0;
}
