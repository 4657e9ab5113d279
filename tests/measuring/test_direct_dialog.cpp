// The direct measuring dialog: curves and points built from controller reports, the probe
// radius correction and the compare with the nearest nominal, checked against circles whose
// radii are known.
#include "../engine/EngineTest.h"
#include "../cmmlink/VantrelSimProcess.h"
#include "../cmmlink/WaitBoxCancel.h"

#include "VantrelCOMCtrl.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "engine/EngineReport.h"
#include "measuring/DirectCM1.h"
#include "platform/settings/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>

#include <QElapsedTimer>

#include <cmath>

namespace {

class DirectDialogTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings = core::AppSettingsRecord{};
    }
    void TearDown() override
    {
        core::AppSettings = core::AppSettingsRecord{};
        EngineTest::TearDown();
    }
    // Probe diameter typed on a plain-stream link (no controller needed to take it).
    void directSetProbe(DirectCM1& dlg, const char* diameter)
    {
        dlg.VantrelCOMCtrl1->ProtocolType = 1;
        boxes.queueInput(QString::fromLatin1(diameter));
        dlg.VantrelCOMCtrl1->DFNPRB_Click();
        boxes.clear();
    }
    // 36 hits counter-clockwise on a circle about the origin: the probe centres of a run.
    static void directProbeCircle(DirectCM1& dlg, double r)
    {
        for (int k = 0; k < 36; ++k) {
            const double a = 2 * M_PI * k / 36;
            dlg.PointArrived(r * std::cos(a), r * std::sin(a), 0);
        }
    }
    // Loads the dialog on a controller at 127.0.0.1:port, its pauses shortened.
    static void directLoadOnPort(DirectCM1& dlg, int port)
    {
        core::AppSettings.IPAddress = QStringLiteral("127.0.0.1");
        core::AppSettings.HostPort = QString::number(port);
        dlg.VantrelCOMCtrl1->setPauseScale(0.05);
        dlg.Form_Load();
    }
    void directCurveRun(DirectCM1& dlg)
    {
        dlg.MeasureMode = 2;
        dlg.ShowModeFrames();
        dlg.Option3[0]->setChecked(true);   // material on the left of travel
    }
};

TEST_F(DirectDialogTest, PointByPointCircleIsCorrectedByTheProbeRadius)
{
    DirectCM1 dlg;
    directSetProbe(dlg, "3");
    directCurveRun(dlg);
    dlg.Option1[1]->setChecked(true);
    dlg.Option2[0]->setChecked(true);
    const QString name = dlg.txtResCurve->text();
    EXPECT_EQ(name, QStringLiteral("CRV_1"));
    directProbeCircle(dlg, 11.5);
    EXPECT_EQ(dlg.labPointCount->text(), QStringLiteral("36"));
    dlg.Command1_Click();
    const auto pts = points(name);
    ASSERT_GE(pts.size(), 30u);
    // An open run: its two end points have one-sided normals, every other lies on radius 10.
    for (size_t k = 1; k + 1 < pts.size(); ++k) EXPECT_NEAR(std::hypot(pts[k].x, pts[k].y), 10.0, 1e-3) << k;
    EXPECT_EQ(names(), QStringList{name});
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_2"));
    EXPECT_EQ(dlg.PointsTaken, 0);
}

