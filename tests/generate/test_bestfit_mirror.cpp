// Moving curves by a best-fit element and by two picked point pairs, and mirroring in place or
// as a copy, checked against hand-worked positions.
#include "GenerateTest.h"

#include "generate/TransformWorkers.h"
#include "generate/frmMirror1.h"
#include "generate/frmShiftAndRotate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace {

constexpr double kBfDeg = M_PI / 180;

class BestFitMirrorTest : public GenerateTest {
protected:
    // A best-fit element as the fit stores it: hidden "LIN", Rif the fitted curve, the shifts
    // on the plane's two axes, the direction at angle r from the first axis.
    void addBestFitElementByHand(const QString& name, const QString& plane, double a, double b, double r)
    {
        double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0;
        const double c = std::cos(r * kBfDeg), s = std::sin(r * kBfDeg);
        if (plane == QLatin1String("XY")) {
            x = a, y = b, u = c, v = s;
        } else if (plane == QLatin1String("YZ")) {
            y = a, z = b, v = c, w = s;
        } else {
            z = a, x = b, w = c, u = s;
        }
        addElement(name, QStringLiteral("LIN"), x, y, z, u, v, w);
        d.LoadPseqName(name);
        d.SetBoolProp(QStringLiteral("Visible"), false);
        d.SetStringProp(QStringLiteral("Rif"), QStringLiteral("CRV_1"));
    }
    // Model coordinates of a point given on the plane's two axes.
    static plotwerk::Point bfOnPlane(const QString& plane, double a, double b)
    {
        plotwerk::Point p;
        if (plane == QLatin1String("XY"))
            p.x = a, p.y = b;
        else if (plane == QLatin1String("YZ"))
            p.y = a, p.z = b;
        else
            p.z = a, p.x = b;
        return p;
    }
    void expectRowAt(const QString& name, int row, const plotwerk::Point& at, const std::string& what)
    {
        const std::vector<plotwerk::Point> rows = points(name);
        ASSERT_GT(rows.size(), static_cast<size_t>(row)) << what;
        // The store turns with pi to ten decimals: 1e-7 is far below any probe's resolution.
        EXPECT_NEAR(rows[row].x, at.x, 1e-7) << what;
        EXPECT_NEAR(rows[row].y, at.y, 1e-7) << what;
        EXPECT_NEAR(rows[row].z, at.z, 1e-7) << what;
    }
};

TEST_F(BestFitMirrorTest, BestFitElementMovesByItsWholeAngleInEachPlane)
{
    for (const char* planeText : {"XY", "YZ", "ZX"}) {
        const QString plane = QLatin1String(planeText);
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        const plotwerk::Point start = bfOnPlane(plane, 1, 0);
        addRows(QStringLiteral("CRV_1"), {{start.x, start.y, start.z, 0, 0, 0, 0, 0.1, -0.1}});
        addBestFitElementByHand(QStringLiteral("CRV_1_BF"), plane, 2, -3, 120);
        double angle = 0;
        ASSERT_TRUE(generate::BestFitAngle(QStringLiteral("CRV_1_BF"), plane, angle));
        EXPECT_NEAR(angle, 120, 1e-9) << planeText;
        ASSERT_TRUE(generate::RotateCurves2(plane, QStringLiteral("CRV_1_BF"), QStringLiteral("CRV_1"), false, true));
        expectRowAt(QStringLiteral("CRV_1"), 0, bfOnPlane(plane, std::cos(120 * kBfDeg), std::sin(120 * kBfDeg)),
                    std::string(planeText) + " turned by 120");
        ASSERT_TRUE(generate::ShiftCurves2(plane, QStringLiteral("CRV_1_BF"), QStringLiteral("CRV_1"), false, true));
        expectRowAt(QStringLiteral("CRV_1"), 0,
                    bfOnPlane(plane, std::cos(120 * kBfDeg) + 2, std::sin(120 * kBfDeg) - 3),
                    std::string(planeText) + " then shifted");
        EXPECT_EQ(main.active, QStringLiteral("CRV_1"));
    }
}

TEST_F(BestFitMirrorTest, InvertedBestFitShiftsBackThenTurnsBack)
{
    core::CurrentWorkPlane = QStringLiteral("XY");
    addRows(QStringLiteral("CRV_1"), {{3, 4, 0, 1, 0, 0, 0, 0.1, -0.1}});
    addBestFitElementByHand(QStringLiteral("CRV_1_BF"), QStringLiteral("XY"), 1, 2, 10);
    ASSERT_TRUE(generate::ShiftCurves2("XY", "CRV_1_BF", "CRV_1", true, false));
    ASSERT_TRUE(generate::RotateCurves2("XY", "CRV_1_BF", "CRV_1", true, false));
    // (3, 4) - (1, 2) = (2, 2), turned by -10 degrees about the origin.
    const double c = std::cos(-10 * kBfDeg), s = std::sin(-10 * kBfDeg);
    expectRowAt(QStringLiteral("CRV_1"), 0, {2 * c - 2 * s, 2 * s + 2 * c, 0}, "inverted");
    EXPECT_NEAR(points("CRV_1")[0].U, c, 1e-9) << "the normal turns too";
    EXPECT_TRUE(main.drawCalls.isEmpty()) << "no refresh asked";
}

