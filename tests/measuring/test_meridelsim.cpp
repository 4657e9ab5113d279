// The simulated measuring software: where the simulated part puts a measured point, what runs
// read back, and the simulator program on its socket.
#include "MeridelSimFixture.h"
#include "ToolRun.h"

#include "core/modMath.h"
#include "measuring/MeridelWaitBox.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

#include <csignal>
#include <functional>

#include <cmath>

class MeridelSimModelTest : public MeridelSimTest {
protected:
    // Appends, runs and reads back one vector point; the measured position.
    meridel::sim::SimVec simMeasureOnePoint(meridel::sim::SimVec p, meridel::sim::SimVec n)
    {
        modMRD::AttachActiveProgram();
        modMRD::AddVectorPoint(p[0], p[1], p[2], n[0], n[1], n[2], QStringLiteral("M"), true, 0);
        modMRD::ExecuteAddedCommands();
        modMRD::FetchPointResults();
        const meridel::MrdPoint& m = modMRD::Link().measuredPoints[1];
        modMRD::DeleteAddedCommands();
        return {m.component(1), m.component(2), m.component(3)};
    }
};

TEST_F(MeridelSimModelTest, MeasuredPointsFollowThePartModel)
{
    simProgramOfTypes({1, 19});
    const double s = std::sqrt(0.5);
    const struct {
        const char* what;
        meridel::sim::SimModel model;
        meridel::sim::SimVec nominal, normal, expected;
    } rows[] = {
        {"offset along the normal", {.delta = 0.1}, {10, 0, 0}, {1, 0, 0}, {10.1, 0, 0}},
        {"turned 90 degrees", {.a0 = 90, .delta = 0.1}, {10, 0, 0}, {1, 0, 0}, {0, 10.1, 0}},
        {"turn growing with z: 45 degrees at z = 5", {.k = 9}, {10, 0, 5}, {1, 0, 0}, {10 * s, 10 * s, 5}},
        {"shifted", {.dx = 1, .dy = -2, .dz = 3}, {1, 1, 1}, {0, 0, 1}, {2, -1, 4}},
        {"unnormalised normal", {.delta = 1}, {0, 0, 0}, {0, 3, 4}, {0, 0.6, 0.8}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        sim->part().setModel(r.model);
        const meridel::sim::SimVec m = simMeasureOnePoint(r.nominal, r.normal);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(m[size_t(i)], r.expected[size_t(i)], 1e-12);
    }
    // Noise: the same seed gives the same points, and the spread is about the sigma asked.
    sim->part().setModel({.noise = 0.01, .seed = 7});
    const auto first = simMeasureOnePoint({5, 0, 0}, {1, 0, 0});
    sim->part().setModel({.noise = 0.01, .seed = 7});
    EXPECT_EQ(simMeasureOnePoint({5, 0, 0}, {1, 0, 0}), first);
    double sum2 = 0;
    for (int n = 0; n < 200; ++n)
        sum2 += std::pow(simMeasureOnePoint({5, 0, 0}, {1, 0, 0})[0] - 5, 2);
    EXPECT_NEAR(std::sqrt(sum2 / 200), 0.01, 0.002);
}

TEST_F(MeridelSimModelTest, RunsReadPositionsMovesAndCircles)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    sim->part().setModel({.a0 = 90, .delta = 0.05, .dx = 1});
    modMRD::AttachActiveProgram();
    modMRD::AddMove(3, 4, 5);
    modMRD::AddReadPosition(QStringLiteral("GETPOS_1"));
    modMRD::AddMoveByExpression(QStringLiteral("GETPOS_1.Y"), QStringLiteral("GETPOS_1.X"), QStringLiteral("-2"));
    modMRD::AddCircleFeature(10, 0, 0, 0, 0, 1, 20, 0, 0, 8, QStringLiteral("C1"));
    modMRD::ExecuteAddedCommands();
    EXPECT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
    const auto& read = *p.find(QStringLiteral("GETPOS_1"));
    EXPECT_EQ(read.text(22), QStringLiteral("3"));
    EXPECT_EQ(read.text(24), QStringLiteral("5"));
    // The circle: centre (10, 0, 0) turned to (0, 10, 0), shifted by 1 in x; each hit moved
    // 0.05 outwards, so the diameter grows by 0.1.
    const auto& circle = *p.find(QStringLiteral("C1"));
    EXPECT_NEAR(circle.text(25).toDouble(), 1, 1e-12);
    EXPECT_NEAR(circle.text(26).toDouble(), 10, 1e-12);
    EXPECT_NEAR(circle.text(29).toDouble(), 20.1, 1e-12);
    ASSERT_EQ(circle.hits.size(), 8u);
    for (const auto& hit : circle.hits)
        EXPECT_NEAR(std::hypot(hit.measured[0] - 1, hit.measured[1] - 10), 10.05, 1e-12);
    // The move by expression went to (4, 3, -2) before the circle was measured.
    modMRD::DeleteAddedCommands();
    modMRD::AttachActiveProgram();
    modMRD::AddMoveByExpression(QStringLiteral("GETPOS_1.Y"), QStringLiteral("GETPOS_1.X"), QStringLiteral("-2"));
    modMRD::ExecuteAddedCommands();
    EXPECT_TRUE(p.lastRunFailed);  // the position read it names is gone
    modMRD::DeleteAddedCommands();
    modMRD::AttachActiveProgram();
    modMRD::AddMove(0, 0, 0);
    modMRD::AddReadPosition(QStringLiteral("R"));
    modMRD::AddMoveByExpression(QStringLiteral("R.Y"), QStringLiteral("4"), QStringLiteral("R.Z"));
    modMRD::ExecuteAddedCommands();
    EXPECT_FALSE(p.lastRunFailed);
    EXPECT_EQ(sim->position(), (meridel::sim::SimVec{0, 4, 0}));
}

