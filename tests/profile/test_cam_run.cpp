// The cam evaluation on real engine runs: an eccentric disc, whose lift laws are known in closed
// form for a flat face (30 + e cos a) and a roller (e cos t + sqrt((R + D)^2 - e^2 sin^2 t)), an
// analytic law against a slightly more eccentric disc, an angle best fit of a turned law, the
// refusals that leave the document as it was, and the window's visibility rules.
#include "../airfoil/AirfoilRunTest.h"
#include "ElementFields.h"

#include "profile/CamRun.h"
#include "profile/frmCamEval.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <functional>

namespace {

class CamRunEngineTest : public AirfoilRunTest {
protected:
    // A disc of radius r about (cx, 0), n points counter-clockwise.
    void addCamDisc(const QString& name, double r, double cx, int n = 720)
    {
        addCurve(name, n, [=](int k, double& x, double& y, double& z) {
            const double a = 2 * M_PI * (k + 0.25) / n;
            x = cx + r * std::cos(a);
            y = r * std::sin(a);
            z = 0;
        }, true);
    }
    // A law of lift against angle (degrees on x), sorted by angle, the angles shifted by `shift`.
    void addCamLaw(const QString& name, const std::function<double(double)>& lift, double shift, int n = 720)
    {
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < n; ++k) {
            const double a = 360.0 * k / n;
            pts.emplace_back(std::fmod(a + shift + 360, 360), lift(a));
        }
        std::sort(pts.begin(), pts.end());
        addCurve(name, n, [&](int k, double& x, double& y, double& z) {
            x = pts[k].first;
            y = pts[k].second;
            z = 0;
        }, false);
    }
    static cam::CamRunSettings camRun(int camType, int nomType, int liftZero, int angleZero)
    {
        cam::CamRunSettings s;
        s.N = "NOM";
        s.M = "MEA";
        s.camType = camType;
        s.nomType = nomType;
        s.liftZero = liftZero;
        s.angleZero = angleZero;
        return s;
    }
    // The largest distance of a law's lifts from the closed form of its angle (degrees).
    double worstLiftError(const QString& law, const std::function<double(double)>& lift)
    {
        double worst = 0;
        const auto pts = points(law);
        if (pts.empty())
            return 1e300;
        for (const plotwerk::Point& p : pts)
            worst = std::max(worst, std::abs(p.y - lift(p.x)));
        return worst;
    }
    double worstDeviation(const QString& result, const std::function<double(double)>& expected)
    {
        double worst = 0;
        const auto pts = points(result);
        if (pts.empty())
            return 1e300;
        for (const plotwerk::Point& p : pts)
            worst = std::max(worst, std::abs(p.d - expected(p.x)));
        return worst;
    }
};

double camRad(double degrees) { return degrees * M_PI / 180; }

TEST_F(CamRunEngineTest, EccentricDiscGivesTheClosedFormLawsOfBothFollowers)
{
    addCamDisc("NOM", 30, 2);
    addCamDisc("MEA", 30, 2);
    const struct {
        const char* follower;
        int camType;
        std::function<double(double)> lift;
    } followers[] = {
        {"flat", 0, [](double a) { return 30 + 2 * std::cos(camRad(a)); }},
        {"roller D 5", 1,
         [](double t) { return 2 * std::cos(camRad(t)) + std::sqrt(35.0 * 35 - 4 * std::pow(std::sin(camRad(t)), 2)); }},
    };
    for (const auto& f : followers) {
        cam::CamRunSettings s = camRun(f.camType, 1, 0, 0);
        s.D = "2+3";
        const cam::CamRunResult r = cam::CamEval(s);
        ASSERT_TRUE(r.completed) << f.follower << ": " << r.failure.toStdString();
        EXPECT_LT(worstLiftError("NOM_Law", f.lift), 1e-4) << f.follower;
        EXPECT_LT(worstLiftError("NOM_MLaw", f.lift), 1e-4) << f.follower;
        EXPECT_LT(worstDeviation("MEA_Result", [](double) { return 0.0; }), 1e-4) << f.follower;
        // Only the result is shown; the working copies are gone, the user's curves stay.
        for (const QString& name : names()) {
            const auto e = d.PeekPseqName(name);
            EXPECT_EQ(e->Visible, name == "MEA_Result") << f.follower << " " << name.toStdString();
        }
        for (const char* gone : {"NOM_Dummy", "MEA_Pass1", "MEA_PassN", "MEA_Dummy"})
            EXPECT_FALSE(d.HasPseqName(gone)) << gone;
        EXPECT_EQ(points("MEA").size(), 720u);
        EXPECT_EQ(main.ActiveName(), "MEA_Result");
        ASSERT_FALSE(savedViews.isEmpty());
        EXPECT_TRUE(savedViews.back().startsWith("MEA|")) << savedViews.back().toStdString();
    }
    // The result lies on the angle axis with its normal along the lift axis.
    for (const plotwerk::Point& p : points("MEA_Result")) {
        ASSERT_EQ(p.y, 0);
        ASSERT_EQ(p.V, 1);
    }
}

