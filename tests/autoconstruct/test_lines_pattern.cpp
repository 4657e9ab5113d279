// Lines patterns: lines against their angles and positions by hand, crossings with a circle
// curve against the circle itself (every crossing at the radius, on its line), and replay.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/LinesPattern.h"

namespace {

// The degree functions of the program take pi as 3.1415926536: directions agree to 1e-11.
constexpr double kDegreeTrigTolerance = 1e-11;

class LinesPatternTest : public AutoConstructTest {
protected:
    QStringList namesStartingWith(const QString& prefix)
    {
        QStringList out;
        for (const QString& n : names())
            if (n.startsWith(prefix))
                out << n;
        return out;
    }
    static clsCommand linesPatternLine(const char* arg1, std::initializer_list<const char*> args = {})
    {
        clsCommand c;
        c.CommandName = QStringLiteral("  LinesPattern");
        c.Arg1 = QString::fromLatin1(arg1);
        QString* argSlots[] = {&c.Arg2, &c.Arg3, &c.Arg4, &c.Arg5};
        int k = 0;
        for (const char* a : args)
            *argSlots[k++] = QString::fromLatin1(a);
        return c;
    }
};

TEST_F(LinesPatternTest, PolarAndLinearLinesWithoutCrossings)
{
    autoconstruct::LinesPatternFields f;
    ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
    EXPECT_EQ(namesStartingWith("PAT_LIN_").size(), 180);
    const StoredLine first = storedLine("PAT_LIN_1"), y = storedLine("PAT_LIN_91");
    EXPECT_NEAR(first.u, 1, kDegreeTrigTolerance);
    EXPECT_NEAR(y.u, 0, kDegreeTrigTolerance);
    EXPECT_NEAR(y.v, 1, kDegreeTrigTolerance);
    EXPECT_EQ(main.active, QStringLiteral("PAT_LIN_180"));
    d.LoadPseqName("PAT_LIN_1");
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));

    struct Row {
        const char* what;
        const char* start;
        const char* end;
        const char* step;
        int lines;
    };
    for (const Row& r : {Row{"the end angle is made", "0", "90", "45", 3}, Row{"end before start", "10", "5", "1", 0},
                         Row{"a step that does not reach the end", "0", "100", "45", 3}}) {
        SCOPED_TRACE(r.what);
        clearDocument();
        f.startAng = QString::fromLatin1(r.start);
        f.endAng = QString::fromLatin1(r.end);
        f.stepAng = QString::fromLatin1(r.step);
        ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
        EXPECT_EQ(names().size(), r.lines);
    }

    // Linear in "ZX": line n through (x0 + 5 (n - 1), 0, z0 + 10 (n - 1)), direction (sin a, 0, cos a).
    clearDocument();
    core::CurrentWorkPlane = QStringLiteral("ZX");
    f = autoconstruct::LinesPatternFields{};
    f.type = 0;
    f.x2 = "2";   // Z
    f.y2 = "3";   // X
    f.stepX = "10";
    f.stepY = "5";
    f.num = "4";
    f.ang = "30";
    f.visible = false;
    ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
    ASSERT_EQ(names().size(), 4);
    for (int n = 1; n <= 4; ++n) {
        const StoredLine l = storedLine(QStringLiteral("PAT_LIN_%1").arg(n));
        EXPECT_DOUBLE_EQ(l.x, 3 + 5 * (n - 1));
        EXPECT_EQ(l.y, 0);
        EXPECT_DOUBLE_EQ(l.z, 2 + 10 * (n - 1));
        EXPECT_NEAR(l.u, 0.5, kDegreeTrigTolerance);
        EXPECT_NEAR(l.w, std::sqrt(3.0) / 2, kDegreeTrigTolerance);
        EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Visible")));
    }
}

