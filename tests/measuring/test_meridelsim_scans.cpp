// Scans and constructed circles run by the simulated measuring software, against closed forms:
// points of a circle or a plane moved by the part model, and probe-ball centres without
// compensation.
#include "MeridelSimFixture.h"

#include <cmath>

namespace {

using SimScanVec = meridel::sim::SimVec;

// Appends a command with the given text fields ((field, index) -> text) and toggles.
meridel::sim::SimCommand& simScanAppend(meridel::sim::SimProgram& p, int type,
                                        std::initializer_list<std::tuple<int, int, QString>> texts,
                                        std::initializer_list<std::tuple<int, int, int>> toggles = {})
{
    auto c = std::make_shared<meridel::sim::SimCommand>();
    c->type = type;
    for (const auto& [field, index, text] : texts)
        c->fields[{field, index}] = meridel::sim::SimField{meridel::sim::SimField::Text, text, 0};
    for (const auto& [field, index, value] : toggles)
        c->fields[{field, index}] = meridel::sim::SimField{meridel::sim::SimField::Toggle, QString(), value};
    p.commands.push_back(c);
    return *c;
}

void simScanPutVec(meridel::sim::SimCommand& c, int f0, int index, const SimScanVec& v)
{
    for (int i = 0; i < 3; ++i)
        c.fields[{f0 + i, index}] =
            meridel::sim::SimField{meridel::sim::SimField::Text, QString::number(v[size_t(i)], 'g', 17), 0};
}

// A plain scan (no path points) or a scan through the corners between first and last.
meridel::sim::SimCommand& simScanThrough(meridel::sim::SimProgram& p, const std::vector<SimScanVec>& corners,
                                         const SimScanVec& normal, int compensation)
{
    meridel::sim::SimCommand& s = simScanAppend(p, 214, {{2, 0, QStringLiteral("S")}}, {{228, 1000001, compensation}});
    simScanPutVec(s, 10, 1000001, corners.front());
    simScanPutVec(s, 262, 1000001, normal);
    simScanPutVec(s, 13, 1000001, corners.back());
    simScanPutVec(s, 268, 1000001, normal);
    if (corners.size() > 2) {
        s.fields[{429, 0}] = {meridel::sim::SimField::Text, QString::number(corners.size() - 2), 0};
        for (size_t k = 1; k + 1 < corners.size(); ++k) {
            simScanPutVec(s, 419, int(k), corners[k]);
            simScanPutVec(s, 422, int(k), normal);
        }
    }
    return s;
}

} // namespace

TEST_F(MeridelSimTest, DefinedScanOfACircleLandsOnTheMovedCircle)
{
    const struct {
        const char* what;
        meridel::sim::SimModel model;
        int compensation;  // toggle 228 of the start command: 2 on, 1 off
        double radius;     // of every measured point about the turned centre (0, 0)
        SimScanVec first;  // the nominal first point is (10, 0, 0)
    } rows[] = {
        {"compensated", {.delta = 0.1}, 2, 10.1, {10.1, 0, 0}},
        {"compensated, turned 90 degrees", {.a0 = 90, .delta = 0.1}, 2, 10.1, {0, 10.1, 0}},
        {"probe-ball centres", {.delta = 0.1, .tipRadius = 0.5}, 1, 10.6, {10.6, 0, 0}},
    };
    constexpr int kRows = 36;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        meridel::sim::SimProgram& p = simProgramOfTypes({});
        sim->part().setModel(r.model);
        meridel::sim::SimCommand& start =
            simScanAppend(p, 211, {{2, 0, QStringLiteral("SCAN1")}}, {{228, 0, r.compensation}});
        meridel::sim::SimCommand& scan = simScanAppend(p, 214, {});
        for (int k = 1; k <= kRows; ++k) {
            const double a = 2 * M_PI * (k - 1) / kRows;
            scan.fields[{359, k}] = {meridel::sim::SimField::Text, QStringLiteral("Vector Hit"), 0};
            simScanPutVec(scan, 7, k, {10 * std::cos(a), 10 * std::sin(a), 0});
            simScanPutVec(scan, 16, k, {std::cos(a), std::sin(a), 0});
        }
        simScanAppend(p, 213, {});
        sim->run(p, 0, 2);
        ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
        ASSERT_EQ(start.hits.size(), size_t(kRows));
        EXPECT_TRUE(scan.hits.empty());  // the points belong to the start command
        for (int k = 1; k <= kRows; ++k) {
            const SimScanVec& m = start.hits[size_t(k - 1)].measured;
            EXPECT_NEAR(std::hypot(m[0], m[1]), r.radius, 1e-12);
            EXPECT_NEAR(m[2], 0, 1e-12);
            EXPECT_NEAR(scan.text(345, k).toDouble(), 0.1, 1e-12);  // surface deviation either way
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(start.hits[0].measured[size_t(i)], r.first[size_t(i)], 1e-12);
    }
}