TEST_F(DirectDialogTest, CompareTakesTheNearestVisibleNominalOnlyWithinTheTolerance)
{
    // The nominal circle with outward normals, one point a degree.
    d.InitPSeq();
    for (int k = 0; k < 360; ++k) {
        const double b = 2 * M_PI * k / 360;
        d.LoadLine(10.01 * std::cos(b), 10.01 * std::sin(b), 0, std::cos(b), std::sin(b), 0, 0, 0, 0);
    }
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("Closed"), true);
    d.SavePseq(QStringLiteral("NOM"));
    DirectCM1 dlg;
    directSetProbe(dlg, "3");
    directCurveRun(dlg);
    dlg.Option1[0]->setChecked(true);   // no correction: the hits are on radius 10
    dlg.Option2[1]->setChecked(true);
    dlg.txtTolNom->setText(QStringLiteral("1/2"));
    const QString name = dlg.txtResCurve->text();
    directProbeCircle(dlg, 10);
    dlg.Command1_Click();
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
    const auto pts = points(name);
    ASSERT_FALSE(pts.empty());
    // Where a nominal point faces a probed point (every 10 degrees, away from the open run's
    // gap) the measured circle lies 0.01 inside it.
    int facing = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        const double deg = std::atan2(pts[k].y, pts[k].x) * 180 / M_PI;
        const double onTen = std::remainder(deg, 10.0);
        if (std::fabs(onTen) > 1e-4 || std::fabs(deg) < 5 || std::fabs(deg + 10) < 1e-4) continue;
        ++facing;
        EXPECT_NEAR(std::fabs(pts[k].d), 0.01, 1e-5) << deg;   // the exchange files carry 6 decimals
    }
    EXPECT_GE(facing, 30);

    // The third hit lies on a nominal point at 0.01 exactly as the circle's points fall: a
    // tolerance equal to that distance does not take it.
    const double a = 2 * M_PI * 2 / 36;
    double best = 1e9;
    for (int k = 0; k < 360; ++k) {
        const double b = 2 * M_PI * k / 360;
        best = std::min(best, std::hypot(10 * std::cos(a) - 10.01 * std::cos(b), 10 * std::sin(a) - 10.01 * std::sin(b)));
    }
    ASSERT_TRUE(d.LoadPseqName(name));   // the first result is a curve too: out of the way
    d.SetBoolProp(QStringLiteral("Visible"), false);
    dlg.txtTolNom->setText(QString::number(best, 'g', 17));
    const QString second = dlg.txtResCurve->text();
    directProbeCircle(dlg, 10);
    dlg.Command1_Click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Nominal not found!"));
    EXPECT_EQ(points(second).size(), 36u);   // the measured curve stays
}

TEST_F(DirectDialogTest, CompareSignFollowsTheMaterialWhicheverWayTheNominalIsListed)
{
    // 36 probe centres around (2, -1), probe 3, corrected and compared with a nominal circle of
    // radius 10.01 about the same centre: a boss of radius 10 and a bore of radius 10 are both
    // 0.01 undersize, which reads -0.01 on the boss (material missing) and +0.01 on the bore
    // (material in excess). The nominal is listed counter-clockwise and clockwise, with vectors
    // away from the material or none (the run's own material side then counts); the run goes
    // either way round with the operator's material side.
    struct Case {
        const char* what;
        bool bore, nominalCcw, vectors, runCcw;
    };
    const Case cases[] = {
        {"boss, nominal ccw", false, true, true, true},
        {"boss, nominal cw", false, false, true, true},
        {"boss, nominal cw, run cw", false, false, true, false},
        {"boss, nominal ccw without vectors", false, true, false, true},
        {"boss, nominal cw without vectors, run cw", false, false, false, false},
        {"bore, nominal ccw", true, true, true, true},
        {"bore, nominal cw", true, false, true, true},
        {"bore, nominal cw, run cw", true, false, true, false},
        {"bore, nominal cw without vectors", true, false, false, true},
        {"bore, nominal ccw without vectors, run cw", true, true, false, false},
    };
    const double cx = 2, cy = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        d.InitPSeq();
        for (int k = 0; k < 360; ++k) {
            const double b = 2 * M_PI * (c.nominalCcw ? k : -k) / 360;
            const double out = c.vectors ? (c.bore ? -1 : 1) : 0;
            d.LoadLine(cx + 10.01 * std::cos(b), cy + 10.01 * std::sin(b), 0, out * std::cos(b), out * std::sin(b), 0,
                       0, 0, 0);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("Closed"), true);
        d.SavePseq(QStringLiteral("NOM"));
        DirectCM1 dlg;
        directSetProbe(dlg, "3");
        directCurveRun(dlg);
        // Material on the left of a counter-clockwise run round a boss, on its right round a bore.
        dlg.Option3[c.bore == c.runCcw ? 1 : 0]->setChecked(true);
        dlg.Option1[1]->setChecked(true);
        dlg.Option2[1]->setChecked(true);
        dlg.txtTolNom->setText(QStringLiteral("5"));
        const QString name = dlg.txtResCurve->text();
        const double centres = c.bore ? 10 - 1.5 : 10 + 1.5;
        for (int k = 0; k < 36; ++k) {
            const double a = 2 * M_PI * (c.runCcw ? k : -k) / 36;
            dlg.PointArrived(cx + centres * std::cos(a), cy + centres * std::sin(a), 0);
        }
        dlg.Command1_Click();
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
        boxes.clear();
        const auto pts = points(name);
        ASSERT_EQ(pts.size(), 360u) << "every nominal point, its seam included, has a counterpart";
        // Within 25 degrees of the run's seam (its first hit) the engine's closed curve through
        // the hits is 2e-4 off the circle; elsewhere the spline through 36 hits is within 5e-5.
        const double expected = c.bore ? 0.01 : -0.01;
        for (const auto& p : pts) {
            const double deg = std::atan2(p.y - cy, p.x - cx) * 180 / M_PI;
            ASSERT_NEAR(p.d, expected, std::fabs(deg) < 25 ? 3e-4 : 5e-5) << deg;
        }
    }
}

