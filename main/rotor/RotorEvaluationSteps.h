#pragma once
// Helpers the rotor evaluations share (private to main/rotor): the guard that runs the engine
// steps in the plane "XY" with their boxes closed, and the failure texts naming a step.
#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace rotor {

// While alive: work plane "XY", the macro-running flag set (engine workers keep their failure
// as text instead of a box). Plane, running and abort flags are as before afterwards.
class RotorQuietSteps {
public:
    RotorQuietSteps();
    ~RotorQuietSteps();
    RotorQuietSteps(const RotorQuietSteps&) = delete;
    RotorQuietSteps& operator=(const RotorQuietSteps&) = delete;

private:
    QString plane_;
    bool running_;
    bool abort_;
};

// "<step> failed" with the worker's own reason when it gave one.
QString RotorStepFailed(const QString& step);

plotwerk::Draw2D& RotorDocument();

} // namespace rotor