TEST_F(MeridelSimTest, PlainScansAndScansFromPointsStepAtTheirSpacing)
{
    const struct {
        const char* what;
        const char* density;  // of a scan-density command before the scan; null: none
        std::vector<SimScanVec> corners;
        int compensation;
        std::vector<double> along;  // expected path lengths of the points from the start
        double height;              // expected z of every point
    } rows[] = {
        {"two points per unit", "2", {{0, 0, 0}, {2, 0, 0}}, 2, {0, 0.5, 1, 1.5, 2}, 0.1},
        {"no density: one per unit, end added", nullptr, {{0, 0, 0}, {2.5, 0, 0}}, 2, {0, 1, 2, 2.5}, 0.1},
        {"through a corner", "1", {{0, 0, 0}, {1.5, 0, 0}, {1.5, 2, 0}}, 2, {0, 1, 2, 3, 3.5}, 0.1},
        {"uncompensated", "1", {{0, 0, 0}, {1, 0, 0}}, 1, {0, 1}, 0.6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        meridel::sim::SimProgram& p = simProgramOfTypes({});
        sim->part().setModel({.delta = 0.1, .tipRadius = 0.5});
        if (r.density)
            simScanAppend(p, 111, {{217, 0, QString::fromLatin1(r.density)}});
        meridel::sim::SimCommand& scan = simScanThrough(p, r.corners, {0, 0, 1}, r.compensation);
        sim->run(p, 0, int(p.commands.size()) - 1);
        ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
        ASSERT_EQ(scan.hits.size(), r.along.size());
        for (size_t k = 0; k < r.along.size(); ++k) {
            // Walk the corner polyline by hand to the expected length.
            double left = r.along[k];
            SimScanVec expected = r.corners.back();
            for (size_t s = 0; s + 1 < r.corners.size(); ++s) {
                const SimScanVec &a = r.corners[s], &b = r.corners[s + 1];
                const double len = std::hypot(b[0] - a[0], b[1] - a[1]);
                if (left <= len) {
                    expected = {a[0] + (b[0] - a[0]) * left / len, a[1] + (b[1] - a[1]) * left / len, 0};
                    break;
                }
                left -= len;
            }
            const SimScanVec& m = scan.hits[k].measured;
            EXPECT_NEAR(m[0], expected[0], 1e-12) << k;
            EXPECT_NEAR(m[1], expected[1], 1e-12) << k;
            EXPECT_NEAR(m[2], r.height, 1e-12) << k;
            EXPECT_NEAR(scan.text(345, int(k) + 1).toDouble(), 0.1, 1e-12);
        }
    }
    // The scan's own spacing (1 / density of a scan from points) wins over the density command.
    meridel::sim::SimProgram& p = simProgramOfTypes({});
    simScanAppend(p, 111, {{217, 0, QStringLiteral("1")}});
    meridel::sim::SimCommand& own = simScanThrough(p, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 1}, 2);
    own.fields[{82, 1000002}] = {meridel::sim::SimField::Text, QStringLiteral("0.25"), 0};
    sim->run(p, 0, 1);
    ASSERT_FALSE(p.lastRunFailed);
    EXPECT_EQ(own.hits.size(), size_t(std::floor(2 * std::sqrt(2.0) / 0.25)) + 2);  // stations, then the end
    // A density of 0 fails the run.
    meridel::sim::SimProgram& bad = simProgramOfTypes({});
    simScanAppend(bad, 111, {{217, 0, QStringLiteral("0")}});
    simScanThrough(bad, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1}, 2);
    sim->run(bad, 0, 1);
    EXPECT_TRUE(bad.lastRunFailed);
}

