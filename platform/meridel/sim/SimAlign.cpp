// Alignments of the simulated measuring software. A block runs from its start command (1, field
// 2 the name) to its end (19), beginning from the system in force, and changes it step by step:
//   level (2): the feature's direction becomes the axis named by toggle 132,
//   rotate (3): the feature's direction across the levelled axis becomes the axis of toggle 132,
//   origin (4): the feature's point becomes 0 on the axis of toggle 132,
//   best fit (13): the features (field 3, index 1, 2, ...) laid onto their nominal points by a
//     turn about the levelled axis (toggle 51 = 1) or a turn and a shift across it (2).
// Axes of toggle 132: 1 the levelled axis Z (the part's own axis, along which planes across it
// and axis lines level), 2 X, 3 Y; for rotate 1 is X and 2 Y. The feature's direction, in its
// own sense, is a plane's normal, a line's way from its first feature to its second, a
// circle's axis or a point's normal; a rotate to a feature that is no line takes the way from
// the origin to it.
#include "platform/meridel/sim/SimCore.h"

#include <cmath>

namespace meridel::sim {

namespace {

double simAlignDot(const SimVec& a, const SimVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

SimVec simAlignAdd(const SimVec& a, const SimVec& b, double f)
{
    return {a[0] + f * b[0], a[1] + f * b[1], a[2] + f * b[2]};
}

// v with its part along `axis` (unit) taken away.
SimVec simAlignAcross(const SimVec& v, const SimVec& axis) { return simAlignAdd(v, axis, -simAlignDot(v, axis)); }

SimVec& simAlignAxis(SimFrame& f, int which)
{
    return which == 2 ? f.x : which == 3 ? f.y : f.z;
}

} // namespace

SimVec SimFrame::toSystem(const SimVec& p) const
{
    if (machine)
        return p;
    const SimVec d{p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]};
    return {simAlignDot(x, d), simAlignDot(y, d), simAlignDot(z, d)};
}

SimVec SimFrame::dirToSystem(const SimVec& d) const
{
    if (machine)
        return d;
    return {simAlignDot(x, d), simAlignDot(y, d), simAlignDot(z, d)};
}

SimVec SimFrame::fromSystem(const SimVec& p) const
{
    if (machine)
        return p;
    SimVec out = simAlignAdd(origin, x, p[0]);
    out = simAlignAdd(out, y, p[1]);
    return simAlignAdd(out, z, p[2]);
}

SimVec SimFrame::dirFromSystem(const SimVec& d) const
{
    if (machine)
        return d;
    return simAlignAdd(simAlignAdd(simAlignAdd({}, x, d[0]), y, d[1]), z, d[2]);
}

const SimFrame& SimCore::frameBefore(const SimProgram& program, int first) const
{
    static const SimFrame machine;
    for (int i = std::min(first, int(program.commands.size())) - 1; i >= 0; --i) {
        const SimCommand& c = *program.commands[size_t(i)];
        if (c.type == 19 && c.alignmentMade)
            return c.frame;
    }
    return machine;
}

const SimFrame& SimCore::reportFrame(const SimProgram& program, const SimCommand& c, const QString& alignment) const
{
    if (alignment.trimmed().isEmpty())
        return c.frame;
    for (const auto& a : program.commands)
        if (a->type == 1 && a->text(2).compare(alignment.trimmed(), Qt::CaseInsensitive) == 0) {
            if (!a->alignmentMade)
                throw SimRunFailure(QStringLiteral("the alignment %1 has not been run").arg(alignment).toStdString());
            return a->frame;
        }
    throw SimRunFailure(QStringLiteral("the part program has no alignment %1").arg(alignment).toStdString());
}

void SimCore::executeAlignment(SimProgram& program, SimCommand& c)
{
    const auto feature = [&](int index) -> const SimCommand& {
        const QString name = c.text(3, index);
        const auto f = program.find(name);
        if (!f || !f->measured)
            throw SimRunFailure(QStringLiteral("alignment %1: feature \"%2\" has not been measured")
                                    .arg(alignStart_ ? alignStart_->text(2) : QString(), name)
                                    .toStdString());
        return *f;
    };
    const auto axisOf = [&](int lo, int hi) {
        const auto t = c.fields.find({132, 0});
        const int which = t == c.fields.end() ? lo : t->second.toggle;
        if (which < lo || which > hi)
            throw SimRunFailure(QStringLiteral("alignment axis %1 is not simulated").arg(which).toStdString());
        return which;
    };
    SimFrame& f = aligning_;
    switch (c.type) {
    case 1:
        aligning_ = frame_;
        alignStart_ = &c;
        c.frame = frame_;
        return;
    case 2: {
        const int which = axisOf(1, 3);
        const SimVec d = SimUnit(feature(0).own.measuredDir);
        if (simAlignDot(d, d) == 0)
            throw SimRunFailure("an alignment levels to a feature without a direction");
        simAlignAxis(f, which) = d;
        // The next axis in turn, made square to it; the third completes the system.
        SimVec& next = simAlignAxis(f, which == 1 ? 2 : which == 2 ? 3 : 1);
        SimVec& last = simAlignAxis(f, which == 1 ? 3 : which == 2 ? 1 : 2);
        SimVec n = simAlignAcross(next, d);
        if (simAlignDot(n, n) < 1e-24)
            n = simAlignAcross(last, d);
        next = SimUnit(n);
        last = SimCross(d, next);
        f.machine = false;
        return;
    }
    case 3: {
        const int which = axisOf(1, 2);
        const SimCommand& s = feature(0);
        SimVec v = s.type == 541 ? s.own.measuredDir : simAlignAdd(s.own.measured, f.origin, -1);
        v = simAlignAcross(v, f.z);
        if (simAlignDot(v, v) < 1e-24)
            throw SimRunFailure("an alignment rotates to a feature along its levelled axis");
        v = SimUnit(v);
        if (which == 1) {
            f.x = v;
            f.y = SimCross(f.z, f.x);
        } else {
            f.y = v;
            f.x = SimCross(f.y, f.z);
        }
        f.machine = false;
        return;
    }
    case 4: {
        const SimVec& axis = simAlignAxis(f, axisOf(1, 3));
        const SimVec& at = feature(0).own.measured;
        f.origin = simAlignAdd(f.origin, axis, simAlignDot(axis, simAlignAdd(at, f.origin, -1)));
        f.machine = false;
        return;
    }
    case 13: {
        const auto m = c.fields.find({51, 0});
        const int mode = m == c.fields.end() ? 1 : m->second.toggle;
        if (mode != 1 && mode != 2)
            throw SimRunFailure(QStringLiteral("best-fit mode %1 is not simulated").arg(mode).toStdString());
        std::vector<SimVec> measured, nominal;
        for (int i = 1; c.has(3, i); ++i) {
            const SimCommand& s = feature(i);
            measured.push_back(f.toSystem(s.own.measured));
            nominal.push_back(s.own.nominal);
        }
        if (measured.size() < size_t(mode))
            throw SimRunFailure("a best-fit alignment needs more features");
        double cm[2] = {0, 0}, cn[2] = {0, 0};
        if (mode == 2) {
            for (size_t k = 0; k < measured.size(); ++k)
                for (int i = 0; i < 2; ++i) {
                    cm[i] += measured[k][size_t(i)] / double(measured.size());
                    cn[i] += nominal[k][size_t(i)] / double(measured.size());
                }
        }
        // The turn that lays the measured points (about their centre) best onto the nominal.
        double cross = 0, dot = 0;
        for (size_t k = 0; k < measured.size(); ++k) {
            const double mx = measured[k][0] - cm[0], my = measured[k][1] - cm[1];
            const double nx = nominal[k][0] - cn[0], ny = nominal[k][1] - cn[1];
            cross += mx * ny - my * nx;
            dot += mx * nx + my * ny;
        }
        const double a = std::atan2(cross, dot), ca = std::cos(a), sa = std::sin(a);
        // New coordinates: turned by a, then (mode 2) the measured centre onto the nominal.
        const SimVec x{ca * f.x[0] - sa * f.y[0], ca * f.x[1] - sa * f.y[1], ca * f.x[2] - sa * f.y[2]};
        const SimVec y{sa * f.x[0] + ca * f.y[0], sa * f.x[1] + ca * f.y[1], sa * f.x[2] + ca * f.y[2]};
        f.x = x;
        f.y = y;
        const double shiftX = ca * cm[0] - sa * cm[1] - cn[0], shiftY = sa * cm[0] + ca * cm[1] - cn[1];
        f.origin = simAlignAdd(simAlignAdd(f.origin, f.x, shiftX), f.y, shiftY);
        f.machine = false;
        return;
    }
    case 19:
        frame_ = aligning_;
        c.frame = frame_;
        c.alignmentMade = true;
        if (alignStart_) {
            alignStart_->frame = frame_;
            alignStart_->alignmentMade = true;
        }
        alignStart_ = nullptr;
        return;
    default:
        return;
    }
}

} // namespace meridel::sim
