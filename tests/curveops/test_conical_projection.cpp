// The conical projection: points measured on a known cone carried to one height land on the
// cone's section there (checked against the cone's own radius law), the dialog's fields and
// buttons, its recorded block replayed to the same result, and every refused input leaving the
// document as it was.
#include "CurveOpsTest.h"

#include "core/clsCommand.h"
#include "curveops/ConicalProjection.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmADJCON.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr double kConeTestPi = 3.14159265358979323846;

class ConicalProjectionTest : public CurveOpsTest {
protected:
    std::vector<plotwerk::Point> conePointsOf(const QString& name)
    {
        if (!d.LoadPseqName(name))
            return {};
        return d.GetPSeq()->points();
    }
    // A point P1 at (2, -1, 7) and the curve "CONE" of the given points, which is current.
    void buildConeDocument(const std::vector<std::array<double, 3>>& xyz)
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addCurveOps(QStringLiteral("P1"), {});
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetDoubleProp(QStringLiteral("X"), 2);
        d.SetDoubleProp(QStringLiteral("Y"), -1);
        d.SetDoubleProp(QStringLiteral("Z"), 7);
        addCurveOps(QStringLiteral("CONE"), xyz);
    }
};

} // namespace

TEST_F(ConicalProjectionTest, SinglePointsAgainstClosedForms)
{
    const double t225 = std::tan(22.5 * kConeTestPi / 180);
    struct Row {
        const char* what;
        std::array<double, 3> in;
        const char* angle;
        const char* dir;
        const char* height;
        std::array<double, 3> out;
    } rows[] = {
        {"90 degrees narrowing up: moved out by the height above", {10, 0, 5}, "90", "+Z", "0", {15, 0, 0}},
        {"narrowing down: moved in", {10, 0, 5}, "90", "-Z", "0", {5, 0, 0}},
        {"apex angle 0: only the height changes", {3, 4, 9}, "0", "+Z", "-2", {3, 4, -2}},
        {"a point at the height stays", {3, 4, 2}, "77", "-Z", "2", {3, 4, 2}},
        {"on the axis: keeps its plane place, takes the height", {0, 0, 8}, "60", "+Z", "1", {0, 0, 1}},
        {"degrees, minutes, seconds", {0, 2, 1}, "45.0.0", "+Z", "0", {0, 2 + t225, 0}},
        {"an expression as height", {6, 0, 4}, "90", "+Z", "2*2", {6, 0, 4}},
        {"axis x, plane (y, z)", {5, 0, 3}, "90", "+X", "1", {1, 0, 7}},
        {"axis y, plane (z, x)", {4, 3, 0}, "90", "-Y", "0", {1, 0, 0}},
        {"an unknown axis letter moves nothing", {3, 4, 9}, "90", "+Q", "0", {3, 4, 9}},
    };
    for (const Row& r : rows) {
        buildConeDocument({r.in});
        ASSERT_TRUE(curveops::MyAdjCon(QStringLiteral("CONE"), QStringLiteral("RES"), QString::fromLatin1(r.angle),
                                       QString::fromLatin1(r.dir), QString::fromLatin1(r.height), QStringLiteral("0"),
                                       QStringLiteral("0")))
            << r.what;
        const auto pts = conePointsOf(QStringLiteral("RES"));
        ASSERT_EQ(pts.size(), 1u) << r.what;
        EXPECT_NEAR(pts[0].x, r.out[0], 1e-9) << r.what;
        EXPECT_NEAR(pts[0].y, r.out[1], 1e-9) << r.what;
        EXPECT_NEAR(pts[0].z, r.out[2], 1e-9) << r.what;
    }
}

TEST_F(ConicalProjectionTest, PointsOfAConeLandOnItsSectionAndKeepTheirOtherValues)
{
    // A cone about the axis through (2, -1) parallel to z with half angle 20 degrees: narrowing
    // up with its apex at z = 30, narrowing down with its apex at z = -30. At the height 12 the
    // section radius is 18 tan 20 resp. 42 tan 20, each point keeping its direction.
    const double t20 = std::tan(20 * kConeTestPi / 180);
    for (const bool up : {true, false}) {
        std::vector<std::array<double, 3>> xyz;
        for (int k = 0; k < 24; ++k) {
            const double h = -10 + 1.7 * k, phi = 0.3 + 0.9 * k;
            const double radius = (up ? 30 - h : h + 30) * t20;
            xyz.push_back({2 + radius * std::cos(phi), -1 + radius * std::sin(phi), h});
        }
        buildConeDocument(xyz);
        const auto before = conePointsOf(QStringLiteral("CONE"));
        ASSERT_TRUE(curveops::MyAdjCon(QStringLiteral("CONE"), QStringLiteral("SECTION"), QStringLiteral("40"),
                                       up ? QStringLiteral("+Z") : QStringLiteral("-Z"), QStringLiteral("12"),
                                       QStringLiteral("P1.X"), QStringLiteral("P1.Y")));
        const auto after = conePointsOf(QStringLiteral("SECTION"));
        ASSERT_EQ(after.size(), before.size());
        const double expected = (up ? 18 : 42) * t20;
        for (size_t i = 0; i < after.size(); ++i) {
            const plotwerk::Point& a = after[i];
            const plotwerk::Point& b = before[i];
            ASSERT_EQ(a.z, 12);
            ASSERT_NEAR(std::hypot(a.x - 2, a.y + 1), expected, 1e-9) << "point " << i + 1;
            ASSERT_NEAR(std::atan2(a.y + 1, a.x - 2), std::atan2(b.y + 1, b.x - 2), 1e-12) << "point " << i + 1;
            const std::array<double, 6> kept{a.U, a.V, a.w, a.d, a.UT, a.LT};
            const std::array<double, 6> original{b.U, b.V, b.w, b.d, b.UT, b.LT};
            ASSERT_EQ(kept, original) << "point " << i + 1;
        }
        EXPECT_EQ(main.ActiveName(), QStringLiteral("SECTION"));
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("SECTION"));
        EXPECT_EQ(conePointsOf(QStringLiteral("CONE")).front().z, before.front().z) << "the source stays";
    }
}