TEST_F(BestFitMirrorTest, MissingElementsMoveNothing)
{
    addRows(QStringLiteral("CRV_1"), {{3, 4, 0, 1, 0, 0, 0, 0.1, -0.1}});
    addBestFitElementByHand(QStringLiteral("CRV_1_BF"), QStringLiteral("XY"), 1, 2, 10);
    core::MacroRunningFlag = true;
    for (auto [bf, target] : {std::pair{"NOPE_BF", "CRV_1"}, std::pair{"CRV_1_BF", "NOPE"}}) {
        core::MacroAbortFlag = false;
        EXPECT_FALSE(generate::ShiftCurves2("XY", bf, target, false, true)) << bf << target;
        EXPECT_FALSE(generate::RotateCurves2("XY", bf, target, false, true)) << bf << target;
        EXPECT_TRUE(core::MacroAbortFlag) << bf << target;
    }
    core::MacroAbortFlag = false;
    EXPECT_FALSE(generate::Mirror1("NOPE", "XY", "X", 1));
    EXPECT_TRUE(core::MacroAbortFlag);
    expectRowAt(QStringLiteral("CRV_1"), 0, {3, 4, 0}, "unchanged");
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("NOPE_X_Mirrored")));
}

TEST_F(BestFitMirrorTest, PickedPairsFillTheTypedPageAndApplyingLandsThePoints)
{
    core::CurrentWorkPlane = QStringLiteral("XY");
    addRows(QStringLiteral("CRV_1"), {{0, 0, 0, 0, 1, 0, 0, 0.1, -0.1}, {10, 0, 0, 0, 1, 0, 0, 0.1, -0.1}});
    d.LoadPseqName(QStringLiteral("CRV_1"));
    frmShiftAndRotate dlg;
    const auto at = [](double x, double y) {
        core::PickResult p;
        p.picked = true;
        p.x = p.planeX = x;
        p.y = p.planeY = y;
        return p;
    };
    main.picker.positions = {at(0, 0), at(5, 5), at(10, 0), at(5, 15)};
    ASSERT_TRUE(dlg.Command1_Click());
    EXPECT_EQ(dlg.txtShiftX->text(), QStringLiteral("5.000"));
    EXPECT_EQ(dlg.txtShiftY->text(), QStringLiteral("5.000"));
    EXPECT_EQ(dlg.txtShiftZ->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("5.000"));
    EXPECT_EQ(dlg.txtY->text(), QStringLiteral("5.000"));
    EXPECT_EQ(dlg.txtRotAng->text(), QStringLiteral("90.000"));
    EXPECT_EQ(main.picker.requests[1].feedback, core::PickFeedback::RubberLine);
    EXPECT_EQ(main.picker.requests[3].anchorX, 10) << "the second rubber line starts at P2";
    ASSERT_TRUE(dlg.cmdApply_Click());
    expectRowAt(QStringLiteral("CRV_1"), 0, {5, 5, 0}, "P1 on P1'");
    expectRowAt(QStringLiteral("CRV_1"), 1, {5, 15, 0}, "P2 on P2'");

    // Directions of 170 and 190 degrees fold to 170 and -170.
    double angle = 0;
    ASSERT_TRUE(generate::PickedPairsAngle(0, 0, std::cos(170 * kBfDeg), std::sin(170 * kBfDeg), 0, 0,
                                           std::cos(190 * kBfDeg), std::sin(190 * kBfDeg), angle));
    EXPECT_NEAR(angle, -340, 1e-9);
    main.picker.positions = {at(1, 1), at(2, 2), at(1, 1), at(3, 3)};
    EXPECT_FALSE(dlg.Command1_Click()) << "P2 on P1 gives no direction";
    EXPECT_EQ(dlg.txtRotAng->text(), QStringLiteral("90.000")) << "the fields stay";
}

