// Curve measures: plane, nearest points, deviations and statistics.
#include "ZolvaneTest.h"

#include "ElementStore.h"
#include "StoreTestHelpers.h"

#include <gsl/gsl_statistics_double.h>

#include <cmath>
#include <random>
#include <stdexcept>

using plotwerk::ElementStore;
using plotwerk::Point;

namespace {

class MeasuresTest : public ZolvaneTest {
protected:
    ElementStore store;
    void curve(std::initializer_list<Point> pts, const char* type = "CRV")
    {
        storetest::loadPoints(store, pts);
        store.SetStringProp(QStringLiteral("EleType"), QLatin1String(type));
    }
    const QString XY = QStringLiteral("XY");
};

TEST_F(MeasuresTest, EmptyElement)
{
    curve({});
    int n = 7;
    double v = 7, w = 7;
    EXPECT_THROW(store.FindWPlane(), std::out_of_range);
    EXPECT_THROW(store.FindCurrentDev(0, 0, n, v, XY), std::out_of_range);
    EXPECT_EQ(store.FindNearestTo(0, 0, XY), 1);
    EXPECT_EQ(store.FindMinDistTo(0, 0, XY), ElementStore::kNoDistance);
    EXPECT_EQ(store.FindMinDistTo(0, 0, QStringLiteral("xy")), ElementStore::kNoDistance);
    double ext = 0;
    EXPECT_THROW(store.LinearizeCurve(XY, ext), std::out_of_range);
    EXPECT_THROW(store.FindMaxErr(v, w, n, n), std::out_of_range);
    EXPECT_THROW(store.FindSupInf(v, w), std::out_of_range);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(store.FindMean(QStringLiteral("X")), 0);
    EXPECT_EQ(store.Perimeter(true), 0);
    EXPECT_EQ(store.CalcSigma(QStringLiteral("D")), 0);
    EXPECT_THROW(store.Average(QStringLiteral("X")), std::out_of_range);
    EXPECT_EQ(store.Average(QStringLiteral("Q")), 0);
}

TEST_F(MeasuresTest, OnePoint)
{
    curve({Point{3, 4, 5, 0, 0, 1, 0.05, 0.02, -0.02}});
    EXPECT_EQ(store.FindWPlane(), QString());
    int imin = 0;
    double dcurr = 0;
    store.FindCurrentDev(1e5, 0, imin, dcurr, XY);
    EXPECT_EQ(imin, 1);
    EXPECT_EQ(dcurr, 0.05);
    EXPECT_EQ(store.FindNearestTo(0, 0, XY), 1);
    EXPECT_EQ(store.FindMinDistTo(0, 0, XY), 5);
    EXPECT_EQ(store.FindMinDistTo(20003, 4, XY), 20000) << "a point 20 m away is still found";
    double hi = 0, lo = 0;
    int hiN = 0, loN = 0;
    store.FindMaxErr(hi, lo, hiN, loN);
    EXPECT_EQ(hi, 0.05);
    EXPECT_EQ(lo, 0.05);
    EXPECT_EQ(hiN + loN, 2);
    double sup = 0, inf = 0;
    store.FindSupInf(sup, inf);
    EXPECT_DOUBLE_EQ(sup, 0.03);
    EXPECT_EQ(inf, 0);
    EXPECT_EQ(store.FindMean(QStringLiteral("X")), 0);
    EXPECT_EQ(store.Perimeter(false), 0);
    EXPECT_EQ(store.CalcSigma(QStringLiteral("X")), 0);
    EXPECT_EQ(store.Average(QStringLiteral("Z")), 5);
    double ext = 0;
    EXPECT_FALSE(store.LinearizeCurve(QStringLiteral("ZX"), ext).isValid());
    EXPECT_EQ(ext, 0);
    const Point& p = store.GetPSeq()->Item(1);
    EXPECT_EQ(std::vector<double>({p.x, p.y, p.z, p.U, p.V, p.w}), std::vector<double>({0, 4, 0, 1, 0, 0}))
        << "z (first) and x (second) to 0, normal along x";
}

TEST_F(MeasuresTest, WorkPlaneOfTheRanges)
{
    const struct {
        std::initializer_list<Point> pts;
        const char* plane;
    } cases[] = {
        {{Point{0, 0, 0}, Point{10, 10, 1}}, "XY"},
        {{Point{1, 5, 0}, Point{0, 5, 1}, Point{-1, 5, 0}, Point{0, 5, -1}}, "ZX"}, // circle at y = 5
        {{Point{0, 0, 0}, Point{1, 5, 5}}, "YZ"},
        {{Point{0, 0, 0}, Point{2, 2, 9}}, "XY"}, // x and y tie below z
        {{Point{0, 0, 0}, Point{1, 0, 0}}, "XY"},
    };
    for (const auto& c : cases) {
        curve(c.pts);
        EXPECT_EQ(store.FindWPlane(), QLatin1String(c.plane)) << c.plane;
    }
}

TEST_F(MeasuresTest, NearestPointsInAPlane)
{
    curve({Point{0, 0, 0, 0, 0, 0, 0.1}, Point{2, 0, 0, 0, 0, 0, 0.2}, Point{0, 0, 2, 0, 0, 0, 0.3},
           Point{4, 0, 0, 0, 0, 0, 0.4}});
    int imin = 0;
    double dcurr = 0;
    store.FindCurrentDev(1, 0, imin, dcurr, XY);
    EXPECT_EQ(imin, 1) << "equal distances keep the first point";
    store.FindCurrentDev(20000, 0, imin, dcurr, XY);
    EXPECT_EQ(imin, 4);
    EXPECT_EQ(dcurr, 0.4);
    store.FindCurrentDev(0, 0, imin, dcurr, QStringLiteral("xy"));
    EXPECT_EQ(imin, 1);
    store.FindCurrentDev(1.9, 0, imin, dcurr, QStringLiteral("ZX"));
    EXPECT_EQ(imin, 3) << "ZX takes z first";

    EXPECT_EQ(store.FindNearestTo(3.1, 0, XY), 4);
    EXPECT_EQ(store.FindNearestTo(-1e7, 3, XY), 1);
    EXPECT_DOUBLE_EQ(store.FindMinDistTo(4, 3e6, XY), 3e6);
    EXPECT_EQ(store.FindNearestTo(3, 3, QStringLiteral("xy")), 1);
    EXPECT_EQ(store.FindMinDistTo(3, 3, QStringLiteral("xy")), 0);
    EXPECT_EQ(store.FindNearestTo(0, 1.5, QStringLiteral("YZ")), 3);
}

TEST_F(MeasuresTest, LinearizeCurve)
{
    curve({Point{1, 1, 7, 0.6, 0.8, 0.5, 0.1}, Point{2, 3}, Point{5, 5}, Point{6, 9}, Point{7, 7}});
    double ext = 10;
    store.LinearizeCurve(XY, ext);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(store.GetValueFromLine(i, QStringLiteral("x")), 2.0 * (i - 1));
        EXPECT_EQ(store.GetValueFromLine(i, QStringLiteral("y")), 0);
        EXPECT_EQ(store.GetValueFromLine(i, QStringLiteral("i")), 0);
        EXPECT_EQ(store.GetValueFromLine(i, QStringLiteral("j")), 1);
    }
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("z")), 7);
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("k")), 0.5);
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("d")), 0.1);

    curve({Point{0, 0, 0}, Point{0, 3, 4}, Point{0, 3, 16}});
    ext = 0;
    store.LinearizeCurve(QStringLiteral("YZ"), ext);
    EXPECT_EQ(ext, 17);
    EXPECT_DOUBLE_EQ(store.GetValueFromLine(3, QStringLiteral("y")), 2 * 17.0 / 3);
    EXPECT_EQ(store.GetValueFromLine(3, QStringLiteral("k")), 1);
    ext = 5;
    store.LinearizeCurve(QStringLiteral("xy"), ext);
    EXPECT_DOUBLE_EQ(store.GetValueFromLine(3, QStringLiteral("y")), 2 * 17.0 / 3) << "unknown plane";
}

