// Which tip a direction falls to, and the split of a curve into one segment per run of points
// of one tip: sector bounds against hand-worked values, the delay rules, overlap, repeated
// runs and every refusal leaving the document as it was.
#include "ProbeTest.h"

#include "drawcontrol/Draw2D.h"
#include "measuring/probe/TipSectors.h"
#include "measuring/probe/modTipManagment.h"

#include <utility>

namespace {

std::vector<std::pair<double, double>> centresAt(const std::vector<double>& angles)
{
    std::vector<std::pair<double, double>> out;
    for (double a : angles)
        out.emplace_back(50 * std::cos(a * M_PI / 180), 50 * std::sin(a * M_PI / 180));
    return out;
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
    // The seam: sign-adjusted 45, 135, 225, 315, normals at 2 and then 358.
    saveConfiguration(tipsAt({225, 315, 45, 135}), "Seam.prbcfg");
    curveWithNormals("S", {2, 358});
    ASSERT_EQ(modTipManagment::SeparateCurveOnTips("S", "Seam.prbcfg", -1, "5", 0, 1), 2);
    EXPECT_EQ(tipValues("S"), (std::vector<int>{1, 4}));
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

TEST_F(TipSeparationTest, PolarSelectionShiftsTheSectorsAndIgnoresTheSide)
{
    // Positions at polar angles 50 and 60; with a delay of 10 tip 3 owns 325 to 55.
    curveWithNormals("P", {50, 60});
    for (int side : {-1, 0, 1}) {
        ASSERT_EQ(separate("P", side, "10", 0, modTipManagment::PolarSelection), 2) << side;
        EXPECT_EQ(tipValues("P"), (std::vector<int>{3, 4})) << side;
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