TEST_F(BestFitMirrorTest, TypedFieldThatDoesNotEvaluateIsRefused)
{
    addRows(QStringLiteral("CRV_1"), {{1, 2, 0, 0, 1, 0, 0, 0.1, -0.1}});
    d.LoadPseqName(QStringLiteral("CRV_1"));
    frmShiftAndRotate dlg;
    ASSERT_EQ(dlg.ObjList->selectedItems().size(), 1);
    dlg.txtRotAng->setText(QStringLiteral("3 +"));
    EXPECT_FALSE(dlg.cmdApply_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    expectRowAt(QStringLiteral("CRV_1"), 0, {1, 2, 0}, "nothing moved");
}

TEST_F(BestFitMirrorTest, MirrorActsOnEachTypeAsTheTableSays)
{
    core::CurrentWorkPlane = QStringLiteral("XY");
    addElement(QStringLiteral("CIR_1"), QStringLiteral("CIR"), 5, 2, 0, 0.6, 0, 0.8, 4);
    addElement(QStringLiteral("LIN_1"), QStringLiteral("LIN"), 1, 1, 0, 0.6, 0.8, 0);
    addElement(QStringLiteral("PNT_1"), QStringLiteral("PNT"), 1, 2, 3);
    struct Case {
        const char* name;
        const char* axis;
        double x, y, z, u, v, w, a;
    } cases[] = {
        {"CIR_1", "X", -5, 2, 0, -0.6, 0, 0.8, 4},
        {"LIN_1", "Y", 1, -1, 0, 0.6, -0.8, 0, 0},
        {"PNT_1", "Z", 1, 2, -3, 0, 0, 0, 0},
        {"PNT_1", "Q", 1, 2, -3, 0, 0, 0, 0},   // another axis word: unchanged
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(generate::Mirror1(QLatin1String(c.name), QStringLiteral("XY"), QLatin1String(c.axis), 0)) << c.name;
        const double expected[] = {c.x, c.y, c.z, c.u, c.v, c.w, c.a};
        const char* props[] = {"X", "Y", "Z", "U", "V", "W", "A"};
        for (int k = 0; k < 7; ++k)
            EXPECT_DOUBLE_EQ(prop(QLatin1String(c.name), props[k]), expected[k]) << c.name << " " << props[k];
    }
    EXPECT_EQ(names(), (QStringList{"CIR_1", "LIN_1", "PNT_1"})) << "in place: no copies, store order kept";
}

TEST_F(BestFitMirrorTest, MirroredCopyKeepsTheOriginalAndTwiceInPlaceRestores)
{
    addRows(QStringLiteral("CRV_1"), {{1, 2, 3, 0.6, 0.8, 0, 0.01, 0.1, -0.1}, {-4, 5, 6, 0, 0, 1, 0, 0.1, -0.1}});
    d.LoadPseqName(QStringLiteral("CRV_1"));
    d.SetLongProp(QStringLiteral("Color"), 12345);
    const std::vector<plotwerk::Point> original = points(QStringLiteral("CRV_1"));
    for (int pass = 0; pass < 2; ++pass) {   // a second Apply replaces the copy
        ASSERT_TRUE(generate::Mirror1(QStringLiteral("CRV_1"), QStringLiteral("XY"), QStringLiteral("X"), 1));
        const std::vector<plotwerk::Point> copy = points(QStringLiteral("CRV_1_X_Mirrored"));
        ASSERT_EQ(copy.size(), original.size());
        for (size_t i = 0; i < copy.size(); ++i) {
            EXPECT_EQ(copy[i].x, -original[i].x);
            EXPECT_EQ(copy[i].U, -original[i].U);
            EXPECT_EQ(copy[i].y, original[i].y);
            EXPECT_EQ(copy[i].V, original[i].V);
        }
        EXPECT_EQ(points(QStringLiteral("CRV_1"))[0].x, 1) << "the original stays";
    }
    d.LoadPseqName(QStringLiteral("CRV_1_X_Mirrored"));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0);
    EXPECT_EQ(main.active, QStringLiteral("CRV_1_X_Mirrored"));
    EXPECT_EQ(names(), (QStringList{"CRV_1", "CRV_1_X_Mirrored"}));

    ASSERT_TRUE(generate::Mirror1(QStringLiteral("CRV_1"), QStringLiteral("XY"), QStringLiteral("Y"), 0));
    ASSERT_TRUE(generate::Mirror1(QStringLiteral("CRV_1"), QStringLiteral("XY"), QStringLiteral("Y"), 0));
    const std::vector<plotwerk::Point> back = points(QStringLiteral("CRV_1"));
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].y, original[i].y);
        EXPECT_EQ(back[i].V, original[i].V);
    }
    d.LoadPseqName(QStringLiteral("CRV_1"));
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 12345) << "in place keeps the colour";
}

TEST_F(BestFitMirrorTest, MirrorDialogOffersThePlaneAxesAndRecordsEachElement)
{
    core::CurrentWorkPlane = QStringLiteral("ZX");
    addElement(QStringLiteral("PNT_1"), QStringLiteral("PNT"), 1, 2, 3);
    addRows(QStringLiteral("CRV_1"), {{1, 2, 3, 0, 0, 1, 0, 0.1, -0.1}});
    record();
    frmMirror1 dlg;
    ASSERT_EQ(dlg.Combo1->count(), 2);
    EXPECT_EQ(dlg.Combo1->itemText(0), QStringLiteral("Z"));
    EXPECT_EQ(dlg.Combo1->currentText(), QStringLiteral("Z"));
    EXPECT_EQ(dlg.ObjList->count(), 2);
    dlg.ObjList->selectAll();
    dlg.chkKeep->setChecked(true);
    ASSERT_TRUE(dlg.cmdApply_Click());
    EXPECT_EQ(recorded(), (QStringList{"MirrorObj1|Start|PNT_1|ZX|Z|1", "MirrorObj1|End", "MirrorObj1|Start|CRV_1|ZX|Z|1",
                                       "MirrorObj1|End"}));
    EXPECT_DOUBLE_EQ(prop(QStringLiteral("PNT_1_Z_Mirrored"), "Z"), -3);
    EXPECT_EQ(dlg.ObjList->count(), 2) << "copies are not listed";
}

} // namespace
