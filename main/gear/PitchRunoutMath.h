#pragma once
// The numbers of the runout and pitch evaluations, free of any window or store: each function
// takes the measured points and every setting as arguments and returns the values an inspector
// signs off on, so the dialogs, their workers, the replay and the print page share one copy.
//
//     const auto r = pitchmath::EvaluateRunout(samples, ref1, ref2);   // r.Fr, r.points[i].value
//     const auto p = pitchmath::CircularPitch(xy, ref1, ref2, true, 0); // p.fp, SinglePitchLabel(p.fp)
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pitchmath {

// A measured point in the two coordinates of its plane, with its stored deviation.
struct PlaneSample {
    double a = 0, b = 0, d = 0;
};

// Runout of one point about the reference centre: the radial direction (degree cosine and sine
// of the polar angle, a point at the centre looks along the first axis) and its value, the
// corrected radius (distance less deviation) less the first point's.
struct RunoutPoint {
    double cosT = 1, sinT = 0, value = 0, radius = 0;
};
struct RunoutOutcome {
    std::vector<RunoutPoint> points;
    double Fr = 0;              // largest minus smallest value; the first value is 0
    double lastRadius = 0;      // corrected radius of the last point (the polar preview's window)
};
RunoutOutcome EvaluateRunout(std::span<const PlaneSample> samples, double ref1, double ref2);

// Single pitch deviations of a row of features; bar k runs from start[k] to end[k].
struct PitchOutcome {
    std::vector<double> fp;
    std::vector<double> start, end;
    double meanRadius = 0;      // circular: mean distance of the points from the centre
    double chord = 0;           // circular: nominal chord 2 R sin(div / 2)
};

// Features divided on a circle about (ref1, ref2): the points are put on their mean circle at
// their polar angles and each chord to the next point is compared with the nominal one. A
// closed circle divides 360 by the count and its last pitch runs back to the first point; an
// open row uses `divisionDeg` and has one pitch fewer than points. Bars at 1..2, 2..3, ...
PitchOutcome CircularPitch(std::span<const PlaneSample> xy, double ref1, double ref2, bool closedCircle,
                           double divisionDeg);

// Features along X: each pitch is the X distance between neighbours less the nominal pitch;
// the bars run over the real X positions.
PitchOutcome LinearPitch(std::span<const double> x, double nominalPitch);

// The running sums fp(1), fp(1) + fp(2), ... (the cumulative diagram).
std::vector<double> RunningSums(std::span<const double> fp);
// fp: the largest single deviation in size.
double SinglePitchLabel(std::span<const double> fp);
// Fp: the largest minus the smallest running sum with the datum's 0 counted.
double CumulativePitchLabel(std::span<const double> fp);

// The mean pitch of a row along X: the distance between its first and last point over the
// number of gaps; none for fewer than two points.
std::optional<double> ActualPitch(std::span<const double> x);

} // namespace pitchmath