TEST_F(MeridelSimModelTest, ResultsAreGivenInTheAlignmentInForce)
{
    // The part turned 30 degrees about Z, shifted by (5, -3, 2) and every face 0.02 out. On it
    // a plane across Z at 0, a circle about the origin and one about (40, 0), a point at
    // (0, 30, 0); the alignment AL levels to the plane (Z origin on it), turns X onto the line
    // through the circles and puts the X and Y origin on the first: the part's own system, so
    // a point measured after it shows its nominal place, 0.02 out along its normal, and the
    // plane 0.02 high. AL2 goes on from AL: X towards the point (so X is the part's Y) and the
    // X and Y origin on the second circle.
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    const double a = 30 * M_PI / 180, c = std::cos(a), s = std::sin(a);
    sim->part().setModel({.a0 = 30, .delta = 0.02, .dx = 5, .dy = -3, .dz = 2});
    modMRD::AttachActiveProgram();
    modMRD::AddPlaneFeature(0, 0, 0, 0, 0, 1, 20, 0, 0, 3, QStringLiteral("PL"));
    modMRD::AddCircleFeature(0, 0, 0, 0, 0, 1, 20, 0, 360, 6, QStringLiteral("CI"));
    modMRD::AddCircleFeature(40, 0, 0, 0, 0, 1, 10, 0, 360, 6, QStringLiteral("C2"));
    modMRD::AddVectorPoint(0, 30, 0, 0, 1, 0, QStringLiteral("UP"), false, 0);
    modMRD::AddConstructedLine(QStringLiteral("LN"), QStringLiteral("CI"), QStringLiteral("C2"));
    modMRD::AddVectorPoint(10, 5, 0, 0, 1, 0, QStringLiteral("V0"), false, 0);
    modMRD::AddAlignment(QStringLiteral("AL"), QStringLiteral("PL"), QStringLiteral("LN"), QStringLiteral("CI"),
                         QStringLiteral("CI"), QStringLiteral("PL"));
    modMRD::AddVectorPoint(10, 5, 0, 0, 1, 0, QStringLiteral("V1"), false, 0);
    modMRD::AddAlignment(QStringLiteral("AL2"), {}, QStringLiteral("UP"), QStringLiteral("C2"), QStringLiteral("C2"), {});
    modMRD::AddVectorPoint(10, 5, 0, 0, 1, 0, QStringLiteral("V2"), false, 0);
    modMRD::AddCircleFeature(10, 5, 0, 0, 0, 1, 4, 0, 360, 6, QStringLiteral("C3"));
    modMRD::AddMove(1, 2, 3);
    modMRD::AddReadPosition(QStringLiteral("POS"));
    modMRD::AddMoveByExpression(QStringLiteral("POS.Y"), QStringLiteral("POS.X"), QStringLiteral("POS.Z"));
    sim->run(p, 0, int(p.commands.size()) - 1);
    ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();

    const auto reported = [&](const char* feature, const QString& alignment = {}, bool direction = false) {
        const meridel::MrdPoint m = modMRD::Link().commandList.item(QLatin1String(feature)).result().point(
            1, direction, meridel::Measured, alignment);
        const int first = direction ? 4 : 1;
        return meridel::sim::SimVec{m.component(first), m.component(first + 1), m.component(first + 2)};
    };
    const struct {
        const char* what;
        const char* feature;
        QString alignment;
        meridel::sim::SimVec expected;
    } rows[] = {
        {"before any alignment: machine coordinates", "V0", {}, {5 + 10 * c - 5.02 * s, -3 + 10 * s + 5.02 * c, 2}},
        {"in AL: the part's own system", "V1", {}, {10, 5.02, -0.02}},
        {"in AL2: X along the part's Y from the second circle", "V2", {}, {5.02, 30, -0.02}},
        {"the point of AL2 asked in AL", "V2", QStringLiteral("AL"), {10, 5.02, -0.02}},
        {"the point of AL asked in AL2", "V1", QStringLiteral("AL2"), {5.02, 30, -0.02}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const meridel::sim::SimVec m = reported(r.feature, r.alignment);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(m[size_t(i)], r.expected[size_t(i)], 1e-12) << i;
    }
    // Directions turn with the system: the normal (0, 1, 0) of the part is AL2's X.
    const meridel::sim::SimVec n = reported("V2", {}, true);
    EXPECT_NEAR(n[0], 1, 1e-12);
    EXPECT_NEAR(n[1], 0, 1e-12);
    // A circle's centre field, the position read and the moves in AL2; the machine stands at
    // the expression move's place, X and Y swapped, in machine coordinates.
    const auto& circle = *p.find(QStringLiteral("C3"));
    EXPECT_NEAR(circle.text(25).toDouble(), 5, 1e-12);
    EXPECT_NEAR(circle.text(26).toDouble(), 30, 1e-12);
    EXPECT_NEAR(circle.text(27).toDouble(), -0.02, 1e-12);
    const auto& read = *p.find(QStringLiteral("POS"));
    EXPECT_NEAR(read.text(22).toDouble(), 1, 1e-12);
    EXPECT_NEAR(read.text(23).toDouble(), 2, 1e-12);
    EXPECT_NEAR(read.text(24).toDouble(), 3, 1e-12);
    const meridel::sim::SimVec at = sim->position();
    // AL2 in the machine: origin at the placed second circle, 0.02 above the plane's Z 2; X along
    // the part's turned Y (-s, c), Y along its turned -X (-c, -s).
    const meridel::sim::SimVec swapped{5 + 40 * c - 2 * s - 1 * c, -3 + 40 * s + 2 * c - 1 * s, 2.02 + 3};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[size_t(i)], swapped[size_t(i)], 1e-12) << i;
    // Asking in an alignment the program lacks is refused.
    EXPECT_THROW(reported("V1", QStringLiteral("NONE")), meridel::MeridelError);
    // A point appended and run alone later is measured in the alignment run before it.
    modMRD::AddVectorPoint(10, 5, 0, 0, 1, 0, QStringLiteral("V3"), false, 0);
    sim->run(p, int(p.commands.size()) - 1, int(p.commands.size()) - 1);
    ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
    const meridel::sim::SimVec later = reported("V3");
    EXPECT_NEAR(later[0], 5.02, 1e-12);
    EXPECT_NEAR(later[1], 30, 1e-12);
}

