// Crossings of lines and circles against hand-worked geometry, crossings with curves through
// the real engine program, and the proposal of the result name.
#include "../engine/EngineTest.h"

#include "common/geometry/DegMath.h"
#include "core/ProgramValues.h"
#include "engine/EngineReport.h"
#include "generate/IntersectionPoints.h"
#include "generate/frmINTPNT.h"

#include <QListWidget>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

struct IntersectionElementSpec {
    const char* name;
    const char* type;
    double x, y, z, u, v, w, a;
};
struct IntersectionPointSpec {
    const char* name;
    double x, y, z;
};

class IntersectionPointsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::CurrentWorkPlane = QStringLiteral("XY");
        engine::ClearLastFailure();
    }
    void addIntersectionElement(const IntersectionElementSpec& e)
    {
        d.InitPSeq();
        const char* props[] = {"X", "Y", "Z", "U", "V", "W", "A"};
        const double values[] = {e.x, e.y, e.z, e.u, e.v, e.w, e.a};
        for (int k = 0; k < 7; ++k)
            d.SetDoubleProp(QLatin1String(props[k]), values[k]);
        d.SetStringProp(QStringLiteral("EleType"), QLatin1String(e.type));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(QLatin1String(e.name));
    }
    void expectIntersectionPoint(const IntersectionPointSpec& p, double tol, const char* what)
    {
        ASSERT_TRUE(d.LoadPseqName(QLatin1String(p.name))) << what << " " << p.name;
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("PNT")) << what;
        EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("X")), p.x, tol) << what << " " << p.name;
        EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("Y")), p.y, tol) << what << " " << p.name;
        EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("Z")), p.z, tol) << what << " " << p.name;
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible"))) << what;
        EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowPoints"))) << what;
        EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0) << what;
    }
    void clearIntersectionDocument()
    {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }
};

TEST_F(IntersectionPointsTest, LinesAndCirclesCrossWhereTheGeometrySays)
{
    struct Case {
        const char* what;
        const char* plane;
        IntersectionElementSpec e1, e2;
        std::vector<IntersectionPointSpec> expected;   // empty: nothing made, failure told
        double tol = 1e-12;
    } cases[] = {
        {"lines: Z from the first line", "XY", {"L1", "LIN", 0, 2, 0, 1, 0, 0, 0}, {"L2", "LIN", 3, 0, 5, 1, 1, 0, 0},
         {{"R", 5, 2, 0}}},
        {"vertical against horizontal", "XY", {"L1", "LIN", 3, 0, 0, 0, 1, 0, 0}, {"L2", "LIN", 0, 2, 0, 1, 0, 0, 0},
         {{"R", 3, 2, 0}}},
        {"vertical lines of opposite direction are parallel", "XY", {"L1", "LIN", 0, 0, 0, 0, 1, 0, 0},
         {"L2", "LIN", 5, 0, 0, 0, -1, 0, 0}, {}},
        {"parallel slanted lines", "XY", {"L1", "LIN", 0, 0, 0, 1, 1, 0, 0}, {"L2", "LIN", 0, 1, 0, 2, 2, 0, 0}, {}},
        // Lines at 90 and 270 degrees as angles store them: not exactly opposite (pi written
        // 3.1415926536), and once crossed at (-2.5, 4.9e11).
        {"90 and 270 degrees through (0,0) and (5,0) are parallel", "XY",
         {"L1", "LIN", 0, 0, 0, geom::CosDeg(90), geom::SinDeg(90), 0, 0},
         {"L2", "LIN", 5, 0, 0, geom::CosDeg(270), geom::SinDeg(270), 0, 0}, {}},
        // Nearly parallel but crossing: the line through (0, 1e-3) at 1e-5 degrees meets the
        // X axis at -1e-3 cos a / sin a, about -5729.6.
        {"1e-5 degrees apart still cross", "XY", {"L1", "LIN", 0, 1e-3, 0, geom::CosDeg(1e-5), geom::SinDeg(1e-5), 0, 0},
         {"L2", "LIN", 5, 0, 0, -1, 0, 0, 0}, {{"R", -1e-3 * geom::CosDeg(1e-5) / geom::SinDeg(1e-5), 0, 0}}, 1e-8},
        {"lines in YZ: X from the first line", "YZ", {"L1", "LIN", 7, 0, 2, 0, 1, 0, 0},
         {"L2", "LIN", 9, 3, 0, 0, 0, 1, 0}, {{"R", 7, 3, 2}}},
        {"circles (0,0) and (8,0), diameter 10", "XY", {"C1", "CIR", 0, 0, 0, 0, 0, 1, 10},
         {"C2", "CIR", 8, 0, 0, 0, 0, 1, 10}, {{"R1", 4, 3, 0}, {"R2", 4, -3, 0}}},
        {"touching circles give one spot twice", "XY", {"C1", "CIR", 0, 0, 0, 0, 0, 1, 10},
         {"C2", "CIR", 10, 0, 0, 0, 0, 1, 10}, {{"R1", 5, 0, 0}, {"R2", 5, 0, 0}}},
        {"concentric circles", "XY", {"C1", "CIR", 1, 1, 0, 0, 0, 1, 10}, {"C2", "CIR", 1, 1, 0, 0, 0, 1, 4}, {}},
        {"line along X through a circle at Z 7", "XY", {"L1", "LIN", 0, 0, 0, 1, 0, 0, 0},
         {"C1", "CIR", 0, 0, 7, 0, 0, 1, 10}, {{"R1", 5, 5e-9, 7}, {"R2", -5, -5e-9, 7}}},
        {"circle first: still line and circle, Z from the circle", "XY", {"C1", "CIR", 0, 0, 7, 0, 0, 1, 10},
         {"L1", "LIN", 0, 3, 1, 0, 1, 0, 0}, {{"R1", 0, 5, 7}, {"R2", 0, -5, 7}}},
        {"tangent line", "XY", {"L1", "LIN", -4, 5, 0, 1, 0, 0, 0}, {"C1", "CIR", 0, 0, 0, 0, 0, 1, 10},
         {{"R1", 0, 5, 0}, {"R2", 0, 5, 0}}, 1e-8 /* the stand-in 1e-8 for a level line's rise */},
        {"line missing the circle", "XY", {"L1", "LIN", 0, 6, 0, 1, 0, 0, 0}, {"C1", "CIR", 0, 0, 0, 0, 0, 1, 10}, {}},
    };
    for (const Case& c : cases) {
        clearIntersectionDocument();
        core::CurrentWorkPlane = QLatin1String(c.plane);
        addIntersectionElement(c.e1);
        addIntersectionElement(c.e2);
        boxes.clear();
        const QStringList made = generate::CreateIntPoint(QStringLiteral("R"), QLatin1String(c.e1.name),
                                                          QLatin1String(c.e2.name), false);
        EXPECT_EQ(made.size(), static_cast<qsizetype>(c.expected.size())) << c.what;
        EXPECT_EQ(d.CountPSeq(), 2 + static_cast<int>(c.expected.size())) << c.what;
        for (const IntersectionPointSpec& p : c.expected)
            expectIntersectionPoint(p, c.tol, c.what);
        EXPECT_EQ(boxes.shown().isEmpty(), !c.expected.empty()) << c.what << ": a failure is told, a result is not";
    }
}

