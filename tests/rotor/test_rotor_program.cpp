// The rotor's part program: the plane geometry against closed forms, and the program the
// generator writes into the simulated measuring software.
#include "RotorProgramTest.h"

#include "platform/numtext/NumText.h"
#include "rotor/RotorProgramGenerator.h"
#include "rotor/RotorProgramGeometry.h"
#include "rotor/RotorResultCollection.h"

#include <QFile>
#include <QLocale>

#include <set>


namespace {

struct TiltCase {
    const char* what;
    double x, y, u, v, expected;
};

TEST(RotorProgramGeometry, NormalTiltAngleAgainstTheRadius)
{
    const double c30 = std::cos(M_PI / 6), s30 = 0.5;
    const TiltCase cases[] = {
        {"tangential normal", 40, 0, 0, 1, 0},
        {"outward normal", 40, 0, 1, 0, 0},
        {"30 degrees outward of tangential", 40, 0, s30, c30, 0},
        {"30 degrees towards the axis", 40, 0, -s30, c30, -30},
        {"30 degrees towards the axis on +Y", 0, 40, -c30, -s30, -30},
        {"30 degrees towards the axis at 225 degrees", -20, -20,
         // tangential (sin 45, -cos 45) turned towards the axis (cos 45, sin 45) by 30 degrees
         c30 * std::sqrt(0.5) + s30 * std::sqrt(0.5), -c30 * std::sqrt(0.5) + s30 * std::sqrt(0.5), -30},
        {"straight towards the axis", 40, 0, -1, 0, -90},
    };
    for (const TiltCase& c : cases)
        EXPECT_NEAR(rotor::CalcNormalTiltAngle(c.x, c.y, 0, c.u, c.v, 0), c.expected, 1e-6) << c.what;
    // The added offset of the flank is twice the lean.
    EXPECT_NEAR(-2 * rotor::CalcNormalTiltAngle(40, 0, 0, -s30, c30, 0), 60, 1e-6);
}

struct DelayCase {
    const char* what;
    int flank;
    bool right;
    int tips;
    double a, acc, expected;
};

TEST(RotorProgramGeometry, TipDelaysOfTheTwoFlanks)
{
    const DelayCase cases[] = {
        {"flank 1, left, 4 tips", 1, false, 4, 0, 0, -22.5},
        {"flank 2, left, 4 tips, accel 2", 2, false, 4, 0, 2, 47},
        {"flank 1, right, offset 60, accel 1", 1, true, 4, 60, 1, -45 - 60 + 1},
        {"flank 2, right, offset 10", 2, true, 4, 10, 0, 22.5 + 10},
        {"flank 2, left, 3 tips, offset 5", 2, false, 3, 5, 0, 60 + 5},
    };
    for (const DelayCase& c : cases) {
        double d = 0;
        ASSERT_TRUE(rotor::LeadTipDelay(c.flank, c.right, c.tips, c.a, c.acc, &d)) << c.what;
        EXPECT_DOUBLE_EQ(d, c.expected) << c.what;
    }
    double d = 0;
    EXPECT_FALSE(rotor::LeadTipDelay(1, false, 0, 0, 0, &d));
}

TEST(RotorProgramGeometry, PitchApproachTurnsShareTheFreeAngle)
{
    rotor::PitchTurns t;
    // Gap 40 degrees wide, 4 lobes, 4 tips: free angle 90 - 1 - 50 = 39, shared equally.
    ASSERT_TRUE(rotor::PitchApproachTurns(4, 4, 0, 0, 10, 50, &t));
    EXPECT_DOUBLE_EQ(t.a1, 19.5);
    EXPECT_DOUBLE_EQ(t.a2, 19.5);
    // Centring point 2 below point 1 in angle: 360 added once.
    ASSERT_TRUE(rotor::PitchApproachTurns(4, 4, 0, 0, 350, 30, &t));
    EXPECT_DOUBLE_EQ(t.a2, 19.5);
    // Weights n + t: 14 against 4.
    ASSERT_TRUE(rotor::PitchApproachTurns(4, 4, 10, 0, 10, 50, &t));
    EXPECT_NEAR(t.a2, 39 / 4.5, 1e-12);
    EXPECT_NEAR(t.a1, 3.5 * 39 / 4.5, 1e-12);
    EXPECT_FALSE(rotor::PitchApproachTurns(0, 4, 0, 0, 10, 50, &t));
    EXPECT_FALSE(rotor::PitchApproachTurns(4, 0, 0, 0, 10, 50, &t));
    EXPECT_EQ(rotor::RotorRowNumber(12.5), 12);
    EXPECT_EQ(rotor::RotorRowNumber(13.5), 14);
}

class RotorProgramWriteTest : public RotorProgramTest {
protected:
    rotor::RotorProgramOutcome generate(const rotor::clsSCRCOMP& r)
    {
        probe = std::make_unique<clsPRBCFG>();
        probe->Load(core::ProgramFolder + QStringLiteral("ProbeConfigurations/") + QString::fromStdString(r.ProbeCFG));
        rotor::RotorProgramRun run;
        run.rotor = r;
        run.probe = probe.get();
        run.programPath = programPath();
        run.log = [this](const QString& t) { logLines << t; };
        run.warn = [this](const QString& t, const QString&) { warnings << t; };
        return rotor::WriteRotorProgram(run);
    }
    QString programPath() const { return rotorFolder() + QStringLiteral("ROT4.prg"); }
    // The saved program opened again.
    std::shared_ptr<meridel::sim::SimProgram> saved()
    {
        EXPECT_TRUE(QFile::exists(programPath()));
        qint64 ids = 1;
        return meridel::sim::LoadSimProgram(programPath(), ids);
    }
    static int firstNamed(const meridel::sim::SimProgram& p, const QString& prefix)
    {
        for (size_t i = 0; i < p.commands.size(); ++i)
            if (p.commands[i]->name().startsWith(prefix))
                return static_cast<int>(i);
        return -1;
    }
    static QStringList namesOf(const meridel::sim::SimProgram& p, const QString& prefix)
    {
        QStringList out;
        for (const auto& c : p.commands)
            if (c->name().startsWith(prefix) && !out.contains(c->name()))
                out << c->name();
        return out;
    }
    static double fieldValue(const meridel::sim::SimCommand& c, int f)
    {
        return numtext::ParseFileNumber(c.text(f));
    }
    // The rows of the defined scan `name` (the command after its start); null when there is none.
    static std::shared_ptr<meridel::sim::SimCommand> scanRows(const meridel::sim::SimProgram& p, const QString& name)
    {
        for (size_t i = 0; i + 1 < p.commands.size(); ++i)
            if (p.commands[i]->type == 211 && p.commands[i]->name() == name && p.commands[i + 1]->type == 214)
                return p.commands[i + 1];
        return nullptr;
    }
    // The rows of every defined scan whose name begins with `prefix`.
    static int scannedRows(const meridel::sim::SimProgram& p, const QString& prefix)
    {
        int rows = 0;
        for (size_t i = 0; i + 1 < p.commands.size(); ++i)
            if (p.commands[i]->type == 211 && p.commands[i]->name().startsWith(prefix) && p.commands[i + 1]->type == 214)
                rows += p.commands[i + 1]->text(70).toInt();
        return rows;
    }

