#include "curve/CommandLine.h"

#include "curve/Logger.h"
#include "curve/ParamFile.h"

namespace curve {

StartMode parseCommandLine(const std::vector<std::string>& args)
{
    StartMode mode = StartMode::Batch;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isSwitch = !arg.empty() && (arg[0] == '/' || arg[0] == '-');
        const std::string word = isSwitch ? arg.substr(1) : arg;
        logDebug("parsing: %s flag: %d last %d", word.c_str(), isSwitch ? 1 : 0, i + 1 == args.size() ? 1 : 0);
        if (!isSwitch)
            continue;
        const std::string key = ParamFile::lowerCase(word);
        if (key == "regserver" || key == "register")
            mode = StartMode::Register;
        else if (key == "unregserver" || key == "unregister")
            mode = StartMode::Unregister;
        else if (key == "embedding" || key == "automation")
            mode = StartMode::Automation;
    }
    return mode;
}

} // namespace curve