TEST_F(IntersectionPointsTest, MissingNamesAndOtherTypesMakeNothing)
{
    addIntersectionElement({"L1", "LIN", 0, 0, 0, 1, 0, 0, 0});
    addIntersectionElement({"P1", "PNT", 1, 1, 0, 0, 0, 0, 0});
    core::MacroRunningFlag = true;
    EXPECT_TRUE(generate::CreateIntPoint(QStringLiteral("R"), QStringLiteral("L1"), QStringLiteral("NOPE"), false).isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag) << "a missing name stops a run";
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("NOPE")));
    core::MacroAbortFlag = false;
    // The dialog offers no points: a replayed block naming one is refused and says so.
    EXPECT_TRUE(generate::CreateIntPoint(QStringLiteral("R"), QStringLiteral("L1"), QStringLiteral("P1"), false).isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag) << "a pair of other types stops a run";
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("P1 is a PNT element"))) << engine::LastFailure().toStdString();
    EXPECT_EQ(d.CountPSeq(), 2);
}

TEST_F(IntersectionPointsTest, CurvesCrossThroughTheEngine)
{
    // A closed circle of radius 10 with points at 0.5, 1.5, ... degrees: its chords lie at most
    // 10 (1 - cos 0.5 deg) = 3.8e-4 inside the circle.
    d.InitPSeq();
    for (int k = 0; k < 360; ++k) {
        const double a = (k + 0.5) * M_PI / 180;
        d.LoadLine(10 * std::cos(a), 10 * std::sin(a), 0, 0, 0, 0, 0, 0.02, -0.02);
    }
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("Closed"), true);
    d.SavePseq(QStringLiteral("RING"));
    addIntersectionElement({"DOWN", "LIN", 0, 0, 0, 0, -1, 0, 0});
    const QStringList cut = generate::CreateIntPoint(QStringLiteral("CUT"), QStringLiteral("DOWN"), QStringLiteral("RING"), false);
    ASSERT_EQ(cut, (QStringList{"CUT1", "CUT2"})) << engine::LastFailure().toStdString();
    double ySum = 0;
    for (const QString& name : cut) {
        d.LoadPseqName(name);
        const double x = d.GetDoubleProp(QStringLiteral("X")), y = d.GetDoubleProp(QStringLiteral("Y"));
        EXPECT_NEAR(std::hypot(x, y), 10, 4e-4) << name.toStdString();
        EXPECT_NEAR(x, 0, 1e-9) << name.toStdString();
        ySum += y;
    }
    EXPECT_NEAR(ySum, 0, 1e-9) << "one crossing above, one below";

    // Straight curves: the crossings are exact.
    addCurve(QStringLiteral("ALONG"), 21, [](int k, double& x, double& y, double&) { x = k - 10.5; y = 0; });
    addCurve(QStringLiteral("UP"), 11, [](int k, double& x, double& y, double&) { x = 2.25; y = k - 5.5; });
    addCurve(QStringLiteral("FAR"), 5, [](int k, double& x, double& y, double&) { x = k; y = 50; });
    addIntersectionElement({"C5", "CIR", 0, 0, 0, 0, 0, 1, 10});
    const QStringList withCircle =
        generate::CreateIntPoint(QStringLiteral("K"), QStringLiteral("C5"), QStringLiteral("ALONG"), false);
    ASSERT_EQ(withCircle.size(), 2) << engine::LastFailure().toStdString();
    QList<double> xs;
    for (const QString& name : withCircle) {
        d.LoadPseqName(name);
        xs << d.GetDoubleProp(QStringLiteral("X"));
        EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("Y")), 0, 1e-9);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], -5, 1e-6);
    EXPECT_NEAR(xs[1], 5, 1e-6);
    ASSERT_EQ(generate::CreateIntPoint(QStringLiteral("X"), QStringLiteral("ALONG"), QStringLiteral("UP"), false),
              QStringList{QStringLiteral("X1")});
    expectIntersectionPoint({"X1", 2.25, 0, 0}, 1e-6, "two straight curves");

    const int before = d.CountPSeq();
    boxes.clear();
    EXPECT_TRUE(generate::CreateIntPoint(QStringLiteral("N"), QStringLiteral("ALONG"), QStringLiteral("FAR"), false).isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1) << "no crossing is told, not passed over";
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("ALONG and FAR do not cross"))) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(d.CountPSeq(), before);
    core::MacroRunningFlag = true;
    EXPECT_TRUE(generate::CreateIntPoint(QStringLiteral("N"), QStringLiteral("FAR"), QStringLiteral("C5"), false).isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag) << "under a run: the abort flag and the reason";
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("FAR and C5 do not cross")));
    EXPECT_EQ(d.CountPSeq(), before);
}

