#pragma once
// Helpers the rotor evaluations share (private to main/rotor): the guard that runs the engine
// steps in the plane "XY" with their boxes closed, and the failure texts naming a step.
#include "core/MacroRun.h"
#include "core/MacroRunFlags.h"

#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace rotor {

// While alive: work plane "XY", the macro-running flag set (engine workers keep their failure
// as text instead of a box), the user's macro recording held off. Plane, running and abort
// flags and the recording are as before afterwards.
class RotorQuietSteps {
public:
    RotorQuietSteps();
    ~RotorQuietSteps();
    RotorQuietSteps(const RotorQuietSteps&) = delete;
    RotorQuietSteps& operator=(const RotorQuietSteps&) = delete;

private:
    core::MacroRecordingPause recording_;
    QString plane_;
    core::MacroRunFlagsScope running_{false};
    bool abort_;
};

// "<step> failed" with the worker's own reason when it gave one.
QString RotorStepFailed(const QString& step);

plotwerk::Draw2D& RotorDocument();

} // namespace rotor
