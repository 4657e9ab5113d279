// The controller link against the simulator, over a loopback socket and a pseudo-terminal.
#include "VantrelCOMCtrl.h"
#include "ToolRun.h"
#include "VantrelSimProcess.h"
#include "WaitBoxCancel.h"
#include "ZolvaneTest.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/settings/Settings.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <vector>

namespace {

struct VantrelSeenPoint {
    double x, y, z;
};

class VantrelLinkTest : public ZolvaneTest {
protected:
    // Lets the event loop run until `done` holds or 5 s pass (never a fixed sleep).
    template <class F>
    static bool vantrelSpinUntil(VantrelCOMCtrl& c, F done)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 5000) c.WaitSeconds(0.02);
        return done();
    }
    static void vantrelUseTcp(VantrelCOMCtrl& c, int port)
    {
        c.setPauseScale(0.05);
        c.ActiveCom = QStringLiteral("TCP");
        c.IPAddress = QStringLiteral("127.0.0.1");
        c.Host = QString::number(port);
    }
    static int vantrelCount(const QStringList& lines, const QString& text)
    {
        int n = 0;
        for (const QString& l : lines) n += l == text;
        return n;
    }
};

TEST_F(VantrelLinkTest, TcpConnectReadsProbeAndPollStopsWhileScanning)
{
    VantrelSimProcess sim({QStringLiteral("--probe"), QStringLiteral("3")});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    vantrelUseTcp(c, sim.port());
    std::vector<VantrelSeenPoint> positions;
    QObject::connect(&c, &VantrelCOMCtrl::PosArrived, [&](double x, double y, double z, double) {
        positions.push_back({x, y, z});
    });
    ASSERT_TRUE(c.ConnectCMM(3));
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return c.PrbDia() == 3; }));
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return positions.size() >= 2; }));

    c.SendStringToCMM(QStringLiteral("scan"));
    EXPECT_TRUE(c.IsBusy());
    c.WaitSeconds(0.1);   // lets answers in flight arrive
    const int polled = vantrelCount(c.TrafficLines(), QStringLiteral("getpos"));
    c.WaitSeconds(10);    // 0.5 s at this scale: ten poll periods
    EXPECT_EQ(vantrelCount(c.TrafficLines(), QStringLiteral("getpos")), polled);

    c.ResetCMM();
    EXPECT_FALSE(c.IsBusy());
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return vantrelCount(c.TrafficLines(), QStringLiteral("getpos")) > polled + 1; }));
}

TEST_F(VantrelLinkTest, TheSimulatorTakesOnlyACheckedCommandLine)
{
    const QString missing = workDir() + QStringLiteral("/no-such-hits.txt");
    ExpectToolAnswers(QStringLiteral("vantrelsim"), {
        {"help", {QStringLiteral("--help")}, 0, QStringLiteral("--port <n>")},
        {"port past the range", {QStringLiteral("--port"), QStringLiteral("99999")}, 2,
         QStringLiteral("vantrelsim: --port needs a whole number from 0 to 65535, not \"99999\"")},
        {"port not a number", {QStringLiteral("--port"), QStringLiteral("abc")}, 2,
         QStringLiteral("vantrelsim: --port needs a whole number from 0 to 65535, not \"abc\"")},
        {"negative port", {QStringLiteral("--port"), QStringLiteral("-1")}, 2,
         QStringLiteral("vantrelsim: --port needs a whole number")},
        {"protocol 7", {QStringLiteral("--protocol"), QStringLiteral("7")}, 2,
         QStringLiteral("vantrelsim: --protocol needs 0 or 1, not \"7\"")},
        {"probe 0", {QStringLiteral("--probe"), QStringLiteral("0")}, 2,
         QStringLiteral("vantrelsim: --probe needs a diameter above 0, not \"0\"")},
        {"probe not finite", {QStringLiteral("--probe"), QStringLiteral("nan")}, 2,
         QStringLiteral("vantrelsim: --probe needs a diameter above 0")},
        {"unreadable hits", {QStringLiteral("--hits"), missing}, 2,
         QStringLiteral("vantrelsim: --hits: cannot read \"%1\"").arg(missing)},
        {"unknown option", {QStringLiteral("--bogus"), QStringLiteral("1")}, 2,
         QStringLiteral("vantrelsim: Unknown option 'bogus'")},
    });
}

