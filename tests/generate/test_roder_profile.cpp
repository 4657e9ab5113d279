// Three-lobed polygon profiles: the private macro as lines, and the generation through the real
// player, the replay functions registered as the program registers them and the engine program,
// checked against the closed forms of the profile (radii R - e and R + e, constant width Dm).
#include "tests/macro/SessionReplayTest.h"

#include "drawcontrol/PSeq.h"
#include "generate/RoderProfile.h"
#include "generate/frmGenRoder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double roderPolarDeg(const plotwerk::Point& p)
{
    double a = std::atan2(p.y, p.x) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

} // namespace

TEST(RoderMacroLines, SizesNamesAndTheLinesOfTheGeneration)
{
    const struct {
        const char* size;
        const char* name;
    } sizes[] = {{"C3", "Roder_Dm22_2E1.4"}, {"C4", "Roder_Dm28_2E1.8"}, {"C5", "Roder_Dm35_2E2.24"},
                 {"C6", "Roder_Dm44_2E2.8"}, {"C8", "Roder_Dm55_2E4"},   {"C10", "Roder_Dm72_2E5.6"}};
    ASSERT_EQ(generate::RoderSizes().size(), std::size(sizes));
    for (size_t k = 0; k < std::size(sizes); ++k) {
        const generate::RoderSize& s = generate::RoderSizes()[k];
        EXPECT_STREQ(s.name, sizes[k].size);
        EXPECT_EQ(generate::RoderResultName(s.dm, s.twoE), QLatin1String(sizes[k].name)) << s.name;
    }

    generate::RoderInput in{22, 1.4};
    in.dens = 2;
    const generate::RoderWorkNames names{"ORI$", {"seg_1$", "seg_2$", "seg_3$", "seg_4$", "seg_5$", "seg_6$", "seg_7$"}};
    const auto lines = generate::RoderMacroLines(in, names, true);
    ASSERT_EQ(lines.size(), 74u);
    EXPECT_EQ(lines[4], (QStringList{"GenerateParametric", "Start", "ORI$", "0", "359", "0.5"}));
    EXPECT_EQ(lines[5][2], "11 * Cos(deg(n)) - 2 * 0.7 * Cos(deg(2 * n)) + 0.7 * Cos(deg(4 * n))");
    EXPECT_EQ(lines[5][3], "11 * Sin(deg(n)) + 2 * 0.7 * Sin(deg(2 * n)) + 0.7 * Sin(deg(4 * n))");
    // The seven polar windows and the tolerance blocks, flats first.
    const char* windows[7][2] = {{"0", "53"}, {"53", "67"}, {"67", "173"}, {"173", "187"},
                                 {"187", "293"}, {"293", "307"}, {"307", "360"}};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(lines[static_cast<size_t>(8 + 3 * k)],
                  (QStringList{"SelectPoints", "Created", "2", names.segments[k], "0", "1000", windows[k][0],
                               windows[k][1]}));
    EXPECT_EQ(lines[28], (QStringList{"GenPts", "Start", "0", "seg_1$", "7", "0.0019"}));
    EXPECT_EQ(lines[30], (QStringList{"GenPts", "Start", "0", "seg_1$", "8", "-0.0019"}));
    EXPECT_EQ(lines[44], (QStringList{"GenPts", "Start", "0", "seg_2$", "7", "0.007"}));
    EXPECT_EQ(lines[56], (QStringList{"Delete", "Start", "ORI$"}));
    EXPECT_EQ(lines[66], (QStringList{"CurveCollect", "Created", "Roder_Dm22_2E1.4", "1", "1"}));
    EXPECT_EQ(lines[68][8], "y");
    EXPECT_EQ(lines[72], (QStringList{"ShowOptions", "Dev&Tols", "500", "1", "0", "0.02", "-0.02", "1", "1", "0"}));
    in.internal = true;
    EXPECT_EQ(generate::RoderMacroLines(in, names, true)[68][8], "n");
    // Without an earlier result there is nothing to delete: the Delete block is left out.
    EXPECT_EQ(generate::RoderMacroLines(in, names, false).size(), 72u);
}

