#pragma once
// A coordinate system of the simulated machine: its axes (unit, right-handed) and origin in
// machine coordinates. Points are kept in machine coordinates and given out in the system of
// the alignment in force; the machine's own system gives them out exactly as measured.
#include "platform/meridel/sim/SimModel.h"

namespace meridel::sim {

struct SimFrame {
    SimVec x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{};
    bool machine = true;  // the machine's own system: nothing turned or moved

    SimVec toSystem(const SimVec& p) const;      // a machine point in this system
    SimVec dirToSystem(const SimVec& d) const;   // a machine direction in this system
    SimVec fromSystem(const SimVec& p) const;    // a point of this system in machine coordinates
    SimVec dirFromSystem(const SimVec& d) const;
};

} // namespace meridel::sim
