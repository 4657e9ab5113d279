// Which tip a direction falls to, and the split of a curve into one segment per run of points
// of one tip: sector bounds against hand-worked values, every direction against the nearest tip
// found by brute force (stars in every order, with and without a vertical tip, in XY and YZ), the
// delay rules across 0 degrees, overlap, repeated runs and every refusal leaving the document as
// it was.
#include "ProbeTest.h"

#include "drawcontrol/Draw2D.h"
#include "measuring/probe/TipSectors.h"
#include "measuring/probe/modTipManagment.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

namespace {

std::vector<probe::TipOffset> centresAt(const std::vector<double>& angles, double reach = 50)
{
    std::vector<probe::TipOffset> out;
    for (double a : angles)
        out.push_back({reach * std::cos(a * M_PI / 180), reach * std::sin(a * M_PI / 180), 0});
    return out;
}

// Vertical tips as calibration leaves them: on the axis, or up to 0.05 off it in any direction.
const probe::TipOffset kVerticalTips[] = {{0, 0, -60}, {0.003, -0.002, -60},
                                          {0.05 * std::cos(2.068), 0.05 * std::sin(2.068), -60}};

// By brute force, the tips (1-based) whose offset, times `sign` and turned by `shiftDeg`, makes
// the largest cosine with the direction (tx, ty), lowest first: all of them when several tie. A
// vertical tip faces no direction (the vertical tips of the tests lie within 0.05 of the axis in
// the plane, every other tip 2 or more from it); with none facing one, tip 1.
std::vector<int> nearestTips(const std::vector<probe::TipOffset>& tips, double sign, double shiftDeg, double tx,
                             double ty)
{
    const double c = std::cos(shiftDeg * M_PI / 180), s = std::sin(shiftDeg * M_PI / 180);
    const double tl = std::hypot(tx, ty);
    double best = -2;
    std::vector<int> out;
    for (size_t i = 0; i < tips.size(); ++i) {
        const double len = std::hypot(tips[i].p, tips[i].q);
        if (len < 1)
            continue;
        const double ux = sign * tips[i].p / len, uy = sign * tips[i].q / len;
        const double cosine = ((c * ux - s * uy) * tx + (s * ux + c * uy) * ty) / tl;
        if (cosine > best + 1e-12) {
            best = cosine;
            out = {static_cast<int>(i) + 1};
        } else if (std::fabs(cosine - best) <= 1e-12) {
            out.push_back(static_cast<int>(i) + 1);
        }
    }
    return out.empty() ? std::vector<int>{1} : out;
}

} // namespace

TEST(TipSectorsTest, BoundsAndOwnersAgainstHandWorkedSectors)
{
    struct Case {
        const char* what;
        std::vector<double> centreAngles; // polar angles of the tip centres
        double sign, shift;
        std::vector<double> to;           // expected upper bounds per tip
        std::vector<std::pair<double, int>> owners;
    };
    const Case cases[] = {
        {"four tips, sign -1 (angles 180 270 0 90)", {0, 90, 180, 270}, -1, 0, {225, 315, 45, 135},
         {{45, 3}, {135, 1}, {0, 3}, {200, 1}, {300, 2}, {100, 4}}},
        {"four tips, delay 10", {0, 90, 180, 270}, -1, 10, {235, 325, 55, 145}, {{50, 3}, {60, 4}, {330, 3}}},
        {"seam: 45 135 225 315", {225, 315, 45, 135}, -1, 0, {90, 180, 270, 0}, {{2, 1}, {358, 4}, {89, 1}, {91, 2}}},
        {"one tip owns the circle", {30}, -1, 0, {210}, {{0, 1}, {210, 1}, {359.9, 1}}},
        // Sign-adjusted 175 and 355: each tip owns half the circle.
        {"175 and 355", {355, 175}, -1, 0, {265, 85}, {{100, 1}, {264, 1}, {266, 2}, {10, 2}}},
        {"sign +1 keeps the tips' own side", {0, 90, 180, 270}, 1, 0, {45, 135, 225, 315}, {{0, 1}, {100, 2}}},
    };
    for (const Case& c : cases) {
        const auto centres = centresAt(c.centreAngles);
        const auto sectors = probe::BuildTipSectors(centres, c.sign, c.shift);
        ASSERT_EQ(sectors.size(), c.to.size()) << c.what;
        for (size_t i = 0; i < sectors.size(); ++i) {
            EXPECT_NEAR(sectors[i].AngTo, c.to[i], 1e-9) << c.what << " tip " << i + 1;
            EXPECT_NEAR(sectors[i].AngFrom, c.to[(i + c.to.size() - 1) % c.to.size()], 1e-9) << c.what;
        }
        for (auto [angle, tip] : c.owners)
            EXPECT_EQ(probe::TipForAngle(sectors, angle), tip) << c.what << " at " << angle;
    }
}