TEST_F(VantrelLinkTest, ScanStreamsPointsAlongItsDirectionUntilReset)
{
    VantrelSimProcess sim({});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    vantrelUseTcp(c, sim.port());
    ASSERT_TRUE(c.ConnectCMM(3));
    ASSERT_TRUE(vantrelSpinUntil(c, [&] { return c.PrbDia() == 2; }));   // simulator's default probe
    std::vector<VantrelSeenPoint> points;
    QObject::connect(&c, &VantrelCOMCtrl::PointArrived, [&](double x, double y, double z, double) {
        points.push_back({x, y, z});
    });
    double sx = 10, sy = 0, sz = 0, i = 1, j = 0, k = 0, dx = 11, dy = 1, dz = 0;
    c.ExecScan(sx, sy, sz, 0, i, j, k, dx, dy, dz, 20, 10);
    EXPECT_DOUBLE_EQ(sx, 11);   // backed off by the radius 1
    ASSERT_TRUE(vantrelSpinUntil(c, [&] { return points.size() >= 5; }));
    c.ResetCMM();
    c.WaitSeconds(2);
    const size_t after = points.size();
    c.WaitSeconds(2);
    EXPECT_EQ(points.size(), after);   // the reset stopped the stream
    // From the start (11, 0, 0) towards (11, 1, 0), one point every 1/10 mm.
    for (size_t n = 0; n < 5; ++n) {
        EXPECT_NEAR(points[n].x, 11, 1e-9);
        EXPECT_NEAR(points[n].y, 0.1 * double(n + 1), 1e-9);
        EXPECT_NEAR(points[n].z, 0, 1e-9);
    }
}

TEST_F(VantrelLinkTest, UnservedPortTimesOutThroughTheMessageHook)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();   // a port nobody serves
    platform::MsgBoxRecorder boxes;
    VantrelCOMCtrl c;
    vantrelUseTcp(c, port);
    EXPECT_FALSE(c.ConnectCMM(1));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Connection Timeout (1)!\nCould not connect to the controller at 127.0.0.1:%1 "
                                                 "(Connection refused).").arg(port));
    EXPECT_EQ(c.LastOutcome(), VantrelCOMCtrl::Outcome::CouldNotConnect);
    EXPECT_EQ(boxes.shown().front().style & 0x70, int(platform::vbCritical));
}

TEST_F(VantrelLinkTest, SerialHandshakeOnTheTerminalReadsTheProbe)
{
    VantrelSimProcess sim({QStringLiteral("--probe"), QStringLiteral("4.5")});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    c.setPauseScale(0.05);
    c.ActiveCom = QStringLiteral("COM");
    c.ComPort = sim.pty();
    ASSERT_TRUE(c.ConnectCMM(3));
    EXPECT_TRUE(c.TrafficLines().contains(QStringLiteral("READY")));
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return c.PrbDia() == 4.5; }));
    std::vector<VantrelSeenPoint> points;
    QObject::connect(&c, &VantrelCOMCtrl::PointArrived, [&](double x, double y, double z, double) {
        points.push_back({x, y, z});
    });
    sim.say("hit 5 5 5");
    ASSERT_TRUE(vantrelSpinUntil(c, [&] { return !points.empty(); }));
    EXPECT_DOUBLE_EQ(points[0].x, 5);
}

TEST_F(VantrelLinkTest, CoordinateStreamRaisesPointsAndEndOfTransfer)
{
    platform::SaveSetting(QStringLiteral("Quenby"), QStringLiteral("Defaults"), QStringLiteral("ProbeDiameter"),
                          QStringLiteral("2"));
    VantrelSimProcess sim({QStringLiteral("--protocol"), QStringLiteral("1")});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    c.setPauseScale(0.05);
    c.ProtocolType = 1;
    c.ActiveCom = QStringLiteral("COM");
    c.ComPort = sim.pty();
    ASSERT_TRUE(c.ConnectCMM(3));
    EXPECT_DOUBLE_EQ(c.PrbDia(), 2);
    std::vector<VantrelSeenPoint> points;
    int interrupts = 0;
    QObject::connect(&c, &VantrelCOMCtrl::PointArrived, [&](double x, double y, double z, double) {
        points.push_back({x, y, z});
    });
    QObject::connect(&c, &VantrelCOMCtrl::Interrupt, [&] { ++interrupts; });
    sim.say("hit 1.5 -2 3");
    sim.say("hit 0 0 0");
    sim.say("hit 4 4 4");
    sim.say("eot");
    ASSERT_TRUE(vantrelSpinUntil(c, [&] { return interrupts == 1; }));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].x, 1.5);
    EXPECT_DOUBLE_EQ(points[0].y, -2);
    EXPECT_DOUBLE_EQ(points[1].z, 4);
}