TEST_F(MeridelSimModelTest, BestFitAlignmentsLayThePointsOntoTheirNominal)
{
    // Two alignment points of a part turned 30 degrees (and shifted): a best fit by a turn
    // alone (mode 1) takes the turn out about the machine's Z, one by a turn and a shift
    // (mode 2) the shift as well; a point measured after it then shows its nominal place.
    const struct {
        const char* what;
        meridel::sim::SimModel model;
        int mode;
        meridel::sim::SimVec expected;  // of the point at (10, 5, 0), normal (0, 1, 0)
    } rows[] = {
        {"turn", {.a0 = 30}, 1, {10, 5, 0}},
        {"turn, faces out", {.a0 = 30, .delta = 0.1}, 1, {10, 5.1, 0}},
        {"turn and shift", {.a0 = 30, .dx = 4, .dy = 1}, 2, {10, 5, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        modMRD::ResetLink();
        meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
        sim->part().setModel(r.model);
        modMRD::AttachActiveProgram();
        modMRD::AddAlignmentPoint(20, 0, 0, 1, 0, 0, QStringLiteral("O1"));
        modMRD::AddAlignmentPoint(0, 20, 0, 0, 1, 0, QStringLiteral("O2"));
        modMRD::AddBestFitAlignment(QStringLiteral("BF"), QStringLiteral("O1"), QStringLiteral("O2"), r.mode);
        modMRD::AddVectorPoint(10, 5, 0, 0, 1, 0, QStringLiteral("V"), false, 0);
        sim->run(p, 0, int(p.commands.size()) - 1);
        ASSERT_FALSE(p.lastRunFailed) << p.lastRunError.toStdString();
        const meridel::MrdPoint m =
            modMRD::Link().commandList.item(QStringLiteral("V")).result().point(1, false, meridel::Measured);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(m.component(i + 1), r.expected[size_t(i)], 1e-12) << i;
    }
    // An alignment on a feature not measured, and a mode not simulated, stop the run there.
    for (const int mode : {1, 3}) {
        meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
        modMRD::ResetLink();
        modMRD::AttachActiveProgram();
        modMRD::AddAlignmentPoint(20, 0, 0, 1, 0, 0, QStringLiteral("O1"));
        modMRD::AddBestFitAlignment(QStringLiteral("BF"), QStringLiteral("O1"),
                                    mode == 1 ? QStringLiteral("MISSING") : QStringLiteral("O1"), mode);
        sim->run(p, 0, int(p.commands.size()) - 1);
        EXPECT_TRUE(p.lastRunFailed);
        EXPECT_TRUE(p.lastRunError.contains(mode == 1 ? QStringLiteral("MISSING") : QStringLiteral("mode 3")))
            << p.lastRunError.toStdString();
    }
}

// The simulator program on its socket in the test's private folder.
class MeridelSimProcessTest : public ZolvaneTest {
protected:
    void TearDown() override
    {
        if (simProcess.state() != QProcess::NotRunning) {
            simProcess.kill();
            simProcess.waitForFinished(5000);
        }
        modMRD::ResetLink();
        ZolvaneTest::TearDown();
    }
    QProcess simProcess;
};

TEST_F(MeridelSimProcessTest, ServesOnAPrivateSocketUntilKilled)
{
    EXPECT_FALSE(modMath::IsMeridelRunning());
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window"), QStringLiteral("--delta"),
                                                                QStringLiteral("0.1")});
    ASSERT_TRUE(simProcess.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    while (!modMath::IsMeridelRunning() && clock.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(modMath::IsMeridelRunning());

    const QString socket = exchangeDir() + QStringLiteral("meridel.sock");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    modMRD::CreatePartProgram(workDir() + QStringLiteral("/p.prg"), QString());
    EXPECT_EQ(modMRD::CountPartPrograms(), 1);
    modMRD::AttachActiveProgram();
    modMRD::AddVectorPoint(10, 0, 0, 1, 0, 0, QStringLiteral("P"), true, 0);
    modMRD::ExecuteAddedCommands();
    modMRD::FetchPointResults();
    EXPECT_NEAR(modMRD::Link().measuredPoints[1].component(1), 10.1, 1e-12);

    simProcess.kill();
    ASSERT_TRUE(simProcess.waitForFinished(5000));
    EXPECT_THROW(modMRD::Link().currentProgram.commands(), meridel::MeridelError);
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    EXPECT_FALSE(modMath::IsMeridelRunning());
}

namespace {

// Waits until the simulator answers on its socket.
bool meridelSimAnswers()
{
    QElapsedTimer clock;
    clock.start();
    while (!modMath::IsMeridelRunning() && clock.elapsed() < 10000)
        QThread::msleep(20);
    return modMath::IsMeridelRunning();
}

} // namespace

TEST_F(MeridelSimProcessTest, AStoppedSimulatorIsToldApartWithinTwoSeconds)
{
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window")});
    ASSERT_TRUE(simProcess.waitForStarted(5000));
    ASSERT_TRUE(meridelSimAnswers());
    modMRD::CreatePartProgram(workDir() + QStringLiteral("/p.prg"), QString());

    ASSERT_EQ(::kill(pid_t(simProcess.processId()), SIGSTOP), 0);
    struct Check {
        const char* what;
        std::function<bool(QString*)> ask;
    };
    const Check checks[] = {
        {"presence check", [](QString* why) { return modMath::IsMeridelRunning(why); }},
        {"counting open programs", [](QString*) { return modMRD::CountPartPrograms() > 0; }},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        QElapsedTimer clock;
        clock.start();
        QString why;
        EXPECT_FALSE(c.ask(&why));
        EXPECT_LT(clock.elapsed(), 2000);
        if (std::string(c.what) == "presence check") {
            EXPECT_TRUE(why.startsWith(QLatin1String("Meridel did not answer in time"))) << why.toStdString();
        }
    }
    ::kill(pid_t(simProcess.processId()), SIGCONT);
    EXPECT_TRUE(meridelSimAnswers()) << "a new connection once it answers again";

    // Gone: not running.
    ::kill(pid_t(simProcess.processId()), SIGKILL);
    simProcess.waitForFinished(5000);
    QString why;
    EXPECT_FALSE(modMath::IsMeridelRunning(&why));
    EXPECT_EQ(why, QStringLiteral("Meridel IS NOT RUNNING"));
}

TEST_F(MeridelSimProcessTest, ACallWaitedForCanBeCancelledAndTheNextConnects)
{
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window")});
    ASSERT_TRUE(simProcess.waitForStarted(5000));
    ASSERT_TRUE(meridelSimAnswers());
    modMRD::CreatePartProgram(workDir() + QStringLiteral("/p.prg"), QString());
    ::kill(pid_t(simProcess.processId()), SIGSTOP);
    QStringList heard;
    int ended = 0;
    const meridel::MeridelWaiter former = meridel::SetWaiter([&](const meridel::MeridelWait& w) {
        if (w.done) {
            ++ended;
            return true;
        }
        heard << w.what;
        return w.waitedMs < 600;  // the user presses Cancel after a while
    });
    QElapsedTimer clock;
    clock.start();
    try {
        modMRD::Link().currentProgram.execute();
        ADD_FAILURE() << "a stopped simulator cannot answer";
    } catch (const meridel::MeridelError& e) {
        EXPECT_EQ(e.failure(), meridel::MeridelFailure::Cancelled) << e.describe().toStdString();
    }
    meridel::SetWaiter(former);
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.constFirst(), QStringLiteral("Running the part program"));
    EXPECT_EQ(ended, 1);
    ::kill(pid_t(simProcess.processId()), SIGCONT);
    // The late answer went with the dropped connection: the next calls are answered in order.
    EXPECT_TRUE(meridelSimAnswers());
    EXPECT_EQ(modMRD::CountPartPrograms(), 1);
}

TEST_F(MeridelSimProcessTest, ProgramOptionOpensOrCreatesAndNamesWhatFails)
{
    const QString made = workDir() + QStringLiteral("/new.prg");
    const QString garbage = writeFile(QStringLiteral("garbage.prg"), "not a program\n");
    const QString noFolder = workDir() + QStringLiteral("/missing/x.prg");
    struct Case {
        const char* what;
        QString file;
        bool serves;
        QString output;  // what the simulator prints (stdout when it serves, stderr when not)
    };
    const Case cases[] = {
        {"missing: created", made, true, QStringLiteral("meridelsim: created part program ") + made},
        {"existing: opened", made, true, QStringLiteral("meridelsim: opened part program ") + made},
        {"not a program", garbage, false, QStringLiteral("meridelsim: cannot open ") + garbage + QStringLiteral(": not a part program")},
        {"folder missing", noFolder, false, QStringLiteral("meridelsim: cannot save ") + noFolder + QStringLiteral(": ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess sim;
        // No display at all: --no-window must not need one.
        StartWithoutDisplay(sim);
        sim.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window"), QStringLiteral("--program"), c.file});
        ASSERT_TRUE(sim.waitForStarted(5000));
        if (c.serves) {
            ASSERT_TRUE(meridelSimAnswers()) << sim.readAllStandardError().toStdString();
            sim.waitForReadyRead(5000);
            const QString printed = QString::fromUtf8(sim.readAllStandardOutput());
            EXPECT_TRUE(printed.startsWith(c.output)) << printed.toStdString();
            EXPECT_EQ(modMRD::CountPartPrograms(), 1);
            modMRD::ConnectMeridel(true);
            EXPECT_GT(modMRD::Link().commandList.count(), 0);
            sim.kill();
            sim.waitForFinished(5000);
            modMRD::ResetLink();
            EXPECT_TRUE(QFileInfo::exists(c.file));
        } else {
            ASSERT_TRUE(sim.waitForFinished(5000));
            EXPECT_EQ(sim.exitCode(), 1);
            EXPECT_TRUE(QString::fromUtf8(sim.readAllStandardError()).startsWith(c.output))
                << sim.readAllStandardError().toStdString();
        }
    }
}

TEST_F(MeridelSimProcessTest, ListenFailureNamesPathAndReason)
{
    const QString socket = workDir() + QStringLiteral("/no/such/folder/meridel.sock");
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window"), QStringLiteral("--socket"), socket});
    ASSERT_TRUE(simProcess.waitForFinished(5000));
    EXPECT_EQ(simProcess.exitCode(), 1);
    const QString text = QString::fromUtf8(simProcess.readAllStandardError());
    EXPECT_TRUE(text.startsWith(QStringLiteral("meridelsim: cannot listen on \"") + socket + QStringLiteral("\": ")));
    EXPECT_GT(text.trimmed().size(), QStringLiteral("meridelsim: cannot listen on \"\": ").size() + socket.size());
}

TEST_F(MeridelSimProcessTest, ASocketPathIsTakenOnlyFromASimulatorThatEnded)
{
    // An ordinary file at the path is left as it is.
    const QByteArray text("thirty-two bytes of plain text.\n");
    const QString file = writeFile(QStringLiteral("notes.txt"), text);
    const ToolRun onFile = RunToolWithoutDisplay(QStringLiteral("meridelsim"),
                                                 {QStringLiteral("--no-window"), QStringLiteral("--socket"), file});
    EXPECT_TRUE(onFile.finished);
    EXPECT_NE(onFile.exitCode, 0);
    EXPECT_EQ(onFile.err, QStringLiteral("meridelsim: cannot listen on %1: a file that is not a socket is there\n").arg(file));
    EXPECT_EQ(readFile(file), text);

    // A second simulator on the socket of a running one is refused; the first answers on.
    const QString socket = exchangeDir() + QStringLiteral("meridel.sock");
    simProcess.start(programFile(QStringLiteral("meridelsim")),
                     {QStringLiteral("--no-window"), QStringLiteral("--delta"), QStringLiteral("0.1")});
    ASSERT_TRUE(simProcess.waitForStarted(5000));
    ASSERT_TRUE(meridelSimAnswers());
    const ToolRun second = RunToolWithoutDisplay(
        QStringLiteral("meridelsim"),
        {QStringLiteral("--no-window"), QStringLiteral("--socket"), socket, QStringLiteral("--delta"), QStringLiteral("0.2")});
    EXPECT_TRUE(second.finished);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_EQ(second.err,
              QStringLiteral("meridelsim: cannot listen on %1: it is already served by another simulator\n").arg(socket));
    EXPECT_EQ(simProcess.state(), QProcess::Running);
    modMRD::CreatePartProgram(workDir() + QStringLiteral("/p.prg"), QString());
    modMRD::AttachActiveProgram();
    modMRD::AddVectorPoint(10, 0, 0, 1, 0, 0, QStringLiteral("P"), true, 0);
    modMRD::ExecuteAddedCommands();
    modMRD::FetchPointResults();
    EXPECT_NEAR(modMRD::Link().measuredPoints[1].component(1), 10.1, 1e-12) << "the first part model measures";

    // Killed, a simulator leaves its socket behind: nobody answers there, the next one takes it.
    simProcess.kill();
    ASSERT_TRUE(simProcess.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo(socket).exists());
    modMRD::ResetLink();
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window")});
    EXPECT_TRUE(meridelSimAnswers()) << simProcess.readAllStandardError().toStdString();
}

TEST_F(MeridelSimProcessTest, TheCommandLineIsReadWithoutADisplay)
{
    ExpectToolAnswers(QStringLiteral("meridelsim"), {
        {"help", {QStringLiteral("--help")}, 0, QStringLiteral("--socket <path>")},
        {"help: a one-letter option with one dash", {QStringLiteral("--help")}, 0, QStringLiteral("-k <deg/mm>")},
        {"help: the version is a number to report", {QStringLiteral("--help")}, 0, QStringLiteral("--version <n>")},
        {"the version without its number", {QStringLiteral("--version")}, 2,
         QStringLiteral("meridelsim: Missing value after '--version'")},
        {"a one-letter option named as the usage writes it", {QStringLiteral("-k"), QStringLiteral("x")}, 2,
         QStringLiteral("meridelsim: -k needs a number, not \"x\"")},
        {"unknown option", {QStringLiteral("--bogus")}, 2, QStringLiteral("meridelsim: Unknown option 'bogus'")},
        {"stray argument", {QStringLiteral("extra")}, 2, QStringLiteral("meridelsim: unexpected argument \"extra\"")},
        {"no value", {QStringLiteral("--socket")}, 2, QStringLiteral("meridelsim: Missing value after '--socket'")},
        {"empty socket path", {QStringLiteral("--socket"), QString()}, 2, QStringLiteral("meridelsim: --socket needs a path")},
        {"no number", {QStringLiteral("--delta"), QStringLiteral("abc")}, 2,
         QStringLiteral("meridelsim: --delta needs a number, not \"abc\"")},
        {"not finite", {QStringLiteral("--lead"), QStringLiteral("inf")}, 2,
         QStringLiteral("meridelsim: --lead needs a number, not \"inf\"")},
        {"decimal comma", {QStringLiteral("--dx"), QStringLiteral("0,5")}, 2,
         QStringLiteral("meridelsim: --dx needs a number, not \"0,5\"")},
        {"seed with a fraction", {QStringLiteral("--seed"), QStringLiteral("1.5")}, 2,
         QStringLiteral("meridelsim: --seed needs a whole number")},
        {"negative ball", {QStringLiteral("--tip-radius"), QStringLiteral("-1")}, 2,
         QStringLiteral("meridelsim: --tip-radius must not be negative")},
    });
}

TEST_F(MeridelSimProcessTest, TheWaitBoxShowsWhileTheProgramRunsAndItsCancelEndsTheCall)
{
    simProcess.start(programFile(QStringLiteral("meridelsim")), {QStringLiteral("--no-window")});
    ASSERT_TRUE(simProcess.waitForStarted(5000));
    ASSERT_TRUE(meridelSimAnswers());
    modMRD::CreatePartProgram(workDir() + QStringLiteral("/p.prg"), QString());
    ::kill(pid_t(simProcess.processId()), SIGSTOP);
    measuring::InstallMeridelWaitBox();
    // The user presses Cancel on the box once it shows; the window keeps handling events.
    QString shown;
    QTimer press;
    press.setInterval(50);
    QObject::connect(&press, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) {
                shown = box->labelText();
                box->cancel();
            }
    });
    press.start();
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(modMRD::Link().currentProgram.execute(), meridel::MeridelError);
    press.stop();
    meridel::SetWaiter(nullptr);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(shown, QStringLiteral("Running the part program..."));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(w) && w->isVisible()) << "the box goes with the call";
    ::kill(pid_t(simProcess.processId()), SIGCONT);
}
