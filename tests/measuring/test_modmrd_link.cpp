// The automation link: attach, append, run exactly what was added, read it back, remove it;
// creating, running, saving and closing part programs; what failures give the caller.
#include "MeridelSimFixture.h"

#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"

#include <QFileInfo>

class MeridelLinkTest : public MeridelSimTest {};

TEST_F(MeridelLinkTest, RunsExactlyTheAddedCommandsAndRemovesThem)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19, 150});
    // A user's command named like the first point the link will add.
    modMRD::AttachActiveProgram();
    modMRD::AddVectorPoint(5, 5, 5, 0, 0, 1, QStringLiteral("P0"), false, 0);
    modMRD::AttachActiveProgram();  // the user's point stays: it was added before this attach
    const QStringList before = simProgramShape(p);

    modMRD::AddMove(1, 2, 30);
    for (int n = 0; n < 3; ++n)
        modMRD::AddVectorPoint(10 * (n + 1), 0, 0, 1, 0, 0, QStringLiteral("P"), true, 0);
    ASSERT_EQ(modMRD::Link().addedCommands, 4);
    modMRD::ExecuteAddedCommands();
    ASSERT_EQ(p.runLog.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(p.runLog[i], p.commands[before.size() + i]) << i;

    modMRD::FetchPointResults();
    for (int n = 1; n <= 3; ++n)
        EXPECT_DOUBLE_EQ(modMRD::Link().measuredPoints[size_t(n)].component(1), 10.0 * n) << n;

    // A look-up by name leaves the current command on the user's "P0": removing still takes
    // exactly the four added commands, from the last one back.
    modMRD::Link().currentCommand = modMRD::Link().commandList.item(QStringLiteral("P0"));
    ASSERT_EQ(modMRD::Link().currentCommand.text(22), QStringLiteral("5"));
    const int refreshes = p.refreshes;
    modMRD::DeleteAddedCommands();
    EXPECT_EQ(simProgramShape(p), before);
    EXPECT_EQ(p.refreshes, refreshes + 1);
    EXPECT_EQ(modMRD::Link().addedCommands, 0);
    EXPECT_EQ(modMRD::Link().pointFeatures, 0);
    EXPECT_EQ(modMRD::Link().currentCommand.name(), QStringLiteral("P0"));  // on the last command again
    EXPECT_EQ(modMRD::Link().startMarker.name(), QStringLiteral("P0"));

    // With nothing counted, nothing is deleted, yet the program is refreshed.
    modMRD::DeleteAddedCommands();
    EXPECT_EQ(simProgramShape(p), before);
    EXPECT_EQ(p.refreshes, refreshes + 2);
}

TEST_F(MeridelLinkTest, ManyPointsInOneAttach)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    sim->part().setModel({.delta = 0.5});
    modMRD::AttachActiveProgram();
    constexpr int kPoints = 2500;  // past the 2000 slots of old and past 16 bits of calls
    for (int n = 0; n < kPoints; ++n)
        modMRD::AddVectorPoint(n, 1, 0, 0, 1, 0, QStringLiteral("S"), true, 0);
    EXPECT_EQ(modMRD::Link().pointFeatures, kPoints);
    EXPECT_EQ(p.commands.back()->name(), QStringLiteral("S2499"));
    modMRD::ExecuteAddedCommands();
    EXPECT_EQ(p.runLog.size(), size_t(kPoints));
    modMRD::FetchPointResults();
    EXPECT_DOUBLE_EQ(modMRD::Link().measuredPoints[kPoints].component(1), 2499);
    EXPECT_DOUBLE_EQ(modMRD::Link().measuredPoints[kPoints].component(2), 1.5);  // moved along (0, 1, 0)
    modMRD::DeleteAddedCommands();
    EXPECT_EQ(p.commands.size(), 2u);
}

TEST_F(MeridelLinkTest, CreateDropsOnlyATrailingTipSelection)
{
    const struct {
        std::vector<int> made;
        std::vector<int> kept;
    } rows[] = {{{1, 19, 60}, {1, 19}}, {{1, 60, 19}, {1, 60, 19}}, {{60}, {}}};
    for (const auto& r : rows) {
        sim->newProgramTypes = r.made;
        modMRD::CreatePartProgram(workDir() + QStringLiteral("/new.prg"), QStringLiteral("probe.prb"));
        std::vector<int> types;
        for (const auto& c : sim->activeProgram()->commands)
            types.push_back(c->type);
        EXPECT_EQ(types, r.kept);
        EXPECT_EQ(sim->activeProgram()->probeFile, QStringLiteral("probe.prb"));
    }
    EXPECT_EQ(modMRD::CountPartPrograms(), 3);
}