TEST_F(VantrelLinkTest, TypedProbeDiameterTravelsWithDot)
{
    useLocale(QStringLiteral("de_DE"));
    VantrelSimProcess sim({});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    vantrelUseTcp(c, sim.port());
    ASSERT_TRUE(c.ConnectCMM(3));
    ASSERT_TRUE(vantrelSpinUntil(c, [&] { return c.PrbDia() == 2; }));   // the reply of the connect
    platform::MsgBoxRecorder boxes;
    boxes.queueInput(QStringLiteral("3,5"));
    c.DFNPRB_Click();
    EXPECT_TRUE(c.TrafficLines().contains(QStringLiteral("prbpin 0,0,-100,0,0,0,0,0,0,0,0,0,3.5,-1")));
    EXPECT_DOUBLE_EQ(c.PrbDia(), 3.5);
    // The controller's own reply confirms the value it stored.
    c.WaitSeconds(2);
    EXPECT_DOUBLE_EQ(c.PrbDia(), 3.5);
    boxes.queueInput(QStringLiteral("abc"));
    c.DFNPRB_Click();
    EXPECT_DOUBLE_EQ(c.PrbDia(), 3.5);
}

TEST_F(VantrelLinkTest, AnEndlessLineIsDroppedAndTheNextLineStillCounts)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    VantrelCOMCtrl c;
    vantrelUseTcp(c, server.serverPort());
    int points = 0;
    QObject::connect(&c, &VantrelCOMCtrl::PointArrived, [&](double, double, double, double) { ++points; });
    QTcpSocket* peer = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        peer->write("READY\r\n");   // a controller answers the connect
    });
    ASSERT_TRUE(c.ConnectCMM(3));
    ASSERT_NE(peer, nullptr);
    peer->write(QByteArray(3 * VantrelCOMCtrl::kMaxLineLength, 'A'));
    peer->write("\r\nPOINT 1,2,3\r\n");
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return points == 1; }));
    for (const QString& l : c.TrafficLines()) EXPECT_LE(l.size(), VantrelCOMCtrl::kMaxLineLength) << "bounded";
}

// A peer that accepts the connection and then does what `onConnect` says with it.
struct VantrelFakePeer {
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    explicit VantrelFakePeer(std::function<void(QTcpSocket*)> onConnect = {})
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this, onConnect] {
            peer = server.nextPendingConnection();
            if (onConnect) onConnect(peer);
        });
    }
};

TEST_F(VantrelLinkTest, DeadPeersAreToldApartAndTheirConnectionIsDropped)
{
    VantrelSimProcess frozen({});
    ASSERT_TRUE(frozen.ready());
    frozen.freeze();   // a hung controller: the system still accepts the connection
    VantrelFakePeer silent;
    VantrelFakePeer refusing([](QTcpSocket* s) { s->write("ERR 7 not homed\r\n"); });
    VantrelFakePeer closing([](QTcpSocket* s) { s->close(); });
    const QString noAnswer = QStringLiteral("Connection Timeout (1)!\nThe controller did not answer in time (1 s).");
    const struct {
        const char* what;
        int port;
        VantrelCOMCtrl::Outcome outcome;
        QString message;
    } cases[] = {
        {"a peer that never answers", silent.server.serverPort(), VantrelCOMCtrl::Outcome::NoAnswer, noAnswer},
        {"a stopped simulator", frozen.port(), VantrelCOMCtrl::Outcome::NoAnswer, noAnswer},
        {"an error reply", refusing.server.serverPort(), VantrelCOMCtrl::Outcome::ControllerError,
         QStringLiteral("The controller reported an error: ERR 7 not homed")},
        {"a peer that hangs up", closing.server.serverPort(), VantrelCOMCtrl::Outcome::Lost,
         QStringLiteral("The connection to the controller was lost (")},   // then the system's reason
    };
    for (const auto& k : cases) {
        platform::MsgBoxRecorder boxes;
        VantrelCOMCtrl c;
        vantrelUseTcp(c, k.port);
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(c.ConnectCMM(1)) << k.what;
        EXPECT_LT(t.elapsed(), 3000) << k.what;
        EXPECT_EQ(c.LastOutcome(), k.outcome) << k.what;
        ASSERT_EQ(boxes.shown().size(), 1) << k.what;
        if (k.outcome == VantrelCOMCtrl::Outcome::Lost) {
            EXPECT_TRUE(boxes.lastPrompt().startsWith(k.message) && boxes.lastPrompt().endsWith(QStringLiteral(").")))
                << boxes.lastPrompt().toStdString();
            EXPECT_GT(boxes.lastPrompt().size(), k.message.size() + 2) << "the reason is named";
        } else {
            EXPECT_EQ(boxes.lastPrompt(), k.message) << k.what;
        }
        EXPECT_EQ(boxes.shown().front().style & 0x70, int(platform::vbCritical)) << k.what;
        EXPECT_FALSE(c.IsConnected()) << k.what;
    }
    // On the serial line the reset handshake waits for "READY" in the same way.
    {
        platform::MsgBoxRecorder boxes;
        VantrelCOMCtrl c;
        c.setPauseScale(0.05);
        c.ActiveCom = QStringLiteral("COM");
        c.ComPort = frozen.pty();
        EXPECT_FALSE(c.ConnectCMM(1));
        EXPECT_EQ(c.LastOutcome(), VantrelCOMCtrl::Outcome::NoAnswer);
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Connection Timeout!\nThe controller did not answer in time (1 s)."));
        EXPECT_FALSE(c.IsConnected());
    }
    // A late answer of the silent peer is not read: the connection is gone.
    int points = 0;
    VantrelCOMCtrl c;
    QObject::connect(&c, &VantrelCOMCtrl::PointArrived, [&](double, double, double, double) { ++points; });
    vantrelUseTcp(c, silent.server.serverPort());
    platform::MsgBoxRecorder boxes;
    EXPECT_FALSE(c.ConnectCMM(1));
    ASSERT_NE(silent.peer, nullptr);
    silent.peer->write("POINT 1,2,3\r\n");
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return silent.peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(points, 0);
}

