// The profile, lead and pitch evaluations of a rotor through the real engine program, on scans
// whose deviations are known from their construction (RotorEvalTest.h), and the pitch figures
// against sums worked out by hand.
#include "RotorEvalTest.h"

#include "common/geometry/DegMath.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorPitch.h"

#include <algorithm>

namespace {

class RotorEvaluationTest : public RotorEvalTest {
protected:
    rotor::RotorEvalInput evalInput(const rotor::clsSCRCOMP& r)
    {
        rotor::RotorEvalInput in;
        in.rotor = r;
        in.probeDiameter = 2;
        in.report = &report;
        in.log = [this](const QString& line) { logLines << line; };
        in.filterProfile = core::AppSettings.FilterProfile;
        in.filterLead = core::AppSettings.FilterLead;
        in.findNoms = core::AppSettings.FindNoms;
        return in;
    }
    // Smallest and largest deviation of an element of the report drawing.
    std::pair<double, double> reportDeviationRange(const QString& name)
    {
        const auto e = report.PeekPseqName(name);
        double lo = 1e9, hi = -1e9;
        for (const auto& p : e ? e->points() : std::vector<plotwerk::Point>{}) {
            lo = std::min(lo, p.d);
            hi = std::max(hi, p.d);
        }
        return {lo, hi};
    }

    plotwerk::Draw2D report;
    QStringList logLines;
};

} // namespace

TEST_F(RotorEvaluationTest, ProfileDeviationsMatchTheConstruction)
{
    struct Case {
        const char* what;
        double out, turn, offset;
        double expected;   // deviation magnitude, sign relative to the 1.01 case
    };
    const Case cases[] = {
        {"scan 0.01 out of the material after the probe radius", 1.01, 0, 0, 0.010},
        {"scan 0.01 into the material", 0.99, 0, 0, -0.010},
        {"turned half a degree: the fit takes the turn out", 1.00, 0.5, 0, 0},
        {"gap scan a quarter turn on, offset 90", 1.01, 90, 90, 0.010},
    };
    rotor::clsSCRCOMP r = gapRotor();
    r.Lead = 100000;
    double sign = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addGapScan(QStringLiteral("SCR_PRO_TR$M"), c.out, c.turn);
        const QString failure = rotor::EvaluateRotorProfile(evalInput(r), QStringLiteral("SCR_PRO_TR$M"), c.offset);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const auto [lo, hi] = reportDeviationRange(QStringLiteral("Profile"));
        if (c.expected == 0) {
            EXPECT_NEAR(lo, 0, 0.001);
            EXPECT_NEAR(hi, 0, 0.001);
            continue;
        }
        if (sign == 0)
            sign = lo > 0 ? 1 : -1;
        EXPECT_NEAR(sign * lo, c.expected, 0.001);
        EXPECT_NEAR(sign * hi, c.expected, 0.001);
    }
    ASSERT_TRUE(report.LoadPseqName(QStringLiteral("Profile")));
    EXPECT_DOUBLE_EQ(report.GetDoubleProp(QStringLiteral("B")), 50.5);
    EXPECT_DOUBLE_EQ(report.GetDoubleProp(QStringLiteral("Amp")), 500);
    EXPECT_TRUE(report.GetBoolProp(QStringLiteral("UseGenTols")));
    EXPECT_TRUE(logLines.contains(QStringLiteral(": Profile evaluation...")));
}