TEST_F(LinesPatternTest, PolarStepsThatDoNotAddUpExactlyStillReachTheEndAngle)
{
    // Added up, 0 + 0.1 + 0.1 + 0.1 passes 0.3 and only three lines were made.
    struct Row {
        const char* start;
        const char* end;
        const char* step;
        std::vector<double> angles;   // degrees, as written in decimal
    };
    const Row rows[] = {
        {"0", "0.3", "0.1", {0, 0.1, 0.2, 0.3}},
        {"100.1", "100.4", "0.1", {100.1, 100.2, 100.3, 100.4}},
        {"-0.3", "0", "0.1", {-0.3, -0.2, -0.1, 0}},
        {"0", "0.29999", "0.1", {0, 0.1, 0.2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.start) + " to " + r.end + " by " + r.step);
        clearDocument();
        autoconstruct::LinesPatternFields f;
        f.startAng = QString::fromLatin1(r.start);
        f.endAng = QString::fromLatin1(r.end);
        f.stepAng = QString::fromLatin1(r.step);
        ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
        ASSERT_EQ(names().size(), static_cast<qsizetype>(r.angles.size()));
        for (size_t k = 0; k < r.angles.size(); ++k) {
            const StoredLine l = storedLine(QStringLiteral("PAT_LIN_%1").arg(k + 1));
            const double a = r.angles[k] * M_PI / 180;
            EXPECT_NEAR(l.u, std::cos(a), kDegreeTrigTolerance) << k;
            EXPECT_NEAR(l.v, std::sin(a), kDegreeTrigTolerance) << k;
        }
    }
}

TEST_F(LinesPatternTest, CrossingsWithAClosedCircleLieOnItAndOnTheirLines)
{
    // A closed ring of points at half degrees in each work plane, at a level across it (the
    // pattern's lines lie at level 0): two crossings per line, on the ring, on the line, at the
    // ring's level.
    const struct {
        const char* plane;
        double level;
    } sections[] = {{"XY", 7}, {"YZ", 5}, {"ZX", -3}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.plane);
        clearDocument();
        core::CurrentWorkPlane = QString::fromLatin1(s.plane);
        const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
        addCurve("RING", 720, [&](int k, double& x, double& y, double& z) {
            plotwerk::Point p;
            p.*ax->p = 10 * std::cos(k * M_PI / 360);
            p.*ax->q = 10 * std::sin(k * M_PI / 360);
            p.*ax->c = s.level;
            x = p.x, y = p.y, z = p.z;
        }, true);
        autoconstruct::LinesPatternFields f;
        f.stepAng = "45";
        f.intersect = true;
        f.intersectName = "RING";
        ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
        EXPECT_EQ(namesStartingWith("PAT_LIN_").size(), 4);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            const double a = (n - 1) * 45 * M_PI / 180;
            QStringList found = namesStartingWith(QStringLiteral("PAT_PNT(%1)_").arg(n));
            found.sort();
            ASSERT_EQ(found, (QStringList{QStringLiteral("PAT_PNT(%1)_1").arg(n), QStringLiteral("PAT_PNT(%1)_2").arg(n)}));
            for (const QString& name : found) {
                ASSERT_TRUE(d.LoadPseqName(name));
                plotwerk::Point p;
                p.x = d.GetDoubleProp("X"), p.y = d.GetDoubleProp("Y"), p.z = d.GetDoubleProp("Z");
                const double x = p.*ax->p, y = p.*ax->q;
                EXPECT_NEAR(std::hypot(x, y), 10, 4e-4);
                EXPECT_NEAR(x * std::sin(a) - y * std::cos(a), 0, 1e-6) << "on the line";
                EXPECT_EQ(p.*ax->c, s.level);
                EXPECT_EQ(d.GetStringProp("EleType"), QStringLiteral("PNT"));
            }
        }
        EXPECT_EQ(main.active, QStringLiteral("PAT_PNT(4)_2"));
    }

    // A line that misses the circle makes no point, stays active and is named in one note.
    core::CurrentWorkPlane = QStringLiteral("XY");
    clearDocument();
    addCircle("RING", 720, 10);
    autoconstruct::LinesPatternFields f;
    f.stepAng = "45";
    f.intersect = true;
    f.intersectName = "RING";
    boxes.clear();
    f.type = 0;
    f.ang = "0";
    f.stepY = "50";
    f.num = "2";
    ASSERT_TRUE(autoconstruct::BuildLinesPattern(f));
    EXPECT_EQ(namesStartingWith("PAT_PNT(1)_").size(), 2);
    EXPECT_TRUE(namesStartingWith("PAT_PNT(2)_").isEmpty());
    EXPECT_EQ(main.active, QStringLiteral("PAT_LIN_2"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("1 of the 2 lines: PAT_LIN_2")) << boxes.lastPrompt().toStdString();
}