TEST_F(CamRunEngineTest, ALargerDiscReadsItsExtraLiftWhicheverWayTheDiscsAreListed)
{
    // The cam is sorted by angle before anything takes a side: a measured disc 0.01 larger than
    // the nominal lifts the flat follower 0.01 more, read +0.01 for either listing of either disc.
    for (bool nominalCw : {false, true}) {
        for (bool measuredCw : {false, true}) {
            SCOPED_TRACE(QStringLiteral("nominal %1, measured %2").arg(nominalCw).arg(measuredCw).toStdString());
            const auto disc = [&](const char* name, double r, bool cw) {
                addCurve(QLatin1String(name), 720, [=](int k, double& x, double& y, double& z) {
                    const double a = 2 * M_PI * (cw ? -(k + 0.25) : k + 0.25) / 720;
                    x = 2 + r * std::cos(a);
                    y = r * std::sin(a);
                    z = 0;
                }, true);
            };
            disc("NOM", 30, nominalCw);
            disc("MEA", 30.01, measuredCw);
            const cam::CamRunResult r = cam::CamEval(camRun(0, 1, 0, 0));
            ASSERT_TRUE(r.completed) << r.failure.toStdString();
            EXPECT_LT(worstDeviation("MEA_Result", [](double) { return 0.01; }), 1e-4);
        }
    }
}

TEST_F(CamRunEngineTest, AnalyticLawAgainstAMoreEccentricDisc)
{
    const auto law = [](double a) { return 30 + 2 * std::cos(camRad(a)); };
    addCamLaw("NOM", law, 0);
    addCamDisc("MEA", 30, 2.01);
    cam::CamRunSettings s = camRun(0, 0, 0, 0);
    s.amp = "500*2";
    const cam::CamRunResult r = cam::CamEval(s);
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    EXPECT_LT(worstDeviation("MEA_Result", [](double a) { return 0.01 * std::cos(camRad(a)); }), 1e-4);
    EXPECT_EQ(d.PeekPseqName("MEA_Result")->Amp, 1000);
    EXPECT_FALSE(d.PeekPseqName("MEA_Result")->ShowDev);
    EXPECT_TRUE(r.angleStatus.isEmpty());
    EXPECT_FALSE(d.HasPseqName("Temp")) << "no lift best fit asked for";
}

