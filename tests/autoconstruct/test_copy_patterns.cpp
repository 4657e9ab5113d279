// Polar and rectangular copies against positions worked out by hand (turns by multiples of
// 30 and 90 degrees, moves by whole steps), their names, order and replay.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/CopyPatterns.h"
#include "drawcontrol/PlaneAxes.h"

namespace {

class CopyPatternsTest : public AutoConstructTest {
protected:
    void addPatternPoint(const QString& name, double x, double y, double z, double u = 0, double v = 0, double w = 0)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        const std::pair<const char*, double> values[] = {{"X", x}, {"Y", y}, {"Z", z}, {"U", u}, {"V", v}, {"W", w}};
        for (const auto& [key, value] : values)
            d.SetDoubleProp(QString::fromLatin1(key), value);
        d.SetLongProp(QStringLiteral("Color"), 255);
        d.SavePseq(name);
    }
    plotwerk::Point storedPosition(const QString& name)
    {
        plotwerk::Point p;
        EXPECT_TRUE(d.LoadPseqName(name)) << name.toStdString();
        p.x = d.GetDoubleProp(QStringLiteral("X"));
        p.y = d.GetDoubleProp(QStringLiteral("Y"));
        p.z = d.GetDoubleProp(QStringLiteral("Z"));
        p.U = d.GetDoubleProp(QStringLiteral("U"));
        p.V = d.GetDoubleProp(QStringLiteral("V"));
        p.w = d.GetDoubleProp(QStringLiteral("W"));
        return p;
    }
    static std::vector<clsCommand> copyPatternBlock(const char* command, std::initializer_list<const char*> args)
    {
        clsCommand start;
        start.CommandName = QString::fromLatin1(command);
        start.Arg1 = QStringLiteral("Start");
        QString* argSlots[] = {&start.Arg2, &start.Arg3, &start.Arg4, &start.Arg5, &start.Arg6};
        int k = 0;
        for (const char* a : args)
            *argSlots[k++] = QString::fromLatin1(a);
        clsCommand end;
        end.CommandName = start.CommandName;
        end.Arg1 = QStringLiteral("End");
        return {start, end};
    }
};

// Positions turn with pi as 3.1415926536 (Rot2D), a curve's points with 3.14159265 (the store's
// RotatePoints): a turned copy is exact to 1e-9 of its size.
#define EXPECT_POSITION(p, ex, ey, ez)     \
    do {                                   \
        EXPECT_NEAR((p).x, (ex), 1e-9);    \
        EXPECT_NEAR((p).y, (ey), 1e-9);    \
        EXPECT_NEAR((p).z, (ez), 1e-9);    \
    } while (0)

TEST_F(CopyPatternsTest, PolarCopiesOfAPointTurnAboutTheOriginAndLoseTheirColour)
{
    addPatternPoint("P", 10, 0, 0);
    ASSERT_TRUE(autoconstruct::RotatePattern("P", 3, 90));
    EXPECT_POSITION(storedPosition("P_1"), 0, 10, 0);
    EXPECT_POSITION(storedPosition("P_2"), -10, 0, 0);
    EXPECT_POSITION(storedPosition("P_3"), 0, -10, 0);
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0);
    EXPECT_EQ(main.active, QStringLiteral("P_3"));
    EXPECT_POSITION(storedPosition("P"), 10, 0, 0);   // the source stays
    EXPECT_EQ(names(), (QStringList{"P", "P_1", "P_2", "P_3"}));
}

TEST_F(CopyPatternsTest, PolarCopiesOfACurveTurnEveryPointAndNormal)
{
    // A row of points with normals (0, 1): copy 2 holds them turned by 60 degrees.
    addCurve("C", 12, [](int k, double& x, double& y, double& z) {
        x = 5 + k;
        y = 2;
        z = 3;
    });
    d.LoadPseqName("C");
    for (plotwerk::Point& p : d.GetPSeq()->points()) {
        p.U = 0;
        p.V = 1;
    }
    ASSERT_TRUE(autoconstruct::RotatePattern("C", 2, 30));
    const double c = std::cos(M_PI / 3), s = std::sin(M_PI / 3);   // copy 2: 60 degrees
    const std::vector<plotwerk::Point> source = points("C"), copy = points("C_2");
    ASSERT_EQ(copy.size(), source.size());
    for (size_t k = 0; k < copy.size(); ++k) {
        EXPECT_NEAR(copy[k].x, c * source[k].x - s * source[k].y, 1e-7);
        EXPECT_NEAR(copy[k].y, s * source[k].x + c * source[k].y, 1e-7);
        EXPECT_EQ(copy[k].z, 3);
        EXPECT_NEAR(copy[k].U, -s, 1e-8);
        EXPECT_NEAR(copy[k].V, c, 1e-8);
    }
}

