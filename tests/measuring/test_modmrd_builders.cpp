// The command builders against the texts, toggles and calls each command must get, in order,
// on the simulated measuring software, under a "," decimal locale.
#include "MeridelSimFixture.h"

#include "platform/meridel/MeridelError.h"

#include <functional>

namespace {

// The eighteen point fields of a vector or alignment point at (1.5, -2, 3), direction (0, 0, 1).
QStringList builderCasePointFields()
{
    QStringList out;
    const char* const pos[] = {"1.5", "-2", "3"};
    const char* const dir[] = {"0", "0", "1"};
    for (int first : {22, 25, 7, 16, 19, 31}) {
        const bool isDir = first == 25 || first == 16 || first == 31;
        for (int n = 0; n < 3; ++n)
            out << QStringLiteral("T %1 0 %2").arg(first + n).arg(QLatin1String(isDir ? dir[n] : pos[n]));
    }
    return out;
}

QString builderCaseJoin(const QStringList& parts) { return parts.join(QLatin1Char('|')); }

struct BuilderCase {
    const char* what;
    std::function<void()> build;
    bool anchorElsewhere;  // the list's own insertion place moved after the first command first
    int expectAt;          // index of the first new command
    QStringList expected;  // per new command: "type|log entries"
    int counted, pointFeatures;
};

} // namespace

class BuilderCaseTest : public MeridelSimTest {};