TEST_F(MeasuresTest, DeviationsAndTolerances)
{
    curve({Point{0, 0, 0, 0, 0, 0, 0.1}, Point{0, 0, 0, 0, 0, 0, 0.3}, Point{0, 0, 0, 0, 0, 0, 0.3},
           Point{0, 0, 0, 0, 0, 0, 0.2}});
    double hi = 0, lo = 0;
    int hiN = 0, loN = 0;
    store.FindMaxErr(hi, lo, hiN, loN);
    EXPECT_EQ(hi, 0.3);
    EXPECT_EQ(hiN, 2);
    EXPECT_EQ(lo, 0.1);
    EXPECT_EQ(loN, 1);

    curve({Point{0, 0, 0, 0, 0, 0, 0.01, 0.02, -0.02}, Point{0, 0, 0, 0, 0, 0, -0.01, 0.02, -0.02}});
    double sup = 0, inf = 0;
    store.FindSupInf(sup, inf);
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 0);
    curve({Point{0, 0, 0, 0, 0, 0, 0.05, 0.02, -0.02}, Point{0, 0, 0, 0, 0, 0, -0.07, 0.02, -0.02},
           Point{0, 0, 0, 0, 0, 0, 0.04, 0.1, -0.1}});
    store.FindSupInf(sup, inf);
    EXPECT_DOUBLE_EQ(sup, 0.03);
    EXPECT_DOUBLE_EQ(inf, -0.05);
    store.SetBoolProp(QStringLiteral("UseGenTols"), true);
    store.SetDoubleProp(QStringLiteral("UT"), 0.01);
    store.SetDoubleProp(QStringLiteral("LT"), -0.1);
    sup = inf = 0;
    store.FindSupInf(sup, inf);
    EXPECT_DOUBLE_EQ(sup, 0.04) << "the element's own tolerances";
    EXPECT_EQ(inf, 0);
}

