// Profile and helix evaluation through the real engine program, on flanks generated from the
// involute's closed form with known slope and form deviations; the expected values come from
// the closed forms and from a least-squares line the test fits itself over its own points.
#include "ElementFields.h"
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

// The least-squares line dev = a + b at by direct sums, the spread of dev and the spread of its
// residuals about the line.
struct GearLineFit {
    double a = 0, b = 0, total = 0, form = 0;
};

GearLineFit gearLineFit(const std::vector<double>& at, const std::vector<double>& dev)
{
    GearLineFit f;
    const double n = static_cast<double>(at.size());
    double sL = 0, sD = 0, sLL = 0, sLD = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        sL += at[i];
        sD += dev[i];
        sLL += at[i] * at[i];
        sLD += at[i] * dev[i];
    }
    f.b = (n * sLD - sL * sD) / (n * sLL - sL * sL);
    f.a = (sD - f.b * sL) / n;
    double lo = 1e9, hi = -1e9, rlo = 1e9, rhi = -1e9;
    for (size_t i = 0; i < at.size(); ++i) {
        lo = std::min(lo, dev[i]);
        hi = std::max(hi, dev[i]);
        rlo = std::min(rlo, dev[i] - f.a - f.b * at[i]);
        rhi = std::max(rhi, dev[i] - f.a - f.b * at[i]);
    }
    f.total = hi - lo;
    f.form = rhi - rlo;
    return f;
}

// What the test expects of a scan: spread, least-squares slope over the range and form
// deviation of the generated deviations, over every generated point whose roll length lies in
// the range (the points are even in roll length: the dense equivalent of the line over the
// range), not over the points the evaluation kept.
struct GearEvalExpected {
    double total = 0, slope = 0, form = 0;
};

GearEvalExpected gearEvalReference(const std::vector<double>& roll, const std::vector<double>& L,
                                   const std::vector<double>& dev, double ls, double le)
{
    std::vector<double> at, in;
    for (size_t i = 0; i < roll.size(); ++i) {
        if (roll[i] >= std::min(ls, le) && roll[i] <= std::max(ls, le)) {
            at.push_back(L[i]);
            in.push_back(dev[i]);
        }
    }
    const GearLineFit f = gearLineFit(at, in);
    return {f.total, f.b * (le - ls), f.form};
}

// A gear of the profile tests, with its evaluation range.
struct GearProfileCase {
    const char* what;
    modGear::GearTexts texts;   // Z, Mn, alpha, X, beta, Da, Df, B, PosZ
    modGear::GearLists lists;   // type, module, helix, Da, Df, Sn
    double sap, eap;
};

