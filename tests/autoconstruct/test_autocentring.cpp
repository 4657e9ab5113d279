// Circles centred into curves against closed forms: a circle resting in a V (centre and
// contact points from the flanks' geometry) and one circle in every gap of a star whose
// straight flanks give the rest position by the distance of a point from a line.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoCentring.h"
#include "autoconstruct/AutoConstructMacroReplay.h"

#include <QFile>

namespace {

class AutoCentringTest : public AutoConstructTest {
protected:
    // y = |x| for x in [-5, 5] as 2n + 1 points, in the plane's two coordinates, at `level`
    // across the plane.
    void addVee(const QString& name, int n, const QString& plane = "XY", double p0 = 0, double q0 = 0,
                double turnDeg = 0, double level = 0)
    {
        const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
        const double c = std::cos(turnDeg * M_PI / 180), s = std::sin(turnDeg * M_PI / 180);
        d.InitPSeq();
        for (int k = -n; k <= n; ++k) {
            const double x = 5.0 * k / n, y = std::abs(x);
            plotwerk::Point pt;
            pt.*ax->p = p0 + c * x - s * y;
            pt.*ax->q = q0 + s * x + c * y;
            pt.*ax->c = level;
            d.LoadLine(pt.x, pt.y, pt.z, 0, 0, 0, 0, 0.02, -0.02);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(name);
    }
    plotwerk::Point storedCentre(const QString& name)
    {
        plotwerk::Point p;
        EXPECT_TRUE(d.LoadPseqName(name)) << name.toStdString();
        p.x = d.GetDoubleProp("X");
        p.y = d.GetDoubleProp("Y");
        p.z = d.GetDoubleProp("Z");
        return p;
    }
    static std::vector<clsCommand> centringBlock(const char* command, std::initializer_list<const char*> args)
    {
        clsCommand start;
        start.CommandName = QString::fromLatin1(command);
        start.Arg1 = QStringLiteral("Start");
        QString* argSlots[] = {&start.Arg2, &start.Arg3, &start.Arg4, &start.Arg5, &start.Arg6,
                            &start.Arg7, &start.Arg8, &start.Arg9, &start.Arg10};
        int k = 0;
        for (const char* a : args)
            *argSlots[k++] = QString::fromLatin1(a);
        return {start};
    }
};

TEST_F(AutoCentringTest, CircleRestsInAVeeWithItsContactPoints)
{
    // Radius 1 between the flanks y = |x|: centre at sqrt(2), contacts at (+-1/sqrt(2), 1/sqrt(2)).
    const int n = 5000;
    const double spacing = 5.0 * std::sqrt(2.0) / n;
    addVee("V", n);
    d.LoadPseqName("V");
    ASSERT_TRUE(autoconstruct::AutoCenter("C1", "0", "10", "0", "2", "-90", 0, "1", true));
    const plotwerk::Point c = storedCentre("C1");
    EXPECT_NEAR(c.x, 0, spacing);
    EXPECT_NEAR(c.y, std::sqrt(2.0), spacing);
    EXPECT_EQ(d.GetDoubleProp("A"), 2);
    EXPECT_EQ(d.GetDoubleProp("W"), 1);
    EXPECT_EQ(main.active, QStringLiteral("C1"));
    const plotwerk::Point p1 = storedCentre("C1_1P"), p2 = storedCentre("C1_2P");
    EXPECT_NEAR(std::abs(p1.x), M_SQRT1_2, spacing);
    EXPECT_NEAR(p1.y, M_SQRT1_2, spacing);
    EXPECT_NEAR(p2.x, -p1.x, 2 * spacing) << "one contact on each flank";
    EXPECT_NEAR(p2.y, M_SQRT1_2, spacing);
}

TEST_F(AutoCentringTest, CirclesAndContactPointsLieInTheSectionOfTheCurveInEveryPlane)
{
    // The vee at a level across each plane, the circle started from another level: the circle
    // rests against the curve, in the curve's section, at the closed form's place.
    const int n = 1000;
    const double spacing = 5.0 * std::sqrt(2.0) / n;
    const struct {
        const char* plane;
        const char* across;
        double level;
    } sections[] = {{"XY", "Z", 7}, {"YZ", "X", 5}, {"ZX", "Y", -3}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.plane);
        core::CurrentWorkPlane = QString::fromLatin1(s.plane);
        const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
        addVee("V", n, core::CurrentWorkPlane, 0, 0, 0, s.level);
        addCircleElement("C1", 0, 10, 2, core::CurrentWorkPlane);
        d.LoadPseqName("C1");
        d.SetDoubleProp(QString::fromLatin1(s.across), s.level + 40);
        d.LoadPseqName("V");
        ASSERT_TRUE(autoconstruct::AutoCenter1("C1", "C1", "-90", 0, "1", false)) << boxes.lastPrompt().toStdString();
        const plotwerk::Point c = storedCentre("C1"), p1 = storedCentre("C1_1P"), p2 = storedCentre("C1_2P");
        EXPECT_NEAR(c.*ax->p, 0, spacing);
        EXPECT_NEAR(c.*ax->q, std::sqrt(2.0), spacing);
        EXPECT_NEAR(std::abs(p1.*ax->p), M_SQRT1_2, spacing);
        EXPECT_NEAR(p2.*ax->q, M_SQRT1_2, spacing);
        for (const plotwerk::Point& p : {c, p1, p2})
            EXPECT_EQ(p.*ax->c, s.level);
        clearDocument();
    }
    // The gap pattern starts every circle at level 0: each rests at the star's level.
    core::CurrentWorkPlane = QStringLiteral("XY");
    addStar("STAR", 0, 0, 200, 12, 7);
    d.LoadPseqName("STAR");
    ASSERT_TRUE(autoconstruct::AutoCenterPattern("CEN_", 3, 0, 16, false, {})) << boxes.lastPrompt().toStdString();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(storedCentre(QStringLiteral("CEN_CIR%1").arg(i)).z, 7) << i;
}

TEST_F(AutoCentringTest, ParameterFileOfTheYZPlaneAndTheCirclesOwnValues)
{
    // C1 at (0, 4, 7), diameter 6, angle 30; the vee lies ahead along 30 degrees, opening back.
    core::CurrentWorkPlane = QStringLiteral("YZ");
    addVee("V", 2000, "YZ", 4 + 20 * std::cos(M_PI / 6), 7 + 20 * std::sin(M_PI / 6), 30 + 90);
    addCircleElement("C1", 4, 7, 6, "YZ");
    d.LoadPseqName("C1");
    d.SetLongProp("Color", 255);
    d.SetBoolProp("Visible", false);
    d.LoadPseqName("V");
    ASSERT_TRUE(autoconstruct::AutoCenter1("C1", "C1", "30", 0, "0", false));
    QFile par(paths().parameterFile());
    ASSERT_TRUE(par.open(QIODevice::ReadOnly));
    EXPECT_EQ(par.readAll(), QByteArray("function=10\r\nplane=YZ\r\nxstart=0\r\nystart=4\r\nzstart=7\r\n"
                                        "diameter=6\r\nangle=30\r\ncentertype=0\r\n"));
    d.LoadPseqName("C1");
    EXPECT_EQ(d.GetDoubleProp("A"), 6);
    EXPECT_EQ(d.GetDoubleProp("U"), 1);
    EXPECT_EQ(d.GetLongProp("Color"), core::AppSettings.DefColorCIR);
    EXPECT_TRUE(d.GetBoolProp("Visible"));
    EXPECT_FALSE(d.HasPseqName("C1_1P"));
    EXPECT_EQ(main.listUpdates, 0);
}

TEST_F(AutoCentringTest, RefusalsLeaveTheDocumentAsItWas)
{
    addVee("V", 200);
    addCircleElement("C1", 0, 10, 2);
    struct Row {
        const char* what;
        const char* current;
        const char* circle;
        const char* angle;
        const char* says;
    };
    const Row rows[] = {
        {"no rest position: moving away from the curve", "V", "C1", "90", "no rest position"},
        {"the current element is no curve", "C1", "C1", "-90", "no curve"},
        {"a circle the store lacks", "V", "C9", "-90", "C9"},
        {"an angle that is no number", "V", "C1", "down", "not a number"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        d.LoadPseqName(r.current);
        EXPECT_FALSE(autoconstruct::AutoCenter1("C1", r.circle, r.angle, 0, "1", true));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(r.says)) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(names(), (QStringList{"V", "C1"}));
        EXPECT_EQ(storedCentre("C1").y, 10);
    }
}

TEST_F(AutoCentringTest, OneCircleInEveryGapOfAStarOffTheOrigin)
{
    // Gap at 30 degrees: root R = 14 (cos 30, sin 30), tip T = (20, 0). The centre lies on the
    // bisector at s with distance 1.5 from the flank RT: s = 14 + 1.5 |T - R| / |(T - R) x u30|.
    const double rx = 14 * std::cos(M_PI / 6), ry = 14 * std::sin(M_PI / 6);
    const double tx = 20 - rx, ty = -ry;
    const double s = 14 + 1.5 * std::hypot(tx, ty) / std::abs(tx * 0.5 - ty * std::cos(M_PI / 6));
    ASSERT_NEAR(s, 15.58053, 1e-5);
    addStar("STAR", 5, -3, 600);
    d.LoadPseqName("STAR");
    std::vector<int> heard;
    ASSERT_TRUE(autoconstruct::AutoCenterPattern("CEN_", 3, 26.65064, 9.5, false,
                                                 [&](int i, int n) { heard.push_back(i * 10 + n); }));
    EXPECT_EQ(heard, (std::vector<int>{16, 26, 36, 46, 56, 66}));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const plotwerk::Point c = storedCentre(QStringLiteral("CEN_CIR%1").arg(i));
        const double a = (30 + 60 * (i - 1)) * M_PI / 180;
        EXPECT_NEAR(c.x, 5 + s * std::cos(a), 1e-3);
        EXPECT_NEAR(c.y, -3 + s * std::sin(a), 1e-3);
        EXPECT_EQ(d.GetDoubleProp("A"), 3);
    }
    const plotwerk::Point first = storedCentre("CEN_CIR1");
    EXPECT_NEAR(first.x, 18.49314, 1e-3);
    EXPECT_NEAR(first.y, 4.79027, 1e-3);
    EXPECT_EQ(main.listUpdates, 1);
}