    std::unique_ptr<clsPRBCFG> probe;
    QStringList logLines, warnings;
};

TEST_F(RotorProgramWriteTest, WholeProgramOfAFourLobeRotor)
{
    const rotor::clsSCRCOMP r = programRotor();
    const rotor::RotorProgramOutcome out = generate(r);
    ASSERT_EQ(out.end, rotor::RotorProgramEnd::Finished) << out.failure.toStdString();
    const auto p = saved();
    ASSERT_TRUE(p);

    // Collar points one per tip at 90 .. 360 degrees, the circles built on the first points.
    std::set<long> quarters;
    for (const auto& c : p->commands) {
        bool ok = false;
        const double x = numtext::ParseFileNumber(c->text(7), &ok);
        if (!ok || !c->name().startsWith(QLatin1String("SCRCOMP_UP_S")))
            continue;
        const double y = fieldValue(*c, 8), turns = std::atan2(y, x) / (M_PI / 2);
        EXPECT_NEAR(std::hypot(x, y), 30, 1e-9);
        EXPECT_NEAR(fieldValue(*c, 9), 10, 1e-12);
        EXPECT_NEAR(turns, std::round(turns), 1e-9);
        quarters.insert((std::lround(turns) + 4) % 4);
    }
    EXPECT_EQ(quarters, (std::set<long>{0, 1, 2, 3}));
    const auto circle = p->find(QStringLiteral("COLLAR_UP"));
    ASSERT_TRUE(circle);
    for (int i = 1; circle->has(3, i); ++i) {
        EXPECT_TRUE(circle->text(3, i).startsWith(QLatin1String("SCRCOMP_UP_S"))) << circle->text(3, i).toStdString();
        EXPECT_TRUE(circle->text(3, i).endsWith(QLatin1Char('0')));
        EXPECT_TRUE(p->find(circle->text(3, i))) << circle->text(3, i).toStdString();
    }
    EXPECT_TRUE(circle->has(3, 1));

    // Every move with numbers ends on the clearance circle.
    int moves = 0;
    for (const auto& c : p->commands) {
        if (c->type != 150)
            continue;
        bool ok = false;
        const double x = numtext::ParseFileNumber(c->text(7), &ok);
        if (!ok)
            continue;
        ++moves;
        EXPECT_NEAR(std::hypot(x, fieldValue(*c, 8)), 45, 1e-9) << "move " << moves;
    }
    EXPECT_GT(moves, 40);

    // The rotation alignment once, before the profile; all four gaps; both flanks; 8 pitch points.
    EXPECT_EQ(namesOf(*p, QStringLiteral("ALBF")),
              QStringList({"ALBF1", "ALBF2", "ALBF3", "ALBF4"}));
    EXPECT_LT(firstNamed(*p, QStringLiteral("ALBF4")), firstNamed(*p, QStringLiteral("SCR_PRO_TR")));
    for (const char* gap : {"SCR_PRO_TR", "SCR_PRO_TR_1", "SCR_PRO_TR_2", "SCR_PRO_TR_3"})
        EXPECT_TRUE(p->find(QLatin1String(gap))) << gap;
    EXPECT_FALSE(namesOf(*p, QStringLiteral("SCR_LEA_1")).isEmpty());
    EXPECT_FALSE(namesOf(*p, QStringLiteral("SCR_LEA_2")).isEmpty());
    EXPECT_EQ(namesOf(*p, QStringLiteral("Pitch1_")).size(), 4);
    EXPECT_EQ(namesOf(*p, QStringLiteral("Pitch2_")).size(), 4);

    // Gap i's pitch point and profile scan are gap 1 of the rotor's nominal (at the section
    // height 0, where the helix turns nothing) turned (i - 1) x 90 degrees.
    const std::vector<core::Point>& nominal = r.Points();
    const QStringList pitch1 = namesOf(*p, QStringLiteral("Pitch1_"));
    for (int i = 0; i < 4; ++i) {
        const auto c = p->find(pitch1[i]);
        const double a = i * M_PI / 2;
        EXPECT_NEAR(fieldValue(*c, 7), std::cos(a) * nominal[0].X - std::sin(a) * nominal[0].Y, 1e-9);
        EXPECT_NEAR(fieldValue(*c, 8), std::sin(a) * nominal[0].X + std::cos(a) * nominal[0].Y, 1e-9);
        EXPECT_NEAR(fieldValue(*c, 16), std::cos(a) * nominal[0].u - std::sin(a) * nominal[0].v, 1e-9);
        const std::shared_ptr<meridel::sim::SimCommand> rows =
            scanRows(*p, i == 0 ? QStringLiteral("SCR_PRO_TR") : QStringLiteral("SCR_PRO_TR_%1").arg(i));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->text(70), QString::number(nominal.size()));
        // The document's turn takes pi to ten digits.
        EXPECT_NEAR(numtext::ParseFileNumber(rows->text(7, 6)), std::cos(a) * nominal[5].X - std::sin(a) * nominal[5].Y, 1e-6);
        EXPECT_NEAR(numtext::ParseFileNumber(rows->text(8, 6)), std::sin(a) * nominal[5].X + std::cos(a) * nominal[5].Y, 1e-6);
    }
    // The work elements are gone with the run: the document is as empty as before.
    EXPECT_TRUE(names().isEmpty()) << names().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(logLines.last(), QStringLiteral(": Finish..."));
    EXPECT_TRUE(sim->programs().empty());
}

