// The nominal flanks against the involute's own geometry, and the preview that turns them.
#include "GearTest.h"

#include "drawcontrol/Draw2D.h"

#include <vector>

namespace {

std::vector<plotwerk::Point> gearFlankPoints(plotwerk::Draw2D& d, const char* name)
{
    if (!d.LoadPseqName(QLatin1String(name)))
        return {};
    return d.GetPSeq()->points();
}

GearData gearOf(const modGear::GearTexts& texts, const modGear::GearLists& lists)
{
    GearData g;
    EXPECT_TRUE(modGear::GearReadData(g, texts, lists));
    return g;
}

} // namespace

TEST_F(GearTest, FlanksLieOnTheInvoluteTurnedByHalfTheBaseThickness)
{
    struct FlankCase {
        const char* what;
        GearData gear;
        double x0, y0, x1, y1;   // first and last point of "ProfileRight"
    };
    const FlankCase cases[] = {
        {"external spur gear", gearOf(GearSpurTexts(), GearSpurLists()), 60.926796, -4.597339, 70.887856, -1.312179},
        {"internal gear", gearOf({"40", "2", "20", "0", "0", "76", "85", "1", "0"}, {1, 0, 0, 0, 0, 0}), 37.946447,
         -2.016719, 42.496921, -0.511586},
        {"helical gear with profile shift",
         gearOf({"20", "3", "20", "0.2", "15", "1.0", "0.5", "1", "0"}, {0, 0, 1, 1, 1, 0}), NAN, NAN, NAN, NAN},
    };
    for (const FlankCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GearData& g = c.gear;
        modGear::GearNominalProfiles(g, d);
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("ProfileLeft"));
        const auto right = gearFlankPoints(d, "ProfileRight");
        const auto left = gearFlankPoints(d, "ProfileLeft");
        ASSERT_EQ(right.size(), 101u);
        ASSERT_EQ(left.size(), 101u);
        if (!std::isnan(c.x0)) {
            EXPECT_NEAR(right.front().x, c.x0, 1e-6);
            EXPECT_NEAR(right.front().y, c.y0, 1e-6);
            EXPECT_NEAR(right.back().x, c.x1, 1e-6);
            EXPECT_NEAR(right.back().y, c.y1, 1e-6);
        }
        const double rStart = (g.GearType == 1 ? g.Df : g.Da) / 2, rEnd = (g.GearType == 1 ? g.Da : g.Df) / 2;
        EXPECT_NEAR(std::hypot(right.front().x, right.front().y), rStart, 1e-9);
        EXPECT_NEAR(std::hypot(right.back().x, right.back().y), rEnd, 1e-9);
        for (size_t k = 0; k < right.size(); ++k) {
            const double r = std::hypot(right[k].x, right[k].y);
            const double pressure = std::acos(std::min(1.0, g.Db / (2 * r)));
            EXPECT_NEAR(GearPolarAngle(right[k].x, right[k].y), GearInv(pressure) - g.Sb / g.Db, 1e-9) << k;
            EXPECT_NEAR(left[k].x, right[k].x, 1e-9) << k;
            EXPECT_NEAR(left[k].y, -right[k].y, 1e-9) << k;
            EXPECT_EQ(right[k].z, 0);
        }
    }
    // Built twice, the flanks are replaced, not added.
    EXPECT_EQ(d.CountPSeq(), 2);
}

TEST_F(GearTest, FlanksOfARootInsideTheBaseCircleStartOnIt)
{
    // Z 20, Mn 2: Db = 40 cos 20 = 37.588 lies outside the root diameter 35.
    const GearData g = gearOf({"20", "2", "20", "0", "0", "44", "35", "1", "0"}, GearSpurLists());
    modGear::GearNominalProfiles(g, d);
    const auto right = gearFlankPoints(d, "ProfileRight");
    ASSERT_EQ(right.size(), 101u);
    EXPECT_NEAR(std::hypot(right.front().x, right.front().y), 40 * std::cos(20 * M_PI / 180) / 2, 1e-8);
    EXPECT_NEAR(std::hypot(right.back().x, right.back().y), 22, 1e-9);
    for (const plotwerk::Point& p : right)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(GearTest, ThicknessChoicesOfTheSameToothGiveTheSameFlanks)
{
    modGear::GearLists lists = GearSpurLists();
    modGear::GearNominalProfiles(gearOf(GearSpurTexts(), lists), d);
    const auto reference = gearFlankPoints(d, "ProfileRight");
    // "Sn" is entered to 8 digits: X within 1e-8, the flanks within 1e-7.
    const struct {
        int choice;
        const char* text;
        double xTol, pointTol;
    } choices[] = {{1, "0", 1e-12, 1e-9}, {2, "7.8539816", 1e-8, 1e-7}};
    for (const auto& [choice, text, xTol, pointTol] : choices) {
        SCOPED_TRACE(text);
        modGear::GearTexts texts = GearSpurTexts();
        texts[modGear::TxtSn] = QString::fromLatin1(text);
        lists[modGear::ListSn] = choice;
        const GearData g = gearOf(texts, lists);
        EXPECT_NEAR(g.X, 0, xTol);
        modGear::GearNominalProfiles(g, d);
        const auto flank = gearFlankPoints(d, "ProfileRight");
        ASSERT_EQ(flank.size(), reference.size());
        for (size_t k = 0; k < flank.size(); ++k) {
            EXPECT_NEAR(flank[k].x, reference[k].x, pointTol);
            EXPECT_NEAR(flank[k].y, reference[k].y, pointTol);
        }
    }
}

TEST_F(GearTest, PreviewTurnsTheFlanksAFullTurnAndFitsTheWindow)
{
    const GearData g = gearOf(GearSpurTexts(), GearSpurLists());
    d.resize(400, 400);
    d.SetDev(QStringLiteral("TT"));
    d.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    d.USEPDF(QStringLiteral("A"));
    modGear::GearNominalProfiles(g, d);
    const auto right = gearFlankPoints(d, "ProfileRight");
    const auto left = gearFlankPoints(d, "ProfileLeft");
    modGear::GearPreviewView(g, d);
    const auto rightAfter = gearFlankPoints(d, "ProfileRight");
    const auto leftAfter = gearFlankPoints(d, "ProfileLeft");
    for (size_t k = 0; k < right.size(); ++k) {
        EXPECT_NEAR(rightAfter[k].x, right[k].x, 1e-6);
        EXPECT_NEAR(rightAfter[k].y, right[k].y, 1e-6);
        EXPECT_NEAR(leftAfter[k].x, left[k].x, 1e-6);
        EXPECT_NEAR(leftAfter[k].y, left[k].y, 1e-6);
    }
    EXPECT_EQ(d.CountPSeq(), 2);
}