TEST_F(IntersectionPointsTest, FailedEngineRunMakesNothingAndIsTold)
{
    addCurve(QStringLiteral("ALONG"), 21, [](int k, double& x, double& y, double&) { x = k - 10.5; y = 0; });
    addIntersectionElement({"L1", "LIN", 3, -5, 0, 0, 1, 0, 0});
    ASSERT_EQ(generate::CreateIntPoint(QStringLiteral("OK"), QStringLiteral("ALONG"), QStringLiteral("L1"), false).size(), 1);
    // The engine is gone: the earlier run's result file must not be read as this run's.
    ASSERT_TRUE(QFile::remove(core::ProgramFolder + QStringLiteral("curve")));
    const int before = d.CountPSeq();
    core::MacroRunningFlag = true;
    EXPECT_TRUE(generate::CreateIntPoint(QStringLiteral("BAD"), QStringLiteral("ALONG"), QStringLiteral("L1"), false).isEmpty());
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_FALSE(engine::LastFailure().isEmpty());
    EXPECT_EQ(d.CountPSeq(), before);
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("BAD1")));
}

TEST_F(IntersectionPointsTest, ProposedNameIsFreeInAnyStoreOrder)
{
    struct Case {
        QStringList stored;
        const char* proposed;
    } cases[] = {
        {{}, "INT_1"},
        {{"INT_1", "INT_2"}, "INT_3"},
        {{"INT_2", "INT_1"}, "INT_3"},
        {{"INT_12"}, "INT_2"},
        {{"INT_21", "INT_22", "INT_1"}, "INT_3"},
        {{"LIN_1", "INT_x"}, "INT_1"},
    };
    for (const Case& c : cases) {
        clearIntersectionDocument();
        for (const QString& name : c.stored)
            addPoint(name);
        EXPECT_EQ(generate::ProposeIntersectionName(d), QLatin1String(c.proposed)) << c.stored.join(',').toStdString();
    }
}