TEST_F(ConicalProjectionTest, RefusedInputChangesNothing)
{
    struct Row {
        const char* what;
        const char* ori;
        const char* res;
        const char* angle;
        const char* height;
        const char* x;
        const char* y;
        const char* message;
    } rows[] = {
        {"angle", "CONE", "RES", "9*", "0", "0", "0", "Error in expression for Cone Angle!"},
        {"x", "CONE", "RES", "90", "0", "(", "0", "Error in expression for X Origin!"},
        {"y", "CONE", "RES", "90", "0", "0", "1+", "Error in expression for Y Origin!"},
        {"height", "CONE", "RES", "90", "", "0", "0", "Error in expression for Height!"},
        {"missing curve", "NOPE", "RES", "90", "0", "0", "0", "NOPE"},
        {"empty result", "CONE", " ", "90", "0", "0", "0", "name"},
    };
    for (const bool running : {false, true}) {
        for (const Row& r : rows) {
            buildConeDocument({{10, 0, 5}});
            boxes.clear();
            core::MacroRunningFlag = running;
            core::MacroAbortFlag = false;
            EXPECT_FALSE(curveops::MyAdjCon(QString::fromLatin1(r.ori), QString::fromLatin1(r.res),
                                            QString::fromLatin1(r.angle), QStringLiteral("+Z"),
                                            QString::fromLatin1(r.height), QString::fromLatin1(r.x),
                                            QString::fromLatin1(r.y)))
                << r.what;
            EXPECT_EQ(d.CountPSeq(), 2) << r.what;
            EXPECT_FALSE(d.HasPseqName(QStringLiteral("RES"))) << r.what;
            EXPECT_EQ(conePointsOf(QStringLiteral("CONE")).front().x, 10) << r.what;
            if (running) {
                EXPECT_TRUE(core::MacroAbortFlag) << r.what;
                EXPECT_TRUE(boxes.shown().isEmpty()) << r.what << ": no box blocks a macro run";
            } else {
                ASSERT_EQ(boxes.shown().size(), 1) << r.what;
                EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromLatin1(r.message))) << boxes.lastPrompt().toStdString();
                EXPECT_EQ(boxes.shown().back().title, QStringLiteral("Conical Projection")) << r.what;
            }
        }
    }
    core::MacroRunningFlag = false;
    core::MacroAbortFlag = false;
}

TEST_F(ConicalProjectionTest, DialogFieldsAndButtons)
{
    buildConeDocument({{10, 0, 1}, {0, 10, 2}, {-10, 0, 4.5}});
    core::CurrentWorkPlane = QStringLiteral("XY");
    curveops::frmADJCON dlg;
    ASSERT_EQ(dlg.ObjList->count(), 1);
    EXPECT_EQ(dlg.ObjList->currentItem()->text(), QStringLiteral("CONE")) << "the current curve is chosen";
    EXPECT_TRUE(dlg.cmdApply->isEnabled());
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CONE_ConProj"));
    EXPECT_EQ(dlg.txtHeight->text(), QStringLiteral("2.500")) << "the mean z, display decimals, \".\"";
    EXPECT_EQ(dlg.txtConeAngle->text(), QString());
    ASSERT_EQ(dlg.comboDir->count(), 2);
    EXPECT_EQ(dlg.comboDir->currentText(), QStringLiteral("+Z"));
    EXPECT_EQ(dlg.comboDir->itemText(1), QStringLiteral("-Z"));
    ASSERT_EQ(dlg.Combo1->count(), 1);
    EXPECT_EQ(dlg.Combo1->currentIndex(), -1);
    dlg.Combo1->activated(0);
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("P1.X"));
    EXPECT_EQ(dlg.txtY->text(), QStringLiteral("P1.Y"));
    dlg.Command1->click();
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CONE"));

    const struct {
        const char* typed;
        const char* doubled;
    } x2Rows[] = {{"30", "60"}, {"22.30.0", "45"}, {"12.5", "25"}, {"-7", "-14"}, {"9*", "9*"}};
    for (const auto& r : x2Rows) {
        dlg.txtConeAngle->setText(QString::fromLatin1(r.typed));
        dlg.cmdX2->click();
        EXPECT_EQ(dlg.txtConeAngle->text(), QString::fromLatin1(r.doubled)) << r.typed;
    }

    core::CurrentWorkPlane = QStringLiteral("YZ");
    curveops::frmADJCON inYZ;
    EXPECT_EQ(inYZ.comboDir->itemText(0), QStringLiteral("+X"));
    EXPECT_EQ(inYZ.txtHeight->text(), QStringLiteral("0.000")) << "the mean x";
    core::CurrentWorkPlane = QStringLiteral("ZX");
    curveops::frmADJCON inZX;
    EXPECT_EQ(inZX.comboDir->itemText(1), QStringLiteral("-Y"));
    EXPECT_EQ(inZX.txtHeight->text(), QStringLiteral("3.333")) << "the mean y";
}