TEST_F(MeridelSimTest, ConstructedCircleThroughMeasuredPoints)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    sim->part().setModel({.delta = 0.1, .dx = 1, .dy = 2});
    modMRD::AttachActiveProgram();
    // Three points of a circle of radius 5 about (3, 4), normals outwards.
    for (const double deg : {0.0, 100.0, 230.0}) {
        const double a = deg * M_PI / 180;
        modMRD::AddVectorPoint(3 + 5 * std::cos(a), 4 + 5 * std::sin(a), 7, std::cos(a), std::sin(a), 0,
                               QStringLiteral("Q"), true, 0);
    }
    modMRD::AddConstructedCircle(QStringLiteral("CC"), {QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2")});
    modMRD::AddConstructedCircle(QStringLiteral("BAD"), {QStringLiteral("Q0"), QStringLiteral("NOPE"), QStringLiteral("Q2")});
    modMRD::ExecuteAddedCommands();
    const auto& cc = *p.find(QStringLiteral("CC"));
    ASSERT_TRUE(cc.measured);
    EXPECT_NEAR(cc.text(25).toDouble(), 4, 1e-9);  // centre shifted by (1, 2)
    EXPECT_NEAR(cc.text(26).toDouble(), 6, 1e-9);
    EXPECT_NEAR(cc.text(27).toDouble(), 7, 1e-9);
    EXPECT_NEAR(cc.text(29).toDouble(), 10.2, 1e-9);  // each point 0.1 outwards
    // The second names a feature the program lacks: the run stops there.
    EXPECT_TRUE(p.lastRunFailed);
    EXPECT_TRUE(p.lastRunError.contains(QStringLiteral("NOPE")));
}

TEST_F(MeridelSimTest, BallOnAHelicalFlankTouchesItWithItsCentreInTheSection)
{
    // The flank whose section at z = 0 is the line x = 20 (normal +x), turned along a helix of
    // the given lead about the part's axis. On the placed part it is
    //   G(u, s) = Rz(a0 + t s) (20 + delta, u) + (dx, dy, dz + s),  t = 2 pi / lead + k (rad/mm),
    // so a ball centre C, taken into the axis frame, is |C.x cos f + C.y sin f - 20 - delta|
    // across and |C.z - s| along the axis away from the flank's line at height s, f = a0 + t s.
    const struct {
        const char* what;
        meridel::sim::SimModel model;
    } rows[] = {
        {"right hand", {.delta = 0.05, .tipRadius = 1.5, .lead = 50}},
        {"left hand, turned, twisted and shifted",
         {.a0 = 30, .k = 0.2, .delta = 0.05, .dx = 3, .dy = -2, .dz = 4, .tipRadius = 1.5, .lead = -50}},
    };
    const double us[] = {-15, -5, 0, 8, 15};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const meridel::sim::SimModel& m = r.model;
        const double t = 2 * M_PI / m.lead + m.k * M_PI / 180, a0 = m.a0 * M_PI / 180;
        // Distance from C to the flank: the least over s, by sampling and then golden sections.
        const auto distance = [&](const SimScanVec& c) {
            const double x = c[0] - m.dx, y = c[1] - m.dy, z = c[2] - m.dz;
            const auto at = [&](double s) {
                const double f = a0 + t * s;
                return std::hypot(x * std::cos(f) + y * std::sin(f) - 20 - m.delta, z - s);
            };
            double best = 0;
            for (int i = -4000; i <= 4000; ++i)
                if (at(i * 1e-3) < at(best))
                    best = i * 1e-3;
            double lo = best - 1e-3, hi = best + 1e-3;
            for (int i = 0; i < 100; ++i) {
                const double a = hi - (hi - lo) * 0.618033988749895, b = lo + (hi - lo) * 0.618033988749895;
                if (at(a) < at(b))
                    hi = b;
                else
                    lo = a;
            }
            return at((lo + hi) / 2);
        };
        for (const int compensation : {1, 2}) {
            meridel::sim::SimProgram& p = simProgramOfTypes({});
            sim->part().setModel(m);
            meridel::sim::SimCommand& start =
                simScanAppend(p, 211, {{2, 0, QStringLiteral("FLANK")}}, {{228, 0, compensation}});
            meridel::sim::SimCommand& scan = simScanAppend(p, 214, {});
            for (int k = 1; k <= 5; ++k) {
                scan.fields[{359, k}] = {meridel::sim::SimField::Text, QStringLiteral("Vector Hit"), 0};
                simScanPutVec(scan, 7, k, {20, us[k - 1], 0});
                simScanPutVec(scan, 16, k, {1, 0, 0});
            }
            simScanAppend(p, 213, {});
            sim->run(p, 0, 2);
            ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
            ASSERT_EQ(start.hits.size(), 5u);
            const SimScanVec n{std::cos(a0), std::sin(a0), 0};  // the turned section normal
            for (int k = 0; k < 5; ++k) {
                SCOPED_TRACE(us[k]);
                SimScanVec c = start.hits[size_t(k)].measured;
                if (compensation == 2)  // compensated along the section normal: move it back
                    for (int i = 0; i < 3; ++i)
                        c[size_t(i)] += m.tipRadius * n[size_t(i)];
                EXPECT_NEAR(c[2], m.dz, 1e-12) << "the centre stays in the section";
                EXPECT_NEAR(distance(c), m.tipRadius, 1e-9) << "the ball touches the flank";
                // On the material-free side of the flank.
                EXPECT_GT((c[0] - m.dx) * n[0] + (c[1] - m.dy) * n[1], 20 + m.delta);
                EXPECT_NEAR(scan.text(345, k + 1).toDouble(), m.delta, 1e-12);
            }
            // Where the flank does not lean (u = 0, on the axis's ray) the ball sits out along the
            // section normal. (Elsewhere that old rule would sink the ball into the flank.)
            const SimScanVec& centre = start.hits[2].measured;
            if (compensation == 1) {
                EXPECT_NEAR(std::hypot(centre[0] - m.dx, centre[1] - m.dy), 20 + m.delta + m.tipRadius, 1e-12);
            }
        }
        // A vector point is compensated as a scan is.
        meridel::sim::SimProgram& p = simProgramOfTypes({});
        meridel::sim::SimCommand& point = simScanAppend(p, 602, {{2, 0, QStringLiteral("V")}});
        simScanPutVec(point, 7, 0, {20, 8, 0});
        simScanPutVec(point, 16, 0, {1, 0, 0});
        sim->run(p, 0, 0);
        ASSERT_TRUE(point.measured);
        SimScanVec c = point.own.measured;
        for (int i = 0; i < 2; ++i)
            c[size_t(i)] += m.tipRadius * (i == 0 ? std::cos(a0) : std::sin(a0));
        EXPECT_NEAR(distance(c), m.tipRadius, 1e-9);
    }
}
