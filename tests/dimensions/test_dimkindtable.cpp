// The kind table: rows and print labels per kind, and each row's value from its references,
// checked against values worked out by hand from the geometry.
#include <gtest/gtest.h>

#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PSeq.h"

#include <cmath>

namespace dt = plotwerk::dimtable;

namespace {

plotwerk::PSeq kindTableElement(const char* type, double x, double y, double z, double a = 0)
{
    plotwerk::PSeq e;
    e.EleType = type;
    e.x = x, e.y = y, e.z = z, e.a = a;
    return e;
}

plotwerk::PSeq kindTableLine(double u, double v, double w)
{
    plotwerk::PSeq e = kindTableElement("LIN", 1, 2, 3);
    e.U = u, e.V = v, e.w = w;
    return e;
}

// A curve of these deviations, each point with its own band ut / lt.
plotwerk::PSeq kindTableCurve(std::initializer_list<double> devs, double ut = 0, double lt = 0)
{
    plotwerk::PSeq e;
    e.EleType = "CRV";
    double x = 0;
    for (double d : devs)
        e.Add(x++, 0, 0, 0, 0, 0, d, ut, lt);
    return e;
}

} // namespace

TEST(DimKindTable, RowsLabelsAndReferencesPerKind)
{
    const struct {
        double A;
        int rows;
        bool two;
        QStringList labels;
    } kinds[] = {
        {1, 7, false, {"X", "Y", "Z", "PR", "PA", "Dia", "Rad"}},
        {8, 4, false, {"Ang", "Ang", "Ang", "Ang"}},
        {10, 1, true, {"Dist2D"}},
        {11, 2, true, {"Ang", "Ang"}},
        {16, 1, false, {"Perim."}},
        {19, 3, true, {"BF-Off X", "BF-Off Y", "BF-Rot"}},
        {20, 7, false, {"MinMax", "Form", "Min", "Max", "MaxAbs", "SupUT", "InfLT"}},
        {9, 0, false, {}},    // no kind
        {0, 0, false, {}},
        {2.5, 0, false, {}},  // kinds compare exactly
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(dt::rowsOf(k.A), k.rows) << k.A;
        EXPECT_EQ(dt::needsSecondReference(k.A), k.two) << k.A;
        EXPECT_EQ(dt::printLabels(k.A), k.labels) << k.A;
    }
}

TEST(DimKindTable, PolarValuesInEachPlane)
{
    const struct {
        const char* plane;
        double x, y, z, pr, pa;
    } cases[] = {
        {"XY", -3, 0, 9, 3, 180},   {"XY", 0, -2, 9, 2, 270}, {"XY", 0, 0, 0, 0, 0},
        {"ZX", 0, 9, -3, 3, 180},   // (Z, X) = (-3, 0)
        {"ZX", -2, 9, 0, 2, 270},   // (Z, X) = (0, -2)
        {"YZ", 9, 1, 1, std::sqrt(2.0), 45},
    };
    for (const auto& c : cases) {
        const auto v = dt::positionValues(kindTableElement("PNT", c.x, c.y, c.z, 10), c.plane);
        EXPECT_EQ(v[0], c.x);
        EXPECT_EQ(v[2], c.z);
        EXPECT_NEAR(v[3], c.pr, 1e-12) << c.plane << ' ' << c.x << ' ' << c.y;
        EXPECT_NEAR(v[4], c.pa, 1e-9) << c.plane << ' ' << c.x << ' ' << c.y;
        EXPECT_EQ(v[5], 10);
        EXPECT_EQ(v[6], 5);
    }
}

TEST(DimKindTable, LineAnglesAndBestFitRotation)
{
    const struct {
        double u, v;
        double main, secondary;
    } lines[] = {
        {1, 0, 0, -90},
        {std::cos(300 * M_PI / 180), std::sin(300 * M_PI / 180), -60, -150},
        {-1, 0, 180, 90},
        {0, -1, -90, 180},
    };
    for (const auto& l : lines) {
        const plotwerk::PSeq line = kindTableLine(l.u, l.v, 0);
        EXPECT_NEAR(dt::lineAxisAngle(line, "XY", false), l.main, 1e-6) << l.u << ' ' << l.v;
        EXPECT_NEAR(dt::lineAxisAngle(line, "XY", true), l.secondary, 1e-6) << l.u << ' ' << l.v;
        EXPECT_NEAR(dt::bestFitValues(line, "XY")[2], l.main, 1e-6);
    }
    // just below the first axis: a tiny negative rotation
    const double tiny = dt::bestFitValues(kindTableLine(1, -0.0001, 0), "XY")[2];
    EXPECT_NEAR(tiny, -std::atan(0.0001) * 180 / M_PI, 1e-6);
    EXPECT_GT(tiny, -0.006);
    // "YZ": offsets Y and Z, the angle of (V, W)
    const auto yz = dt::bestFitValues(kindTableLine(7, 0, -1), "YZ");
    EXPECT_EQ(yz[0], 2);
    EXPECT_EQ(yz[1], 3);
    EXPECT_NEAR(yz[2], -90, 1e-6);
}