TEST_F(BuilderCaseTest, EachBuilderWritesItsFieldsInOrder)
{
    useLocale(QStringLiteral("de_DE"));
    const QString P = builderCaseJoin(builderCasePointFields());
    const QString zeros12 = QStringLiteral("T 7 0 0|T 8 0 0|T 9 0 0|T 16 0 0|T 17 0 0|T 18 0 0|T 22 0 0|T 23 0 0|"
                                           "T 24 0 0|T 25 0 0|T 26 0 0|T 27 0 0");
    const QString circleTail = QStringLiteral("T 7 0 10|T 8 0 20|T 9 0 -5|T 16 0 0|T 17 0 0|T 18 0 1|T 34 0 12.5|"
                                              "T 103 0 1|T 104 0 0|T 105 0 0|T 19 0 10|T 20 0 20|T 21 0 -5|T 31 0 0|"
                                              "T 32 0 0|T 33 0 1");
    const std::vector<BuilderCase> cases = {
        {"vector point, empty name even when numbered: no field 2; avoidance 0: toggle 45 = 1, no field 79",
         [] { modMRD::AddVectorPoint(1.5, -2, 3, 0, 0, 1, QString(), true, 0); }, true, 3,
         {QStringLiteral("602|21|") + P + QStringLiteral("|G 234 0 1|G 45 0 1")}, 1, 1},
        {"vector point, numbered name from 0, avoidance written",
         [] { modMRD::AddVectorPoint(1.5, -2, 3, 0, 0, 1, QStringLiteral("P"), true, 2.5); }, true, 3,
         {QStringLiteral("602|21|") + P + QStringLiteral("|G 234 0 1|G 45 0 2|T 79 0 2.5|T 2 0 P0")}, 1, 1},
        {"vector point, name not numbered",
         [] { modMRD::AddVectorPoint(1.5, -2, 3, 0, 0, 1, QStringLiteral("Q"), false, 0); }, false, 3,
         {QStringLiteral("602|21|") + P + QStringLiteral("|G 234 0 1|G 45 0 1|T 2 0 Q")}, 1, 1},
        {"alignment point", [] { modMRD::AddAlignmentPoint(1.5, -2, 3, 0, 0, 1, QStringLiteral("A")); }, true, 3,
         {QStringLiteral("603|21|") + P + QStringLiteral("|G 45 0 1|G 234 0 1|T 73 0 3|T 75 0 1|T 2 0 A")}, 1, 1},
        {"mode \"man\" sets no toggle", [] { modMRD::AddModeCommand(QStringLiteral("man")); }, true, 1,
         {QStringLiteral("103|21")}, 0, 0},
        {"mode MAN", [] { modMRD::AddModeCommand(QStringLiteral("MAN")); }, true, 1, {QStringLiteral("103|21|G 58 0 2")},
         0, 0},
        {"mode DCC", [] { modMRD::AddModeCommand(QStringLiteral("DCC")); }, true, 1, {QStringLiteral("103|21|G 58 0 1")},
         0, 0},
        {"on/off \"off\" is 1", [] { modMRD::AddOnOffCommand(QStringLiteral("off")); }, true, 1,
         {QStringLiteral("140|21|G 228 0 1")}, 0, 0},
        {"on/off \"ON\" is 2", [] { modMRD::AddOnOffCommand(QStringLiteral("ON")); }, true, 1,
         {QStringLiteral("140|21|G 228 0 2")}, 0, 0},
        {"move: numbers with \".\" and 15 digits, counted", [] { modMRD::AddMove(1.0 / 3, 1e-16, -1234567.125); },
         false, 3, {QStringLiteral("150|21|T 7 0 0.333333333333333|T 8 0 1E-16|T 9 0 -1234567.125")}, 1, 0},
        {"move by expression",
         [] {
             modMRD::AddMoveByExpression(QStringLiteral("GETPOS_1.X"), QStringLiteral("GETPOS_1.Y"), QStringLiteral("5"));
         },
         false, 3, {QStringLiteral("150|21|E 7 0 GETPOS_1.X|E 8 0 GETPOS_1.Y|E 9 0 5")}, 1, 0},
        {"alignment with every feature empty: start and end only",
         [] { modMRD::AddAlignment(QStringLiteral("AL"), {}, {}, {}, {}, {}); }, false, 3,
         {QStringLiteral("1|21|T 2 0 AL"), QStringLiteral("19|21")}, 0, 0},
        {"alignment with level, rotation and origin 1",
         [] {
             modMRD::AddAlignment(QStringLiteral("AL"), QStringLiteral("PL"), QStringLiteral("LN"), {}, {},
                                  QStringLiteral("PT"));
         },
         false, 3,
         {QStringLiteral("1|21|T 2 0 AL"), QStringLiteral("2|21|G 132 0 1|T 3 0 PL"),
          QStringLiteral("3|21|G 132 0 1|T 3 0 LN"), QStringLiteral("4|21|G 132 0 1|T 3 0 PT"), QStringLiteral("19|21")},
         0, 0},
        {"plane-circle alignment",
         [] { modMRD::AddPlaneCircleAlignment(QStringLiteral("PL"), QStringLiteral("CI"), QStringLiteral("AL")); },
         false, 3,
         {QStringLiteral("1|21|T 2 0 AL"), QStringLiteral("2|21|G 132 0 1|T 3 0 PL"),
          QStringLiteral("4|21|G 132 0 1|T 3 0 PL"), QStringLiteral("4|21|G 132 0 2|T 3 0 CI"),
          QStringLiteral("4|21|G 132 0 3|T 3 0 CI"), QStringLiteral("19|21")},
         0, 0},
        {"best-fit alignment: no 21 on its type 13",
         [] { modMRD::AddBestFitAlignment(QStringLiteral("BF"), QStringLiteral("F1"), QStringLiteral("F2"), 3); }, false,
         3,
         {QStringLiteral("1|21|T 2 0 BF"), QStringLiteral("13|G 52 0 2|G 51 0 3|T 3 1 F1|T 3 2 F2"),
          QStringLiteral("19|21")},
         0, 0},
        {"constructed circle, empty list: no field 3",
         [] { modMRD::AddConstructedCircle(QStringLiteral("CC"), {}); }, true, 3,
         {QStringLiteral("520|21|T 7 0 0|T 8 0 0|T 9 0 0|T 16 0 0|T 17 0 0|T 18 0 1|T 34 0 30|T 22 0 0|T 23 0 0|"
                         "T 24 0 0|T 25 0 0|T 26 0 0|T 27 0 1|T 29 0 30|T 2 0 CC|G 40 0 1")},
         0, 0},
        {"constructed circle on two features",
         [] { modMRD::AddConstructedCircle(QStringLiteral("CC"), {QStringLiteral("F1"), QStringLiteral("F2")}); }, true,
         3,
         {QStringLiteral("520|21|T 7 0 0|T 8 0 0|T 9 0 0|T 16 0 0|T 17 0 0|T 18 0 1|T 34 0 30|T 22 0 0|T 23 0 0|"
                         "T 24 0 0|T 25 0 0|T 26 0 0|T 27 0 1|T 29 0 30|T 3 1 F1|T 3 2 F2|T 2 0 CC|G 40 0 1")},
         0, 0},
        {"constructed line: name in field 2 index 2",
         [] { modMRD::AddConstructedLine(QStringLiteral("LN"), QStringLiteral("F1"), QStringLiteral("F2")); }, true, 1,
         {QStringLiteral("541|21|T 10 0 0|T 11 0 0|T 12 0 -225|T 13 0 0|T 14 0 0|T 15 0 0|T 16 0 0|T 17 0 0|T 18 0 1|"
                         "T 3 1 F1|T 3 2 F2|T 2 2 LN|G 131 0 2")},
         0, 0},
        {"circle feature, counted, no point feature",
         [] { modMRD::AddCircleFeature(10, 20, -5, 0, 0, 1, 12.5, 0, 360, 8, QStringLiteral("CI")); }, true, 3,
         {QStringLiteral("612|21|") + circleTail + QStringLiteral("|G 40 0 2|T 70 0 8|T 72 0 0|T 73 0 0|T 99 0 0|"
                                                                   "T 98 0 360|T 2 0 CI")},
         1, 0},
        {"plane feature, not counted, the two spare numbers unused",
         [] { modMRD::AddPlaneFeature(10, 20, -5, 0, 0, 1, 12.5, 7, 9, 4, QString()); }, true, 3,
         {QStringLiteral("617|21|") + circleTail + QStringLiteral("|G 519 0 2|T 70 0 4|T 71 0 1|T 72 0 0|T 73 0 0")}, 0,
         0},
        {"prehits: two commands, two counted", [] { modMRD::AddPrehitCommands(2.25); }, true, 3,
         {QStringLiteral("100|21|T 155 0 2.25"), QStringLiteral("101|21|T 155 0 2.25")}, 2, 0},
        {"scan density", [] { modMRD::AddScanDensity(0.5); }, true, 3, {QStringLiteral("111|21|T 217 0 0.5")}, 1, 0},
        {"read position", [] { modMRD::AddReadPosition(QStringLiteral("GP")); }, true, 3,
         {QStringLiteral("192|21|") + zeros12 + QStringLiteral("|T 2 0 GP")}, 1, 0},
        {"scan speed", [] { modMRD::AddScanSpeed(QVariant(2.5)); }, true, 1, {QStringLiteral("47|21|T 97 0 2.5")}, 0, 0},
        {"script with quoted arguments: no 21",
         [] {
             modMRD::AddMeridelScriptCommand(QStringLiteral("/p/RecallZL.bas"), {QStringLiteral("a b"), QStringLiteral("c")},
                                             true);
         },
         true, 1,
         {QStringLiteral("12346|T 2 0 ZL_SCRIPT|T 195 1 Main|T 152 1 /p/RecallZL.bas|T 134 1 \"a b\"|T 134 2 \"c\"|81|32")},
         0, 0},
        {"script with an empty list", [] { modMRD::AddMeridelScriptCommand(QStringLiteral("s.bas"), {}, false); }, true, 1,
         {QStringLiteral("12346|T 2 0 ZL_SCRIPT|T 195 1 Main|T 152 1 s.bas|81|32")}, 0, 0},
        {"external command: no 21",
         [] { modMRD::AddExternalCommand(QStringLiteral("/opt/z/Zolvane /macro=m.mcr")); }, true, 1,
         {QStringLiteral("175|G 256 0 1|G 257 0 2|T 245 0 /opt/z/Zolvane /macro=m.mcr")}, 0, 0},
        {"tip command", [] { modMRD::AddTipCommand(QStringLiteral("T1A0B0")); }, true, 1,
         {QStringLiteral("60|21|T 2 0 T1A0B0|81")}, 0, 0},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        modMRD::ResetLink();
        meridel::sim::SimProgram& p = simProgramOfTypes({1, 19, 60});
        modMRD::AttachActiveProgram();
        if (c.anchorElsewhere)
            modMRD::Link().commandList.insertAfter(modMRD::Link().commandList.item(1));
        std::set<qint64> before;
        for (const auto& cmd : p.commands)
            before.insert(cmd->id);
        ASSERT_NO_THROW(c.build());
        QStringList added;
        int at = -1;
        for (int i = 0; i < int(p.commands.size()); ++i) {
            const auto& cmd = p.commands[size_t(i)];
            if (before.count(cmd->id))
                continue;
            if (at < 0)
                at = i;
            added << QString::number(cmd->type) + (cmd->log.isEmpty() ? QString() : QLatin1Char('|') + builderCaseJoin(cmd->log));
        }
        EXPECT_EQ(added, c.expected);
        EXPECT_EQ(at, c.expectAt);
        EXPECT_EQ(modMRD::Link().addedCommands, c.counted);
        EXPECT_EQ(modMRD::Link().pointFeatures, c.pointFeatures);
        EXPECT_EQ(int(modMRD::Link().featureResults.size()), c.pointFeatures);
        // The new command (the last of a block) is the current command.
        EXPECT_EQ(modMRD::Link().currentCommand.type(), c.expected.back().section(QLatin1Char('|'), 0, 0).toInt());
    }
}