// The same for a material deviation m(L) (plus for added material) over the range from L(SAP)
// to L(EAP), over `count` roll lengths even from 0.3 below the range to 0.3 above it.
GearEvalExpected gearProfileReference(const std::function<double(double)>& m, double sapL, double eapL, bool external,
                                      int count)
{
    const double lo = std::min(sapL, eapL), hi = std::max(sapL, eapL);
    std::vector<double> roll, L, dev;
    for (int k = 0; k < count; ++k) {
        L.push_back(lo - 0.3 + (hi - lo + 0.6) * k / (count - 1));
        dev.push_back(m(L.back()));
        roll.push_back(L.back() + (external ? dev.back() : -dev.back()));   // where the point lies
    }
    return gearEvalReference(roll, roll, dev, sapL, eapL);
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

    // fH alpha, F alpha and ff alpha of profile scans of the gear, 401 points from below SAP to
    // above EAP, against the least-squares line over the range (gearProfileReference): a slope, a
    // bulge and both (these also on a scan even along the flank), without and with a probe
    // radius of 1, on either flank.
    void profileValuesAgainstTheLineOverTheRange(const GearProfileCase& c)
    {
        struct Deviation {   // material deviations over s, 0 at SAP and 1 at EAP
            const char* what;
            double (*at)(double);
            bool alsoEvenAlongFlank;
        };
        const Deviation deviations[] = {
            {"slope -0.007", [](double s) { return -0.007 * s; }, false},
            {"bulge 0.006", [](double s) { return 0.024 * s * (1 - s); }, false},
            {"slope -0.007 and bulge 0.004", [](double s) { return -0.007 * s + 0.016 * s * (1 - s); }, true},
        };
        const int count = 401;
        GearData g;
        ASSERT_TRUE(modGear::GearReadData(g, c.texts, c.lists)) << c.what;
        plotwerk::Draw2D flanks;
        modGear::GearNominalProfiles(g, flanks);
        const bool external = g.GearType == 1;
        const double lead = gear::GearHasLead(g) ? -g.HelixSense * gear::GearHelixLead(g) : 0;   // signed
        const double sapL = gear::RollLengthOfDiameter(c.sap, g.Db), eapL = gear::RollLengthOfDiameter(c.eap, g.Db);
        const double lo = std::min(sapL, eapL) - 0.3, hi = std::max(sapL, eapL) + 0.3;
        for (const Deviation& dv : deviations) {
            const auto material = [&](double L) { return dv.at((L - sapL) / (eapL - sapL)); };
            const auto delta = [&](double L) { return external ? material(L) : -material(L); };
            const GearEvalExpected ref = gearProfileReference(material, sapL, eapL, external, count);
            for (bool evenAlongFlank : {false, true}) {
                if (evenAlongFlank && !dv.alsoEvenAlongFlank)
                    continue;
                for (double probe : {0.0, 2.0}) {
                    for (bool left : {false, true}) {
                        SCOPED_TRACE(QStringLiteral("%1, %2, %3, probe %4, %5 flank")
                                         .arg(QLatin1String(c.what), QLatin1String(dv.what),
                                              evenAlongFlank ? QStringLiteral("even along the flank")
                                                             : QStringLiteral("even in roll length"))
                                         .arg(probe)
                                         .arg(left ? "left" : "right")
                                         .toStdString());
                        // The probe centre, away from the material; the flank from the base
                        // circle to roll length L is L^2 / Db long.
                        addCurve(QStringLiteral("P"), count, [&](int k, double& x, double& y, double& z) {
                            const double f = static_cast<double>(k) / (count - 1);
                            const double L = evenAlongFlank ? std::sqrt(lo * lo + (hi * hi - lo * lo) * f)
                                                            : lo + (hi - lo) * f;
                            const GearScanPoint3 p =
                                GearHelicalFlankPoint(g, left, L, delta, 0, lead, external ? probe / 2 : -probe / 2);
                            x = p.x;
                            y = p.y;
                            z = p.z;
                        });
                        const gear::GearEvaluation r =
                            gear::EvaluateProfile({QStringLiteral("P"), g, c.sap, c.eap, probe}, flanks);
                        ASSERT_TRUE(r.ok) << r.failure.toStdString();
                        const double fH = r.measurement->e * (eapL - sapL) * (left ? -1 : 1);
                        EXPECT_NEAR(fH, ref.slope, 5e-5) << "fH alpha";
                        EXPECT_NEAR(spreadOf(r), ref.total, 5e-5) << "F alpha";
                        EXPECT_NEAR(r.measurement->f, ref.form, 5e-5) << "ff alpha";
                    }
                }
            }
        }
    }

    // A profile scan whose points lie at the roll lengths `at` (where each point is, its deviation
    // included), each off the nominal flank by delta(at) along the normal.
    void profileScanAt(const QString& name, bool left, const std::vector<double>& at,
                       const std::function<double(double)>& delta)
    {
        addCurve(name, static_cast<int>(at.size()), [&](int k, double& x, double& y, double&) {
            const double dv = delta(at[static_cast<size_t>(k)]);
            const GearScanPoint p = GearFlankPoint(gear, left, at[static_cast<size_t>(k)] - dv, dv);
            x = p.x;
            y = p.y;
        });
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
    // One sine period of amplitude A over the range: the least-squares slope over it is -6A/pi
    // and the residual spreads over 6A/pi (see the trace fit's own test).
    const double sineSlope = -6 * 0.004 / M_PI;
    const Row rows[] = {
        {"no deviation", [](double) { return 0.0; }, 0, 0, 0},
        {"linear 0 to 0.010", [](double s) { return 0.010 * s; }, 0.010, 0.010, 0},
        {"one sine period", [](double s) { return 0.004 * std::sin(2 * M_PI * s); }, 0.008, sineSlope, -sineSlope},
    };
    for (const Row& row : rows) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (left ? ", left flank" : ", right flank"));
            profileScan(QStringLiteral("P"), left, 2101, ls - 50 * step, le + 50 * step, row.delta);
            const gear::GearEvaluation r = evaluateProfile(QStringLiteral("P"));
            ASSERT_TRUE(r.ok) << r.failure.toStdString();
            const GearEvalExpected ref = gearEvalReference(rolls, nominal, devs, ls, le);
            EXPECT_EQ(r.measurement->Rif1, left ? QStringLiteral("Left") : QStringLiteral("Right"));
            EXPECT_GT(r.measurement->points().size(), 100u);
            // The same material deviation gives the same sign on either flank: the deviation's
            // sign turns over with the mirrored flank and the left flank's slope turns it back.
            EXPECT_NEAR(spreadOf(r), ref.total, tol);
            EXPECT_NEAR(slopeOf(r), ref.slope, tol);
            EXPECT_NEAR(r.measurement->f, ref.form, tol);
            // The closed forms the reference stands for; the thinning of close points near the
            // root keeps the first point a little above the start of the range.
            EXPECT_NEAR(spreadOf(r), row.total, 1e-4);
            EXPECT_NEAR(slopeOf(r), row.slope, 1e-4);
            EXPECT_NEAR(r.measurement->f, row.form, 1e-4);
        }
    }
    // The work elements stay in the document.
    EXPECT_TRUE(d.HasPseqName(QStringLiteral("Dummy")));
    EXPECT_TRUE(d.HasPseqName(QStringLiteral("Nominal")));
}