TEST_F(MeasuresTest, MeanPerimeterSigmaAverage)
{
    curve({Point{0, 0, 0, 0, 0, 0, 1}, Point{3, 4, 0, 0, 0, 0, 2}, Point{3, 4, 12, 0, 0, 0, 3}});
    EXPECT_EQ(store.Perimeter(false), 17);
    EXPECT_EQ(store.Perimeter(true), 30);
    EXPECT_EQ(store.CalcSigma(QStringLiteral("D")), 1);
    EXPECT_EQ(store.CalcSigma(QStringLiteral("U")), 0) << "not a field of CalcSigma";
    EXPECT_EQ(store.FindMean(QStringLiteral("D")), 2);
    EXPECT_EQ(store.FindMean(QStringLiteral("x")), 0);
    EXPECT_EQ(store.Average(QStringLiteral("Z")), 4);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    EXPECT_EQ(store.FindMean(QStringLiteral("D")), 0);
    EXPECT_EQ(store.Perimeter(false), 0);
    EXPECT_EQ(store.CalcSigma(QStringLiteral("D")), 0);
    EXPECT_EQ(store.Average(QStringLiteral("Z")), 4) << "Average has no type test";
}

TEST_F(MeasuresTest, StatisticsAgreeWithGsl)
{
    std::mt19937 gen(12345);
    std::normal_distribution<double> g(50.0, 7.5);
    store.InitPSeq();
    for (int i = 0; i < 40000; ++i)
        store.LoadLine(g(gen), -g(gen), g(gen) * 1e-3, g(gen), g(gen), g(gen), g(gen) * 1e-3, g(gen), g(gen));
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    const auto& pts = store.GetPSeq()->points();
    const size_t stride = sizeof(Point) / sizeof(double);
    static_assert(sizeof(Point) % sizeof(double) == 0);
    const struct {
        const char* name;
        const double* first;
        bool sigma;
    } fields[] = {{"X", &pts[0].x, true},   {"Y", &pts[0].y, true}, {"Z", &pts[0].z, true},
                  {"U", &pts[0].U, false},  {"V", &pts[0].V, false}, {"W", &pts[0].w, false},
                  {"D", &pts[0].d, true},   {"UT", &pts[0].UT, false}, {"LT", &pts[0].LT, false}};
    for (const auto& f : fields) {
        const double mean = gsl_stats_mean(f.first, stride, pts.size());
        EXPECT_NEAR(store.FindMean(QLatin1String(f.name)), mean, 1e-12 * std::fabs(mean)) << f.name;
        if (f.sigma) {
            const double sd = gsl_stats_sd(f.first, stride, pts.size());
            EXPECT_NEAR(store.CalcSigma(QLatin1String(f.name)), sd, 1e-10 * sd) << f.name;
        }
    }
    EXPECT_NEAR(store.Average(QStringLiteral("Y")), gsl_stats_mean(&pts[0].y, stride, pts.size()), 1e-10);
}

} // namespace
