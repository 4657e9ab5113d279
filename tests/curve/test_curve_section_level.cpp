// What the engine computes lies in the section it was given: every row of every result element
// keeps the input curve's level across the work plane (z in XY, x in YZ, y in ZX), in every
// plane, while its in-plane values are those of the same run at level 0 in XY.
#include "FunctionsTest.h"

#include "curve/geometry/PlaneMapping.h"

namespace {

// A profile of a line, an arc and a line (a slot's half), and a V-groove.
PointList lineArcLine()
{
    PointList p;
    for (int i = 0; i <= 20; ++i)
        p.push_back({-10.0 + 0.5 * i, -5});
    for (int i = 1; i < 40; ++i) {
        const double a = -kHalfPi + kPi * i / 40;
        p.push_back({5 * std::cos(a), 5 * std::sin(a)});
    }
    for (int i = 0; i <= 20; ++i)
        p.push_back({-0.5 * i, 5});
    return p;
}

PointList vGroove()
{
    PointList v;
    for (int i = -200; i <= 200; ++i)
        v.push_back({0.025 * i, std::fabs(0.025 * i)});
    return v;
}

} // namespace

class SectionLevelTest : public FunctionsTest {
protected:
    struct Run {
        const char* what;
        int function;
        PointList curve, second;
        std::function<void(Dat2dPar&, int plane, double level)> set;
    };
    // The run in `plane` at `level`; the three parameters of a position are given by the plane.
    ElementList runIn(const Run& r, int plane, double level)
    {
        par = Dat2dPar();
        par.plane = plane;
        par.result = "RES";
        par.external = true;
        par.material = 'L';
        r.set(par, plane, level);
        inputs = {elementIn("IN1", plane, level, r.curve)};
        if (!r.second.empty())
            inputs.push_back(elementIn("IN2", plane, level, r.second));
        EXPECT_TRUE(run(r.function)) << logText();
        return outputs;
    }
    static void at(int plane, double a, double b, double level, double& x, double& y, double& z)
    {
        const Row row = rowIn(plane, a, b, level);
        x = row.x, y = row.y, z = row.z;
    }
};

TEST_F(SectionLevelTest, EveryResultElementLiesAtTheLevelOfItsSection)
{
    const Run runs[] = {
        {"line crossings", 7, circle(48, 10, 3, 4), {},
         [](Dat2dPar& p, int plane, double level) {
             at(plane, 3, 4, level, p.xline, p.yline, p.zline);
             p.closed = true;
             p.lineAngle = 0.4;
         }},
        {"circle crossings", 8, circle(48, 10, 3, 4), {},
         [](Dat2dPar& p, int plane, double level) {
             at(plane, 12, 4, level, p.xcircle, p.ycircle, p.zcircle);
             p.closed = true;
             p.circleDiameter = 9;
         }},
        {"resting circle and its contact points", 10, vGroove(), {},
         [](Dat2dPar& p, int plane, double level) {
             // The start point lies at another level: the ball rests in the profile's section.
             at(plane, 0.3, 6, level + 40, p.xstart, p.ystart, p.zstart);
             p.startDiameter = 2;
             p.startAngle = 270;
         }},
        {"line fit", 11, lineArcLine(), {}, [](Dat2dPar&, int, double) {}},
        {"circle fit", 12, circle(30, 4, -2, 1), {}, [](Dat2dPar& p, int, double) { p.algorithm = "Gauss"; }},
        {"crossings of two curves", 14, circle(48, 10, 3, 4), line({{-20, 4}, {0, 5}, {20, 6}}),
         [](Dat2dPar& p, int, double) { p.closed1 = true; }},
        {"lines and arcs of a profile", 16, lineArcLine(), {},
         [](Dat2dPar& p, int, double) {
             p.splitAlgorithm = 1;
             p.maxFormError = 0.01;
             p.maxCircleRadius = 50;
         }},
        {"resampled curve", 19, circle(40, 10, 3, 4), {},
         [](Dat2dPar& p, int, double) {
             p.closed = true;
             p.mode = "number";
             p.value = 25;
         }},
    };
    const struct {
        int plane;
        double level;
    } sections[] = {{PlaneXY, 7}, {PlaneYZ, 5}, {PlaneZX, -2.5}, {PlaneXY, -1e-3}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        const ElementList flat = runIn(r, PlaneXY, 0);
        ASSERT_FALSE(flat.empty());
        for (const auto& s : sections) {
            SCOPED_TRACE(testing::Message() << "plane " << s.plane << " at " << s.level);
            const ElementList got = runIn(r, s.plane, s.level);
            ASSERT_EQ(got.size(), flat.size());
            for (size_t k = 0; k < got.size(); ++k) {
                ASSERT_EQ(got[k].rows.size(), flat[k].rows.size()) << got[k].nam;
                for (size_t i = 0; i < got[k].rows.size(); ++i) {
                    const Row& g = got[k].rows[i];
                    const Row& f = flat[k].rows[i];
                    EXPECT_EQ(levelOf(g, s.plane), s.level) << got[k].nam << " row " << i;
                    const Vec2 gp = inPlaneOf(g, s.plane);
                    EXPECT_NEAR(gp.x, f.x, 1e-9) << got[k].nam << " row " << i;
                    EXPECT_NEAR(gp.y, f.y, 1e-9) << got[k].nam << " row " << i;
                    EXPECT_EQ(g.a, f.a) << got[k].nam << " row " << i;
                }
            }
        }
    }
}

TEST_F(SectionLevelTest, RowsAtSeveralLevelsGiveTheirMean)
{
    // A circle scanned on a slight helix: the fitted circle and the crossings lie at the mean.
    std::vector<Row> rows;
    double sum = 0;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * kPi * i / 36, z = 7 + 0.01 * i;
        rows.push_back(rowIn(PlaneXY, 10 * std::cos(a), 10 * std::sin(a), z));
        sum += z;
    }
    EXPECT_NEAR(planeLevel(rows, PlaneXY), sum / 36, 1e-12);
    // Rows at one level give it exactly, whatever their count; no rows give 0.
    EXPECT_EQ(planeLevel(std::vector<Row>(1001, rowIn(PlaneZX, 1, 2, 0.1)), PlaneZX), 0.1);
    EXPECT_EQ(planeLevel({}, PlaneYZ), 0);
    par.algorithm = "Gauss";
    inputs = {Element {"IN1", "APT", "X,Y,Z", rows, 9}};
    ASSERT_TRUE(run(12));
    EXPECT_NEAR(outputs.at(1).rows.at(0).z, sum / 36, 1e-12);
}
