#include "curve/CcurveApp.h"

#include "curve/CommandLine.h"
#include "curve/Logger.h"

#include "curve/LargeHeap.h"
#include "platform/paths/PrivateFolder.h"

#include <ANN/ANN.h>
#include <gsl/gsl_errno.h>

#include <cstdio>

namespace curve {

CcurveApp::CcurveApp()
{
    gsl_set_error_handler_off();
    Logger::setLevel(Logger::kError | Logger::kDebug);
    logDebug("Numeric library Curve version 2.75.0 build on 08-JUN-2009");
}

int CcurveApp::exec(const std::vector<std::string>& args)
{
    logDebug("In init instance");
    const StartMode mode = parseCommandLine(args);
    // There is no registry of automation servers on this system: registering is a no-op,
    // and a start as automation server ends at once (no client can reach it).
    if (mode == StartMode::Register || mode == StartMode::Unregister) {
        logDebug("registration switch accepted; nothing to register");
        return 0;
    }
    logDebug("b_au: %d ", mode == StartMode::Automation ? 1 : 0);
    if (mode == StartMode::Automation)
        return 0;
    const bool ok = runExchange();
    annClose(); // every kd-tree of the run is gone by now
    return ok ? 0 : 1;
}

bool CcurveApp::runExchange()
{
    // The caller made the folder and put this run's files in it; a folder that is missing or
    // not private is not ours to make: the caller learns it from the exit code and the message.
    std::string error;
    const std::string folder = platform::checkedExistingPrivateFolder(platform::privateFolderRulePath(), &error);
    if (folder.empty()) {
        logError("%s", error.c_str());
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    const ExchangeFiles files {folder};
    prepareHeapForInput(files.inputFile());
    BatchRun run(files);
    run.setViewer(viewer_);
    outcome_ = run.run();
    return outcome_ != RunOutcome::Failed;
}

} // namespace curve