TEST_F(MeridelLinkTest, RunSaveAndCloseByPath)
{
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    // A file that cannot be opened: False, no program held, and closing the failed one does nothing.
    EXPECT_FALSE(modMRD::RunPartProgram(workDir() + QStringLiteral("/missing.prg"), false));
    EXPECT_TRUE(modMRD::Link().currentProgram.isNull());
    EXPECT_NO_THROW(modMRD::CloseFailedProgram());

    const QString path = workDir() + QStringLiteral("/part.prg");
    modMRD::CreatePartProgram(path, QString());
    modMRD::AttachActiveProgram();
    modMRD::AddReadPosition(QStringLiteral("GP"));
    modMRD::AddMove(4, 5, 6);
    const QStringList shape = simProgramShape(*sim->activeProgram());
    modMRD::SaveAndClosePartProgram(path);
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    ASSERT_TRUE(QFileInfo::exists(path));

    EXPECT_TRUE(modMRD::RunPartProgram(path, false));
    EXPECT_EQ(simProgramShape(*sim->activeProgram()), shape);
    EXPECT_EQ(sim->position(), (meridel::sim::SimVec{4, 5, 6}));
    EXPECT_EQ(modMRD::CountPartPrograms(), 1);
    sim->failures().failNextRun = true;
    EXPECT_FALSE(modMRD::RunPartProgram(path, false));
    EXPECT_EQ(modMRD::CountPartPrograms(), 2);
    modMRD::CloseFailedProgram();
    EXPECT_EQ(modMRD::CountPartPrograms(), 1);
    sim->activeProgram()->commands.clear();
    EXPECT_TRUE(modMRD::RunPartProgram(path, true));  // closed afterwards as asked
    EXPECT_EQ(modMRD::CountPartPrograms(), 1);
    modMRD::ConnectMeridel(true);
    modMRD::SaveAndClosePartProgram(QString());

    // An empty path closes without saving.
    modMRD::CreatePartProgram(workDir() + QStringLiteral("/unsaved.prg"), QString());
    modMRD::SaveAndClosePartProgram(QString());
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    EXPECT_FALSE(QFileInfo::exists(workDir() + QStringLiteral("/unsaved.prg")));
    // Nothing held: nothing happens.
    modMRD::ResetLink();
    EXPECT_NO_THROW(modMRD::SaveAndClosePartProgram(path));
}

TEST_F(MeridelLinkTest, FailuresReachTheCallerAsTheyShould)
{
    // Nothing answers: counting gives 0, running gives False, the rest throws naming the call.
    sim->failures().unreachable = true;
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
    EXPECT_FALSE(modMRD::RunPartProgram(QStringLiteral("x.prg"), false));
    EXPECT_THROW(modMRD::ConnectMeridel(false), meridel::MeridelError);
    sim->failures().unreachable = false;

    // No active program.
    try {
        modMRD::AttachActiveProgram();
        FAIL() << "attached without an active program";
    } catch (const meridel::MeridelError& e) {
        EXPECT_EQ(e.object(), QStringLiteral("Application"));
        EXPECT_EQ(e.member(), 2);
    }
    // Nothing installed in the process and no simulator program: not running.
    meridel::SetInProcessServer(nullptr);
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);
}

TEST_F(MeridelLinkTest, PositionIsReadThroughATemporaryCommand)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    modMRD::AttachActiveProgram();
    modMRD::AddMove(1, 1, 1);
    sim->setPosition({1.25, -7, 1e-3});
    const QStringList before = simProgramShape(p);
    double x = 0, y = 0, z = 0;
    modMRD::GetCurrentPosition(x, y, z);
    EXPECT_EQ(x, 1.25);
    EXPECT_EQ(y, -7);
    EXPECT_EQ(z, 1e-3);
    EXPECT_EQ(simProgramShape(p), before);
    EXPECT_EQ(modMRD::Link().addedCommands, 1);
    EXPECT_EQ(modMRD::Link().currentCommand.type(), 150);

    modMRD::ShowMeridel(false);
    EXPECT_FALSE(sim->visible());
    modMRD::ShowMeridel(true);
    EXPECT_TRUE(sim->visible());
}

TEST_F(MeridelLinkTest, FailedRunsAndPresenceSayWhy)
{
    // A run names the program and what went wrong.
    const QString missing = workDir() + QStringLiteral("/missing.prg");
    EXPECT_EQ(modMRD::CountPartPrograms(), 0);  // the run uses the application this kept
    QString why;
    EXPECT_FALSE(modMRD::RunPartProgram(missing, false, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("cannot open ") + missing + QStringLiteral(": "))) << why.toStdString();
    const QString path = workDir() + QStringLiteral("/part.prg");
    modMRD::CreatePartProgram(path, QString());
    modMRD::SaveAndClosePartProgram(path);
    sim->failures().failNextRun = true;
    EXPECT_FALSE(modMRD::RunPartProgram(path, false, &why));
    EXPECT_EQ(why, QStringLiteral("Meridel reports the run of ") + path + QStringLiteral(" as failed."));

    // Not running, answering with an error, running: three answers, three messages.
    struct Case {
        const char* what;
        bool unreachable;
        QString programId;
        meridel::MeridelState state;
        QString message;
    };
    const Case cases[] = {
        {"running", false, QStringLiteral("MRDLRN.Application"), meridel::MeridelState::Running, QString()},
        {"not running", true, QStringLiteral("MRDLRN.Application"), meridel::MeridelState::NotRunning,
         QStringLiteral("Meridel IS NOT RUNNING")},
        {"answers with an error", false, QStringLiteral("OTHER.Application"), meridel::MeridelState::Refused,
         QStringLiteral("Meridel answered with an error: Application member 0: no such object: OTHER.Application")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim->failures().unreachable = c.unreachable;
        const meridel::MeridelPresence p = meridel::CheckPresence(c.programId);
        EXPECT_EQ(p.state, c.state);
        EXPECT_EQ(p.message(), c.message);
    }
    sim->failures().unreachable = false;
}