TEST_F(RotorEvaluationTest, ProfileSignComesFromTheNominalsVectorsNotTheRowOrder)
{
    // The flank is the helicoid of the gap (lead 200, either hand as the helix turn defines
    // it). Its surface moved by `out` along the nominal's vectors (out of the material) is
    // probed with a ball: the probe centre stands the ball's radius along the 3-D surface
    // normal, worked out here from the helicoid by finite steps. Whatever order the rotor
    // file's rows and the scan's points come in, the profile reads `out` (+ out of the
    // material), and the correction moves the probe centres onto the flank for every ball.
    struct Case {
        const char* what;
        int leadIsLeft;
        bool rowsReversed, scanReversed;
        double ball, out;
        int refIsMeasured;
    };
    const Case cases[] = {
        {"as listed", 0, false, false, 2, 0.01, 0},
        {"rows reversed", 0, true, false, 2, 0.01, 0},
        {"scan reversed", 0, false, true, 2, 0.01, 0},
        {"both reversed, other hand", 1, true, true, 2, 0.01, 0},
        {"rows reversed, other hand", 1, true, false, 2, -0.01, 0},
        {"ball 0.2, rows reversed", 0, true, false, 0.2, 0.01, 0},
        {"ball 0.3, rows reversed, other hand", 1, true, false, 0.3, -0.01, 0},
        {"ball 0.3 as listed", 1, false, false, 0.3, 0.01, 0},
        {"evaluated at the scan, rows reversed", 0, true, false, 2, 0.01, 1},
        {"evaluated at the scan, scan reversed, other hand", 1, false, true, 0.3, -0.01, 1},
    };
    const int n = 101;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rotor::clsSCRCOMP nominal = gapRotor(n);
        rotor::clsSCRCOMP r = nominal;
        r.LeadIsLeft = c.leadIsLeft;
        r.ProfileRefIsMeasured = c.refIsMeasured;
        if (c.rowsReversed) {
            r.InitPoints();
            for (int i = n; i >= 1; --i) {
                double x, y, u, v;
                gapPoint(i, n, 0, 0, x, y, u, v);
                r.AddPoint(x, y, 0, u, v, 0, 0, 0, 0);
            }
        }
        const bool right = rotor::RotorHand(r) == QLatin1String("R");
        addCurve(QStringLiteral("SCR_PRO_TR$M"), n, [&](int k, double& x, double& y, double& z) {
            const int i = c.scanReversed ? n - k : k + 1;
            double px, py, u, v;
            gapPoint(i, n, 0, 0, px, py, u, v);
            // The helicoid through the nominal point, a small step along Z either way.
            const double h = 1e-3;
            double a[2][3];
            for (int e = 0; e < 2; ++e) {
                double sx = px, sy = py, sz = 0, su = u, sv = v;
                geom::SpiralRotatePoint(sx, sy, sz, su, sv, r.Lead, right, e == 0 ? -h : h);
                a[e][0] = sx, a[e][1] = sy, a[e][2] = sz;
            }
            const double dz[3] = {(a[1][0] - a[0][0]) / (2 * h), (a[1][1] - a[0][1]) / (2 * h), 1};
            const double t[3] = {-v, u, 0};   // along the profile
            double nn[3] = {t[1] * dz[2] - t[2] * dz[1], t[2] * dz[0] - t[0] * dz[2], t[0] * dz[1] - t[1] * dz[0]};
            const double len = std::hypot(nn[0], nn[1], nn[2]) * (nn[0] * u + nn[1] * v > 0 ? 1 : -1);
            for (double& e : nn)
                e /= len;
            const double rad = c.ball / 2;
            x = px + c.out * u + rad * nn[0];
            y = py + c.out * v + rad * nn[1];
            z = rad * nn[2];
        });
        rotor::RotorEvalInput in = evalInput(r);
        in.probeDiameter = c.ball;
        const QString failure = rotor::EvaluateRotorProfile(in, QStringLiteral("SCR_PRO_TR$M"), 0);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        // The fits by a turn about the axis trade up to 5e-4 of an offset of the arc for a turn
        // (as in the construction test above); a wrong side would be off by the ball or 2 x out.
        const auto [lo, hi] = reportDeviationRange(QStringLiteral("Profile"));
        EXPECT_NEAR(lo, c.out, 1e-3);
        EXPECT_NEAR(hi, c.out, 1e-3);
        EXPECT_GE(points(QStringLiteral("SCR_PRO_TR$M")).size(), 90u) << "every point compared";
    }
}

