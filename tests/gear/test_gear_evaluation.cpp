// Profile and helix evaluation through the real engine program, on flanks generated from the
// involute's closed form with known slope and form deviations; the expected values come from
// the closed forms and from a least-squares line the test fits itself over its own points.
#include "GearScans.h"
#include "GearTest.h"

#include "../document/DocumentHostStub.h"
#include "../engine/EngineTest.h"
#include "document/DocumentState.h"
#include "gear/GearEvaluation.h"
#include "gear/GearPitchPoints.h"
#include "gear/GearCharts.h"
#include "gear/GearDataPage.h"
#include "gear/frmGearManual.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "gear/GearTraceFit.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <vector>

namespace {

// The spur gear of the issue: Z 26, Mn 5, 20 degrees, Da 141.8, Df 122.2.
GearData gearEvalSpur()
{
    GearData g;
    EXPECT_TRUE(modGear::GearReadData(g, GearSpurTexts(), GearSpurLists()));
    return g;
}

// What the test expects of a scan: spread, least-squares slope over the range and form
// deviation of the generated deviations, by direct sums over the points the evaluation kept
// (the normals drop points closer than 0.01 to their predecessor, so near the root fewer
// survive). Each kept point is matched to the generated one by its roll length.
struct GearEvalExpected {
    double total = 0, slope = 0, form = 0;
    int matched = 0;
};

GearEvalExpected gearEvalReference(const std::vector<double>& roll, const std::vector<double>& L,
                                   const std::vector<double>& dev, const std::vector<plotwerk::Point>& kept, double ls,
                                   double le)
{
    GearEvalExpected e;
    std::vector<size_t> in;
    for (const plotwerk::Point& p : kept) {
        size_t best = 0;
        for (size_t i = 1; i < roll.size(); ++i)
            if (std::abs(roll[i] - p.y) < std::abs(roll[best] - p.y))
                best = i;
        if (std::abs(roll[best] - p.y) < 2e-3)
            in.push_back(best);
    }
    e.matched = static_cast<int>(in.size());
    const double n = static_cast<double>(in.size());
    double sL = 0, sD = 0, sLL = 0, sLD = 0;
    for (size_t i : in) {
        sL += L[i];
        sD += dev[i];
        sLL += L[i] * L[i];
        sLD += L[i] * dev[i];
    }
    const double b = (n * sLD - sL * sD) / (n * sLL - sL * sL);
    const double a = (sD - b * sL) / n;
    double lo = 1e9, hi = -1e9, rlo = 1e9, rhi = -1e9;
    for (size_t i : in) {
        lo = std::min(lo, dev[i]);
        hi = std::max(hi, dev[i]);
        const double r = dev[i] - a - b * L[i];
        rlo = std::min(rlo, r);
        rhi = std::max(rhi, r);
    }
    e.total = hi - lo;
    e.slope = b * (le - ls);
    e.form = rhi - rlo;
    return e;
}

} // namespace

class GearEvaluationTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        gear = gearEvalSpur();
        modGear::GearNominalProfiles(gear, preview);
        ls = gear::RollLengthOfDiameter(122.2, gear.Db);
        le = gear::RollLengthOfDiameter(140.82, gear.Db);
    }

    // A profile scan of `count` points at uniform roll lengths from `from` to `to`, deviation
    // delta(s) with s = (L - Ls) / (Le - Ls); the roll lengths and deviations are kept.
    void profileScan(const QString& name, bool left, int count, double from, double to,
                     const std::function<double(double)>& delta, bool reversed = false)
    {
        rolls.clear();
        nominal.clear();
        devs.clear();
        addCurve(name, count, [&](int k, double& x, double& y, double&) {
            const int i = reversed ? count - 1 - k : k;
            const double L = from + (to - from) * i / (count - 1);
            const double dv = delta((L - ls) / (le - ls));
            const GearScanPoint p = GearFlankPoint(gear, left, L, dv);
            x = p.x;
            y = p.y;
            rolls.push_back(L + dv);   // the roll length the point has
            nominal.push_back(L);
            devs.push_back(dv);
        });
    }

    gear::GearEvaluation evaluateProfile(const QString& name)
    {
        return gear::EvaluateProfile({name, gear, 122.2, 140.82, 0}, preview);
    }

    // fH alpha of the measurement as the charts compute it.
    double slopeOf(const gear::GearEvaluation& r) const
    {
        const double v = r.measurement->e * (le - ls);
        return r.measurement->Rif1 == QLatin1String("Left") ? -v : v;
    }
    static double spreadOf(const gear::GearEvaluation& r)
    {
        double lo = 1e9, hi = -1e9;
        for (const plotwerk::Point& p : r.measurement->points()) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        return hi - lo;
    }

    GearData gear;
    plotwerk::Draw2D preview;
    double ls = 0, le = 0;
    std::vector<double> rolls, nominal, devs;
};