TEST(DimKindTable, FormValuesOfDeviations)
{
    const struct {
        const char* what;
        plotwerk::PSeq curve;
        dt::FormValues expected;
    } cases[] = {
        {"mixed", kindTableCurve({0.03, -0.01, 0.02}), {0.04, 0.06, -0.01, 0.03, 0.03, 0.03, -0.01}},
        {"all positive", kindTableCurve({0.05, 0.02}), {0.03, 0.10, 0.02, 0.05, 0.05, 0.05, 0}},
        {"a tie", kindTableCurve({-0.04, 0.04}), {0.08, 0.08, -0.04, 0.04, 0.04, 0.04, -0.04}},
        {"one point", kindTableCurve({0.01}), {0, 0.02, 0.01, 0.01, 0.01, 0.01, 0}},
        {"own band", kindTableCurve({0.05, -0.03, 0.01}, 0.02, -0.02), {0.08, 0.10, -0.03, 0.05, 0.05, 0.03, -0.01}},
        {"inside the band", kindTableCurve({0.01, -0.01}, 0.02, -0.02), {0.02, 0.02, -0.01, 0.01, 0.01, 0, 0}},
        {"no points", kindTableCurve({}), {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> v = dt::rowValues(20, c.curve, nullptr, "XY");
        const dt::FormValues& e = c.expected;
        const double want[] = {e.minMax, e.twoWorst, e.min, e.max, e.maxAbs, e.supUT, e.infLT};
        ASSERT_EQ(v.size(), 7u) << c.what;
        for (size_t i = 0; i < 7; ++i)
            EXPECT_NEAR(v[i], want[i], 1e-12) << c.what << " row " << i + 1;
    }

    // The general band replaces the points' own when the curve says so.
    plotwerk::PSeq general = kindTableCurve({0.05, -0.03}, 1, -1);
    general.UseGenTols = true;
    general.UT = 0.02;
    general.LT = -0.02;
    const std::vector<double> g = dt::rowValues(20, general, nullptr, "XY");
    EXPECT_NEAR(g[5], 0.03, 1e-12);
    EXPECT_NEAR(g[6], -0.01, 1e-12);

    // The single deviation kinds read 0 for a curve of one point.
    for (double A : {12.0, 13.0, 14.0, 15.0})
        EXPECT_EQ(dt::rowValues(A, kindTableCurve({0.5}), nullptr, "XY"), std::vector<double>{0}) << A;
}

TEST(DimKindTable, DistancesWithRadiusFactors)
{
    const plotwerk::PSeq p1 = kindTableElement("PNT", 0, 0, 0), p2 = kindTableElement("PNT", 3, 4, 7);
    const plotwerk::PSeq c1 = kindTableElement("CIR", 0, 0, 0, 10), c2 = kindTableElement("CIR", 50, 0, 0, 20);
    const struct {
        const char* what;
        const plotwerk::PSeq *a, *b;
        double D, E;
        const char* plane;
        double x, y, plane2D;
    } cases[] = {
        {"points", &p1, &p2, 0, 0, "XY", 3, 4, 5},
        {"points in YZ", &p1, &p2, 0, 0, "YZ", 4, 7, std::hypot(4.0, 7.0)},
        {"+R and -R", &c1, &c2, 1, -1, "XY", 45, -5, 45},
        {"centres", &c1, &c2, 0, 0, "XY", 50, 0, 50},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(dt::distanceValue(6, *c.a, *c.b, c.plane, c.D, c.E), c.x, 1e-12) << c.what;
        EXPECT_NEAR(dt::distanceValue(7, *c.a, *c.b, c.plane, c.D, c.E), c.y, 1e-12) << c.what;
        EXPECT_NEAR(dt::distanceValue(10, *c.a, *c.b, c.plane, c.D, c.E), c.plane2D, 1e-12) << c.what;
    }
}

TEST(DimKindTable, WriterSetsOnlyWhatADimensionHolds)
{
    plotwerk::ElementStore store;
    store.InitPSeq();
    store.SetStringProp("EleType", "CRV");
    store.SetDoubleProp("Amp", 20);
    store.SavePseq("POS_1");
    dt::DimensionSpec spec;
    spec.kind = 6;
    spec.x = 1, spec.y = 2, spec.z = 0, spec.u = 0, spec.v = 1, spec.w = 0;
    spec.rows = dt::rowsFrom({4.5}, {true});
    spec.rif = "A";
    spec.rif1 = "B";
    spec.D = -1;
    spec.E = 1;
    dt::WriteDimension(store, "POS_1", spec);
    ASSERT_EQ(store.CountPSeq(), 1);
    const plotwerk::PSeq& e = *store.PeekPseq(1);
    EXPECT_EQ(e.EleType, "DIM");
    EXPECT_EQ(e.Amp, 0); // the replaced element's flags are gone
    EXPECT_TRUE(e.Visible);
    EXPECT_FALSE(e.ShowPoints);
    EXPECT_EQ(std::vector<double>({e.a, e.x, e.y, e.U, e.V, e.w, e.d, e.e}),
              (std::vector<double>{6, 1, 2, 0, 1, 0, -1, 1}));
    ASSERT_EQ(e.Count(), 1);
    const plotwerk::Point& r = e.Item(1);
    EXPECT_EQ(std::vector<double>({r.x, r.y, r.z, r.U, r.V, r.w, r.d, r.UT, r.LT}),
              (std::vector<double>{1, 0, 0, 0, 0, 4.5, 0, 0, 0}));

    // Radius factors belong to the distance kinds only.
    spec.kind = 1;
    spec.rows = dt::rowsFrom({1, 2, 3, 4, 5, 6, 7}, {true, false});
    dt::WriteDimension(store, "POS_1", spec);
    const plotwerk::PSeq& p = *store.PeekPseq(1);
    EXPECT_EQ(p.d, 0);
    EXPECT_EQ(p.e, 0);
    ASSERT_EQ(p.Count(), 7);
    EXPECT_EQ(p.Item(1).x, 1);
    EXPECT_EQ(p.Item(2).x, 0);
    EXPECT_EQ(p.Item(7).x, 0);
}