TEST_F(RotorProgramWriteTest, BlocksAndModesChangeTheProgram)
{
    struct Case {
        const char* what;
        std::function<void(rotor::clsSCRCOMP&)> change;
        std::function<void(const meridel::sim::SimProgram&)> check;
    };
    const Case cases[] = {
        {"scanned collars: 59 points each",
         [](rotor::clsSCRCOMP& r) {
             r.AlignMode = 1;
             r.MeaProfile = r.MeaPitch = 0;
             r.MeaLead = 0;
         },
         [](const meridel::sim::SimProgram& p) {
             EXPECT_EQ(scannedRows(p, QStringLiteral("SCRCOMP_UP_S")), 59);
             EXPECT_EQ(scannedRows(p, QStringLiteral("SCRCOMP_LOW_S")), 59);
             EXPECT_TRUE(p.find(QStringLiteral("A_AUTO")));
             EXPECT_EQ(firstNamed(p, QStringLiteral("ALBF")), -1);
         }},
        {"profile off: the rotation alignment comes with the lead",
         [](rotor::clsSCRCOMP& r) {
             r.MeaProfile = 0;
             r.MeaPitch = 0;
         },
         [](const meridel::sim::SimProgram& p) {
             EXPECT_EQ(namesOf(p, QStringLiteral("ALBF1")).size(), 1);
             EXPECT_GT(firstNamed(p, QStringLiteral("ALBF1")), firstNamed(p, QStringLiteral("A_AUTO")));
             EXPECT_LT(firstNamed(p, QStringLiteral("ALBF4")), firstNamed(p, QStringLiteral("SCR_LEA_1")));
             EXPECT_EQ(firstNamed(p, QStringLiteral("SCR_PRO_TR")), -1);
         }},
        {"lead 0.999 is no lead",
         [](rotor::clsSCRCOMP& r) {
             r.MeaLead = 0.999;
             r.MeaPitch = 0;
         },
         [](const meridel::sim::SimProgram& p) {
             EXPECT_EQ(firstNamed(p, QStringLiteral("SCR_LEA")), -1);
             EXPECT_GE(firstNamed(p, QStringLiteral("SCR_PRO_TR_3")), 0);
         }},
        {"the retract follows the last point's ray, at its radius + Rc - r1",
         [](rotor::clsSCRCOMP& r) {
             r.AddPoint(30 * std::cos(M_PI / 18), 30 * std::sin(M_PI / 18), 0, 0, 1, 0, 0, 0, 0);
             r.ProfilesToMeasure = "1";
             r.MeaLead = 0;
             r.MeaPitch = 0;
         },
         [](const meridel::sim::SimProgram& p) {
             int retracts = 0;
             for (const auto& c : p.commands) {
                 bool ok = false;
                 const double x = numtext::ParseFileNumber(c->text(7), &ok);
                 if (c->type == 150 && ok && std::fabs(std::hypot(x, fieldValue(*c, 8)) - 35) < 1e-9) {
                     EXPECT_NEAR(std::atan2(fieldValue(*c, 8), x), M_PI / 18, 1e-12);
                     ++retracts;
                 }
             }
             EXPECT_EQ(retracts, 1);
         }},
        {"3 tips for 4 gaps: told, first gap only",
         [](rotor::clsSCRCOMP& r) {
             r.ProbeCFG = "star3.prbcfg";
             r.MeaLead = 0;
             r.MeaPitch = 0;
         },
         [this](const meridel::sim::SimProgram& p) {
             EXPECT_EQ(warnings, QStringList{QStringLiteral("Number of tips must be equal to the number of gaps!")});
             EXPECT_GE(firstNamed(p, QStringLiteral("SCR_PRO_TR")), 0);
             EXPECT_EQ(firstNamed(p, QStringLiteral("SCR_PRO_TR_")), -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rotor::clsSCRCOMP r = programRotor();
        c.change(r);
        warnings.clear();
        const rotor::RotorProgramOutcome out = generate(r);
        ASSERT_EQ(out.end, rotor::RotorProgramEnd::Finished) << out.failure.toStdString();
        const auto p = saved();
        ASSERT_TRUE(p);
        c.check(*p);
    }
}

TEST_F(RotorProgramWriteTest, LeadSegmentsGetTheirApproachesAndMiddleMoves)
{
    int movesOf[2] = {0, 0}, scanned1 = 0;
    for (int indexedHead : {1, 0}) {
        SCOPED_TRACE(indexedHead);
        modMRD::ResetLink();
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        sim->createProgram(QString(), QString());
        rotor::clsSCRCOMP r = programRotor();
        r.MeaAlign = 0;
        r.MeaProfile = 0;
        r.MeaPitch = 0;
        probe = std::make_unique<clsPRBCFG>();
        probe->Load(core::ProgramFolder + QStringLiteral("ProbeConfigurations/star4.prbcfg"));
        rotor::RotorProgramRun run;
        run.rotor = r;
        run.probe = probe.get();
        run.programPath = programPath();
        run.indexedHead = indexedHead;
        ASSERT_EQ(rotor::WriteRotorProgram(run).end, rotor::RotorProgramEnd::Finished);
        const auto p = saved();
        int moves = 0;
        const int from = firstNamed(*p, QStringLiteral("ALBF4"));
        for (int i = from; i < static_cast<int>(p->commands.size()); ++i)
            moves += p->commands[size_t(i)]->type == 150;
        movesOf[indexedHead] = moves;
        scanned1 = namesOf(*p, QStringLiteral("SCR_LEA_1")).size();
        // The right-hand helix is measured upward: its first segment is the single lowest row,
        // approached at the clearance height and at its own height, then its end, no middle.
        int tip = from;
        while (p->commands[size_t(tip)]->type != 60)
            ++tip;
        QStringList firstGroup;
        for (int i = tip + 1; p->commands[size_t(i)]->type == 150; ++i)
            firstGroup << p->commands[size_t(i)]->text(9);
        EXPECT_EQ(firstGroup.size(), 3) << firstGroup.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(firstGroup.value(0), QStringLiteral("100"));
        EXPECT_LT(numtext::ParseFileNumber(firstGroup.value(1)), -290);
    }
    // Without an indexed head flank 1 loses the middle move of each segment it scans (all of its
    // segments but the one-row first), flank 2 none.
    EXPECT_GT(scanned1, 1);
    EXPECT_EQ(movesOf[1] - movesOf[0], scanned1);
}

TEST_F(RotorProgramWriteTest, ClearanceHeightWithPointUnderADecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    rotor::clsSCRCOMP r = programRotor();
    r.ClearanceZ = 100.5;
    r.MeaLead = 0;
    r.MeaPitch = 0;
    r.ProfilesToMeasure = "1";
    const rotor::RotorProgramOutcome out = generate(r);
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(out.end, rotor::RotorProgramEnd::Finished) << out.failure.toStdString();
    const auto p = saved();
    int expressions = 0;
    for (const auto& c : p->commands)
        if (c->type == 150 && c->text(7).startsWith(QLatin1String("GETPOS_"))) {
            EXPECT_EQ(c->text(9), QStringLiteral("100.5"));
            ++expressions;
        }
    EXPECT_EQ(expressions, 2);
}

TEST_F(RotorProgramWriteTest, RefusalsWriteNothing)
{
    rotor::clsSCRCOMP r = programRotor();
    r.LeadsNumber = 0;
    EXPECT_EQ(generate(r).end, rotor::RotorProgramEnd::Refused);
    r = programRotor();
    r.ProbeCFG = "missing.prbcfg";
    EXPECT_EQ(generate(r).end, rotor::RotorProgramEnd::Refused);
    EXPECT_TRUE(sim->programs().empty());

    // A block without an open program ends the run; an alignment with one open is refused.
    r = programRotor();
    r.MeaAlign = 0;
    EXPECT_EQ(generate(r).end, rotor::RotorProgramEnd::NoProgram);
    const auto open = sim->createProgram(QString(), QString());
    const size_t before = open->commands.size();
    r.MeaAlign = 1;
    EXPECT_EQ(generate(r).end, rotor::RotorProgramEnd::ProgramOpen);
    EXPECT_EQ(open->commands.size(), before);
    EXPECT_FALSE(QFile::exists(programPath()));
}

TEST_F(RotorProgramWriteTest, ALobeCountPastTheBoundWritesNothing)
{
    // Every gap and every pitch point is a loop over the lobes.
    for (int lobes : {101, 200000000, 2000000000}) {
        SCOPED_TRACE(lobes);
        rotor::clsSCRCOMP r = programRotor();
        r.LeadsNumber = lobes;
        const rotor::RotorProgramOutcome out = generate(r);
        EXPECT_EQ(out.end, rotor::RotorProgramEnd::Refused);
        EXPECT_TRUE(out.failure.contains(QStringLiteral("at most 100"))) << out.failure.toStdString();
        rotor::PitchTurns t;
        EXPECT_FALSE(rotor::PitchApproachTurns(lobes, 4, 0, 0, 10, 50, &t));
    }
    EXPECT_TRUE(sim->programs().empty());
}

TEST_F(RotorProgramWriteTest, FailureNamesTheBlock)
{
    rotor::clsSCRCOMP r = programRotor();
    r.Cen2 = 500;
    const rotor::RotorProgramOutcome out = generate(r);
    EXPECT_EQ(out.end, rotor::RotorProgramEnd::Failed);
    EXPECT_TRUE(out.failure.contains(QLatin1String("profile"))) << out.failure.toStdString();
    EXPECT_TRUE(out.failure.contains(QLatin1String("500"))) << out.failure.toStdString();
    // The program stays open and unsaved.
    EXPECT_EQ(sim->programs().size(), 1u);
    EXPECT_FALSE(QFile::exists(programPath()));
}

TEST_F(RotorProgramWriteTest, FailedRunKeepsTheEarlierProgram)
{
    {
        QFile old(programPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier program");
    }
    rotor::clsSCRCOMP r = programRotor();
    r.Cen2 = 500;
    EXPECT_EQ(generate(r).end, rotor::RotorProgramEnd::Failed);
    QFile kept(programPath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier program"));
}

} // namespace

namespace {

// The program run on the simulated part and read back, without the window.
class RotorCollectTest : public RotorProgramWriteTest {};

TEST_F(RotorCollectTest, ProfilePointsBecomeProfilesAndMissingFeaturesAreNamed)
{
    rotor::clsSCRCOMP r = programRotor(21);
    r.MeaModeProfile = 0;
    r.MeaLead = 0;
    r.MeaPitch = 0;
    ASSERT_EQ(generate(r).end, rotor::RotorProgramEnd::Finished);
    ASSERT_TRUE(modMRD::RunPartProgram(programPath(), false));
    rotor::RotorCollectInput in;
    in.rotor = r;
    in.rotor.MeaPitch = 1;   // asked for, never measured
    in.tipRadius = 0;
    in.log = [this](const QString& t) { logLines << t; };
    EXPECT_EQ(rotor::CollectRotorResults(in), QStringList{QStringLiteral("PITCH")});
    EXPECT_TRUE(logLines.contains(QStringLiteral(": Get Profile (Points)...")));
    // Gap i's points in program order, each the nominal turned (i) x 90 degrees (a perfect part).
    const auto nominal = r.Points();
    for (int gap = 0; gap < 4; ++gap) {
        const QString name = gap == 0 ? QStringLiteral("SCR_PRO_TR$M") : QStringLiteral("SCR_PRO_TR_%1$M").arg(gap);
        const auto measured = points(name);
        ASSERT_EQ(measured.size(), nominal.size()) << name.toStdString();
        const double a = gap * M_PI / 2;
        for (size_t k = 0; k < nominal.size(); k += 5) {
            EXPECT_NEAR(measured[k].x, std::cos(a) * nominal[k].X - std::sin(a) * nominal[k].Y, 1e-5) << name.toStdString();
            EXPECT_NEAR(measured[k].y, std::sin(a) * nominal[k].X + std::cos(a) * nominal[k].Y, 1e-5) << name.toStdString();
        }
    }
}

} // namespace