TEST_F(RotorEvaluationTest, AComparisonThatKeepsNoPointSaysWhy)
{
    // Every point 0.01 out, the nominal tolerance 0.005: nothing is left to compare, and the
    // evaluation's failure names the step and the reason, not only the log.
    rotor::clsSCRCOMP r = gapRotor();
    r.Lead = 100000;
    addGapScan(QStringLiteral("SCR_PRO_TR$M"), 1.01, 0);
    rotor::RotorEvalInput in = evalInput(r);
    in.findNoms = 0.005;
    const QString failure = rotor::EvaluateRotorProfile(in, QStringLiteral("SCR_PRO_TR$M"), 0);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("The comparison of SCR_PRO_TR$M failed: No point of the curves was kept")))
        << failure.toStdString();
}

TEST_F(RotorEvaluationTest, MissingScanStopsAndNamesIt)
{
    addGapScan(QStringLiteral("OTHER"), 1.01, 0);
    const QString failure = rotor::EvaluateRotorProfile(evalInput(gapRotor()), QStringLiteral("SCR_PRO_TR$M"), 0);
    EXPECT_TRUE(failure.contains(QStringLiteral("SCR_PRO_TR$M"))) << failure.toStdString();
    EXPECT_FALSE(report.HasPseqName(QStringLiteral("Profile")));
    EXPECT_EQ(points(QStringLiteral("OTHER")).size(), 101u);
}