TEST_F(CamRunEngineTest, LiftFitsShiftTheLawsOntoTheirOwnReference)
{
    addCamLaw("NOM", [](double a) { return 30 + 2 * std::cos(camRad(a)); }, 0);
    addCamDisc("MEA", 30, 2);
    const auto liftRange = [this](const QString& law) {
        double lo = 1e300, hi = -1e300;
        for (const plotwerk::Point& p : points(law))
            lo = std::min(lo, p.y), hi = std::max(hi, p.y);
        return std::make_pair(lo, hi);
    };
    const struct {
        const char* what;
        int liftZero;
        double nominalLow, measuredLow;   // the smallest lift of each law afterwards
        bool compared;                    // the laws end up within the comparison's reach of 10
    } fits[] = {
        {"on value 28: the measured law only (the nominal is a law), 28 apart", 1, 28, 0, false},
        {"on the lowest point: each onto its own", 3, 0, 0, true},
        {"on the highest point: each onto its own", 4, -4, -4, true},
        {"on the basic circle: nothing", 2, 28, 28, true},
    };
    for (const auto& f : fits) {
        cam::CamRunSettings s = camRun(0, 0, f.liftZero, 0);
        s.liftZeroVal = "30-2";
        const cam::CamRunResult r = cam::CamEval(s);
        ASSERT_EQ(r.completed, f.compared) << f.what << ": " << r.failure.toStdString();
        EXPECT_NEAR(liftRange("NOM_Law").first, f.nominalLow, 1e-4) << f.what;
        EXPECT_NEAR(liftRange("NOM_MLaw").first, f.measuredLow, 1e-4) << f.what;
        EXPECT_EQ(r.notes.join(";").contains("no shift applied"), f.liftZero == 2) << f.what;
    }
}

TEST_F(CamRunEngineTest, AngleBestFitFindsTheTurnOfTheNominalLaw)
{
    const auto law = [](double a) { return 30 + 2 * std::cos(camRad(a)); };
    addCamLaw("NOM", law, 1.5);
    addCamDisc("MEA", 30, 2);
    const cam::CamRunResult r = cam::CamEval(camRun(0, 0, 5, 2));
    ASSERT_TRUE(r.completed) << r.failure.toStdString();
    EXPECT_NEAR(std::abs(r.angleOffset), 1.5, 1e-3);
    EXPECT_EQ(r.angleStatus, "Last Best-fit on angle :" + QString::number(r.angleOffset, 'f', 4));
    EXPECT_LT(worstDeviation("MEA_Result", [](double) { return 0.0; }), 1e-3);
    EXPECT_TRUE(d.HasPseqName("MEA_BF"));
    EXPECT_FALSE(d.HasPseqName("NOM_MLaw_BF"));
    EXPECT_FALSE(d.HasPseqName("Temp_BF")) << "the lift best fit's offsets are a work copy";
}

TEST_F(CamRunEngineTest, AngleBestFitFindsTurnsUpToHalfARevolution)
{
    // The nominal law of the disc turned by `turn` degrees: the measured law, fitted along the
    // angle onto the closed law (which repeats every revolution), comes onto it however far it
    // is turned, and the comparison then shows no lift error.
    const auto law = [](double a) { return 30 + 2 * std::cos(camRad(a)); };
    addCamDisc("MEA", 30, 2);
    for (double turn : {22.0, 32.0, 90.0, 150.0, -60.0}) {
        SCOPED_TRACE(turn);
        addCamLaw("NOM", law, turn);
        const cam::CamRunResult r = cam::CamEval(camRun(0, 0, 5, 2));
        ASSERT_TRUE(r.completed) << r.failure.toStdString();
        EXPECT_NEAR(r.angleOffset, turn, 1e-3);
        EXPECT_LT(worstDeviation("MEA_Result", [](double) { return 0.0; }), 1e-3);
    }
}

