#pragma once
// The macro-running flag and "MacroRunIsVisible" raised for the length of a scope (a run that
// calls workers which would otherwise ask or tell the user), given back on every way out.
#include "core/AppSettings.h"
#include "core/ProgramValues.h"

namespace core {

class MacroRunFlagsScope {
public:
    explicit MacroRunFlagsScope(bool setVisible = true)
        : running_(MacroRunningFlag), visible_(AppSettings.MacroRunIsVisible)
    {
        MacroRunningFlag = true;
        if (setVisible)
            AppSettings.MacroRunIsVisible = 1;
    }
    ~MacroRunFlagsScope() { release(); }
    MacroRunFlagsScope(const MacroRunFlagsScope&) = delete;
    MacroRunFlagsScope& operator=(const MacroRunFlagsScope&) = delete;
    void release()
    {
        MacroRunningFlag = running_;
        AppSettings.MacroRunIsVisible = visible_;
    }
    bool wasRunning() const { return running_; }

private:
    bool running_;
    int visible_;
};

} // namespace core