TEST_F(DirectDialogTest, FailedCorrectionKeepsTheMeasuredCurve)
{
    DirectCM1 dlg;
    directCurveRun(dlg);
    dlg.Option1[1]->setChecked(true);
    dlg.Option2[0]->setChecked(true);
    const QString name = dlg.txtResCurve->text();
    directProbeCircle(dlg, 11.5);
    dlg.Command1_Click();   // probe diameter still 0: refused with a message
    EXPECT_EQ(points(name).size(), 36u);
    EXPECT_FALSE(boxes.shown().isEmpty());

    // An engine that fails leaves the curve too.
    directSetProbe(dlg, "3");
    QFile::remove(core::ProgramFolder + QStringLiteral("curve"));
    const QString second = dlg.txtResCurve->text();
    directProbeCircle(dlg, 11.5);
    dlg.Command1_Click();
    const auto pts = points(second);
    ASSERT_EQ(pts.size(), 36u);
    EXPECT_NEAR(std::hypot(pts[5].x, pts[5].y), 11.5, 1e-12);
}

TEST_F(DirectDialogTest, RunsWithoutPointsAndNamesAndSinglePoints)
{
    addPoint(QStringLiteral("CRV_1"));
    addPoint(QStringLiteral("CRV_3"));
    DirectCM1 dlg;
    directCurveRun(dlg);
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_2"));
    dlg.Command1_Click();   // no points: nothing changes
    EXPECT_EQ(names(), (QStringList{QStringLiteral("CRV_1"), QStringLiteral("CRV_3")}));
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_2"));

    // Mode 3: the probe came from -X onto the surface; the centre moves by r in +X. A second
    // hit without "next" overwrites the same point element.
    directSetProbe(dlg, "2");
    dlg.MeasureMode = 3;
    dlg.ShowModeFrames();
    dlg.ComboPNTR->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    dlg.comboPNT->addItems({"+X", "-X", "+Y", "-Y", "+Z", "-Z"});
    dlg.ComboPNTR->setCurrentIndex(2);
    const QString pnt = dlg.txtResCurve->text();
    EXPECT_EQ(pnt, QStringLiteral("PNT_1"));
    dlg.PosArrived(0, 5, 0);
    dlg.PointArrived(4, 5, 0);
    dlg.PointArrived(4, 6, 0);
    EXPECT_EQ(dlg.labPointCount->text(), QStringLiteral("1"));
    ASSERT_TRUE(d.LoadPseqName(pnt));
    EXPECT_DOUBLE_EQ(d.GetDoubleProp(QStringLiteral("X")), 5);
    EXPECT_DOUBLE_EQ(d.GetDoubleProp(QStringLiteral("Y")), 6);
    EXPECT_EQ(names().count(pnt), 1);
    dlg.Command1_Click();
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("PNT_2"));
}