TEST_F(CamRunEngineTest, RefusalsLeaveTheDocumentAsItWas)
{
    addCamDisc("NOM", 30, 2, 90);
    addCamDisc("MEA", 30, 2, 90);
    addCamDisc("NOM_Law", 30, 2, 90);   // a user's curve named like a result of the run
    const QStringList before = documentFingerprint();
    const struct {
        const char* what;
        std::function<void(cam::CamRunSettings&)> change;
        const char* message;
    } cases[] = {
        {"no measured curve", [](cam::CamRunSettings& s) { s.M.clear(); }, "Select Measured curve!"},
        {"amplification not a number", [](cam::CamRunSettings& s) { s.amp = "1000+"; }, "error amplification"},
        {"roller offset not a number", [](cam::CamRunSettings& s) { s.camType = 1, s.D = "1+"; }, "roller offset"},
        {"lift value not a number", [](cam::CamRunSettings& s) { s.liftZero = 1, s.liftZeroVal = ""; }, "lift value"},
        {"filter cut-off not a number", [](cam::CamRunSettings& s) { s.filter = true, s.filterCutOff = "abc"; }, "Filter"},
        {"result would replace the measured curve", [](cam::CamRunSettings& s) { s.M = "NOM_Law"; },
         "would replace a chosen curve"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        cam::CamRunSettings s = camRun(0, 1, 5, 0);
        c.change(s);
        const cam::CamRunResult r = cam::CamEval(s);
        EXPECT_FALSE(r.completed) << c.what;
        EXPECT_TRUE(boxes.lastPrompt().contains(c.message)) << c.what << ": " << boxes.lastPrompt().toStdString();
        EXPECT_EQ(documentFingerprint(), before) << c.what;
    }
}

// A run that stops half-way takes its working copies with it: a profile of one point, whose
// normals cannot be computed, used to leave NOM_Dummy or MEA_Dummy in the document.
TEST_F(CamRunEngineTest, RunStoppedHalfWayLeavesNoWorkingCopies)
{
    const auto onePoint = [this](const QString& name) {
        addCurve(name, 1, [](int, double& x, double& y, double& z) { x = 30, y = 0, z = 0; }, false);
    };
    const struct {
        const char* what;
        bool nominalProfile;
        bool measuredTooShort;
    } cases[] = {
        {"the nominal profile gives no law", true, false},
        {"the measured profile gives no law", false, true},
    };
    for (const auto& c : cases) {
        for (const QString& name : names())
            d.DeletePseqName(name);
        if (c.nominalProfile)
            onePoint("NOM");
        else
            addCamLaw("NOM", [](double a) { return 30 + 2 * std::cos(camRad(a)); }, 0);
        if (c.measuredTooShort)
            onePoint("MEA");
        else
            addCamDisc("MEA", 30, 2);
        boxes.clear();
        const cam::CamRunResult r = cam::CamEval(camRun(0, c.nominalProfile ? 1 : 0, 0, 0));
        ASSERT_FALSE(r.completed) << c.what;
        EXPECT_TRUE(r.failure.contains("normals")) << c.what << ": " << r.failure.toStdString();
        for (const char* gone : {"NOM_Dummy", "MEA_Pass1", "MEA_PassN", "MEA_Dummy"})
            EXPECT_FALSE(d.HasPseqName(gone)) << c.what << ": " << gone;
        EXPECT_TRUE(d.HasPseqName("NOM") && d.HasPseqName("MEA")) << c.what;
    }
}

// The lift best fit wrote its work copies under the fixed names "Temp" and "Temp_BF" and left
// them in the document, replacing a user's elements of those names without a word. Every name
// the run works under now holds the user's element again afterwards, as it was and where it
// was, and the results are those of a document without them.
TEST_F(CamRunEngineTest, ElementsNamedLikeTheWorkCopiesComeBackAsTheyWere)
{
    const QStringList work{"Temp", "Temp_BF", "NOM_Dummy", "MEA_Pass1", "MEA_PassN", "MEA_Dummy"};
    const QStringList results{"NOM_Law", "NOM_MLaw", "MEA_Prepared", "MEA_BF", "MEA_Result"};
    const struct {
        const char* what;
        int nomType, liftZero, angleZero;
    } runs[] = {
        {"law nominal, lift and angle best fit", 0, 5, 2},
        {"profile nominal, lift best fit", 1, 5, 0},
        {"profile nominal, lift on the lowest point", 1, 3, 0},
    };
    const auto inputs = [this](int nomType) {
        if (nomType == 0)
            addCamLaw("NOM", [](double a) { return 30 + 2 * std::cos(camRad(a)); }, 1.5);
        else
            addCamDisc("NOM", 30, 2);
        addCamDisc("MEA", 30, 2.01);
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        // The results for a document without the names.
        for (const QString& name : names())
            d.DeletePseqName(name);
        inputs(run.nomType);
        ASSERT_TRUE(cam::CamEval(camRun(0, run.nomType, run.liftZero, run.angleZero)).completed);
        QStringList expected;
        for (const QString& r : results)
            if (d.HasPseqName(r))
                expected << ElementFields(*d.PeekPseqName(r));
        for (const QString& name : work)
            EXPECT_FALSE(d.HasPseqName(name)) << name.toStdString() << " left behind";

        // The user's elements of those names, between and after the inputs.
        for (const QString& name : names())
            d.DeletePseqName(name);
        int k = 0;
        for (const QString& name : work) {
            if (name == work[3])
                inputs(run.nomType);
            ++k;
            addCurve(name, 2 + k, [k](int i, double& x, double& y, double& z) { x = i, y = k, z = 0.5; });
        }
        QStringList user;
        for (const QString& name : work)
            user << ElementFields(*d.PeekPseqName(name));
        ASSERT_TRUE(cam::CamEval(camRun(0, run.nomType, run.liftZero, run.angleZero)).completed);
        QStringList now;
        for (const QString& name : work)
            now << ElementFields(*d.PeekPseqName(name));
        EXPECT_EQ(now, user);
        QStringList order = names();
        order.erase(std::remove_if(order.begin(), order.end(), [&](const QString& n) { return !work.contains(n); }),
                    order.end());
        EXPECT_EQ(order, work) << "each in its place";
        for (const QString& name : work)
            EXPECT_EQ(names().count(name), 1) << name.toStdString();
        QStringList got;
        for (const QString& r : results)
            if (d.HasPseqName(r))
                got << ElementFields(*d.PeekPseqName(r));
        EXPECT_EQ(got, expected);
    }
}

TEST_F(CamRunEngineTest, WindowListsChoicesAndShowsFieldsByChoice)
{
    addCamDisc("NOM", 30, 2, 90);
    addCircle("C1", 36, 5);
    d.InitPSeq();
    d.SetStringProp("EleType", "CIR");
    d.SavePseq("CIRCLE");
    frmCamEval dlg;
    EXPECT_EQ(dlg.lstNom->count(), 2);
    EXPECT_EQ(dlg.comboCentreZeroCir->count(), 1);
    EXPECT_FALSE(dlg.comboActType->isEnabled());
    EXPECT_EQ(dlg.comboActType->currentIndex(), 1);
    EXPECT_EQ(dlg.comboLiftZero->currentIndex(), 5);
    const struct {
        const char* what;
        std::function<void()> act;
        QWidget* shown;
        bool visible;
    } rules[] = {
        {"flat hides D", [] {}, dlg.txtD, false},
        {"roller shows D", [&] { dlg.comboCamType->setCurrentIndex(1); }, dlg.txtD, true},
        {"back to flat keeps D's text", [&] { dlg.txtD->setText("4"); dlg.comboCamType->setCurrentIndex(0); }, dlg.txtD,
         false},
        {"on circle shows the circle list", [&] { dlg.comboCentreZero->setCurrentIndex(1); }, dlg.comboCentreZeroCir, true},
        {"on value shows the lift value", [&] { dlg.comboLiftZero->setCurrentIndex(1); }, dlg.txtLiftZeroVal, true},
        {"filter shows its cut-off", [&] { dlg.chkFilter->setChecked(true); }, dlg.txtFilter, true},
    };
    dlg.show();
    for (const auto& rule : rules) {
        rule.act();
        EXPECT_EQ(rule.shown->isVisible(), rule.visible) << rule.what;
    }
    EXPECT_EQ(dlg.txtD->text(), "4");
    // No curve chosen: refused with a message, nothing made.
    const QStringList before = documentFingerprint();
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.lastPrompt(), "Select Nominal curve!");
    EXPECT_EQ(documentFingerprint(), before);
    // Choosing a curve makes it the store's current element.
    d.LoadPseqName("C1");
    dlg.lstNom->setCurrentRow(0);
    dlg.lstNom_Click();
    EXPECT_EQ(d.GetPSeqName(), "NOM");
}

} // namespace