TEST_F(AutoCentringTest, OddCrossingsMakeNothingAndReplayRunsThePattern)
{
    // Eleven flanks of the star cross their fitted circle eleven times.
    addStar("OPEN", 0, 0, 200, 11);
    d.LoadPseqName("OPEN");
    EXPECT_FALSE(autoconstruct::AutoCenterPattern("O_", 3, 0, 25, false));
    // The message keeps its first words and says what is wrong: the count and what it means.
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("Odd number of teeth found!"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("OPEN crosses its fitted circle"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral(" 11 times; a toothed curve crosses it twice per tooth")));
    EXPECT_EQ(names(), QStringList{"OPEN"});

    // The blocks replay the single circle and the pattern.
    addStar("STAR", 0, 0, 200);
    addCircleElement("PIN", 0, 17, 3);
    main.vars[3] = 90;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(centringBlock("AutoCenter", {"STAR", "PIN", "", "", "", "", "MacroVar3+180", "0", "1"})),
              engine::ReplayOutcome::Done);
    EXPECT_TRUE(d.HasPseqName("PIN_1P"));
    EXPECT_NEAR(storedCentre("PIN").x, 0, 1e-2) << "rests in the gap at 90 degrees";
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(centringBlock("AutoCenterPattern", {"STAR", "G_", "3", "0", "25", "0"})),
              engine::ReplayOutcome::Done);
    EXPECT_NEAR(storedCentre("G_CIR1").y, 15.58053, 1e-2);
    EXPECT_TRUE(d.HasPseqName("G_CIR6"));
    EXPECT_FALSE(d.HasPseqName("O_CIR1"));
    EXPECT_FALSE(d.HasPseqName("G_CIR7"));

    core::MacroRunningFlag = true;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(centringBlock("AutoCenterPattern", {"GONE", "G_", "3", "0", "25", "0"})),
              engine::ReplayOutcome::Failed);
    EXPECT_TRUE(engine::LastFailure().contains("GONE"));
}

} // namespace