TEST_F(GearEvaluationTest, ProfileDeviationsOfKnownFlanks)
{
    EXPECT_NEAR(ls, 1.5624, 1e-4);
    EXPECT_NEAR(le, 35.0257, 1e-4);
    const double step = (le - ls) / 2000;
    // The nominal flank is 101 points of the involute: its spline stands off the true involute by
    // up to about 3e-5 near the root, which a flank without deviation shows.
    const double tol = 4e-5;
    struct Row {
        const char* what;
        std::function<double(double)> delta;
        double total, slope, form;   // closed forms for the right flank; NaN: the distribution decides
    };
    const double open = std::nan("");
    const Row rows[] = {
        {"no deviation", [](double) { return 0.0; }, 0, 0, 0},
        {"linear 0 to 0.010", [](double s) { return 0.010 * s; }, 0.010, 0.010, 0},
        {"one sine period", [](double s) { return 0.004 * std::sin(2 * M_PI * s); }, 0.008, open, open},
    };
    for (const Row& row : rows) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (left ? ", left flank" : ", right flank"));
            profileScan(QStringLiteral("P"), left, 2101, ls - 50 * step, le + 50 * step, row.delta);
            const gear::GearEvaluation r = evaluateProfile(QStringLiteral("P"));
            ASSERT_TRUE(r.ok) << r.failure.toStdString();
            const GearEvalExpected ref = gearEvalReference(rolls, nominal, devs, r.measurement->points(), ls, le);
            EXPECT_EQ(r.measurement->Rif1, left ? QStringLiteral("Left") : QStringLiteral("Right"));
            ASSERT_EQ(ref.matched, static_cast<int>(r.measurement->points().size()));
            EXPECT_GT(ref.matched, 100);
            // The same material deviation gives the same sign on either flank: the deviation's
            // sign turns over with the mirrored flank and the left flank's slope turns it back.
            EXPECT_NEAR(spreadOf(r), ref.total, tol);
            EXPECT_NEAR(slopeOf(r), ref.slope, tol);
            EXPECT_NEAR(r.measurement->f, ref.form, tol);
            // The closed forms the reference stands for; the thinning of close points near the
            // root keeps the first point a little above the start of the range.
            EXPECT_NEAR(spreadOf(r), row.total, 1e-4);
            if (!std::isnan(row.slope)) {
                EXPECT_NEAR(slopeOf(r), row.slope, 1e-4);
                EXPECT_NEAR(r.measurement->f, row.form, 1e-4);
            }
        }
    }
    // The work elements stay in the document.
    EXPECT_TRUE(d.HasPseqName(QStringLiteral("Dummy")));
    EXPECT_TRUE(d.HasPseqName(QStringLiteral("Nominal")));
}

TEST_F(GearEvaluationTest, ProfileScanFromTheTipGivesTheSameAndNeedsThreePointsInRange)
{
    const auto wave = [](double s) { return 0.004 * std::sin(2 * M_PI * s) + 0.003 * s; };
    profileScan(QStringLiteral("Up"), false, 401, ls - 0.5, le + 0.5, wave);
    const gear::GearEvaluation up = evaluateProfile(QStringLiteral("Up"));
    profileScan(QStringLiteral("Down"), false, 401, ls - 0.5, le + 0.5, wave, true);
    const gear::GearEvaluation down = evaluateProfile(QStringLiteral("Down"));
    ASSERT_TRUE(up.ok && down.ok);
    // Equal within what the engine's file round trip moves in the thinning of close points.
    EXPECT_NEAR(slopeOf(up), slopeOf(down), 2e-5);
    EXPECT_NEAR(up.measurement->f, down.measurement->f, 2e-5);
    EXPECT_NEAR(spreadOf(up), spreadOf(down), 2e-5);

    // Points spaced so that exactly 2, then 3 lie inside the range; the others far outside.
    for (int inside : {2, 3}) {
        SCOPED_TRACE(inside);
        boxes.clear();
        profileScan(QStringLiteral("Few"), false, inside + 2, ls - 1, le + 1, [](double) { return 0.0; });
        const QStringList before = names();
        const gear::GearEvaluation r = evaluateProfile(QStringLiteral("Few"));
        EXPECT_EQ(r.ok, inside == 3);
        if (inside == 2) {
            EXPECT_TRUE(r.failure.contains(gear::GearRangeIncorrectText()));
            EXPECT_TRUE(r.failure.contains(QStringLiteral("Few")));
            EXPECT_EQ(names(), before) << "the work elements of the evaluations before stay as they were";
        }
    }
}