TEST_F(DirectDialogTest, LoadReadsSettingsAndScanSendsTheDirectionPoint)
{
    VantrelSimProcess sim({});
    ASSERT_TRUE(sim.ready());
    core::AppSettings.Protocol = 0;
    core::AppSettings.ConnectionType = 0;
    core::AppSettings.IPAddress = QStringLiteral("127.0.0.1");
    core::AppSettings.HostPort = QString::number(sim.port());
    const struct { const char* radCor; const char* compare; bool noCorrection; bool compareDisabled; } cases[] = {
        {"-1", "-1", true, true}, {"0", "0", false, false}};
    for (const auto& c : cases) {
        platform::SaveSetting("Quenby", "Defaults", "ExecuteRadCor", c.radCor);
        platform::SaveSetting("Quenby", "Defaults", "CompareToNom", c.compare);
        DirectCM1 dlg;
        dlg.VantrelCOMCtrl1->setPauseScale(0.05);
        dlg.Form_Load();
        EXPECT_TRUE(dlg.Command1->isEnabled());
        EXPECT_EQ(dlg.Option1[0]->isChecked(), c.noCorrection);
        EXPECT_EQ(dlg.Option2[0]->isChecked(), c.compareDisabled);
        EXPECT_EQ(dlg.txtTolNom->isHidden(), c.compareDisabled);
    }

    DirectCM1 dlg;
    dlg.VantrelCOMCtrl1->setPauseScale(0.05);
    dlg.Form_Load();
    EXPECT_EQ(dlg.MeasureMode, 1);
    dlg.comboScanPlane->setCurrentIndex(1);   // "YZ": approach "-Y", scan "+Z"
    emit dlg.comboScanPlane->activated(1);
    EXPECT_EQ(core::CurrentWorkPlane, QStringLiteral("YZ"));
    EXPECT_EQ(dlg.comboDirScan->currentText(), QStringLiteral("+Z"));
    dlg.PosArrived(1, 2, 3);
    dlg.Command1_Click();
    EXPECT_TRUE(dlg.ScanRunning);
    EXPECT_EQ(dlg.Command1->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(dlg.VantrelCOMCtrl1->TrafficLines().contains(QStringLiteral("SCADIR 1,2,3.5,0,0,1,0")));
}

TEST_F(DirectDialogTest, ScanRunFromTheSimulatorEndsInOneCurve)
{
    VantrelSimProcess sim({});
    ASSERT_TRUE(sim.ready());
    core::AppSettings.IPAddress = QStringLiteral("127.0.0.1");
    core::AppSettings.HostPort = QString::number(sim.port());
    DirectCM1 dlg;
    dlg.VantrelCOMCtrl1->setPauseScale(0.05);
    dlg.Form_Load();
    dlg.Option1[0]->setChecked(true);
    dlg.Option2[0]->setChecked(true);
    const QString name = dlg.txtResCurve->text();
    dlg.Command1_Click();   // start
    QElapsedTimer t;
    t.start();
    while (dlg.PointsTaken < 5 && t.elapsed() < 5000) dlg.VantrelCOMCtrl1->WaitSeconds(0.4);
    ASSERT_GE(dlg.PointsTaken, 5);
    dlg.Command1_Click();   // stop: later reports are dropped
    EXPECT_FALSE(dlg.ScanRunning);
    EXPECT_EQ(dlg.PointsTaken, 0);
    dlg.VantrelCOMCtrl1->WaitSeconds(4);
    const auto pts = points(name);
    ASSERT_GE(pts.size(), 5u);
    EXPECT_EQ(names(), QStringList{name});
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("CRV_2"));
    // Every reported point in order, one per 1/10 mm (density 10 points a millimetre).
    for (size_t k = 1; k < pts.size(); ++k)
        EXPECT_NEAR(std::hypot(pts[k].x - pts[k - 1].x, pts[k].y - pts[k - 1].y, pts[k].z - pts[k - 1].z), 0.1, 1e-9) << k;
}

} // namespace

