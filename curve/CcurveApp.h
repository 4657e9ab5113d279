#pragma once
// The engine program: start-up decision and one batch run per process. Exit code 0 when the
// run ended with "OK" (or nothing was to be calculated), 1 when it ended with "ERROR".
#include "curve/BatchRun.h"

#include <string>
#include <vector>

namespace curve {

class CcurveApp {
public:
    CcurveApp();

    // Function 5's window, supplied by a program that has one.
    void setViewer(BatchRun::Viewer viewer) { viewer_ = std::move(viewer); }

    int exec(const std::vector<std::string>& args);

private:
    bool runExchange();

    BatchRun::Viewer viewer_;
    RunOutcome outcome_ = RunOutcome::Ok;
};

} // namespace curve