TEST_F(GearEvaluationTest, AFailedRunLeavesTheDocumentAsItWas)
{
    // A run that fails half-way used to leave its work elements behind ("Dummy", "Nominal", the
    // best fit's "Dummy_BF"), or delete the "Dummy" of an earlier good run. The document must
    // stand as before: the same elements in the same order with the same content, the same
    // active element, nothing for the save question to ask about.
    DocumentHostStub host;
    const auto slope = [](double s) { return 0.01 * s; };
    profileScan(QStringLiteral("P"), false, 301, ls - 0.3, le + 0.3, slope);
    ASSERT_TRUE(evaluateProfile(QStringLiteral("P")).ok);   // its work elements stand there now
    // A helix trace beyond the tip, where the nominal flank does not reach.
    const double beyond = gear::RollLengthOfDiameter(gear.Da + 2, gear.Db);
    addCurve(QStringLiteral("H"), 61, [&](int k, double& x, double& y, double& z) {
        const GearScanPoint p = GearFlankPoint(gear, false, beyond, 0);
        x = p.x;
        y = p.y;
        z = -0.5 * k / 60.0;
    });
    main.active = QStringLiteral("P");   // the user's choice, not the run's

    struct Case {
        const char* what;
        std::function<gear::GearEvaluation()> run;
        const char* says;
    };
    const Case cases[] = {
        {"profile, no points in the range",
         [&] { return gear::EvaluateProfile({QStringLiteral("P"), gear, 141.5, 141.6, 0}, preview); },
         "No points in this range"},
        {"helix, a trace the nominal flank does not reach",
         [&] { return gear::EvaluateHelix({QStringLiteral("H"), gear, -0.5, 0, false}, preview); },
         "reference diameter"},
        {"profile, the engine program gone",
         [&] {
             EXPECT_TRUE(QFile::remove(workDir() + QStringLiteral("/bin/curve")));
             return evaluateProfile(QStringLiteral("P"));
         },
         "normal vectors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const quint64 before = document::DocumentFingerprint();
        const QStringList names0 = names();
        const QString active = main.active;
        const gear::GearEvaluation r = c.run();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.failure.contains(QLatin1String(c.says))) << r.failure.toStdString();
        EXPECT_EQ(document::DocumentFingerprint(), before);
        EXPECT_EQ(names(), names0);
        EXPECT_EQ(main.active, active);
    }
}

TEST_F(GearEvaluationTest, ProfileRefusedWithoutNominalFlanksOrScan)
{
    profileScan(QStringLiteral("P"), false, 50, ls, le, [](double) { return 0.0; });
    plotwerk::Draw2D empty;
    const QStringList before = names();
    gear::GearEvaluation r = gear::EvaluateProfile({QStringLiteral("P"), gear, 122.2, 140.82, 0}, empty);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.contains(QStringLiteral("nominal flanks")));
    r = evaluateProfile(QStringLiteral("Nothing"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.failure.contains(QStringLiteral("Nothing")));
    EXPECT_EQ(names(), before);
}