// The normals dropped points closer than 0.01 to their neighbour, the probe-radius correction of
// a helical gear those closer than 0.02: on a scan even in roll length far more near the root,
// where the flank is short per roll length; and the line was fitted to what was left without
// weights, so it leaned towards the tip: a bulge of 0.006 on Z 20, Mn 3 showed fH alpha -0.00142
// and ff alpha 0.00674. A scan even along the flank is crowded in roll length near the root by
// itself. An internal gear showed fH alpha with the sign turned over (its material lies across
// the flank from an external gear's).
TEST_F(GearEvaluationTest, ProfileValuesOfASpurGearAreThoseOfTheLineOverTheRange)
{
    profileValuesAgainstTheLineOverTheRange(
        {"spur Z 20, Mn 3", {"20", "3", "20", "0", "0", "66", "52.5", "20", "0"}, {0, 0, 0, 0, 0, 0}, 57.5, 65.2});
}

TEST_F(GearEvaluationTest, ProfileValuesOfAHelicalGearAreThoseOfTheLineOverTheRange)
{
    profileValuesAgainstTheLineOverTheRange(
        {"helical 15 deg", {"20", "3", "20", "0", "15", "68.12", "54.62", "20", "0"}, {0, 0, 1, 0, 0, 0}, 59.5, 67.2});
}

TEST_F(GearEvaluationTest, ProfileValuesOfAnInternalGearAreThoseOfTheLineOverTheRange)
{
    profileValuesAgainstTheLineOverTheRange(
        {"internal Z 40, Mn 3", {"40", "3", "20", "0", "0", "114", "127.5", "20", "0"}, {1, 0, 0, 0, 0, 0}, 126, 115.5});
}

TEST_F(GearEvaluationTest, ProfileOfAHelicalScanWhoseHeightsVary)
{
    // The probe-radius correction also runs without a probe radius on a helical gear: it brings
    // points measured at different heights along the helix into one section. It turned them
    // along the other hand: a scan climbing 1 along the axis showed fH alpha near 0.47 instead
    // of -0.007, for either hand.
    const GearProfileCase c{"helical 15 deg", {"20", "3", "20", "0", "15", "68.12", "54.62", "20", "0"},
                            {0, 0, 1, 0, 0, 0}, 59.5, 67.2};
    for (int helixList : {1, 2}) {
        GearData g;
        ASSERT_TRUE(modGear::GearReadData(g, c.texts, {0, 0, helixList, 0, 0, 0}));
        plotwerk::Draw2D flanks;
        modGear::GearNominalProfiles(g, flanks);
        const double lead = -g.HelixSense * gear::GearHelixLead(g);
        const double sapL = gear::RollLengthOfDiameter(c.sap, g.Db), eapL = gear::RollLengthOfDiameter(c.eap, g.Db);
        const auto material = [&](double L) { return -0.007 * (L - sapL) / (eapL - sapL); };
        const GearEvalExpected ref = gearProfileReference(material, sapL, eapL, true, 401);
        for (double probe : {0.0, 2.0}) {
            SCOPED_TRACE(QStringLiteral("hand %1, probe %2").arg(g.HelixSense).arg(probe).toStdString());
            addCurve(QStringLiteral("P"), 401, [&](int k, double& x, double& y, double& z) {
                const double L = sapL - 0.3 + (eapL - sapL + 0.6) * k / 400.0;
                const GearScanPoint3 p = GearHelicalFlankPoint(g, false, L, material, -0.5 + k / 400.0, lead, probe / 2);
                x = p.x;
                y = p.y;
                z = p.z;
            });
            const gear::GearEvaluation r = gear::EvaluateProfile({QStringLiteral("P"), g, c.sap, c.eap, probe}, flanks);
            ASSERT_TRUE(r.ok) << r.failure.toStdString();
            EXPECT_NEAR(r.measurement->e * (eapL - sapL), ref.slope, 5e-5) << "fH alpha";
            EXPECT_NEAR(spreadOf(r), ref.total, 5e-5) << "F alpha";
            EXPECT_NEAR(r.measurement->f, ref.form, 5e-5) << "ff alpha";
        }
    }
}

