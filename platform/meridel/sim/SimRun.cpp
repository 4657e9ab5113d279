// Runs of the simulated measuring software: moves, position reads, points, circles, planes and
// lines on the simulated part. A value that cannot be read fails the run at that command.
// Nominal points are the part's own coordinates, touched where the part model puts them;
// positions and results go in and out in the system of the alignment in force.
#include "platform/meridel/sim/SimCore.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace meridel::sim {

namespace {

QString simRunNumberText(double v) { return QString::number(v, 'g', 15); }

} // namespace

double SimCore::fieldNumber(SimProgram& program, const SimCommand& c, int field, int index)
{
    const auto f = c.fields.find({field, index});
    if (f == c.fields.end())
        return 0;
    const QString text = f->second.kind == SimField::Toggle ? QString::number(f->second.toggle) : f->second.text;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);  // QString reads "." whatever the locale
    if (ok)
        return v;
    if (f->second.kind == SimField::Expression) {
        // NAME.X, NAME.Y or NAME.Z of a command run before.
        static const QRegularExpression reference(QStringLiteral("^\\s*(.+)\\.([XYZxyz])\\s*$"));
        const auto m = reference.match(text);
        if (m.hasMatch()) {
            const auto source = program.find(m.captured(1));
            if (source && source->measured) {
                const int axis = m.captured(2).toUpper().at(0).unicode() - 'X';
                return source->frame.toSystem(source->own.measured)[size_t(axis)];
            }
        }
    }
    throw SimRunFailure(QStringLiteral("command %1: field %2 \"%3\" cannot be evaluated")
                            .arg(c.name().isEmpty() ? QString::number(c.type) : c.name())
                            .arg(field)
                            .arg(text)
                            .toStdString());
}

SimVec SimCore::fieldVec(SimProgram& program, const SimCommand& c, int f0)
{
    return {fieldNumber(program, c, f0), fieldNumber(program, c, f0 + 1), fieldNumber(program, c, f0 + 2)};
}

void SimCore::executeCommand(SimProgram& program, SimCommand& c)
{
    const auto touch = [&](const SimVec& p, const SimVec& n) {
        SimHit hit;
        hit.nominal = p;
        hit.nominalDir = SimUnit(n);
        const SimVec surface = part_.measure(p, n, &hit.measuredDir);
        hit.measured = part_.probeReport(surface, hit.measuredDir, true);
        return hit;
    };
    const auto setText = [&](int field, double v) {
        c.fields[{field, 0}] = SimField{SimField::Text, simRunNumberText(v), 0};
    };
    c.frame = frame_;
    switch (c.type) {
    case 150:
        position_ = frame_.fromSystem(fieldVec(program, c, 7));
        return;
    case 192: {
        const SimVec at = frame_.toSystem(position_);
        c.own = SimHit{at, {}, position_, {}};
        for (int i = 0; i < 3; ++i)
            setText(22 + i, at[size_t(i)]);
        c.measured = true;
        return;
    }
    case 602:
    case 603:
        c.own = touch(fieldVec(program, c, 7), fieldVec(program, c, 16));
        c.hits.clear();
        position_ = c.own.measured;
        c.measured = true;
        return;
    case 612:
    case 617: {
        const SimVec centre = fieldVec(program, c, 7), axis = SimUnit(fieldVec(program, c, 16));
        const double size = fieldNumber(program, c, 34);
        const int hits = std::max(3, int(fieldNumber(program, c, 70)));
        SimVec u, v;
        SimAcross(axis, u, v);
        c.hits.clear();
        double radiusSum = 0;
        const SimVec placed = part_.place(centre);
        for (int i = 0; i < hits; ++i) {
            const double t = 2 * M_PI * i / hits;
            const double cu = std::cos(t), sv = std::sin(t);
            if (c.type == 612) {
                const SimVec out{cu * u[0] + sv * v[0], cu * u[1] + sv * v[1], cu * u[2] + sv * v[2]};
                const double r = size / 2;
                c.hits.push_back(touch({centre[0] + r * out[0], centre[1] + r * out[1], centre[2] + r * out[2]}, out));
                const SimVec& m = c.hits.back().measured;
                radiusSum += std::hypot(m[0] - placed[0], m[1] - placed[1], m[2] - placed[2]);
            } else {
                const double r = size / 2 * 0.8;
                c.hits.push_back(touch({centre[0] + r * (cu * u[0] + sv * v[0]), centre[1] + r * (cu * u[1] + sv * v[1]),
                                        centre[2] + r * (cu * u[2] + sv * v[2])},
                                       axis));
            }
        }
        c.own.nominal = centre;
        c.own.nominalDir = axis;
        if (c.type == 612) {
            c.own.measured = placed;
            c.own.measuredDir = SimUnit(SimVec{part_.place(axis)[0] - part_.place({})[0],
                                               part_.place(axis)[1] - part_.place({})[1],
                                               part_.place(axis)[2] - part_.place({})[2]});
            c.measuredSize = 2 * radiusSum / hits;
            const SimVec centre = frame_.toSystem(placed);
            for (int i = 0; i < 3; ++i)
                setText(25 + i, centre[size_t(i)]);
            setText(29, c.measuredSize);
        } else {
            c.own.measured = part_.measure(centre, axis, &c.own.measuredDir);
        }
        c.measured = true;
        return;
    }
    case 541: {
        const auto a = program.find(c.text(3, 1)), b = program.find(c.text(3, 2));
        if (!a || !b || !a->measured || !b->measured)
            throw SimRunFailure("a constructed line needs two measured features");
        c.own.measured = a->own.measured;
        c.own.measuredDir = SimUnit({b->own.measured[0] - a->own.measured[0], b->own.measured[1] - a->own.measured[1],
                                     b->own.measured[2] - a->own.measured[2]});
        c.measured = true;
        return;
    }
    case 211:
    case 214:
        executeScan(program, c);
        return;
    case 520:
        executeConstructedCircle(program, c);
        return;
    case 1:
    case 2:
    case 3:
    case 4:
    case 13:
    case 19:
        executeAlignment(program, c);
        return;
    case 12346:
        executeScript(program, c);
        return;
    case 175:
        executeExternal(c);
        return;
    default:
        return;  // settings, tips: nothing to measure
    }
}

void SimCore::run(SimProgram& program, int first, int last)
{
    program.runLog.clear();
    program.lastRunFailed = false;
    program.lastRunError.clear();
    if (failures_.failNextRun) {
        failures_.failNextRun = false;
        program.lastRunFailed = true;
        program.lastRunError = QStringLiteral("the run was stopped");
        return;
    }
    frame_ = frameBefore(program, first);
    aligning_ = frame_;
    alignStart_ = nullptr;
    try {
        for (int i = first; i <= last && i < int(program.commands.size()); ++i) {
            const auto c = program.commands[size_t(i)];
            executeCommand(program, *c);
            program.runLog.push_back(c);
        }
    } catch (const SimRunFailure& e) {
        program.lastRunFailed = true;
        program.lastRunError = QString::fromStdString(e.what());
    }
    alignStart_ = nullptr;
}

} // namespace meridel::sim