TEST_F(GearEvaluationTest, HelixDeviationsOfKnownTraces)
{
    // Z 20, Mn 3, 15 degrees, face 20 with its upper face at Z 0; Da and Df given.
    modGear::GearTexts texts{"20", "3", "20", "0", "15", "68.12", "54.62", "20", "0"};
    const double z1 = -19, z2 = -1;
    for (int hand : {1, -1}) {
        GearData g;
        ASSERT_TRUE(modGear::GearReadData(g, texts, {0, 0, hand == 1 ? 1 : 2, 0, 0, 0}));
        ASSERT_EQ(g.HelixSense, hand);
        plotwerk::Draw2D flanks;
        modGear::GearNominalProfiles(g, flanks);
        const double lead = g.D * M_PI / std::tan(g.Beta * M_PI / 180);
        const double lD = gear::RollLengthOfDiameter(g.D, g.Db);
        for (bool left : {true, false}) {
            SCOPED_TRACE(QStringLiteral("hand %1, %2 flank").arg(hand).arg(left ? "left" : "right").toStdString());
            // Points at the reference diameter from below the face to above it, the deviation
            // rising linearly by 0.008 from Z1 to Z2, twisted with the helix.
            addCurve(QStringLiteral("H"), 221, [&](int k, double& x, double& y, double& z) {
                z = -21 + 22.0 * k / 220;
                const double dv = 0.008 * (z - z1) / (z2 - z1);
                const GearScanPoint p = GearFlankPoint(g, left, lD, dv, -360.0 / (lead * hand) * z);
                x = p.x;
                y = p.y;
            });
            const gear::GearEvaluation r = gear::EvaluateHelix({QStringLiteral("H"), g, z1, z2, left}, flanks);
            ASSERT_TRUE(r.ok) << r.failure.toStdString();
            EXPECT_EQ(r.measurement->Rif1, left ? QStringLiteral("Left") : QStringLiteral("Right"));
            double lo = 1e9, hi = -1e9, zlo = 1e9, zhi = -1e9;
            for (const plotwerk::Point& p : r.measurement->points()) {
                lo = std::min(lo, p.x);
                hi = std::max(hi, p.x);
                zlo = std::min(zlo, p.y);
                zhi = std::max(zhi, p.y);
            }
            EXPECT_NEAR(zlo, z1, 1e-9);
            EXPECT_NEAR(zhi, z2, 1e-9);
            EXPECT_NEAR(hi - lo, 0.008, 2e-5);
            EXPECT_NEAR(std::abs(r.measurement->e * (z2 - z1)), 0.008, 2e-5);
            EXPECT_NEAR(r.measurement->f, 0, 2e-5);
            EXPECT_TRUE(d.HasPseqName(QStringLiteral("Lead1Dev")));
        }
    }
}

TEST_F(GearEvaluationTest, HelixOfASpurGearIsNotUntwisted)
{
    // A spur gear (or a hand given with a helix angle of 0) has no lead: its flank lines run
    // parallel to the axis. Untwisting them with a stand-in lead turned each height by
    // 2 pi r dz / lead and showed F beta 0.0827 on a perfect trace of Z 100, Mn 5, face 60.
    struct Case {
        const char* what;
        modGear::GearTexts texts;   // Z, Mn, alpha, X, beta, Da, Df, B, PosZ
        int helixList;              // 0 "Diritto", 1 "Sinistra"
    };
    const Case cases[] = {
        {"spur Z 100, Mn 5, face 60", {"100", "5", "20", "0", "0", "510", "487.5", "60", "0"}, 0},
        {"spur Z 31, Mn 2.5, face 20", {"31", "2.5", "20", "0", "0", "82.5", "71.25", "20", "0"}, 0},
        {"a hand with helix angle 0", {"100", "5", "20", "0", "0", "510", "487.5", "60", "0"}, 1},
    };
    // Deviations along the flank normal over the height s in [0, 1] of the range: none, a
    // slope, and a slope with a bulge; the reference values come from sums over the points.
    // A perfect trace is exact; a point off the flank is carried to the reference diameter
    // along the nominal flank, a polyline of 101 points, whose chords differ from the involute
    // by about 1e-5 over those few micrometres (as for the helical gears above).
    struct Trace {
        const char* name;
        std::function<double(double)> delta;
        double tolerance;
    };
    const Trace traces[] = {
        {"perfect", [](double) { return 0.0; }, 1e-6},
        {"slope 0.008", [](double s) { return 0.008 * s; }, 2e-5},
        {"slope and bulge", [](double s) { return -0.005 * s + 0.004 * std::sin(M_PI * s); }, 2e-5},
    };
    for (const Case& c : cases) {
        GearData g;
        ASSERT_TRUE(modGear::GearReadData(g, c.texts, {0, 0, c.helixList, 0, 0, 0})) << c.what;
        plotwerk::Draw2D flanks;
        modGear::GearNominalProfiles(g, flanks);
        const double z1 = -g.B + 1, z2 = -1;
        const double lD = gear::RollLengthOfDiameter(g.D, g.Db);
        for (const auto& [traceName, delta, tolerance] : traces) {
            for (bool left : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + ", " + traceName + (left ? ", left" : ", right"));
                std::vector<double> zs, devs;
                addCurve(QStringLiteral("H"), 121, [&](int k, double& x, double& y, double& z) {
                    z = -g.B + g.B * k / 120;
                    const double dv = delta((z - z1) / (z2 - z1));
                    const GearScanPoint p = GearFlankPoint(g, left, lD, dv);
                    x = p.x;
                    y = p.y;
                    if (z >= z1 && z <= z2) {
                        zs.push_back(z);
                        devs.push_back(dv);
                    }
                });
                const gear::GearEvaluation r = gear::EvaluateHelix({QStringLiteral("H"), g, z1, z2, left}, flanks);
                ASSERT_TRUE(r.ok) << r.failure.toStdString();
                ASSERT_EQ(r.measurement->points().size(), zs.size());

                // Least-squares line of the deviations over the height, by direct sums.
                const double n = static_cast<double>(zs.size());
                double sz = 0, sd = 0, szz = 0, szd = 0;
                for (size_t i = 0; i < zs.size(); ++i) {
                    sz += zs[i];
                    sd += devs[i];
                    szz += zs[i] * zs[i];
                    szd += zs[i] * devs[i];
                }
                const double b = (n * szd - sz * sd) / (n * szz - sz * sz);
                const double a = (sd - b * sz) / n;
                double lo = 1e9, hi = -1e9, rlo = 1e9, rhi = -1e9;
                for (size_t i = 0; i < zs.size(); ++i) {
                    lo = std::min(lo, devs[i]);
                    hi = std::max(hi, devs[i]);
                    rlo = std::min(rlo, devs[i] - a - b * zs[i]);
                    rhi = std::max(rhi, devs[i] - a - b * zs[i]);
                }
                EXPECT_NEAR(spreadOf(r), hi - lo, tolerance) << "F beta";
                EXPECT_NEAR(std::abs(r.measurement->e * (z2 - z1)), std::abs(b * (z2 - z1)), tolerance) << "fH beta";
                EXPECT_NEAR(r.measurement->f, rhi - rlo, tolerance) << "ff beta";
            }
        }
    }
}