TEST_F(LinesPatternTest, RefusedFieldsMakeNothing)
{
    addCircle("RING", 36, 10);
    addCircleElement("NOMINAL", 0, 0, 4);
    struct Row {
        const char* what;
        std::function<void(autoconstruct::LinesPatternFields&)> change;
    };
    const Row rows[] = {
        {"polar step 0", [](auto& f) { f.stepAng = "0"; }},
        {"negative polar step", [](auto& f) { f.stepAng = "-1"; }},
        {"a step that is no number", [](auto& f) { f.stepAng = "abc"; }},
        {"a count beyond 32 bits", [](auto& f) { f.type = 0; f.num = "5e9"; }},
        {"more polar lines than 32 bits count", [](auto& f) { f.endAng = "1e12"; }},
        {"an element without points", [](auto& f) { f.intersect = true; f.intersectName = "NOMINAL"; }},
        {"an element not in the store", [](auto& f) { f.intersect = true; f.intersectName = "GONE"; }},
        {"a prefix with a comma", [](auto& f) { f.prefix = "A,B"; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        autoconstruct::LinesPatternFields f;
        r.change(f);
        EXPECT_FALSE(autoconstruct::BuildLinesPattern(f));
        EXPECT_EQ(names(), (QStringList{"RING", "NOMINAL"}));
        EXPECT_EQ(boxes.shown().size(), 1);
    }
}

TEST_F(LinesPatternTest, OnlyCirclesLinesAndCurvesAreIntersected)
{
    // A dimension keeps its values as points: the engine would have cut the lines with them.
    d.InitPSeq();
    d.LoadLine(0, 0, 0, 0, 0, 5, 0, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
    d.SavePseq(QStringLiteral("DIS_1"));
    core::MacroRunningFlag = true;
    autoconstruct::LinesPatternFields f;
    f.intersect = true;
    f.intersectName = "DIS_1";
    EXPECT_FALSE(autoconstruct::BuildLinesPattern(f));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("DIS_1 is a DIM element"))) << engine::LastFailure().toStdString();
    EXPECT_EQ(names(), QStringList{"DIS_1"});
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(LinesPatternTest, ReplayFillsTheFieldsAndBuildsAtCreated)
{
    addCircleElement("CEN", 1, 2, 4);
    const auto replay = [&](const QString& step, const char* start, const char* end) {
        return autoconstruct::ReplayAutoConstructBlock(
            {linesPatternLine("Start"), linesPatternLine("PolarCenter", {"CEN"}), linesPatternLine("PatternType", {"1"}),
             linesPatternLine("PolarData", {step.toLatin1().constData(), start, end}),
             linesPatternLine("Options", {"1", "0", "Q"}), linesPatternLine("Created"), linesPatternLine("End")});
    };
    main.vars[0] = 10;
    ASSERT_EQ(replay("MacroVar0*2", "10", "50"), engine::ReplayOutcome::Done);
    ASSERT_EQ(namesStartingWith("Q_").size(), 3);
    for (int n = 1; n <= 3; ++n) {
        const StoredLine l = storedLine(QStringLiteral("Q_LIN_%1").arg(n));
        const double a = (10 + 20 * (n - 1)) * M_PI / 180;
        EXPECT_NEAR(l.u, std::cos(a), kDegreeTrigTolerance);
        EXPECT_NEAR(l.v, std::sin(a), kDegreeTrigTolerance);
        EXPECT_EQ(l.x, 1);
        EXPECT_EQ(l.y, 2);
    }
    // A block recorded without the angles runs from 0 to 179.
    clearDocument();
    addCircleElement("CEN", 1, 2, 4);
    ASSERT_EQ(replay("45", "", ""), engine::ReplayOutcome::Done);
    EXPECT_EQ(namesStartingWith("Q_").size(), 4);

    // A cancelled dialog (no "Created") makes nothing; a name not in the list fails the block.
    clearDocument();
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock({linesPatternLine("Start"), linesPatternLine("End")}),
              engine::ReplayOutcome::Done);
    core::MacroRunningFlag = true;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(
                  {linesPatternLine("Start"), linesPatternLine("Intersect", {"GONE"}), linesPatternLine("Created")}),
              engine::ReplayOutcome::Failed);
    EXPECT_TRUE(engine::LastFailure().contains("Error executing macro command LinesPattern"));
    EXPECT_TRUE(names().isEmpty());
}

} // namespace