TEST_F(BuilderCaseTest, NumberedPointsCountFromZeroAfterEachAttach)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    modMRD::AttachActiveProgram();
    for (int n = 0; n < 3; ++n)
        modMRD::AddVectorPoint(n, 0, 0, 1, 0, 0, QStringLiteral("P"), true, 0);
    modMRD::AttachActiveProgram();
    modMRD::AddVectorPoint(9, 0, 0, 1, 0, 0, QStringLiteral("R"), true, 0);
    QStringList names;
    for (size_t i = 2; i < p.commands.size(); ++i)
        names << p.commands[i]->name();
    EXPECT_EQ(names, (QStringList{"P0", "P1", "P2", "R0"}));
}

TEST_F(BuilderCaseTest, RadialMovesReachTheirTargets)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    sim->setPosition({3, 4, -1});
    const struct {
        const char* mode;
        double x, y, z;
        double ex, ey, ez;
    } rows[] = {
        {"CEN", 3, 4, 7, 6, 8, 7},      // radius = offset along the ray through (3, 4)
        {"RELPOL", 3, 4, 7, 9, 12, 7},  // radius |(3, 4)| + offset
        {"ABS", 3, 4, 7, 9, 12, 7},
        {"CEN", 0, -2, 1, 0, -10, 1},   // ray straight down: 270 degrees
        {"REL", 100, 100, 100, 9, 12, -1},  // from the machine's position (3, 4, -1)
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        modMRD::AttachActiveProgram();
        const size_t before = p.commands.size();
        modMRD::AddRadialMove(10, QLatin1String(r.mode), r.x, r.y, r.z);
        ASSERT_EQ(p.commands.size(), before + 1);  // the position read of "REL" is gone again
        const auto& move = *p.commands.back();
        ASSERT_EQ(move.type, 150);
        EXPECT_NEAR(move.text(7).toDouble(), r.ex, 1e-9);
        EXPECT_NEAR(move.text(8).toDouble(), r.ey, 1e-9);
        EXPECT_NEAR(move.text(9).toDouble(), r.ez, 1e-12);
    }
    modMRD::AttachActiveProgram();
    modMRD::AddMoveAlongVector(1, 2, 3, 0, 0.6, 0.8, 5);
    EXPECT_EQ(p.commands.back()->text(7), QStringLiteral("1"));
    EXPECT_EQ(p.commands.back()->text(8), QStringLiteral("5"));
    EXPECT_EQ(p.commands.back()->text(9), QStringLiteral("7"));
}

