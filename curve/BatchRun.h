#pragma once
// One calculation of the engine: read "2dpar.dat" and "2dinp.dat" from the exchange folder,
// run the function of the requested number, write "2dout.dat" and the end flag "2dend.dat".
// Every failure writes the end flag "ERROR" and leaves no result file behind.
#include "curve/Dat2dPar.h"

#include <functional>
#include <string>

namespace curve {

class Function;

struct ExchangeFiles {
    std::string folder; // with a trailing "/"

    std::string parameterFile() const { return folder + "2dpar.dat"; }
    std::string inputFile() const { return folder + "2dinp.dat"; }
    std::string outputFile() const { return folder + "2dout.dat"; }
    std::string endFile() const { return folder + "2dend.dat"; }
};

enum class RunOutcome {
    Ok,     // result and end flag "OK" written
    Failed, // end flag "ERROR" written (when it could be), no result file
    Viewer, // function 5: the viewer window was shown; nothing written
};

class BatchRun {
public:
    explicit BatchRun(ExchangeFiles files) : files_(std::move(files)) {}

    // Function 5 shows the run's input curves in a window instead of calculating; the window
    // is supplied by the program. Without one, function 5 fails like an unknown number.
    using Viewer = std::function<bool(Dat2dPar& run)>;
    void setViewer(Viewer viewer) { viewer_ = std::move(viewer); }

    RunOutcome run();

private:
    RunOutcome calculate(Dat2dPar& run);
    RunOutcome fail(Dat2dPar& run);

    ExchangeFiles files_;
    Viewer viewer_;
};

// setData and calculate on the function object; false after "Error occured in Function calculate".
bool runFunction(ElementList& outputs, const ElementList& inputs, Function& function, const Dat2dPar& parameters);

} // namespace curve