TEST_F(ConicalProjectionTest, OkRecordsProjectsInPlaceAndReplaysToTheSameCurve)
{
    const std::vector<std::array<double, 3>> scan = {{10, 0, 5}, {0, -8, 3}, {2, 1, -4}};
    buildConeDocument(scan);
    core::CurrentWorkPlane = QStringLiteral("XY");
    core::MacroRecordingFlag = true;
    {
        curveops::frmADJCON dlg;
        dlg.txtConeAngle->setText(QStringLiteral("30"));
        dlg.cmdX2->click();  // 60, as if typed
        dlg.comboDir->setCurrentIndex(1);
        dlg.txtHeight->setText(QStringLiteral("1"));
        dlg.Combo1->activated(0);
        dlg.Command1->click();  // in place
        dlg.cmdApply->click();
    }
    core::MacroRecordingFlag = false;
    EXPECT_EQ(main.recordedLines(),
              QStringList({"ConicalProjection|Start|CONE|CONE|60|-Z|1|P1.X|P1.Y", "ConicalProjection|End"}));
    ASSERT_FALSE(main.drawCalls.isEmpty());
    EXPECT_FALSE(main.drawCalls.back()) << "redrawn without a zoom change";
    EXPECT_EQ(d.CountPSeq(), 2) << "no copy beside the curve";
    const auto projected = conePointsOf(QStringLiteral("CONE"));

    // The same 60 degrees typed straight into the worker on a fresh document.
    buildConeDocument(scan);
    ASSERT_TRUE(curveops::MyAdjCon(QStringLiteral("CONE"), QStringLiteral("CONE"), QStringLiteral("60"),
                                   QStringLiteral("-Z"), QStringLiteral("1"), QStringLiteral("2"),
                                   QStringLiteral("-1")));
    const auto typed = conePointsOf(QStringLiteral("CONE"));
    const double t30 = std::tan(30 * kConeTestPi / 180);
    ASSERT_EQ(typed.size(), projected.size());
    for (size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(typed[i].x, projected[i].x);
        EXPECT_EQ(typed[i].y, projected[i].y);
        EXPECT_EQ(typed[i].z, 1);
        // Narrowing down: the radius about (2, -1) shrinks by tan 30 per unit above the height.
        const double r0 = std::hypot(scan[i][0] - 2, scan[i][1] + 1);
        EXPECT_NEAR(std::hypot(typed[i].x - 2, typed[i].y + 1), std::abs(r0 - t30 * (scan[i][2] - 1)), 1e-9);
    }

    // The recorded block replayed on the fresh document, also with two projections in one block.
    buildConeDocument(scan);
    const clsMacro recorded = *main.macro;
    ASSERT_EQ(curveops::ReplayCurveOpsBlock({recorded.Command(1), recorded.Command(2)}), curveops::ReplayOutcome::Done);
    const auto replayed = conePointsOf(QStringLiteral("CONE"));
    ASSERT_EQ(replayed.size(), projected.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        EXPECT_TRUE(replayed[i].x == projected[i].x && replayed[i].y == projected[i].y &&
                    replayed[i].z == projected[i].z)
            << "point " << i + 1;

    buildConeDocument(scan);
    const QString np = QStringLiteral("ConicalProjection");
    ASSERT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line(np, {"Start", "CONE", "H0", "90", "+Z", "0", "0", "0"}),
                                             clsCommand::Line(np, {"Start", "CONE", "H9", "90", "+Z", "9", "0", "0"}),
                                             clsCommand::Line(np, {"End"})}),
              curveops::ReplayOutcome::Done);
    EXPECT_NEAR(conePointsOf(QStringLiteral("H0")).front().x, 15, 1e-9);
    EXPECT_NEAR(conePointsOf(QStringLiteral("H9")).front().x, 6, 1e-9);

    core::MacroRunningFlag = true;
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({clsCommand::Line(np, {"Start", "GONE", "R", "90", "+Z", "0", "0", "0"}),
                                             clsCommand::Line(np, {"End"})}),
              curveops::ReplayOutcome::Failed);
    core::MacroRunningFlag = false;
    core::MacroAbortFlag = false;
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("R")));
}
