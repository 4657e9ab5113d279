#include "curve/BatchRun.h"

#include "curve/Logger.h"
#include "curve/RunInputChecks.h"
#include "curve/functions/FunctionTable.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace curve {

bool runFunction(ElementList& outputs, const ElementList& inputs, Function& function, const Dat2dPar& parameters)
{
    function.setData(&parameters, &inputs, &outputs);
    if (!function.calculate()) {
        logError("Error occured in Function calculate");
        return false;
    }
    return true;
}

static bool allFinite(const ElementList& elements)
{
    for (const Element& e : elements)
        for (const Row& r : e.rows)
            if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z) || !std::isfinite(r.r)
                || !std::isfinite(r.u) || !std::isfinite(r.v) || !std::isfinite(r.w) || !std::isfinite(r.a)
                || !std::isfinite(r.d))
                return false;
    return true;
}

RunOutcome BatchRun::run()
{
    // The run's data can be large (a million points); it lives on the heap.
    auto data = std::make_unique<Dat2dPar>();
    data->out.setPaths(files_.outputFile(), files_.endFile());
    try {
        return calculate(*data);
    } catch (const std::bad_alloc&) {
        logError("Not enough memory for the calculation.");
    } catch (const std::exception& e) {
        logError("The calculation stopped: %s", e.what());
    }
    return fail(*data);
}

RunOutcome BatchRun::calculate(Dat2dPar& run)
{
    if (!run.load(files_.parameterFile()))
        return fail(run);
    run.inp.load(files_.inputFile());
    if (run.inp.elements.empty()) {
        logError("No input element in %s", files_.inputFile().c_str());
        return fail(run);
    }
    Element& result = run.out.elements.front();
    result.nam = run.result;
    result.typ = run.inp.elements.front().typ;
    result.fld = run.inp.elements.front().fld;
    logDebug("function number: %d", run.functionNumber);

    if (run.functionNumber == 5) {
        if (viewer_) {
            if (viewer_(run))
                return RunOutcome::Viewer;
            logError("Error returned by F5 callculate.");
            return fail(run);
        }
        logError("Function 5 (viewer window) is not available in this engine");
        return fail(run);
    }
    if (!checkRunInput(run))
        return fail(run);
    std::unique_ptr<Function> function = createFunction(run.functionNumber);
    if (!function) {
        logError("Function %d is not available in this engine", run.functionNumber);
        return fail(run);
    }
    // The input file is read once per run: a function may free input rows it is done with.
    function->allowInputRelease(&run.inp.elements);
    const bool ok = runFunction(run.out.elements, run.inp.elements, *function, run);
    function.reset();
    if (!ok)
        return fail(run);
    if (!allFinite(run.out.elements)) {
        logError("The result holds a value that is not a finite number");
        return fail(run);
    }
    if (!run.out.write())
        return fail(run);
    return RunOutcome::Ok;
}

RunOutcome BatchRun::fail(Dat2dPar& run)
{
    // A result from an earlier run must not pass for this one's.
    if (std::remove(files_.outputFile().c_str()) == 0)
        logDebug("removed the old result file %s", files_.outputFile().c_str());
    run.out.writeEnd(false);
    return RunOutcome::Failed;
}

} // namespace curve