TEST(RoderMacroLines, InputsThatCannotBeGeneratedAreRefused)
{
    const struct {
        double dens, a;
        const char* plane;
        bool refused;
    } cases[] = {{1, 14, "XY", false},  {0.01, 0.5, "XY", false}, {0, 14, "XY", true}, {-1, 14, "XY", true},
                 {1, 0, "XY", true},    {1, 120, "XY", true},     {1, 119.9, "XY", false},
                 {1, 14, "YZ", true},   {1, 14, "ZX", true}};
    for (const auto& c : cases) {
        core::CurrentWorkPlane = QLatin1String(c.plane);
        generate::RoderInput in{22, 1.4};
        in.dens = c.dens;
        in.a = c.a;
        EXPECT_EQ(!generate::RoderInputProblem(in).isEmpty(), c.refused) << c.dens << " " << c.a << " " << c.plane;
    }
    core::CurrentWorkPlane = QStringLiteral("XY");
}

class RoderGenerationTest : public SessionReplayTest {
protected:
    // C3 through the dialog with its initial fields; true when the profile was made.
    bool generateC3(bool internal = false, const QString& dens = QStringLiteral("1"), const QString& a = {})
    {
        auto* dlg = frmGenRoder::Open(w.get());
        dlg->comboTyp->setCurrentIndex(0);
        dlg->comboTyp_Click(0);
        dlg->txtDens->setText(dens);
        if (!a.isEmpty())
            dlg->txtA->setText(a);
        dlg->Option1[internal ? 0 : 1]->setChecked(true);
        return dlg->OKButton_Click();
    }
    static bool roderWorkName(const QString& n)
    {
        return n.startsWith(QLatin1String("ORI$")) || n.startsWith(QLatin1String("seg_"));
    }
};

TEST_F(RoderGenerationTest, C3MeetsTheClosedFormsAndCarriesTheZoneTolerances)
{
    ASSERT_TRUE(generateC3()) << recorder->lastPrompt().toStdString();
    EXPECT_EQ(names(), QStringList{"Roder_Dm22_2E1.4"});
    const plotwerk::PSeq& e = element(QStringLiteral("Roder_Dm22_2E1.4"));
    EXPECT_EQ(d().GetPSeqName(), QStringLiteral("Roder_Dm22_2E1.4"));
    EXPECT_EQ(e.EleType, QStringLiteral("CRV"));
    EXPECT_TRUE(e.Closed && e.ConnectPoints && e.ShowTols && e.ShowDev);
    EXPECT_FALSE(e.ShowPoints || e.UseGenTols);
    EXPECT_DOUBLE_EQ(e.Amp, 500);

    const std::vector<plotwerk::Point>& pts = e.points();
    ASSERT_GE(pts.size(), 360u);
    double rMin = 1e9, rMax = 0;
    for (const plotwerk::Point& p : pts) {
        const double r = std::hypot(p.x, p.y), ang = roderPolarDeg(p);
        rMin = std::min(rMin, r);
        rMax = std::max(rMax, r);
        EXPECT_NEAR(p.z, 0, 1e-12);
        const bool lobe = (ang >= 53 && ang <= 67) || (ang >= 173 && ang <= 187) || (ang >= 293 && ang <= 307);
        EXPECT_DOUBLE_EQ(p.UT, lobe ? 0.007 : 0.0019) << "at " << ang << " degrees";
        EXPECT_DOUBLE_EQ(p.LT, -0.0019) << "at " << ang << " degrees";
        // Outer contour: the normal points away from the centre.
        EXPECT_GT(p.U * p.x + p.V * p.y, 0) << "at " << ang << " degrees";
    }
    // Radius R - e = 10.3 at 0, 120, 240 degrees, R + e = 11.7 on the lobes; the parameter steps
    // hit both. The engine's vector calculation recomputes the points and moves them by a few
    // millionths (2.4e-6 at most here), hence the bound.
    const double kEngineMove = 5e-6;
    EXPECT_NEAR(rMin, 10.3, kEngineMove);
    EXPECT_NEAR(rMax, 11.7, kEngineMove);
    for (double at : {0.0, 60.0, 120.0, 180.0, 240.0, 300.0}) {
        const auto nearest = std::min_element(pts.begin(), pts.end(), [at](const auto& p, const auto& q) {
            const auto off = [at](const plotwerk::Point& x) {
                return std::abs(std::remainder(roderPolarDeg(x) - at, 360.0));
            };
            return off(p) < off(q);
        });
        EXPECT_NEAR(std::hypot(nearest->x, nearest->y), static_cast<int>(at) % 120 == 0 ? 10.3 : 11.7, kEngineMove)
            << at;
        // By symmetry the normal there is radial.
        EXPECT_NEAR(std::remainder(std::atan2(nearest->V, nearest->U) * 180 / std::numbers::pi - at, 360.0), 0, 0.01)
            << at;
    }
    // Constant width Dm in every direction: the support points at n and n + 180 are points of
    // the curve for whole degrees.
    for (int deg = 0; deg < 180; deg += 7) {
        const double ux = std::cos(deg * std::numbers::pi / 180), uy = std::sin(deg * std::numbers::pi / 180);
        double lo = 1e9, hi = -1e9;
        for (const plotwerk::Point& p : pts) {
            lo = std::min(lo, p.x * ux + p.y * uy);
            hi = std::max(hi, p.x * ux + p.y * uy);
        }
        EXPECT_NEAR(hi - lo, 22, 2 * kEngineMove) << "width at " << deg << " degrees";
    }
}