TEST_F(GearEvaluationTest, ProfileScanFromTheTipGivesTheSameAndNeedsThreePointsInRange)
{
    const auto wave = [](double s) { return 0.004 * std::sin(2 * M_PI * s) + 0.003 * s; };
    profileScan(QStringLiteral("Up"), false, 401, ls - 0.5, le + 0.5, wave);
    const gear::GearEvaluation up = evaluateProfile(QStringLiteral("Up"));
    profileScan(QStringLiteral("Down"), false, 401, ls - 0.5, le + 0.5, wave, true);
    const gear::GearEvaluation down = evaluateProfile(QStringLiteral("Down"));
    ASSERT_TRUE(up.ok && down.ok);
    // Equal within what the engine's file round trips move.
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

// Points exactly on SAP and EAP (on Z1 and Z2) were left out of the range: a point computed to
// lie on an end sits a rounding error inside or outside it. On a trace from SAP to EAP 299 of 301
// points were kept and a pure slope of 0.010 showed F alpha 0.00995. Points on the ends belong to
// the range; points just outside it (here with a spike that would show) stay out.
TEST_F(GearEvaluationTest, PointsOnTheEndsOfTheRangeBelongToIt)
{
    const double r1 = 122.2 / 2, r2 = 140.82 / 2;
    const auto rollAtRadius = [&](double r) { return std::sqrt(r * r - gear.Db * gear.Db / 4); };
    const auto slope = [&](double L) { return 0.010 * (L - ls) / (le - ls); };
    struct ProfileCase {
        const char* what;
        bool left;
        bool fromTip;        // reversed through the engine, whose files round to 1e-5
        bool uneven;         // dense at the root
        bool outsideSpikes;  // one more point 0.3 um outside either end, 0.02 off the slope
    };
    const ProfileCase profiles[] = {
        {"even, right flank", false, false, false, false},
        {"even, left flank", true, false, false, false},
        {"from the tip, right flank", false, true, false, false},
        {"uneven, left flank", true, false, true, false},
        {"points just outside, right flank", false, false, false, true},
    };
    for (const ProfileCase& c : profiles) {
        SCOPED_TRACE(c.what);
        std::vector<double> at;
        for (int k = 0; k <= 300; ++k) {
            const double t = k / 300.0;
            at.push_back(ls + (le - ls) * (c.uneven ? t * t : t));
        }
        std::function<double(double)> delta = slope;
        if (c.outsideSpikes) {
            const double below = rollAtRadius(r1 - 3e-4), above = rollAtRadius(r2 + 3e-4);
            at.insert(at.begin(), below);
            at.push_back(above);
            delta = [&, below, above](double L) { return slope(L) + (L == below || L == above ? 0.02 : 0.0); };
        }
        if (c.fromTip)
            std::reverse(at.begin(), at.end());
        profileScanAt(QStringLiteral("P"), c.left, at, delta);
        const gear::GearEvaluation r = evaluateProfile(QStringLiteral("P"));
        ASSERT_TRUE(r.ok) << r.failure.toStdString();
        EXPECT_EQ(r.measurement->points().size(), 301u);
        // A point lost at an end takes 0.010 / 300 or more from F alpha. The nominal flank's
        // spline stands off the involute by up to 3e-5 near the root, which the values show.
        EXPECT_NEAR(spreadOf(r), 0.010, 2e-5) << "F alpha";
        EXPECT_NEAR(slopeOf(r), 0.010, 4e-5) << "fH alpha";
        EXPECT_NEAR(r.measurement->f, 0, 4e-5) << "ff alpha";
    }

    // The helix page: Z1 and Z2 as the window computes them (PosZ 0, face 20, 0.1 discarded at
    // either end); the end points one rounding step outside them, or 0.001 outside with a spike.
    const double z1 = 0 - 20 + 0.1, z2 = 0 - 0.1;
    const double lD = gear::RollLengthOfDiameter(gear.D, gear.Db);
    struct HelixCase {
        const char* what;
        bool left;
        bool uneven;
        bool outsideSpikes;
    };
    const HelixCase helices[] = {
        {"even, left flank", true, false, false},
        {"uneven, right flank", false, true, false},
        {"points just outside, left flank", true, false, true},
    };
    for (const HelixCase& c : helices) {
        SCOPED_TRACE(std::string("helix, ") + c.what);
        std::vector<double> zs;
        for (int k = 0; k <= 200; ++k) {
            const double t = k / 200.0;
            zs.push_back(z1 + (z2 - z1) * (c.uneven ? t * t : t));
        }
        zs.front() = std::nextafter(z1, -100.0);
        zs.back() = std::nextafter(z2, 100.0);
        if (c.outsideSpikes) {
            zs.insert(zs.begin(), z1 - 1e-3);
            zs.push_back(z2 + 1e-3);
        }
        addCurve(QStringLiteral("H"), static_cast<int>(zs.size()), [&](int k, double& x, double& y, double& z) {
            z = zs[static_cast<size_t>(k)];
            const bool spike = z < std::nextafter(z1, -100.0) || z > std::nextafter(z2, 100.0);
            const GearScanPoint p = GearFlankPoint(gear, c.left, lD, 0.008 * (z - z1) / (z2 - z1) + (spike ? 0.02 : 0));
            x = p.x;
            y = p.y;
        });
        const gear::GearEvaluation r = gear::EvaluateHelix({QStringLiteral("H"), gear, z1, z2, c.left}, preview);
        ASSERT_TRUE(r.ok) << r.failure.toStdString();
        EXPECT_EQ(r.measurement->points().size(), 201u);
        EXPECT_NEAR(spreadOf(r), 0.008, 2e-5) << "F beta";
        EXPECT_NEAR(std::abs(r.measurement->e * (z2 - z1)), 0.008, 2e-5) << "fH beta";
        EXPECT_NEAR(r.measurement->f, 0, 2e-5) << "ff beta";
    }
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
                const GearLineFit f = gearLineFit(zs, devs);
                EXPECT_NEAR(spreadOf(r), f.total, tolerance) << "F beta";
                EXPECT_NEAR(std::abs(r.measurement->e * (z2 - z1)), std::abs(f.b * (z2 - z1)), tolerance) << "fH beta";
                EXPECT_NEAR(r.measurement->f, f.form, tolerance) << "ff beta";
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

    // The user's elements named like the work copies come back as they were, in their places.
    addCurve(QStringLiteral("Dummy"), 2, [](int k, double& x, double& y, double&) { x = k, y = 7; });
    addCurve(QStringLiteral("ProfileLeft"), 3, [](int k, double& x, double& y, double&) { x = k, y = 8; });
    addCurve(QStringLiteral("ProfileRight"), 4, [](int k, double& x, double& y, double&) { x = k, y = 9; });
    const QStringList users = DocumentFields(d);
    const int kept = d.CountPSeq();
    for (int run = 0; run < 2; ++run) {   // a second click gives the same, once allowed to replace
        main.replaceQuestions.clear();
        main.replaceAnswer = run == 1;
        ASSERT_TRUE(gear::PreparePitchPoints(QStringLiteral("Pts"), false, gear, preview));
        EXPECT_EQ(main.replaceQuestions, run == 0 ? QStringList() : QStringList{QStringLiteral("PIT_1,PIT_2")});
        EXPECT_EQ(DocumentFields(d).mid(0, users.size()), users);
        EXPECT_EQ(names().mid(kept), (QStringList{QStringLiteral("PIT_1"), QStringLiteral("PIT_2")}));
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