TEST_F(GearEvaluationTest, HelixLeadOfSpurAndOfAHandWithoutAngle)
{
    GearData g = gear;
    EXPECT_EQ(gear::GearHelixLead(g), 1000000.0);
    g.HelixSense = 1;   // a hand, but a helix angle of 0
    EXPECT_EQ(gear::GearHelixLead(g), 1000000.0);
    g.Beta = 15;
    g.D = 62.117;
    EXPECT_NEAR(gear::GearHelixLead(g), 62.117 * M_PI / std::tan(15 * M_PI / 180), 1e-6);
}

TEST_F(GearEvaluationTest, PitchPointsOfAPerfectGearLieOnTheReferenceCircle)
{
    // One point per flank at radius 66, tooth after tooth counterclockwise, starting on a
    // tooth's right flank.
    const double L = std::sqrt(66.0 * 66 - gear.Db * gear.Db / 4);
    addCurve(QStringLiteral("Pts"), 52, [&](int k, double& x, double& y, double&) {
        const GearScanPoint p = GearFlankPoint(gear, k % 2 == 1, L, 0, (k / 2) * 360.0 / 26);
        x = p.x;
        y = p.y;
    });
    // Refused before anything is made: no choice, no nominal flanks.
    plotwerk::Draw2D empty;
    const QStringList before = names();
    EXPECT_FALSE(gear::PreparePitchPoints(QString(), false, gear, preview));
    EXPECT_FALSE(gear::PreparePitchPoints(QStringLiteral("Pts"), false, gear, empty));
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(names(), before);

    for (int run = 0; run < 2; ++run) {   // a second click gives the same
        ASSERT_TRUE(gear::PreparePitchPoints(QStringLiteral("Pts"), false, gear, preview));
        EXPECT_EQ(main.active, QStringLiteral("PIT_2"));
        for (const QString& side : {QStringLiteral("PIT_1"), QStringLiteral("PIT_2")}) {
            SCOPED_TRACE(side.toStdString());
            const std::vector<plotwerk::Point> pts = points(side);
            ASSERT_EQ(pts.size(), 26u);
            for (size_t i = 0; i < pts.size(); ++i) {
                EXPECT_NEAR(std::hypot(pts[i].x, pts[i].y), gear.D / 2, 1e-6);
                if (i == 0)
                    continue;
                double step = (std::atan2(pts[i].y, pts[i].x) - std::atan2(pts[i - 1].y, pts[i - 1].x)) * 180 / M_PI;
                if (step < 0)
                    step += 360;
                EXPECT_NEAR(step, 360.0 / 26, 1e-5);
            }
        }
    }
    // The two sides are the two flanks of each tooth: on the reference circle a tooth is the
    // transverse tooth thickness St wide.
    const std::vector<plotwerk::Point> right = points(QStringLiteral("PIT_1")), left = points(QStringLiteral("PIT_2"));
    const double gap = std::atan2(left[0].y, left[0].x) - std::atan2(right[0].y, right[0].x);
    EXPECT_NEAR(gap * gear.D / 2, gear.St, 1e-3);
}