// A five-tip star with its vertical tip listed first gave that tip (its direction in XY taken as
// 0 degrees) 225 degrees of the circle, and tips listed out of turn got overlapping sectors. Every
// direction now goes to the tip whose offset faces it most nearly, whatever the order of the
// file: stars of 4 to 6 tips, evenly and unevenly spread and turned, with and without a vertical
// tip, in every order, either sign, with and without a shift across 0 degrees.
TEST(TipSectorsTest, EveryDirectionGoesToTheNearestTipWhateverTheirOrder)
{
    struct Family {
        const char* what;
        std::vector<double> angles;
    };
    const Family families[] = {
        {"4 even", {0, 90, 180, 270}},         {"4 turned 45", {45, 135, 225, 315}},
        {"5 even", {0, 72, 144, 216, 288}},    {"6 even turned 17", {17, 77, 137, 197, 257, 317}},
        {"4 uneven", {10, 100, 130, 250}},     {"5 uneven", {0, 30, 200, 260, 300}},
    };
    int wrong = 0, checked = 0;
    std::string first;
    for (const Family& f : families) {
        // Without a vertical tip, with one on the axis, with calibrated ones off it; the star's
        // tips reach 50 out, or 2 (a short stylus) with the vertical tip furthest off the axis.
        for (int vertical = 0; vertical <= 3; ++vertical) {
            std::vector<probe::TipOffset> tips = centresAt(f.angles, vertical == 3 ? 2 : 50);
            if (vertical > 0)
                tips.push_back(kVerticalTips[vertical - 1]);
            std::vector<size_t> order(tips.size());
            std::iota(order.begin(), order.end(), 0);
            do {
                std::vector<probe::TipOffset> listed;
                for (size_t k : order)
                    listed.push_back(tips[k]);
                for (double sign : {-1.0, 1.0}) {
                    for (double shift : {0.0, 10.0}) {
                        const auto sectors = probe::BuildTipSectors(listed, sign, shift);
                        for (double t = 0.7; t < 360; t += 3) {
                            const int got = probe::TipForAngle(sectors, t);
                            ++checked;
                            if (got == nearestTips(listed, sign, shift, std::cos(t * M_PI / 180),
                                                   std::sin(t * M_PI / 180))
                                           .front())
                                continue;
                            if (wrong++ > 0)
                                continue;
                            std::string listing;
                            for (size_t k : order)
                                listing += " " + std::to_string(k + 1);
                            first = std::string(f.what) + " with vertical tip " + std::to_string(vertical) + " listed" +
                                    listing + ", sign " + std::to_string(sign) + ", shift " + std::to_string(shift) +
                                    ", at " + std::to_string(t) + ": tip " + std::to_string(got);
                        }
                    }
                }
            } while (std::next_permutation(order.begin(), order.end()));
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << checked << "; first " << first;
    // Only tips along the axis: the first one touches from every side.
    const std::vector<probe::TipOffset> straight = {{0, 0, -60}, {0, 0, -90}};
    const auto sectors = probe::BuildTipSectors(straight, -1, 0);
    EXPECT_EQ(probe::TipForAngle(sectors, 123), 1);
    EXPECT_FALSE(sectors[1].owns);
}

class TipSeparationTest : public ProbeTest {
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        saveConfiguration(star(4), "Star4.prbcfg");
    }
    // A curve whose points have the given normal angles (degrees), at polar angle = normal.
    void curveWithNormals(const QString& name, const std::vector<double>& angles)
    {
        d.InitPSeq();
        int k = 0;
        for (double a : angles) {
            ++k;
            const double c = std::cos(a * M_PI / 180), s = std::sin(a * M_PI / 180);
            d.LoadLine(10 * c, 10 * s, 0, c, s, 0, k / 100.0, 0.1, -0.1);
        }
        d.SetStringProp("EleType", "CRV");
        d.SavePseq(name);
        d.LoadPseqName(name);
    }
    std::vector<int> tipValues(const QString& name)
    {
        std::vector<int> out;
        d.LoadPseqName(name);
        for (int i = 1; i <= d.CountLines(); ++i)
            out.push_back(static_cast<int>(d.GetValueFromLine(i, "a")));
        return out;
    }
    // Point numbers (read back from the deviations k / 100) of a segment.
    std::vector<int> pointsOf(const QString& name)
    {
        std::vector<int> out;
        if (!d.LoadPseqName(name))
            return {-1};
        for (int i = 1; i <= d.CountLines(); ++i)
            out.push_back(static_cast<int>(std::lround(d.GetValueFromLine(i, "d") * 100)));
        return out;
    }
    int separate(const QString& curve, int side, const QString& delay, int overlap, int mode, QString* why = nullptr)
    {
        d.LoadPseqName(curve);
        return modTipManagment::SeparateCurveOnTips(curve, "Star4.prbcfg", side, delay, overlap, mode, why);
    }
};

TEST_F(TipSeparationTest, VectorSelectionKeepsThePreviousTipWithinTheDelay)
{
    struct Case {
        std::vector<double> normals;
        double delay;
        std::vector<int> tips;
    };
    const Case cases[] = {
        {{40, 46, 48, 52, 44}, 5, {3, 3, 3, 4, 4}},
        {{40, 46, 48, 52, 44}, 0, {3, 4, 4, 4, 3}},
        {{46, 40}, 5, {4, 3}},  // the first point takes its own sector whatever the delay
        {{180, 180, 270, 180}, 0, {1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        curveWithNormals("C", c.normals);
        ASSERT_GT(separate("C", -1, QString::number(c.delay), 0, modTipManagment::VectorSelection), 0);
        EXPECT_EQ(tipValues("C"), c.tips);
    }
}

// Across 0 degrees the delay was measured the long way round: normals at 4, 2, -2, -4 and -8
// degrees next to a sector bound at 0 with a delay of 5 changed the tip at -2, where the same
// turned 90 degrees changed it at -8. Next to every bound of a star, in both directions of travel
// and in XY and YZ, the tip now changes only past the delay: A A A A B, and A A B B B without it.
TEST_F(TipSeparationTest, TheDelayOfATipChangeHoldsOnEitherSideOfZero)
{
    // Sign-adjusted 45, 135, 225, 315 in the plane: bounds at 0, 90, 180 and 270.
    const std::vector<double> angles = {225, 315, 45, 135};
    const std::vector<probe::TipOffset> tips = centresAt(angles);
    const auto nearest = [&](double deg) {
        return nearestTips(tips, -1, 0, std::cos(deg * M_PI / 180), std::sin(deg * M_PI / 180)).front();
    };
    for (const char* plane : {"XY", "YZ"}) {
        clsPRBCFG seam;
        for (const probe::TipOffset& t : tips) {
            const QString id = QStringLiteral("T%1").arg(seam.CountTips() + 1);   // each tip its own ID
            if (plane == std::string("XY"))
                seam.AddTip(id, t.p, t.q, -20, 0, 0, 0, 2, 0, 0, "MT5");
            else
                seam.AddTip(id, -20, t.p, t.q, 0, 0, 0, 2, 0, 0, "MT5");
        }
        saveConfiguration(seam, "Seam.prbcfg");
        for (double bound : {0, 90, 180, 270}) {
            for (double travel : {1.0, -1.0}) {
                std::vector<double> normals;
                for (double step : {4, 2, -2, -4, -8})
                    normals.push_back(bound + travel * step);
                const int a = nearest(normals.front()), b = nearest(normals.back());
                ASSERT_NE(a, b);
                d.InitPSeq();
                for (double n : normals) {
                    const double c = std::cos(n * M_PI / 180), s = std::sin(n * M_PI / 180);
                    if (plane == std::string("XY"))
                        d.LoadLine(10 * c, 10 * s, 0, c, s, 0, 0, 0, 0);
                    else
                        d.LoadLine(0, 10 * c, 10 * s, 0, c, s, 0, 0, 0);
                }
                d.SetStringProp("EleType", "CRV");
                d.SavePseq("S");
                for (auto [delay, tipsWanted] : {std::pair{"5", std::vector<int>{a, a, a, a, b}},
                                                 std::pair{"0", std::vector<int>{a, a, b, b, b}}}) {
                    d.LoadPseqName("S");
                    ASSERT_GT(modTipManagment::SeparateCurveOnTips("S", "Seam.prbcfg", -1, delay, 0, 1, nullptr,
                                                                   QString::fromLatin1(plane)),
                              0);
                    EXPECT_EQ(tipValues("S"), tipsWanted)
                        << plane << ", bound " << bound << ", travel " << travel << ", delay " << delay;
                }
            }
        }
    }
}

// Tips listed out of turn, a vertical tip, the Internal choice ignored in polar selection and
// read, though hidden, in vector selection: every point of a curve now goes to the tip whose
// offset in the work plane faces most nearly against the side it is touched from (its normal in
// vector selection, its place seen from the origin in polar selection, from outside or inside).
// Stars of 4 to 6 tips, without and with a vertical tip first or last, listed counter-clockwise,
// clockwise and shuffled; circles, bores and an open profile listed either way; XY and YZ.
TEST_F(TipSeparationTest, EveryPointGoesToTheNearestTipInTheWorkPlaneWhateverTheOrder)
{
    // Shapes in the plane's two coordinates (p, q) with their normals.
    struct Shape {
        const char* what;
        std::vector<std::array<double, 4>> pts;
        bool inside; // touched from inside: the Internal choice of polar selection
    };
    const auto round = [](double side) {
        std::vector<std::array<double, 4>> out;
        for (int k = 0; k < 72; ++k) {
            const double a = (5 * k + 1.3) * M_PI / 180;
            out.push_back({30 * std::cos(a), 30 * std::sin(a), side * std::cos(a), side * std::sin(a)});
        }
        return out;
    };
    std::vector<std::array<double, 4>> wave;
    for (int k = 0; k <= 60; ++k) {
        const double x = -30 + k, slope = 0.6 * std::cos(x / 5), len = std::hypot(slope, 1.0);
        wave.push_back({x, 40 + 3 * std::sin(x / 5), -slope / len, 1 / len});
    }
    std::vector<Shape> shapes = {{"circle", round(1), false}, {"bore", round(-1), true}, {"open profile", wave, false}};
    shapes.push_back({"open profile listed back", std::vector<std::array<double, 4>>(wave.rbegin(), wave.rend()), false});

    std::mt19937 shuffler(7);
    int wrong = 0, runs = 0;
    std::string first;
    for (int n = 4; n <= 6; ++n) {
        // The four-tip star turned 45 degrees puts a sector bound at 0.
        const double turn = n == 4 ? 45 : 0;
        for (int vertical = 0; vertical < 3; ++vertical) { // none, listed first, listed last
            for (int order = 0; order < 3; ++order) {      // counter-clockwise, clockwise, shuffled
                std::vector<int> ks(static_cast<size_t>(n));
                std::iota(ks.begin(), ks.end(), 0);
                if (order == 1)
                    std::reverse(ks.begin(), ks.end());
                if (order == 2)
                    std::shuffle(ks.begin(), ks.end(), shuffler);
                clsPRBCFG cfg;
                // Calibrated vertical tips a little off the axis.
                if (vertical == 1)
                    cfg.AddTip("TDOWN", 0.003, -0.002, -60, 0, 0, -1, 2, 0, 0, "MT5");
                for (int k : ks) {
                    const double t = (turn + 360.0 * k / n) * M_PI / 180;
                    cfg.AddTip(QStringLiteral("T%1").arg(k), 40 * std::cos(t), 40 * std::sin(t), 0, 0, 0, 0, 2, 0, 0,
                               "MT5");
                }
                if (vertical == 2)
                    cfg.AddTip("TDOWN", -0.0354, 0.0354, -60, 0, 0, -1, 2, 0, 0, "MT5");
                saveConfiguration(cfg, "Sweep.prbcfg");
                for (const char* plane : {"XY", "YZ"}) {
                    const bool yz = plane == std::string("YZ");
                    std::vector<probe::TipOffset> offsets;
                    for (int i = 1; i <= cfg.CountTips(); ++i) {
                        const clsPRBTIP& t = cfg.Tip(i);
                        offsets.push_back(yz ? probe::TipOffset{t.yc, t.zc, t.xc} : probe::TipOffset{t.xc, t.yc, t.zc});
                    }
                    for (const Shape& shape : shapes) {
                        while (d.CountPSeq() > 0)
                            d.DeletePseq(1);
                        d.InitPSeq();
                        for (const auto& p : shape.pts) {
                            if (yz)
                                d.LoadLine(3, p[0], p[1], 0, p[2], p[3], 0, 0, 0);
                            else
                                d.LoadLine(p[0], p[1], 7, p[2], p[3], 0, 0, 0, 0);
                        }
                        d.SetStringProp("EleType", "CRV");
                        d.SavePseq("C");
                        // Polar selection with the side the shape is touched from; vector selection
                        // whatever side is passed.
                        const struct {
                            int mode, side;
                        } selections[] = {{0, shape.inside ? 1 : -1}, {1, -1}, {1, 1}};
                        for (const auto& sel : selections) {
                            while (d.CountPSeq() > 1)
                                d.DeletePseq(d.CountPSeq());
                            d.LoadPseqName("C");
                            QString why;
                            ++runs;
                            ASSERT_GT(modTipManagment::SeparateCurveOnTips("C", "Sweep.prbcfg", sel.side, "0", 0,
                                                                           sel.mode, &why, plane),
                                      0)
                                << why.toStdString();
                            const std::vector<int> got = tipValues("C");
                            for (size_t i = 0; i < shape.pts.size(); ++i) {
                                const auto& p = shape.pts[i];
                                // The side the point is touched from, seen from the point.
                                const double from = sel.mode == 1 ? 1 : (shape.inside ? -1 : 1);
                                const double tx = sel.mode == 1 ? p[2] : from * p[0];
                                const double ty = sel.mode == 1 ? p[3] : from * p[1];
                                if (got[i] == nearestTips(offsets, -1, 0, tx, ty).front())
                                    continue;
                                if (wrong++ == 0)
                                    first = std::to_string(n) + " tips, vertical " + std::to_string(vertical) +
                                            ", order " + std::to_string(order) + ", " + plane + ", " + shape.what +
                                            ", mode " + std::to_string(sel.mode) + ", side " +
                                            std::to_string(sel.side) + ": point " + std::to_string(i + 1) +
                                            " got tip " + std::to_string(got[i]);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "in " << runs << " separations; first " << first;
}

TEST_F(TipSeparationTest, SegmentsFollowTheRunsOfTipsWithAndWithoutOverlap)
{
    struct Case {
        std::vector<double> normals;
        int overlap;
        QStringList names;
        std::vector<std::vector<int>> points;
    };
    const Case cases[] = {
        {{180, 180, 270, 180}, 0, {"C_S1&TIP1", "C_S2&TIP2", "C_S3&TIP1"}, {{1, 2}, {3}, {4}}},
        {{180, 180, 270, 180}, 1, {"C_S1&TIP1", "C_S2&TIP2", "C_S3&TIP1"}, {{1, 2}, {2, 3}, {3, 4}}},
        {{180, 180, 270}, 0, {"C_S1&TIP1", "C_S2&TIP2"}, {{1, 2}, {3}}},
        {{180, 180, 270}, 1, {"C_S1&TIP1", "C_S2&TIP2"}, {{1, 2}, {2, 3}}},
        {{180, 190}, 1, {"C_S1&TIP1"}, {{1, 2}}},
    };
    for (const Case& c : cases) {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        curveWithNormals("C", c.normals);
        main.listUpdates = 0;
        ASSERT_EQ(separate("C", -1, "0", c.overlap, modTipManagment::VectorSelection), c.names.size());
        EXPECT_EQ(main.elementNames(), QStringList{"C"} + c.names);
        for (qsizetype k = 0; k < c.names.size(); ++k)
            EXPECT_EQ(pointsOf(c.names[k]), c.points[static_cast<size_t>(k)]) << c.names[k].toStdString();
        EXPECT_EQ(main.active, c.names.back());
        EXPECT_EQ(d.GetPSeqName(), c.names.back());
        EXPECT_EQ(main.listUpdates, 1);
    }
}

TEST_F(TipSeparationTest, SegmentsAreConnectedCurvesCarryingTheirTip)
{
    curveWithNormals("C", {180, 270});
    ASSERT_EQ(separate("C", -1, "0", 0, 1), 2);
    d.LoadPseqName("C_S2&TIP2");
    EXPECT_EQ(d.GetDoubleProp("A"), 2);
    EXPECT_EQ(d.GetStringProp("EleType"), "CRV");
    EXPECT_TRUE(d.GetBoolProp("Visible"));
    EXPECT_TRUE(d.GetBoolProp("ConnectPoints"));
    EXPECT_FALSE(d.GetBoolProp("ShowPoints"));
    EXPECT_TRUE(d.GetBoolProp("UseGenTols"));
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("UT"), 0.02);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp("LT"), -0.02);
    EXPECT_EQ(d.GetDoubleProp("Amp"), 20);
    EXPECT_EQ(d.GetValueFromLine(1, "a"), 0);
    EXPECT_EQ(d.GetValueFromLine(1, "d"), 0.02); // the point's own values are copied
}

// Polar selection ignored the Internal choice, so a bore got the tips facing away from its wall.
TEST_F(TipSeparationTest, PolarSelectionShiftsTheSectorsAndTakesTheSide)
{
    // Positions at polar angles 50 and 60. External (and 0, as the rotor windows pass): with a
    // delay of 10 tip 3 owns 325 to 55. Internal: the tips face the other way, tip 1 owns 325 to 55.
    curveWithNormals("P", {50, 60});
    for (auto [side, tips] : {std::pair{-1, std::vector<int>{3, 4}}, std::pair{0, std::vector<int>{3, 4}},
                              std::pair{1, std::vector<int>{1, 2}}}) {
        ASSERT_EQ(separate("P", side, "10", 0, modTipManagment::PolarSelection), 2) << side;
        EXPECT_EQ(tipValues("P"), tips) << side;
    }
    useLocale("de_DE");
    ASSERT_EQ(separate("P", -1, "10,0", 0, 0), 2);
    ASSERT_EQ(separate("P", -1, "10.0", 0, 0), 2);
}

TEST_F(TipSeparationTest, ARepeatedRunReplacesItsSegmentsAtTheEnd)
{
    curveWithNormals("C", {180, 270, 180});
    ASSERT_EQ(separate("C", -1, "0", 0, 1), 3);
    curveWithNormals("OTHER", {0});
    curveWithNormals("C", {180, 270}); // the same curve, now two runs
    ASSERT_EQ(separate("C", -1, "0", 0, 1), 2);
    // The older third segment stays; the two new ones come last.
    const QStringList names = main.elementNames();
    EXPECT_EQ(names.size(), 5);
    EXPECT_EQ(names.mid(3), (QStringList{"C_S1&TIP1", "C_S2&TIP2"}));
    EXPECT_TRUE(names.contains("C_S3&TIP1"));
}

TEST_F(TipSeparationTest, EveryRefusalSaysWhyAndChangesNothing)
{
    writeConfiguration("Empty.prbcfg", "");
    writeConfiguration("Broken.prbcfg", "$TipStart\r\nX=1\r\n$TipEnd\r\n$TipStart\r\nD=\r\n");
    curveWithNormals("C", {180, 270});
    d.InitPSeq();
    d.SetStringProp("EleType", "CRV");
    d.SavePseq("EMPTY");
    struct Case {
        const char* curve;
        const char* cfg;
        const char* delay;
        const char* says;
    };
    const Case cases[] = {
        {"C", "Missing.prbcfg", "0", "cannot be read"},
        {"C", "Broken.prbcfg", "0", "cannot be read"},
        {"C", "Empty.prbcfg", "0", "no tips"},
        {"C", "", "0", "No probe configuration"},
        {"C", "Star4.prbcfg", "abc", "not a number"},
        {"EMPTY", "Star4.prbcfg", "0", "no points"},
        {"NOPE", "Star4.prbcfg", "0", "not in the document"},
    };
    for (const Case& c : cases) {
        d.LoadPseqName("C");
        QString why;
        EXPECT_EQ(modTipManagment::SeparateCurveOnTips(c.curve, c.cfg, -1, c.delay, 0, 1, &why), 0) << c.cfg;
        EXPECT_TRUE(why.contains(QString::fromLatin1(c.says))) << why.toStdString();
        EXPECT_EQ(main.elementNames(), (QStringList{"C", "EMPTY"}));
        EXPECT_EQ(tipValues("C"), (std::vector<int>{0, 0}));
    }
    // A case-differing file name still finds the file.
    EXPECT_EQ(modTipManagment::SeparateCurveOnTips("C", "STAR4.PRBCFG", -1, "0", 0, 1), 2);
}

TEST_F(TipSeparationTest, TheTipForADirectionLooksOppositeItsCentre)
{
    const std::pair<std::pair<double, double>, int> cases[] = {
        {{1, 0}, 3}, {{0, 1}, 4}, {{-1, 0}, 1}, {{0, -1}, 2}};
    for (auto [dir, tip] : cases)
        EXPECT_EQ(modTipManagment::GetTipForDirection("Star4.prbcfg", dir.first, dir.second), tip);
    EXPECT_EQ(modTipManagment::GetTipForDirection("Missing.prbcfg", 1, 0), 0);
    EXPECT_EQ(d.CountPSeq(), 0);
}

// A four-tip star with one tip at NaN gave that tip's points to its neighbours; the file is now
// refused with its line and the curve keeps its points unseparated.
TEST_F(TipSeparationTest, AStarWithATipAtNaNIsRefusedWithItsLine)
{
    QByteArray text = star(4).FileText();
    const qsizetype at = text.indexOf("X=", text.indexOf("ID=TIP2"));
    text.replace(at, text.indexOf("\r\n", at) - at, "X=nan");
    writeConfiguration("Star4.prbcfg", text);
    curveWithNormals("C", {180, 270, 0, 90});
    QString why;
    EXPECT_EQ(separate("C", -1, "0", 0, 1, &why), 0);
    EXPECT_TRUE(why.contains("line 17")) << why.toStdString();
    EXPECT_TRUE(why.contains("not a finite number")) << why.toStdString();
    EXPECT_EQ(main.elementNames(), QStringList{"C"});
    EXPECT_EQ(tipValues("C"), (std::vector<int>{0, 0, 0, 0}));
}
