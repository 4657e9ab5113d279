#include "gear/PitchRunoutMath.h"

#include "common/geometry/DegMath.h"

#include <algorithm>
#include <cmath>

namespace pitchmath {

RunoutOutcome EvaluateRunout(std::span<const PlaneSample> samples, double ref1, double ref2)
{
    RunoutOutcome out;
    out.points.reserve(samples.size());
    double lowest = 0, highest = 0;
    for (const PlaneSample& s : samples) {
        const double da = s.a - ref1, db = s.b - ref2;
        const double t = geom::VectorAngleDeg(da, db);
        RunoutPoint p;
        p.cosT = geom::CosDeg(t);
        p.sinT = geom::SinDeg(t);
        p.radius = geom::Hypot2(da, db) - s.d;
        p.value = out.points.empty() ? 0.0 : p.radius - out.points.front().radius;
        lowest = std::min(lowest, p.value);
        highest = std::max(highest, p.value);
        out.points.push_back(p);
    }
    out.Fr = highest - lowest;
    out.lastRadius = out.points.empty() ? 0.0 : out.points.back().radius;
    return out;
}

PitchOutcome CircularPitch(std::span<const PlaneSample> xy, double ref1, double ref2, bool closedCircle,
                           double divisionDeg)
{
    PitchOutcome out;
    const size_t n = xy.size();
    if (n == 0)
        return out;
    double sum = 0;
    std::vector<double> angle(n);
    for (size_t k = 0; k < n; ++k) {
        const double da = xy[k].a - ref1, db = xy[k].b - ref2;
        sum += geom::Hypot2(da, db);
        angle[k] = geom::VectorAngleDeg(da, db);
    }
    const double R = sum / static_cast<double>(n);
    const double div = closedCircle ? 360.0 / static_cast<double>(n) : divisionDeg;
    out.meanRadius = R;
    out.chord = 2.0 * R * geom::SinDeg(div / 2.0);
    const size_t pitches = closedCircle ? n : n - 1;
    out.fp.reserve(pitches);
    for (size_t k = 0; k < pitches; ++k) {
        const size_t next = (k + 1) % n;
        const double dx = R * (geom::CosDeg(angle[k]) - geom::CosDeg(angle[next]));
        const double dy = R * (geom::SinDeg(angle[k]) - geom::SinDeg(angle[next]));
        out.fp.push_back(geom::Hypot2(dx, dy) - out.chord);
        out.start.push_back(static_cast<double>(k + 1));
        out.end.push_back(static_cast<double>(k + 2));
    }
    return out;
}

PitchOutcome LinearPitch(std::span<const double> x, double nominalPitch)
{
    PitchOutcome out;
    for (size_t k = 0; k + 1 < x.size(); ++k) {
        out.start.push_back(x[k]);
        out.end.push_back(x[k + 1]);
        out.fp.push_back(std::fabs(x[k + 1] - x[k]) - nominalPitch);
    }
    return out;
}

std::vector<double> RunningSums(std::span<const double> fp)
{
    std::vector<double> sums;
    sums.reserve(fp.size());
    double s = 0;
    for (double v : fp)
        sums.push_back(s += v);
    return sums;
}

double SinglePitchLabel(std::span<const double> fp)
{
    double worst = 0;
    for (double v : fp)
        worst = std::max(worst, std::fabs(v));
    return worst;
}

double CumulativePitchLabel(std::span<const double> fp)
{
    double s = 0, lowest = 0, highest = 0;
    for (double v : fp) {
        s += v;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    return highest - lowest;
}

std::optional<double> ActualPitch(std::span<const double> x)
{
    if (x.size() < 2)
        return std::nullopt;
    return std::fabs(x.back() - x.front()) / static_cast<double>(x.size() - 1);
}

} // namespace pitchmath