TEST_F(RoderGenerationTest, LeavesTheUsersElementsWindowsAndMacroAloneAndReplacesAnEarlierResult)
{
    addCurve(QStringLiteral("ORI$"), {{1, 2, 3}, {4, 5, 6}});
    addCurve(QStringLiteral("seg_2$"), {{7, 8, 9}});
    const QStringList userBefore = storeSnapshot();
    QDialog other(w.get());
    other.show();
    clsMacro& user = record();

    ASSERT_TRUE(generateC3(false)) << recorder->lastPrompt().toStdString();
    ASSERT_TRUE(generateC3(true)) << recorder->lastPrompt().toStdString();

    EXPECT_EQ(names(), (QStringList{"ORI$", "seg_2$", "Roder_Dm22_2E1.4"}));
    QStringList userAfter = storeSnapshot();
    userAfter.removeLast();
    EXPECT_EQ(userAfter, userBefore);
    EXPECT_TRUE(other.isVisible()) << "a window the generation did not open stays open";
    EXPECT_TRUE(core::MacroRecordingFlag);
    EXPECT_EQ(user.CountCommands(), 0) << user.CmdBufr.toStdString();
    // The inner contour: the normals point to the centre.
    for (const plotwerk::Point& p : element(QStringLiteral("Roder_Dm22_2E1.4")).points())
        EXPECT_LT(p.U * p.x + p.V * p.y, 0);
}

TEST_F(RoderGenerationTest, AZoneWithoutPointsStopsAndRemovesTheWorkingElements)
{
    addCurve(QStringLiteral("LAST"), {{1, 2, 3}});
    const QStringList before = storeSnapshot();
    // Steps of 25 degrees leave the 2-degree lobe zones empty.
    EXPECT_FALSE(generateC3(false, QStringLiteral("0.04"), QStringLiteral("2")));
    EXPECT_EQ(storeSnapshot(), before);
}

TEST_F(RoderGenerationTest, RefusedFieldsKeepTheDialogOpenAndMakeNothing)
{
    const struct {
        QLineEdit* frmGenRoder::*field;
        const char* text;
        const char* told;
    } cases[] = {{&frmGenRoder::txtE, "1 +", "The value is not a valid number!"},
                 {&frmGenRoder::txtt3, "", "The value is not a valid number!"},
                 {&frmGenRoder::txtDens, "0", "Pts/deg must be greater than 0."},
                 {&frmGenRoder::txtA, "120", "A must lie between 0 and 120 degrees."}};
    for (const auto& c : cases) {
        auto* dlg = frmGenRoder::Open(w.get());
        dlg->comboTyp_Click(0);
        (dlg->*c.field)->setText(QLatin1String(c.text));
        recorder->clear();
        EXPECT_FALSE(dlg->OKButton_Click());
        EXPECT_EQ(recorder->lastPrompt(), QLatin1String(c.told)) << c.text;
        EXPECT_TRUE(dlg->isVisible());
        dlg->close();
    }
    core::CurrentWorkPlane = QStringLiteral("YZ");
    EXPECT_FALSE(generateC3());
    EXPECT_EQ(recorder->lastPrompt(), QStringLiteral("This function works only in XY plane!"));
    core::CurrentWorkPlane = QStringLiteral("XY");
    EXPECT_EQ(d().CountPSeq(), 0);
}
