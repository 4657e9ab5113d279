#pragma once
// What the engine targets share: the engine log kept in a private folder, not the program's.
#include "curve/Logger.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

inline void quietEngineLog()
{
    static const bool once = [] {
        const std::string path = "/tmp/zolvane-fuzz-log-" + std::to_string(getpid()) + ".log";
        curve::Logger::instance().setPath(path);
        curve::Logger::setLevel(0);
        return true;
    }();
    (void)once;
}

} // namespace fuzzsupport
