// Scaling of curves against coordinates worked out by hand, and normals against the exact
// normals of the scaled shape (an ellipse from a circle, a mirrored circle).
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/CurveScaling.h"

namespace {

class CurveScalingTest : public AutoConstructTest {
protected:
    // A closed circle of radius r about the origin with unit outward normals.
    void addNormalCircle(const QString& name, int n, double r)
    {
        addCircle(name, n, r);
        d.LoadPseqName(name);
        for (plotwerk::Point& p : d.GetPSeq()->points()) {
            p.U = p.x / r;
            p.V = p.y / r;
        }
    }
    void addSinglePoint(const QString& name, double x, double y, double z, bool visible = true)
    {
        addCurve(name, 1, [=](int, double& px, double& py, double& pz) {
            px = x;
            py = y;
            pz = z;
        });
        d.LoadPseqName(name);
        d.GetPSeq()->points()[0].V = 1;
        d.SetBoolProp(QStringLiteral("Visible"), visible);
    }
    static std::vector<clsCommand> scaleBlock(const char* command, std::initializer_list<const char*> args)
    {
        clsCommand start;
        start.CommandName = QString::fromLatin1(command);
        start.Arg1 = QStringLiteral("Start");
        QString* argSlots[] = {&start.Arg2, &start.Arg3, &start.Arg4, &start.Arg5, &start.Arg6, &start.Arg7, &start.Arg8};
        int k = 0;
        for (const char* a : args)
            *argSlots[k++] = QString::fromLatin1(a);
        return {start};
    }
};

TEST_F(CurveScalingTest, PointsScaleAboutTheReferenceInThePlanesAxes)
{
    struct Row {
        const char* what;
        const char* plane;
        double sx, sy, rx, ry;
        double in[3], out[3];
    };
    const Row rows[] = {
        {"XY about (1, 1)", "XY", 2, 2, 1, 1, {3, 5, 7}, {5, 9, 7}},
        {"ZX: first factor on Z, second on X", "ZX", 2, 3, 1, 10, {20, 5, 4}, {40, 5, 7}},
        {"YZ", "YZ", 3, 0.5, 0, 2, {9, 1, 4}, {9, 3, 3}},
        {"factor -1 mirrors about the reference", "XY", -1, 1, 2, 0, {5, 5, 0}, {-1, 5, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearDocument();
        addSinglePoint("C", r.in[0], r.in[1], r.in[2]);
        ASSERT_TRUE(autoconstruct::ScaleCurves1(QString::fromLatin1(r.plane), r.sx, r.sy, "C", r.rx, r.ry));
        const plotwerk::Point p = points("C")[0];
        EXPECT_DOUBLE_EQ(p.x, r.out[0]);
        EXPECT_DOUBLE_EQ(p.y, r.out[1]);
        EXPECT_DOUBLE_EQ(p.z, r.out[2]);
        EXPECT_EQ(main.active, QStringLiteral("C"));
    }
    EXPECT_EQ(points("C")[0].V, 1) << "a mirror across X keeps a normal along Y";
}

TEST_F(CurveScalingTest, NormalsFollowTheScaledShape)
{
    // Equal positive factors: normals untouched, bit for bit.
    addNormalCircle("A", 36, 5);
    const std::vector<plotwerk::Point> before = points("A");
    ASSERT_TRUE(autoconstruct::ScaleCurves1("XY", 3, 3, "A", 0, 0));
    const std::vector<plotwerk::Point> equal = points("A");
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(equal[k].U, before[k].U);
        EXPECT_EQ(equal[k].V, before[k].V);
    }
    // Ellipse x = 2 r cos t, y = r sin t: its outward normal is along (x / 4, y).
    addNormalCircle("E", 36, 5);
    ASSERT_TRUE(autoconstruct::ScaleCurves1("XY", 2, 1, "E", 0, 0));
    for (const plotwerk::Point& p : points("E")) {
        const double nx = p.x / 4, ny = p.y, len = std::hypot(nx, ny);
        EXPECT_NEAR(p.U, nx / len, 1e-12);
        EXPECT_NEAR(p.V, ny / len, 1e-12);
    }
    // A negative factor (equal or not) keeps a closed curve's normals pointing outward.
    for (const auto& [sx, sy] : {std::pair{-1.0, -1.0}, std::pair{-1.0, 1.0}, std::pair{1.0, -2.0}}) {
        SCOPED_TRACE(sx + 10 * sy);
        addNormalCircle("M", 36, 5);
        ASSERT_TRUE(autoconstruct::ScaleCurves1("XY", sx, sy, "M", 0, 0));
        for (const plotwerk::Point& p : points("M")) {
            EXPECT_GT(p.U * p.x + p.V * p.y, 0);
            EXPECT_NEAR(std::hypot(p.U, p.V), 1, 1e-12);
        }
    }
}

TEST_F(CurveScalingTest, ScopesAndRefusals)
{
    addSinglePoint("Shown", 1, 1, 0);
    addSinglePoint("Hidden", 1, 1, 0, false);
    addPoint("Pnt");
    struct Row {
        const char* what;
        int scope;
        const char* current;
        double shown, hidden;
    };
    const Row rows[] = {
        {"0: the current curve", 0, "Hidden", 1, 2},
        {"0: a current element that is no curve", 0, "Pnt", 1, 1},
        {"1: visible curves", 1, "Pnt", 2, 1},
        {"2: every curve", 2, "Pnt", 2, 2},
        {"another scope: none", 3, "Shown", 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        for (const char* name : {"Shown", "Hidden"}) {
            d.LoadPseqName(name);
            d.GetPSeq()->points()[0].x = 1;
        }
        d.LoadPseqName(r.current);
        autoconstruct::ScaleCurves(2, 1, r.scope, 0, 0);
        EXPECT_EQ(d.GetPSeqName(), QString::fromLatin1(r.current)) << "the current element stays";
        EXPECT_EQ(points("Shown")[0].x, r.shown);
        EXPECT_EQ(points("Hidden")[0].x, r.hidden);
    }
    core::MacroRunningFlag = true;
    EXPECT_FALSE(autoconstruct::ScaleCurves1("XY", 2, 2, "Gone", 0, 0));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_EQ(points("Shown")[0].x, 1);
}

TEST_F(CurveScalingTest, ReplayScalesInTheRecordedPlaneAndSetsIt)
{
    addSinglePoint("C", 20, 5, 4);
    main.vars[2] = 3;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(scaleBlock("ScaleCurves1", {"ZX", "2", "MacroVar2", "C", "1", "10"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentWorkPlane, QStringLiteral("XY")) << "ScaleCurves1 leaves the work plane";
    EXPECT_DOUBLE_EQ(points("C")[0].x, 40);
    EXPECT_DOUBLE_EQ(points("C")[0].z, 7);

    // "ScaleCurves": the plane becomes the work plane; references that do not evaluate are 0.
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(scaleBlock("ScaleCurves", {"YZ", "C", "1", "2", "0", "(", "("})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(core::CurrentWorkPlane, QStringLiteral("YZ"));
    EXPECT_DOUBLE_EQ(points("C")[0].z, 14);
    EXPECT_DOUBLE_EQ(points("C")[0].y, 5);
}

} // namespace
