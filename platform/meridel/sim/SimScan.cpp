// Scans and constructed circles of the simulated measuring software.
// A defined scan is a start command (211), the scan (214) holding one "Vector Hit" row per point
// and an end command: its points go to the start command's result, the deviation of point k to
// field 345 at index k of the scan. A plain scan runs from its start to its end point, and a scan
// from points through its path points, at the point spacing of the last scan density before it.
// Without probe compensation a scan returns the probe ball's centre, with it the centre moved
// back along the measured normal, which is the surface point unless the flank is helical.
#include "platform/meridel/sim/SimCore.h"

#include <cmath>

namespace meridel::sim {

namespace {

constexpr int kSimScanFirstRow = 1000001;  // index of the start and end points of a scan
constexpr int kSimScanSpacingRow = 1000002;

QString simScanNumberText(double v) { return QString::number(v, 'g', 15); }

double simScanDot(const SimVec& a, const SimVec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

SimVec simScanLerp(const SimVec& a, const SimVec& b, double t)
{
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2])};
}

double simScanDistance(const SimVec& a, const SimVec& b) { return std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]); }

// A nominal point of a scan path and its normal.
struct SimScanStation {
    SimVec at, normal;
};

// Stations every `spacing` along the polyline through the corners, the last corner always one.
std::vector<SimScanStation> simScanAlongPath(const std::vector<SimScanStation>& corners, double spacing)
{
    std::vector<SimScanStation> out;
    double carried = 0;  // path length already walked past the last station
    for (size_t s = 0; s + 1 < corners.size(); ++s) {
        const SimScanStation &a = corners[s], &b = corners[s + 1];
        const double length = simScanDistance(a.at, b.at);
        double along = out.empty() ? 0 : spacing - carried;
        while (along <= length + 1e-9 * spacing) {
            const double t = length > 0 ? along / length : 0;
            out.push_back({simScanLerp(a.at, b.at, t), SimUnit(simScanLerp(a.normal, b.normal, t))});
            along += spacing;
        }
        carried = length - (along - spacing);
    }
    if (!corners.empty() && (out.empty() || simScanDistance(out.back().at, corners.back().at) > 1e-9 * (1 + spacing)))
        out.push_back({corners.back().at, SimUnit(corners.back().normal)});
    return out;
}

// Least-squares circle through points in the plane across `normal`: centre and radius.
bool simScanFitCircle(const std::vector<SimVec>& points, const SimVec& normal, SimVec& centre, double& radius)
{
    const SimVec n = SimUnit(normal);
    SimVec u, v;
    SimAcross(n, u, v);
    // x^2 + y^2 + D x + E y + F = 0 in the least-squares sense: normal equations of (D, E, F).
    double m[3][4] = {};
    double height = 0;
    for (const SimVec& p : points) {
        const double x = simScanDot(p, u), y = simScanDot(p, v), r[3] = {x, y, 1}, rhs = -(x * x + y * y);
        height += simScanDot(p, n);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += r[i] * r[j];
            m[i][3] += r[i] * rhs;
        }
    }
    // Gauss-Jordan with partial pivoting.
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (std::fabs(m[pivot][col]) < 1e-12)
            return false;
        for (int j = 0; j < 4; ++j)
            std::swap(m[col][j], m[pivot][j]);
        for (int row = 0; row < 3; ++row) {
            if (row == col)
                continue;
            const double f = m[row][col] / m[col][col];
            for (int j = col; j < 4; ++j)
                m[row][j] -= f * m[col][j];
        }
    }
    const double d = m[0][3] / m[0][0], e = m[1][3] / m[1][1], f = m[2][3] / m[2][2];
    const double cx = -d / 2, cy = -e / 2, r2 = cx * cx + cy * cy - f;
    if (!(r2 > 0))
        return false;
    height /= double(points.size());
    radius = std::sqrt(r2);
    for (int i = 0; i < 3; ++i)
        centre[size_t(i)] = cx * u[size_t(i)] + cy * v[size_t(i)] + height * n[size_t(i)];
    return true;
}

} // namespace

