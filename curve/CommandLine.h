#pragma once
// The engine's command line: no arguments for a calculation; the switches "Regserver",
// "Register", "Unregserver", "Unregister", "Embedding" and "Automation" (after "/" or "-",
// any case) are recognised. Other arguments have no effect.
#include <string>
#include <vector>

namespace curve {

enum class StartMode { Batch, Register, Unregister, Automation };

// Writes "parsing: %s flag: %d last %d" for every argument.
StartMode parseCommandLine(const std::vector<std::string>& args);

} // namespace curve
