#pragma once
// The simulated part: where the machine finds a nominal point. Measured = nominal turned about
// Z by a0 + k*z degrees (the normal with it), moved by delta along the turned normal, shifted
// by (dx, dy, dz), plus normal-distributed noise of the given sigma along the normal, drawn
// from a generator started at the seed. Scans without probe compensation report the centre of
// the probe ball, tipRadius out from the surface along the measured normal.
#include <array>
#include <cstdint>
#include <random>

namespace meridel::sim {

using SimVec = std::array<double, 3>;

struct SimModel {
    double a0 = 0, k = 0, delta = 0, dx = 0, dy = 0, dz = 0, noise = 0;
    std::uint64_t seed = 1;
    double tipRadius = 0.5;
};

class SimPart {
public:
    explicit SimPart(const SimModel& model = {}) { setModel(model); }
    void setModel(const SimModel& model);
    const SimModel& model() const { return model_; }
    // The measured point of a nominal point and normal; *normalOut gets the turned normal.
    SimVec measure(const SimVec& nominal, const SimVec& normal, SimVec* normalOut = nullptr);
    // The turn and shift alone (centres and other points that are not touched).
    SimVec place(const SimVec& nominal) const;

private:
    SimModel model_;
    std::mt19937_64 random_;
};

SimVec SimUnit(const SimVec& v);
SimVec SimCross(const SimVec& a, const SimVec& b);
// Two unit vectors across the axis, (u, v, axis) right-handed.
void SimAcross(const SimVec& axis, SimVec& u, SimVec& v);

} // namespace meridel::sim