TEST_F(GearEvaluationTest, WindowEvaluatesTheSelectionAndGivesThePageBack)
{
    profileScan(QStringLiteral("P"), false, 301, ls - 0.3, le + 0.3, [](double s) { return 0.01 * s; });
    QWidget owner;
    owner.show();
    auto* w = new frmGearManual(&owner);
    const modGear::GearTexts t = GearSpurTexts();
    QLineEdit* fields[] = {w->Page->txtZ, w->Page->txtMn, w->Page->txtAlphaN, w->Page->txtSn, w->Page->txtBeta,
                           w->Page->txtDa, w->Page->txtDf, w->Page->txtB, w->Page->txtPosZ};
    for (int i = 0; i < modGear::GearTextCount; ++i)
        fields[i]->setText(t[static_cast<size_t>(i)]);
    for (QComboBox* c : {w->Page->comboType, w->Page->comboMn, w->Page->comboHelix, w->Page->comboDa,
                         w->Page->ComboDf, w->Page->comboSn})
        c->setCurrentIndex(0);
    ASSERT_TRUE(w->Page->Compute());
    boxes.clear();   // the window's first computation met the empty fields
    w->JornToolBar1_ButtonClick(2);
    w->txtSAP->setText(QStringLiteral("122.2"));
    w->txtEAP->setText(QStringLiteral("140.82"));
    const auto select = [w](const QString& name) {
        w->List1->clearSelection();
        w->List1->findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
    };
    for (int run = 0; run < 2; ++run) {   // evaluating again replaces the measurement
        select(QStringLiteral("P"));
        w->Command5->click();
        ASSERT_EQ(w->List2->count(), 1);
        EXPECT_EQ(w->List2->item(0)->text(), QStringLiteral("P"));
        EXPECT_TRUE(w->List2->item(0)->isSelected());
    }
    for (const platform::MsgBoxRequest& b : boxes.shown())
        ADD_FAILURE() << b.prompt.toStdString();
    boxes.clear();
    EXPECT_TRUE(w->Draw2D2->HasPseqName(QStringLiteral("Dummy")));
    ASSERT_TRUE(w->Draw2DProf->LoadPseqName(QStringLiteral("P")));
    EXPECT_NEAR(w->Draw2DProf->GetDoubleProp(QStringLiteral("E")) * (le - ls), 0.010, 2e-5);
    EXPECT_TRUE(owner.isVisible());
    EXPECT_TRUE(w->Frame02->isEnabled());

    // An amplification that is no positive number leaves the slider; a valid one moves it.
    for (const char* typed : {"0", "-5", "abc"}) {
        w->txtAmp->setText(QLatin1String(typed));
        EXPECT_EQ(w->Slider1->value(), 100) << typed;
    }
    w->txtAmp->setText(QStringLiteral("250"));
    EXPECT_EQ(w->Slider1->value(), 250);
    w->txtAmp->setText(QStringLiteral("abc"));
    EXPECT_EQ(w->ChartSetup().amp, 250);

    // A range without points: the message names the scan; page, toolbar and main window back.
    w->txtSAP->setText(QStringLiteral("141.5"));
    w->txtEAP->setText(QStringLiteral("141.6"));
    select(QStringLiteral("P"));
    w->Command5->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().prompt.contains(gear::GearRangeIncorrectText()));
    EXPECT_TRUE(boxes.shown().front().prompt.contains(QStringLiteral("\"P\"")));
    EXPECT_TRUE(owner.isVisible());
    EXPECT_TRUE(w->Frame02->isEnabled());
    EXPECT_TRUE(w->JornToolBar1->isEnabled());

    // "Rimuovi" takes the measurement out.
    w->List2->setCurrentRow(0);
    w->Command3->click();
    EXPECT_EQ(w->List2->count(), 0);
}