TEST_F(VantrelLinkTest, ACancelClickEndsTheConnectWithinASecond)
{
    VantrelFakePeer silent;
    platform::MsgBoxRecorder boxes;
    VantrelCOMCtrl c;
    vantrelUseTcp(c, silent.server.serverPort());
    WaitBoxCancel cancel;
    EXPECT_FALSE(c.ConnectCMM(30));
    ASSERT_GE(cancel.clickedAt(), VantrelCOMCtrl::kWaitBoxAfterMs) << "the box shows after a moment, not at once";
    EXPECT_LT(cancel.sinceClick(), 1000);
    EXPECT_EQ(cancel.title(), QStringLiteral("Connection to CMM - Vantrel Protocol"));
    EXPECT_EQ(cancel.label(), QStringLiteral("Connecting trough TCP/IP to IP:127.0.0.1 host:%1").arg(silent.server.serverPort()));
    EXPECT_FALSE(WaitBoxCancel::anyBoxShown());
    EXPECT_EQ(c.LastOutcome(), VantrelCOMCtrl::Outcome::Cancelled);
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Connecting to the controller was cancelled."));
    ASSERT_NE(silent.peer, nullptr);
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return silent.peer->state() == QAbstractSocket::UnconnectedState; }))
        << "the half-made connection is closed";
}

TEST_F(VantrelLinkTest, CancelBeforeTheScanStartsSendsNoScanAndADropIsAnnounced)
{
    VantrelSimProcess sim({});
    ASSERT_TRUE(sim.ready());
    VantrelCOMCtrl c;
    vantrelUseTcp(c, sim.port());
    ASSERT_TRUE(c.ConnectCMM(3));
    c.setPauseScale(1);   // the 2 s pause before "SCAN"
    platform::MsgBoxRecorder boxes;
    double sx = 10, sy = 0, sz = 0, i = 1, j = 0, k = 0, dx = 11, dy = 1, dz = 0;
    {
        WaitBoxCancel cancel;
        EXPECT_FALSE(c.ExecScan(sx, sy, sz, 0, i, j, k, dx, dy, dz, 20, 10));
        EXPECT_LT(cancel.sinceClick(), 1000);
    }
    EXPECT_FALSE(c.TrafficLines().contains(QStringLiteral("SCAN")));
    EXPECT_FALSE(c.IsBusy());
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The scan was cancelled before it started."));

    QStringList lost;
    QObject::connect(&c, &VantrelCOMCtrl::ConnectionLost, [&](const QString& m) { lost << m; });
    sim.say("quit");
    EXPECT_TRUE(vantrelSpinUntil(c, [&] { return !lost.isEmpty(); }));
    c.WaitSeconds(0.2);
    ASSERT_EQ(lost.size(), 1);
    EXPECT_TRUE(lost[0].startsWith(QStringLiteral("The connection to the controller was lost ("))) << lost[0].toStdString();
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(c.LastOutcome(), VantrelCOMCtrl::Outcome::Lost);
}

} // namespace