namespace {

TEST_F(DirectDialogTest, PointsOfARunReachTheTreeAsTheyCome)
{
    DirectCM1 dlg;
    directCurveRun(dlg);
    const QString name = dlg.txtResCurve->text();
    const int before = main.listUpdates;
    dlg.PointArrived(1, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_GT(main.listUpdates, before) << "the new curve is in the tree with its first point";
    EXPECT_TRUE(names().contains(name));
    // Many points in one pass of the event loop: one rebuild for all of them.
    const int afterFirst = main.listUpdates;
    for (int k = 1; k <= 5; ++k)
        dlg.PointArrived(1, k, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.listUpdates, afterFirst + 1);
    EXPECT_EQ(points(name).size(), 6u);
}

} // namespace

namespace {

TEST_F(DirectDialogTest, ACancelledConnectLeavesTheDocumentAndSendsNothing)
{
    addCircle(QStringLiteral("CRV_1"), 12, 5);
    const QStringList before = names();
    QTcpServer silent;   // accepts the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    DirectCM1 dlg;
    WaitBoxCancel cancel;
    directLoadOnPort(dlg, silent.serverPort());
    EXPECT_LT(cancel.sinceClick(), 1000);
    EXPECT_FALSE(dlg.Command1->isEnabled());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Connecting to the controller was cancelled."));
    EXPECT_FALSE(dlg.VantrelCOMCtrl1->TrafficLines().contains(QStringLiteral("SCAPAR 0.1,0.1,2,STE")));
    EXPECT_EQ(names(), before);
    EXPECT_EQ(points(QStringLiteral("CRV_1")).size(), 12u);
}

TEST_F(DirectDialogTest, ADroppedConnectionEndsTheScanAndPutsItsElementBack)
{
    // The run's name free, and typed over an element that was there.
    for (const bool overExisting : {false, true}) {
        d.InitPSeq();
        for (int n = d.CountPSeq(); n >= 1; --n) d.DeletePseq(n);
        addCircle(QStringLiteral("CRV_1"), 12, 5);
        addCircle(QStringLiteral("NOM"), 7, 3);
        const QStringList before = names();
        VantrelSimProcess sim({});
        ASSERT_TRUE(sim.ready());
        DirectCM1 dlg;
        directLoadOnPort(dlg, sim.port());
        ASSERT_TRUE(dlg.Command1->isEnabled());
        dlg.Option1[0]->setChecked(true);
        dlg.Option2[0]->setChecked(true);
        if (overExisting) dlg.txtResCurve->setText(QStringLiteral("NOM"));
        boxes.clear();
        dlg.Command1_Click();   // start
        QElapsedTimer t;
        t.start();
        while (dlg.PointsTaken < 5 && t.elapsed() < 5000) dlg.VantrelCOMCtrl1->WaitSeconds(0.4);
        ASSERT_GE(dlg.PointsTaken, 5);
        sim.say("quit");
        while (dlg.Command1->isEnabled() && t.elapsed() < 10000) dlg.VantrelCOMCtrl1->WaitSeconds(0.4);
        EXPECT_FALSE(dlg.Command1->isEnabled()) << overExisting;
        EXPECT_FALSE(dlg.ScanRunning);
        EXPECT_EQ(dlg.PointsTaken, 0);
        ASSERT_EQ(boxes.shown().size(), 1) << overExisting;
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("The connection to the controller was lost (")))
            << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().endsWith(QStringLiteral("The measuring run is ended and its points are discarded.")));
        EXPECT_EQ(names(), before) << overExisting;
        EXPECT_EQ(points(QStringLiteral("NOM")).size(), 7u) << overExisting;
        EXPECT_EQ(points(QStringLiteral("CRV_1")).size(), 12u) << overExisting;
    }
}

TEST_F(DirectDialogTest, UnderAMacroRunAFailedConnectSetsTheAbortFlagInsteadOfABox)
{
    QTcpServer hangsUp;   // accepts and closes at once
    ASSERT_TRUE(hangsUp.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&hangsUp, &QTcpServer::newConnection, [&] { hangsUp.nextPendingConnection()->close(); });
    engine::ClearLastFailure();
    core::MacroRunningFlag = true;
    core::MacroAbortFlag = false;
    DirectCM1 dlg;
    directLoadOnPort(dlg, hangsUp.serverPort());
    const bool aborted = core::MacroAbortFlag;
    core::MacroRunningFlag = false;
    core::MacroAbortFlag = false;
    EXPECT_TRUE(aborted);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(engine::LastFailure().startsWith(QStringLiteral("The connection to the controller was lost (")))
        << engine::LastFailure().toStdString();
    engine::ClearLastFailure();
    EXPECT_FALSE(dlg.Command1->isEnabled());
}

} // namespace