TEST_F(CopyPatternsTest, VectorsOfCopiesByPlane)
{
    struct Row {
        const char* what;
        const char* plane;
        double u, v, w, step;
        int copy;
        double eu, ev, ew;
    };
    const double c60 = 0.5, s60 = std::sqrt(3.0) / 2;
    const Row rows[] = {
        {"YZ line (0,1,0) by 90", "YZ", 0, 1, 0, 90, 1, 0, 0, 1},
        {"YZ line, second copy", "YZ", 0, 1, 0, 90, 2, 0, -1, 0},
        {"YZ null vector becomes the unit vector at the angle", "YZ", 0, 0, 0, 30, 2, 0, c60, s60},
        {"XY null vector stays null", "XY", 0, 0, 0, 30, 2, 0, 0, 0},
        {"XY keeps the length", "XY", 2, 0, 5, 90, 1, 0, 2, 5},
        {"ZX turns W towards U and takes unit length", "ZX", 0, 0, 3, 90, 1, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearDocument();
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addPatternPoint("L", 0, 0, 0, r.u, r.v, r.w);
        ASSERT_TRUE(autoconstruct::RotatePattern("L", r.copy, r.step));
        const plotwerk::Point p = storedPosition(QStringLiteral("L_%1").arg(r.copy));
        EXPECT_NEAR(p.U, r.eu, 1e-9);
        EXPECT_NEAR(p.V, r.ev, 1e-9);
        EXPECT_NEAR(p.w, r.ew, 1e-9);
    }
}

TEST_F(CopyPatternsTest, RectangularCopiesInOrderAndByPlane)
{
    addPatternPoint("P", 1, 2, 3);
    ASSERT_TRUE(autoconstruct::RectPattern("P", 3, 10, 2, 5));
    EXPECT_EQ(names(), (QStringList{"P", "P_1_1", "P_1_2", "P_2_1", "P_2_2", "P_3_1", "P_3_2"}));
    const double moved[][2] = {{0, 0}, {0, 5}, {10, 0}, {10, 5}, {20, 0}, {20, 5}};
    const QStringList copies = names().mid(1);
    for (int k = 0; k < copies.size(); ++k)
        EXPECT_POSITION(storedPosition(copies[k]), 1 + moved[k][0], 2 + moved[k][1], 3);
    EXPECT_EQ(main.active, QStringLiteral("P_3_2"));

    // "ZX": step X along Z, step Y along X, the curve's points alike.
    clearDocument();
    core::CurrentWorkPlane = QStringLiteral("ZX");
    addCurve("C", 3, [](int k, double& x, double& y, double& z) {
        x = k;
        y = 7;
        z = 2 * k;
    });
    d.LoadPseqName("C");
    d.SetDoubleProp(QStringLiteral("X"), 1);
    ASSERT_TRUE(autoconstruct::RectPattern("C", 2, 10, 2, 5));
    EXPECT_POSITION(storedPosition("C_2_2"), 1 + 5, 0, 10);
    const std::vector<plotwerk::Point> pts = points("C_2_2");
    ASSERT_EQ(pts.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_POSITION(pts[static_cast<size_t>(k)], k + 5, 7, 2 * k + 10);
    EXPECT_POSITION(points("C_1_1")[2], 2, 7, 4);   // the first copy lies on the source
}

TEST_F(CopyPatternsTest, NoCopiesForCountsOfZeroAndAMissingNameChangesNothing)
{
    addPatternPoint("P", 1, 0, 0);
    EXPECT_TRUE(autoconstruct::RotatePattern("P", 0, 90));
    EXPECT_TRUE(autoconstruct::RectPattern("P", 3, 1, 0, 1));
    EXPECT_EQ(names(), QStringList{"P"});

    core::MacroRunningFlag = true;
    EXPECT_FALSE(autoconstruct::RotatePattern("Q", 3, 90));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains("Q"));
    EXPECT_EQ(names(), QStringList{"P"});
}

TEST_F(CopyPatternsTest, ReplayEvaluatesTheFieldsAndRoundsCountsHalfToEven)
{
    addPatternPoint("P", 10, 0, 0);
    main.vars[1] = 45;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("PolarPattern", {"P", "2.5", "MacroVar1*2"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{"P", "P_1", "P_2"}));
    EXPECT_POSITION(storedPosition("P_2"), -10, 0, 0);

    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("RectPattern", {"P", "1", "0", "3.5", "2"})),
              engine::ReplayOutcome::Done);
    EXPECT_POSITION(storedPosition("P_1_4"), 10, 6, 0);

    core::MacroRunningFlag = true;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("PolarPattern", {"Gone", "3", "90"})),
              engine::ReplayOutcome::Failed);
    EXPECT_EQ(names().size(), 7);
}

} // namespace