TEST_F(IntersectionPointsTest, DialogRefusesOneElementTwiceAndMovesItsProposalOn)
{
    addIntersectionElement({"L1", "LIN", 0, 2, 0, 1, 0, 0, 0});
    addIntersectionElement({"L2", "LIN", 3, 0, 5, 1, 1, 0, 0});
    addPoint(QStringLiteral("P1"));
    frmINTPNT dlg;
    EXPECT_EQ(dlg.List1->count(), 2) << "points are not offered";
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("INT_1"));
    dlg.List1->setCurrentRow(0);
    dlg.List2->setCurrentRow(0);
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    dlg.List2->setCurrentRow(1);
    ASSERT_TRUE(dlg.OKButton_Click());
    expectIntersectionPoint({"INT_1", 5, 2, 0}, 1e-12, "dialog");
    EXPECT_EQ(dlg.txtResCurve->text(), QStringLiteral("INT_2"));
    EXPECT_TRUE(dlg.List2->selectedItems().isEmpty());
}

TEST_F(IntersectionPointsTest, PickChoosesTheNearestElementInTheList)
{
    addIntersectionElement({"L1", "LIN", 0, 2, 0, 1, 0, 0, 0});
    addIntersectionElement({"C1", "CIR", 0, 0, 0, 0, 0, 1, 10});
    frmINTPNT dlg;
    main.picker.elements << 2;
    ASSERT_TRUE(dlg.pickInto(dlg.List2));
    EXPECT_EQ(dlg.List2->selectedItems().front()->text(), QStringLiteral("C1"));
    EXPECT_FALSE(dlg.pickInto(dlg.List1)) << "a cancelled pick changes nothing";
}

} // namespace

TEST_F(IntersectionPointsTest, CurvesCrossOnceAtTheirSeamAtTheirLevelInEveryPlane)
{
    // A generated full circle about (3, 4) of radius 10 (0 to 360 degrees: 65 points, the last
    // computed at 360, not marked closed) at a level across each plane. A line through its
    // centre and first point, a circle through its first point and its node at 90 degrees and a
    // straight curve along that line cross it twice each: once at the seam, once opposite; the
    // points lie at the level of the curve (the line and the circle lie at other levels).
    const struct {
        const char* plane;
        int a, b, c; // where the plane's coordinates and the level go in (x, y, z)
        double level;
    } sections[] = {{"XY", 0, 1, 2, 7}, {"YZ", 1, 2, 0, 5}, {"ZX", 2, 0, 1, -3}};
    for (const auto& s : sections) {
        SCOPED_TRACE(s.plane);
        clearIntersectionDocument();
        core::CurrentWorkPlane = QString::fromLatin1(s.plane);
        const auto place = [&](double a, double b, double level) {
            std::array<double, 3> v {};
            v[static_cast<size_t>(s.a)] = a;
            v[static_cast<size_t>(s.b)] = b;
            v[static_cast<size_t>(s.c)] = level;
            return v;
        };
        addCurve(QStringLiteral("RING"), 65, [&](int k, double& x, double& y, double& z) {
            const double t = 2 * M_PI * k / 64;
            const auto v = place(3 + 10 * std::cos(t), 4 + 10 * std::sin(t), s.level);
            x = v[0], y = v[1], z = v[2];
        });
        addCurve(QStringLiteral("STRAIGHT"), 3, [&](int k, double& x, double& y, double& z) {
            const auto v = place(18 - 15 * k, 4, s.level);
            x = v[0], y = v[1], z = v[2];
        });
        const auto line = place(3, 4, 0), lineDir = place(1, 0, 0), centre = place(13, 14, s.level + 2);
        addIntersectionElement({"LINE", "LIN", line[0], line[1], line[2], lineDir[0], lineDir[1], lineDir[2], 0});
        addIntersectionElement({"CIRCLE", "CIR", centre[0], centre[1], centre[2], 0, 0, 0, 20});
        const struct {
            const char *other, *what;
            std::array<double, 3> second;
        } pairs[] = {{"LINE", "line", place(-7, 4, s.level)},
                     {"CIRCLE", "circle", place(3, 14, s.level)},
                     {"STRAIGHT", "straight curve", place(-7, 4, s.level)}};
        for (const auto& pr : pairs) {
            SCOPED_TRACE(pr.what);
            const QStringList made = generate::CreateIntPoint(QStringLiteral("P"), QStringLiteral("RING"),
                                                              QLatin1String(pr.other), false);
            ASSERT_EQ(made.size(), 2) << engine::LastFailure().toStdString();
            const auto seam = place(13, 4, s.level);
            for (const auto& want : {seam, pr.second}) {
                int near = 0;
                for (const QString& name : made) {
                    d.LoadPseqName(name);
                    const double got[3] = {d.GetDoubleProp(QStringLiteral("X")), d.GetDoubleProp(QStringLiteral("Y")),
                                           d.GetDoubleProp(QStringLiteral("Z"))};
                    near += std::fabs(got[0] - want[0]) < 1e-5 && std::fabs(got[1] - want[1]) < 1e-5 &&
                            std::fabs(got[2] - want[2]) < 1e-5;
                }
                EXPECT_EQ(near, 1) << want[0] << " " << want[1] << " " << want[2];
            }
        }
    }
}