TEST_F(RotorEvaluationTest, LeadAndFormOfExactAndRippledHelices)
{
    struct Case {
        const char* what;
        int leadIsLeft;
        double lead;
        bool ripple;
        double expectedLead;
        double expectedForm;   // negative: not asserted here (a lead off the nominal is a ramp
                               // of the deviations: LeadErrorLeavesTheFormOfTheResidual)
    };
    const Case cases[] = {
        {"right hand, lead 200.05", 1, 200.05, false, 200.05, -1},
        {"left hand, lead 200.05", 0, 200.05, false, 200.05, -1},
        {"right hand, axial ripple 0.005", 1, 200, true, 200, 0.010},
        {"left hand, axial ripple 0.005", 0, 200, true, 200, 0.010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rotor::clsSCRCOMP r = gapRotor();
        r.LeadIsLeft = c.leadIsLeft;
        const bool ccw = c.leadIsLeft != 0;
        const double phiMid = 150 / c.lead * 360;
        const auto ripple = [phiMid](double phi) { return 0.005 * std::cos(2 * (phi - phiMid) * M_PI / 180); };
        addHelixScan(QStringLiteral("S1$M"), 35, c.lead, ccw, c.ripple ? std::function<double(double)>(ripple) : nullptr);
        addHelixScan(QStringLiteral("S2$M"), 68, c.lead, ccw, c.ripple ? std::function<double(double)>(ripple) : nullptr);
        const QString failure = rotor::EvaluateRotorLead(evalInput(r), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        for (const char* line : {"Lead1Line", "Lead2Line"}) {
            SCOPED_TRACE(line);
            ASSERT_TRUE(report.LoadPseqName(QLatin1String(line)));
            EXPECT_NEAR(report.GetDoubleProp(QStringLiteral("V")) * 360 + r.Lead, c.expectedLead, 0.001);
            if (c.expectedForm >= 0) {
                EXPECT_NEAR(report.GetDoubleProp(QStringLiteral("D")) - report.GetDoubleProp(QStringLiteral("E")),
                            c.expectedForm, 0.0005);
            }
            EXPECT_FALSE(report.GetBoolProp(QStringLiteral("Visible")));
            EXPECT_EQ(report.CountLines(), 0);
        }
        for (const char* gone : {"NOM1", "NOM2", "SCR_PRO_TR"}) EXPECT_FALSE(d.HasPseqName(QLatin1String(gone)));
        EXPECT_EQ(main.ActiveName(), QStringLiteral("S1$M"));
    }
}

TEST_F(RotorEvaluationTest, LeadErrorLeavesTheFormOfTheResidual)
{
    // Helices of lead 200.05 against the nominal 200: the axial deviations are a ramp. Filtered
    // as one period, its wrap-around jump rang through the scan and showed a form of 0.006 on
    // exact helices. The reference is the spread about the line through the means of the two
    // halves (the line fit's rule) of the generated deviation over the kept angles, by sampling.
    const double lead = 200.05;
    const double phiMid = 150 / lead * 360;
    const auto ripple = [phiMid](double phi) { return 0.004 * std::cos(3 * (phi - phiMid) * M_PI / 180); };
    const double trim = 180 / core::AppSettings.FilterLead;   // half a cut-off wavelength
    const double from = 5 / lead * 360 + trim, to = 295 / lead * 360 - trim;
    const auto referenceForm = [&](bool rippled) {
        if (!rippled)
            return 0.0;
        const int n = 20000;
        std::vector<double> phi(n), dev(n);
        for (int i = 0; i < n; ++i) {
            phi[i] = from + (to - from) * i / (n - 1);
            dev[i] = ripple(phi[i]);
        }
        double m1x = 0, m1d = 0, m2x = 0, m2d = 0;
        for (int i = 0; i < n / 2; ++i) {
            m1x += phi[i] / (n / 2);
            m1d += dev[i] / (n / 2);
            m2x += phi[n / 2 + i] / (n / 2);
            m2d += dev[n / 2 + i] / (n / 2);
        }
        const double b = (m2d - m1d) / (m2x - m1x);
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < n; ++i) {
            const double r = dev[i] - m1d - b * (phi[i] - m1x);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        return hi - lo;
    };
    struct Case {
        const char* what;
        int leadIsLeft;
        bool rippled;
    };
    const Case cases[] = {
        {"right hand, exact helix", 1, false},
        {"left hand, exact helix", 0, false},
        {"right hand, axial ripple 0.004 three times a turn", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rotor::clsSCRCOMP r = gapRotor();
        r.LeadIsLeft = c.leadIsLeft;
        const bool ccw = c.leadIsLeft != 0;
        const std::function<double(double)> axial = c.rippled ? std::function<double(double)>(ripple) : nullptr;
        addHelixScan(QStringLiteral("S1$M"), 35, lead, ccw, axial);
        addHelixScan(QStringLiteral("S2$M"), 68, lead, ccw, axial);
        const QString failure = rotor::EvaluateRotorLead(evalInput(r), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        const double expected = referenceForm(c.rippled);
        for (const char* line : {"Lead1Line", "Lead2Line"}) {
            SCOPED_TRACE(line);
            ASSERT_TRUE(report.LoadPseqName(QLatin1String(line)));
            EXPECT_NEAR(report.GetDoubleProp(QStringLiteral("V")) * 360 + r.Lead, lead, 1e-4);
            const double form = report.GetDoubleProp(QStringLiteral("D")) - report.GetDoubleProp(QStringLiteral("E"));
            EXPECT_NEAR(form, expected, 1e-4);
        }
    }
}

TEST_F(RotorEvaluationTest, LeadStopsOnAMissingFlankBeforeChangingTheDocument)
{
    addHelixScan(QStringLiteral("S1$M"), 35, 200, true);
    const QString failure = rotor::EvaluateRotorLead(evalInput(gapRotor()), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
    EXPECT_TRUE(failure.contains(QStringLiteral("S2$M"))) << failure.toStdString();
    EXPECT_EQ(points(QStringLiteral("S1$M")).size(), 291u);
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("NOM1")));

    // A nominal that ends at its deepest point has no second flank: said, nothing acted on.
    addHelixScan(QStringLiteral("S2$M"), 68, 200, true);
    rotor::clsSCRCOMP half = gapRotor(101);
    half.InitPoints();
    for (int i = 1; i <= 51; ++i) {
        double x, y, u, v;
        gapPoint(i, 101, 0, 0, x, y, u, v);
        half.AddPoint(x, y, 0, u, v, 0, 0, 0, 0);
    }
    const QString noFlank = rotor::EvaluateRotorLead(evalInput(half), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
    EXPECT_TRUE(noFlank.contains(QStringLiteral("second flank"))) << noFlank.toStdString();
    EXPECT_EQ(points(QStringLiteral("S2$M")).size(), 291u);
}

// A lead run that stops after the nominal is loaded removes its working elements as a finished
// run does: they used to stay in the document.
TEST_F(RotorEvaluationTest, LeadStoppedHalfWayLeavesNoWorkingElements)
{
    addHelixScan(QStringLiteral("S1$M"), 35, 200, true);
    d.InitPSeq();
    d.LoadLine(40, 0, 0, 1, 0, 0, 0, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(QStringLiteral("S2$M"));
    const QString failure = rotor::EvaluateRotorLead(evalInput(gapRotor()), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
    EXPECT_TRUE(failure.contains(QStringLiteral("S2$M"))) << failure.toStdString();
    for (const char* gone : {"NOM1", "NOM2", "SCR_PRO_TR"}) EXPECT_FALSE(d.HasPseqName(QLatin1String(gone))) << gone;
    EXPECT_TRUE(d.HasPseqName(main.ActiveName())) << main.ActiveName().toStdString();
}

TEST_F(RotorEvaluationTest, EngineStepsRunInTheXYPlaneAndFlagsComeBack)
{
    struct Case {
        bool running;
        const char* plane;
    };
    for (const Case c : {Case{true, "YZ"}, Case{false, "ZX"}}) {
        core::MacroRunningFlag = c.running;
        core::CurrentWorkPlane = QLatin1String(c.plane);
        addHelixScan(QStringLiteral("S1$M"), 35, 200.05, true);
        addHelixScan(QStringLiteral("S2$M"), 68, 200.05, true);
        const QString failure = rotor::EvaluateRotorLead(evalInput(gapRotor()), QStringLiteral("S1$M"), QStringLiteral("S2$M"));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        ASSERT_TRUE(report.LoadPseqName(QStringLiteral("Lead1Line")));
        EXPECT_NEAR(report.GetDoubleProp(QStringLiteral("V")) * 360 + 200, 200.05, 0.001);
        EXPECT_EQ(core::MacroRunningFlag, c.running);
        EXPECT_EQ(core::CurrentWorkPlane, QLatin1String(c.plane));
    }
    core::MacroRunningFlag = false;
}

TEST(RotorPitchTest, FiguresOfInjectedPitchErrors)
{
    // Four gaps at radius 40; nominal of gap 1 on the +X axis.
    const auto gaps = [](std::vector<double> turnDeg) {
        std::vector<std::pair<double, double>> m;
        for (size_t i = 0; i < turnDeg.size(); ++i) {
            const double a = (90.0 * static_cast<double>(i) + turnDeg[i]) * M_PI / 180;
            m.emplace_back(40 * std::cos(a), 40 * std::sin(a));
        }
        return m;
    };
    const double e = 40 * 0.01 * M_PI / 180;   // 0.00698
    struct Case {
        const char* what;
        std::vector<double> turns;
        double fp, Fp, fu;
    };
    const Case cases[] = {
        {"exact gaps", {0, 0, 0, 0}, 0, 0, 0},
        {"gap 2 turned +0.01 degrees", {0, 0.01, 0, 0}, e, e, 2 * e},
        {"all turned alike: no pitch error", {0.01, 0.01, 0.01, 0.01}, 0, 0, 0},
        {"gaps 2 and 3 turned +0.01", {0, 0.01, 0.01, 0}, e, e, e},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rotor::RotorPitchValues v = rotor::RotorPitchDeviations(gaps(c.turns), 40, 0);
        EXPECT_NEAR(v.fp, c.fp, 1e-5);
        EXPECT_NEAR(v.Fp, c.Fp, 1e-5);
        EXPECT_NEAR(v.fu, c.fu, 1e-5);
    }
    EXPECT_NEAR(e, 0.00698, 1e-5);
}
