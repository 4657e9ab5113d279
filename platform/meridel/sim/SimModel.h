#pragma once
// The simulated part: where the machine finds a nominal point. Measured = nominal turned about
// Z by a0 + k*z degrees (the normal with it), moved by delta along the turned normal, shifted
// by (dx, dy, dz), plus normal-distributed noise of the given sigma along the normal, drawn
// from a generator started at the seed.
// The probe ball of radius tipRadius touches the part. Where the part has no lead (0) the ball
// centre lies tipRadius out from the surface along the measured normal. With a lead the flank
// touched is a helical surface about the part's axis (Z through (dx, dy)), turning
// counter-clockwise as z rises for a positive lead (right hand), clockwise for a negative one;
// the part's own twist k adds to it. The ball then touches along the helical surface's normal
// and its centre lies at the height of the touched section point (as when the machine drives
// the ball in the section plane). A compensated point is the ball centre moved back by
// tipRadius along the measured normal, as the machine compensates; so on a helical flank it is
// off the surface by what the ball's lean makes.
#include <array>
#include <cstdint>
#include <random>

namespace meridel::sim {

using SimVec = std::array<double, 3>;

struct SimModel {
    double a0 = 0, k = 0, delta = 0, dx = 0, dy = 0, dz = 0, noise = 0;
    std::uint64_t seed = 1;
    double tipRadius = 0.5;
    double lead = 0;  // mm per turn of the helical flanks about Z; 0: none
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
    // The centre of the probe ball touching the surface point measured with the measured
    // normal, and what the machine reports there with or without probe compensation.
    SimVec ballCentre(const SimVec& surface, const SimVec& normal) const;
    SimVec probeReport(const SimVec& surface, const SimVec& normal, bool compensated) const;
    // The unit normal of the helical flank at a measured point whose section normal is the one
    // across the axis of `normal`; false where the ball touches as on a straight part (no lead,
    // a normal along the axis, or a flank that does not lean).
    bool helicalNormal(const SimVec& surface, const SimVec& normal, SimVec& out) const;

private:
    SimModel model_;
    std::mt19937_64 random_;
};

SimVec SimUnit(const SimVec& v);
SimVec SimCross(const SimVec& a, const SimVec& b);
// Two unit vectors across the axis, (u, v, axis) right-handed.
void SimAcross(const SimVec& axis, SimVec& u, SimVec& v);

} // namespace meridel::sim