void SimCore::executeScan(SimProgram& program, SimCommand& c)
{
    c.hits.clear();
    c.measured = false;
    if (c.type == 211)
        return;  // the scan after it measures and fills this command's result
    const int at = program.indexOf(&c);
    const auto vecAt = [&](int f0, int index) {
        return SimVec{fieldNumber(program, c, f0, index), fieldNumber(program, c, f0 + 1, index),
                      fieldNumber(program, c, f0 + 2, index)};
    };
    // Spacing of the scan points: the scan's own, else the last density (points per unit length).
    const auto spacing = [&]() {
        if (c.has(82, kSimScanSpacingRow))
            return fieldNumber(program, c, 82, kSimScanSpacingRow);
        for (int i = at - 1; i >= 0; --i) {
            const SimCommand& d = *program.commands[size_t(i)];
            if (d.type == 111 && d.has(217)) {
                const double density = fieldNumber(program, d, 217);
                if (!(density > 0))
                    throw SimRunFailure(QStringLiteral("scan density %1 is not positive").arg(density).toStdString());
                return 1 / density;
            }
        }
        return 1.0;
    };

    SimCommand* owner = &c;
    bool compensated = true;
    std::vector<SimScanStation> stations;
    if (c.text(359, 1) == QStringLiteral("Vector Hit")) {
        // Defined scan: the rows as they stand; the points belong to the start command before.
        if (at > 0 && program.commands[size_t(at - 1)]->type == 211)
            owner = program.commands[size_t(at - 1)].get();
        const auto comp = owner->fields.find({228, 0});
        compensated = comp == owner->fields.end() || comp->second.toggle != 1;
        for (int row = 1; c.has(7, row); ++row)
            stations.push_back({vecAt(7, row), vecAt(16, row)});
    } else {
        const auto comp = c.fields.find({228, kSimScanFirstRow});
        compensated = comp == c.fields.end() || comp->second.toggle != 1;
        std::vector<SimScanStation> corners{{vecAt(10, kSimScanFirstRow), vecAt(262, kSimScanFirstRow)}};
        const int between = c.has(429) ? int(fieldNumber(program, c, 429)) : 0;
        for (int k = 1; k <= between; ++k)
            corners.push_back({vecAt(419, k), vecAt(422, k)});
        corners.push_back({vecAt(13, kSimScanFirstRow), vecAt(268, kSimScanFirstRow)});
        const double step = spacing();
        if (!(step > 0))
            throw SimRunFailure(QStringLiteral("scan point spacing %1 is not positive").arg(step).toStdString());
        stations = simScanAlongPath(corners, step);
    }

    owner->hits.clear();
    for (size_t k = 0; k < stations.size(); ++k) {
        SimHit hit;
        hit.nominal = stations[k].at;
        hit.nominalDir = SimUnit(stations[k].normal);
        hit.measured = part_.measure(hit.nominal, hit.nominalDir, &hit.measuredDir);
        const SimVec placed = part_.place(hit.nominal);
        const double deviation = simScanDot({hit.measured[0] - placed[0], hit.measured[1] - placed[1],
                                             hit.measured[2] - placed[2]},
                                            hit.measuredDir);
        c.fields[{345, int(k) + 1}] = SimField{SimField::Text, simScanNumberText(deviation), 0};
        hit.measured = part_.probeReport(hit.measured, hit.measuredDir, compensated);
        owner->hits.push_back(hit);
    }
    if (!owner->hits.empty()) {
        owner->own = owner->hits.front();
        owner->measured = true;
        position_ = owner->hits.back().measured;
    }
}

void SimCore::executeConstructedCircle(SimProgram& program, SimCommand& c)
{
    std::vector<SimVec> nominal, measured;
    c.hits.clear();
    c.measured = false;
    for (int i = 1; c.has(3, i); ++i) {
        const QString name = c.text(3, i);
        const auto source = program.find(name);
        if (!source || !source->measured)
            throw SimRunFailure(QStringLiteral("constructed circle %1: feature \"%2\" has not been measured")
                                    .arg(c.name(), name)
                                    .toStdString());
        nominal.push_back(source->own.nominal);
        measured.push_back(source->own.measured);
        c.hits.push_back(source->own);
    }
    SimVec normal{fieldNumber(program, c, 16), fieldNumber(program, c, 17), fieldNumber(program, c, 18)};
    if (normal == SimVec{0, 0, 0})
        normal = {0, 0, 1};
    double radius = 0, nominalRadius = 0;
    SimVec centre{}, nominalCentre{};
    if (measured.size() < 3 || !simScanFitCircle(measured, normal, centre, radius))
        throw SimRunFailure(QStringLiteral("constructed circle %1 needs three features not in a line")
                                .arg(c.name())
                                .toStdString());
    if (!simScanFitCircle(nominal, normal, nominalCentre, nominalRadius))
        nominalCentre = centre;
    c.own = SimHit{nominalCentre, SimUnit(normal), centre, SimUnit(normal)};
    c.measuredSize = 2 * radius;
    const SimVec reported = frame_.toSystem(centre);
    for (int i = 0; i < 3; ++i)
        c.fields[{25 + i, 0}] = SimField{SimField::Text, simScanNumberText(reported[size_t(i)]), 0};
    c.fields[{29, 0}] = SimField{SimField::Text, simScanNumberText(c.measuredSize), 0};
    c.measured = true;
}

} // namespace meridel::sim
