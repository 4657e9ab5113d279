// The nearest nominal point's tolerances, found through a grid, agree with a plain search.
#include "EngineTest.h"

#include "engine/TolBand.h"

#include <random>

namespace {

plotwerk::Point at(double x, double y, double ut)
{
    plotwerk::Point p;
    p.x = x;
    p.y = y;
    p.UT = ut;
    p.LT = -ut;
    return p;
}

TEST(TolBand, NearestSourcePointInThePlane)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-50, 50);
    for (int shape = 0; shape < 3; ++shape) {
        std::vector<plotwerk::Point> source, target;
        for (int i = 0; i < 2000; ++i) {
            // A cloud, a straight line, and a single point.
            const double x = u(rng), y = shape == 1 ? 3.0 : u(rng);
            source.push_back(at(shape == 2 ? 1 : x, shape == 2 ? 1 : y, i));
        }
        for (int i = 0; i < 500; ++i)
            target.push_back(at(u(rng) * 3, u(rng) * 3, -1));
        engine::AssignTolBand(source, target, QStringLiteral("XY"));
        for (const auto& t : target) {
            size_t best = 0;
            for (size_t k = 1; k < source.size(); ++k)
                if (std::hypot(source[k].x - t.x, source[k].y - t.y) < std::hypot(source[best].x - t.x, source[best].y - t.y))
                    best = k;
            EXPECT_EQ(std::hypot(source[static_cast<size_t>(t.UT)].x - t.x, source[static_cast<size_t>(t.UT)].y - t.y),
                      std::hypot(source[best].x - t.x, source[best].y - t.y));
            EXPECT_EQ(t.LT, -t.UT);
        }
    }
}

TEST(TolBand, ThePlaneChoosesTheCoordinates)
{
    std::vector<plotwerk::Point> source{at(0, 0, 1), at(0, 0, 2)};
    source[0].z = 10; // in "YZ" point 2 is nearer to a target at z 0
    std::vector<plotwerk::Point> target{at(0, 0, 0)};
    engine::AssignTolBand(source, target, QStringLiteral("YZ"));
    EXPECT_EQ(target[0].UT, 2);
    engine::AssignTolBand(source, target, QStringLiteral("XY"));
    EXPECT_EQ(target[0].UT, 1) << "equally near: the first";
}

class TolBandDocument : public EngineTest {};

TEST_F(TolBandDocument, ByNamesKeepsTheCurrentElement)
{
    addCircle(QStringLiteral("NOM"), 10, 1);
    addCircle(QStringLiteral("RES"), 10, 1.1);
    d.LoadPseqName(QStringLiteral("NOM"));
    d.GetPSeq()->points()[3].UT = 0.3;
    EXPECT_TRUE(engine::AssignTolBand(QStringLiteral("NOM"), QStringLiteral("RES")));
    EXPECT_EQ(points(QStringLiteral("RES"))[3].UT, 0.3);
    d.LoadPseqName(QStringLiteral("NOM"));
    EXPECT_FALSE(engine::AssignTolBand(QStringLiteral("NOM"), QStringLiteral("MISSING")));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("NOM"));
}

} // namespace