TEST_F(BuilderCaseTest, FailuresStopTheBuilderAndKeepWhatWasWritten)
{
    meridel::sim::SimProgram& p = simProgramOfTypes({1, 19});
    modMRD::AttachActiveProgram();
    sim->failures().refusedFields.insert({602, 45});
    try {
        modMRD::AddVectorPoint(1, 2, 3, 0, 0, 1, QStringLiteral("P"), true, 0);
        FAIL() << "the refused field did not stop the builder";
    } catch (const meridel::MeridelError& e) {
        EXPECT_EQ(e.object(), QStringLiteral("Command"));
        EXPECT_EQ(e.member(), 93);
        EXPECT_TRUE(e.cause().contains(QStringLiteral("45")));
    }
    ASSERT_EQ(p.commands.size(), 3u);
    EXPECT_EQ(p.commands.back()->text(22), QStringLiteral("1"));  // written before the refused toggle
    EXPECT_FALSE(p.commands.back()->has(2));
    EXPECT_EQ(modMRD::Link().addedCommands, 0);

    // Texts that would change what the measuring software runs are refused before anything is appended.
    EXPECT_THROW(modMRD::AddExternalCommand(QStringLiteral("a\nb")), meridel::MeridelError);
    EXPECT_THROW(modMRD::AddMeridelScriptCommand(QStringLiteral("s.bas"), {QStringLiteral("x\" y")}, true),
                 meridel::MeridelError);
    EXPECT_EQ(p.commands.size(), 3u);

    // No command list held: a builder fails at its first call; the tip command attaches first.
    modMRD::ResetLink();
    EXPECT_THROW(modMRD::AddScanSpeed(QVariant(1)), meridel::MeridelError);
    EXPECT_NO_THROW(modMRD::AddTipCommand(QStringLiteral("T1")));
    EXPECT_EQ(p.commands.back()->type, 60);
}
